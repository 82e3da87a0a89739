// Lets a caller watch a game as it is played without changing it: the simulation's checks
// and its hand log hang here.
#pragma once

#include "cards/card.h"

class Game;

class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void HandDealt(const Game&) {}
    virtual void CardsPassed(const Game&) {}
    // Before the card in that slot leaves the seat's hand.
    virtual void CardChosen(const Game&, Seat, int16_t /*slot*/) {}
    virtual void CardPlayed(const Game&, Seat, Card) {}
    virtual void TrickTaken(const Game&, Seat /*leader*/, Seat /*winner*/) {}
    virtual void HandScored(const Game&) {}
    virtual void GameOver(const Game&) {}
};
