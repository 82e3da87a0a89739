/*
 * Converts cards, suits, ranks and seats to text and back on one numbering: a card is suit times
 * 13 plus rank, with the two jokers after the ace of spades. Parsing looks each character up in
 * two 256-entry tables built at compile time. Text that cannot be read yields kNone, kNoCard or
 * kNoSeat rather than an error.
 */
#include "cards/card.h"

#include <array>

namespace {

constexpr std::string_view kRankChars = "23456789TJQKA";
constexpr std::string_view kSuitLetters = "DCHS";

constexpr std::array<int16_t, 256> MakeRankOfChar() {
    std::array<int16_t, 256> table{};
    // Zero is a real rank, the Two, so without this fill every unlisted character would parse as a
    // Two.
    for (auto& v : table)
        v = kNone;
    for (size_t i = 0; i < kRankChars.size(); ++i)
        table[static_cast<unsigned char>(kRankChars[i])] = int16_t(i);
    table['L'] = 13;
    table['H'] = 14;
    return table;
}

constexpr std::array<int16_t, 256> MakeSuitBaseOfChar() {
    std::array<int16_t, 256> table{};
    for (auto& v : table)
        v = kNone;
    table['D'] = 0;
    table['C'] = 13;
    table['H'] = 26;
    table['S'] = 39;
    table['J'] = 39;  // jokers sit above the spades
    return table;
}

constexpr auto kRankOfChar = MakeRankOfChar();
constexpr auto kSuitBaseOfChar = MakeSuitBaseOfChar();

}  // namespace

Suit CardSuit(Card v) {
    if (v == kNoCard) return kNoSuit;
    if (v < 0) return kNoSuit;
    if (v < 52) return Suit(v / 13);
    // Jokers count as spades; 52 / 13 is 4, which would otherwise read as kNoTrump.
    if (v <= kHighJoker) return kSpades;
    return kNoSuit;
}

Rank CardRank(Card v) {
    if (v < 0) return kNoRank;
    if (v < 52) return Rank(v % 13);
    // 52 % 13 is 0 and 53 % 13 is 1, so the jokers get ranks 13 and 14, above the ace at 12.
    if (v <= kHighJoker) return Rank(v % 13 + 13);
    return kNoRank;
}

Card CardValue(Suit suit, Rank rank) {
    // No trump is refused because 4 * 13 + rank would land on the jokers and beyond. The jokers
    // come from spades: 13 + 39 = 52.
    if (rank == kNoRank || suit == kNoSuit || suit == kNoTrump || suit == kAnySuit) return kNoCard;
    return Card(rank + suit * 13);
}

std::string CardName(Card v) {
    if (v < 0 || v > kHighJoker) return "??";
    // The jokers must be answered before the lookup below, where 52 / 13 would index past the four
    // suit letters.
    if (v == kLowJoker) return "LJ";
    if (v == kHighJoker) return "HJ";
    return std::string{kRankChars[size_t(v % 13)], kSuitLetters[size_t(v / 13)]};
}

Card ParseCardName(std::string_view text) {
    if (text.size() != 2) return kNoCard;
    int16_t rank = kRankOfChar[static_cast<unsigned char>(text[0])];
    int16_t base = kSuitBaseOfChar[static_cast<unsigned char>(text[1])];
    if (rank == kNone || base == kNone) return kNoCard;
    // The jokers' letters pair only with each other: "LD" or "2J" is no card.
    const bool jokerRank = rank >= 13;
    const bool jokerSuit = text[1] == 'J';
    // Without this test "LD" would add up to 13, the two of clubs, and "2J" to 39, the two of
    // spades.
    if (jokerRank != jokerSuit) return kNoCard;
    return Card(rank + base);
}

std::string RankChar(Rank rank) {
    if (rank >= 0 && rank <= 12) return std::string(1, kRankChars[size_t(rank)]);
    if (rank == 13) return "L";
    if (rank == 14) return "H";
    return "?";
}

std::string RankWord(Rank rank) {
    static constexpr std::array<const char*, 13> kWords = {"Two",   "Three", "Four", "Five", "Six",
                                                           "Seven", "Eight", "Nine", "Ten",  "Jack",
                                                           "Queen", "King",  "Ace"};
    if (rank >= 0 && rank <= 12) return kWords[size_t(rank)];
    return "Joker";
}

std::string SuitWord(Suit suit) {
    static constexpr std::array<const char*, 5> kWords = {"Diamonds", "Clubs", "Hearts", "Spades",
                                                          "No Trump"};
    if (suit >= 0 && suit <= 4) return kWords[size_t(suit)];
    return "?";
}

std::string SuitLetter(Suit suit) {
    static constexpr std::array<const char*, 5> kLetters = {"D", "C", "H", "S", "NT"};
    if (suit >= 0 && suit <= 4) return kLetters[size_t(suit)];
    return "?";
}

// Answers the number of the suit's first card, 26 for "H", not the suit's index. Only the first
// character is read.
int16_t SuitBaseOfLetter(std::string_view text) {
    if (text.empty()) return kNone;
    return kSuitBaseOfChar[static_cast<unsigned char>(text[0])];
}

Seat WrapSeat(int n) {
    // A negative number leaves a negative remainder, hence the added 4: -1 becomes 3, which is
    // East.
    return Seat(((n % 4) + 4) % 4);
}

std::string SeatName(Seat seat) {
    switch (seat) {
        case 0:
            return "South";
        case 1:
            return "West";
        case 2:
            return "North";
        case 3:
            return "East";
        case 100:
            return "West/East";
        case 200:
            return "North/South";
        case -1:
            return "All players";
        default:
            return seat >= 20 ? "Lobby " : "Host";
    }
}

// Only the first letter counts, in either case, so "north" and "N" both give kNorth.
Seat SeatOfLetter(std::string_view text) {
    if (text.empty()) return kNoSeat;
    switch (text[0]) {
        case 's':
        case 'S':
            return kSouth;
        case 'w':
        case 'W':
            return kWest;
        case 'n':
        case 'N':
            return kNorth;
        case 'e':
        case 'E':
            return kEast;
        default:
            return kNoSeat;
    }
}
