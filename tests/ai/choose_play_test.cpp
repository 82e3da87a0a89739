// Play selection on fixture positions: the forced plays, the mood of each kind of position, the
// help routine, the legality net, and that no decision changes a hand.
#include <random>

#include "ai_table.h"

namespace {

// One row of the table for DecidesFixturePositions. An empty card leaves the choice open, so the
// row then checks the mood, the hint and legality. An empty phrase checks nothing, since find("")
// succeeds in any text.
struct PlayCase {
    const char* what;
    const char* south;    // the deciding seat is South, coached by the personality below
    const char* history;  // one finished trick led by East, or ""
    Seat leader;          // of the current trick
    const char* trick;
    int16_t pers;
    // Runs after the hands and the history are in place and before the current trick is laid. It
    // must not be null: the loop calls it without a check, so rows that change nothing pass
    // Nothing.
    void (*setup)(AiTable&);
    int16_t mood;  // kNone: a forced play, the mood is not asked
    const char* card;
    const char* phrase;  // part of the hint text
};

void Nothing(AiTable&) {}
void LowClubNoTwoLead(AiTable& t) {
    t.score().m_lowClub = true;
    t.score().m_twoLead = false;
}
void NoTwoLead(AiTable& t) {
    t.score().m_twoLead = false;
}
// Two seats with points mean that no single seat has them all, so nobody can still be on the way
// to a shot.
void PointsSplit(AiTable& t) {
    t.score().SetHandPoints(kWest, 1);
    t.score().SetHandPoints(kEast, 2);
}
// West took the Queen and two Hearts: a shooter on 15 points while nobody else has any.
void WestShooting(AiTable& t) {
    t.RecordTrick(kWest, "QS,2S,3S,4S");
    // The recorded trick holds 13 points, the Queen's; the two Hearts exist only in this total,
    // which is set directly.
    t.score().SetHandPoints(kWest, 15);
}
// West alone has taken points: four, or three, in Hearts.
void WestFourPoints(AiTable& t) {
    t.RecordTrick(kWest, "2H,3H,4H,5H");
    t.score().SetHandPoints(kWest, 4);
}
// Together with WestFourPoints this brackets the threshold for personality 4: with four points on
// West alone the expected mood is stop, with three it is still normal.
void WestThreePoints(AiTable& t) {
    t.RecordTrick(kWest, "2H,3H,4H,5D");
    t.score().SetHandPoints(kWest, 3);
}
void WestShootingSouthNearEnd(AiTable& t) {
    WestShooting(t);
    // The shot is the same as in WestShooting, but South has so little room left at 99 that the
    // expected mood turns from stop to avoid.
    t.score().SetScore(kSouth, 99);
}
void WestShootingAndLosing(AiTable& t) {
    WestShooting(t);
    // West is far behind. If its shot gave each other seat the usual 26, South would reach 46 and
    // East 36, both still better than West's 60, so helping costs South less than taking points
    // itself.
    t.score().SetScore(kWest, 60);
    t.score().SetScore(kSouth, 20);
    t.score().SetScore(kEast, 10);
}
void ReverseNothingTaken(AiTable& t) {
    t.score().m_reverse = true;
}
void ReverseEnoughTaken(AiTable& t) {
    t.score().m_reverse = true;
    // With no points of its own South is expected to take some; with these 8 the same hand and
    // trick must give avoid, with the "stop taking points" wording.
    t.score().SetHandPoints(kSouth, 8);
}

// Most rows share South's 3D,9D,AH and the same finished club trick. They differ in setup,
// personality or lead, so a change in the expected mood comes from one of those. The rows with
// kNone are settled by the rules before a mood matters.
const PlayCase kPlayCases[] = {
    {"the Two of Clubs leads", "2C,5H,QS,AD", "", kSouth, "", 4, Nothing, kNone, "2C",
     "play your 2C, as required"},
    {"the lowest club in the first trick", "9C,4C,AH", "", kWest, "5C", 4, LowClubNoTwoLead, kNone, "4C",
     "play your low Club, the 4C, as required"},
    {"the only card of the suit led", "9D,AH,KS", "2C,3C,4C,5C", kEast, "5D", 4, Nothing, kNone, "9D",
     "play your last remaining 9D, following suit as required"},
    {"the last card", "KS", "2C,3C,4C,5C", kEast, "5D", 4, Nothing, kNone, "KS",
     "play your last remaining KS"},
    {"a beginner avoids points", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 0, Nothing, MoodAvoid, "",
     "avoid point cards and "},
    {"split points: avoid", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 4, PointsSplit, MoodAvoid, "",
     "avoid point cards and "},
    {"nothing special: normal play", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 4, Nothing, MoodNormal, "", ""},
    {"a lead under unbroken hearts", "2H,3H,9D", "2C,3C,4C,5C", kSouth, "", 4, Nothing, MoodNormal, "", ""},
    {"a shooter is stopped", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 4, WestShooting, MoodStop, "",
     "aggressively stop Amber's possible moonshot attempt and "},
    {"a novice who reads the play (Rasha) stops it too", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 1,
     WestShooting, MoodStop, "", "aggressively stop Amber's possible moonshot attempt and "},
    {"a novice who does not (Cleo) only ducks", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 0, WestShooting,
     MoodAvoid, "", "avoid point cards and "},
    {"with no shot to stop the reading novice ducks", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 1, Nothing,
     MoodAvoid, "", "avoid point cards and "},
    {"a skilled eye suspects four points taken alone", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 4,
     WestFourPoints, MoodStop, "", "aggressively stop Amber's possible moonshot attempt and "},
    {"three points are not yet a run", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 4, WestThreePoints, MoodNormal,
     "", ""},
    {"stopping would end the game", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 4, WestShootingSouthNearEnd,
     MoodAvoid, "", "avoid point cards to prevent game loss and "},
    {"the loser's shot is helped", "3D,9D,AH", "2C,3C,4C,5C", kSouth, "", 4, WestShootingAndLosing, MoodHelp,
     "", "help loser's possible moonshot attempt and "},
    {"reverse scoring takes points", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 4, ReverseNothingTaken, MoodTake,
     "", "take points and "},
    {"reverse scoring with enough points", "3D,9D,AH", "2C,3C,4C,5C", kEast, "5D", 4, ReverseEnoughTaken,
     MoodAvoid, "", "stop taking points and "},
    {"a refused card gives way to a legal one", "QS,KS,2H", "", kSouth, "", 4, NoTwoLead, MoodNormal, "", ""},
};

TEST(ChoosePlay, DecidesFixturePositions) {
    for (const PlayCase& c : kPlayCases) {
        AiTable t;
        t.SetHand(kSouth, c.south);
        // West, North and East hold the same cards in every row. A new row's hand, history, setup
        // and trick should keep off these, or one card would be in two places.
        t.SetHand(kWest, "6D,7D,8D,TC,JC,6H,7H");
        t.SetHand(kNorth, "TD,JD,QD,QC,KC,8H,9H");
        t.SetHand(kEast, "KD,AC,6S,7S,8S,TH,JH");
        if (*c.history) t.RecordTrick(kEast, c.history);
        // The order matters: a setup such as WestShooting records a finished trick of its own,
        // which belongs after the history and before the trick now in play.
        c.setup(t);
        t.SetTrick(c.leader, c.trick);
        t.OnTurn(kSouth);
        // Text or a mood left over from building the position could otherwise pass for the answer
        // of the call under test.
        t.ai().Hints().m_text.clear();
        t.hearts().m_mood = -1;
        const HandSnapshot before = t.Snapshot();

        const int16_t slot = t.hearts().ChoosePlay(c.pers, kSouth, 0);
        // An assertion that ends the test, not just a noted failure, because the slot is used
        // below to look up a card. The rows after a failing one are then not run.
        ASSERT_NE(slot, kNone) << c.what;
        if (*c.card) {
            EXPECT_EQ(CardName(t.hand().GetCard(kSouth, slot)), c.card) << c.what;
        }
        EXPECT_TRUE(t.game.Table().IsValidPlay(slot, kSouth, false)) << c.what;
        EXPECT_NE(t.ai().Hints().m_text.find(c.phrase), std::string::npos)
            << c.what << ": " << t.ai().Hints().m_text;
        if (c.mood != kNone) {
            EXPECT_EQ(t.hearts().m_mood, c.mood) << c.what;
        }
        EXPECT_TRUE(t.Snapshot() == before) << c.what << ": a hand changed";
    }
}

// After two tricks without points South holds a winner in every card: the five top Hearts, the
// three top Spades, the two top Clubs, and the KD now that the AD is gone. The other 33 cards are
// spread over the three other hands, so the position is complete.
TEST(ChoosePlay, ASeatThatMayShootTriesTo) {
    AiTable t;
    t.RecordTrick(kEast, "2C,3C,4C,5C");
    t.RecordTrick(kSouth, "AD,2D,3D,4D");
    t.SetHand(kSouth, "AH,KH,QH,JH,TH,QS,AS,KS,AC,KC,KD");
    t.SetHand(kWest, "5D,6D,7D,8D,6C,7C,8C,2H,3H,4H,5H");
    t.SetHand(kNorth, "9D,TD,JD,QD,9C,TC,JC,6H,7H,8H,9H");
    t.SetHand(kEast, "2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QC");
    t.SetTrick(kSouth, "");
    t.OnTurn(kSouth);
    // Checked first, so that a wrong mood below points at ChoosePlay and not at a hand judged
    // unfit for a shot.
    ASSERT_TRUE(t.hearts().IsShootingAppropriate(kSouth));
    const HandSnapshot before = t.Snapshot();
    t.hearts().ChoosePlay(4, kSouth, 0);
    EXPECT_EQ(t.hearts().m_mood, MoodTake);
    EXPECT_NE(t.ai().Hints().m_text.find("try to shoot and "), std::string::npos) << t.ai().Hints().m_text;
    EXPECT_TRUE(t.Snapshot() == before);
}

TEST(ChoosePlay, AKeenReaderStopsAShotBeforeTheQueensHolderHasPlayed) {
    // West has taken 16 points; East led, North (holding the Queen) plays after South.
    for (int predict : {1, 2}) {
        AiTable t;
        t.RecordTrick(kWest, "2C,3C,4C,5C");
        t.SetHand(kSouth, "7C,9C,8D,JD");
        t.SetHand(kWest, "KC,2D,3D,4D");
        t.SetHand(kNorth, "QS,TC,5D,6D");
        t.SetHand(kEast, "8C,2S,3S,4S");
        t.score().SetHandPoints(kWest, 16);
        t.field().m_heartsBroken = true;
        t.SetTrick(kEast, "8C");
        t.OnTurn(kSouth);
        // The only difference between the two runs: personality 4 gets Predict 1, then 2. The
        // assertion that follows holds for both, so the shot is recognised either way and only the
        // reaction to it changes.
        t.game.Roster().SetPredict(4, int16_t(predict));
        ASSERT_TRUE(t.hearts().IsSeatShooting(kWest));
        EXPECT_EQ(t.hearts().ChoosePlayMood(4, kSouth), predict == 2 ? MoodStop : MoodNormal)
            << "Predict " << predict;
    }
}

// West can go under the 5D with its 3D, while the 9D would beat it. The decision is a normal one,
// yet it must leave no hint text.
TEST(ChoosePlay, OnlySouthsDecisionsAreExplained) {
    AiTable t;
    t.SetHand(kWest, "3D,9D,AH");
    t.RecordTrick(kEast, "2C,3C,4C,5C");
    t.SetTrick(kSouth, "5D");
    t.OnTurn(kWest);
    EXPECT_EQ(t.hand().GetCard(kWest, t.hearts().ChoosePlay(0, kWest, 0)), C("3D"));
    EXPECT_TRUE(t.ai().Hints().m_text.empty()) << t.ai().Hints().m_text;
}

// Whole positions from seeded deals, every personality, several variations: the answer is a
// legal card of the seat and every hand is as it was.
TEST(ChoosePlay, AlwaysAnswersALegalCardAndLeavesTheHands) {
    // The fixed seed makes a failure repeatable by its position number. std::shuffle may draw
    // differently in another standard library, so the same number can mean another deal there.
    std::mt19937 rng(7);
    for (int round = 0; round < 160; ++round) {
        AiTable t;
        // The different divisors make the rules overlap in changing combinations. Round 51, for
        // example, has teams, reverse scoring and the Jack bonus at once, as 51 % 5 is 1, 51 % 7
        // is 2 and 51 % 3 is 0.
        t.score().m_teams = round % 5 == 1;
        t.score().m_reverse = round % 7 == 2;
        t.score().m_jodBonus = round % 3 == 0 ? -10 : 0;
        t.score().m_lowClub = round % 11 == 3;
        std::array<Card, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = Card(i);
        std::shuffle(deck.begin(), deck.end(), rng);
        // From 0 to 10 tricks are gone, so a hand still has between 3 and 13 cards when the
        // current trick begins.
        const int played = int(rng() % 11);  // tricks already gone, their cards set aside
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot) {
                t.hand().SetCardDealt(seat, slot, deck[size_t(seat * 13 + slot)]);
                // The dealt hand stays whole while the hand in play loses its first slots, the
                // same cards the loop below puts into finished tricks.
                t.hand().SetCard(seat, slot, slot < played ? kNoCard : deck[size_t(seat * 13 + slot)]);
            }
        for (int trick = 0; trick < played; ++trick) {
            // Each trick takes one slot from every seat whatever the suits, so seats may seem to
            // have failed to follow. That is enough here, since only legality and unchanged hands
            // are checked, not the quality of the play.
            for (Seat seat : AllSeats())
                t.field().AddCard(seat, deck[size_t(seat * 13 + trick)]);
            // The winner is worked out from the cards on the table, so this has to come before
            // they are cleared.
            t.field().TrickTaken(kSouth, t.field().CalcTrickWinner());
            t.field().SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
            t.field().m_suitLed = kNoSuit;
        }
        // Set by the round number and not by the cards gone, so both states occur. Before the
        // first finished trick the flag is left alone.
        if (played > 0) t.field().m_heartsBroken = round % 2 == 0;
        t.score().UpdateHandPoints();
        // Some seats have already played to the current trick, each its first legal card.
        const Seat leader = Seat(rng() % 4);
        t.field().SetLeader(leader);
        const int before = int(rng() % 4);
        Seat seat = leader;
        // When the loop ends, seat is the one that must decide. With leader 3 and two cards
        // already played, seats 3 and 0 have played and seat 1 is asked.
        for (int i = 0; i < before; ++i, seat = WrapSeat(seat + 1)) {
            for (int slot = 0; slot < kSlots; ++slot) {
                if (t.hand().GetCard(seat, slot) == kNoCard || !t.game.Table().IsValidPlay(slot, seat, false))
                    continue;
                // The card is read from its slot, so the slot may be emptied only afterwards.
                t.field().AddCard(seat, t.hand().GetCard(seat, slot));
                t.hand().SetCard(seat, slot, kNoCard);
                break;
            }
        }
        t.OnTurn(seat);
        const HandSnapshot snapshot = t.Snapshot();
        // Cycles through personalities 0 to 7, giving each of them 20 of the 160 positions.
        const int16_t pers = int16_t(round % 8);
        const int16_t slot = t.hearts().ChoosePlay(pers, seat, 0);
        ASSERT_NE(slot, kNone) << "position " << round;
        EXPECT_TRUE(t.game.Table().IsValidPlay(slot, seat, false))
            << "position " << round << ": " << CardName(t.hand().GetCard(seat, slot));
        EXPECT_TRUE(t.Snapshot() == snapshot) << "position " << round << ": a hand changed";
    }
}

