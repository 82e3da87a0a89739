// The spine of the game: games, hands and tricks in turn, and the two ways of waiting.
#pragma once

#include <functional>

#include <cstdint>
#include <string>

#include "cards/card.h"

class Game;

void PlayGame(Game& game);
// One game after another until the program shuts down or quitRequested answers true.
void PlayGames(Game& game, const std::function<bool()>& quitRequested);
void PlayHand(Game& game);
Seat PlayTrick(Game& game, Seat leader);
void SettleMoonShot(Game& game);
void FinishHand(Game& game);
void EndReplayToRound(Game& game);

// Waits for South: pumps messages until the handshake completes or a request arrives.
// Handles the window's pending messages and carries out what they asked for.
void PumpMessages(Game& game);
void WaitForHuman(Game& game);
// Waits until start + seconds (start -1: now), pumping messages between short sleeps.
void PauseUntil(Game& game, int64_t start, double seconds);
void ShowTurn(Game& game, Seat seat);
