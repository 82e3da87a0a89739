// Who wins a trick, what it is worth, and which cards may be played.
#include <gtest/gtest.h>

#include "ai/strategy.h"
#include "game/engine.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// East's ace is the highest card on the table but off suit, so it cannot win; among the spades
// North's king beats 5 and 2.
TEST(TrickWinner, HighestCardOfTheSuitLedWinsWithoutTrumps) {
    TestGame t;
    t.SetTrick(kWest, "5S,KS,AH,2S");  // West, North, East, South
    EXPECT_EQ(t.game.TrickRecord().CalcTrickWinner(), kNorth);
    EXPECT_EQ(t.game.TrickRecord().HighCard(), ParseCardName("KS"));
    // The lookup returns the seat that played the card, not just whether it is there.
    EXPECT_EQ(t.game.TrickRecord().IsCardInTrick(ParseCardName("AH")), kEast);
}

TEST(TrickWinner, TheLeaderWinsWhenNobodyFollows) {
    TestGame t;
    // Cards are listed from the leader onwards, so East's 3 of Diamonds is the suit led and beats
    // three aces of other suits.
    t.SetTrick(kEast, "3D,AS,AC,AH");
    EXPECT_EQ(t.game.TrickRecord().CalcTrickWinner(), kEast);
}

TEST(TrickPoints, HeartsQueenAndJackBonuses) {
    TestGame t;
    // The bonuses are set by hand so that the sum does not depend on the default rules: one heart,
    // 13 for the Queen and -10 for the Jack make 4, and the club adds nothing.
    t.game.Scorecard().m_qsBonus = 13;
    t.game.Scorecard().m_jodBonus = -10;
    t.SetTrick(kSouth, "2H,QS,JD,AC");
    EXPECT_EQ(t.game.TrickRecord().PointsInTrick(), 1 + 13 - 10);
}

TEST(TrickPoints, SpotScoringCountsPips) {
    TestGame t;
    t.game.TrickRecord().ClearHand();
    t.RecordTrick(kSouth, "AH,TH,2C,3C");
    // Tricks are numbered from 1. The ace counts 14 and the ten 10, and the clubs are worth
    // nothing.
    EXPECT_EQ(t.game.TrickRecord().SpotScoring(1), 24);
    EXPECT_EQ(t.game.TrickRecord().HeartsInTrick(1), 2);
    EXPECT_EQ(t.game.TrickRecord().CardWonBy(ParseCardName("TH")), kSouth);
}

TEST(TrickRecord, AFourteenthTrickIsRefusedNotGuessed) {
    TestGame t;
    TrickRecord& field = t.game.TrickRecord();
    field.ClearHand();
    // Repeating the same four cards is enough here, since only the number of tricks and the suit
    // led matter.
    for (int i = 0; i < 13; ++i)
        t.RecordTrick(kSouth, "AC,2C,3C,4C");
    // The round names the trick to be played next, so it reads 14 after thirteen tricks.
    EXPECT_EQ(field.GetRound(), 14);
    EXPECT_TRUE(field.WonAllTricks(kSouth));
    EXPECT_EQ(field.SuitRounds(kClubs), 13);
#ifndef NDEBUG
    // Debug builds stop with a message. The death test runs the call in a child process, so this
    // process's record is not touched.
    EXPECT_DEATH(field.TrickTaken(kSouth, kSouth), "fourteenth trick");
#else
    // With NDEBUG defined the call returns false, and the checks below show that it left the round
    // and the suit count alone.
    EXPECT_FALSE(field.TrickTaken(kSouth, kSouth));
#endif
    EXPECT_EQ(field.GetRound(), 14);
    EXPECT_EQ(field.SuitRounds(kClubs), 13);
}

// The opening rule of a hand. Left stands for neither rule: both flags are then off.
enum class Lead { TwoClubs, LowClub, Left };

// One card South tries to play, with the rules, the round and the table it meets.
struct LegalityCase {
    const char* what;
    Lead lead;
    bool pointsFirst;   // "1st"
    bool heartsQueen;   // "HtQS"
    int round;          // 1 or later
    bool broken;        // hearts broken
    // The number of cards also fixes the leader; with none, South leads.
    const char* trick;  // cards already played by the seats before South
    const char* hand;   // South's hand
    const char* card;   // the card South tries
    bool legal;
    // For a refused card an empty text means that no message is given, so the status bar keeps
    // what it had.
    const char* status;  // what the status bar says ("" cleared)
};

