// Tricks each seat has taken this hand. The trick card in the view only draws these counts.
#pragma once

#include <array>
#include <cstdint>

#include "cards/card.h"

class TricksTaken {
public:
    void SetAllTaken(int16_t n) { m_taken.fill(n); }
    void AddTaken(Seat seat) {
        if (seat >= 0 && seat < 4) ++m_taken[size_t(seat)];
    }
    void SubTaken(Seat seat) {
        if (seat >= 0 && seat < 4 && m_taken[size_t(seat)] > 0) --m_taken[size_t(seat)];
    }
    int16_t GetTaken(Seat seat) const { return seat >= 0 && seat < 4 ? m_taken[size_t(seat)] : 0; }
    void SetTaken(Seat seat, int16_t n) {
        if (seat >= 0 && seat < 4) m_taken[size_t(seat)] = n;
    }

    bool m_visible = true;
    bool m_viewHashes = true;  // the hand-points column of the scorepad

private:
    std::array<int16_t, 4> m_taken{};
};
