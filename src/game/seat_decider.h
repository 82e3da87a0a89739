// Something other than the built-in player that may decide for a seat (an outside program).
// The engine asks it first; when it answers false the built-in player decides.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"

class Game;

class SeatDecider {
public:
    virtual ~SeatDecider() = default;
    // The slots of the `count` cards the seat passes.
    virtual bool ChoosePass(const Game& game, Seat seat, int count, std::array<int16_t, 3>& slots) = 0;
    // The slot of the card the seat plays; always a legal one when the answer is true.
    virtual bool ChoosePlay(const Game& game, Seat seat, int16_t& slot) = 0;
};
