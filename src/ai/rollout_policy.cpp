#include "ai/rollout_policy.h"

#include "ai/careful_opponent.h"

namespace {

constexpr CardSet kHeartBits = SuitBits(kHearts);
constexpr CardSet kPointCards = kHeartBits | CardBit(kQueenOfSpades);
// A careful seat starts to defend once one seat has taken every point, this many hearts (or the
// Queen and a heart) of them.
constexpr int kDefendAtHearts = 4;
constexpr CardSet kHighSpades = CardBit(kQueenOfSpades) | CardBit(kKingOfSpades) | CardBit(kAceOfSpades);

// `pass` made up to three cards of the hand with its highest cards left.
CardSet FillPass(CardSet hand, CardSet pass) {
    while (CardCount(pass) < 3 && (hand & ~pass)) {
        int best = -1;
        for (CardSet rest = hand & ~pass; rest; rest &= rest - 1) {
            const int c = LowestCard(rest);
            // Hearts go before other cards of the same rank.
            if (best < 0 || RankOf(c) * 2 + (c / 13 == kHearts) > RankOf(best) * 2 + (best / 13 == kHearts))
                best = c;
        }
        pass |= CardBit(best);
    }
    return pass;
}

}  // namespace

bool GoingForEveryPoint(const LeanPosition& p, int seat) {
    const CardSet points = p.won[size_t(seat)] & kPointCards;
    if (!points || AnotherSeatTookAPoint(p, seat)) return false;
    const int hearts = CardCount(points & kHeartBits);
    return hearts >= kDefendAtHearts || ((points & CardBit(kQueenOfSpades)) && hearts >= 1);
}

