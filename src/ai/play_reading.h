// Reading the others' hands from how they have played: a deal of the unseen cards in which a
// seat would have played differently from what it did is less likely than one in which it would
// have played just so. The search draws its deals in that proportion.
#pragma once

#include <array>
#include <cstdint>

#include "ai/lean_position.h"
#include "ai/seat_knowledge.h"

// How many of the others' plays so far the rollout policy would not have made had the cards
// lain as in `deal` (`carefulSeats` as in the rollouts). A card next in rank to the one the
// policy picks, with nothing unseen between them, is the same choice and no surprise.
int Surprises(const SeatKnowledge& knowledge, const LeanPosition& deal, const LeanRules& rules,
              uint8_t carefulSeats);

// How each of the others' plays so far fits a plain seat and a careful one, with the cards as in
// `deal`: the plays only one of the two policies would have made, counted for each.
struct PlayFit {
    std::array<int, 4> plainOnly{};
    std::array<int, 4> carefulOnly{};
};
PlayFit FitOfPlay(const SeatKnowledge& knowledge, const LeanPosition& deal, const LeanRules& rules);
