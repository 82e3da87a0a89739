// The difficulty levels: who sits where at each level, the coach and handicap that come with
// it, the level a table of opponents amounts to, the question that confirms a change, and
// random opponents.
#include <gtest/gtest.h>

#include <set>

#include "ai/roster.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/options.h"
#include "game/table.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

struct LevelTable : TestGame {
    LevelTable() {
        game.Options().ResetOptions("");
        game.Engine().SetState(GameState::NewGame);
    }
    std::string Seated(Seat seat) const { return game.Players().GetName(seat); }
};

TEST(Difficulty, EachLevelSeatsItsOpponentsCoachAndHandicap) {
    struct Case {
        int level;
        const char* west;
        const char* north;
        const char* east;
        int16_t coach;
        int16_t handicap;  // on a 100-point game
    };
    const Case cases[] = {
        {0, "Nicole", "Cleo", "Rasha", 4, 20},       {1, "Cleo", "Nicole", "Wes", 4, 0},
        {2, "Amber", "Wes", "Nicole", 4, 0},         {3, "Sparky", "Chuckles", "Starla", 7, 0},
        {4, "Chuckles", "Sparky", "Starla", 6, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelTable t;
        t.game.Roster().m_helpStyle = 0;
        ASSERT_TRUE(SetDifficulty(t.game, c.level));
        EXPECT_EQ(t.Seated(kWest), c.west);
        EXPECT_EQ(t.Seated(kNorth), c.north);
        EXPECT_EQ(t.Seated(kEast), c.east);
        EXPECT_EQ(t.game.Roster().m_helpStyle, c.coach);
        EXPECT_EQ(t.game.Scorecard().m_handicapPoints, c.handicap);
        // The level the table amounts to is the level chosen, on the caption too.
        EXPECT_EQ(t.game.Table().m_difficultyLevel, c.level);
        // A game just begun starts with the handicap: the computer seats' points, or South's.
        EXPECT_EQ(t.game.Scorecard().GetScore(kWest), c.handicap > 0 ? c.handicap : 0);
        EXPECT_EQ(t.game.Scorecard().GetScore(kSouth), c.handicap < 0 ? -c.handicap : 0);
    }
    LevelTable t;
    EXPECT_FALSE(SetDifficulty(t.game, kDifficultyLevelCount));
}

TEST(Difficulty, TeamPlayAndSmallTablesChangeTheSeats) {
    LevelTable teams;
    teams.game.Scorecard().m_teams = true;
    ASSERT_TRUE(SetDifficulty(teams.game, 0));
    // North partners South: the beginner's partner is the weak one.
    EXPECT_EQ(teams.Seated(kWest), "Cleo");
    EXPECT_EQ(teams.Seated(kNorth), "Nicole");

    LevelTable two;
    two.game.Players().SetNotPlaying(kWest, true);
    two.game.Players().SetNotPlaying(kEast, true);
    EXPECT_EQ(LevelSetupFor(two.game, 1).north, 1);
}

TEST(Difficulty, TheLevelFollowsTheOpponentsAndTheHandicap) {
    struct Case {
        const char* what;
        const char* west;
        const char* north;
        const char* east;
        int16_t handicap;
        bool teams;
        int level;
    };
    const Case cases[] = {
        // 2.25 - 0.25 (Amber's aggression) + 0 (Nicole) = 2.0
        {"the default opponents", "Amber", "Wes", "Nicole", 0, false, 2},
        // 2.25 + 0.5 + 0.5 = 3.25
        {"two experts", "Sparky", "Chuckles", "Starla", 0, false, 3},
        // 2.25 + 0.5 - 0.25 + 0.5 + 1 = 4.0
        {"experts and a handicap", "Chuckles", "Sparky", "Starla", -20, false, 4},
        {"North does not count without team play", "Amber", "Chuckles", "Nicole", 0, false, 2},
        // 2.25 - 0.5 - 0.25 + 0 - 1 = 0.5
        {"beginners and their handicap", "Cleo", "Wes", "Nicole", 20, false, 0},
        // In team play an expert partner makes it easier: 2.25 + 0 - 0.5 - 0.25 = 1.5
        {"an expert partner", "Nicole", "Starla", "Amber", 0, true, 1},
        // A weak partner makes it harder: 2.25 + 0.75 + 0.75 + 0.75 - 0.25 = 4.25
        {"a weak partner", "Sparky", "Rasha", "Chuckles", 0, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelTable t;
        t.game.Scorecard().m_teams = c.teams;
        t.game.Scorecard().m_handicapPoints = c.handicap;
        t.game.Table().SetAIPlayers(c.west, c.east, c.north);
        EXPECT_EQ(DifficultyOf(t.game), c.level);
        EXPECT_EQ(CalcDifficulty(t.game), c.level);
        EXPECT_EQ(t.game.Table().m_difficultyLevel, c.level);
    }
}

TEST(Difficulty, TheQuestionNamesTheNewOpponents) {
    LevelTable t;
    EXPECT_EQ(DifficultyQuestion(t.game, 1),
              "Change to Cleo, Nicole, and Wes for an easy (Novice) level of difficulty?");
    EXPECT_EQ(DifficultyQuestion(t.game, 0),
              "Change to Nicole, Cleo, and Rasha for the easiest level of difficulty?  Others will be "
              "handicapped 20 "
              "points to make it a little easier! Proceed to the Beginner level?");
    EXPECT_EQ(
        DifficultyQuestion(t.game, 4),
        "Change to Chuckles, Sparky, and Starla for the hardest difficulty? Players will aggressively stop "
        "shots, 'stick low man', and other strategies that may confuse a recreational player. Handicapped by "
        "20 for extra challenge! ");
    EXPECT_EQ(DifficultyQuestion(t.game, 7), "");
    // Three at the table: the two opponents joined by "and".
    t.game.Players().SetNotPlaying(kNorth, true);
    EXPECT_EQ(DifficultyQuestion(t.game, 2),
              "Change to Amber and Nicole for an average (Apprentice) level of difficulty?");
}

TEST(Difficulty, RandomPlayersNeverSeatANameTwiceAndKeepCoachAndHandicap) {
    LevelTable t;
    t.game.Roster().m_helpStyle = 6;
    t.game.Scorecard().m_handicapPoints = 20;
    std::set<std::string> everSeated;
    for (int draw = 0; draw < 60; ++draw) {
        SeatRandomPlayers(t.game);
        const std::set<std::string> names{t.Seated(kWest), t.Seated(kNorth), t.Seated(kEast)};
        EXPECT_EQ(names.size(), 3u);
        everSeated.insert(names.begin(), names.end());
    }
    EXPECT_EQ(everSeated.size(), size_t(kPersonalities)) << "every personality gets its turn";
    EXPECT_EQ(t.game.Roster().m_helpStyle, 6);
    EXPECT_EQ(t.game.Scorecard().m_handicapPoints, 20);

    // The stored random level seats random opponents and drops the handicap.
    ASSERT_TRUE(SetDifficulty(t.game, kRandomPlayersLevel));
    EXPECT_EQ(t.game.Scorecard().m_handicapPoints, 0);
    EXPECT_EQ(t.game.Roster().m_helpStyle, 6);
}

}  // namespace
