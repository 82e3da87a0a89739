// Where each passed card goes: the rule both the game and the players' models of it follow.
#pragma once

#include <cstdint>

// The pass directions as the rules store them.
inline constexpr int16_t kPassHold = 0;
inline constexpr int16_t kPassScatter = -2;

// The seat that gets the card of that index a passer passes, for the direction (1 left, 3 right,
// 2 across, 0 hold, -2 scatter) among the seats in play (bit n set: seat n plays). A passer
// that does not play, or a table of fewer than two, keeps its cards.
int PassReceiverAmong(uint8_t seatsPlaying, int passer, int direction, int cardIndex);
