// Deals of the unseen cards always agree with what the seat has seen: the sizes of the hands,
// the suits a seat has shown it lacks, the cards the seat passed and to whom. And the search on
// top of them answers the same card for the same seed.
#include <gtest/gtest.h>

#include "ai/champion.h"
#include "ai/seat_knowledge.h"
#include "card_sets.h"
#include "support/test_game.h"

namespace {

struct KnowledgeCase {
    const char* name;
    const char* own;          // South's hand
    const char* gone;         // cards played in earlier tricks
    std::array<int, 4> size;  // cards each seat holds now; 0 for a seat out of the hand
    const char* voids;        // "W:SH N:C" — seat letter, then the suits it lacks
    const char* known;        // "E:AS,KS" — cards South passed that are still out there
    const char* always;       // "W:KS" — cards that can only be where the others' voids put them
    // No seat is forced to a whole suit, so every seat not void in a suit gets some of it.
    bool spread;
};

const KnowledgeCase kCases[] = {
    {"shown voids and a passed card",
     "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC",
     "2D,3D,4D,5D,2S,3S,4S,5S,2H,3H,4H,5H",
     {10, 10, 10, 10},
     "W:SH N:C",
     "E:AS",
     "E:AS",
     true},
    {"a seat left with one suit",
     "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC",
     "",
     {13, 13, 13, 13},
     "W:DH",
     "",
     "W:2S,W:AS,W:QS",
     false},
    {"two seats void where the third must hold the whole suit",
     "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC",
     "",
     {13, 13, 13, 13},
     "W:D N:D",
     "",
     "E:2D,E:AD,E:9D",
     false},
    {"three seats: the cards never dealt",
     "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC",
     "",
     {13, 13, 13, 0},
     "W:H",
     "N:QS",
     "N:QS",
     true},
    {"passed cards and voids together",
     "2H,3H,4H,5H,6H,7H,8H",
     "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC,KD,QD,JD,TD,9D,8D,7D",
     {7, 9, 8, 8},
     "W:CD N:CS",
     "W:AH,KH N:QH",
     "W:AH,W:KH,N:QH",
     true},
};

SeatKnowledge KnowledgeFrom(const KnowledgeCase& c) {
    SeatKnowledge k;
    k.seat = kSouth;
    k.table.seatsPlaying = 0;
    for (int s = 0; s < 4; ++s) {
        k.handSize[size_t(s)] = int8_t(c.size[size_t(s)]);
        if (c.size[size_t(s)] > 0) k.table.seatsPlaying |= uint8_t(1 << s);
    }
    k.table.hands[0] = SetOf(c.own);
    k.table.won[0] = SetOf(c.gone);  // who won them does not matter to the deal
    k.table.round = int8_t(14 - c.size[0]);
    k.unseen = kAllCards & ~SetOf(c.own) & ~SetOf(c.gone);
    const std::string voids = c.voids;
    for (size_t at = 0; at < voids.size();) {
        const int seat = SeatOfLetter(voids.substr(at, 1));
        for (at += 2; at < voids.size() && voids[at] != ' '; ++at)
            k.voidSeats[size_t(SuitBaseOfLetter(voids.substr(at, 1)) / 13)] |= uint8_t(1 << seat);
        ++at;
    }
    const std::string known = c.known;
    for (size_t at = 0; at < known.size();) {
        const size_t end = std::min(known.find(' ', at), known.size());
        const int seat = SeatOfLetter(known.substr(at, 1));
        k.known[size_t(seat)] |= SetOf(known.substr(at + 2, end - at - 2));
        at = end + 1;
    }
    return k;
}

TEST(SeatKnowledge, EveryDealAgreesWithWhatTheSeatHasSeen) {
    for (const KnowledgeCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const SeatKnowledge k = KnowledgeFrom(c);
        // The suit letters of the fixture must have parsed into voids.
        ASSERT_NE(k.voidSeats[0] | k.voidSeats[1] | k.voidSeats[2] | k.voidSeats[3], 0);
        SearchRandom random(42);
        std::array<CardSet, 4> everHeld{};
        for (int n = 0; n < 300; ++n) {
            LeanPosition deal;
            SampleDeal(k, random, deal);
            ASSERT_TRUE(DealAgrees(k, deal)) << n;
            for (int s = 0; s < 4; ++s)
                everHeld[size_t(s)] |= deal.hands[size_t(s)];
            const std::string always = c.always;
            for (size_t at = 0; at < always.size();) {
                const size_t end = std::min(always.find(',', at), always.size());
                const int seat = SeatOfLetter(always.substr(at, 1));
                const Card card = ParseCardName(always.substr(at + 2, end - at - 2));
                EXPECT_TRUE(deal.hands[size_t(seat)] & CardBit(card)) << always.substr(at, end - at);
                at = end + 1;
            }
        }
        // Nothing is ruled out that the seat has not seen ruled out: a seat that may hold cards
        // of a suit gets some of them in some deal.
        if (!c.spread) continue;
        for (int s = 1; s < 4; ++s) {
            if (!k.table.Plays(s)) continue;
            for (int suit = 0; suit < 4; ++suit) {
                CardSet open = SuitBits(suit) & k.unseen;
                for (CardSet held : k.known)
                    open &= ~held;
                if (!k.IsVoid(s, suit) && open) {
                    EXPECT_TRUE(everHeld[size_t(s)] & open) << s << " " << suit;
                }
            }
        }
    }
}

constexpr int kDeals = 3000;
using HeldCounts = std::array<std::array<int, 52>, 4>;

// South holds the thirteen clubs; how often each other hand holds each card over kDeals deals,
// every one of which must agree with what South knows.
HeldCounts CountHolders(SeatKnowledge& k, uint64_t seed) {
    k.seat = kSouth;
    k.table.hands[0] = SetOf("2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC");
    k.unseen = kAllCards & ~k.table.hands[0];
    k.handSize = {13, 13, 13, 13};
    SearchRandom random(seed);
    HeldCounts held{};
    for (int n = 0; n < kDeals; ++n) {
        LeanPosition deal;
        SampleDeal(k, random, deal);
        EXPECT_TRUE(DealAgrees(k, deal)) << n;
        for (int s = 1; s < 4; ++s)
            for (CardSet rest = deal.hands[size_t(s)]; rest; rest &= rest - 1)
                ++held[size_t(s)][size_t(LowestCard(rest))];
    }
    return held;
}

// Before anyone shows a void (the pass, the first tricks) the deal is a shuffle shared out: it
// must still agree with what the seat knows, and give each unseen card to each hand with room
// for it equally often.
TEST(SeatKnowledge, WithNoVoidShownEveryHandIsAsLikelyToHoldEachCard) {
    SeatKnowledge k;
    const HeldCounts held = CountHolders(k, 7);
    SearchRandom random(7);
    for (CardSet rest = k.unseen; rest; rest &= rest - 1)
        for (int s = 1; s < 4; ++s)
            EXPECT_NEAR(held[size_t(s)][size_t(LowestCard(rest))], kDeals / 3, 150)
                << s << " " << LowestCard(rest);

    // A card passed to West stays there; at a table of three the cards never dealt stay out.
    k.known[1] = SetOf("AC");
    k.table.hands[0] = SetOf("2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AD");
    k.unseen = kAllCards & ~k.table.hands[0];
    k.table.seatsPlaying = 0x7;
    k.handSize = {13, 13, 13, 0};
    for (int n = 0; n < 200; ++n) {
        LeanPosition deal;
        SampleDeal(k, random, deal);
        ASSERT_TRUE(DealAgrees(k, deal)) << n;
        EXPECT_TRUE(deal.hands[1] & CardBit(Cards("AC")[0]));
    }
}

// Once a seat shows a void the deal is drawn suit by suit, and the suits every seat may hold are
// shared out last: each of their cards must still go to each hand as often as its room says.
// West lacks diamonds, so North and East hold them, and West takes half the spades and hearts.
TEST(SeatKnowledge, WithAVoidShownTheOtherSuitsGoWhereThereIsRoom) {
    SeatKnowledge k;
    k.voidSeats[kDiamonds] = uint8_t(1 << 1);
    const HeldCounts held = CountHolders(k, 11);
    for (CardSet rest = k.unseen; rest; rest &= rest - 1) {
        const int card = LowestCard(rest);
        const bool diamond = card / 13 == kDiamonds;
        const std::array<int, 4> expected = diamond
                                                ? std::array<int, 4>{0, 0, kDeals / 2, kDeals / 2}
                                                : std::array<int, 4>{0, kDeals / 2, kDeals / 4, kDeals / 4};
        for (int s = 1; s < 4; ++s)
            EXPECT_NEAR(held[size_t(s)][size_t(card)], expected[size_t(s)], 150) << s << " " << card;
    }
}

TEST(SeatKnowledge, APassedCardGoesToTheReceiverOfEachDirection) {
    const struct {
        uint8_t playing;
        int passer, direction, index, receiver;
    } cases[] = {
        {0xF, 0, 1, 0, 1}, {0xF, 0, 3, 0, 3},  {0xF, 0, 2, 0, 2},  {0xF, 0, 0, 0, 0},
        {0xF, 2, 1, 0, 3}, {0xF, 0, -2, 0, 1}, {0xF, 0, -2, 1, 2}, {0xF, 0, -2, 2, 3},
        {0x7, 0, 2, 0, 2}, {0x7, 0, 3, 0, 2},  {0x7, 2, 1, 0, 0},  {0x7, 1, -2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PassReceiverAmong(c.playing, c.passer, c.direction, c.index), c.receiver)
            << int(c.playing) << " " << c.passer << " " << c.direction << " " << c.index;
}

TEST(Champion, TheSameSeedGivesTheSameCardAndPass) {
    const SeatKnowledge k = KnowledgeFrom(kCases[0]);
    LeanRules rules;
    ChampionSettings settings;
    settings.rollouts = 300;
    SeatKnowledge leading = k;
    leading.table.toPlay = 0;
    const int first = SearchPlay(leading, rules, settings);
    EXPECT_NE(first, -1);
    EXPECT_TRUE(leading.table.hands[0] & CardBit(first));
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(SearchPlay(leading, rules, settings), first);

    const CardSet hand = SetOf("2C,3C,4D,9D,KD,5H,JH,AH,3S,QS,KS,AS,TC");
    const CardSet pass = SearchPass(hand, 0, 0xF, 1, rules, settings);
    EXPECT_EQ(CardCount(pass), 3);
    EXPECT_EQ(pass & ~hand, 0u);
    EXPECT_EQ(SearchPass(hand, 0, 0xF, 1, rules, settings), pass);
}

// Every point of the hand is taken, so no deal tells the seat's two discards apart: it sheds
// its higher card, as its rollouts would, and keeps the low one (the lower card alone would be
// the search's first choice).
TEST(Champion, ChoicesNoDealTellsApartGoToTheRolloutPolicysCard) {
    SeatKnowledge k;
    k.seat = kSouth;
    LeanPosition& t = k.table;
    t.hands[0] = SetOf("5D,9C");
    const CardSet trick = SetOf("2S,3S,4S");
    const CardSet out = SetOf("7D,8D,TC");
    const CardSet hearts = SuitBits(kHearts);
    t.won[2] = hearts;
    t.won[1] = kAllCards & ~hearts & ~t.hands[0] & ~trick & ~out;
    t.firstHeartsWinner = 2;
    t.tricksTaken = {0, 6, 5, 0};
    t.round = 12;
    t.leader = 1;
    t.trick = {-1, int8_t(Cards("2S")[0]), int8_t(Cards("3S")[0]), int8_t(Cards("4S")[0])};
    t.played = 3;
    t.suitLed = kSpades;
    t.toPlay = 0;
    t.heartsBroken = true;
    t.RecountWinner();
    k.handSize = {2, 1, 1, 1};
    k.unseen = out;
    LeanRules rules;
    ChampionSettings settings;
    settings.rollouts = 200;
    for (uint64_t seed : {1, 2}) {
        settings.seed = seed;
        EXPECT_EQ(SearchPlay(k, rules, settings), int(Cards("9C")[0])) << "seed " << seed;
    }
}

// A hand that takes nearly every trick. Among players who defend it passes high cards as ever;
// at a table it has read as duckers it keeps its winners and passes its lowest cards, to take
// every point.
TEST(Champion, AtATableOfDuckersAStrongHandPassesForTheMoon) {
    LeanRules rules;
    const ChampionSettings settings;
    const CardSet hand = SetOf("AH,KH,QH,JH,TH,9H,AS,KS,AC,KC,AD,2C,3D");
    const CardSet lowest = SetOf("2C,3D,9H,TH");
    const CardSet careful = SearchPass(hand, 0, 0xF, 1, rules, settings);
    EXPECT_NE(careful & ~lowest, 0u) << careful;
    const CardSet ducking = SearchPass(hand, 0, 0xF, 1, rules, settings, {0.05, 0.05, 0.05, 0.05});
    EXPECT_EQ(ducking & ~lowest, 0u) << ducking;
}

// Nothing in this hand but the Queen is worth passing for its own sake, and its two low
// diamonds are not among its highest cards: passed with the Queen they leave the seat free to
// throw clubs, hearts and its last spade whenever diamonds are led.
TEST(Champion, ALowHandPassesItsShortSuitWhole) {
    LeanRules rules;
    ChampionSettings settings;
    const CardSet hand = SetOf("QS,2S,2D,3D,2C,3C,4C,5C,6C,7C,8C,2H,3H");
    for (uint64_t seed : {1, 2, 3}) {
        settings.seed = seed;
        EXPECT_EQ(SearchPass(hand, 0, 0xF, 1, rules, settings, {0.99, 0.99, 0.99, 0.99}), SetOf("QS,2D,3D"))
            << "seed " << seed;
    }
}

}  // namespace
