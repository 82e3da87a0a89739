/*
 * Keeps the cards of the current trick by seat and derives the winning seat from them, the leader
 * and the led suit whenever a card arrives or leaves. TrickTaken copies the finished trick into a
 * per-round history and passes the lead to the winner; ReopenLastRound undoes that step so play
 * can resume in the middle of a trick. Rounds count from 1, and m_round is the round in play, so
 * recorded tricks lie below it.
 */
#include "model/trick_record.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "model/play_state.h"
#include "model/players.h"
#include "model/rule_set.h"

namespace {
bool ValidRound(int round) {
    return round >= 0 && round < kHistoryRounds;
}
}  // namespace

TrickRecord::TrickRecord(const RuleSet& rules, const Players& players, const PlayState& play)
    : m_rules(&rules), m_players(&players), m_play(&play) {
    // Value-initialised seat arrays would hold 0, which is a real seat, so empty entries need the
    // explicit markers.
    for (auto& row : m_history)
        row.fill(kNoCard);
    m_leaders.fill(kNoSeat);
    m_winners.fill(kNoSeat);
}

// Leader and led suit stay as they were, and the winner is worked out against them.
void TrickRecord::SetCards(Card south, Card west, Card north, Card east) {
    m_trick = {south, west, north, east};
    Recompute();
}

void TrickRecord::AddCard(Seat seat, Card card) {
    if (!ValidSeat(seat)) return;
    // The first card on an empty table fixes leader and led suit, which must happen before
    // Recompute compares suits.
    if (PlayedCards() == 0) {
        m_leader = seat;
        m_suitLed = CardSuit(card);
    }
    m_trick[size_t(seat)] = card;
    Recompute();
}

Card TrickRecord::ReturnCard(Seat seat) {
    if (!ValidSeat(seat)) return kNoCard;
    Card& card = m_trick[size_t(seat)];
    const Card returned = card;
    if (card == kNoCard) return kNoCard;
    card = kNoCard;
    // The current round's row can already be filled, since ClearHand keeps the history during a
    // replay.
    if (ValidRound(m_round)) m_history[size_t(m_round)][size_t(seat)] = kNoCard;
    Recompute();
    return returned;
}

// Must follow a change to m_trick, because TrickWinner and HighCard read the cached m_winner.
void TrickRecord::Recompute() {
    m_winner = PlayedCards() == 0 ? kNoSeat : CalcTrickWinner();
}

// Goes round from the leader and keeps the highest rank in the led suit; a discard of rank 12
// loses to a led card of rank 3. With no card of that suit, the leader is the answer.
Seat TrickRecord::CalcTrickWinner() const {
    Seat winner = ValidSeat(m_leader) ? m_leader : Seat(0);
    int best = kNone;
    for (int i = 0; i < kSeats; ++i) {
        const Seat seat = WrapSeat(m_leader + i);
        const Card card = m_trick[size_t(seat)];
        if (card == kNoCard || CardSuit(card) != m_suitLed) continue;
        if (CardRank(card) > best) {
            best = CardRank(card);
            winner = seat;
        }
    }
    return winner;
}

// The cards stay in m_trick, and the table must be emptied before AddCard will recognise a new
// lead.
bool TrickRecord::TrickTaken(Seat leader, Seat winner) {
    assert(m_round < 14 && "a fourteenth trick in one hand");
    if (m_round >= 14) return false;
    m_winners[size_t(m_round)] = winner;
    m_leaders[size_t(m_round)] = leader;
    m_history[size_t(m_round)] = m_trick;
    if (m_suitLed >= 0 && m_suitLed < 4) ++m_suitRounds[size_t(m_suitLed)];
    ++m_round;
    m_leader = winner;
    return true;
}

void TrickRecord::ClearHand() {
    m_round = 1;
    m_leaders.fill(kNoSeat);
    m_winners.fill(kNoSeat);
    m_suitRounds.fill(0);
    m_winner = kNoSeat;
    // A replay reads its cards from the history, so the rows survive here.
    if (!m_play->m_replayingToRound)
        for (auto& row : m_history)
            row.fill(kNoCard);
}

int16_t TrickRecord::PlayedCards() const {
    int16_t n = 0;
    for (Card c : m_trick)
        if (c != kNoCard) ++n;
    return n;
}

Card TrickRecord::GetCard(Seat seat) const {
    return ValidSeat(seat) ? m_trick[size_t(seat)] : kNoCard;
}

Card TrickRecord::HighCard() const {
    return m_winner == kNoSeat ? kNoCard : m_trick[size_t(m_winner)];
}

