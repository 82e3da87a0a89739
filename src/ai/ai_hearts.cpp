/*
 * Decides whether a seat may play a heart now. CalcHeartPlayOk works it out from the rules, the
 * round and the whole hand and stores the answer per seat; IsHeartPlayOk starts from that stored
 * answer, so it is only as fresh as the last calculation for the seat.
 */
#include "ai/ai_hearts.h"

#include <algorithm>

#include "core/engine.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/playfield.h"
#include "core/table.h"
#include "rules/scorecard.h"

bool clsAIHearts::CalcHeartPlayOk(Seat seat) {
    const clsScorecard& rules = m_game.Scorecard();
    const clsPlayfield& field = m_game.Playfield();
    const clsHand& hand = m_game.Hand();
    bool ok;
    // Tested first, so the first-trick ban holds even when hearts need not be broken.
    if (field.GetRound() == 1 && !rules.m_flgPointsOnFirstTrick) {
        ok = false;
    } else if (field.m_flgIsHeartsBroken || !rules.m_flgHeartsMustBreak) {
        ok = true;
    } else if (!m_game.Engine().IsState(GameState::kNewTrick)) {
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
        // Three hearts and the Queen of Spades give others = 1, so the lead hangs on
        // m_flgLeadHeartsBeforeQS; hearts alone give 0 and may be led.
        ok = others == 0 || (others == 1 && IsQSInHand(seat) && rules.m_flgLeadHeartsBeforeQS);
    }
    if (seat >= 0 && seat < 4) m_heartPlayOk[size_t(seat)] = ok;
    return ok;
}

bool clsAIHearts::IsHeartPlayOk(Seat seat) const {
    if (seat >= 0 && seat < 4 && m_heartPlayOk[size_t(seat)]) return true;
    const clsPlayfield& field = m_game.Playfield();
    const clsScorecard& rules = m_game.Scorecard();
    // A stored refusal stops counting once a card lies in the trick, except under the first-trick
    // ban.
    if (field.PlayedCards() > 0 && !(field.GetRound() == 1 && !rules.m_flgPointsOnFirstTrick)) return true;
    return false;
}
