// The play history of the hand on the table (or of the hand just finished): one row per trick,
// each seat's card, who led and who won, with the passing summary and the player's win record.
#pragma once

#include <array>
#include <string>
#include <vector>

class Game;

// Columns: the round, then South, West, North and East.
inline constexpr int kHistoryColumns = 5;

struct HistoryCell {
    std::string text;     // a card name, "+" added for the card that led
    bool winner = false;  // the card that took the trick
};

struct PlayHistory {
    std::array<std::string, kHistoryColumns> header;  // "#" and the seats' names
    std::vector<std::array<HistoryCell, kHistoryColumns>> rows;
    std::string passing;  // what South passed and received
    std::string record;   // "Won W out of N games."
};

// The history as the game stands now. There are 13 rows while the round is below 15 (rows of
// tricks not yet played stay empty); a longer hand has a row for each trick played. A seat that
// does not play keeps its column empty.
PlayHistory BuildPlayHistory(const Game& game);

// The history as plain text in aligned columns, a winning card marked with "*" (tests and
// anything that wants the table as text).
std::string PlayHistoryText(const PlayHistory& history);

// Why the history cannot be shown now ("" when it can).
std::string PlayHistoryRefusal(const Game& game);
// The practice question asked before it is shown (the hand just finished from round 14 on).
std::string PlayHistoryQuestion(const Game& game);
