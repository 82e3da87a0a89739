// The profile's statistics after scripted hands and games, the rating titles and rating texts,
// and the table the statistics window shows.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/options.h"
#include "game/profile.h"
#include "game/statistics.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Records a whole hand: trick i is won by the seat of letter winners[i]; each seat's point cards
// go into its own tricks, plain diamonds and spades fill the rest.
void RecordHand(TestGame& t, const char* winners, const std::array<const char*, 4>& points) {
    // Point cards still waiting for a trick, per seat. A seat's cards can go only into tricks it
    // wins, three to a trick, so it needs enough letters in `winners`: six point cards need at
    // least two tricks.
    std::array<std::vector<Card>, 4> owed;
    std::set<Card> reserved;
    for (Seat seat : AllSeats())
        for (Card c : Cards(points[size_t(seat)])) {
            owed[size_t(seat)].push_back(c);
            reserved.insert(c);
        }
    // Clubs are left out because each trick gets one of them anyway. With all hearts and the Queen
    // of Spades handed out, 25 filler cards remain, and 13 tricks of three free places take 14
    // point cards and those 25, so every card is used exactly once.
    std::vector<Card> filler;
    for (int n = 0; n < 52; ++n)
        if ((CardSuit(Card(n)) == kDiamonds || CardSuit(Card(n)) == kSpades) && !reserved.count(Card(n)))
            filler.push_back(Card(n));
    t.game.TrickRecord().ClearHand();
    for (int i = 0; i < 13; ++i) {
        const Seat winner = SeatOfLetter(std::string_view(&winners[i], 1));
        // The winner's own card is a club, at offset 12 in the suit for trick 0 down to offset 0
        // for trick 12, so no trick repeats one.
        std::string trick = CardName(Card(kClubs * 13 + 12 - i));
        for (int k = 0; k < 3; ++k) {
            std::vector<Card>& from = owed[size_t(winner)].empty() ? filler : owed[size_t(winner)];
            // Also catches a seat given more point cards than its tricks can hold: its leftovers
            // stay in `owed`, and the filler runs out before the thirteenth trick is full.
            ASSERT_FALSE(from.empty());
            trick += "," + CardName(from.back());
            from.pop_back();
        }
        t.RecordTrick(winner, trick);
    }
    // The tricks went straight into the record without being played, so the engine's state has to
    // be set by hand before a test calls FinishHand.
    t.game.Engine().SetState(GameState::NewTrick);
}

// Reads a counter of the profile named at the moment of the call, so the offline name must be set
// first. The default of -1 tells a key that was never written from a stored 0.
int32_t Stat(TestGame& t, const std::string& suffix) {
    return t.host.Settings().GetInt(kStatisticsSection, t.game.Players().GetMyOfflineName() + suffix, -1);
}

constexpr const char* kAllHearts = "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH";

// `winners` holds one seat letter per trick, and `points` goes South, West, North, East. The
// counts are South's: `total` is compared as a number, the others only as counted or not.
struct HandCase {
    const char* what;
    const char* winners;
    std::array<const char*, 4> points;
    int moonshots, zero, one, queen, total, noTricks;
};

// The cases cover the edges between the counters. Two hearts (2 points) and a moon shot by West
// (26 points) raise only the hand count and the total; the Queen with two hearts gives 13 + 2 =
// 15. Zero points with a trick taken differs from no trick at all, and South's own moon must not
// pass for a 0-point hand.
const HandCase kHands[] = {
    {"South takes no trick",
     "WWWNNNNEEEEEE",
     {"", "2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH"},
     0,
     1,
     0,
     0,
     0,
     1},
    {"South takes a trick without points",
     "SWWNNNNEEEEEE",
     {"", "2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH"},
     0,
     1,
     0,
     0,
     0,
     0},
    {"one heart", "SWWNNNNEEEEEE", {"2H", "3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH"}, 0, 0, 1, 0, 1, 0},
    {"the Queen with two hearts",
     "SSWNNNNEEEEEE",
     {"2H,3H,QS", "4H,5H,6H", "7H,8H,9H,TH", "JH,QH,KH,AH"},
     0,
     0,
     0,
     1,
     15,
     0},
    {"hearts without the Queen",
     "SSWWNNNEEEEEE",
     {"2H,3H", "4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH"},
     0,
     0,
     0,
     0,
     2,
     0},
    {"South shoots the moon",
     "SSSSSSWNNNNEE",
     {"QS,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH", "", "", ""},
     1,
     0,
     0,
     0,
     0,
     0},
    {"West shoots the moon and South took tricks",
     "SSWWWWWWNNNEE",
     {"", "QS,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH", "", ""},
     0,
     0,
     0,
     0,
     26,
     0},
};

}  // namespace

