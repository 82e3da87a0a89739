// How the Champion's rollouts play an opponent that plays carefully. The search judges each card
// by how the others answer it, so the closer these answers come to how careful players at the
// table really play, the better it judges: such a player weighs the suit it leads by how safe,
// how long and how fresh it is, plays high while nobody but one seat has taken points (to keep
// the points apart and be rid of its high cards), and when void keeps its low hearts while the
// points are together.
#pragma once

#include "ai/lean_position.h"

// The card of the careful opponent on turn. It reads the other hands of the deal, as the
// rollouts' seats do: where a careful player would have to guess, the deal's answer is as good
// as any guess.
int CarefulOpponentCard(const LeanPosition& position, const LeanRules& rules, CardSet legal);