// Point cards are barred from the first trick only while the hand offers something else: a
// club-void hand of 5H and 4D may not play the heart, but 5H and 9H may. Hearts can be led early
// from a hand of nothing but hearts, and the HtQS rule extends this to hearts plus the Queen.
const LegalityCase kLegality[] = {
    {"leader must lead the Two of Clubs", Lead::TwoClubs, false, false, 1, false, "", "2C,5H,QS", "5H", false,
     "Sorry, you must play the Two of Clubs on the first round."},
    {"leader leads the Two of Clubs", Lead::TwoClubs, false, false, 1, false, "", "2C,5H,QS", "2C", true, ""},
    {"follower must follow clubs", Lead::TwoClubs, false, false, 1, false, "2C", "3C,5H", "5H", false,
     "Sorry, you must follow suit when possible."},
    {"void follower may not discard a heart on the first trick", Lead::TwoClubs, false, false, 1, false, "2C",
     "5H,4D", "5H", false, "Sorry, you can not play a Heart or QS on the first round."},
    {"void follower may not discard the queen on the first trick", Lead::TwoClubs, false, false, 1, false,
     "2C", "QS,4D", "QS", false, "Sorry, you can not play a Heart or QS on the first round."},
    {"void follower holding only hearts may discard one", Lead::TwoClubs, false, false, 1, false, "2C",
     "5H,9H", "5H", true, ""},
    {"void follower holding hearts and the queen may discard the queen", Lead::TwoClubs, false, false, 1,
     false, "2C", "5H,QS", "QS", true, ""},
    {"points on the first trick allowed", Lead::TwoClubs, true, false, 1, false, "2C", "5H,4D", "5H", true,
     ""},
    {"lowest club rule: only the lowest club", Lead::LowClub, false, false, 1, false, "4C", "3C,9C", "9C",
     false, "Sorry, you must play your lowest Club on the first round."},
    {"lowest club rule: the lowest club", Lead::LowClub, false, false, 1, false, "4C", "3C,9C", "3C", true,
     ""},
    {"lowest club rule: void in clubs plays anything", Lead::LowClub, false, false, 1, false, "4C", "KH,2D",
     "KH", true, ""},
    {"lowest club rule: the Two of Clubs comes first", Lead::LowClub, false, false, 1, false, "", "2C,3C",
     "3C", false, "Sorry, you must play the Two of Clubs on the first round."},
    {"leading hearts before they break", Lead::TwoClubs, false, false, 3, false, "", "4H,9C", "4H", false,
     "Sorry, you cannot lead Hearts until someone breaks them."},
    {"leading hearts once broken", Lead::TwoClubs, false, false, 3, true, "", "4H,9C", "4H", true, ""},
    {"leading hearts from an all-heart hand", Lead::TwoClubs, false, false, 3, false, "", "4H,9H", "4H", true,
     ""},
    {"hearts and the queen without HtQS", Lead::TwoClubs, false, false, 3, false, "", "4H,9H,QS", "4H", false,
     "Sorry, you cannot lead Hearts until someone breaks them."},
    {"hearts and the queen with HtQS", Lead::TwoClubs, false, true, 3, false, "", "4H,9H,QS", "4H", true, ""},
    {"queen on a spade lead in round one with another spade", Lead::Left, false, false, 1, false, "5S",
     "QS,3S", "QS", false, ""},
    {"queen as the only spade in round one", Lead::Left, false, false, 1, false, "5S", "QS,3D", "QS", true,
     ""},
    {"queen later in the hand", Lead::TwoClubs, false, false, 2, false, "5S", "QS,3S", "QS", true, ""},
    {"void later discards a heart", Lead::TwoClubs, false, false, 4, false, "5S", "KH,3D", "KH", true, ""},
    {"must follow later too", Lead::TwoClubs, false, false, 4, false, "5S", "KH,3S", "KH", false,
     "Sorry, you must follow suit when possible."},
};

