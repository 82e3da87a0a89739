// Card lists written as text ("2C,QS,AH") as the bit sets of the lean position.
#pragma once

#include <string_view>

#include "ai/lean_position.h"
#include "support/test_game.h"

inline CardSet SetOf(std::string_view list) {
    CardSet set = 0;
    for (Card c : Cards(list))
        set |= CardBit(c);
    return set;
}
