#include "game/new_game.h"

#include <gtest/gtest.h>

#include "game/engine.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// A fresh first hand being passed: nothing of the player's is in it yet.
struct FreshHand : TestGame {
    FreshHand() {
        game.Engine().SetState(GameState::NewPass);
        game.Scorecard().SetHandNumInGame(1);
        game.TrickRecord().ClearHand();
    }
};

}  // namespace

TEST(NewGame, OnlyAGameWithSomethingInItIsUnderway) {
    FreshHand fresh;
    EXPECT_FALSE(GameUnderway(fresh.game));

    FreshHand passed;
    passed.game.Engine().m_passedCards = "You passed 2C,3C,4C to Amber";
    EXPECT_TRUE(GameUnderway(passed.game));

    FreshHand leading;
    leading.game.Engine().SetState(GameState::NewTrick);
    leading.SetTrick(kWest, "2C");
    EXPECT_TRUE(GameUnderway(leading.game));

    FreshHand later;
    later.game.Scorecard().SetHandNumInGame(3);
    EXPECT_TRUE(GameUnderway(later.game));

    // A finished game has nothing left to lose.
    later.game.Engine().SetState(GameState::GameOver);
    EXPECT_FALSE(GameUnderway(later.game));
}
