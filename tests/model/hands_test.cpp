// The card store of every seat: counting, hiding, passing texts and the sort orders.
#include <gtest/gtest.h>

#include "game/engine.h"
#include "game/hand_actions.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// South's cards in slot order, empty slots left out.
std::string Held(const TestGame& t) {
    return t.game.Hands().GetCardsString(kSouth);
}

// One sort mode with a hand as dealt and the same hand as it must read after sorting.
struct SortCase {
    int mode;
    const char* dealt;
    const char* sorted;
};

TEST(HandSorting, EachModeOrdersSuitsAsPromised) {
    const char* deal = "AH,3C,KD,2S,5H,QC,4D,JS,2H,TC,9D,AS,7C";
    // The suit modes differ only in the order of the suit groups; within a group cards run from
    // low to high. Rank mode puts rank first and lets the suit settle ties, so 2H comes before 2S
    // and AH before AS.
    const SortCase cases[] = {
        {kSortDiamonds, deal, "3C,7C,TC,QC,2H,5H,AH,2S,JS,AS,4D,9D,KD"},
        {1, deal, "4D,9D,KD,2S,JS,AS,2H,5H,AH,3C,7C,TC,QC"},
        {2, deal, "3C,7C,TC,QC,4D,9D,KD,2S,JS,AS,2H,5H,AH"},
        {kSortSpades, deal, "4D,9D,KD,3C,7C,TC,QC,2H,5H,AH,2S,JS,AS"},
        {kSortRank, deal, "2H,2S,3C,4D,5H,7C,9D,TC,JS,QC,KD,AH,AS"},
        // Smart: colours alternate and the suit to watch comes last (spades: the Ace is held).
        {kSortSmart, deal, "4D,9D,KD,3C,7C,TC,QC,2H,5H,AH,2S,JS,AS"},
        {kSortSmart, "AH,3C,KD,2S,5H,QC,4D,JS,2H,TC,9D,3S,7C", "3C,7C,TC,QC,4D,9D,KD,2S,3S,JS,2H,5H,AH"},
        {kSortManual, deal, deal},
    };
    // A new game for each case keeps one result from being the next one's starting order. Setting
    // the mode also sorts at once, so no separate sort call follows.
    for (const auto& c : cases) {
        TestGame t;
        t.SetHand(kSouth, c.dealt);
        t.game.Hands().SetSortHandAlgo(c.mode);
        EXPECT_EQ(Held(t), c.sorted) << "mode " << c.mode;
    }
}

// The hand is dealt in exactly the reverse of the expected order, one card per suit, so each card
// has to move.
TEST(HandSorting, HeartsModeEndsClubsDiamondsSpadesHeartsFromAnyDealtOrder) {
    TestGame t;
    t.SetHand(kSouth, "KH,2S,9D,3C");
    t.game.Hands().SetSortHandAlgo(2);
    EXPECT_EQ(Held(t), "3C,9D,2S,KH");
}

TEST(HandSorting, NothingMovesWhileALoadedGameReplays) {
    TestGame t;
    t.SetHand(kSouth, "KH,2S,9D,3C");
    // Must be set before the mode is chosen, as that call does the sorting. The test above shows
    // that this same hand would otherwise be reordered by a mode change.
    t.game.Engine().m_replayToRound = true;
    t.game.Hands().SetSortHandAlgo(kSortRank);
    EXPECT_EQ(Held(t), "KH,2S,9D,3C");
}

