/*
 * Saves the game on the table as text in a fixed print file, puts that text into page form and
 * hands it to lp. PrintHands goes through the stages in order and stops at the first failure, with
 * the reason in the result's message. Once the file is written its path stays in the result, so
 * the player can still get at the hands when lp is absent or fails. PrintTextFile does the
 * conversion through PrintedPages and judges success by lp's exit status.
 */
#include "game/print_hands.h"

#include <unistd.h>

#include <fstream>
#include <iterator>

#include "game/game.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "platform/atomic_file.h"
#include "platform/game_folders.h"
#include "platform/run_program.h"

namespace {

constexpr char kPrintFailed[] =
    "I am having problems printing.  Is the printer connected and ready?  Aborting print.";

}  // namespace

PrintResult PrintHands(Game& game, const std::filesystem::path& lpProgram) {
    Host& host = game.GetHost();
    PrintResult result;
    std::string error;
    const auto file = host.Folders().WritePath("SaveGame/Hearts/printhand.txt", &error);
    if (!file || !SaveGameFile(game, *file, &error)) {
        result.message = "The hands could not be written for printing: " + error;
        return result;
    }
    result.file = *file;
    // Tested before anything is started, so a computer without lp gets a plain explanation and the
    // file's place instead of the printer failure text.
    if (access(lpProgram.c_str(), X_OK) != 0) {
        result.message =
            "There is no printing system (lp) on this computer, so the hands were not printed.  "
            "A summary of the current hands and the play history so far has been saved in " +
            file->string() + ", where you can print it yourself.";
        return result;
    }
    if (!PrintTextFile(
            *file, lpProgram, [&host] { host.Sleep(10); }, &error)) {
        result.message =
            std::string(kPrintFailed) + "  (" + error + "; the hands are saved in " + file->string() + ".)";
        return result;
    }
    result.printed = true;
    result.message =
        "A summary of the current hands and the play history so far has been sent to the printer.";
    return result;
}

// Collects one line at a time and writes it out only when its end mark comes. "a^b\nc" becomes
// "a=\n\fb\n": the "^" closes the first page and the unfinished "c" is dropped.
std::string PrintedPages(std::string_view text) {
    std::string out, line;
    for (char c : text) {
        if (c == '\n') {
            out += line + "\n";
            line.clear();
        } else if (c == '^') {
            out += line + "=\n\f";
            line.clear();
        } else {
            line += c;
        }
    }
    return out;
}

bool PrintTextFile(const std::filesystem::path& file, const std::filesystem::path& lpProgram,
                   const std::function<void()>& pause, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = file.string() + " could not be read";
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::path printed = file;
    const std::string pages = PrintedPages(text);
    // Text without "^" that ends in a line feed comes back unchanged and is printed straight from
    // the file. Otherwise "printhand.txt" keeps its contents and "printhand-pages.txt" goes to lp.
    if (pages != text) {
        printed = file.parent_path() / (file.stem().string() + "-pages.txt");
        if (!WriteFileAtomically(printed, pages, error)) return false;
    }
    // A fixed pitch of 10 characters an inch keeps the deal diagram's columns.
    const std::vector<std::string> args = {
        lpProgram.string(), "-t", "TambHearts hands", "-o", "cpi=10", "-o", "lpi=6", "--", printed.string()};
    // The "--" ahead of the path ends lp's options. Only a positive status gets its text here;
    // otherwise the error stays as RunProgram left it.
    const int status = RunProgram(args, pause, error);
    if (status > 0 && error) *error = "lp answered " + std::to_string(status);
    return status == 0;
}
