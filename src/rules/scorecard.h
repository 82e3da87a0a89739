// The scorecard: the rules variation of the running game, every seat's score and hand points,
// and the scoring of a finished hand.
#pragma once

#include <array>
#include <string>

#include "core/cards.h"

class Game;

class clsScorecard {
public:
    explicit clsScorecard(Game& game);

    int16_t GetScore(int pos) const;
    void AddScore(int pos, int points, bool history);
    void SetScore(int pos, int points);
    int16_t GetHandPoints(int pos) const;
    void SetHandPoints(int pos, int points);
    void UpdateHandPoints();
    void ScoreHand();
    Seat WhoShotMoon() const;
    Seat WhoShotSun() const;
    void ResetScore();
    bool Is3Player() const;
    int16_t GetMaxHands() const { return m_iGameHandLimit > 0 ? m_iGameHandLimit : 1000; }
    int16_t GetHandNumInGame() const { return m_iHandNumInGame; }
    void SetHandNumInGame(int n) { m_iHandNumInGame = int16_t(n); }
    int16_t GetMaxHandsPlayed() const { return m_iMaxHandsPlayed; }
    void SetMaxHandsPlayed(int n) { m_iMaxHandsPlayed = int16_t(n); }
    // The seat (or team) leading the game; kNoSeat while nobody has a score.
    Seat GetWinner(int rank) const;
    // Whether the game is over after the hand just scored.
    bool IsGameOver() const;

    int16_t m_iGameEndScore = 100;
    int16_t m_iGameHandLimit = 0;
    int16_t m_iHandicapPoints = 0;
    int16_t m_iMoonshotBonus = 26;
    int16_t m_iSunshotBonus = 0;
    int16_t m_iNoTrickBonus = 0;
    int16_t m_iGateBonusAmount = 0;
    int16_t m_iGatesAtPoints = 0;
    int16_t m_iQSBonus = 13;
    int16_t m_iJODBonus = 0;
    bool m_flgNeedJackOfDiamondsToShoot = false;
    bool m_flgSpotScoring = false;
    bool m_flgIsTeams = false;
    bool m_flgReverse = false;
    int16_t m_iPassingScheme = 3;
    Seat m_iLeadHeartsDealer = kNoSeat;

    bool m_flgPointsOnFirstTrick = false;
    bool m_flgHeartsMustBreak = true;
    bool m_flgQSBreaksHearts = false;
    bool m_flgLeadHeartsBeforeQS = false;
    bool m_flgHighLead = false;
    bool m_flgTwoLead = true;
    bool m_flgLowClub = false;
    bool m_flgShowPointCards = false;
    bool m_flgSortHigh = false;
    bool m_flgIsVisible = true;
    int16_t m_iJokers = 0;

private:
    int SlotOf(int pos) const;
    int16_t CalcHandPoints(Seat seat) const;

    Game& m_game;
    std::array<int16_t, 4> m_score{};
    std::array<int16_t, 4> m_handPoints{};
    int16_t m_iHandNumInGame = 1;
    int16_t m_iMaxHandsPlayed = 0;
};