int RolloutCard(const LeanPosition& p, const LeanRules& rules, CardSet legal, bool careful) {
    if ((legal & (legal - 1)) == 0) return LowestCard(legal);
    CardSet taken = 0;
    for (CardSet w : p.won)
        taken |= w;
    const bool queenOut = !(taken & CardBit(kQueenOfSpades));
    const int me = p.toPlay;
    const CardSet hand = p.hands[size_t(me)];
    const bool holdQueen = hand & CardBit(kQueenOfSpades);
    if (p.played == 0) {
        CardSet prefer = legal & ~kHeartBits;
        if (queenOut) prefer &= ~kHighSpades;
        if (!prefer) prefer = legal & ~CardBit(kQueenOfSpades);
        if (!prefer) prefer = legal;
        // A plain seat leads its lowest card, hearts too once they may be led.
        if (!careful) {
            const CardSet any = legal & ~CardBit(kQueenOfSpades);
            return LowestRanked(any ? any : legal);
        }
        // Spades under the Queen drive it out while somebody else holds it.
        const CardSet lowSpades = prefer & SuitBits(kSpades) & (CardBit(kQueenOfSpades) - 1);
        if (queenOut && !holdQueen && lowSpades) return HighestCard(lowSpades);
        // A low heart makes a later seat take the trick and the hearts in it.
        const CardSet hearts = legal & kHeartBits;
        if (hearts && RankOf(LowestCard(hearts)) <= kRankEight) return LowestCard(hearts);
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
    if (careful && winner != me && GoingForEveryPoint(p, winner)) {
        // Take the trick from the shooter with the lowest card that does, else follow with the
        // lowest: every high card kept back may take a later trick from it. When void, give the
        // shooter no point card, and throw the lowest for the same reason.
        if (follow) {
            const CardSet over = follow & ~(CardBit(p.trick[size_t(winner)] + 1) - 1);
            return LowestCard(over ? over : follow);
        } else {
            const CardSet plain = legal & ~kPointCards;
            if (plain) return LowestRanked(plain);
        }
    }
    if (follow) {
        const int winning = p.trick[size_t(winner)];
        bool points = false;
        for (int8_t c : p.trick)
            if (c >= 0 && (kPointCards & CardBit(c))) points = true;
        const bool last = p.played == p.SeatsInHand() - 1;
        // Nobody may throw points on the first trick: its highest card is shed for free.
        const bool clean = careful && p.round == 1 && !rules.pointsOnFirstTrick;
        const CardSet safe = follow & ~CardBit(kQueenOfSpades);
        // A careful seat drops the Queen under a higher spade that is already winning.
        if (careful && (follow & CardBit(kQueenOfSpades)) && winning > kQueenOfSpades) return kQueenOfSpades;
        if ((last || clean) && !points) return HighestCard(safe ? safe : follow);
        const CardSet below = follow & (CardBit(winning) - 1);
        if (below) return HighestCard(below);
        // The trick is the seat's unless a later card goes over: shed the highest, except where
        // a lower card leaves the later seats a chance to take hearts or the Queen.
        const bool risky = p.suitLed == kHearts || (p.suitLed == kSpades && queenOut && !holdQueen);
        if (careful && safe && (last || !risky)) return HighestCard(safe);
        return LowestCard(follow);
    }
    if (legal & CardBit(kQueenOfSpades)) return kQueenOfSpades;
    if (queenOut && (legal & (CardBit(kKingOfSpades) | CardBit(kAceOfSpades))))
        return HighestCard(legal & (CardBit(kKingOfSpades) | CardBit(kAceOfSpades)));
    if (legal & kHeartBits) return HighestCard(legal & kHeartBits);
    return HighestRanked(legal);
}

int ShootingCard(const LeanPosition& p, CardSet legal) {
    if ((legal & (legal - 1)) == 0) return LowestCard(legal);
    const CardSet hand = p.hands[size_t(p.toPlay)];
    // The cards still to come from the others, as the seat can know them.
    CardSet out = kAllCards & ~hand;
    for (CardSet w : p.won)
        out &= ~w;
    if (p.played == 0) {
        // Cash a suit the seat commands, the longest first; without one, try its longest suit
        // from the top.
        int best = -1;
        int bestScore = -1;
        for (int suit = 0; suit < 4; ++suit) {
            const CardSet mine = legal & SuitBits(suit);
            if (!mine) continue;
            const CardSet theirs = out & SuitBits(suit);
            const bool boss = !theirs || HighestCard(mine) > HighestCard(theirs);
            const int score = (boss ? 100 : 0) + CardCount(hand & SuitBits(suit));
            if (score > bestScore) {
                bestScore = score;
                best = suit;
            }
        }
        return HighestCard(legal & SuitBits(best));
    }
    const CardSet follow = legal & SuitBits(p.suitLed);
    if (follow) {
        const int winning = p.trick[size_t(p.TrickWinner())];
        const CardSet over = follow & ~(CardBit(winning + 1) - 1);
        if (!over) return LowestCard(follow);
        // Last to play, the lowest card that wins will do.
        if (p.played == p.SeatsInHand() - 1) return LowestCard(over);
        return HighestCard(over);
    }
    // Void: keep every point card for the seat's own tricks.
    const CardSet plain = legal & ~kPointCards;
    return LowestRanked(plain ? plain : legal);
}

namespace {

// PlayOut asks it for every card of the others: kept where the compiler can inline it there.
inline int OthersCard(const LeanPosition& p, const LeanRules& rules, CardSet legal, uint8_t seatMix) {
    const int seat = p.toPlay;
    if (((seatMix >> (seat + kDaringShift)) & 1) && GoingForEveryPoint(p, seat))
        return ShootingCard(p, legal);
    if ((seatMix >> seat) & 1) return CarefulOpponentCard(p, rules, legal);
    return RolloutCard(p, rules, legal, false);
}

}  // namespace

int PolicyCard(const LeanPosition& p, const LeanRules& rules, CardSet legal, uint8_t seatMix) {
    return OthersCard(p, rules, legal, seatMix);
}

void PlayOut(LeanPosition& position, const LeanRules& rules, int self, uint8_t carefulSeats, int selfFrom,
             bool selfShoots) {
    while (!position.HandOver() && !(position.toPlay == self && position.round >= selfFrom)) {
        const CardSet legal = position.LegalMoves(rules);
        if (!legal) break;
        const int seat = position.toPlay;
        if (seat == self && selfShoots) {
            // The shot is given up the moment another seat takes a point.
            if (AnotherSeatTookAPoint(position, self))
                selfShoots = false;
            else {
                position.Play(rules, ShootingCard(position, legal));
                continue;
            }
        }
        position.Play(rules, seat == self ? RolloutCard(position, rules, legal, true)
                                          : OthersCard(position, rules, legal, carefulSeats));
    }
}

CardSet RolloutPass(CardSet hand) {
    CardSet pass = 0;
    for (int c : {kQueenOfSpades, kKingOfSpades, kAceOfSpades})
        if (hand & CardBit(c)) pass |= CardBit(c);
    return FillPass(hand, pass);
}

CardSet CarefulPass(CardSet hand) {
    CardSet pass = 0;
    const int lowSpades = CardCount(hand & SuitBits(kSpades) & (CardBit(kQueenOfSpades) - 1));
    const bool queen = hand & CardBit(kQueenOfSpades);
    if (queen && lowSpades < 4) pass |= CardBit(kQueenOfSpades);
    // Three low spades guard a top spade; a Queen kept has four, so its top spades stay too.
    for (int c : {kAceOfSpades, kKingOfSpades})
        if ((hand & CardBit(c)) && lowSpades < 3) pass |= CardBit(c);
    // A suit passed whole leaves the seat void in it, free to throw its worst cards on it.
    const int room = 3 - CardCount(pass);
    CardSet shortest = 0;
    for (int suit : {kDiamonds, kClubs, kHearts}) {
        const CardSet cards = hand & SuitBits(suit) & ~pass;
        if (cards && CardCount(cards) <= room && (!shortest || CardCount(cards) < CardCount(shortest)))
            shortest = cards;
    }
    return FillPass(hand, pass | shortest);
}
