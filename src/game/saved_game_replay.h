// Replays a saved game headless with the computer in every seat and reports the scores after
// its hand: a saved game checked outside the window (--replay).
#pragma once

#include <filesystem>
#include <string>

#include "game/saved_game.h"

struct HandReplay {
    std::string error;  // the file could not be read; nothing was played
    int handNumber = 0;
    std::string scores;  // "S: 17, W: 5, N: 0, E: 4"
    // The file had the scores after a finished hand and the replay played every recorded trick:
    // matches says whether the replay reached the same scores.
    bool checked = false;
    bool matches = false;
    std::string savedScores;
};

// Replays the recorded passes and tricks before round toRound (17: all of them); the computer
// plays the rest of the hand, which is then scored.
HandReplay ReplaySavedHand(const std::filesystem::path& file, int toRound);