TEST(ChoosePlay, DecidesOnItsOwnCopyOfTheHands) {
    AiTable t;
    t.SetHand(kSouth, "2C,9D,KD");
    t.SetHand(kWest, "3C,QS,AH,7D");
    t.SetHand(kNorth, "4C,5S");
    t.SetHand(kEast, "5C,6H");
    // A card the game has set aside stays aside, although the decision starts from the whole hand.
    t.hand().HideCardValue(kWest, ParseCardName("7D"));
    t.field().AddCard(kSouth, ParseCardName("2C"));
    t.hand().SetCard(kSouth, 0, kNoCard);
    t.OnTurn(kWest);
    const HandSnapshot before = t.Snapshot();
    const int16_t slot = t.hearts().ChoosePlay(3, kWest, 0);
    // The 3C is West's only club under South's 2C, so the card itself is forced; the checks that
    // follow carry the point of the test.
    EXPECT_EQ(CardName(t.hand().GetCard(kWest, slot)), "3C");
    EXPECT_TRUE(t.Snapshot() == before);
    // The 7D is fourth in West's list, hence slot 3: it must still be hidden in its own place
    // after the decision.
    EXPECT_EQ(t.hand().IsCardHidden(kWest, ParseCardName("7D")), 3);
}

// --- Helping a shot ---

