// Passing three cards before the play: who receives, the prompts, and the exchange.
#pragma once

#include <string>

#include "cards/card.h"
#include "rules/pass_receiver.h"

class Game;
class Players;

// The seat that receives card `cardIndex` (0..2) of the passer's cards. Only seats at the
// table receive: at a short table the pass goes to the next playing seat in its direction,
// so every playing seat ends with as many cards as it passed.
Seat PassReceiver(const Players& players, Seat passer, int16_t direction, int cardIndex);
std::string PassPromptText(Game& game, Seat seat, Seat receiver, int count, int chosen);
void ExchangePassedCards(Game& game);
