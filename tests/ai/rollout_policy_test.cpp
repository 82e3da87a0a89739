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
    {"last to a spade trick the King wins: the careful seat drops the Queen under it", "QS,9S,2D", "3S,KS,5S",
     4, "9S", "QS"},
};

// South to play `hand` in `round` after the cards of `trick`, led by the seat that many places
// before South (West is seat 1); `others` are the cards the others still hold.
LeanPosition SouthToPlay(const LeanRules& rules, const char* hand, const char* trick, int round,
                         CardSet others = 0) {
    LeanPosition p;
    p.round = int8_t(round);
    p.heartsBroken = round > 4;
    p.hands[0] = SetOf(hand);
    p.hands[1] = others;
    PlayBeforeSouth(p, rules, trick);
    return p;
}

TEST(RolloutPolicy, PlainAndCarefulSeatsPlayTheirCards) {
    LeanRules rules;
    for (const PolicyCase& c : kPolicyCases) {
        const LeanPosition p = SouthToPlay(rules, c.hand, c.trick, c.round);
        ASSERT_EQ(p.toPlay, 0) << c.name;
        const CardSet legal = p.LegalMoves(rules);
        EXPECT_EQ(RolloutCard(p, rules, legal, false), Cards(c.plain)[0]) << c.name;
        EXPECT_EQ(RolloutCard(p, rules, legal, true), Cards(c.careful)[0]) << c.name;
    }
}

// A careful seat passes the Queen of Spades and the top spades unless low spades guard them, then
// a short suit whole, so it can throw its worst cards on that suit's tricks.
TEST(RolloutPolicy, ACarefulSeatPassesToVoidASuit) {
    const struct {
        const char* name;
        const char* hand;
        const char* pass;
    } cases[] = {
        {"the Queen beside two low spades goes, and the two diamonds with it",
         "QS,4S,2S,5D,3D,AC,KC,QC,9C,7C,9H,6H,2H", "QS,5D,3D"},
        {"the Queen kept behind four low spades; the single heart goes, then the highest cards",
         "QS,7S,5S,4S,2S,KD,8D,3D,AC,QC,9C,7C,4H", "4H,AC,KD"},
        {"no spade danger: the three clubs go, not the four diamonds",
         "9S,5S,7D,6D,4D,3D,QC,8C,2C,AH,KH,7H,3H", "QC,8C,2C"},
        {"a King of Spades without the Queen or low spades goes, and the two hearts with it",
         "KS,3S,9D,8D,7D,6D,AC,KC,QC,JC,TC,9H,8H", "KS,9H,8H"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CarefulPass(SetOf(c.hand)), SetOf(c.pass)) << c.name;
}

struct ShotCase {
    const char* name;
    const char* hand;
    const char* trick;
    const char* leaderWon;  // the points the trick's leader has taken: all of them so far
    const char* card;       // the card South plays
};

// North, who led, has taken every point so far. A careful seat takes the trick from it where it can,
// else keeps its high cards back for a later trick, and gives it no point card when void; a plain
// seat ducks and throws as ever.
TEST(RolloutPolicy, CarefulSeatsDefendAgainstAShot) {
    LeanRules rules;
    const ShotCase cases[] = {
        {"four hearts to North: the careful seat goes over its Nine", "AD,3D,2C", "9D,4D", "2H,3H,4H,5H",
         "AD"},
        {"the Queen and a heart to North: the same", "AD,3D,2C", "9D,4D", "QS,7H", "AD"},
        {"going over: the lowest card that takes the trick, the Ace kept for later", "AD,JD,3D", "9D,4D",
         "2H,3H,4H,5H", "JD"},
        {"void: the careful seat keeps its Queen and hearts from North, and its high club for a later trick",
         "QS,KH,9C,3C", "9D,4D", "2H,3H,4H,5H", "3C"},
        {"two hearts are no shot yet: the careful seat ducks", "AD,3D,2C", "9D,4D", "2H,3H", "3D"},
        {"North leads the Ace of Hearts: the careful seat keeps its Jack to take a later heart", "JH,6H,2C",
         "AH,7H", "2H,3H,4H,5H", "6H"},
    };
    for (const ShotCase& c : cases) {
        LeanPosition p = SouthToPlay(rules, c.hand, c.trick, 6);
        p.won[size_t(p.leader)] = SetOf(c.leaderWon);
        const CardSet legal = p.LegalMoves(rules);
        EXPECT_EQ(RolloutCard(p, rules, legal, true), Cards(c.card)[0]) << c.name;
    }
    LeanPosition p = SouthToPlay(rules, "AD,3D,2C", "9D,4D", 6);
    p.won[size_t(p.leader)] = SetOf("2H,3H,4H,5H");
    EXPECT_EQ(RolloutCard(p, rules, p.LegalMoves(rules), false), Cards("3D")[0])
        << "a plain seat still ducks";
}

// A seat out to take every point: it cashes the suit it commands, wins what it can, and keeps its
// point cards when it cannot follow.
TEST(RolloutPolicy, AShooterTakesWhatItCan) {
    LeanRules rules;
    const ShotCase cases[] = {
        {"leading: the spades it commands, from the top", "AS,KS,2D,3D", "", "", "AS"},
        {"second to a diamond: its highest, to keep the later seats under it", "3D,9D,KD", "5D", "", "KD"},
        {"last to a diamond: the lowest card that wins", "3D,9D,KD", "5D,6D,8D", "", "9D"},
        {"last, and nothing wins: the lowest", "3D,4D", "5D,6D,8D", "", "3D"},
        {"void: a card that is no point", "2H,5S,QS,9S", "5C,6C", "", "5S"},
    };
    for (const ShotCase& c : cases) {
        // The others hold the Ace of Diamonds: South commands spades and nothing else.
        const LeanPosition p = SouthToPlay(rules, c.hand, c.trick, 6, SetOf("AD,2S"));
        EXPECT_EQ(ShootingCard(p, p.LegalMoves(rules)), Cards(c.card)[0]) << c.name;
    }
}

// A daring careful seat goes for every point once it has taken every point so far; until then,
// or once another seat holds a point, it plays as any careful seat.
TEST(RolloutPolicy, ADaringSeatShootsOnceItHasEveryPoint) {
    LeanRules rules;
    constexpr uint8_t kCareful = 1;
    constexpr uint8_t kDaring = 1 | (1 << kDaringShift);
    struct DaringCase {
        const char* name;
        const char* southWon;
        const char* northWon;
        uint8_t mix;
        const char* card;  // South's lead
    };
    const DaringCase cases[] = {
        {"the Queen and a heart: the daring seat cashes its spades", "QS,7H", "", kDaring, "AS"},
        {"the same points, a careful seat that does not dare", "QS,7H", "", kCareful, "3D"},
        {"two hearts are no shot yet", "2H,3H", "", kDaring, "3D"},
        {"North holds a heart: the shot is gone", "QS,7H", "9H", kDaring, "3D"},
    };
    for (const DaringCase& c : cases) {
        LeanPosition p = SouthToPlay(rules, "AS,KS,2D,3D", "", 6, SetOf("AD,2S"));
        p.won[0] = SetOf(c.southWon);
        p.won[2] = SetOf(c.northWon);
        EXPECT_EQ(PolicyCard(p, rules, p.LegalMoves(rules), c.mix), Cards(c.card)[0]) << c.name;
    }
}

}  // namespace
