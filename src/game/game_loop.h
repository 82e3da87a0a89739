// The spine of the game: games, hands and tricks in turn, and the two ways of waiting.
#pragma once

#include <cstdint>
#include <string>

#include "cards/card.h"

class Game;

void PlayGame(Game& game);
void PlayHand(Game& game);
Seat PlayTrick(Game& game, Seat leader);
void SettleMoonShot(Game& game);
void FinishHand(Game& game);
void EndReplayToRound(Game& game);

// Waits for South: pumps messages until the handshake completes or a request arrives.
void WaitForHuman(Game& game);
// Waits until start + seconds (start -1: now), pumping messages between short sleeps.
void PauseUntil(Game& game, int64_t start, double seconds);
void ShowTurn(Game& game, Seat seat);