TEST(PlayToHelp, FeedsTheShooterWhenItIsWinning) {
    struct Case {
        const char* south;
        const char* trick;  // led by West; West is the shooter
        const char* card;
        const char* phrase;
    };
    // Each answer is South's highest card of the suit that still loses to West's. In the last row
    // the KH would beat the QH and take the trick away from the shooter, so the 9H goes.
    const Case cases[] = {
        {"QS,2D,3D", "KS,4S", "QS", "give the high point QS to partner"},
        {"9C,3C,4C", "KC,5C", "9C", "give the high point 9C to partner"},
        {"9H,3H,KH", "QH,5H", "9H", "dump the 9H to partner"},
    };
    for (const Case& c : cases) {
        AiTable t;
        t.RecordTrick(kEast, "2C,6C,7C,8C");
        t.score().SetHandPoints(kWest, 15);
        t.SetHand(kSouth, c.south);
        t.SetHand(kEast, "2S,5D,TC");
        t.SetTrick(kWest, c.trick);
        t.OnTurn(kSouth);
        // PlayToHelp is called directly here, not through ChoosePlay, so the test prepares the
        // heart rules for the seat itself.
        t.hearts().CalcHeartPlayOk(kSouth);
        ASSERT_EQ(t.hearts().WhoIsShooting(), kWest) << c.south;
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(CardName(t.hearts().PlayToHelp(kSouth)), c.card) << c.south;
        EXPECT_NE(t.ai().Hints().m_text.find(c.phrase), std::string::npos) << t.ai().Hints().m_text;
        // ChoosePlay must leave the hands equal to the snapshot; a routine called on its own is
        // held to this check instead.
        t.ExpectRestorable(before, kSouth, c.south);
    }
}

