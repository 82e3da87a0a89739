// The strategy engine's entry points: choosing a card, the hearts gate, settling a shot.
#pragma once

#include <array>

#include "core/cards.h"

class Game;

class clsAIHearts {
public:
    explicit clsAIHearts(Game& game) : m_game(game) {}

    // The slot the seat plays, always a legal card; kNone when the seat holds none.
    int16_t ChoosePlay(int16_t personality, Seat seat, int mode);
    // The three slots the seat passes, in order; kNone where it has no choice.
    void ChoosePass(int16_t personality, Seat seat, int16_t& first, int16_t& second, int16_t& third);
    bool CalcHeartPlayOk(Seat seat);
    bool IsHeartPlayOk(Seat seat) const;
    bool IsQSInHand(Seat seat) const;
    // How a shooter takes its bonus: the bonus to add to the others (positive) or to take off
    // its own score (negative).
    int16_t ChooseShotPoints(Seat seat, int16_t bonus) const;

    bool m_flgIncludePassInWinCheck = false;
    bool m_flgNeedSplitSound = false;

private:
    Game& m_game;
    std::array<bool, 4> m_heartPlayOk{};
};
