// Reading the others' hands from their play: a deal in which every seat would have played just
// as it did is no surprise, and one in which a seat would have played another card is.
#include <gtest/gtest.h>

#include "ai/play_reading.h"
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

TEST(PlayReading, ADealIsASurpriseWhereASeatWouldHavePlayedOtherwise) {
    LeanRules rules;
    const char* plays[] = {"2C", "5C", "3C", "AC", "4D", "9D", "7D", "JD"};
    const int seats[] = {1, 2, 3, 0, 0, 1, 2, 3};
    for (const ReadingCase& c : kCases) {
        LeanPosition deal;
        deal.hands = {SetOf("2S"), SetOf(c.west), SetOf(c.north), SetOf(c.east)};
        // The hand from its start: each seat's cards now and those it played.
        LeanPosition p;
        p.hands = deal.hands;
        SeatKnowledge k;
        for (size_t i = 0; i < std::size(plays); ++i)
            p.hands[size_t(seats[i])] |= SetOf(plays[i]);
        p.leader = p.toPlay = 1;
        for (size_t i = 0; i < std::size(plays); ++i) {
            ASSERT_EQ(p.toPlay, seats[i]) << c.name;
            k.NotePlay(seats[i], Cards(plays[i])[0]);
            p.Play(rules, Cards(plays[i])[0]);
        }
        k.seat = 0;
        k.table = p;
        deal.won = p.won;
        deal.round = p.round;
        deal.toPlay = p.toPlay;
        EXPECT_EQ(Surprises(k, deal, rules, 0), c.surprises) << c.name;
    }
}

}  // namespace
