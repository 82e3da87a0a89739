// The seeded generator must give the same deal from the same seed on every machine.
#include <gtest/gtest.h>

#include <climits>

#include "cards/random_source.h"
#include "game/deck.h"
#include "model/hands.h"
#include "model/players.h"
#include "support/test_game.h"

namespace {

// Each state is the previous one times 16807, modulo 2^31 - 1. From 1 come 16807 and then 16807 *
// 16807 = 282475249; the third product is the first to pass the modulus and be reduced.
TEST(SeededGenerator, FollowsTheMinimalStandardSequenceFromStateOne) {
    TestGame t;
    RandomSource& random = t.game.Random();
    random.SeedRandom(1);
    const int32_t expected[] = {16807, 282475249, 1622650073, 984943658, 1144108930};
    for (int32_t value : expected) {
        random.RandomSingle(kSeededMode);
        EXPECT_EQ(random.State(), value);
    }
}

TEST(SeededGenerator, ExtremeSeedsAreReducedIntoRangeInsteadOfOverflowing) {
    TestGame t;
    RandomSource& random = t.game.Random();
    // The multiples of 2^31 - 1 matter most: plain reduction turns them into 0, and a generator
    // that only multiplies would stay at 0 for good. The negative seeds check that a signed
    // remainder does not leave the state below 1.
    const int64_t seeds[] = {INT32_MIN, 2147483647, 2LL * 2147483647, -2147483647, INT64_MIN, 1};
    for (int64_t seed : seeds) {
        const int32_t state = random.SeedRandom(seed);
        EXPECT_GE(state, 1) << seed;
        EXPECT_LE(state, 2147483646) << seed;
        // Same seed, same state: the clock was not consulted.
        EXPECT_EQ(random.SeedRandom(seed), state) << seed;
        const float r = random.RandomSingle(kSeededMode);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
    }
}

TEST(SeededGenerator, RandomIntOrdersItsBoundsAndClampsAnExactOne) {
    TestGame t;
    RandomSource& random = t.game.Random();
    for (int i = 0; i < 500; ++i) {
        // The bounds are given high first on purpose; both orders must mean the range from 2 to 5.
        const int n = random.RandomInt(5, 2, kSeededMode);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, 5);
    }
    // From this state the next value is 2^31 - 2, which rounds to 1.0 in single precision.
    random.SeedRandom(739806647);
    // Scaling 1.0 over the four values from 2 to 5 would give 2 + 4 = 6, one past the top, so the
    // result has to be held at 5.
    EXPECT_EQ(random.RandomInt(2, 5, kSeededMode), 5);
    EXPECT_EQ(random.State(), 2147483646);
}

TEST(Deal, OneSeedGivesOneDeal) {
    TestGame a, b;
    a.game.Deck().ShuffleCards(12345);
    b.game.Deck().ShuffleCards(12345);
    for (Seat seat : AllSeats()) {
        EXPECT_EQ(a.game.Hands().GetCardsString(seat), b.game.Hands().GetCardsString(seat));
        EXPECT_EQ(a.game.Hands().CountCards(seat), 13);
    }
    TestGame c;
    c.game.Deck().ShuffleCards(12346);
    // A neighbouring seed must change the hand; otherwise a shuffle that ignored its seed would
    // pass the checks above.
    EXPECT_NE(a.game.Hands().GetCardsString(kSouth), c.game.Hands().GetCardsString(kSouth));
}

TEST(Deal, DealsOneCardAtATimeStartingLeftOfTheDealer) {
    TestGame t;
    // The dealer has to be set before the shuffle, because ShuffleCards also deals.
    t.game.Players().SetDealer(kNorth);
    t.game.Deck().ShuffleCards(99);
    const auto& deck = t.game.Deck().DeckOrder();
    // East sits after North, so East gets deck cards 0, 4, 8, ... and South 1, 5, 9, ...
    EXPECT_EQ(t.game.Hands().GetCard(kEast, 0), deck[0]);
    EXPECT_EQ(t.game.Hands().GetCard(kSouth, 0), deck[1]);
    EXPECT_EQ(t.game.Hands().GetCard(kWest, 0), deck[2]);
    // North, as dealer, is served last in each round, so its thirteenth card is number 12 * 4 + 3
    // = 51, the last of the deck.
    EXPECT_EQ(t.game.Hands().GetCard(kNorth, 12), deck[51]);
}

TEST(Deal, ThreeSeatsLeaveThirteenCardsOut) {
    TestGame t;
    t.game.Players().SetNotPlaying(kNorth, true);
    t.game.Deck().ShuffleCards(7);
    const Hands& hand = t.game.Hands();
    EXPECT_EQ(hand.CountCards(kNorth), 0);
    int held = 0;
    for (Seat seat : AllSeats())
        held += hand.CountCards(seat);
    EXPECT_EQ(held, 39);
    // Three hands of thirteen use up deck positions 0 to 38. The rest stay in the deck order but
    // belong to nobody.
    for (int i = 39; i < 52; ++i)
        EXPECT_EQ(hand.WhoHasCardValue(t.game.Deck().DeckOrder()[size_t(i)]), kNoSeat);
}

}  // namespace
