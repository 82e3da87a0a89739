// How the Champion's rollouts play a careful opponent. The search judges its own cards by these
// answers, so each case is a habit of careful players the plainer rollout policy lacks: where
// this plays another card than a careful player, every search built on it misjudges the trick.
#include <gtest/gtest.h>

#include <vector>

#include "ai/careful_opponent.h"
#include "ai/rollout_policy.h"
#include "card_sets.h"
#include "support/test_game.h"

namespace {

struct CarefulCase {
    const char* name;
    const char* hand;   // South's, the seat to play
    const char* trick;  // the cards before South's, in the order played
    const char* west;   // what the others hold
    const char* north;
    const char* east;
    const char* taken;     // tricks gone before: North took them (points too)
    const char* points;    // points West has taken: with North's, the points are apart
    const char* suitsLed;  // the suit of each trick gone before, as cards ("2C,4D")
    int round;
    const char* card;           // the careful opponent's card
    const char* rolloutPolicy;  // the plainer careful policy's card, which it must differ from
};

const CarefulCase kCases[] = {
    {"hearts broken and a low heart in hand: a fresh diamond suit is the safer lead, its medium card "
     "keeping the low ones to get out by",
     "5H,9H,4D,7D,TD,3C,6C", "", "JD,QD,8C,2H", "KD,2D,9C,7H", "AD,TC,KH,3H", "2C,4C,5C,7C,6H", "", "2C", 3,
     "TD", "5H"},
    {"the only spade still out is the Queen: the lowest spade under it makes its holder take it",
     "4S,9S,2D,3C", "", "QS,5D,4C", "6D,5C,2H", "7D,6C,3H", "2S,3S,5S,6S,7S,8S,TS,JS,KS,AS", "", "2C,2S,3S",
     5, "4S", "9S"},
    {"second to the first diamond trick: its highest over the lead", "3D,9D,KD,2C", "5D", "4D,AD,3C",
     "6D,7D,4C", "", "", "", "", 2, "KD", "3D"},
    {"third to a club trick with no points: its highest", "3C,9C,KC,2D", "5C,8C", "6C,3D", "TC,4D", "JC,5D",
     "2C,4C,7C,AC", "", "2C", 3, "KC", "3C"},
    {"long in low spades, the Queen out: a medium spade", "2S,4S,8S,TS,2D", "6S", "QS,JS,3D", "KS,AS,4D",
     "7S,5D", "3S,5S,9S,6D", "", "3S", 3, "TS", "4S"},
    {"the points apart, unable to duck, a later seat to follow early in the hand: the medium card",
     "7C,9C,QC,2D", "5C", "KC,3D", "6C,4D", "", "2H", "3H", "", 4, "9C", "QC"},
    {"holding the Queen, the King and one low spade, spades led before: the King takes the trick to stop "
     "the spade leads",
     "QS,KS,4S,2D,3C", "7S", "AS,5D", "9S,6D", "", "", "", "2C,5S", 4, "KS", "4S"},
    {"holding the Queen in the first round of spades: a medium spade, the Queen kept back",
     "QS,KS,4S,9S,2D,3C", "7S", "AS,5D", "8S,6D", "", "", "", "2C", 3, "9S", "4S"},
    {"holding the Queen in a later spade round: its medium spade over the lead, not the low one",
     "QS,3S,8S,JS,2D", "6S", "AS,5D", "9S,6D", "", "", "", "2C,5S", 4, "JS", "3S"},
    {"a heart it takes whatever it plays: its highest goes", "9H,QH,2C", "5H", "2H,3C", "3H,4C", "", "", "",
     "", 6, "QH", "9H"},
    {"void, nobody has points: a short club suit's King goes before a heart", "9H,2H,KC,5S", "4D", "5D,3C",
     "6D,4C", "", "", "", "", 4, "KC", "9H"},
    {"a single club lower than every club still out gets the seat out of the lead", "3C,6D,7D,9D,TD,4S", "",
     "5C,QS,2D", "8C,8D,5S", "9C,JD,6S", "2C,4C,7C,AC", "", "2C", 2, "3C", "4S"},
    {"late in the hand, three diamonds and the Queen's holder still follows: the medium one", "8D,TD,JD,KH",
     "", "2D,KD,6C,2H", "QD,9C,QS,3H", "AD,7C,4H,5H",
     "3D,4D,5D,6D,7D,9D,2C,3C,4C,5C,8C,TC,JC,QC,KC,AC,7H,8H,9H,TH,JH,QH,AH,2S,3S,4S,5S,6S,7S,8S,9S,TS,"
     "JS,KS,AS",
     "6H", "2C,3D,4D,2S,3S,6H,7H,8C,TC", 10, "JD", "8D"},
    {"void, nobody has points yet: the top heart stays back to stop a shot, the next one goes",
     "3C,5C,6C,7C,8C,QC,2H,3H,5H,KH", "9D", "TD,2S", "JD,3S", "", "", "", "", 4, "5H", "KH"},
    {"void, North has points and East's trick may yet go to West: the heart under the top goes",
     "2H,9H,KH,3C,4C,5C,6C", "9D", "AD,7S", "2D,8S", "", "5H", "", "", 4, "9H", "KH"},
    {"void, North has every point so far and takes the trick: the hearts stay back, the club suit's "
     "highest goes",
     "2H,6H,8C,9C,TC,4S", "KD,4D", "5D,3C", "", "", "5H", "", "", 5, "TC", "6H"},
    {"the first round of diamonds, every diamond still out: the top one", "4D,9D,KD,3C,8C,JC,TC", "", "2D,QS",
     "6D,9S", "AD,7S", "2C,4C,5C,7C", "", "2C", 2, "KD", "4D"},
    {"every spade left is its own: they wait, and the King of hearts goes", "KH,KS", "", "3D,QH", "2D,4D",
     "3C,6C",
     "5D,6D,7D,8D,9D,TD,JD,QD,KD,AD,2C,4C,5C,7C,8C,9C,TC,JC,QC,KC,AC,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,2S,3S,4S,"
     "5S,6S,7S,8S,9S,TS,JS,QS,AS",
     "AH", "2C,2D,3D,2S,3S,4S,2H,3H,4H,5H,4C", 12, "KH", "KS"},
    {"the only spades the others hold are the King and Ace over its Queen, both in one hand: the Queen "
     "is led",
     "QS,5D,8C", "", "KS,AS,6D", "7D,9C", "TD,TC",
     "2D,3D,4D,8D,9D,JD,QD,KD,AD,2C,3C,4C,5C,6C,7C,JC,QC,KC,AC,2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,2S,3S,4S,"
     "5S,6S,7S,8S,9S,TS,JS",
     "AH", "2C,2D,3D,2S,3S,4S,2H,3H,4C", 10, "QS", "5D"},
    // North alone has taken four points or more: a careful seat plays to stop a shot.
    {"against a shot, a trick with a heart in it: the top card takes it", "4D,8D,QD,3C", "5D,2H", "6D,4C",
     "9D,5C", "", "3H,4H,5H,6H", "", "2C,2D,3D", 5, "QD", "8D"},
    {"against a shot, a heart trick it cannot win: the second highest heart, the top one kept back",
     "7H,9H,JH,3C", "QH", "2H,4C", "KH,5C", "", "3H,4H,5H,6H", "", "2C,2D,3D", 5, "9H", "JH"},
    {"against a shot, void, the shooter still to play to a trick it may take: the lowest card, not the "
     "short club's King",
     "5C,KC,8H,QH", "9D", "QS,4D", "KD,3D", "", "3H,4H,5H,6H", "", "2C,2D,3D", 5, "5C", "QH"},
    {"North has every point but has played under East's King: this trick's points go apart, so the "
     "short club's King goes",
     "5C,KC,8H,QH", "9D,KD", "QS,4D", "2D,3D", "", "3H,4H,5H,6H", "", "2C,2D,3D", 5, "KC", "QH"},
    {"against a shot, leading: a suit the shooter lacks, so the others may throw points on it", "4C,9C,5D,TD",
     "", "JD,KC,QS", "6D,8D,3S,7S", "QC,2D,4S", "3H,4H,5H,6H", "", "2C,2D,3D", 5, "4C", "5D"},
};

// South (seat 0) to play after `trick`, led by the seat that many places before South.
LeanPosition Position(const LeanRules& rules, const CarefulCase& c) {
    LeanPosition p;
    p.round = int8_t(c.round);
    p.hands = {SetOf(c.hand), SetOf(c.west), SetOf(c.north), SetOf(c.east)};
    p.won[2] = SetOf(c.taken);
    p.won[1] = SetOf(c.points);
    p.heartsBroken = (p.won[1] | p.won[2]) & SuitBits(kHearts);
    for (Card led : Cards(c.suitsLed))
        ++p.suitRounds[size_t(CardSuit(led))];
    PlayBeforeSouth(p, rules, c.trick);
    return p;
}

TEST(CarefulOpponent, PlaysAsCarefulPlayersDo) {
    LeanRules rules;
    for (const CarefulCase& c : kCases) {
        const LeanPosition p = Position(rules, c);
        ASSERT_EQ(p.toPlay, 0) << c.name;
        const CardSet legal = p.LegalMoves(rules);
        EXPECT_EQ(CarefulOpponentCard(p, rules, legal), Cards(c.card)[0]) << c.name;
        EXPECT_EQ(RolloutCard(p, rules, legal, true), Cards(c.rolloutPolicy)[0]) << c.name;
    }
}

// A careful opponent against a seat that has taken every point plays the rollout policy's
// defence: it takes the trick from that seat where it can.
TEST(CarefulOpponent, DefendsAgainstASeatGoingForEveryPoint) {
    LeanRules rules;
    const CarefulCase c{"", "AD,3D,2C", "9D,4D", "", "", "", "", "", "", 6, "", ""};
    LeanPosition p = Position(rules, c);
    p.won[size_t(p.leader)] = SetOf("2H,3H,4H,5H");
    EXPECT_EQ(CarefulOpponentCard(p, rules, p.LegalMoves(rules)), Cards("AD")[0]);
}

// Every card the careful opponent answers is one the rules allow, through whole hands.
TEST(CarefulOpponent, PlaysOnlyLegalCardsThroughWholeHands) {
    LeanRules rules;
    for (int deal = 0; deal < 200; ++deal) {
        LeanPosition p;
        std::vector<Card> deck;
        for (int c = 0; c < 52; ++c)
            deck.push_back(Card((c * 17 + deal * 5) % 52));
        for (int i = 0; i < 52; ++i)
            p.hands[size_t((i + deal) % 4)] |= CardBit(deck[size_t(i)]);
        for (int s = 0; s < 4; ++s)
            if (p.hands[size_t(s)] & CardBit(kTwoOfClubs)) p.leader = p.toPlay = int8_t(s);
        while (!p.HandOver()) {
            const CardSet legal = p.LegalMoves(rules);
            const int card = CarefulOpponentCard(p, rules, legal);
            ASSERT_TRUE(card >= 0 && (legal & CardBit(card)))
                << "deal " << deal << ", round " << int(p.round);
            p.Play(rules, card);
        }
    }
}

}  // namespace
