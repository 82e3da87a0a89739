/*
 * Cards travel from the trick and the recorded rounds back into the hands. ReturnToHand is the
 * step that restoring and taking back share; a hand that cannot take a card is reported through a
 * flag on the engine, not to the caller. Sorting waits until the last card is in, and
 * TakeBackTrick then brings the flags and points that depend on played cards into line.
 */
#include "game/hand_actions.h"

#include <array>

#include "ai/toolkit.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

void ClearTrick(Game& game) {
    game.TrickRecord().SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    if (!game.Engine().m_playoutGame) game.GetHost().Redraw(TablePart::Trick);
}

void ReturnToHand(Game& game, Seat seat, Card card) {
    // A seat that has not played yet yields kNoCard, so callers can go round all seats without
    // checking first.
    if (card == kNoCard || !ValidSeat(seat)) return;
    if (!game.Hands().AddCard(seat, card)) game.Engine().m_redealHand = true;
}

void ResetPassCards(Game& game) {
    Hands& hand = game.Hands();
    hand.ResetPassCards();

    Table& table = game.Table();
    if (table.m_refreshTag != "LowerCards") return;
    const TrickRecord& field = game.TrickRecord();
    if (field.GetRound() == 1 && field.PlayedCards() == 0 && game.Scorecard().m_twoLead &&
        hand.HasCardValue(kSouth, kTwoOfClubs)) {
        game.GetHost().SetStatusText("You must lead your 2 of Clubs on the first round...", true);
        hand.SetPassSelections(0, hand.Card2Index(kSouth, game.AiToolkit().PickLowRank(kSouth, kClubs)));
        game.GetHost().Redraw(TablePart::Hand, kSouth);
        game.GetHost().PresentTable();
        table.m_refreshTag.clear();
    }
}

void RestoreCards(Game& game, bool usePlayed) {
    Engine& engine = game.Engine();
    Hands& hand = game.Hands();
    TrickRecord& field = game.TrickRecord();
    const Scorecard& score = game.Scorecard();
    // Round 14 means that 13 tricks are recorded. A rebid, a replay or a new game skips the
    // showing and goes on to the restoring below.
    if (field.GetRound() >= 14 && score.m_showPointCards && !engine.m_rebidHand && !engine.m_replayHand &&
        !engine.m_newGame) {
        hand.ShowPointCardsWon(score.m_jodBonus != 0);
        return;
    }
    if (usePlayed && field.GetRoundsLeft() > 0) {
        for (Seat seat : AllSeats()) {
            ReturnToHand(game, seat, field.ReturnCard(seat));
        }
        // In round 5 this gives back rounds 1 to 4; the cards of the unfinished round came off the
        // table just above.
        for (Seat seat : AllSeats())
            for (int round = 1; round < field.GetRound(); ++round)
                ReturnToHand(game, seat, field.GetHistory(round, seat));
        hand.SortHands();
        return;
    }
    hand.RestoreDealt();
}

Seat TakeBackTrick(Game& game, Seat seat) {
    TrickRecord& field = game.TrickRecord();
    if (field.GetRound() <= 1) return kNoSeat;
    Hands& hand = game.Hands();
    for (Seat s : AllSeats())
        ReturnToHand(game, s, field.ReturnCard(s));

    // The trick stands as it was when the seat was to play: its card and those after it go back.
    std::array<TrickRecord::ReturnedCard, 4> back{};
    int count = 0;
    game.TricksTaken().SubTaken(field.ReopenLastRound(seat, back, count));
    for (int i = 0; i < count; ++i)
        ReturnToHand(game, back[size_t(i)].seat, back[size_t(i)].card);
    hand.SortHands();

    Scorecard& score = game.Scorecard();
    // The queen's flag is settled first because the hearts test reads it: hearts stay broken while
    // she counts as played, and otherwise close again only when all 13 are back in the hands.
    if (field.m_queenOfSpadesPlayed && hand.WhoHasCardValue(kQueenOfSpades) != kNoSeat)
        field.m_queenOfSpadesPlayed = false;
    if (!field.m_queenOfSpadesPlayed && field.m_heartsBroken && score.m_heartsMustBreak &&
        hand.AllSuitCount(kHearts) == 13)
        field.m_heartsBroken = false;
    score.UpdateHandPoints();
    game.GetHost().Redraw(TablePart::All);
    return field.TrickLeader();
}