// A new TestGame for each case starts the profile from nothing, so each counter shows the effect
// of a single hand.
TEST(Statistics, EachHandCountsForTheProfile) {
    for (const HandCase& c : kHands) {
        TestGame t;
        t.game.Options().ResetOptions("");
        t.ComputerPlaysEverySeat();
        t.game.Players().SetMyOfflineName("Sam");
        // Moon points go to the others, so South's own result of a shot is 0.
        RecordHand(t, c.winners, c.points);
        // A failed ASSERT inside RecordHand leaves only that helper, not the test. Without this
        // check the loop would go on to score a half-recorded hand.
        if (testing::Test::HasFatalFailure()) FAIL() << c.what;
        FinishHand(t.game);
        EXPECT_EQ(Stat(t, "-Hands"), 1) << c.what;
        // A counter that does not apply must stay unwritten, hence -1 and not 0. The total is
        // different: it is stored even when the hand brought 0 points.
        EXPECT_EQ(Stat(t, "-Moonshots"), c.moonshots ? 1 : -1) << c.what;
        EXPECT_EQ(Stat(t, "-0PtHands"), c.zero ? 1 : -1) << c.what;
        EXPECT_EQ(Stat(t, "-1PtHands"), c.one ? 1 : -1) << c.what;
        EXPECT_EQ(Stat(t, "-13+PtHands"), c.queen ? 1 : -1) << c.what;
        EXPECT_EQ(Stat(t, "-TotalPoints"), c.total) << c.what;
        EXPECT_EQ(Stat(t, "-NoTricks"), c.noTricks ? 1 : -1) << c.what;
    }
}

// Points count by side but tricks by seat. South takes nothing and North wins four tricks holding
// the 7 of hearts, so the total is 1 and the hand is a 1-point hand, yet it is still a no-trick
// hand for South.
TEST(Statistics, TeamPlayCountsTheNorthSouthResult) {
    TestGame t;
    t.game.Options().ResetOptions("");
    t.game.Options().SetOpt("Team", "Y");
    // Setting the option must reach the scorecard at once; without teams South's own result would
    // be 0 and the checks below would mean nothing.
    ASSERT_TRUE(t.game.Scorecard().m_teams);
    t.ComputerPlaysEverySeat();
    t.game.Players().SetMyOfflineName("Sam");
    RecordHand(t, "WWWNNNNEEEEEE", {"", "2H,3H,4H,5H,6H,QS", "7H", "8H,9H,TH,JH,QH,KH,AH"});
    FinishHand(t.game);
    EXPECT_EQ(Stat(t, "-TotalPoints"), 1) << "North's heart is the side's";
    EXPECT_EQ(Stat(t, "-1PtHands"), 1);
    EXPECT_EQ(Stat(t, "-NoTricks"), 1);
}

