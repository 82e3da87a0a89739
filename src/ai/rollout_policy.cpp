#include "ai/rollout_policy.h"

namespace {

constexpr int kQueenSpades = 49;
constexpr int kKingSpades = 50;
constexpr int kAceSpades = 51;
constexpr int kHeartSuit = 2;
constexpr int kSpadeSuit = 3;
constexpr CardSet kHeartBits = SuitBits(kHeartSuit);
constexpr CardSet kPointCards = kHeartBits | CardBit(kQueenSpades);
constexpr CardSet kHighSpades = CardBit(kQueenSpades) | CardBit(kKingSpades) | CardBit(kAceSpades);

int RankOf(int card) {
    return card % 13;
}

// The card of the set with the highest rank, any suit; the later suit on a tie.
int HighestRanked(CardSet set) {
    int best = -1;
    for (CardSet rest = set; rest; rest &= rest - 1) {
        const int c = LowestCard(rest);
        if (best < 0 || RankOf(c) >= RankOf(best)) best = c;
    }
    return best;
}

int LowestRanked(CardSet set) {
    int best = -1;
    for (CardSet rest = set; rest; rest &= rest - 1) {
        const int c = LowestCard(rest);
        if (best < 0 || RankOf(c) < RankOf(best)) best = c;
    }
    return best;
}

// The careful policy leads hearts up to the eight.
constexpr int kLowHeartRank = 6;

}  // namespace

int RolloutCard(const LeanPosition& p, const LeanRules& rules, CardSet legal, bool careful) {
    if ((legal & (legal - 1)) == 0) return LowestCard(legal);
    CardSet taken = 0;
    for (CardSet w : p.won)
        taken |= w;
    const bool queenOut = !(taken & CardBit(kQueenSpades));
    const int me = p.toPlay;
    const CardSet hand = p.hands[size_t(me)];
    const bool holdQueen = hand & CardBit(kQueenSpades);
    if (p.played == 0) {
        CardSet prefer = legal & ~kHeartBits;
        if (queenOut) prefer &= ~kHighSpades;
        if (!prefer) prefer = legal & ~CardBit(kQueenSpades);
        if (!prefer) prefer = legal;
        // A plain seat leads its lowest card, hearts too once they may be led.
        if (!careful) {
            const CardSet any = legal & ~CardBit(kQueenSpades);
            return LowestRanked(any ? any : legal);
        }
        // Spades under the Queen drive it out while somebody else holds it.
        const CardSet lowSpades = prefer & SuitBits(kSpadeSuit) & (CardBit(kQueenSpades) - 1);
        if (queenOut && !holdQueen && lowSpades) return HighestCard(lowSpades);
        // A low heart makes a later seat take the trick and the hearts in it.
        const CardSet hearts = legal & kHeartBits;
        if (hearts && RankOf(LowestCard(hearts)) <= kLowHeartRank) return LowestCard(hearts);
        // Otherwise the shortest suit, to be rid of it soonest.
        int shortest = -1;
        for (int suit = 0; suit < 4; ++suit)
            if ((prefer & SuitBits(suit)) &&
                (shortest < 0 || CardCount(hand & SuitBits(suit)) < CardCount(hand & SuitBits(shortest))))
                shortest = suit;
        return LowestCard(prefer & SuitBits(shortest));
    }
    const CardSet follow = legal & SuitBits(p.suitLed);
    const int winner = p.TrickWinner();
    if (follow) {
        const int winning = p.trick[size_t(winner)];
        bool points = false;
        for (int8_t c : p.trick)
            if (c >= 0 && (kPointCards & CardBit(c))) points = true;
        const bool last = p.played == p.SeatsInHand() - 1;
        // Nobody may throw points on the first trick: its highest card is shed for free.
        const bool clean = careful && p.round == 1 && !rules.pointsOnFirstTrick;
        const CardSet safe = follow & ~CardBit(kQueenSpades);
        if ((last || clean) && !points) return HighestCard(safe ? safe : follow);
        const CardSet below = follow & (CardBit(winning) - 1);
        if (below) return HighestCard(below);
        // The trick is the seat's unless a later card goes over: shed the highest, except where
        // a lower card leaves the later seats a chance to take hearts or the Queen.
        const bool risky = p.suitLed == kHeartSuit || (p.suitLed == kSpadeSuit && queenOut && !holdQueen);
        if (careful && safe && (last || !risky)) return HighestCard(safe);
        return LowestCard(follow);
    }
    if (legal & CardBit(kQueenSpades)) return kQueenSpades;
    if (queenOut && (legal & (CardBit(kKingSpades) | CardBit(kAceSpades))))
        return HighestCard(legal & (CardBit(kKingSpades) | CardBit(kAceSpades)));
    if (legal & kHeartBits) return HighestCard(legal & kHeartBits);
    return HighestRanked(legal);
}

void PlayOut(LeanPosition& position, const LeanRules& rules, int self, uint8_t carefulSeats) {
    while (!position.HandOver()) {
        const CardSet legal = position.LegalMoves(rules);
        if (!legal) break;
        const bool careful = ((carefulSeats >> position.toPlay) & 1) || position.toPlay == self;
        position.Play(rules, RolloutCard(position, rules, legal, careful));
    }
}

CardSet RolloutPass(CardSet hand) {
    CardSet pass = 0;
    for (int c : {kQueenSpades, kKingSpades, kAceSpades})
        if (hand & CardBit(c)) pass |= CardBit(c);
    while (CardCount(pass) < 3 && (hand & ~pass)) {
        const CardSet rest = hand & ~pass;
        int best = -1;
        for (CardSet r = rest; r; r &= r - 1) {
            const int c = LowestCard(r);
            // Hearts go before other cards of the same rank.
            if (best < 0 || RankOf(c) * 2 + (c / 13 == 2) > RankOf(best) * 2 + (best / 13 == 2)) best = c;
        }
        pass |= CardBit(best);
    }
    while (CardCount(pass) > 3)
        pass &= pass - 1;
    return pass;
}
