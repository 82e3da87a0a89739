// The details of a computer seat's player: its name, playing style and rating.
#pragma once

#include "cards/card.h"

class Game;
class ModalBox;

ModalBox PlayerDetailsBox(Game& game, Seat seat);
