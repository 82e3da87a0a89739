// The game's sound slots: each event that makes a sound has one, with its own switch and file.
#pragma once

#include <cstdint>

enum class SoundSlot : int16_t {
    Startup = 0,
    GameWon = 1,
    GameLost = 2,
    Shutdown = 3,
    MoonShot = 4,
    Shuffle = 5,
    Prompt = 6,
    HandWon = 7,
    HandLost = 8,
    BadPlay = 9,
    CardPlay = 10,
    PointsTaken = 11,
    PointsGiven = 12,
    HeartsBreak = 13,
    ChatMessage = 14,
    Scream = 15,
    PointsSplit = 16,
    QueenPlayed = 17,
};

inline constexpr int kSoundSlots = 18;
