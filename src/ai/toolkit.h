// The strategy engine's toolkit: personality traits, questions about the suits and ranks a seat
// holds, card pickers, and the hint text the engine writes while it decides for South.
//
// Pickers answer a card value of the seat's hand (kNoCard when there is none) and never a slot.
// Cards a routine has set aside (Hands::HideCard) are invisible to every question here until
// they are restored. Nothing here allocates except the hint text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ai/hint_sink.h"
#include "cards/card.h"

struct AiContext;

class AiToolkit {
public:
    explicit AiToolkit(const AiContext& game) : m_game(game) {}

    // --- Traits and personalities ---
    // A trait of roster personality 0..7; 0 when the lookup fails.
    int16_t GetSkill(int pers) const;
    int16_t GetMemory(int pers) const;
    int16_t GetPredict(int pers) const;
    int16_t GetAggress(int pers) const;
    int16_t FindPerson(std::string_view name) const;
    // The personality whose traits steer the seat: its player's roster personality, or the hint
    // personality for a player who is not one (South, a human).
    int16_t GetPers(Seat seat) const;
    // "Unknown" for a negative number, "Custom" for 8, else the roster name.
    std::string GetName(int pers) const;
    // "Amber 3(S1,M1,P0,A2)"; "X N (unranked)" for -4. `name` stands for the personality's own
    // name (a seat's player name where the caller has one).
    std::string DumpStats(int pers, bool skipName, std::string_view name = {}) const;

    // --- Suits and ranks (slots 0..12; suit kAnySuit where allowed) ---
    bool IsSuitCountInRange(Seat seat, Suit suit, int min, int max) const;
    bool IsOnlySuitLeft(Seat seat, Suit suit) const;
    int16_t LongSuitCount(Seat seat) const;
    // Ties go to the later suit in the order Diamonds, Clubs, Hearts, Spades.
    int16_t LongestSuit(Seat seat) const;
    int16_t ShortestSuit(Seat seat) const;
    double SuitMean(Seat seat, Suit suit) const;
    int16_t HighestMeanSuit(Seat seat) const;
    // Seat -1 sums all four seats (AboveRankCount: the seats that play). AboveRankCount of
    // suit kNone counts jokers.
    int16_t BelowRankCount(Seat seat, Suit suit, Rank rank) const;
    int16_t AboveRankCount(Seat seat, Suit suit, Rank rank) const;
    // Whether nothing can beat the card any more: no higher card of its suit lies in the trick
    // or in any hand. Such a card is "boss".
    bool HighestNotPlayed(Card card) const;
    // The 1-based position of the first card name in a text that stands as a word of its own
    // (a blank before it, a blank, "," or the end after it); kNone when there is none.
    static int16_t FindCardStringIndex(std::string_view text);

    // --- Pickers ---
    // A Heart is passed over when another suit (or any suit) is asked for and the seat may not
    // play Hearts now. The first slot wins a tie of ranks.
    Card PickLowRank(Seat seat, Suit suit) const;
    // Reads the hand as dealt while the pass decision asks about a moon shot. The seat on turn
    // keeps its Queen of Spades back unless it is its only spade (the medium or low spade
    // instead); routines that mean to play the Queen name it directly.
    Card PickHighRank(Seat seat, Suit suit);
    // During trick play these two leave the seat's Queen, King and Ace of Spades set aside;
    // the deciding routine restores the hand before it answers.
    Card PickMedRank(Seat seat, Suit suit);
    Card PickHighestInRun(Seat seat, Card card);
    // ref kNone or 0: the trick's high card.
    Card PickClosestWinner(Seat seat, Suit suit, Card ref);
    Card PickClosestLoser(Seat seat, Suit suit, Card ref);
    // The suit least useful to a moon shot: Diamonds or Clubs while Hearts are unbroken.
    int16_t HatedSuit(Seat seat);
    int16_t SuitShootValue(Seat seat, Suit suit) const;

    // --- Hint text ---
    // Appends prefix + card name + suffix once, and only while the engine decides for South.
    void AddHintText(std::string_view prefix, Card card, std::string_view suffix);
    // Merges the repeated phrases of a pass explanation: "first discard the KC to void Clubs,
    // then discard the QC to void Clubs, and then ..." -> "first discard the KC and QC to void
    // Clubs, and then ...".
    static std::string CollapseDuplicateHintText(std::string_view text);

    // The explanation of South's decisions.
    HintSink& Hints() const;
    int32_t m_callsToPlay = 0;

private:
    bool HeartAllowed(Seat seat, Suit suit) const;

    const AiContext& m_game;
};
