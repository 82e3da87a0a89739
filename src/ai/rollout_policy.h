// The quick policy the Champion's rollouts play every seat by, on the lean position.
#pragma once

#include <cstdint>

#include "ai/lean_position.h"

// Lead the lowest card, duck under the winning card, take a trick without points cheaply when
// last, throw the Queen of Spades and high hearts when void. A careful seat also sheds its high
// cards on the first trick and on a trick it must take, and leads to drive the Queen out with
// lower spades, else a low heart, else from its shortest suit, and once one seat has taken every
// point so far it takes tricks from that seat as cheaply as it can and throws it no point. The
// searching seat always plays so; each deal makes some of the others careful (CarefulOpponentCard,
// which falls back on this where it has no rule of its own), since some opponents play so and some
// only duck.
int RolloutCard(const LeanPosition& position, const LeanRules& rules, CardSet legal, bool careful);
// A rollout's deal seats each of the others its own way: bit s of the mix plays carefully, and
// bit s + kDaringShift (of a careful seat) also goes for every point once it has taken every
// point so far, as some careful players do.
inline constexpr int kDaringShift = 4;
// The card of the seat to play, not the searching seat, in a deal whose seats play by `seatMix`:
// a careful one as CarefulOpponentCard has it, which reads the other hands of the deal.
int PolicyCard(const LeanPosition& position, const LeanRules& rules, CardSet legal, uint8_t seatMix);
// Plays the hand out by the rollout policy: `self` carefully, the others by `carefulSeats` (a
// seat mix, as above). It stops early where `self` is to play in round `selfFrom` or later, for
// a search to choose that seat's cards from there. With `selfShoots`, `self` plays for every
// point (ShootingCard) until another seat takes one, and carefully from then on.
void PlayOut(LeanPosition& position, const LeanRules& rules, int self, uint8_t carefulSeats,
             int selfFrom = 14, bool selfShoots = false);
// The card of a seat that means to take every point: cash the suits it commands, win what it can,
// and keep its point cards when void.
int ShootingCard(const LeanPosition& position, CardSet legal);
// Whether `seat` has taken every point so far, and enough of them to be going for all: four
// hearts, or the Queen and a heart. Asked on every card of a careful seat's rollout, so the
// seat's own tricks are looked at first.
bool GoingForEveryPoint(const LeanPosition& position, int seat);
// Whether a seat other than `seat` has taken a heart or the Queen of Spades: nobody else can
// then take every point.
// Asked on every card of a careful seat's rollout.
inline bool AnotherSeatTookAPoint(const LeanPosition& position, int seat) {
    constexpr CardSet kPoints = SuitBits(kHearts) | CardBit(kQueenOfSpades);
    for (int s = 0; s < 4; ++s)
        if (s != seat && (position.won[size_t(s)] & kPoints)) return true;
    return false;
}
// The three cards a plain seat passes in the rollouts: the top spades, then the highest cards.
// It is also the order of danger the Champion's own pass is chosen from.
CardSet RolloutPass(CardSet hand);
// The three cards a careful seat passes: the Queen of Spades and the top spades unless enough low
// spades guard them, then every card of its shortest other suit that fits, then its highest.
CardSet CarefulPass(CardSet hand);
