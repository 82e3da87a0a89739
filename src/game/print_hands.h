// Printing the hands: the saved-game text of the game on the table goes into the print file in
// the user's folder, and from there to the printer through lp when the system has it.
#pragma once

#include <filesystem>
#include <string>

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
