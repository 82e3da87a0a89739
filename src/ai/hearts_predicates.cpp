// Small Hearts facts the play, pass and moon-shot rules share: where the Queen of Spades is,
// which cards can still be beaten, sure winners, and the distance to the next scoring gate.
#include "ai/ai_hearts.h"
#include "ai/ai_shared.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/playfield.h"
#include "players/player.h"
#include "rules/scorecard.h"

namespace {}  // namespace

bool clsAIHearts::IsQSInHand(Seat seat) const {
    const clsHand& hand = m_game.Hand();
    return hand.HasCardValue(seat, kQueenOfSpades) || hand.IsCardHidden(seat, kQueenOfSpades) != kNone;
}

bool clsAIHearts::IsQSStillOut() const {
    return m_game.Scorecard().m_iQSBonus != 0 && m_game.Playfield().CardWonBy(kQueenOfSpades) == kNoSeat;
}

bool clsAIHearts::CanBeOvertaken(Seat seat, Card card, int suit) {
    if (card == kNoCard) return false;
    if (suit == kNone) suit = CardSuit(card);
    clsAIShared& ai = m_game.AIShared();
    for (int other = 0; other < kSeats; ++other) {
        if (other == seat) continue;
        const Card high = ai.PickHighRank(Seat(other), suit);
        if (high != kNoCard && CardRank(high) > CardRank(card)) return true;
    }
    if (CardSuit(card) == kSpades && CardRank(card) < kRankQueen) {
        const Seat queen = m_game.Hand().WhoHasCardValue(kQueenOfSpades);
        if (queen != kNoSeat && queen != seat) return true;
    }
    return false;
}

int16_t clsAIHearts::GuaranteedWinCards(Seat seat, bool concede) {
    if (!ValidSeat(seat)) return 0;
    clsHand& hand = m_game.Hand();
    int16_t n = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c != kNoCard && !CanBeOvertaken(seat, c, CardSuit(c))) ++n;
    }
    const clsPlayer& players = m_game.Player();
    const Seat partner = WrapSeat(seat + 2);
    if (!concede || !m_game.Scorecard().m_flgIsTeams || players.IsNotPlaying(partner)) return n;

    // A team claim: with the partner's cards out of the way, nothing left in any hand may beat
    // a card of the seat; then the same for the partner with the seat's cards out of the way.
    const clsAIShared& ai = m_game.AIShared();
    auto unbeatable = [&](Seat who) {
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = hand.GetCard(who, slot);
            if (c == kNoCard) continue;
            if (ai.AboveRankCount(-1, CardSuit(c), CardRank(c)) !=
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

int16_t clsAIHearts::PointsToNextGate(Seat seat) const {
    const clsScorecard& score = m_game.Scorecard();
    const int g = score.m_iGatesAtPoints;
    if (g <= 0) return 0;
    const int t = score.GetScore(seat) + score.GetHandPoints(seat);
    return int16_t(t > 0 ? g - t % g : g);
}
