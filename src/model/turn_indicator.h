// The seat on turn. The view's arrow only draws this position; the strategy engine reads it.
#pragma once

#include "cards/card.h"

class TurnIndicator {
public:
    Seat GetPosition() const { return m_position; }
    void SetPosition(Seat seat) { m_position = seat; }

    bool m_visible = true;

private:
    Seat m_position = kNoSeat;
};