Seat TrickRecord::IsCardInTrick(Card card) const {
    if (card == kNoCard) return kNoSeat;
    for (Seat seat : AllSeats())
        if (m_trick[size_t(seat)] == card) return seat;
    return kNoSeat;
}

Card TrickRecord::GetHistory(int round, Seat seat) const {
    if (seat == kNoSeat) return Card{0};
    if (!ValidRound(round) || !ValidSeat(seat)) return kNoCard;
    return m_history[size_t(round)][size_t(seat)];
}

void TrickRecord::SetHistory(int round, Seat seat, Card card) {
    if (ValidRound(round) && ValidSeat(seat)) m_history[size_t(round)][size_t(seat)] = card;
}

Seat TrickRecord::GetLeader(int round) const {
    // The round in play has no recorded leader yet, so the live one answers.
    Seat seat = round == m_round
                    ? m_leader
                    : (round >= 0 && round <= kHistoryRounds ? m_leaders[size_t(round)] : kNoSeat);
    if (seat == kNoSeat) return kNoSeat;
    if (m_players->IsNotPlaying(seat)) seat = WrapSeat(seat + 1);
    return seat;
}

Seat TrickRecord::GetWinner(int round) const {
    return round >= 0 && round <= kHistoryRounds ? m_winners[size_t(round)] : kNoSeat;
}

Seat TrickRecord::CardWonBy(Card card) const {
    if (card == kNoCard) return kNoSeat;
    // Starts at the last finished round: with m_round at 5, rows 4 down to 1 are searched and
    // later rows left over for a replay are ignored.
    for (int round = std::min<int>(m_round - 1, kHistoryRounds - 1); round >= 1; --round)
        for (Card c : m_history[size_t(round)])
            if (c == card) return m_winners[size_t(round)];
    return kNoSeat;
}

// Counts the cards on the table, not the history: two hearts and the queen of spades give 15 with
// the default bonus of 13.
int16_t TrickRecord::PointsInTrick() const {
    const RuleSet& score = *m_rules;
    int points = 0;
    for (Card c : m_trick) {
        if (CardSuit(c) == kHearts) points += 1;
        if (c == kQueenOfSpades) points += score.m_qsBonus;
        if (c == kJackOfDiamonds && score.m_jodBonus != 0) points += score.m_jodBonus;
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
    // Each heart counts its rank plus 2, so ranks 0 and 12 add 2 and 14.
    for (Card c : m_history[size_t(round)])
        if (CardSuit(c) == kHearts) sum = int16_t(sum + CardRank(c) + 2);
    return sum;
}

// Also true before any trick has been recorded.
bool TrickRecord::WonAllTricks(Seat seat) const {
    for (int round = 1; round < m_round && round < kHistoryRounds; ++round)
        if (m_winners[size_t(round)] != seat) return false;
    return true;
}

int16_t TrickRecord::SuitRounds(Suit suit) const {
    if (suit < 0 || suit > 3) return 0;
    return m_suitRounds[size_t(suit)];
}

// Needs a valid seat and at least one recorded trick, as m_round is stepped back unchecked.
Seat TrickRecord::ReopenLastRound(Seat seat, std::array<ReturnedCard, 4>& back, int& count) {
    count = 0;
    --m_round;
    const size_t r = size_t(m_round);
    m_trick = m_history[r];
    m_leader = m_leaders[r];
    const Seat oldWinner = m_winners[r];
    m_leaders[r] = kNoSeat;
    m_winners[r] = kNoSeat;
    if (!ValidSeat(m_leader)) m_leader = seat;
    // Read before the loop below, which may remove the leader's card.
    m_suitLed = CardSuit(m_trick[size_t(m_leader)]);
    if (m_suitLed >= 0 && m_suitLed < 4 && m_suitRounds[size_t(m_suitLed)] > 0)
        --m_suitRounds[size_t(m_suitLed)];

    // Runs from seat up to the one before the leader: with leader 2 and seat 3, seats 3, 0 and 1
    // give up their cards and seat 2 keeps its own. When seat is the leader, all four are visited.
    for (Seat s = seat;; s = WrapSeat(s + 1)) {
        if (m_trick[size_t(s)] != kNoCard) {
            back[size_t(count++)] = {s, m_trick[size_t(s)]};
            m_trick[size_t(s)] = kNoCard;
        }
        m_history[r][size_t(s)] = kNoCard;
        if (WrapSeat(s + 1) == m_leader) break;
    }
    if (m_leader == seat) m_suitLed = kNoSuit;
    Recompute();
    return oldWinner;
}
