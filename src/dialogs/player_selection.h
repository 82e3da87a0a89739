// Choosing who sits in a computer seat: the roster's personalities by level, with the traits of
// the one highlighted.
#pragma once

#include <cstdint>
#include <functional>

#include "cards/card.h"

class Game;
class ModalBox;

// Shows the choice for the seat; seats the personality chosen and answers true, or answers false
// when the player cancels or keeps the same one. runModal shows a box and answers its button.
bool RunPlayerSelection(Game& game, Seat seat, const std::function<int(ModalBox&)>& runModal);

// "Change players": asks which seat, then whom to put there, until the player is done. Answers
// whether anyone new sat down.
bool RunChangePlayers(Game& game, const std::function<int(ModalBox&)>& runModal);
