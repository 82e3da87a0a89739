#include "model/trick_record.h"

#include <algorithm>
#include <string>

#include "ai/strategy.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

namespace {
bool ValidRound(int round) {
    return round >= 0 && round < kHistoryRounds;
}
}  // namespace

TrickRecord::TrickRecord(Game& game) : m_game(game) {
    for (auto& row : m_history)
        row.fill(kNoCard);
    m_leaders.fill(kNoSeat);
    m_winners.fill(kNoSeat);
}

void TrickRecord::SetCards(Card south, Card west, Card north, Card east) {
    m_trick = {south, west, north, east};
    Recompute();
    if (!m_game.Engine().m_flgPlayoutGame) m_game.GetHost().Redraw(TablePart::Trick);
}

void TrickRecord::AddCard(Seat seat, Card card) {
    if (!ValidSeat(seat)) return;
    if (PlayedCards() == 0) {
        m_leader = seat;
        m_iSuitLed = CardSuit(card);
    }
    m_trick[size_t(seat)] = card;
    Recompute();
    if (!m_game.Engine().m_flgPlayoutGame) m_game.GetHost().Redraw(TablePart::Trick);
}

void TrickRecord::ReturnCard(Seat seat) {
    if (!ValidSeat(seat)) return;
    Card& card = m_trick[size_t(seat)];
    if (card == kNoCard) return;
    m_game.Hands().AddCard(seat, card);
    card = kNoCard;
    if (ValidRound(m_round)) m_history[size_t(m_round)][size_t(seat)] = kNoCard;
    Recompute();
}

void TrickRecord::Recompute() {
    m_winner = PlayedCards() == 0 ? kNoSeat : CalcTrickWinner();
}

Seat TrickRecord::CalcTrickWinner() const {
    Seat winner = ValidSeat(m_leader) ? m_leader : Seat(0);
    int best = kNone;
    for (int i = 0; i < kSeats; ++i) {
        const Seat seat = WrapSeat(m_leader + i);
        const Card card = m_trick[size_t(seat)];
        if (card == kNoCard || CardSuit(card) != m_iSuitLed) continue;
        if (CardRank(card) > best) {
            best = CardRank(card);
            winner = seat;
        }
    }
    return winner;
}

void TrickRecord::TrickTaken(Seat leader, Seat winner) {
    if (m_round >= 14) {
        m_game.GetHost().ShowMsgBox(
            "Hand has reached " + std::to_string(m_round) +
                " rounds incorrectly.  If you get this error more than once, you should "
                "report it to the author.  Will attempt to continue play.",
            MsgBoxButtons::Ok, "TambHearts");
        m_round = 12;
        return;
    }
    m_winners[size_t(m_round)] = winner;
    m_leaders[size_t(m_round)] = leader;
    m_history[size_t(m_round)] = m_trick;
    if (m_iSuitLed >= 0 && m_iSuitLed < 4) ++m_suitRounds[size_t(m_iSuitLed)];
    ++m_round;
    m_leader = winner;
}

void TrickRecord::ClearHand() {
    m_round = 1;
    m_leaders.fill(kNoSeat);
    m_winners.fill(kNoSeat);
    m_suitRounds.fill(0);
    m_winner = kNoSeat;
    if (!m_game.Engine().m_flgReplayToRound)
        for (auto& row : m_history)
            row.fill(kNoCard);
}

int16_t TrickRecord::PlayedCards() const {
    int16_t n = 0;
    for (Card c : m_trick)
        if (c != kNoCard) ++n;
    return n;
}

Card TrickRecord::GetCard(int seat) const {
    return ValidSeat(seat) ? m_trick[size_t(seat)] : kNoCard;
}

Card TrickRecord::HighCard() const {
    return m_winner == kNoSeat ? kNoCard : m_trick[size_t(m_winner)];
}

Seat TrickRecord::IsCardInTrick(Card card) const {
    if (card == kNoCard) return kNoSeat;
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_trick[size_t(seat)] == card) return Seat(seat);
    return kNoSeat;
}

Card TrickRecord::GetHistory(int round, int seat) const {
    if (seat == kNoSeat) return 0;
    if (!ValidRound(round) || !ValidSeat(seat)) return kNoCard;
    return m_history[size_t(round)][size_t(seat)];
}

void TrickRecord::SetHistory(int round, int seat, Card card) {
    if (ValidRound(round) && ValidSeat(seat)) m_history[size_t(round)][size_t(seat)] = card;
}

