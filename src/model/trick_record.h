// The trick area and the record of the hand: the cards on the table, who leads, who is
// winning, and every recorded trick.
#pragma once

#include <array>

#include "cards/card.h"

class Game;

inline constexpr int kHistoryRounds = 17;  // rows 0..16; rounds 1..13 are used

class TrickRecord {
public:
    explicit TrickRecord(Game& game);

    void SetCards(Card south, Card west, Card north, Card east);
    void AddCard(Seat seat, Card card);
    void ReturnCard(Seat seat);
    Seat CalcTrickWinner() const;
    void TrickTaken(Seat leader, Seat winner);
    void ClearHand();
    int16_t PlayedCards() const;
    int16_t GetRound() const { return m_round; }
    int16_t GetRoundsLeft() const { return int16_t(14 - m_round); }
    Card GetCard(int seat) const;
    Card HighCard() const;
    Seat IsCardInTrick(Card card) const;
    Card GetHistory(int round, int seat) const;
    void SetHistory(int round, int seat, Card card);
    Seat GetLeader(int round) const;
    Seat GetWinner(int round) const;
    Seat CardWonBy(Card card) const;
    int16_t PointsInTrick() const;
    int16_t HeartsInTrick(int round) const;
    int16_t SpotScoring(int round) const;
    bool WonAllTricks(Seat seat) const;
    int16_t SuitRounds(int suit) const;
    void SetLeader(Seat seat) { m_leader = seat; }
    void SetView(bool on) { m_flgView = on; }
    bool GetView() const { return m_flgView; }
    Seat TrickLeader() const { return m_leader; }
    Seat TrickWinner() const { return m_winner; }
    // Takes back the last trick so that the seat may play again (practice control).
    Seat UndoLastRound(Seat seat);

    int16_t m_iSuitLed = kNone;
    bool m_flgIsHeartsBroken = false;
    bool m_flgQueenOfSpadesPlayed = false;

private:
    void Recompute();

    Game& m_game;
    std::array<Card, 4> m_trick{kNoCard, kNoCard, kNoCard, kNoCard};
    Seat m_leader = 0;
    Seat m_winner = kNoSeat;
    int16_t m_round = 1;
    std::array<std::array<Card, 4>, kHistoryRounds> m_history{};
    std::array<Seat, kHistoryRounds + 1> m_leaders{};
    std::array<Seat, kHistoryRounds + 1> m_winners{};
    std::array<int16_t, 4> m_suitRounds{};
    bool m_flgView = false;
};
