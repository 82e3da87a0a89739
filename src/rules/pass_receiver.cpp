/*
 * Finds who receives a passed card by listing the seats in play from the passer onward and
 * stepping along that list, so empty seats are passed over.
 */
#include "rules/pass_receiver.h"

#include <algorithm>
#include <array>

int PassReceiverAmong(uint8_t seatsPlaying, int passer, int direction, int cardIndex) {
    if (direction == kPassHold) return passer;
    std::array<int, 4> ring{};  // the seats in play in play order, starting with the passer
    int k = 0;
    for (int i = 0; i < 4; ++i) {
        const int seat = (passer + i) & 3;
        if ((seatsPlaying >> seat) & 1) ring[size_t(k++)] = seat;
    }
    if (k < 2 || ring[0] != passer) return passer;
    int steps;
    // With three seats in play, scattered cards 0, 1 and 2 move 1, 2 and 1 steps; the count is
    // never 0, so none returns to the passer.
    if (direction == kPassScatter)
        steps = cardIndex % (k - 1) + 1;
    else if (direction == 1)
        steps = 1;
    else if (direction == 3)
        steps = k - 1;
    else
        steps = std::min(2, k - 1);
    return ring[size_t(steps % k)];
}
