// Pass selection on fixture hands: the Queen of Spades, the high spades, voiding a suit, the
// shot pass, the kept Jack-of-Diamonds catchers, the tutorial's passes, and three different
// cards of the seat's hand whatever the hand.
#include <algorithm>
#include <random>

#include "ai_table.h"

namespace {

// The seat's hand as given and the rest of the deck dealt round the other seats.
void DealAround(AiTable& t, Seat seat, const char* list) {
    // The list has to name thirteen cards. The other 39 then fill three hands exactly; with fewer
    // cards listed, the search below for a hand with room would never end once all three were
    // full.
    t.SetHand(seat, list);
    const std::vector<Card> mine = Cards(list);
    std::array<std::string, kSeats> others;
    int next = 0;
    for (int n = 0; n < 52; ++n) {
        const Card c{n};
        if (std::find(mine.begin(), mine.end(), c) != mine.end()) continue;
        // The offset runs from 1 to 3, so the seat itself is never picked. For South the cards go
        // to West, North, East and then West again.
        Seat to = WrapSeat(seat + 1 + next % 3);
        // A full hand is 38 characters long: thirteen names of two letters and twelve commas. A
        // full seat is passed over for the next one, stepping across the seat whose hand was
        // given.
        while (others[size_t(to)].size() >= 13 * 3 - 1)
            to = WrapSeat(to + 1) == seat ? WrapSeat(to + 2) : WrapSeat(to + 1);
        std::string& text = others[size_t(to)];
        if (!text.empty()) text += ',';
        text += CardName(c);
        ++next;
    }
    for (Seat s : AllSeats())
        if (s != seat) t.SetHand(s, others[size_t(s)]);
}

struct Passed {
    std::array<std::string, 3> cards;
    std::string hint;
};

// Runs one whole pass decision and turns the chosen slots into card names. It also checks for
// every caller that the decision leaves the hands as they were, which the lookup of the names by
// slot relies on.
Passed PassOf(AiTable& t, Seat seat, int16_t pers) {
    t.game.Engine().SetState(GameState::NewPass);
    t.OnTurn(seat);
    // Emptied so that the hint read below belongs to this decision, even when a test asks twice on
    // one table.
    t.ai().Hints().m_text.clear();
    const HandSnapshot before = t.Snapshot();
    // A slot that ChoosePass leaves alone stays kNone and shows up as \"--\" instead of being
    // looked up in the hand.
    std::array<int16_t, 3> slots{kNone, kNone, kNone};
    t.hearts().ChoosePass(pers, seat, slots[0], slots[1], slots[2]);
    EXPECT_TRUE(t.Snapshot() == before) << "a hand changed";
    EXPECT_FALSE(t.hearts().m_includePassInWinCheck);
    Passed p;
    for (size_t i = 0; i < 3; ++i)
        p.cards[i] = slots[i] == kNone ? "--" : CardName(t.hand().GetCard(seat, slots[i]));
    p.hint = t.ai().Hints().m_text;
    return p;
}

struct PassCase {
    const char* what;
    const char* hand;
    int16_t pers;
    int jodBonus;
    const char* first;
    const char* second;
    const char* third;
    const char* hint;  // the whole explanation; "" skips the check
};

const PassCase kCases[] = {
    {"the Queen goes first", "QS,4S,2S,3D,5D,6D,7D,8D,9C,TC,2H,3H,4H", 4, 0, "QS", "TC", "9C",
     "first dump the deadly QS, and then discard the TC and 9C to void Clubs."},
    {"five spades guard the Queen", "QS,2S,3S,4S,5S,2D,3D,4D,KC,QC,9C,5H,6H", 4, 0, "6H", "KC", "QC",
     "first dump the high 6H to avoid a Heart trick, and then discard the KC and QC to void Clubs."},
    {"the Ace of Spades over the King", "AS,KS,3S,2D,3D,4D,5D,6D,2C,3C,4C,5C,6C", 4, 0, "AS", "KS", "6C", ""},
    {"a short suit headed by the King", "KC,4C,2S,3S,4S,5S,6S,2D,3D,4D,2H,3H,4H", 4, 0, "KC", "6S", "5S", ""},
    {"the Jack-of-Diamonds catchers stay", "AD,KD,QD,JD,2S,3S,4S,5S,2C,3C,2H,3H,4H", 4, -10, "5S", "4S", "4H",
     ""},
    {"three clubs are voided", "TC,8C,6C,2S,3S,4S,5S,6S,2D,3D,4D,2H,3H", 4, 0, "TC", "8C", "6C",
     "discard the TC, 8C, and 6C to void Clubs."},
};

// An expert weighs its pass by how the hand plays out after it; where the search does not model
// the rules (a joker in the deck) it passes by the expert's rules, a void before a Heart.
TEST(ChoosePass, AnExpertPassesBySearchAndByItsRulesWhereTheSearchCannotGo) {
    const char* const hand = "TC,8C,6C,KH,9H,3H,2S,3S,4S,5S,2D,3D,4D";
    const int16_t starla = 5;
    std::array<std::string, 3> searched;
    for (int run = 0; run < 2; ++run) {
        AiTable t;
        DealAround(t, kSouth, hand);
        const Passed p = PassOf(t, kSouth, starla);
        if (run == 0) searched = p.cards;
        EXPECT_EQ(p.cards, searched) << "the same seed, the same pass";
        // No rule chose these cards: the coach names them without a rule's explanation.
        EXPECT_EQ(p.hint, "");
    }
    EXPECT_EQ(searched, (std::array<std::string, 3>{"TC", "9H", "KH"}));

    AiTable t;
    t.score().m_jokers = 1;
    DealAround(t, kSouth, hand);
    const Passed p = PassOf(t, kSouth, starla);
    EXPECT_EQ(p.cards, (std::array<std::string, 3>{"TC", "8C", "6C"}));
    EXPECT_EQ(p.hint, "discard the TC, 8C, and 6C to void Clubs.");
}

TEST(ChoosePass, PassesTheDangerousCards) {
    for (const PassCase& c : kCases) {
        AiTable t;
        t.score().m_jodBonus = int16_t(c.jodBonus);
        DealAround(t, kSouth, c.hand);
        const Passed p = PassOf(t, kSouth, c.pers);
        EXPECT_EQ(p.cards[0], c.first) << c.what << ": " << p.hint;
        EXPECT_EQ(p.cards[1], c.second) << c.what << ": " << p.hint;
        EXPECT_EQ(p.cards[2], c.third) << c.what << ": " << p.hint;
        if (*c.hint) {
            EXPECT_EQ(p.hint, c.hint) << c.what;
        }
        // Checked by name on top of the expected cards: with the Jack as a bonus, none of the four
        // top Diamonds may leave the hand.
        if (c.jodBonus < 0) {
            for (const std::string& card : p.cards)
                EXPECT_TRUE(card != "JD" && card != "QD" && card != "KD" && card != "AD") << c.what;
        }
    }
}

TEST(ChoosePass, TheQueenWithAHighGuardStaysAsTheThirdPick) {
    AiTable t;
    DealAround(t, kSouth, "QS,KS,3S,2D,3D,4D,5D,6D,2C,3C,4C,5C,6C");
    t.game.Engine().SetState(GameState::NewPass);
    t.OnTurn(kSouth);
    // The same hand is asked with two different second arguments: 2 must give the Queen, while 1
    // must give a card that is no Spade at all, so the KS stays as well.
    EXPECT_EQ(t.hearts().PickPassCard(kSouth, 2), C("QS"));
    const Card third = t.hearts().PickPassCard(kSouth, 1);
    EXPECT_NE(CardSuit(third), kSpades) << CardName(third);
    // PickPassCard is called directly here, without ChoosePass around it, so the test itself
    // brings back any hidden cards.
    t.hand().UnHideAllCards(kSouth);
}

TEST(ChoosePass, AShooterKeepsItsHeartsAndPassesLowOnes) {
    // Reverse scoring passes like a shooter, and says so with its own words.
    AiTable t;
    t.score().m_reverse = true;
    t.SetHand(kSouth, "2H,3H,AS,KS,QS,JS,AC,KC,QC,JC,AD,KD,QD");
    Passed p = PassOf(t, kSouth, 4);
    EXPECT_EQ(p.cards[0], "2H");
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // opening words and leaves the rest of the hint open.
    EXPECT_EQ(p.hint.rfind("try to capture points and first dump the very low Heart 2H", 0), 0u) << p.hint;

    AiTable u;
    u.score().m_reverse = true;
    DealAround(u, kSouth, "AH,KH,QH,JH,TH,2S,3S,2C,3C,4C,5D,6D,7D");
    p = PassOf(u, kSouth, 4);
    // The last letter of a card name is its suit. The Hearts here run from the Ace to the Ten and
    // all stay, whereas the 2H in the hand above was the first to go.
    for (const std::string& card : p.cards)
        EXPECT_NE(card.back(), 'H') << p.hint;
}

TEST(ChoosePass, TheTutorialPassesFixedCards) {
    AiTable t;
    t.game.Engine().m_tutorialStep = 1;
    t.SetHand(kSouth, "QS,QC,6C,2D,3D,4D,5D,6D,7D,8D,2H,3H,4H");
    t.SetHand(kEast, "2C,3C,AH,2S,3S,4S,5S,9D,TD,JD,5H,6H,7H");
    const Passed south = PassOf(t, kSouth, 4);
    EXPECT_EQ(south.cards, (std::array<std::string, 3>{"QS", "QC", "6C"}));
    EXPECT_EQ(south.hint, "first dump the deadly QS, and then discard the QC and 6C to void Clubs.");
    const Passed east = PassOf(t, kEast, 2);
    EXPECT_EQ(east.cards, (std::array<std::string, 3>{"2C", "3C", "AH"}));
}

// Random hands, every personality, the variations that change the rules: three different cards
// the seat holds, every time.
TEST(ChoosePass, AlwaysNamesThreeDifferentCardsTheSeatHolds) {
    // The fixed seed deals the same hands on each run, so the number in a failure message leads
    // back to the same hand.
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        AiTable t;
        // The three variations run on cycles of 3, 5 and 13 rounds, so they also meet in
        // combination: round 84 has the Jack bonus, reverse scoring and the tutorial together.
        t.score().m_jodBonus = round % 3 == 0 ? -10 : 0;
        t.score().m_reverse = round % 5 == 4;
        t.game.Engine().m_tutorialStep = round % 13 == 6 ? 1 : 0;
        std::array<Card, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = Card(i);
        std::shuffle(deck.begin(), deck.end(), rng);
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot) {
                // Seat and slot map to one place in the deck, from 0 for South's first card to 51
                // for East's last, so no card is dealt twice. The dealt record gets the same card
                // as the hand.
                t.hand().SetCard(seat, slot, deck[size_t(seat * 13 + slot)]);
                t.hand().SetCardDealt(seat, slot, deck[size_t(seat * 13 + slot)]);
            }
        const Seat seat = Seat(round % 4);
        const Passed p = PassOf(t, seat, int16_t(round % 8));
        for (const std::string& card : p.cards) {
            EXPECT_NE(card, "--") << "hand " << round;
            EXPECT_EQ(std::count(p.cards.begin(), p.cards.end(), card), 1) << "hand " << round;
        }
    }
    // A hand whose every rule comes up empty: only the kept catchers and high Hearts are left.
    AiTable t;
    t.score().m_jodBonus = -10;
    // Five cards, four of them catchers that the Jack bonus holds back, and still three different
    // picks are wanted. Empty picks all read \"--\", so two of them would fail as a repeat.
    t.SetHand(kWest, "AD,KD,QD,JD,AH");
    const Passed p = PassOf(t, kWest, 5);
    for (const std::string& card : p.cards)
        EXPECT_EQ(std::count(p.cards.begin(), p.cards.end(), card), 1)
            << p.cards[0] << p.cards[1] << p.cards[2];
}

}  // namespace
