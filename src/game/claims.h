// Offers made by the trick loop after a trick is taken: claiming the rest of the hand when
// South cannot lose a trick, conceding it when another seat cannot, and conceding the rest once
// every point has been taken. An accepted offer lets the computer play the hand out.
#pragma once

#include <string>

#include "cards/card.h"

class Game;

// The question put to South when `winner` (who leads next) is sure to take every remaining
// trick, or "" when no such offer is due now.
std::string ClaimQuestion(Game& game, Seat winner);
// True when no point is left to take in this hand and the player may concede the rest.
bool AllPointsTaken(const Game& game);
// Makes at most one offer per hand; the trick loop calls it after each trick is recorded.
void OfferClaimOrConcession(Game& game, Seat winner);
