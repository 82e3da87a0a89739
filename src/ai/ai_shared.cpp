#include "ai/ai_shared.h"

#include "core/game.h"
#include "core/hand.h"

int16_t clsAIShared::PickLowRank(Seat seat, int suit) const {
    const clsHand& hand = m_game.Hand();
    int16_t best = kNone;
    int bestRank = 99;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || (suit != kAnySuit && CardSuit(c) != suit)) continue;
        if (CardRank(c) < bestRank) {
            bestRank = CardRank(c);
            best = int16_t(slot);
        }
    }
    return best;
}
