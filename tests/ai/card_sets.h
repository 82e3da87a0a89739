// Card lists written as text ("2C,QS,AH") as the bit sets of the lean position.
#pragma once

#include <string_view>
#include <vector>

#include "ai/lean_position.h"
#include "support/test_game.h"

inline CardSet SetOf(std::string_view list) {
    CardSet set = 0;
    for (Card c : Cards(list))
        set |= CardBit(c);
    return set;
}

// Plays the cards of `trick` (those before South's, in the order played), led by the seat that
// many places before South, each from the hand of the seat that plays it; South is then to play.
inline void PlayBeforeSouth(LeanPosition& p, const LeanRules& rules, std::string_view trick) {
    const std::vector<Card> before = Cards(trick);
    p.toPlay = int8_t((4 - int(before.size())) & 3);
    for (Card card : before) {
        p.hands[size_t(p.toPlay)] |= CardBit(card);
        p.Play(rules, card);
    }
}
