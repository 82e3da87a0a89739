// When cards move on the table: the "Animations" switch, the pause between cards, and who plays.
#include <gtest/gtest.h>

#include "game/engine.h"
#include "game/motion_gate.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/view_options.h"
#include "support/test_game.h"

namespace {

struct GateCase {
    bool animations;
    float delay;
    bool playout;
    bool playoutGame;
    bool replayToRound;
    bool anything;  // the trick goes to its winner, the cut spreads
    bool play;      // a played card flies to the trick
};

TEST(MotionGate, SwitchDelayAndPlayoutDecide) {
    const GateCase kCases[] = {
        {true, 1.0f, false, false, false, true, true},
        {false, 1.0f, false, false, false, false, false},  // switched off
        {true, 0.0f, false, false, false, false, false},   // no pause: nothing moves
        {true, 0.3f, false, false, false, true, false},    // too quick to follow a card
        {true, 0.31f, false, false, false, true, true},
        {true, 0.1f, false, false, false, true, false},
        {true, 1.0f, true, false, false, false, false},  // the computer plays South's hand
        {true, 1.0f, false, true, false, false, false},  // or the whole game
        {true, 1.0f, false, false, true, false, false},  // silent replay to a round
    };
    for (const GateCase& c : kCases) {
        TestGame t;
        t.game.ViewOptions().m_viewAnimation = c.animations;
        Engine& engine = t.game.Engine();
        engine.m_settings.m_delaySecs = c.delay;
        engine.m_playout = c.playout;
        engine.m_playoutGame = c.playoutGame;
        engine.m_replayToRound = c.replayToRound;
        EXPECT_EQ(MotionShown(t.game), c.anything) << c.animations << " " << c.delay << " " << c.playout
                                                   << " " << c.playoutGame << " " << c.replayToRound;
        EXPECT_EQ(PlayMotionShown(t.game), c.play) << c.animations << " " << c.delay;
    }
}

}  // namespace

namespace {

struct DealCase {
    bool animations;
    float delay;
    int16_t passes;  // the "Dl" option
    bool playout;
    bool shown;
};

TEST(DealShown, GoesOutFromTheDealerOnlyWhenCardsMove) {
    const DealCase kCases[] = {
        {true, 1.0f, 2, false, true},   {true, 1.0f, 13, false, true},
        {true, 0.2f, 1, false, true},    // too quick for a played card, not for the deal
        {true, 1.0f, 0, false, false},   // the deal is not to be shown
        {false, 1.0f, 2, false, false},  // animations off
        {true, 0.0f, 2, false, false},   // no pause
        {true, 1.0f, 2, true, false},    // the computer plays South's hand
    };
    for (const DealCase& c : kCases) {
        TestGame t;
        t.game.ViewOptions().m_viewAnimation = c.animations;
        Engine& engine = t.game.Engine();
        engine.m_settings.m_delaySecs = c.delay;
        engine.m_playout = c.playout;
        t.game.Table().m_showDealCards = c.passes;
        t.game.Players().SetDealer(kEast);
        Hands& hands = t.game.Hands();
        engine.NewBidBlind();
        const std::vector<HeadlessHost::DealShown> expected =
            c.shown ? std::vector<HeadlessHost::DealShown>{{kEast, c.passes}}
                    : std::vector<HeadlessHost::DealShown>{};
        EXPECT_EQ(t.host.dealsShown, expected)
            << c.animations << " " << c.delay << " " << c.passes << " " << c.playout;
        for (Seat seat : AllSeats())
            EXPECT_EQ(hands.CountCards(seat), 13) << "the deal itself never waits for the picture";
    }
}

}  // namespace
