/*
 * Tests the game's state at each observer call and keeps the text of the first mismatch. HandDealt
 * counts the dealt hands, CardChosen asks the table whether the chosen slot is legal, CardPlayed
 * locates the whole pack again, and HandScored looks at the tricks and the emptied hands.
 * Mismatches go through Fail, which neither throws nor stops play, so the owner has to ask Failed
 * and Failure. The game is only read; the checker changes nothing but its own members.
 */
#include "game/play_checker.h"

#include <array>

#include "cards/random_source.h"
#include "game/game.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

void PlayChecker::Fail(const Game& game, const std::string& what) {
    // Later failures are often consequences of the first, so the first text is never overwritten.
    // Failed tests for a non-empty text, and the suffix built here guarantees that.
    if (Failed()) return;
    m_failure = what + " (game " + std::to_string(gameNumber) + ", hand " +
                std::to_string(game.Scorecard().GetHandNumInGame()) + ", deal seed " +
                std::to_string(game.Random().GetDealSeed()) + ")";
}

void PlayChecker::HandDealt(const Game& game) {
    for (Seat seat : AllSeats()) {
        // A seat that sits out must hold nothing, so stray cards dealt to it are reported too.
        const int expected = game.Players().IsNotPlaying(seat) ? 0 : 13;
        if (game.Hands().CountCards(seat) != expected)
            Fail(game,
                 SeatName(seat) + " was dealt " + std::to_string(game.Hands().CountCards(seat)) + " cards");
    }
    m_totalBefore = TotalScore(game);
}

int PlayChecker::TotalScore(const Game& game) const {
    const Scorecard& score = game.Scorecard();
    // Team play sums the two team scores and other games sum the four seats, never both.
    if (score.m_teams) return score.GetScore(kTeamNorthSouth) + score.GetScore(kTeamWestEast);
    int total = 0;
    for (Seat seat : AllSeats())
        total += score.GetScore(seat);
    return total;
}

// Without a shot and without the bonuses that depend on the score, a hand hands out exactly
// what its point cards are worth.
void PlayChecker::CheckHandTotal(const Game& game) {
    const Scorecard& score = game.Scorecard();
    if (score.WhoShotMoon() != kNoSeat && score.m_moonshotBonus != 0) return;
    if (score.m_gateBonusAmount != 0 || score.m_noTrickBonus != 0) return;
    const TrickRecord& field = game.TrickRecord();
    int expected = 0;
    for (int round = 1; round <= 13; ++round) {
        for (Seat seat : AllSeats()) {
            const Card c = field.GetHistory(round, seat);
            if (CardSuit(c) == kHearts) expected += score.m_spotScoring ? CardRank(c) + 2 : 1;
            if (c == kQueenOfSpades) expected += score.m_qsBonus;
            if (c == kJackOfDiamonds) expected += score.m_jodBonus;
        }
    }
    const int added = TotalScore(game) - m_totalBefore;
    if (added != expected)
        Fail(game, "the hand added " + std::to_string(added) + " points where its cards are worth " +
                       std::to_string(expected));
}

void PlayChecker::CardChosen(const Game& game, Seat seat, int16_t slot) {
    // Runs while the card is still in its slot: both the legality test and the card name in the
    // message look it up there.
    if (!game.Table().IsValidPlay(slot, seat, false))
        Fail(game,
             SeatName(seat) + " played " + CardName(game.Hands().GetCard(seat, slot)) + ", which is illegal");
}

void PlayChecker::CardPlayed(const Game& game, Seat, Card) {
    ++m_cards;
    CheckAllCardsAccounted(game);
}

// Each card dealt is held, on the table, or in a recorded trick, and in only one of them.
void PlayChecker::CheckAllCardsAccounted(const Game& game) {
    std::array<int, 52> seen{};
    const Hands& hand = game.Hands();
    const TrickRecord& field = game.TrickRecord();
    for (Seat seat : AllSeats()) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = hand.GetCard(seat, slot);
            // Values outside 0..51 are no real card and would index past the array.
            if (c >= 0 && c < 52) ++seen[size_t(c)];
        }
        const Card t = field.GetCard(seat);
        if (t >= 0 && t < 52) ++seen[size_t(t)];
        // The current round is left out because its cards were just counted from the table. In
        // round 5 the history of rounds 1 to 4 is added; the limit of 13 keeps the lookup within a
        // hand's tricks.
        for (int round = 1; round < field.GetRound() && round <= 13; ++round) {
            const Card h = field.GetHistory(round, seat);
            if (h >= 0 && h < 52) ++seen[size_t(h)];
        }
    }
    int total = 0;
    for (int c = 0; c < 52; ++c) {
        // The total alone would miss one card doubled while another is lost, since the two errors
        // cancel out. A card that is only lost shows up in the total below.
        if (seen[size_t(c)] > 1) Fail(game, CardName(Card(c)) + " is in two places at once");
        total += seen[size_t(c)];
    }
    // Seats that sit out get no cards, so three playing seats make 39 and four make 52.
    const int expected = game.Players().GetNumPlaying() * 13;
    if (total != expected)
        Fail(game, std::to_string(total) + " cards accounted for instead of " + std::to_string(expected));
}

void PlayChecker::HandScored(const Game& game) {
    ++m_hands;
    const TrickRecord& field = game.TrickRecord();
    // The round number is one ahead of the finished tricks: 14 means thirteen are done, and a stop
    // at 12 is reported as 11 tricks.
    if (field.GetRound() != 14)
        Fail(game, "the hand ended after " + std::to_string(field.GetRound() - 1) + " tricks");
    int taken = 0;
    for (Seat seat : AllSeats())
        taken += game.TricksTaken().GetTaken(seat);
    if (taken != 13) Fail(game, "the trick card counts " + std::to_string(taken) + " tricks");
    for (Seat seat : AllSeats())
        if (game.Hands().CountCards(seat) != 0)
            Fail(game, SeatName(seat) + " still holds cards after the hand");
}
