// Discarding when void: which dangerous card goes first, what is kept, and the low discard that
// keeps a seat's guards. South decides, coached by the hint personality.
#include "ai_table.h"

namespace {

// Runs two tables of positions in which South discards or plays low, against fixed hands for the
// other seats. Deal builds each position in a set order: hands, an optional earlier trick, the
// case's setup, then the current trick. The high cases ask DiscardHigh and then ChoosePlay on the
// same table, the low cases ask PlayLowOrDiscard; both check that South's hand can be restored
// afterwards.
struct DiscardCase {
    const char* what;
    const char* south;
    const char* trick;  // the current trick, led by `leader`
    Seat leader;
    bool firstTrick;
    void (*setup)(AiTable&);
    const char* card;
};

void Nothing(AiTable&) {}
void SouthNotLowman(AiTable& t) {
    t.score().SetScore(kSouth, 20);
}
void TeamsWithJackBonus(AiTable& t) {
    t.score().m_teams = true;
    t.score().m_jodBonus = -10;
}
void Teams(AiTable& t) {
    t.score().m_teams = true;
    t.score().SetScore(kSouth, 20);
}

// In the two partner cases North's AC is winning the trick and North is South's partner: the Jack
// with its bonus goes to it, the Queen does not.
const DiscardCase kHighCases[] = {
    {"the Queen when nobody behind can beat", "QS,5S,AH,7H,3D", "9C", kEast, false, SouthNotLowman, "QS"},
    {"the lowman throws the Queen at once", "QS,5S,6S,7S,AH,3D", "9C,TC", kNorth, false, Nothing, "QS"},
    {"no Queen and no Heart on the first trick", "QS,AH,KH,3D", "9C", kEast, true, Nothing, "3D"},
    {"the King of Spades while the Queen is out", "KS,4S,3D,5D", "9C", kEast, false, Nothing, "KS"},
    {"a singleton King before any Heart", "KD,9H,5H,3S", "9C", kEast, false, Nothing, "KD"},
    {"the Jack of Diamonds to the winning partner", "JD,QS,3D,4H", "2C,AC,3C", kWest, false,
     TeamsWithJackBonus, "JD"},
    {"never the Queen to the winning partner", "QS,3S,4S,8H", "2C,AC,3C", kWest, false, Teams, "8H"},
};

void Deal(AiTable& t, const DiscardCase& c) {
    t.SetHand(kSouth, c.south);
    t.SetHand(kWest, "2C,4C,6D,7D,2S,5H");
    t.SetHand(kNorth, "8C,8D,9D,6H,9S,TS");
    t.SetHand(kEast, "JC,TD,AD,KH,JS,2H");
    // Without this earlier trick the record is empty and the discard falls in the first trick.
    if (!c.firstTrick) t.RecordTrick(kEast, "5C,6C,7C,QC");
    c.setup(t);
    t.SetTrick(c.leader, c.trick);
    t.OnTurn(kSouth);
    t.hearts().CalcHeartPlayOk(kSouth);
}

TEST(DiscardHigh, ThrowsTheRightDangerousCard) {
    for (const DiscardCase& c : kHighCases) {
        AiTable t;
        Deal(t, c);
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(CardName(t.hearts().DiscardHigh(kSouth)), c.card) << c.what;
        // Also brings back any cards DiscardHigh set aside, so ChoosePlay below starts from
        // South's whole hand.
        t.ExpectRestorable(before, kSouth, c.what);

        // Through the whole decision the card is the same, and the hands come back whole.
        const int16_t slot = t.hearts().ChoosePlay(4, kSouth, 0);
        EXPECT_TRUE(t.Snapshot() == before) << c.what;
        EXPECT_TRUE(t.game.Table().IsValidPlay(slot, kSouth, false)) << c.what;
    }
}

// In the last case 2C to 5C are the four clubs kept, so the next one up, the 6C, goes.
const DiscardCase kLowCases[] = {
    {"the lowest card of the suit led", "4C,9C,2S,QS", "5C", kEast, false, Nothing, "4C"},
    {"a low club rather than a spade beside the Queen", "2S,3S,QS,5C,7C,9C,JC", "4H", kEast, false, Nothing,
     "5C"},
    {"a long suit keeps its four lowest", "2C,3C,4C,5C,6C,7C,8C,KD", "4S", kEast, false, Nothing, "6C"},
};

TEST(PlayLowOrDiscard, KeepsTheGuards) {
    for (const DiscardCase& c : kLowCases) {
        AiTable t;
        Deal(t, c);
        t.SetHand(kSouth, c.south);  // dealt this way, too
        t.score().SetScore(kEast, 50);
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(CardName(t.hearts().PlayLowOrDiscard(kSouth)), c.card) << c.what;
        t.ExpectRestorable(before, kSouth, c.what);
    }
}

}  // namespace
