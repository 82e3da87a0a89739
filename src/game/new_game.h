// Starting over: whether the running game holds anything the player would lose.
#pragma once

class Game;

inline constexpr const char* kAbandonGameQuestion =
    "Do you want to abandon the game in progress and start a new one?";

// A card has been passed or played, or a hand scored, in the game at the table.
bool GameUnderway(const Game& game);
