// Reading the others' hands from how they have played: a deal of the unseen cards in which a
// seat would have played differently from what it did is less likely than one in which it would
// have played just so. The search draws its deals in that proportion.
#pragma once

#include <cstdint>

#include "ai/lean_position.h"
#include "ai/seat_knowledge.h"

// How many of the others' plays so far the rollout policy would not have made had the cards
// lain as in `deal` (`carefulSeats` as in the rollouts). A card next in rank to the one the
// policy picks, with nothing unseen between them, is the same choice and no surprise.
int Surprises(const SeatKnowledge& knowledge, const LeanPosition& deal, const LeanRules& rules,
              uint8_t carefulSeats);
