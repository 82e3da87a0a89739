// When cards move on the table: the "Animations" switch, the pause between cards, and who plays.
#include <gtest/gtest.h>

#include "game/engine.h"
#include "game/motion_gate.h"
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