TEST(HandCounting, SuitCountIgnoresCardsPickedUpBeyondThirteen) {
    TestGame t;
    t.SetHand(kSouth, "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
    Hands& hand = t.game.Hands();
    // The thirteen hearts fill slots 0 to 12 and slot 13 stays empty. The two extra cards count
    // towards the total, 13 + 2 = 15, but the Queen here does not count as a spade: a named suit
    // looks only at the hand proper.
    hand.SetCard(kSouth, 14, kQueenOfSpades);
    hand.SetCard(kSouth, 15, Card{30});
    EXPECT_EQ(hand.SuitCount(kSouth, kHearts), 13);
    EXPECT_EQ(hand.SuitCount(kSouth, kSpades), 0);
    EXPECT_EQ(hand.CountCards(kSouth), 15);
    EXPECT_EQ(hand.SuitCount(kSouth, kAnySuit), 15);
    // No suit and a seat that does not exist both count as zero rather than failing.
    EXPECT_EQ(hand.SuitCount(kSouth, kNoSuit), 0);
    EXPECT_EQ(hand.SuitCount(Seat{-1}, kHearts), 0);
}

// A write outside the slots is dropped, not moved to a nearby slot: South still counts no cards
// afterwards.
TEST(HandCounting, OutOfRangeSlotsReadEmptyAndIgnoreWrites) {
    TestGame t;
    Hands& hand = t.game.Hands();
    hand.SetCard(kSouth, 17, Card{5});
    hand.SetCard(kSouth, -1, Card{5});
    EXPECT_EQ(hand.GetCard(kSouth, 17), kNoCard);
    EXPECT_EQ(hand.GetCard(kSouth, -1), kNoCard);
    EXPECT_EQ(hand.CountCards(kSouth), 0);
    EXPECT_EQ(hand.CountCards(Seat{7}), 0);
}

TEST(HandHiding, HiddenCardsKeepTheirSlotAndComeBack) {
    TestGame t;
    t.SetHand(kWest, "2H,QS,5C,KH");
    Hands& hand = t.game.Hands();
    hand.HideSuit(kWest, kHearts);
    EXPECT_EQ(hand.GetCardsString(kWest), "QS,5C");
    EXPECT_EQ(hand.CountHiddenCards(kWest), 2);
    // The answer equals the slot KH was dealt to (2H 0, QS 1, 5C 2, KH 3), so it is more than a
    // yes or no.
    EXPECT_EQ(hand.IsCardHidden(kWest, ParseCardName("KH")), 3);
    EXPECT_TRUE(hand.IsSuitHidden(kWest, kHearts));
    EXPECT_EQ(hand.Card2Index(kWest, ParseCardName("2H")), 0) << "a hidden card is still found in its slot";
    hand.UnHideAllCards(kWest);
    // The dealt order returns unchanged, because hiding did not close the gaps.
    EXPECT_EQ(hand.GetCardsString(kWest), "2H,QS,5C,KH");
    EXPECT_EQ(hand.CountHiddenCards(kWest), 0);
}

TEST(HandPassing, PassedTextsFillTheBufferAndLeaveTheHand) {
    TestGame t;
    t.SetHand(kEast, "QS,AH,KH,2C,3D");
    Hands& hand = t.game.Hands();
    // A text that holds no card names puts nothing in the buffer and takes nothing from the hand.
    hand.SetCardsPassedBufferString(kEast, "NOTYET");
    EXPECT_EQ(hand.CountPassedCards(kEast), 0);
    EXPECT_EQ(hand.CountCards(kEast), 5);

    hand.SetCardsPassedBufferString(kEast, "QS,AH,KH");
    EXPECT_EQ(hand.GetCardsPassedBufferString(kEast), "QS,AH,KH");
    // The named cards move rather than being copied: five held, three passed, two left.
    EXPECT_EQ(hand.GetCardsString(kEast), "2C,3D");

    hand.SetCardsPassedBufferString(kEast, "3D");  // too short to reach the second and third names
    // The count falls from 3 to 1, so a new text replaces the earlier passed cards instead of
    // adding to them.
    EXPECT_EQ(hand.CountPassedCards(kEast), 1);
}

TEST(HandPassing, SouthSelectionsByName) {
    TestGame t;
    t.SetHand(kSouth, "2C,QS,AH,KH");
    Hands& hand = t.game.Hands();
    hand.SetPassSelectionString("AH,QS");
    EXPECT_EQ(hand.GetPassSelectCount(), 2);
    // The names come back in the order they were selected, although QS lies in an earlier slot
    // than AH.
    EXPECT_EQ(hand.GetPassSelectionString(), "AH,QS");
    EXPECT_TRUE(hand.GetPopupStatus(kQueenOfSpades));
    EXPECT_FALSE(hand.GetPopupStatus(kTwoOfClubs));
    EXPECT_EQ(hand.GetCardPopup(), 2);
}

// A card qualifies when no hand holds a higher one of its suit. KS fails because West has AS; QH
// passes because the other hearts are 2H and 3H; 4C passes as the only club.
TEST(HandQueries, HighestNotPlayedLooksAtEveryHand) {
    TestGame t;
    t.SetHand(kSouth, "KS,2H");
    t.SetHand(kWest, "AS,3H");
    t.SetHand(kNorth, "QH");
    t.SetHand(kEast, "4C");
    const Hands& hand = t.game.Hands();
    EXPECT_FALSE(hand.HighestNotPlayed(ParseCardName("KS")));
    EXPECT_TRUE(hand.HighestNotPlayed(ParseCardName("AS")));
    EXPECT_TRUE(hand.HighestNotPlayed(ParseCardName("QH")));
    EXPECT_TRUE(hand.HighestNotPlayed(ParseCardName("4C")));
    EXPECT_FALSE(hand.HighestNotPlayed(kNoCard));
}

TEST(HandQueries, PrecalculatedExtremesPerSeatAndSuit) {
    TestGame t;
    t.SetHand(kNorth, "5H,QH,2H,9S");
    Hands& hand = t.game.Hands();
    // Must run after the hand is set and before the queries, which read the stored results.
    hand.PrecalcHighestInSuit();
    EXPECT_EQ(hand.HighestInSuit(kNorth, kHearts), ParseCardName("QH"));
    EXPECT_EQ(hand.LowestInSuit(kNorth, kHearts), ParseCardName("2H"));
    EXPECT_EQ(hand.HighestInSuit(kNorth, kClubs), kNoCard);
    // For a suit the seat does not hold, the lowest is reported as 62, so a caller has to test for
    // that value.
    EXPECT_EQ(hand.LowestInSuit(kNorth, kClubs), 62);
}

TEST(HandRestore, PointCardsGoToTheSeatsThatWonThem) {
    TestGame t;
    t.game.Scorecard().m_showPointCards = true;
    // JD is among the cards expected back with this set.
    t.game.Scorecard().m_jodBonus = -10;
    TrickRecord& field = t.game.TrickRecord();
    // The record is emptied first, so that only the thirteen tricks below decide who won what.
    field.ClearHand();
    for (int round = 1; round <= 13; ++round) {
        // West wins every trick; the point cards fall in rounds 1 and 2.
        if (round == 1)
            t.RecordTrick(kWest, "AH,2H,QS,JD");
        else if (round == 2)
            t.RecordTrick(kWest, "AC,3H,2C,4C");
        else
            t.RecordTrick(kWest, "KC,5C,6C,7C");
    }
    RestoreCards(t.game, false);
    // Rounds 3 to 13 hold only clubs and give nothing back. The cards come in a fixed order, not
    // in the order won: 3H from round 2 stands before AH from round 1.
    EXPECT_EQ(t.game.Hands().GetCardsString(kWest), "2H,3H,AH,QS,JD");
    // QS is fourth in the text but lies in slot 13, because the text leaves out empty slots.
    EXPECT_EQ(t.game.Hands().GetCard(kWest, 13), kQueenOfSpades);
    EXPECT_EQ(t.game.Hands().CountCards(kSouth), 0);
}

}  // namespace