// --- Predicates ---

TEST(CardPredicates, LowestEquivalentCardWalksPastPlayedCards) {
    AiTable t;
    t.SetHand(kSouth, "AH,KH,QH,2C");
    t.SetHand(kWest, "JH,TH,3C");
    t.SetHand(kNorth, "4C");
    t.OnTurn(kSouth);
    const HandSnapshot before = t.Snapshot();
    EXPECT_EQ(t.hearts().LowestEquivalentCard(kSouth, C("AH")), C("QH")) << "J still out";
    t.ExpectRestorable(before, kSouth, "J out");

    AiTable u;
    u.SetHand(kSouth, "AH,KH,QH,2C");
    u.SetHand(kWest, "TH,3C");
    u.SetHand(kNorth, "4C");
    u.RecordTrick(kWest, "JH,5C,6C,7C");
    u.OnTurn(kSouth);
    // The search may step over the played JH, but the TH below it is West's, so the QH stays the
    // lowest card South holds of that strength.
    EXPECT_EQ(u.hearts().LowestEquivalentCard(kSouth, C("AH")), C("QH")) << "J played, T out";

    // Not boss: the run directly below.
    AiTable v;
    v.SetHand(kSouth, "QH,JH,TH,5H");
    v.SetHand(kWest, "AH");
    // South's 5H does not count, because the cards from 9 down to 6 lie between it and the run.
    EXPECT_EQ(v.hearts().LowestEquivalentCard(kSouth, C("QH")), C("TH"));
}

