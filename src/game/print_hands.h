// Printing the hands: the saved-game text of the game on the table goes into the print file in
// the user's folder, and from there to the printer through lp when the system has it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

class Game;

// Where lp is looked for; tests give a stand-in.
inline constexpr char kLpProgram[] = "/usr/bin/lp";

struct PrintResult {
    bool printed = false;        // lp took the file
    std::filesystem::path file;  // the print file, when it was written
    std::string message;         // what the player is told
};

// "SaveGame/Hearts/printhand.txt" under the user root, written afresh, then handed to lpProgram
// when it exists. A failure at any step is told in the message.
PrintResult PrintHands(Game& game, const std::filesystem::path& lpProgram = kLpProgram);

// The text as the printer gets it: each line feed ends a printed line; a "^" ends its line with
// "=" and starts a new page (a form feed); what follows the last line feed is not printed.
std::string PrintedPages(std::string_view text);

// Hands a text file to lpProgram in printed-page form (a copy "<name>-pages.txt" beside it when
// that differs from the file), with an argument list, never through a shell. pause runs while lp
// works. False (and *error) when it could not be printed.
bool PrintTextFile(const std::filesystem::path& file, const std::filesystem::path& lpProgram,
                   const std::function<void()>& pause, std::string* error);
