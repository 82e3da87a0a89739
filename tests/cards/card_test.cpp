// Card text forms and the seat helpers.
#include <gtest/gtest.h>

#include "cards/card.h"

namespace {

struct NameCase {
    const char* text;
    Card value;
};

TEST(CardNames, ParseReadsOnlyExactTwoCharacterUpperCaseNames) {
    const NameCase cases[] = {
        {"TH", 34},
        {"th", kNoCard},
        {"10H", kNoCard},
        {"QS", kQueenOfSpades},
        {"JD", kJackOfDiamonds},
        {"2C", kTwoOfClubs},
        {"AS", 51},
        {"2D", 0},
        {"LJ", kLowJoker},
        {"HJ", kHighJoker},
        {"", kNoCard},
        {"Q", kNoCard},
        {" S", kNoCard},
        {"QX", kNoCard},
        {"1S", kNoCard},
        {"Qs", kNoCard},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCardName(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(CardNames, EveryCardNameParsesBackToItsValue) {
    for (Card v = 0; v < 54; ++v)
        EXPECT_EQ(ParseCardName(CardName(v)), v) << CardName(v);
}

TEST(CardNames, UnknownValuesPrintAsQuestionMarks) {
    EXPECT_EQ(CardName(49), "QS");
    EXPECT_EQ(CardName(kNoCard), "??");
    EXPECT_EQ(CardName(54), "??");
    EXPECT_EQ(CardName(-1), "??");
}

TEST(CardNames, CardListsJoinWithCommasAndSkipEmptySlots) {
    EXPECT_EQ(CardList(std::vector<Card>{}), "");
    EXPECT_EQ(CardList(std::vector<Card>{51, kNoCard, 37, 13}), "AS,KH,2C");
}

TEST(CardHelpers, SuitAndRankOfJokersAndNothing) {
    EXPECT_EQ(CardSuit(kNoCard), kNone);
    EXPECT_EQ(CardRank(kNoCard), kNone);
    EXPECT_EQ(CardSuit(kLowJoker), kSpades);
    EXPECT_EQ(CardRank(kLowJoker), 13);
    EXPECT_EQ(CardRank(kHighJoker), 14);
    EXPECT_EQ(CardValue(kRankQueen, kSpades), kQueenOfSpades);
    EXPECT_EQ(CardValue(kRankQueen, kNoTrump), kNoCard);
    EXPECT_EQ(CardValue(kNone, kSpades), kNoCard);
}

TEST(SeatHelpers, NamesLettersAndWrapping) {
    EXPECT_EQ(SeatName(0), "South");
    EXPECT_EQ(SeatName(3), "East");
    EXPECT_EQ(SeatName(200), "North/South");
    EXPECT_EQ(SeatName(100), "West/East");
    EXPECT_EQ(SeatName(-1), "All players");
    EXPECT_EQ(SeatName(25), "Lobby ");
    EXPECT_EQ(SeatName(7), "Host");
    EXPECT_EQ(SeatOfLetter("west"), kWest);
    EXPECT_EQ(SeatOfLetter("E"), kEast);
    EXPECT_EQ(SeatOfLetter("x"), kNoSeat);
    EXPECT_EQ(WrapSeat(-1), 3);
    EXPECT_EQ(WrapSeat(5), 1);
    EXPECT_EQ(SuitBaseOfLetter("Hearts"), 26);
    EXPECT_EQ(RankWord(kRankAce), "Ace");
    EXPECT_EQ(SuitWord(kNoTrump), "No Trump");
}

}  // namespace
