#include "rules/scorecard.h"

#include <algorithm>

#include "core/engine.h"
#include "core/game.h"
#include "core/host.h"
#include "core/playfield.h"
#include "core/trickcard.h"
#include "players/player.h"

clsScorecard::clsScorecard(Game& game) : m_game(game) {}

int clsScorecard::SlotOf(int pos) const {
    if (m_flgIsTeams) {
        if (pos == kTeamWestEast) return 1;
        if (pos == kTeamNorthSouth) return 2;
        if (pos == 0) return 2;
        if (pos == 3) return 1;
    }
    if (pos >= 0 && pos < 4) return pos;
    return -1;
}

int16_t clsScorecard::GetScore(int pos) const {
    const int slot = SlotOf(pos);
    return slot < 0 ? 0 : m_score[size_t(slot)];
}

void clsScorecard::AddScore(int pos, int points, bool) {
    const int slot = SlotOf(pos);
    if (slot < 0) return;
    m_score[size_t(slot)] = int16_t(m_score[size_t(slot)] + points);
    m_game.GetHost().Redraw(TablePart::Scorepad);
}

void clsScorecard::SetScore(int pos, int points) {
    const int slot = SlotOf(pos);
    if (slot < 0) return;
    m_score[size_t(slot)] = int16_t(points);
    m_game.GetHost().Redraw(TablePart::Scorepad);
}

int16_t clsScorecard::GetHandPoints(int pos) const {
    if (pos == kTeamNorthSouth) return int16_t(m_handPoints[2] + m_handPoints[0]);
    if (pos == kTeamWestEast) return int16_t(m_handPoints[1] + m_handPoints[3]);
    if (pos < 0 || pos > 3) return 0;
    return m_handPoints[size_t(pos)];
}

void clsScorecard::SetHandPoints(int pos, int points) {
    if (pos >= 0 && pos < 4) m_handPoints[size_t(pos)] = int16_t(points);
}

void clsScorecard::UpdateHandPoints() {
    for (int seat = 0; seat < 4; ++seat)
        m_handPoints[size_t(seat)] = CalcHandPoints(Seat(seat));
}

// Points in the tricks the seat has won: hearts, the Queen of Spades and the Jack of Diamonds.
int16_t clsScorecard::CalcHandPoints(Seat seat) const {
    const clsPlayfield& field = m_game.Playfield();
    int points = 0;
    for (int round = 1; round < field.GetRound() && round <= 13; ++round) {
        if (field.GetWinner(round) != seat) continue;
        for (int s = 0; s < 4; ++s) {
            const Card c = field.GetHistory(round, s);
            if (CardSuit(c) == kHearts) points += m_flgSpotScoring ? CardRank(c) + 2 : 1;
            if (c == kQueenOfSpades) points += m_iQSBonus;
            if (c == kJackOfDiamonds) points += m_iJODBonus;
        }
    }
    return int16_t(points);
}

Seat clsScorecard::WhoShotMoon() const {
    if (!m_game.Engine().IsState(GameState::kNewTrick)) return kNoSeat;
    const clsPlayfield& field = m_game.Playfield();
    const clsPlayer& players = m_game.Player();
    Seat candidate = kNoSeat;
    for (int round = 1; round < field.GetRound() && round <= 13; ++round) {
        if (field.HeartsInTrick(round) == 0) continue;
        const Seat winner = field.GetWinner(round);
        if (candidate == kNoSeat)
            candidate = winner;
        else if (winner != candidate && winner != players.GetPartner(candidate))
            return kNoSeat;
    }
    if (candidate == kNoSeat) return kNoSeat;
    auto wonBySide = [&](Card card) {
        const Seat by = field.CardWonBy(card);
        return by == kNoSeat || by == candidate || by == players.GetPartner(candidate);
    };
    if (!wonBySide(kQueenOfSpades)) return kNoSeat;
    if (m_flgNeedJackOfDiamondsToShoot && !wonBySide(kJackOfDiamonds)) return kNoSeat;
    return candidate;
}

Seat clsScorecard::WhoShotSun() const {
    if (!m_game.Engine().IsState(GameState::kNewTrick)) return kNoSeat;
    for (int seat = 0; seat < 4; ++seat)
        if (m_game.Trickcard().GetTaken(seat) == 13) return Seat(seat);
    return kNoSeat;
}

// Plain scoring until the variations arrive: each seat adds what it took; a moon shot adds
// the bonus to every other seat instead.
void clsScorecard::ScoreHand() {
    UpdateHandPoints();
    const Seat shooter = m_iMoonshotBonus != 0 ? WhoShotMoon() : kNoSeat;
    const clsPlayer& players = m_game.Player();
    for (int seat = 0; seat < 4; ++seat) {
        if (players.IsNotPlaying(seat)) continue;
        int points = m_handPoints[size_t(seat)];
        if (shooter != kNoSeat) points = seat == shooter ? 0 : m_iMoonshotBonus;
        AddScore(seat, points, true);
    }
}

void clsScorecard::ResetScore() {
    m_score.fill(m_iHandicapPoints);
    m_handPoints.fill(0);
    m_iHandNumInGame = 1;
    m_iMaxHandsPlayed = 0;
}

bool clsScorecard::Is3Player() const {
    return m_game.Player().GetNumPlaying() == 3;
}

Seat clsScorecard::GetWinner(int) const {
    const clsPlayer& players = m_game.Player();
    Seat best = kNoSeat;
    for (int seat = 0; seat < 4; ++seat) {
        if (players.IsNotPlaying(seat)) continue;
        if (best == kNoSeat ||
            (m_flgReverse ? GetScore(seat) > GetScore(best) : GetScore(seat) < GetScore(best)))
            best = Seat(seat);
    }
    return best;
}

bool clsScorecard::IsGameOver() const {
    const clsPlayer& players = m_game.Player();
    bool reached = m_iHandNumInGame >= GetMaxHands();
    for (int seat = 0; seat < 4; ++seat)
        if (!players.IsNotPlaying(seat) && GetScore(seat) >= m_iGameEndScore) reached = true;
    if (!reached) return false;
    // A tie for the win plays another hand.
    const Seat winner = GetWinner(0);
    for (int seat = 0; seat < 4; ++seat)
        if (!players.IsNotPlaying(seat) && seat != winner && GetScore(seat) == GetScore(winner)) return false;
    return true;
}