namespace {

struct GameCase {
    const char* what;
    bool teams;
    bool northSitsOut;
    Seat winner;
    int wins, losses;
    std::array<int, 8> wonTo, lostTo;  // by personality: Cleo 0 West, Rasha 1 North, Nicole 2 East
};

// A win counts against each opponent who played, so an absent North or a partner North leaves
// entry 1 at 0. A loss counts only for the winner: West alone, or both West and East when their
// team wins. Entries not listed are zero.
const GameCase kGames[] = {
    {"South wins", false, false, kSouth, 1, 0, {1, 1, 1}, {}},
    {"West wins", false, false, kWest, 0, 1, {}, {1, 0, 0}},
    {"North wins", false, false, kNorth, 0, 1, {}, {0, 1, 0}},
    {"South wins at three seats", false, true, kSouth, 1, 0, {1, 0, 1}, {}},
    {"North and South win as a team", true, false, kTeamNorthSouth, 1, 0, {1, 0, 1}, {}},
    {"West and East win as a team", true, false, kTeamWestEast, 0, 1, {}, {1, 0, 1}},
};

}  // namespace

TEST(Statistics, EachGameCountsWinsAndOpponents) {
    for (const GameCase& c : kGames) {
        TestGame t;
        t.game.Options().ResetOptions("");
        if (c.teams) t.game.Options().SetOpt("Team", "Y");
        Players& players = t.game.Players();
        players.SetMyOfflineName("Sam");
        players.SetPosition(kWest, "Cleo", false);
        players.SetPosition(kNorth, "Rasha", false);
        players.SetPosition(kEast, "Nicole", false);
        players.SetNotPlaying(kNorth, c.northSitsOut);
        const std::string line = RecordGameStatistics(t.game, c.winner);
        EXPECT_EQ(line, "Sam has now won " + std::to_string(c.wins) + " out of 1 solo games.") << c.what;
        // Wins and losses are both written after a game, even the one that stays 0, while an
        // opponent's counter appears only once it has counted something.
        EXPECT_EQ(Stat(t, "-Wins"), c.wins) << c.what;
        EXPECT_EQ(Stat(t, "-Losses"), c.losses) << c.what;
        EXPECT_EQ(Stat(t, "-GamesPlayed"), 1) << c.what;
        for (int p = 0; p < 8; ++p) {
            EXPECT_EQ(Stat(t, "-WonTo" + std::to_string(p)), c.wonTo[size_t(p)] ? 1 : -1)
                << c.what << " " << p;
            EXPECT_EQ(Stat(t, "-LostTo" + std::to_string(p)), c.lostTo[size_t(p)] ? 1 : -1)
                << c.what << " " << p;
        }
    }
}

TEST(Statistics, GamesPlayedNeverFallsAndTheDemoCountsNoGame) {
    TestGame t;
    SettingsStore& settings = t.host.Settings();
    t.game.Players().SetMyOfflineName("Sam");
    // The stored count is higher than the wins and losses account for. After one win those add up
    // to 1, and the 10 must not be overwritten by the smaller sum.
    settings.SetInt(kStatisticsSection, "Sam-GamesPlayed", 10);
    RecordGameStatistics(t.game, kSouth);
    EXPECT_EQ(Stat(t, "-GamesPlayed"), 10);
    EXPECT_EQ(Stat(t, "-Wins"), 1);

    t.game.Engine().m_demoMode = true;
    // The returned line does include the demonstration game (1 win out of 2), but nothing of it is
    // stored: the losses stay at the 0 written by the first game.
    EXPECT_EQ(RecordGameStatistics(t.game, kWest), "Sam has now won 1 out of 2 solo games.");
    EXPECT_EQ(Stat(t, "-Losses"), 0) << "the demonstration is the computer's game";
    EXPECT_EQ(Stat(t, "-Wins"), 1);
}

