/*
 * Decides whether a seat may play a Heart under the scorecard's rules. CalcHeartPlayOk works out
 * the answer and stores it per seat; IsHeartPlayOk trusts a stored yes, so that is only as fresh
 * as the last calculation.
 */
#include "ai/strategy.h"

#include <algorithm>

#include "ai/ai_context.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

bool Strategy::CalcHeartPlayOk(Seat seat) {
    const Scorecard& rules = m_game.Scorecard();
    const TrickRecord& field = m_game.TrickRecord();
    const Hands& hand = m_game.Hands();
    bool ok;
    // Tested first, so the first-round ban holds even when Hearts are broken or need not break.
    if (field.GetRound() == 1 && !rules.m_pointsOnFirstTrick) {
        ok = false;
    } else if (field.m_heartsBroken || !rules.m_heartsMustBreak) {
        ok = true;
    } else if (!m_game.State().Is(GameState::NewTrick)) {
        ok = true;
    } else {
        int total = hand.CountCards(seat) + hand.CountHiddenCards(seat);
        int hearts = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (CardSuit(hand.GetCard(seat, slot)) == kHearts) ++hearts;
        }
        // Hidden hearts count as held: the question is about the seat's whole hand.
        for (int rank = 0; rank < 13; ++rank)
            if (hand.IsCardHidden(seat, Card(kHearts * 13 + rank)) != kNone) ++hearts;
        const int others = total - hearts;
        // Holding four Hearts and one other card, others is 1, which passes only with the Queen of
        // Spades in hand and the rule on.
        ok = others == 0 || (others == 1 && IsQSInHand(seat) && rules.m_leadHeartsBeforeQS);
    }
    if (seat >= 0 && seat < 4) m_heartPlayOk[size_t(seat)] = ok;
    return ok;
}

bool Strategy::IsHeartPlayOk(Seat seat) const {
    // A stored false is not final: the trick record can still allow the Heart below.
    if (seat >= 0 && seat < 4 && m_heartPlayOk[size_t(seat)]) return true;
    const TrickRecord& field = m_game.TrickRecord();
    const Scorecard& rules = m_game.Scorecard();
    if (field.PlayedCards() > 0 && !(field.GetRound() == 1 && !rules.m_pointsOnFirstTrick)) return true;
    return false;
}
