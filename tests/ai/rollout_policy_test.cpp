// The policy the Champion's rollouts play by. Every seat ducks; a careful seat also sheds its
// high cards where nobody can load the trick and drives out a Queen of Spades it does not hold.
// A wrong card here skews every search built on it without ever breaking a rule.
#include <gtest/gtest.h>

#include "ai/champion.h"
#include "card_sets.h"
#include "support/test_game.h"

namespace {

struct PolicyCase {
    const char* name;
    const char* hand;   // the hand of the seat to play (South)
    const char* trick;  // the cards before it, West first: "" when South leads
    int round;
    const char* plain;    // the card a plain seat plays
    const char* careful;  // and a careful one
};

const PolicyCase kPolicyCases[] = {
    {"first trick: nobody may throw points, so the careful seat sheds its King", "5C,9C,KC,2D,3S,4H", "2C", 1,
     "5C", "KC"},
    {"a trick it cannot duck: the careful seat takes it with its highest", "JD,QD,AD,2C,3S", "4D,9D", 4, "JD",
     "AD"},
    {"a heart it cannot duck: both keep the high ones back for a later seat", "9H,KH,2C", "4H,6H", 5, "9H",
     "9H"},
    {"ducking under the winner is the same for both", "3D,8D,KD,2C", "5D,TD", 4, "8D", "8D"},
    {"leading with the Queen of Spades out: the careful seat drives it with its best spade under it",
     "2D,3D,4D,5S,JS,3C", "", 3, "2D", "JS"},
    {"leading while holding the Queen: the careful seat leads its shortest suit", "2D,3D,4D,6C,QS,KS,3S", "",
     3, "2D", "6C"},
    {"hearts broken: the plain seat leads its lowest card, the careful one a low heart", "4H,2D,9C", "", 5,
     "2D", "4H"},
    {"only high hearts: the careful seat leads its shortest suit instead", "TH,KH,2D,3D,5C", "", 5, "2D",
     "5C"},
    {"hearts not broken: no heart is led", "2H,5D,6D,9C", "", 3, "5D", "9C"},
    {"void: the Queen of Spades goes first", "QS,AH,2S", "4D,KD", 4, "QS", "QS"},
};

TEST(RolloutPolicy, PlainAndCarefulSeatsPlayTheirCards) {
    LeanRules rules;
    for (const PolicyCase& c : kPolicyCases) {
        LeanPosition p;
        p.round = int8_t(c.round);
        p.heartsBroken = c.round > 4;
        p.hands[0] = SetOf(c.hand);
        const std::vector<Card> before = Cards(c.trick);
        // The trick was led by the seat that many places before South (West is seat 1).
        const int leader = before.empty() ? 0 : (4 - int(before.size())) & 3;
        p.toPlay = int8_t(leader);
        for (Card card : before) {
            p.hands[size_t(p.toPlay)] |= CardBit(card);
            p.Play(rules, card);
        }
        ASSERT_EQ(p.toPlay, 0) << c.name;
        const CardSet legal = p.LegalMoves(rules);
        EXPECT_EQ(RolloutCard(p, rules, legal, false), Cards(c.plain)[0]) << c.name;
        EXPECT_EQ(RolloutCard(p, rules, legal, true), Cards(c.careful)[0]) << c.name;
    }
}

}  // namespace