TEST(Legality, FollowsTheRulesOfPlay) {
    for (const auto& c : kLegality) {
        TestGame t;
        Scorecard& rules = t.game.Scorecard();
        rules.m_twoLead = c.lead == Lead::TwoClubs;
        rules.m_lowClub = c.lead == Lead::LowClub;
        rules.m_pointsOnFirstTrick = c.pointsFirst;
        rules.m_leadHeartsBeforeQS = c.heartsQueen;
        TrickRecord& field = t.game.TrickRecord();
        field.ClearHand();
        // Finished diamond tricks move the round forward without any heart being played. Round 3
        // needs two of them.
        for (int r = 1; r < c.round; ++r)
            t.RecordTrick(kWest, "AD,KD,QD,JD");
        // Set after the clearing and the recorded tricks, so that the row's value is the one in
        // force.
        field.m_heartsBroken = c.broken;
        t.game.Engine().SetState(GameState::NewTrick);
        t.SetHand(kSouth, c.hand);
        // The cards already on the table come from the seats before South.
        const auto played = Cards(c.trick);
        // Counts back from South and wraps around the table: one card played means 0 - 1, which is
        // East.
        const Seat leader = WrapSeat(kSouth - int(played.size()));
        t.SetTrick(leader, c.trick);
        // A marker that tells a cleared status bar from one that was never written.
        t.host.lastStatus = "unchanged";
        // The play is named by its place in the hand, not by the card. The last argument asks for
        // a message.
        const bool legal = t.game.Table().IsValidPlay(t.SlotOf(kSouth, c.card), kSouth, true);
        EXPECT_EQ(legal, c.legal) << c.what;
        // A legal play clears the bar, a refused one shows its reason, and a refusal without a
        // message leaves the marker.
        EXPECT_EQ(t.host.lastStatus, legal ? "" : (*c.status ? c.status : "unchanged")) << c.what;
        // Asking without messages must give the same verdict.
        EXPECT_EQ(t.game.Table().IsValidPlay(t.SlotOf(kSouth, c.card), kSouth, false), c.legal) << c.what;
    }
}

TEST(Legality, NoCardMayBePlayedWhilePassing) {
    TestGame t;
    t.SetHand(kSouth, "4C");
    // The state alone forbids the play: the slot holds a real card and no trick is open.
    t.game.Engine().SetState(GameState::NewPass);
    EXPECT_FALSE(t.game.Table().IsValidPlay(0, kSouth, false));
}

// One game is taken through the rules step by step, so the order matters: each check builds on the
// round, trick and hand left by the lines before it.
TEST(HeartsGate, FollowsTheFirstTrickAndBreakingRules) {
    TestGame t;
    Strategy& ai = t.game.Strategy();
    TrickRecord& field = t.game.TrickRecord();
    t.game.Engine().SetState(GameState::NewTrick);
    field.ClearHand();
    t.SetHand(kEast, "4H,9C");
    EXPECT_FALSE(ai.CalcHeartPlayOk(kEast)) << "round one without points allowed";
    // Moves to round two with a trick of diamonds, so hearts remain unbroken.
    t.RecordTrick(kWest, "AD,KD,QD,JD");
    EXPECT_FALSE(ai.CalcHeartPlayOk(kEast)) << "hearts not broken and the seat holds a club";
    EXPECT_FALSE(ai.IsHeartPlayOk(kEast));
    // An open trick turns East from leader into follower, and the same hand that could not lead a
    // heart may now discard one.
    t.SetTrick(kSouth, "3S");
    EXPECT_TRUE(ai.IsHeartPlayOk(kEast)) << "a follower may always discard a heart after round one";
    field.m_heartsBroken = true;
    EXPECT_TRUE(ai.CalcHeartPlayOk(kEast));
    // Undone so that the next permission can come only from the hand and the HtQS rule.
    field.m_heartsBroken = false;
    t.SetHand(kEast, "4H,QS");
    t.game.Scorecard().m_leadHeartsBeforeQS = true;
    // Hiding a card must not change the verdict; the hand is still hearts and the Queen, which may
    // lead a heart under this rule.
    t.game.Hands().HideCard(kEast, 0);
    EXPECT_TRUE(ai.CalcHeartPlayOk(kEast)) << "hidden hearts still count as the seat's cards";
}

}  // namespace
