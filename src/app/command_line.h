// The program's GNU-style switches (the players' "/name"-style switches are read by start-up).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/outside_seats.h"
#include "game/table_programs.h"

struct SoundOptions;

struct CommandLine {
    bool help = false;
    bool version = false;
    std::string screenshotFile;  // save the table window once the cards are dealt, then end
    int windowWidth = 0;         // --window-size WxH: the window's size at start (0: default)
    int windowHeight = 0;

    std::optional<int64_t> dealSeed;  // --deal SEED: print that deal and end
    int dealer = 3;

    std::optional<int64_t> simulateGames;  // --simulate N
    std::optional<int64_t> seed;
    bool json = false;
    std::string logFile;
    std::string variation;
    std::vector<std::string> seats;
    bool duplicate = false;
    bool everySeating = false;
    std::string saveDir;  // --save-dir DIR: every simulated hand written there as a saved game
    std::optional<int64_t> championRollouts;    // --champion-rollouts N: the Champion's budget a decision
    std::vector<SeatProgramSpec> seatPrograms;  // --seat-program NAME=COMMAND, once per program
    std::vector<TableSeatSpec> tableSeats;      // --table-seat SEAT=NAME: a program at the table
    std::optional<int64_t> seatTimeoutMs;       // --seat-timeout MS: the longest a program may think

    std::string replayFile;  // --replay FILE: replay a saved game (or every one in a folder)
    int replayTo = 17;       // --to ROUND: replay the recorded tricks before that round only

    // The players' own switches ("/name Sam", "-nosound", "multiple"), spelt in lower case without
    // their leading "/", "-" or "+", each with the words it took as its value.
    std::vector<std::pair<std::string, std::string>> playerSwitches;
    std::string playerName;  // "/name" (also "/nick", "/n"): the profile to play under
    bool selfTest = false;   // "/test": the program starts its parts and ends at once

    std::vector<std::string> other;  // words the line passes on unread (kept for start-up)
    std::string error;               // non-empty when the line could not be read

    bool HasSwitch(std::string_view name) const;
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The sound switches, in the order given: "/nosound" silences this run, "/nomci" switches the
// jukebox off, "/syncplay" and "/fileplay" keep one way of playing, "/dx" and "/nodx" choose.
void ApplySoundSwitches(const CommandLine& line, SoundOptions& sound);
std::string UsageText();