TEST(CardPredicates, ExitCardsAndSpadeSafety) {
    AiTable t;
    t.SetHand(kSouth, "KS,3D,9C");
    t.SetHand(kWest, "QS,5D,8C");
    t.SetHand(kNorth, "2S,6D");
    EXPECT_TRUE(t.hearts().IsExitCard(kSouth, C("KS"))) << "West holds the Queen";
    EXPECT_TRUE(t.hearts().IsExitCard(kSouth, C("3D"))) << "every other diamond is higher";
    // The only other club held is West's 8C, which the 9C beats, so leading it would not get South
    // out of the lead.
    EXPECT_FALSE(t.hearts().IsExitCard(kSouth, C("9C")));
    EXPECT_EQ(t.hearts().CountExitCards(kSouth), 2);
    // The same KS counts as an exit card above: the two questions are separate, and a King that
    // can catch the Queen is no safe lead.
    EXPECT_FALSE(t.hearts().IsSpadeLeadSafe(kSouth, C("KS")));
    EXPECT_TRUE(t.hearts().IsSpadeLeadSafe(kNorth, C("2S")));
    // The 2S has just been safe for North, so the answer depends on the seat that asks as well as
    // on the card.
    EXPECT_FALSE(t.hearts().IsSpadeLeadSafe(kWest, C("2S"))) << "the holder of the Queen";
}

TEST(CardPredicates, MustTakeTrickAndLeadAllowed) {
    AiTable t;
    t.RecordTrick(kEast, "2C,3C,4C,5C");
    t.SetHand(kSouth, "9D,TD,2H");
    t.SetHand(kWest, "2D");
    t.SetHand(kNorth, "");
    t.SetTrick(kWest, "5D,8D,7D");  // South plays last above the 8D
    // South must follow, and both its 9D and TD beat the 8D. With the JD in its place, either one
    // stays under.
    EXPECT_TRUE(t.hearts().MustTakeTrick(kSouth));
    t.SetTrick(kWest, "5D,JD,7D");
    EXPECT_FALSE(t.hearts().MustTakeTrick(kSouth));
    // South has diamonds to lead instead. Once its hand is 2H,5H,QS the Heart is allowed, though
    // Hearts are still unbroken.
    EXPECT_FALSE(t.hearts().IsLeadAllowed(kSouth, C("2H"))) << "hearts not broken";
    t.SetHand(kSouth, "2H,5H,QS");
    EXPECT_TRUE(t.hearts().IsLeadAllowed(kSouth, C("2H"))) << "only Hearts and the Queen";
}

}  // namespace
