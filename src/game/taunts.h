// A computer seat's taunt after a trick: its recorded voice when there is one, else its words
// under its face and in the chat panel.
#pragma once

#include <string>

#include "cards/card.h"

class Game;

// The taunt text of a seat's player for a kind; empty when taunts are off or none is written.
std::string TauntText(Game& game, Seat seat, int kind, std::string name);

// Shows (or plays) the seat's taunt of that kind and waits while it can be read.
void PlayTaunt(Game& game, int kind, Seat seat);
