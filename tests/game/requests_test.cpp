// What the window asks for changes nothing until the game carries it out where it waits, and
// then does what the menu item or the practice code promised.
#include <gtest/gtest.h>

#include "game/engine.h"
#include "game/requests.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Starting from off, the three toggles take the playout on, off and on again, so all of them must
// be applied, one after the other.
TEST(Requests, WaitUntilTheGameCarriesThemOutInOrder) {
    TestGame t;
    Engine& engine = t.game.Engine();
    t.game.Requests().Post({RequestKind::NewGame});
    t.game.Requests().Post({RequestKind::TogglePlayout});
    t.game.Requests().Post({RequestKind::TogglePlayout});
    t.game.Requests().Post({RequestKind::TogglePlayout});
    EXPECT_FALSE(engine.m_newGame) << "posting alone changes nothing";
    EXPECT_FALSE(engine.m_playout);
    CarryOutRequests(t.game);
    EXPECT_TRUE(engine.m_newGame);
    EXPECT_TRUE(engine.m_playout) << "three toggles leave the playout on";
    EXPECT_TRUE(t.game.Requests().Empty());
}

TEST(Requests, DoWhatTheMenuPromises) {
    struct Case {
        const char* what;
        // The fields of a request are its kind, a seat and a value; these cases need only the
        // kind.
        Request request;
        // Sets both m_playout and m_playoutGame beforehand, the state in which the computer is
        // playing out the whole game.
        bool playoutGameBefore;
        // The five engine flags expected afterwards, in the order the loop checks them. The first
        // row reads: not in a playout before, then m_newGame true and the other four false.
        bool newGame, playout, playoutGame, demo, shuttingDown;
    };
    const Case kCases[] = {
        {"a new game", {RequestKind::NewGame}, false, true, false, false, false, false},
        {"no new game while the computer plays out the game",
         {RequestKind::NewGame},
         true,
         false,
         true,
         true,
         false,
         false},
        {"playout of the whole game", {RequestKind::PlayoutGame}, false, false, true, true, false, false},
        {"stopping the whole-game playout",
         {RequestKind::StopPlayoutGame},
         true,
         false,
         false,
         false,
         false,
         false},
        {"stopping a playout ends the whole-game playout",
         {RequestKind::TogglePlayout},
         true,
         false,
         false,
         false,
         false,
         false},
        {"demo", {RequestKind::Demo}, false, false, true, false, true, false},
        {"shut-down unwinds every loop", {RequestKind::ShutDown}, false, true, false, false, false, true},
    };
    for (const Case& c : kCases) {
        // A new game for each row, because the flags stay set once a request has been carried out
        // and would leak into the next row.
        TestGame t;
        Engine& engine = t.game.Engine();
        if (c.playoutGameBefore) engine.m_playout = engine.m_playoutGame = true;
        t.game.Requests().Post(c.request);
        CarryOutRequests(t.game);
        EXPECT_EQ(engine.m_newGame, c.newGame) << c.what;
        EXPECT_EQ(engine.m_playout, c.playout) << c.what;
        EXPECT_EQ(engine.m_playoutGame, c.playoutGame) << c.what;
        EXPECT_EQ(engine.m_demoMode, c.demo) << c.what;
        EXPECT_EQ(engine.m_shuttingDown, c.shuttingDown) << c.what;
    }
}

// The same swap is posted twice, and only the engine state differs: it is ignored in NewTrick and
// carried out in NewPass.
TEST(Requests, PracticeCodesChangeScoresTricksAndHandsOnlyWhenAllowed) {
    TestGame t;
    t.game.Requests().Post({RequestKind::SetScore, kWest, 42});
    t.game.Requests().Post({RequestKind::SetTricksTaken, kEast, 5});
    CarryOutRequests(t.game);
    EXPECT_EQ(t.game.Scorecard().GetScore(kWest), 42);
    EXPECT_EQ(t.game.TricksTaken().GetTaken(kEast), 5);

    t.SetHand(kSouth, "2C,3C");
    t.SetHand(kNorth, "AS,KS");
    Engine& engine = t.game.Engine();
    engine.SetState(GameState::NewTrick);
    // The request names only North; the other hand in the swap is South's, as the checks below
    // show.
    t.game.Requests().Post({RequestKind::SwapHands, kNorth});
    CarryOutRequests(t.game);
    EXPECT_EQ(t.game.Hands().GetCardsString(kSouth), "2C,3C")
        << "hands are never swapped once play has begun";
    // A refused swap must not ask for a new round of passing either.
    EXPECT_FALSE(engine.m_rebidHand);

    engine.SetState(GameState::NewPass);
    // Read before the swap is carried out, since carrying it out moves the dealer too.
    const Seat dealer = t.game.Players().GetDealer();
    t.game.Requests().Post({RequestKind::SwapHands, kNorth});
    CarryOutRequests(t.game);
    EXPECT_EQ(t.game.Hands().GetCardsString(kSouth), "AS,KS");
    EXPECT_EQ(t.game.Hands().GetCardsString(kNorth), "2C,3C");
    EXPECT_TRUE(engine.m_rebidHand) << "the swapped hands are passed again";
    // Checks only that the deal has moved to another seat, not which seat has it now.
    EXPECT_NE(t.game.Players().GetDealer(), dealer);
}

}  // namespace
