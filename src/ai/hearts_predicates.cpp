// Small Hearts facts the play, pass and moon-shot rules share: where the Queen of Spades is,
// which cards can still be beaten, sure winners, and the distance to the next scoring gate.
#include "ai/ai_context.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

bool Strategy::IsQSInHand(Seat seat) const {
    const Hands& hand = m_game.Hands();
    return hand.HasCardValue(seat, kQueenOfSpades) || hand.IsCardHidden(seat, kQueenOfSpades) != kNone;
}

bool Strategy::IsQSStillOut() const {
    return m_game.Scorecard().m_qsBonus != 0 && m_game.TrickRecord().CardWonBy(kQueenOfSpades) == kNoSeat;
}

bool Strategy::CanBeOvertaken(Seat seat, Card card, int suit) {
    if (card == kNoCard) return false;
    if (suit == kNone) suit = CardSuit(card);
    AiToolkit& ai = m_game.AiToolkit();
    for (Seat other : AllSeats()) {
        if (other == seat) continue;
        const Card high = ai.PickHighRank(other, Suit(suit));
        if (high != kNoCard && CardRank(high) > CardRank(card)) return true;
    }
    if (CardSuit(card) == kSpades && CardRank(card) < kRankQueen) {
        const Seat queen = m_game.Hands().WhoHasCardValue(kQueenOfSpades);
        if (queen != kNoSeat && queen != seat) return true;
    }
    return false;
}

int16_t Strategy::GuaranteedWinCards(Seat seat, bool concede) {
    if (!ValidSeat(seat)) return 0;
    Hands& hand = m_game.Hands();
    int16_t n = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c != kNoCard && !CanBeOvertaken(seat, c, CardSuit(c))) ++n;
    }
    const Players& players = m_game.Players();
    const Seat partner = WrapSeat(seat + 2);
    if (!concede || !m_game.Scorecard().m_teams || players.IsNotPlaying(partner)) return n;

    // A team claim: with the partner's cards out of the way, nothing left in any hand may beat
    // a card of the seat; then the same for the partner with the seat's cards out of the way.
    const AiToolkit& ai = m_game.AiToolkit();
    auto unbeatable = [&](Seat who) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = hand.GetCard(who, slot);
            if (c == kNoCard) continue;
            if (ai.AboveRankCount(kEverySeat, CardSuit(c), CardRank(c)) !=
                ai.AboveRankCount(who, CardSuit(c), CardRank(c)))
                return false;
        }
        return true;
    };
    hand.HideSuit(partner, kAnySuit);
    hand.UnHideAllCards(seat);
    if (!unbeatable(seat)) {
        hand.UnHideAllCards(partner);
        return n;
    }
    hand.HideSuit(seat, kAnySuit);
    hand.UnHideAllCards(partner);
    const bool partnerSure = unbeatable(partner);
    hand.UnHideAllCards(seat);
    return partnerSure ? hand.CountCards(seat) : n;
}

int16_t Strategy::PointsToNextGate(Seat seat) const {
    const Scorecard& score = m_game.Scorecard();
    const int g = score.m_gatesAtPoints;
    if (g <= 0) return 0;
    const int t = score.GetScore(seat) + score.GetHandPoints(seat);
    return int16_t(t > 0 ? g - t % g : g);
}