Seat TrickRecord::GetLeader(int round) const {
    Seat seat = round == m_round
                    ? m_leader
                    : (round >= 0 && round <= kHistoryRounds ? m_leaders[size_t(round)] : kNoSeat);
    if (seat == kNoSeat) return kNoSeat;
    if (m_game.Players().IsNotPlaying(seat)) seat = WrapSeat(seat + 1);
    return seat;
}

Seat TrickRecord::GetWinner(int round) const {
    return round >= 0 && round <= kHistoryRounds ? m_winners[size_t(round)] : kNoSeat;
}

Seat TrickRecord::CardWonBy(Card card) const {
    if (card == kNoCard) return kNoSeat;
    for (int round = std::min<int>(m_round - 1, kHistoryRounds - 1); round >= 1; --round)
        for (Card c : m_history[size_t(round)])
            if (c == card) return m_winners[size_t(round)];
    return kNoSeat;
}

int16_t TrickRecord::PointsInTrick() const {
    const Scorecard& score = m_game.Scorecard();
    int points = 0;
    for (Card c : m_trick) {
        if (CardSuit(c) == kHearts) points += 1;
        if (c == kQueenOfSpades) points += score.m_iQSBonus;
        if (c == kJackOfDiamonds && score.m_iJODBonus != 0) points += score.m_iJODBonus;
    }
    return int16_t(points);
}

int16_t TrickRecord::HeartsInTrick(int round) const {
    if (!ValidRound(round)) return 0;
    int16_t n = 0;
    for (Card c : m_history[size_t(round)])
        if (CardSuit(c) == kHearts) ++n;
    return n;
}

int16_t TrickRecord::SpotScoring(int round) const {
    if (!ValidRound(round)) return 0;
    int16_t sum = 0;
    for (Card c : m_history[size_t(round)])
        if (CardSuit(c) == kHearts) sum = int16_t(sum + CardRank(c) + 2);
    return sum;
}

bool TrickRecord::WonAllTricks(Seat seat) const {
    for (int round = 1; round < m_round && round < kHistoryRounds; ++round)
        if (m_winners[size_t(round)] != seat) return false;
    return true;
}

int16_t TrickRecord::SuitRounds(int suit) const {
    if (suit < 0 || suit > 3) return 0;
    return m_suitRounds[size_t(suit)];
}

Seat TrickRecord::UndoLastRound(Seat seat) {
    if (m_round <= 1) return kNoSeat;
    Hands& hand = m_game.Hands();
    for (int s = 0; s < kSeats; ++s)
        ReturnCard(Seat(s));

    --m_round;
    const size_t r = size_t(m_round);
    m_trick = m_history[r];
    m_leader = m_leaders[r];
    m_game.TricksTaken().SubTaken(m_winners[r]);
    m_leaders[r] = kNoSeat;
    m_winners[r] = kNoSeat;
    if (!ValidSeat(m_leader)) m_leader = seat;
    m_iSuitLed = CardSuit(m_trick[size_t(m_leader)]);
    if (m_iSuitLed >= 0 && m_iSuitLed < 4 && m_suitRounds[size_t(m_iSuitLed)] > 0)
        --m_suitRounds[size_t(m_iSuitLed)];

    // The trick stands as it was when the seat was to play: its card and those after it go back.
    for (Seat s = seat;; s = WrapSeat(s + 1)) {
        if (m_trick[size_t(s)] != kNoCard) {
            hand.AddCard(s, m_trick[size_t(s)]);
            m_trick[size_t(s)] = kNoCard;
        }
        m_history[r][size_t(s)] = kNoCard;
        if (WrapSeat(s + 1) == m_leader) break;
    }
    hand.SortHands();
    if (m_leader == seat) m_iSuitLed = kNone;

    Scorecard& score = m_game.Scorecard();
    if (m_flgQueenOfSpadesPlayed && hand.WhoHasCardValue(kQueenOfSpades) != kNoSeat)
        m_flgQueenOfSpadesPlayed = false;
    if (!m_flgQueenOfSpadesPlayed && m_flgIsHeartsBroken && score.m_flgHeartsMustBreak &&
        hand.AllSuitCount(kHearts) == 13)
        m_flgIsHeartsBroken = false;
    score.UpdateHandPoints();
    Recompute();
    m_game.GetHost().Redraw(TablePart::All);
    return m_leader;
}
