/*
 * Builds the report a player can send about a problem: a fixed form, the player's note and the
 * saved game below it. WriteProblemReport uses the same file twice, first as the target of
 * SaveGameFile and then, once that text has been read back, for the finished report, so these
 * steps must keep their order. The address is passed in by the caller; SupportAddress gets it from
 * the configuration file or falls back to the built-in one.
 */
#include "game/problem_report.h"

#include "game/game.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "game/table.h"
#include "platform/ascii.h"
#include "platform/game_folders.h"
#include "platform/text_file.h"

std::string SupportAddressFromConfig(std::string_view text) {
    for (const std::string& line : SplitLines(text)) {
        const std::string trimmed = TrimmedText(line);
        if (trimmed.empty() || trimmed.front() == '#' || trimmed.front() == ';') continue;
        const size_t eq = trimmed.find('=');
        if (eq == std::string::npos) continue;
        // The first matching key decides, even when its value is empty. The line is split at its
        // first "=", so a later "=" belongs to the value.
        if (EqualsIgnoringCase(TrimmedText(trimmed.substr(0, eq)), "ProEmail"))
            return TrimmedText(trimmed.substr(eq + 1));
    }
    return {};
}

std::string SupportAddress(const GameFolders& folders) {
    const std::optional<std::filesystem::path> file = folders.Find(GamePath(kConfigFolder, kConfigFile));
    if (!file) return kSupportAddress;
    const std::optional<std::string> text = ReadTextFile(*file);
    const std::string address = text ? SupportAddressFromConfig(*text) : std::string();
    // A missing file, an unreadable one and an empty value all end in the built-in address.
    return address.empty() ? std::string(kSupportAddress) : address;
}

std::string ProblemReportText(std::string_view supportAddress, std::string_view note,
                              std::string_view savedGame) {
    // The parentheses matter: with braces this would be the two characters "A-" instead of 65
    // dashes.
    const std::string rule(65, '-');
    std::string text;
    text +=
        "To report a bug, please email this file to " + std::string(supportAddress) + " (paste or attach).\n";
    text +=
        "This allows us to recreate your exact game state and options to recreate a problem or poor play.\n";
    text += "Example: Merlin gave me QS in round 11 when I was shooting the moon.\n";
    text += rule + "\n";
    text += "BUG REPORT: <**PLEASE INSERT A DETAILED EXPLANATION OF THE PROBLEM HERE!**>\n";
    text += std::string(note) + "\n";
    text += rule + "\n";
    text += savedGame;
    return text;
}

ProblemReport WriteProblemReport(Game& game, const std::optional<std::filesystem::path>& embed,
                                 std::string_view supportAddress) {
    Host& host = game.GetHost();
    ProblemReport report;
    std::string error;
    const auto file = host.Folders().WritePath("badhand.txt", &error);
    if (!file) {
        report.message = "The problem report could not be written: " + error;
        return report;
    }
    report.file = *file;
    // Must come before SaveGameFile below, which writes to this same file.
    if (IsReadOnlyFile(*file)) {
        report.message = "Sorry, " + file->string() + " is read-only so we are unable to save this badhand!";
        return report;
    }
    // Each step carries on past its own failure: a report without the game still carries the form.
    std::string savedGame;
    if (embed) {
        // An embedded file that cannot be read counts as an empty game, and the form is still
        // written.
        savedGame = ReadTextFile(*embed).value_or("");
    } else if (SaveGameFile(game, *file, &error)) {
        savedGame = ReadTextFile(*file).value_or("");
    }
    // Filled in before the write, so the caller has the whole report even when the file could not
    // be written.
    report.text = ProblemReportText(supportAddress, game.Table().m_reportError, savedGame);
    if (!WriteTextFile(*file, report.text, &error)) {
        report.message = "The problem report could not be written to " + file->string() + ": " + error;
        return report;
    }
    report.written = true;
    // Nothing here touches the clipboard; the message counts on the caller to copy report.text
    // there.
    report.message =
        "Thank you for helping us improve TambHearts.  A text file containing the game play history "
        "and your options has been placed in " +
        file->string() +
        " and has also been copied on your system clipboard.  If you want to report this, 'Paste' "
        "or attach this file in your email program, add a detailed explanation, and email it to " +
        std::string(supportAddress) + "  Thanks for your help!";
    return report;
}
