// Moon shots on fixture hands: split points, suspected shooters, whether to try, and how a
// computer shooter takes its bonus.
#include <cstdlib>

#include "ai_table.h"

namespace {

// --- Split points ---

TEST(MoonShot, TwoSeatsWithPointsSplitThemAndNobodyIsSuspected) {
    AiTable t;
    t.score().SetHandPoints(kWest, 1);
    t.score().SetHandPoints(kEast, 2);
    // Two rival seats hold points, so neither can still collect them all; that is why the split is
    // true and the search for a shooter ends with no seat.
    EXPECT_TRUE(t.hearts().IsPointsSplit());
    EXPECT_EQ(t.hearts().WhoIsShooting(), kNoSeat);

    t.score().m_teams = true;  // West and East are partners now
    // Partners count as one side. The same 1 and 2 now make 3 points for West and East against
    // none for South and North, so a shot is still open.
    EXPECT_FALSE(t.hearts().IsPointsSplit());
}

TEST(MoonShot, ATrickSurelyLostSplitsThePointsAndAsksForTheSound) {
    AiTable t;
    // East is last to play and its only card follows suit below the Ace, so the winner is fixed
    // although the trick is one card short.
    t.SetHand(kEast, "3D");
    t.score().SetHandPoints(kWest, 5);
    t.SetTrick(kSouth, "KD,2D,AD");  // West ducked, North's Ace cannot be beaten
    t.OnTurn(kEast);
    // Cleared after the set-up and just before the question, so that a true value below can only
    // come from IsPointsSplit. The order matters: the flags are read after that call because
    // answering it is what raises them.
    t.hearts().m_needSplitSound = false;
    EXPECT_TRUE(t.hearts().IsPointsSplit());
    EXPECT_TRUE(t.hearts().m_splitThisTrick);
    EXPECT_TRUE(t.hearts().m_needSplitSound);
    EXPECT_FALSE(t.hearts().IsSeatShooting(kWest));

    // While West can still take the trick nothing is decided.
    AiTable u;
    // West's Ace beats the King on the table, so unlike East's hand above this one leaves the
    // trick open, and the 5 points may still grow in one place.
    u.SetHand(kWest, "AD,2C");
    u.score().SetHandPoints(kWest, 5);
    u.SetTrick(kSouth, "KD");
    u.OnTurn(kWest);
    EXPECT_FALSE(u.hearts().IsPointsSplit());
    EXPECT_FALSE(u.hearts().m_splitThisTrick);
}

TEST(MoonShot, WithoutAMoonBonusNobodyShootsAndASuitLedTwiceSplits) {
    AiTable t;
    t.score().m_moonshotBonus = 0;
    // Eleven Hearts from the Ace down are as strong a shooting hand as one could wish for, so the
    // refusal at the end must come from the zero bonus and not from weak cards.
    t.SetHand(kWest, "AH,KH,QH,JH,TH,9H,8H,7H,6H,5H,4H");
    t.RecordTrick(kSouth, "2C,3C,4C,5C");
    t.SetTrick(kSouth, "6C");
    EXPECT_FALSE(t.hearts().IsPointsSplit()) << "clubs were led only once before";
    // The lone 6C has to leave the table before the full trick that contains it is recorded. After
    // that Clubs have been led twice, and the TC opens the third round.
    t.SetTrick(kSouth, "");
    t.RecordTrick(kSouth, "6C,7C,8C,9C");
    t.SetTrick(kSouth, "TC");
    EXPECT_TRUE(t.hearts().IsPointsSplit());
    for (Seat seat : AllSeats())
        EXPECT_FALSE(t.hearts().IsShootingAppropriate(seat)) << SeatName(seat);
}

// --- Suspected shooters ---

struct LeadCase {
    const char* what;
    std::vector<std::pair<Seat, const char*>> history;  // leader and the trick in play order
    // An empty string means that no trick is on the table, so the verdict rests on the history
    // alone.
    const char* current;                                // led by West
    int jodBonus;
    bool suspected;
};

// Some rows differ from a neighbour by one fact. QC alone is too little, but QC followed by 9D is
// enough. With the Jack worth -10 the QD lead drops out, which leaves 9C as a single high lead and
// no suspicion. The two KS rows differ only in whether the Queen has already been played.
const LeadCase kLeads[] = {
    {"the Ace of Hearts led in the first Heart round",
     {{kSouth, "2C,3C,4C,5C"}, {kWest, "AH,2H,3H,4H"}, {kWest, "6C,7C,8C,9C"}},
     "",
     0,
     true},
    {"one high club is not enough", {{kSouth, "2C,3C,4C,5C"}, {kWest, "QC,6C,7C,8C"}}, "", 0, false},
    {"a second high lead confirms it",
     {{kSouth, "2C,3C,4C,5C"}, {kWest, "QC,6C,7C,8C"}, {kWest, "9D,2D,3D,4D"}},
     "",
     0,
     true},
    {"high Diamonds do not count while the Jack is a bonus",
     {{kSouth, "2C,3C,4C,5C"}, {kWest, "QD,2D,3D,4D"}, {kWest, "9C,6C,7C,8C"}},
     "",
     -10,
     false},
    {"the first trick does not count", {{kWest, "AH,3C,4C,5C"}}, "", 0, false},
    {"a medium Heart opening the Hearts", {{kSouth, "2C,3C,4C,5C"}}, "7H", 0, true},
    {"a high Spade led while the Queen is out", {{kSouth, "2C,3C,4C,5C"}}, "KS", 0, true},
    {"a high Spade after the Queen fell", {{kSouth, "2C,3C,4C,5C"}, {kNorth, "QS,2S,3S,4S"}}, "KS", 0, false},
};

TEST(MoonShot, LeadsThatLookLikeAShot) {
    for (const LeadCase& c : kLeads) {
        AiTable t;
        t.score().m_jodBonus = int16_t(c.jodBonus);
        for (const auto& [leader, trick] : c.history)
            t.RecordTrick(leader, trick);
        // The unfinished trick counts as evidence too: in the 7H row the history holds nothing but
        // the first trick, so the suspicion comes entirely from this lead.
        if (*c.current) t.SetTrick(kWest, c.current);
        EXPECT_EQ(t.hearts().LeadsLookLikeShoot(kWest), c.suspected) << c.what;
    }
}

struct SuspectCase {
    const char* what;
    Seat seat;
    int points;
    bool suspected;
};

// The rows bracket where each personality starts to be suspected: between 3 and 5 points for West,
// 5 and 9 for North, 3 and 9 for East. More points do not always mean more suspicion, since West
// is suspected with 5 but not with 13, so a plain lower limit would fail this table.
const SuspectCase kSuspects[] = {
    {"a shy average player with 3 points", kEast, 3, false},
    {"a shy average player with 15 points", kEast, 15, true},
    {"a shy average player with 9 points", kEast, 9, true},
    {"a forceful player with 5 points", kWest, 5, true},
    {"a forceful player with 3 points", kWest, 3, false},
    {"an average player with 5 points", kNorth, 5, false},
    {"an average player with 9 points", kNorth, 9, true},
    {"anyone with 13 points", kWest, 13, false},
    {"a single point", kWest, 1, false},
};

TEST(MoonShot, WhoIsSuspectedDependsOnPointsAndPersonality) {
    for (const SuspectCase& c : kSuspects) {
        AiTable t;  // West Amber (forceful), North Wes (average), East Nicole (shy)
        t.score().SetHandPoints(c.seat, int16_t(c.points));
        EXPECT_EQ(t.hearts().IsSeatShooting(c.seat), c.suspected) << c.what;
        // The search over the seats must agree with the single question: it names this seat or
        // none, which also shows that the seats left without points are not suspected.
        EXPECT_EQ(t.hearts().WhoIsShooting(), c.suspected ? c.seat : kNoSeat) << c.what;
    }
}

TEST(MoonShot, AKeenReaderIsNotFooledByHighLeadsWithoutPoints) {
    // West (Amber) has led a high Club and a Diamond and taken no points. South decides, coached
    // by Wes; how much Wes reads into the leads is his Predict.
    const struct {
        // Read against westPoints: at Predict 1 the leads suffice with 0 points, while at Predict
        // 2 the same leads need points behind them, 0 giving no and 2 giving yes.
        int predict;
        int westPoints;
        bool suspected;
    } cases[] = {{1, 0, true}, {2, 0, false}, {2, 2, true}};
    for (const auto& c : cases) {
        AiTable t;
        t.RecordTrick(kSouth, "2C,3C,4C,5C");
        t.RecordTrick(kWest, "QC,6C,7C,8C");
        t.RecordTrick(kWest, "9D,2D,3D,4D");
        t.score().SetHandPoints(kWest, int16_t(c.westPoints));
        t.OnTurn(kSouth);
        // The value goes to the personality behind South, who does the reading, and not to West,
        // whose leads are being read.
        t.game.Roster().SetPredict(t.ai().GetPers(kSouth), int16_t(c.predict));
        // A precondition, hence ASSERT: if the leads did not look like a shot, the unsuspected row
        // would pass without showing that Predict overruled them.
        ASSERT_TRUE(t.hearts().LeadsLookLikeShoot(kWest));
        EXPECT_EQ(t.hearts().IsSeatShooting(kWest), c.suspected)
            << "Predict " << c.predict << ", West with " << c.westPoints << " points";
    }
}

// --- Whether to try ---

// Trick 3, West on lead after winning trick 2 with the Ace of Diamonds; no Heart played yet.
struct ShotDeal {
    // Cards stand in play order from the leader, so the third card of trick2 is West's. In each
    // deal the two tricks and the four hands of eleven make up the full deck with no card twice; a
    // card changed in one string must be swapped with another.
    const char* trick1;  // led by South
    const char* trick2;  // led by East, won by West
    const char* west;
    const char* south;
    const char* north;
    const char* east;
};

const ShotDeal kTopHearts = {
    "2C,4C,5C,6C",
    "2D,3D,AD,4D",
    "AH,KH,QH,JH,TH,QS,3S,7C,8C,5D,6D",
    "2H,3H,4H,AS,KS,JS,3C,9C,7D,8D,9D",
    "5H,6H,7H,TS,9S,8S,TC,JC,QC,TD,JD",
    "8H,9H,7S,6S,5S,4S,2S,KC,AC,QD,KD",
};
// The deal above with one exchange: West's QS goes to North for the TS. A different verdict at
// equal points is therefore due to the Queen.
const ShotDeal kTopHeartsNoQueen = {
    "2C,4C,5C,6C",
    "2D,3D,AD,4D",
    "AH,KH,QH,JH,TH,TS,3S,7C,8C,5D,6D",
    "2H,3H,4H,AS,KS,JS,3C,9C,7D,8D,9D",
    "5H,6H,7H,QS,9S,8S,TC,JC,QC,TD,JD",
    "8H,9H,7S,6S,5S,4S,2S,KC,AC,QD,KD",
};
// Sure winners in Spades and Clubs, no Hearts, no Diamond above the Ten.
const ShotDeal kSureWinners = {
    "2C,3C,4C,5C",
    "4D,5D,AD,6D",
    "AS,KS,QS,JS,AC,KC,QC,JC,TC,2D,3D",
    "2H,3H,4H,5H,6H,TS,9S,6C,7D,8D,9D",
    "7H,8H,9H,TH,8S,7S,6S,7C,8C,TD,JD",
    "JH,QH,KH,AH,5S,4S,3S,2S,9C,QD,KD",
};
// The previous deal with West's 3D exchanged for East's QD, which gives West a high Diamond and
// leaves its Spades and Clubs as they were.
const ShotDeal kSureWinnersWithQueen = {
    "2C,3C,4C,5C",
    "4D,5D,AD,6D",
    "AS,KS,QS,JS,AC,KC,QC,JC,TC,2D,QD",
    "2H,3H,4H,5H,6H,TS,9S,6C,7D,8D,9D",
    "7H,8H,9H,TH,8S,7S,6S,7C,8C,TD,JD",
    "JH,QH,KH,AH,5S,4S,3S,2S,9C,3D,KD",
};

struct ShotCase {
    const char* what;
    const ShotDeal* deal;
    int westPoints;
    bool needJack;
    bool appropriate;
    int westSkill = -1;  // -1: the seated personality's own
};

// Neighbouring rows isolate one condition. Without the Queen, 0 points fail and 13 pass; on sure
// winners, 2 points pass and 0 fail. Needing the Jack turns the 2-point row to false, and holding
// the QD turns it back.
const ShotCase kShots[] = {
    {"a clean shot: the top five Hearts and the Queen", &kTopHearts, 0, false, true},
    {"the top Hearts without the Queen or points", &kTopHeartsNoQueen, 0, false, false},
    {"the top Hearts without the Queen but with 13 points", &kTopHeartsNoQueen, 13, false, true},
    {"a novice's sure winners take half the tricks, with points in hand", &kSureWinners, 2, false, true, 0},
    {"sure winners alone, no points in hand", &kSureWinners, 0, false, false, 0},
    {"stopped: the Jack of Diamonds is needed and no high Diamond held", &kSureWinners, 2, true, false, 0},
    {"a high Diamond keeps the shot alive", &kSureWinnersWithQueen, 2, true, true, 0},
};

// Plays two tricks and then deals what is left. CalcHeartPlayOk comes last so that it works on the
// finished position with West on turn. Neither trick holds a Heart or the Queen of Spades, so
// callers set West's points themselves afterwards.
void DealTrickThree(AiTable& t, const ShotDeal& d) {
    t.RecordTrick(kSouth, d.trick1);
    t.RecordTrick(kEast, d.trick2);
    t.SetHand(kWest, d.west);
    t.SetHand(kSouth, d.south);
    t.SetHand(kNorth, d.north);
    t.SetHand(kEast, d.east);
    t.OnTurn(kWest);
    t.hearts().CalcHeartPlayOk(kWest);
}

TEST(MoonShot, WhetherTheSeatShouldTryToShoot) {
    for (const ShotCase& c : kShots) {
        AiTable t;
        DealTrickThree(t, *c.deal);
        t.score().m_needJackOfDiamondsToShoot = c.needJack;
        t.score().SetHandPoints(kWest, int16_t(c.westPoints));
        // Only Skill is replaced; the seat keeps its own aggression, and a row that omits the
        // field keeps its own skill as well.
        if (c.westSkill >= 0) t.game.Roster().SetSkill(t.ai().GetPers(kWest), int16_t(c.westSkill));
        // Taken after the whole set-up, so the check below measures only what the question itself
        // did to the hands.
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(t.hearts().IsShootingAppropriate(kWest), c.appropriate) << c.what;
        t.ExpectRestorable(before, kWest, c.what);
    }
}

TEST(MoonShot, ASkilledSeatShootsOnMaterialNotOnTempo) {
    // West holds a run of sure winners and no Hearts: a novice goes for it on tempo once a point
    // sits in its tricks, though not without aggression; a skilled seat with the same cards only
    // on more material, and how little will do is its aggression.
    const struct {
        // The cards never change, so each verdict comes from these three numbers. At Skill 2 and
        // Aggression 2 the line falls between 2 and 5 points; at Aggression 0 it moves up, 5 being
        // refused and 10 accepted.
        int skill;
        int aggress;
        int westPoints;
        bool appropriate;
    } cases[] = {{0, 2, 0, false}, {0, 2, 2, true},  {0, 0, 2, false}, {1, 2, 2, false},
                 {1, 2, 5, true},  {1, 0, 10, true}, {2, 2, 0, false}, {2, 2, 2, false},
                 {2, 0, 10, true}, {2, 0, 5, false}, {2, 1, 5, false}, {2, 2, 5, true}};
    for (const auto& c : cases) {
        AiTable t;
        DealTrickThree(t, kSureWinners);
        t.game.Roster().SetSkill(t.ai().GetPers(kWest), int16_t(c.skill));
        t.game.Roster().SetAggress(t.ai().GetPers(kWest), int16_t(c.aggress));
        t.score().SetHandPoints(kWest, int16_t(c.westPoints));
        EXPECT_EQ(t.hearts().IsShootingAppropriate(kWest), c.appropriate)
            << "Skill " << c.skill << ", Aggression " << c.aggress << " with " << c.westPoints << " points";
    }
}

// A novice with an appetite for risk passes for the moon on a run of winners; a skilled seat
// wants more material than these hands hold.
TEST(MoonShot, APassingSeatShootsWhenItsSecondHeartWouldBeBossAndItsHandBacksIt) {
    const struct {
        // South and East are the same in every row, so West and North must share the same 26 cards
        // between them. In the second row they trade KH for QH: once the Ace is gone, West's Queen
        // would still lose to North's King.
        const char* west;
        const char* north;
        bool appropriate;
    } cases[] = {
        {"AH,KH,5H,2H,AC,KC,QC,2C,3C,4C,AD,2D,3D", "7H,8H,9H,QH,7C,8C,7D,8D,9D,7S,8S,9S,TS", true},
        {"AH,QH,5H,2H,AC,KC,QC,2C,3C,4C,AD,2D,3D", "7H,8H,9H,KH,7C,8C,7D,8D,9D,7S,8S,9S,TS", false},
        // The top two Hearts alone are no shot: nothing else in the hand takes a trick.
        {"AH,KH,5H,2H,2C,3C,4C,7C,8C,2D,3D,7D,8D", "7H,8H,9H,QH,AC,KC,QC,AD,9D,7S,8S,9S,TS", false},
    };
    for (const auto& c : cases) {
        AiTable t;
        t.game.Engine().SetState(GameState::NewPass);
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        t.SetHand(kSouth, "3H,4H,6H,5C,6C,4D,5D,6D,2S,3S,4S,5S,6S");
        t.SetHand(kEast, "TH,JH,9C,TC,JC,TD,JD,QD,KD,JS,QS,KS,AS");
        t.game.Roster().SetSkill(t.ai().GetPers(kWest), 0);
        t.game.Roster().SetAggress(t.ai().GetPers(kWest), 2);
        const HandSnapshot before = t.Snapshot();
        // Switched on for this one question and off again straight after; the pass tests likewise
        // expect ChoosePass to leave it off.
        t.hearts().m_includePassInWinCheck = true;
        EXPECT_EQ(t.hearts().IsShootingAppropriate(kWest), c.appropriate) << c.west;
        t.hearts().m_includePassInWinCheck = false;
        EXPECT_TRUE(t.Snapshot() == before) << "the top Heart went back into the hand and the deal";
    }
}

// --- Sure winners and the gates ---

TEST(MoonShot, CardsThatCanStillBeOvertaken) {
    // West and North hold one card each, so a single comparison decides: 9S falls to the QS but
    // stands against the 5S.
    const struct {
        const char* west;
        const char* north;
        const char* card;
        bool overtaken;
    } cases[] = {
        {"KS", "AS", "KS", true},  {"KS", "QS", "KS", false},
        {"9S", "QS", "9S", true},  // the Queen falls on it
        {"9S", "5S", "9S", false}, {"9H", "TH", "9H", true},
    };
    for (const auto& c : cases) {
        AiTable t;
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        EXPECT_EQ(t.hearts().CanBeOvertaken(kWest, C(c.card), kNone), c.overtaken)
            << c.west << " vs " << c.north;
    }
}

TEST(MoonShot, ATeamClaimCountsThePartnersCoverToo) {
    AiTable t;
    t.SetHand(kWest, "AS,2S");
    t.SetHand(kEast, "QS,JS");
    // South and North get no Spades, so East is the only seat able to beat the Two. This is what
    // lets the count change when East becomes a partner.
    t.SetHand(kSouth, "3C");
    t.SetHand(kNorth, "4C");
    EXPECT_EQ(t.hearts().GuaranteedWinCards(kWest), 1) << "East's Queen can beat the Two";
    EXPECT_EQ(t.hearts().GuaranteedWinCards(kWest, true), 1) << "no team play";
    t.score().m_teams = true;
    const HandSnapshot before = t.Snapshot();
    // Both the argument and the team rule are needed. West's Ace wins by itself and the Two is
    // covered by East's Queen, which makes 2; the argument alone gave 1 above.
    EXPECT_EQ(t.hearts().GuaranteedWinCards(kWest, true), 2);
    EXPECT_TRUE(t.Snapshot() == before);
}

TEST(MoonShot, TheQueenIsOutUntilSomeoneTakesIt) {
    AiTable t;
    EXPECT_TRUE(t.hearts().IsQSStillOut());
    t.SetTrick(kSouth, "AS,QS");
    EXPECT_TRUE(t.hearts().IsQSStillOut()) << "a Queen lying in the trick is still out";
    t.SetTrick(kSouth, "");
    t.RecordTrick(kSouth, "AS,QS,2S,3S");
    EXPECT_FALSE(t.hearts().IsQSStillOut());
    AiTable u;
    u.score().m_qsBonus = 0;
    // No card has been played here, yet the answer is no: a Queen worth nothing is not counted as
    // out.
    EXPECT_FALSE(u.hearts().IsQSStillOut());
}

// The distance is taken from score plus hand points. 40+9 is 49, one short of 50; 40+10 lands
// exactly on the gate, so the next is a full 50 away. A total of -10 also gives 50, not 60, and an
// interval of 0 gives 0.
TEST(MoonShot, PointsToTheNextGate) {
    const struct {
        int gates;
        int score;
        int handPoints;
        int expected;
    } cases[] = {{50, 40, 10, 50}, {50, 40, 9, 1}, {50, 0, 0, 50}, {50, -10, 0, 50}, {0, 40, 9, 0}};
    for (const auto& c : cases) {
        AiTable t;
        t.score().m_gatesAtPoints = int16_t(c.gates);
        t.score().SetScore(kWest, c.score);
        t.score().SetHandPoints(kWest, c.handPoints);
        EXPECT_EQ(t.hearts().PointsToNextGate(kWest), c.expected)
            << c.gates << "/" << c.score << "+" << c.handPoints;
    }
}

// --- Settling a shot ---

struct ShotPointsCase {
    const char* what;
    // Indexed by the seat's number, so the order of the four values must match the Seat values.
    std::array<int, 4> scores;  // South, West, North, East; West shoots
    int gateBonus;
    // Positive means the other three seats each get the points added; negative means the shooter
    // takes them off its own score.
    int expected;
};

// Adding 26 to 20, 80 and 40 gives 46, 106 and 66. A shooter on 30 is then lowest and adds, but
// one on 60 trails the 46 and subtracts instead, going down to 34. In the gate row North would go
// from 24 to exactly 50, which would earn it the -10.
const ShotPointsCase kShotPoints[] = {
    {"the loser takes the bonus off its own score", {10, 40, 20, 30}, 0, -26},
    {"adding keeps the shooter behind the lowman", {25, 30, 50, 40}, 0, 26},
    {"adding ends the game with the shooter ahead", {20, 30, 80, 40}, 0, 26},
    {"adding would end the game with the shooter behind", {20, 60, 80, 40}, 0, -26},
    {"subtracting passes the lowman", {0, 30, 40, 35}, 0, -26},
    {"adding would land North on a gate", {10, 30, 24, 35}, -10, -26},
    {"a fresh game", {0, 0, 0, 0}, 0, 26},
};

TEST(MoonShot, AComputerShooterChoosesHowToTakeItsBonus) {
    for (const ShotPointsCase& c : kShotPoints) {
        AiTable t;
        for (Seat seat : AllSeats())
            t.score().SetScore(seat, c.scores[size_t(seat)]);
        t.score().m_gateBonusAmount = int16_t(c.gateBonus);
        // Gates are switched on only for rows with a gate bonus; an interval of 0 leaves them out
        // of the choice in the others.
        t.score().m_gatesAtPoints = c.gateBonus ? 50 : 0;
        EXPECT_EQ(t.hearts().ChooseShotPoints(kWest, 26), c.expected) << c.what;
    }
}

}  // namespace
