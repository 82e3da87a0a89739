// The coach: what the strategy engine would do in South's place, shown as the coach's advice,
// and optionally done.
#pragma once

class Game;

// Builds the hint for South's pass or play: the coach's quoted words, the hinted cards tinted
// and raised. With carryOut the recommendation is also handed to the waiting turn as South's
// choice. False when there is nothing to hint (not South's turn, practice not allowed).
bool PlayHint(Game& game, bool carryOut);
