// The five difficulty levels: which personalities sit at the table, who coaches South and how
// many points of handicap a game starts with, and the level a table of opponents amounts to.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Game;

inline constexpr int kDifficultyLevelCount = 5;
// A stored level that seats three random personalities.
inline constexpr int kRandomPlayersLevel = -1;

struct LevelSetup {
    int16_t west = 0, north = 0, east = 0;  // roster personalities
    int16_t coach = 4;
    int16_t handicap = 0;  // points every computer seat starts with; negative: South's
};

// The level's opponents at this table (team play and the number of seats change them).
LevelSetup LevelSetupFor(const Game& game, int level);
// The question that confirms a change to the level from the menu; "" for no level.
std::string DifficultyQuestion(const Game& game, int level);
inline constexpr const char* kDifficultyQuestionTitle = "Confirm difficulty level change";

// The level the seated opponents and the handicap amount to.
int16_t DifficultyOf(const Game& game);
// The same, stored on the table (the caption and the saved game show it).
int16_t CalcDifficulty(Game& game);
// Seats the level's opponents, coach and handicap (kRandomPlayersLevel: random opponents, the
// coach and a zero handicap). The question is asked by whoever offers the change.
bool SetDifficulty(Game& game, int level);
// Three different random personalities at the table; the coach and the handicap stay.
void SeatRandomPlayers(Game& game);
