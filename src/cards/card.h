// Cards, seats, suits and ranks as types of their own, and their text forms.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

// A seat and a card are both small numbers, and as plain integers one handed over for the other
// compiles without a word. Each is its own type: made from a number only on purpose, read back as
// a number freely (arithmetic, indexing, printing), never taken for the other. Default
// construction leaves the value unset, as the integer did, so arrays of them cost nothing more.
class Seat {
public:
    Seat() = default;
    constexpr explicit Seat(int value) : m_value(int16_t(value)) {}
    constexpr operator int() const { return m_value; }
    friend constexpr bool operator==(Seat, Seat) = default;
    friend constexpr auto operator<=>(Seat, Seat) = default;

private:
    // Held at full register width, as the seat parameters always were: compared as a short, a
    // seat against the team codes (100, 200) costs a slow instruction form on common processors.
    int m_value;
};

class Card {
public:
    Card() = default;
    constexpr explicit Card(int value) : m_value(int16_t(value)) {}
    // Not even on purpose: a card made from a seat is always a mistake.
    explicit Card(Seat) = delete;
    constexpr operator int16_t() const { return m_value; }
    friend constexpr bool operator==(Card, Card) = default;
    friend constexpr auto operator<=>(Card, Card) = default;
    friend bool operator==(Card, Seat) = delete;

private:
    int16_t m_value;
};

inline constexpr int16_t kNone = -2;  // no card, no seat, nothing found
inline constexpr Card kNoCard{-2};
inline constexpr Seat kNoSeat{-2};

// Suits and ranks are small numbers too, and CardValue takes one of each: handed over swapped,
// or with a seat or card in place of a suit, they used to compile. Same pattern as Card and Seat.
class Suit {
public:
    Suit() = default;
    constexpr explicit Suit(int value) : m_value(int16_t(value)) {}
    explicit Suit(Seat) = delete;
    explicit Suit(Card) = delete;
    constexpr operator int() const { return m_value; }
    friend constexpr bool operator==(Suit, Suit) = default;
    friend constexpr auto operator<=>(Suit, Suit) = default;
    friend bool operator==(Suit, Seat) = delete;
    friend bool operator==(Suit, Card) = delete;

private:
    int m_value;  // full register width, as for Seat: the hot loops compare and index with it
};

class Rank {
public:
    Rank() = default;
    constexpr explicit Rank(int value) : m_value(int16_t(value)) {}
    explicit Rank(Suit) = delete;
    explicit Rank(Seat) = delete;
    explicit Rank(Card) = delete;
    constexpr operator int() const { return m_value; }
    friend constexpr bool operator==(Rank, Rank) = default;
    friend constexpr auto operator<=>(Rank, Rank) = default;
    friend bool operator==(Rank, Suit) = delete;
    friend bool operator==(Suit, Rank) = delete;
    friend bool operator==(Rank, Seat) = delete;
    friend bool operator==(Rank, Card) = delete;

private:
    int m_value;  // full register width, as for Seat: the hot loops compare and index with it
};

inline constexpr Suit kNoSuit{-2};
inline constexpr Rank kNoRank{-2};

inline constexpr Suit kDiamonds{0};
inline constexpr Suit kClubs{1};
inline constexpr Suit kHearts{2};
inline constexpr Suit kSpades{3};
inline constexpr Suit kNoTrump{4};
inline constexpr Suit kAnySuit{6};  // "any suit" where a suit is asked for

inline constexpr Rank kRankTwo{0};
inline constexpr Rank kRankThree{1};
inline constexpr Rank kRankFour{2};
inline constexpr Rank kRankFive{3};
inline constexpr Rank kRankSix{4};
inline constexpr Rank kRankSeven{5};
inline constexpr Rank kRankEight{6};
inline constexpr Rank kRankNine{7};
inline constexpr Rank kRankTen{8};
inline constexpr Rank kRankJack{9};
inline constexpr Rank kRankQueen{10};
inline constexpr Rank kRankKing{11};
inline constexpr Rank kRankAce{12};

inline constexpr Card kJackOfDiamonds{9};
inline constexpr Card kTwoOfClubs{13};
inline constexpr Card kQueenOfDiamonds{10};
inline constexpr Card kKingOfDiamonds{11};
inline constexpr Card kAceOfDiamonds{12};
inline constexpr Card kKingOfHearts{37};
inline constexpr Card kAceOfHearts{38};
inline constexpr Card kQueenOfSpades{49};
inline constexpr Card kKingOfSpades{50};
inline constexpr Card kAceOfSpades{51};
inline constexpr Card kLowJoker{52};
inline constexpr Card kHighJoker{53};
inline constexpr Card kUnknownCard{54};

inline constexpr Seat kSouth{0};
inline constexpr Seat kWest{1};
inline constexpr Seat kNorth{2};
inline constexpr Seat kEast{3};
inline constexpr Seat kEverySeat{-1};  // questions asked of all four seats at once
inline constexpr Seat kTeamWestEast{100};
inline constexpr Seat kTeamNorthSouth{200};

inline constexpr int kSeats = 4;
inline constexpr int kSlots = 17;       // slots of one seat's hand; 13 dealt, room for picked-up cards
inline constexpr int kDealtSlots = 13;  // the slots that hold a dealt hand

inline constexpr bool ValidSeat(Seat seat) {
    return seat >= 0 && seat < kSeats;
}

// The four seats in table order, for loops over every seat. It counts like a plain loop, with
// no array behind it, so the compiler treats these loops as it did the counting ones.
class SeatRange {
public:
    class Iterator {
    public:
        constexpr explicit Iterator(int n) : m_n(n) {}
        constexpr Seat operator*() const { return Seat(m_n); }
        constexpr Iterator& operator++() {
            ++m_n;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        int m_n;
    };
    constexpr Iterator begin() const { return Iterator(0); }
    constexpr Iterator end() const { return Iterator(kSeats); }
};

inline constexpr SeatRange AllSeats() {
    return {};
}

Suit CardSuit(Card v);
Rank CardRank(Card v);
Card CardValue(Suit suit, Rank rank);
std::string CardName(Card v);
Card ParseCardName(std::string_view text);
std::string RankChar(Rank rank);
std::string RankWord(Rank rank);
std::string SuitWord(Suit suit);
std::string SuitLetter(Suit suit);
int16_t SuitBaseOfLetter(std::string_view text);
Seat WrapSeat(int n);
std::string SeatName(Seat seat);
Seat SeatOfLetter(std::string_view text);

// Card lists: names joined by "," without blanks. Unknown names parse as kNoCard.
template <typename Range>
std::string CardList(const Range& cards) {
    std::string text;
    for (Card c : cards) {
        if (c == kNoCard) continue;
        if (!text.empty()) text += ',';
        text += CardName(c);
    }
    return text;
}
