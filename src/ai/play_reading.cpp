#include "ai/play_reading.h"

#include "ai/rollout_policy.h"

namespace {

// Whether two cards of one suit differ only by cards the seat holds or that are gone.
bool SameChoice(int a, int b, CardSet holdsOrGone) {
    if (a / 13 != b / 13) return false;
    const int low = a < b ? a : b;
    const int high = a < b ? b : a;
    const CardSet between = (CardBit(high) - 1) & ~(CardBit(low + 1) - 1);
    return (between & ~holdsOrGone) == 0;
}

}  // namespace

int Surprises(const SeatKnowledge& k, const LeanPosition& deal, const LeanRules& rules,
              uint8_t carefulSeats) {
    if (k.historySize == 0) return 0;
    LeanPosition p;
    p.seatsPlaying = deal.seatsPlaying;
    p.hands = deal.hands;
    for (int i = 0; i < k.historySize; ++i)
        p.hands[size_t(k.historySeat[size_t(i)])] |= CardBit(k.history[size_t(i)]);
    p.leader = p.toPlay = k.historySeat[0];
    CardSet gone = 0;
    int surprises = 0;
    for (int i = 0; i < k.historySize; ++i) {
        const int who = k.historySeat[size_t(i)];
        const int card = k.history[size_t(i)];
        // Rules the lean position plays differently from the table: read no further.
        if (p.toPlay != who || !(p.hands[size_t(who)] & CardBit(card))) break;
        if (who != k.seat) {
            const CardSet legal = p.LegalMoves(rules);
            if (!(legal & CardBit(card))) break;
            if (legal & (legal - 1)) {
                const int expected = RolloutCard(p, rules, legal, (carefulSeats >> who) & 1);
                if (expected != card && !SameChoice(expected, card, p.hands[size_t(who)] | gone)) ++surprises;
            }
        }
        p.Play(rules, card);
        gone |= CardBit(card);
    }
    return surprises;
}
