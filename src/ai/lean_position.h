// A hand of Hearts as bit sets, small enough to copy and play out thousands of times a decision:
// the hands, the trick, the cards each seat won, and the scoring of the rules in force. It
// allocates nothing; the Champion's search plays its rollouts on it.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "cards/card.h"

struct RuleSet;

// Bit c stands for the card of value c (suit * 13 + rank), 0 .. 51.
using CardSet = uint64_t;

inline constexpr CardSet CardBit(int card) {
    return CardSet(1) << card;
}
inline constexpr CardSet SuitBits(int suit) {
    return CardSet(0x1FFF) << (suit * 13);
}
inline constexpr CardSet kAllCards = (CardSet(1) << 52) - 1;
inline int CardCount(CardSet set) {
    return std::popcount(set);
}
inline int LowestCard(CardSet set) {
    return std::countr_zero(set);
}
inline int HighestCard(CardSet set) {
    return 63 - std::countl_zero(set);
}
inline int RankOf(int card) {
    return card % 13;
}
// The card of the set with the highest rank, any suit; the later suit on a tie.
inline int HighestRanked(CardSet set) {
    int best = -1;
    for (CardSet rest = set; rest; rest &= rest - 1) {
        const int c = LowestCard(rest);
        if (best < 0 || RankOf(c) >= RankOf(best)) best = c;
    }
    return best;
}
// The card of the set with the lowest rank, any suit; the earlier suit on a tie.
inline int LowestRanked(CardSet set) {
    int best = -1;
    for (CardSet rest = set; rest; rest &= rest - 1) {
        const int c = LowestCard(rest);
        if (best < 0 || RankOf(c) < RankOf(best)) best = c;
    }
    return best;
}

// The rules a hand is played and scored under, copied out of the rule set once a decision.
struct LeanRules {
    bool twoLead = true;
    bool lowClub = false;
    bool pointsOnFirstTrick = false;
    bool heartsMustBreak = true;
    bool qsBreaksHearts = true;
    bool leadHeartsBeforeQS = true;
    bool spotScoring = false;
    bool teams = false;
    bool needJackToShoot = false;
    int16_t qsBonus = 13;
    int16_t jodBonus = 0;
    int16_t moonBonus = 26;
    int16_t sunBonus = 0;
    int16_t noTrickBonus = 0;
    int16_t gateBonus = 0;
    int16_t gatesAt = 0;
    // The game score of each seat before the hand, which the gates are counted from.
    std::array<int16_t, 4> scores{};

    static LeanRules From(const RuleSet& rules);
};

struct LeanPosition {
    std::array<CardSet, 4> hands{};
    std::array<CardSet, 4> won{};
    std::array<int8_t, 4> tricksTaken{};
    std::array<int8_t, 4> trick{-1, -1, -1, -1};
    // Bit s: seat s takes part in the hand.
    uint8_t seatsPlaying = 0xF;
    int8_t leader = 0;
    int8_t toPlay = 0;
    int8_t played = 0;  // cards in the trick so far
    int8_t suitLed = -1;
    // The seat whose card wins the trick so far; kept by Play, since every policy asks it.
    int8_t winner = -1;
    int8_t round = 1;  // 14 once the hand is over
    bool heartsBroken = false;
    // The winner of the first trick with a heart in it: the moon rules ask that seat first.
    int8_t firstHeartsWinner = -1;
    // How many tricks each suit has led, the trick in progress among them.
    std::array<int8_t, 4> suitRounds{};

    bool Plays(int seat) const { return (seatsPlaying >> seat) & 1; }
    int SeatsInHand() const { return std::popcount(unsigned(seatsPlaying)); }
    int NextSeat(int seat) const;
    bool HandOver() const { return round > 13; }

    // The cards the seat on turn may play now.
    CardSet LegalMoves(const LeanRules& rules) const;
    // The seat winning the trick so far; -1 before the first card.
    int TrickWinner() const { return played == 0 ? -1 : winner; }
    // Finds the trick's winner again from its cards, for a trick set up other than by Play.
    void RecountWinner();
    // Plays the card for the seat on turn; the last card of a trick gives it to its winner,
    // who leads next.
    void Play(const LeanRules& rules, int card);
    // Each seat's points for the finished hand, as the scorecard counts them.
    std::array<int, 4> HandPoints(const LeanRules& rules) const;
    // The seat (with its partner in team play) that took every point, or -1.
    int MoonShooter(const LeanRules& rules) const;
};
