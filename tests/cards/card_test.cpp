// Card text forms and the seat helpers.
#include <gtest/gtest.h>

#include "cards/card.h"

namespace {

// Pairs a typed name with the card it must parse to; kNoCard marks a text that must be refused.
struct NameCase {
    const char* text;
    Card value;
};

// A card's number is thirteen times its suit plus its rank, with diamonds first and the two as
// rank 0. Hearts start at 26 and the ten is rank 8, so TH is 34; the ace of spades is 39 + 12 =
// 51.
TEST(CardNames, ParseReadsOnlyExactTwoCharacterUpperCaseNames) {
    const NameCase cases[] = {
        {"TH", Card(34)},
        {"th", kNoCard},
        {"10H", kNoCard},
        {"QS", kQueenOfSpades},
        {"JD", kJackOfDiamonds},
        {"2C", kTwoOfClubs},
        {"AS", Card(51)},
        {"2D", Card(0)},
        {"LJ", kLowJoker},
        {"HJ", kHighJoker},
        {"", kNoCard},
        {"Q", kNoCard},
        {" S", kNoCard},
        {"QX", kNoCard},
        {"1S", kNoCard},
        {"Qs", kNoCard},
        // The jokers' letters mean nothing with a suit, nor a rank with the jokers' letter.
        {"LD", kNoCard},
        {"HS", kNoCard},
        {"HD", kNoCard},
        {"LC", kNoCard},
        {"2J", kNoCard},
        {"AJ", kNoCard},
        {"JJ", kNoCard},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseCardName(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(CardNames, EveryCardNameParsesBackToItsValue) {
    // The range takes in the 52 suited cards and both jokers; 54 is the first number past them and
    // prints as question marks below.
    for (int n = 0; n < 54; ++n) {
        const Card v{n};
        EXPECT_EQ(ParseCardName(CardName(v)), v) << CardName(v);
    }
}

TEST(CardNames, UnknownValuesPrintAsQuestionMarks) {
    EXPECT_EQ(CardName(Card{49}), "QS");
    EXPECT_EQ(CardName(kNoCard), "??");
    EXPECT_EQ(CardName(Card{54}), "??");
    EXPECT_EQ(CardName(Card{-1}), "??");
}

TEST(CardNames, CardListsJoinWithCommasAndSkipEmptySlots) {
    EXPECT_EQ(CardList(std::vector<Card>{}), "");
    // The empty slot leaves no doubled comma behind, and the cards keep the order they were given
    // in.
    EXPECT_EQ(CardList(std::vector<Card>{Card{51}, kNoCard, Card{37}, Card{13}}), "AS,KH,2C");
}

TEST(CardHelpers, SuitAndRankOfJokersAndNothing) {
    EXPECT_EQ(CardSuit(kNoCard), kNone);
    EXPECT_EQ(CardRank(kNoCard), kNone);
    EXPECT_EQ(CardSuit(kLowJoker), kSpades);
    // The jokers continue the spades past the ace at rank 12, so they take ranks 13 and 14.
    EXPECT_EQ(CardRank(kLowJoker), 13);
    EXPECT_EQ(CardRank(kHighJoker), 14);
    EXPECT_EQ(CardValue(kSpades, kRankQueen), kQueenOfSpades);
    EXPECT_EQ(CardValue(kNoTrump, kRankQueen), kNoCard);
    EXPECT_EQ(CardValue(kSpades, kNoRank), kNoCard);
}

TEST(SeatHelpers, NamesLettersAndWrapping) {
    EXPECT_EQ(SeatName(kSouth), "South");
    EXPECT_EQ(SeatName(kEast), "East");
    EXPECT_EQ(SeatName(kTeamNorthSouth), "North/South");
    EXPECT_EQ(SeatName(kTeamWestEast), "West/East");
    // Seat numbers outside the table have names too, and the lobby's ends in a space that belongs
    // to the expected text.
    EXPECT_EQ(SeatName(Seat{-1}), "All players");
    EXPECT_EQ(SeatName(Seat{25}), "Lobby ");
    EXPECT_EQ(SeatName(Seat{7}), "Host");
    EXPECT_EQ(SeatOfLetter("west"), kWest);
    EXPECT_EQ(SeatOfLetter("E"), kEast);
    EXPECT_EQ(SeatOfLetter("x"), kNoSeat);
    // Wrapping works in both directions around four seats: -1 becomes 3, and 5 becomes 1.
    EXPECT_EQ(WrapSeat(-1), 3);
    EXPECT_EQ(WrapSeat(5), 1);
    EXPECT_EQ(SuitBaseOfLetter("Hearts"), 26);
    EXPECT_EQ(RankWord(kRankAce), "Ace");
    EXPECT_EQ(SuitWord(kNoTrump), "No Trump");
}

}  // namespace