TEST(Statistics, WholeGamesCountEveryHandAndTheGame) {
    TestGame t(77);
    t.ComputerPlaysEverySeat();
    t.game.Players().SetMyOfflineName("Sam");
    int hands = 0;
    struct Counter : GameObserver {
        void HandScored(const Game&) override { ++*hands; }
        int* hands;
    } counter;
    // A local struct cannot use the test's local variables, so the observer counts through a
    // pointer, which must be set before the game starts.
    counter.hands = &hands;
    t.game.SetObserver(&counter);
    PlayGame(t.game);
    EXPECT_EQ(Stat(t, "-Hands"), hands);
    EXPECT_EQ(Stat(t, "-GamesPlayed"), 1);
    EXPECT_EQ(std::max(Stat(t, "-Wins"), 0) + std::max(Stat(t, "-Losses"), 0), 1);
    // Missing counters read as -1, so each is raised to 0 before adding. The sum may fall short of
    // the number of hands, since a hand of 2 points, for example, belongs to none of the four
    // groups.
    const int32_t sorted = std::max(Stat(t, "-Moonshots"), 0) + std::max(Stat(t, "-0PtHands"), 0) +
                           std::max(Stat(t, "-1PtHands"), 0) + std::max(Stat(t, "-13+PtHands"), 0);
    EXPECT_LE(sorted, hands);
    // Holds because the profile was empty before this one game; an earlier game would add to the
    // stored total but not to the score.
    EXPECT_EQ(Stat(t, "-TotalPoints"), t.game.Scorecard().GetScore(kSouth)) << "every point South took";
}

TEST(Statistics, ResettingKeepsTheRating) {
    TestGame t;
    SettingsStore& settings = t.host.Settings();
    for (const char* key : {"Sam-Wins", "Sam-Hands", "Sam-LostTo7", "Sam-WonTo0", "Sam-13+PtHands"})
        settings.SetInt(kStatisticsSection, key, 3);
    settings.Set(kProfileSection, "Sam-Rating", "Gold (1700)");
    settings.Set(kProfileSection, "Sam-Info", "hello");
    settings.Set(kProfileSection, "Sam[1]-Rating", "Silver");
    settings.SetInt(kStatisticsSection, "Sam[1]-Wins", 2);
    // Shares its first letters with Sam, so matching keys by a bare prefix would delete another
    // player's record.
    settings.SetInt(kStatisticsSection, "Samuel-Wins", 5);
    // The blanks around the name are ignored. Sam[1] loses its statistics along with Sam, and both
    // keep their ratings, while Sam's other profile entry goes.
    DeleteProfile(settings, "  Sam ");
    EXPECT_TRUE(settings.ListSection(kStatisticsSection) ==
                (std::vector<std::pair<std::string, std::string>>{{"Samuel-Wins", "5"}}));
    EXPECT_EQ(settings.Get(kProfileSection, "Sam-Rating"), "Gold (1700)");
    EXPECT_EQ(settings.Get(kProfileSection, "Sam[1]-Rating"), "Silver");
    EXPECT_FALSE(settings.Has(kProfileSection, "Sam-Info"));
}

