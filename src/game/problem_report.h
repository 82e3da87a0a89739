// The problem report: a short form for describing a bug or a bad play, followed by the saved-game
// text that lets the game be set up again exactly as the player saw it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class Game;

class GameFolders;

// Where reports are asked to be sent when the configuration file names no address.
inline constexpr char kSupportAddress[] = "bugs@tambhearts.invalid";
// The configuration file a packager edits: lines of "key=value", "#" or ";" starting a comment.
inline constexpr char kConfigFolder[] = "Common Files";
inline constexpr char kConfigFile[] = "config.txt";

// The value of "ProEmail" in a configuration text (the key in any case, blanks around both
// trimmed), "" when none.
std::string SupportAddressFromConfig(std::string_view text);
// The support address the game's configuration file names, else kSupportAddress.
std::string SupportAddress(const GameFolders& folders);
inline constexpr char kReportTitle[] = "Report a bad play";
inline constexpr char kReportQuestion[] =
    "Did you wish to report a bug or a bad play in the current hand?  If so, press Ok.  If you didn't mean "
    "to "
    "do this, click Cancel to cancel the report.";

// The form, the player's note (Table::m_reportError) and the saved game, lines ending with LF.
std::string ProblemReportText(std::string_view supportAddress, std::string_view note,
                              std::string_view savedGame);

struct ProblemReport {
    bool written = false;
    std::filesystem::path file;  // "badhand.txt" in the user root
    std::string text;            // what was written (and goes to the clipboard)
    std::string message;         // what the player is told
};

// Writes the report into the user root, replacing an older one. With embed, that saved-game file
// is put in the report; otherwise the game on the table is saved into the report file first. A
// read-only report file is left alone and said so.
ProblemReport WriteProblemReport(Game& game, const std::optional<std::filesystem::path>& embed = std::nullopt,
                                 std::string_view supportAddress = kSupportAddress);
