// The trick area and the record of the hand: the cards on the table, who leads, who is
// winning, and every recorded trick.
#pragma once

#include <array>

#include "cards/card.h"

class Players;
struct PlayState;
struct RuleSet;

inline constexpr int kHistoryRounds = 17;  // rows 0..16; rounds 1..13 are used

class TrickRecord {
public:
    // The rules, the seats and the play state are read, never changed.
    TrickRecord(const RuleSet& rules, const Players& players, const PlayState& play);

    void SetCards(Card south, Card west, Card north, Card east);
    void AddCard(Seat seat, Card card);
    // Takes the seat's card off the table and answers it (kNoCard when it had none).
    Card ReturnCard(Seat seat);
    Seat CalcTrickWinner() const;
    // Records the finished trick. False, recording nothing, when the hand already has 13 tricks.
    bool TrickTaken(Seat leader, Seat winner);
    void ClearHand();
    int16_t PlayedCards() const;
    int16_t GetRound() const { return m_round; }
    int16_t GetRoundsLeft() const { return int16_t(14 - m_round); }
    Card GetCard(Seat seat) const;
    Card HighCard() const;
    Seat IsCardInTrick(Card card) const;
    Card GetHistory(int round, Seat seat) const;
    void SetHistory(int round, Seat seat, Card card);
    Seat GetLeader(int round) const;
    Seat GetWinner(int round) const;
    Seat CardWonBy(Card card) const;
    int16_t PointsInTrick() const;
    int16_t HeartsInTrick(int round) const;
    int16_t SpotScoring(int round) const;
    bool WonAllTricks(Seat seat) const;
    int16_t SuitRounds(Suit suit) const;
    void SetLeader(Seat seat) { m_leader = seat; }
    void SetView(bool on) { m_trickShown = on; }
    bool GetView() const { return m_trickShown; }
    Seat TrickLeader() const { return m_leader; }
    Seat TrickWinner() const { return m_winner; }
    // Reopens the last recorded trick as it stood when the seat was to play: the seat's card and
    // those after it leave the trick. Their seats and cards go to `back`, in the order they must
    // return to the hands; answers the trick's old winner.
    struct ReturnedCard {
        Seat seat;
        Card card;
    };
    Seat ReopenLastRound(Seat seat, std::array<ReturnedCard, 4>& back, int& count);

    Suit m_suitLed = kNoSuit;
    bool m_heartsBroken = false;
    bool m_queenOfSpadesPlayed = false;

private:
    void Recompute();

    const RuleSet* m_rules;
    const Players* m_players;
    const PlayState* m_play;
    std::array<Card, 4> m_trick{kNoCard, kNoCard, kNoCard, kNoCard};
    Seat m_leader = kSouth;
    Seat m_winner = kNoSeat;
    int16_t m_round = 1;
    std::array<std::array<Card, 4>, kHistoryRounds> m_history{};
    std::array<Seat, kHistoryRounds + 1> m_leaders{};
    std::array<Seat, kHistoryRounds + 1> m_winners{};
    std::array<int16_t, 4> m_suitRounds{};
    bool m_trickShown = false;
};
