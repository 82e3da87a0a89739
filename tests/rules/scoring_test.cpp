// Scoring a finished hand under every variation, from small hand fixtures: who won which
// tricks and which point cards were in them.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "game/engine.h"
#include "game/game_loop.h"
#include "game/options.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"
#include "rules/variations.h"
#include "support/test_game.h"

namespace {

// Plays out a recorded hand: trick i is led by winners[i] with a club, and the other three
// cards are the point cards that seat is meant to take (in its tricks, in order) or plain
// diamonds and spades. Every heart and the Queen must be given to somebody.
void RecordHand(TestGame& t, const char* winners, const std::array<const char*, 4>& points) {
    // Point cards still to be handed out, one queue per seat, used from the front in the order
    // given.
    std::array<std::vector<Card>, 4> owed;
    // Keeps the cards already promised to a seat out of the filler, so that no card is dealt
    // twice.
    std::set<Card> reserved;
    for (Seat seat : AllSeats())
        for (Card c : Cards(points[size_t(seat)])) {
            owed[size_t(seat)].push_back(c);
            reserved.insert(c);
        }
    // A failed ASSERT returns from this helper but does not stop the test that called it.
    for (int rank = 0; rank < 13; ++rank)
        ASSERT_TRUE(reserved.count(Card(kHearts * 13 + rank))) << "every heart needs a taker";
    ASSERT_TRUE(reserved.count(kQueenOfSpades)) << "the Queen needs a taker";
    // Filler and point cards together are exactly enough: thirteen tricks need 39 cards beside the
    // clubs, and there are 13 hearts and 26 diamonds and spades. Reserving the Jack of Diamonds
    // moves it from one group to the other without changing the sum.
    std::vector<Card> filler;
    for (int n = 0; n < 52; ++n) {
        const Card c{n};
        if ((CardSuit(c) == kDiamonds || CardSuit(c) == kSpades) && !reserved.count(c)) filler.push_back(c);
    }

    TrickRecord& field = t.game.TrickRecord();
    field.ClearHand();
    for (int i = 0; i < 13; ++i) {
        // The view covers one letter of the winners string, which therefore needs at least
        // thirteen of them.
        const Seat winner = SeatOfLetter(std::string_view(&winners[i], 1));
        // Clubs are led from the ace down to the two. No other seat ever plays a club here, so the
        // leader wins even with the two.
        std::string trick = CardName(Card(kClubs * 13 + 12 - i));
        for (int k = 0; k < 3; ++k) {
            Card c;
            // Owed cards go first, so they sit in the seat's earliest tricks; filler appears once
            // the queue is empty.
            if (!owed[size_t(winner)].empty()) {
                c = owed[size_t(winner)].front();
                owed[size_t(winner)].erase(owed[size_t(winner)].begin());
            } else {
                ASSERT_FALSE(filler.empty());
                c = filler.back();
                filler.pop_back();
            }
            trick += "," + CardName(c);
        }
        t.RecordTrick(winner, trick);
    }
    // A trick has room for three point cards, so a seat meant to take all fourteen must win at
    // least five tricks. Cards left over would make the expected score wrong.
    for (Seat seat : AllSeats())
        ASSERT_TRUE(owed[size_t(seat)].empty()) << SeatName(seat) << " took too few tricks";
    t.game.Engine().SetState(GameState::NewTrick);
}

// A recorded hand, the rules it is scored under and the change in score it must cause.
struct ScoringCase {
    const char* what;
    const char* options;  // applied over the default rules
    const char* winners;  // the winner of each of the 13 tricks
    // Cards taken by S, W, N and E in that order. Together they must include all hearts and the
    // Queen, or RecordHand fails.
    std::array<const char*, 4> points;
    // Scores before the hand; they matter to the gate rows, where the total reached decides the
    // result.
    std::array<int, 4> before;
    std::array<int, 4> added;  // per seat; in team play [NS, WE, -, -]
};

// A positive moon bonus goes to the other seats and a negative one to the shooter. The Jack counts
// on top: three hearts less ten gives -7. Spot scoring adds pips, so the ace and king of hearts
// make 14 + 13 = 27. For gates, South goes from 40 to 50, a multiple of 25, and loses 25, a net
// -15; sitting on 50 without taking points changes nothing. A sun needs all thirteen tricks,
// whereas all the points alone make a moon.
const ScoringCase kScoring[] = {
    {"modern: hearts one each, the Queen thirteen",
     "",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     {18, 4, 4, 0}},
    {"classic scores alike",
     "Pass:0,HtQS:N",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     {18, 4, 4, 0}},
    {"jack of diamonds takes ten off",
     "JD:-10",
     "SSSWWWWNEEEEE",
     {"2H,3H,4H,JD", "5H,6H,7H,8H,9H,TH,JH,QH,KH,AH", "QS", ""},
     {},
     {-7, 10, 13, 0}},
    {"moon shot given to the others",
     "",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     {26, 0, 26, 26}},
    {"moon shot deducted from the shooter",
     "Moon:-26",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     {0, -26, 0, 0}},
    {"a shot that fails by one heart",
     "",
     "WWWWWSNEEEEEE",
     {"2H", "3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     {1, 25, 0, 0}},
    {"the jack is needed to shoot and another seat took it",
     "JD:-10,MnJD:Y",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "JD", ""},
     {},
     {0, 26, -10, 0}},
    {"the shooter also took the jack",
     "JD:-10,MnJD:Y",
     "WWWWWWSNEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS,JD", "", ""},
     {},
     {26, -10, 26, 26}},
    {"sun shot: every trick",
     "Sun:52",
     "SSSSSSSSSSSSS",
     {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", "", ""},
     {},
     {0, 52, 52, 52}},
    {"all the points but not every trick is a moon, not a sun",
     "Sun:52",
     "SSSSSSSSSSSSW",
     {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", "", ""},
     {},
     {0, 26, 26, 26}},
    {"team moon is paid once",
     "Team:Y",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     {26, 0, 0, 0}},
    {"team points add up per side",
     "Team:Y",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     {22, 4, 0, 0}},
    {"spot scoring counts pips",
     "Spot:Y",
     "SSWWWWNNEEEEE",
     {"AH,KH", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH", "QS", ""},
     {},
     {27, 77, 13, 0}},
    {"reverse scoring scores alike",
     "Rev:Y",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     {18, 4, 4, 0}},
    {"landing on a gate",
     "Gate:-25@25,GateBA:-25,GatesAt:25",
     "SSSSWWNNEEEEE",
     {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH", "QS,QH,KH,AH", "", ""},
     {40, 0, 0, 0},
     {-15, 16, 0, 0}},
    {"no gate without points",
     "GateBA:-25,GatesAt:25",
     "WWWWWWNNEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QS,QH", "KH,AH", ""},
     {50, 0, 0, 0},
     {0, 24, 2, 0}},
    {"a gate without an interval never applies",
     "GateBA:-25,GatesAt:0",
     "SSSSWWNNEEEEE",
     {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH", "QS,QH,KH,AH", "", ""},
     {40, 0, 0, 0},
     {10, 16, 0, 0}},
    {"no-trick bonus",
     "NoTr:-5",
     "SSSWWNNWWWWWW",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     {18, 4, 4, -5}},
};

TEST(Scoring, HandFixturesUnderEveryVariation) {
    for (const auto& c : kScoring) {
        TestGame t;
        t.game.Options().ResetOptions("");
        t.game.Options().SetOptsString(std::string("*Opts:,") + c.options);
        Scorecard& score = t.game.Scorecard();
        // Set before the hand is recorded and scored, because a gate looks at the old score plus
        // the new points.
        for (Seat seat : AllSeats())
            score.SetScore(seat, c.before[size_t(seat)]);
        RecordHand(t, c.winners, c.points);
        // Read back from the scorecard instead of taken from the row, so that team rows are
        // measured by their side totals.
        std::array<int, 4> start{};
        const bool teams = score.m_teams;
        // Team play has two totals. The last two entries are fixed at 0 here and after scoring, so
        // they always compare as no change.
        for (int i = 0; i < 4; ++i)
            start[size_t(i)] = teams ? (i == 0   ? score.GetScore(kTeamNorthSouth)
                                        : i == 1 ? score.GetScore(kTeamWestEast)
                                                 : 0)
                                     : score.GetScore(Seat(i));
        score.ScoreHand();
        for (int i = 0; i < 4; ++i) {
            const int now = teams ? (i == 0   ? score.GetScore(kTeamNorthSouth)
                                     : i == 1 ? score.GetScore(kTeamWestEast)
                                              : 0)
                                  : score.GetScore(Seat(i));
            // The difference is checked, not the total: South in the gate row ends on 25 after
            // starting with 40, hence -15.
            EXPECT_EQ(now - start[size_t(i)], c.added[size_t(i)])
                << c.what << ", " << (teams ? "team " : "seat ") << i;
        }
    }
}

// A scored hand and the sentence one seat is shown about it.
struct TextCase {
    const char* options;
    const char* winners;
    std::array<const char*, 4> points;
    std::array<int, 4> before;
    // The seat whose explanation is read; the same hand can appear in several rows with different
    // seats.
    Seat seat;
    const char* text;
};

// The wording follows the net result: three hearts and a Jack worth -10 read as subtracting 7,
// with the bonus in brackets. The gate note names the score landed on, 50, not the interval of 25.
// Taking no hearts and taking no tricks are told apart. In a team moon the shooter's partner is
// said to have assisted; on the other side South's text speaks for both partners and North's
// refers back to it.
const TextCase kTexts[] = {
    {"",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     kSouth,
     "Guest took 5 Hearts and the QS\r\nfor 18 points."},
    {"",
     "SSSWWNNEEEEEE",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     kEast,
     "Nicole took no Hearts\r\navoiding any points."},
    {"",
     "SSSWWNNSSSSSS",
     {"2H,3H,4H,5H,6H,QS", "7H,8H,9H,TH", "JH,QH,KH,AH", ""},
     {},
     kEast,
     "Nicole took no tricks\r\navoiding any points."},
    {"Spot:Y",
     "SSWWWWNNEEEEE",
     {"AH,KH", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH", "QS", ""},
     {},
     kSouth,
     "Guest took 27 points."},
    {"JD:-10",
     "SSSWWWWNEEEEE",
     {"2H,3H,4H,JD", "5H,6H,7H,8H,9H,TH,JH,QH,KH,AH", "QS", ""},
     {},
     kSouth,
     "Guest took 3 Hearts subtracting 7 points.\r\n (JD bonus subtracted 10)"},
    {"Gate:-25@25,GateBA:-25,GatesAt:25",
     "SSSSWWNNEEEEE",
     {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH", "QS,QH,KH,AH", "", ""},
     {40, 0, 0, 0},
     kSouth,
     "Guest took 10 Hearts subtracting 15 points.\r\n (Gate -25@50)"},
    {"",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kWest,
     "Amber successfully shot the moon!"},
    {"",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kSouth,
     "Guest got 26 points for Amber's shot!"},
    {"Moon:-26",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kWest,
     "Amber shot the moon, subtracting 26 points!"},
    {"Team:Y",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kSouth,
     "Guest and Wes got 26 points for Amber's shot!"},
    {"Team:Y",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kEast,
     "Nicole assisted Amber's moonshot!"},
    {"Team:Y",
     "WWWWWSNEEEEEE",
     {"", "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", ""},
     {},
     kNorth,
     "Partner already reflects moonshot scoring."},
};

TEST(Scoring, ExplanationsReadAsThePlayerExpects) {
    for (const auto& c : kTexts) {
        TestGame t;
        t.game.Options().ResetOptions("");
        t.game.Options().SetOptsString(std::string("*Opts:,") + c.options);
        for (Seat seat : AllSeats())
            t.game.Scorecard().SetScore(seat, c.before[size_t(seat)]);
        RecordHand(t, c.winners, c.points);
        // The explanation is built from the outcome of scoring, so ScoreHand has to run before
        // GetScoreText.
        t.game.Scorecard().ScoreHand();
        EXPECT_EQ(t.game.Scorecard().GetScoreText(c.seat), c.text) << c.options << " / " << SeatName(c.seat);
    }
}

TEST(Scoring, ADeductedShotOfTwoStaysTwo) {
    TestGame t;
    t.game.Options().ResetOptions("");
    // A small bonus makes a mix-up with the usual 26 visible in the result.
    t.game.Options().SetOptsString("*Opts:,Moon:2");
    RecordHand(t, "SSSSSWNEEEEEE", {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", "", ""});
    // The answer must be queued before SettleMoonShot asks for it.
    t.host.shotAnswers.push_back(false);  // deduct
    SettleMoonShot(t.game);
    // Choosing to deduct turns the sign of the bonus and keeps its size: 2 becomes -2. ScoreHand
    // then charges South alone and West stays at 0.
    EXPECT_EQ(t.game.Scorecard().m_moonshotBonus, -2);
    t.game.Scorecard().ScoreHand();
    EXPECT_EQ(t.game.Scorecard().GetScore(kSouth), -2);
    EXPECT_EQ(t.game.Scorecard().GetScore(kWest), 0);
}

TEST(Scoring, SouthsShotUnderReverseScoringIsGivenWithoutAsking) {
    TestGame t;
    t.game.Options().ResetOptions("");
    t.game.Options().SetOptsString("*Opts:,Rev:Y");
    RecordHand(t, "SSSSSWNEEEEEE", {"2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH,QS", "", "", ""});
    SettleMoonShot(t.game);
    EXPECT_TRUE(t.host.transcript.empty());
    // The bonus stays positive, which is the form in which ScoreHand pays the other seats.
    EXPECT_EQ(t.game.Scorecard().m_moonshotBonus, 26);
}

TEST(Variations, NamesAndNumbers) {
    TestGame t;
    Scorecard& score = t.game.Scorecard();
    // Lookup works in both directions. An unknown name gives 0 and an unknown number gives a fixed
    // text, so callers get an answer in either case.
    EXPECT_EQ(VariationNumber("100p, Std, LRA"), -22);
    EXPECT_EQ(VariationNumber("no such rules"), 0);
    EXPECT_EQ(VariationName(-26), "400p, Spot JOD");
    EXPECT_EQ(VariationName(3), "Unknown variation");
    // The answer while no hand limit has been set.
    EXPECT_EQ(score.GetMaxHands(), 1000);
    t.game.Options().ResetOptions("");
    // Choosing a variation writes its rules through to the scorecard, so the reference taken at
    // the top already shows the new values.
    t.game.Options().SetVariation(-26);
    EXPECT_EQ(score.m_gameEndScore, 400);
    EXPECT_EQ(score.m_jodBonus, -40);
    EXPECT_EQ(score.m_moonshotBonus, 150);
    EXPECT_EQ(score.m_qsBonus, 50);
    EXPECT_TRUE(score.m_spotScoring);
    EXPECT_FALSE(score.m_leadHeartsBeforeQS);
    EXPECT_EQ(score.GetVariationNameString(), "Spot");
}

}  // namespace
