// What every computer seat shares: card pickers over a seat's hand and the hint state.
#pragma once

#include <cstdint>
#include <string>

#include "core/cards.h"

class Game;

class clsAIShared {
public:
    explicit clsAIShared(Game& game) : m_game(game) {}

    // Slot of the seat's card of lowest rank in the suit (kAnySuit: any suit); the first slot
    // wins a tie; kNone when the seat has none.
    int16_t PickLowRank(Seat seat, int suit) const;

    bool m_flgHinting = false;
    std::string m_strHintText;
    std::string m_strHintCards;
    int32_t m_lCallsToPlay = 0;

private:
    Game& m_game;
};
