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

// Replays the hand so far on `deal` and, before each of the others' plays that had a choice,
// calls `visit(position, legal, who, played)`; `played(card)` tells whether a policy's `card`
// is the one the seat played, or the same choice.
template <typename Visit>
void ReplayOthers(const SeatKnowledge& k, const LeanPosition& deal, const LeanRules& rules, Visit visit) {
    if (k.historySize == 0) return;
    LeanPosition p;
    p.seatsPlaying = deal.seatsPlaying;
    p.hands = deal.hands;
    for (int i = 0; i < k.historySize; ++i)
        p.hands[size_t(k.historySeat[size_t(i)])] |= CardBit(k.history[size_t(i)]);
    p.leader = p.toPlay = k.historySeat[0];
    CardSet gone = 0;
    for (int i = 0; i < k.historySize; ++i) {
        const int who = k.historySeat[size_t(i)];
        const int card = k.history[size_t(i)];
        // Rules the lean position plays differently from the table: read no further.
        if (p.toPlay != who || !(p.hands[size_t(who)] & CardBit(card))) break;
        if (who != k.seat) {
            const CardSet legal = p.LegalMoves(rules);
            if (!(legal & CardBit(card))) break;
            if (legal & (legal - 1)) {
                const CardSet holdsOrGone = p.hands[size_t(who)] | gone;
                visit(p, legal, who, [&](int expected) {
                    return expected == card || SameChoice(expected, card, holdsOrGone);
                });
            }
        }
        p.Play(rules, card);
        gone |= CardBit(card);
    }
}

}  // namespace

int Surprises(const SeatKnowledge& k, const LeanPosition& deal, const LeanRules& rules,
              uint8_t carefulSeats) {
    int surprises = 0;
    ReplayOthers(k, deal, rules, [&](const LeanPosition& p, CardSet legal, int, auto played) {
        if (!played(PolicyCard(p, rules, legal, carefulSeats))) ++surprises;
    });
    return surprises;
}

PlayFit FitOfPlay(const SeatKnowledge& k, const LeanPosition& deal, const LeanRules& rules) {
    PlayFit fit;
    ReplayOthers(k, deal, rules, [&](const LeanPosition& p, CardSet legal, int who, auto played) {
        const bool plain = played(RolloutCard(p, rules, legal, false));
        const bool careful = played(RolloutCard(p, rules, legal, true));
        // Plays both policies make, or neither, tell the two apart no better than chance.
        if (plain != careful) ++(careful ? fit.carefulOnly : fit.plainOnly)[size_t(who)];
    });
    return fit;
}
