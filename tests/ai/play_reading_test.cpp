// Reading the others' hands from their play: a deal in which every seat would have played just
// as it did is no surprise, and one in which a seat would have played another card is.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ai/play_reading.h"
#include "ai/rollout_policy.h"
#include "ai/table_reading.h"
#include "card_sets.h"
#include "support/test_game.h"

namespace {

struct ReadingCase {
    const char* name;
    const char* west;
    const char* north;
    const char* east;
    int surprises;  // of the plain policy, every seat plain
};

// South holds AC,4D,2S. Play so far: West 2C, North 5C, East 3C, South AC; South 4D, West 9D,
// North 7D, East JD. West then holds KH, North KD and East 8C.
const ReadingCase kCases[] = {
    {"the cards as they lie", "KH", "KD", "8C", 0},
    {"West's King of Hearts with North: both still had one way to play", "KD", "KH", "8C", 0},
    {"East with the King of Diamonds would have shed it last to a clean trick", "KH", "8C", "KD", 1},
};

// Plays `plays` (by `seats`, West leading) from the start of a hand in which each seat held its
// `hands` and the cards it plays. Answers what South (seat 0) has seen; `deal` is the position
// after the plays, each seat holding `hands`.
SeatKnowledge Replay(const LeanRules& rules, const std::array<CardSet, 4>& hands,
                     const std::vector<const char*>& plays, const std::vector<int>& seats,
                     LeanPosition& deal) {
    LeanPosition p;
    p.hands = hands;
    SeatKnowledge k;
    for (size_t i = 0; i < plays.size(); ++i)
        p.hands[size_t(seats[i])] |= SetOf(plays[i]);
    p.leader = p.toPlay = 1;
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(p.toPlay, seats[i]) << plays[i];
        k.NotePlay(seats[i], Cards(plays[i])[0]);
        p.Play(rules, Cards(plays[i])[0]);
    }
    k.seat = 0;
    k.table = p;
    deal = p;
    deal.hands = hands;
    return k;
}

TEST(PlayReading, ADealIsASurpriseWhereASeatWouldHavePlayedOtherwise) {
    LeanRules rules;
    const std::vector<const char*> plays = {"2C", "5C", "3C", "AC", "4D", "9D", "7D", "JD"};
    const std::vector<int> seats = {1, 2, 3, 0, 0, 1, 2, 3};
    for (const ReadingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        LeanPosition deal;
        const SeatKnowledge k =
            Replay(rules, {SetOf("2S"), SetOf(c.west), SetOf(c.north), SetOf(c.east)}, plays, seats, deal);
        EXPECT_EQ(Surprises(k, deal, rules, 0), c.surprises);
    }
}

// One trick: West leads the two of clubs, North ducks with the five though it holds the King,
// East takes it with the Ace though it holds the three. North played as a seat that only ducks,
// East as a careful one that sheds its high card on the first trick.
TEST(PlayReading, EachSeatsPlaysFitOnePolicyOrTheOther) {
    LeanRules rules;
    LeanPosition p;
    p.hands = {SetOf("4C,2S"), SetOf("2C,9D"), SetOf("5C,KC"), SetOf("AC,3C")};
    p.leader = p.toPlay = 1;
    SeatKnowledge k;
    for (const char* card : {"2C", "5C", "AC", "4C"}) {
        k.NotePlay(p.toPlay, Cards(card)[0]);
        p.Play(rules, Cards(card)[0]);
    }
    k.seat = 0;
    k.table = p;
    const PlayFit fit = FitOfPlay(k, p, rules);
    EXPECT_EQ(fit.plainOnly, (std::array<int, 4>{0, 0, 1, 0}));
    EXPECT_EQ(fit.carefulOnly, (std::array<int, 4>{0, 0, 0, 1}));
}

// North takes the Queen and a heart on the second trick and then cashes its Ace of Spades, as a
// seat going for every point does; a careful seat that does not dare would have led its low heart.
// A deal that makes North daring explains the lead, one that makes it only careful does not.
TEST(PlayReading, ASeatThatShootsIsNoSurpriseInADealThatMakesItDaring) {
    LeanRules rules;
    LeanPosition deal;
    const SeatKnowledge k =
        Replay(rules, {SetOf("9H,5S"), SetOf("AD,6D"), SetOf("2H,3H,4H"), SetOf("3S,8D")},
               {"2C", "AC", "3C", "4C", "KC", "QS", "7H", "5C", "AS"}, {1, 2, 3, 0, 2, 3, 0, 1, 2}, deal);
    // Every seat careful; North also daring, or not.
    constexpr uint8_t kCareful = 0xF;
    constexpr uint8_t kNorthDaring = kCareful | (1 << (2 + kDaringShift));
    EXPECT_EQ(Surprises(k, deal, rules, kNorthDaring), 0);
    EXPECT_EQ(Surprises(k, deal, rules, kCareful), 1);
}

TEST(TableReading, AHandCountsOnceTheNextHandBegins) {
    TableReading reading;
    const std::array<std::string, 4> names{"", "Duck", "Care", "Fresh"};
    PlayFit fit;
    fit.plainOnly = {0, 3, 1, 0};
    fit.carefulOnly = {0, 0, 2, 0};
    reading.Note(0, 20, names, fit);
    // Later in the same hand the fit has grown: it replaces the earlier note.
    fit.plainOnly = {0, 6, 1, 0};
    reading.Note(0, 40, names, fit);
    EXPECT_DOUBLE_EQ(reading.CarefulChance("Duck"), 0.5) << "nothing counts before the hand is over";

    reading.Note(0, 2, names, PlayFit{});
    EXPECT_LT(reading.CarefulChance("Duck"), 0.1);
    EXPECT_GT(reading.CarefulChance("Care"), 0.5);
    EXPECT_DOUBLE_EQ(reading.CarefulChance("Fresh"), 0.5);
    EXPECT_DOUBLE_EQ(reading.CarefulChance("Nobody"), 0.5);

    // However many hands it reads, a player may still surprise it.
    for (int hand = 0; hand < 20; ++hand) {
        reading.Note(0, 48, names, fit);
        reading.Note(0, 1, names, PlayFit{});
    }
    EXPECT_GE(reading.CarefulChance("Duck"), 0.01);
}

}  // namespace