TEST(RatingTitle, FollowsTheWinRecord) {
    struct Case {
        int wins, losses;
        const char* title;
    };
    // Pairs of cases sit on either side of a step in games played: 19 and 20 move from Apprentice
    // to Challenger, 99 and 100 from Master to Champion, 199 and 200 from Champion to Grandmaster.
    // The share of wins picks the grade: 3 of 5 is 2nd Class, 4 of 5 is 1st. At 300 games, 240
    // wins (exactly 80%) are not enough for World Champion, but 241 are.
    const Case kCases[] = {
        {0, 0, "First-timer"},
        {1, 0, "Beginner's luck"},
        {0, 1, "Rookie"},
        {1, 3, "Rookie"},
        {2, 2, "Beginner's luck"},
        {3, 2, "Apprentice 2nd Class"},
        {4, 1, "Apprentice 1st Class"},
        {1, 4, "Apprentice Learning"},
        {6, 13, "Apprentice Improving"},
        {12, 8, "Challenger 2nd Class"},
        {35, 14, "Challenger 1st Class"},
        {49, 50, "Master 3rd Class"},
        {50, 50, "Champion 3rd Class"},
        {70, 129, "Champion Improving"},
        {59, 141, "Grandmaster Learning"},
        {240, 60, "Grandmaster 1st Class"},
        {241, 59, "World Champion"},
        {210, 89, "Grandmaster 1st Class"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(RatingTitle(c.wins, c.losses), c.title) << c.wins << " of " << c.wins + c.losses;
}

TEST(RatingTexts, NumbersAndSeats) {
    EXPECT_EQ(StripRating("Professional bot (1500)"), 1500);
    EXPECT_EQ(StripRating("1200 points"), 1200);
    EXPECT_EQ(StripRating("Unrated"), 0);
    EXPECT_EQ(StripRating("(n/a)"), 0);
    EXPECT_EQ(StripRating(""), 0);

    TestGame t;
    Players& players = t.game.Players();
    players.SetPosition(kWest, "Cleo", false);  // a beginner
    players.SetPosition(kNorth, "Wes", false);
    EXPECT_EQ(SeatRating(t.game, kWest), "Novice bot (500)");
    EXPECT_EQ(SeatRating(t.game, kNorth), "Provisional bot (1000)");
    // Wes is personality 4. The seat's rating follows the roster's current skill, so the change
    // shows without seating him again.
    t.game.Roster().SetSkill(4, 2);
    EXPECT_EQ(SeatRating(t.game, kNorth), "Professional bot (1500)");
    EXPECT_EQ(SeatRating(t.game, kSouth), "Unrated");
}

TEST(StatisticsWindow, ShowsPercentagesOrCounts) {
    // The blank after Amber is deliberate: the table must show the name without it.
    const std::array<std::string, 8> names{"Cleo", "Rasha", "Nicole", "Amber ",
                                           "Wes",  "Henry", "Duke",   "Mona"};
    ProfileRecord sam;
    sam.name = "Sam";
    sam.wins = 2;
    sam.losses = 1;
    sam.hands = 8;
    sam.moonshots = 1;
    sam.zeroPointHands = 3;
    sam.queenHands = 2;
    sam.totalPoints = 45;
    sam.lostTo[3] = 1;
    ProfileRecord fresh;
    fresh.name = "Kim";
    const auto percent = StatisticsRows({sam, fresh}, false, names);
    const auto values = StatisticsRows({sam, fresh}, true, names);
    const std::vector<std::vector<std::string>> expectedPercent = {
        {"Player name:", "Sam", "Kim", "<none>", "<none>"},
        {"Games won:", "67% of 3", "0% of 0", "", ""},
        {"Hands played:", "8", "0", "", ""},
        {"Moonshots:", "13%", "0%", "", ""},
        {"0-point Hands:", "38%", "0%", "", ""},
        {"1-point Hands:", "0%", "0%", "", ""},
        {"QS Taken Hands:", "25%", "0%", "", ""},
        {"Avg. points/hand:", "5.6", "0.0", "", ""},
        {"No-trick Hands:", "0%", "0%", "", ""},
        {"Lost most to:", "Amber", "<none>", "", ""},
        {"Rating:", "Beginner's luck", "First-timer", "", ""},
    };
    EXPECT_EQ(percent, expectedPercent);
    EXPECT_EQ(values[1][1], "2 of 3");
    EXPECT_EQ(values[3][1], "1 of 8");
    EXPECT_EQ(values[7][1], "5.6");
    EXPECT_EQ(values[7][2], "0") << "no hands: no average";
    EXPECT_EQ(values[4][2], "0 of 0");
}

TEST(StatisticsWindow, ComparesWithOtherProfilesThatPlayed) {
    TestGame t;
    SettingsStore& settings = t.host.Settings();
    for (const char* name : {"Ann", "Bob", "sam", "Cy", "Dee", "Eve"})
        settings.Set(kProfileSection, std::string(name) + "-Info", "");
    for (const char* name : {"Ann", "sam", "Cy", "Dee", "Eve"})
        settings.SetInt(kStatisticsSection, std::string(name) + "-Hands", 4);
    // The player comes first, and "sam" is dropped as the same name in another case. Bob has no
    // hands, and Eve falls out because the list ends at four names.
    EXPECT_EQ(StatisticsProfiles(settings, "Sam"), (std::vector<std::string>{"Sam", "Ann", "Cy", "Dee"}));
}
