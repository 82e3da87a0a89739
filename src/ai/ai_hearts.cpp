#include "ai/ai_hearts.h"

#include <algorithm>

#include "core/engine.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/playfield.h"
#include "core/table.h"
#include "rules/scorecard.h"

// Until the strategy engine's rules arrive, a computer seat plays its lowest legal card
// (lowest rank, then lowest suit), which keeps every game legal and repeatable.
int16_t clsAIHearts::ChoosePlay(int16_t, Seat seat, int) {
    const clsHand& hand = m_game.Hand();
    const clsTable& table = m_game.Table();
    int16_t best = kNone;
    int bestKey = 1 << 30;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || !table.IsValidPlay(slot, seat, false)) continue;
        const int key = CardRank(c) * 4 + CardSuit(c);
        if (key < bestKey) {
            bestKey = key;
            best = int16_t(slot);
        }
    }
    return best;
}

// Until the pass rules arrive a seat passes its three highest cards (highest rank, then suit).
void clsAIHearts::ChoosePass(int16_t, Seat seat, int16_t& first, int16_t& second, int16_t& third) {
    const clsHand& hand = m_game.Hand();
    std::array<int16_t, 3> picks{kNone, kNone, kNone};
    for (int16_t& pick : picks) {
        int bestKey = -1;
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = hand.GetCard(seat, slot);
            if (c == kNoCard || std::find(picks.begin(), picks.end(), slot) != picks.end()) continue;
            const int key = CardRank(c) * 4 + CardSuit(c);
            if (key > bestKey) {
                bestKey = key;
                pick = int16_t(slot);
            }
        }
    }
    first = picks[0];
    second = picks[1];
    third = picks[2];
}

bool clsAIHearts::CalcHeartPlayOk(Seat seat) {
    const clsScorecard& rules = m_game.Scorecard();
    const clsPlayfield& field = m_game.Playfield();
    const clsHand& hand = m_game.Hand();
    bool ok;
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
        ok = others == 0 || (others == 1 && IsQSInHand(seat) && rules.m_flgLeadHeartsBeforeQS);
    }
    if (seat >= 0 && seat < 4) m_heartPlayOk[size_t(seat)] = ok;
    return ok;
}

bool clsAIHearts::IsHeartPlayOk(Seat seat) const {
    if (seat >= 0 && seat < 4 && m_heartPlayOk[size_t(seat)]) return true;
    const clsPlayfield& field = m_game.Playfield();
    const clsScorecard& rules = m_game.Scorecard();
    if (field.PlayedCards() > 0 && !(field.GetRound() == 1 && !rules.m_flgPointsOnFirstTrick)) return true;
    return false;
}
