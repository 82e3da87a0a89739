#include "ai/careful_opponent.h"

#include <algorithm>
#include <array>

#include "ai/rollout_policy.h"

namespace {

constexpr int kDiamondSuit = kDiamonds;
constexpr int kClubSuit = kClubs;
constexpr int kHeartSuit = kHearts;
constexpr int kSpadeSuit = kSpades;
constexpr CardSet kHeartBits = SuitBits(kHearts);
constexpr CardSet kPointCards = kHeartBits | CardBit(kQueenOfSpades);
// The weight of a suit the seat may not lead.
constexpr int kNoSuit = -4000;

// Points as the trick counts them for a careful seat: each heart one, the Queen thirteen.
int PointsIn(CardSet cards) {
    return CardCount(cards & kHeartBits) + ((cards & CardBit(kQueenOfSpades)) ? 13 : 0);
}

// What a careful seat looks at on its turn, worked out once.
struct SeatView {
    int me = 0;
    CardSet hand = 0;
    // The cards the other seats hold, and the cards gone in tricks before this one.
    CardSet out = 0;
    CardSet gone = 0;
    bool holdsQueen = false;
    // The Queen of Spades has not been taken yet (and counts for something).
    bool queenOut = false;
    int pointSeats = 0;
    int Count(int suit) const { return CardCount(hand & SuitBits(suit)); }
    // No card the others hold in the suit beats `card`.
    bool Boss(int card) const { return !(out & SuitBits(card / 13) & ~(CardBit(card + 1) - 1)); }
};

SeatView Look(const LeanPosition& p, const LeanRules& rules) {
    SeatView t;
    t.me = p.toPlay;
    t.hand = p.hands[size_t(t.me)];
    for (int s = 0; s < 4; ++s) {
        if (s != t.me) t.out |= p.hands[size_t(s)];
        t.gone |= p.won[size_t(s)];
        if (p.won[size_t(s)] & kPointCards) ++t.pointSeats;
    }
    t.holdsQueen = t.hand & CardBit(kQueenOfSpades);
    t.queenOut = rules.qsBonus != 0 && !(t.gone & CardBit(kQueenOfSpades));
    return t;
}

// The seat's medium card of a suit: its highest from six to jack (else its lowest), taken up to
// the top of its run, though never into the Queen of Spades and above.
int MediumCard(CardSet mine, CardSet gone, int suit) {
    int card = -1;
    for (CardSet rest = mine; rest; rest &= rest - 1)
        if (const int c = LowestCard(rest); RankOf(c) >= kRankSix && RankOf(c) <= kRankJack) card = c;
    if (card < 0) return LowestCard(mine);
    if (CardCount(mine) < 2) return card;
    int top = card;
    for (int c = card + 1; c < suit * 13 + 13; ++c) {
        if (suit == kSpadeSuit && c >= kQueenOfSpades) break;
        if (mine & CardBit(c))
            top = c;
        else if (!(gone & CardBit(c)))
            break;
    }
    return top;
}

// How much the seat would like to lead each suit, in half points. Minor suits are the safe
// leads, fresh ones the safest; spades are led to drive the Queen out while another seat holds
// it, never while the seat holds it unguarded; hearts once they are broken and low. A suit whose
// lowest card nobody can beat, or that nobody else holds, is the worst lead of all; a suit with
// no card the seat may lead is never chosen.
std::array<int, 4> SuitWeights(const LeanPosition& p, const SeatView& t, CardSet legal) {
    const CardSet spades = t.hand & SuitBits(kSpadeSuit);
    const int spadeCount = CardCount(spades);
    const int highSpade = spades ? HighestCard(spades) : -1;
    const int spadeRounds = p.suitRounds[kSpadeSuit];
    const bool highSpadeUp = highSpade >= 0 && RankOf(highSpade) >= kRankQueen;
    int spadeWeight = 9;
    if (t.holdsQueen)
        spadeWeight = 200 * spadeCount - 1600;
    else if (t.queenOut && !(spadeCount < 4 - spadeRounds && RankOf(highSpade) > kRankJack))
        spadeWeight = 28;
    if (t.holdsQueen && spadeCount == 1)
        spadeWeight = -1000;
    else if (t.queenOut && highSpadeUp && spadeCount <= 2)
        spadeWeight = -200;
    else if (t.queenOut && highSpadeUp && spadeCount <= 3 && spadeRounds == 0)
        spadeWeight = -60;
    else if (t.Count(kDiamondSuit) == 0 && t.Count(kClubSuit) == 0)
        spadeWeight = 10;
    int longest = 0;
    for (int suit = 0; suit < 4; ++suit)
        longest = std::max(longest, t.Count(suit));
    // Once the points are apart (or the seat has some) a low card is a safe way out.
    const bool lowIsSafe = (p.won[size_t(t.me)] & kPointCards) || t.pointSeats >= 2;
    // A suit of nothing but low cards is the way out of the lead later: kept while the hand is young.
    const bool keepLowSuits = p.round < 11 - longest;

    std::array<int, 4> w{};
    for (int suit = 0; suit < 4; ++suit) {
        if (!(legal & SuitBits(suit))) {
            w[size_t(suit)] = kNoSuit;
            continue;
        }
        const CardSet mine = t.hand & SuitBits(suit);
        const int count = CardCount(mine);
        const int rounds = p.suitRounds[size_t(suit)];
        const bool minorOrHeart = suit != kSpadeSuit;
        int v = suit == kSpadeSuit ? spadeWeight : suit == kHeartSuit ? 4 : 10;
        // A long suit is kept for later; each round already led makes a suit likelier to be
        // trumped by a void and loaded with points.
        if (minorOrHeart) {
            if (count >= 5) v -= 6;
            v += 2 * (3 - 2 * (rounds >= 3 ? rounds + 3 : rounds));
            if (rounds == 2 && t.queenOut) v -= 6;
        }
        const int low = LowestCard(mine);
        const int high = HighestCard(mine);
        const bool beaten = (t.out & SuitBits(suit) & ~(CardBit(low + 1) - 1)) ||
                            (suit == kSpadeSuit && low < kQueenOfSpades && (t.out & CardBit(kQueenOfSpades)));
        if (!beaten) v -= 800;
        int cost = RankOf(low) / 3;
        if (suit == kHeartSuit ||
            (suit == kSpadeSuit && RankOf(low) >= kRankQueen && t.queenOut && !t.holdsQueen))
            cost *= 2;
        v -= 2 * cost;
        if (suit == kHeartSuit && p.heartsBroken && RankOf(low) <= 2) v += 40;
        if (suit == kSpadeSuit && (mine & CardBit(kKingOfSpades)) && (mine & CardBit(kAceOfSpades)) &&
            count <= 4 - rounds)
            v -= 40;
        if (lowIsSafe && RankOf(low) <= 2) v += 2 * (2 + count);
        if (keepLowSuits && RankOf(high) <= kRankFive) v -= 3 * longest;
        if (minorOrHeart) {
            if (t.Boss(low)) v -= 16;
            if (t.Boss(high)) v -= 8;
        }
        if (suit == kSpadeSuit && t.queenOut && !t.holdsQueen &&
            RankOf(MediumCard(mine, t.gone, suit)) <= kRankJack)
            v += 20;
        // The mean rank, rounded half up, in quarters.
        int sum = 0;
        for (CardSet rest = mine; rest; rest &= rest - 1)
            sum += RankOf(LowestCard(rest));
        v -= 2 * ((2 * sum + count) / (2 * count) / 4);
        if (suit == kHeartSuit && count == 1 && RankOf(low) >= kRankTen) v -= 40;
        if (!(t.out & SuitBits(suit))) v -= 50;
        if (count == 2 && t.Boss(high)) v -= 20;
        w[size_t(suit)] = v;
    }
    return w;
}

int Lead(const LeanPosition& p, const SeatView& t, CardSet legal) {
    auto rounds = [&](int suit) { return int(p.suitRounds[size_t(suit)]); };
    const CardSet spades = t.hand & SuitBits(kSpadeSuit);
    // The only spade out is the Queen: a spade under it makes its holder take it.
    if (t.queenOut && !t.holdsQueen && (t.out & SuitBits(kSpadeSuit)) == CardBit(kQueenOfSpades))
        if (const CardSet under = legal & spades & (CardBit(kQueenOfSpades) - 1)) return LowestCard(under);
    const std::array<int, 4> w = SuitWeights(p, t, legal);
    int suit = 0;
    for (int s = 1; s < 4; ++s)
        if (w[size_t(s)] > w[size_t(suit)]) suit = s;
    // Every suit the seat may lead outweighs kNoSuit, so the suit chosen has a card to lead.
    const CardSet mine = legal & SuitBits(suit);
    // Long in spades with the Queen: the high ones go first, before they must cover it.
    if (suit == kSpadeSuit && t.holdsQueen && CardCount(spades) > 1 &&
        CardCount(spades) >= 6 - rounds(kSpadeSuit) && (t.out & SuitBits(kSpadeSuit)))
        if (const CardSet rest = mine & ~CardBit(kQueenOfSpades)) return HighestCard(rest);
    // A single card lower than every other of its suit still out gets the seat out of the lead:
    // a heart, a club, or a spade when spades are the suit chosen and the Queen is not the seat's.
    for (int s : {kHeartSuit, kClubSuit, kSpadeSuit}) {
        if (s == kSpadeSuit && (suit != kSpadeSuit || t.holdsQueen)) continue;
        const CardSet single = legal & SuitBits(s);
        if (CardCount(t.hand & SuitBits(s)) == 1 && single && (t.out & SuitBits(s)) &&
            !(t.out & SuitBits(s) & (single - 1)))
            return LowestCard(single);
    }
    if (CardCount(mine) == 1) return LowestCard(mine);
    const int medium = MediumCard(mine, t.gone, suit);
    const int lowest = LowestCard(mine);
    // A medium card that would win the trick is no lead: the lowest goes.
    if (!(suit == kSpadeSuit && t.holdsQueen) && t.Boss(medium) && !t.Boss(lowest)) return lowest;
    // Late in the hand, two or three cards of a suit: lead the top while a low one stays to get
    // out by, unless the top would surely win; a medium card while the Queen's holder still
    // follows the suit.
    if (p.round >= 7 && (CardCount(mine) == 2 || CardCount(mine) == 3) && suit != kHeartSuit) {
        int holder = -1;
        for (int s = 0; s < 4; ++s)
            if (s != t.me && (p.hands[size_t(s)] & CardBit(kQueenOfSpades))) holder = s;
        if (!(t.queenOut && holder >= 0 && !(p.hands[size_t(holder)] & SuitBits(suit)))) {
            if (suit == kSpadeSuit && CardCount(t.hand) == CardCount(mine)) return lowest;
            if (RankOf(medium) <= 2) return t.Boss(HighestCard(mine)) ? lowest : HighestCard(mine);
            if (!(suit == kSpadeSuit && t.queenOut)) return medium;
        }
    }
    // Early in a suit everybody still follows, so a medium card is safe and keeps the low ones
    // as ways out for later.
    bool everyoneHolds = true;
    for (int s = 0; s < 4; ++s)
        if (s != t.me && p.Plays(s) && !(p.hands[size_t(s)] & SuitBits(suit))) everyoneHolds = false;
    if (suit != kHeartSuit && CardCount(t.hand) != CardCount(mine) && rounds(suit) <= 1 &&
        (rounds(suit) == 0 || suit == kSpadeSuit || t.holdsQueen || everyoneHolds))
        return medium;
    if (suit == kSpadeSuit && t.queenOut) {
        if (t.holdsQueen && RankOf(lowest) <= kRankJack) {
            if (const CardSet rest = mine & ~CardBit(kQueenOfSpades))
                return CardCount(t.hand) == CardCount(spades) ? LowestCard(rest) : HighestCard(rest);
        } else if (!t.holdsQueen && RankOf(medium) < kRankQueen) {
            return medium;
        }
    }
    // The first heart from a seat with points while they are together looks like a shot: it
    // hopes another seat takes it.
    if (suit == kHeartSuit && rounds(kHeartSuit) == 0 && (p.won[size_t(t.me)] & kPointCards) &&
        t.pointSeats < 2)
        return medium;
    return lowest;
}

// The card following suit, or -1 where the rollout policy's careful play decides.
int Follow(const LeanPosition& p, const SeatView& t, CardSet follow) {
    const int led = p.suitLed;
    const int winning = p.trick[size_t(p.TrickWinner())];
    CardSet trick = 0;
    for (int8_t c : p.trick)
        if (c >= 0) trick |= CardBit(c);
    const int points = PointsIn(trick);
    const int toCome = p.SeatsInHand() - p.played - 1;
    const bool last = toCome == 0;
    if (led == kSpadeSuit && t.holdsQueen && t.pointSeats < 2 && p.round > 1) {
        const CardSet others = follow & ~CardBit(kQueenOfSpades);
        // Under the King or Ace the Queen goes; with nothing else it must.
        if (!others || winning > kQueenOfSpades) return -1;
        const CardSet over = others & ~(CardBit(winning + 1) - 1);
        const CardSet under = others & (CardBit(winning) - 1);
        if (last && (!over || points == 0)) return -1;
        // Holding the Queen while the points are together: the King or Ace with few low spades
        // takes the trick now to stop the spade leads; otherwise a spade that wins the trick, no
        // lower than the medium one, keeps the lead away from the seats that would lead spades
        // again.
        if ((others & (CardBit(kKingOfSpades) | CardBit(kAceOfSpades))) &&
            CardCount(others & (CardBit(kQueenOfSpades) - 1)) <= 2)
            return HighestCard(others);
        const int medium = MediumCard(others, t.gone, kSpadeSuit);
        const int lowestOver = over ? LowestCard(over) : -1;
        if (medium == lowestOver || p.suitRounds[kSpadeSuit] <= 1) return medium;
        if (lowestOver >= 0 && RankOf(lowestOver) >= RankOf(medium)) return lowestOver;
        if (lowestOver < 0 && under) return HighestCard(under);
        return medium;
    }
    if (led == kSpadeSuit && t.holdsQueen) return -1;
    // The cards of the suit the seats still to play hold.
    CardSet later = 0;
    for (int k = 0, s = p.NextSeat(t.me); k < toCome; ++k, s = p.NextSeat(s))
        later |= p.hands[size_t(s)] & SuitBits(led);
    const int top = HighestCard(follow);
    const int low = LowestCard(follow);
    const int roundsLeft = 14 - p.round;
    // A trick the seat takes whatever it plays: its highest goes.
    if (low > winning && !(later & ~(CardBit(low + 1) - 1))) return top;
    const CardSet below = follow & (CardBit(winning) - 1);
    if (t.pointSeats >= 2) {
        // The points are apart: duck where it can; else, if nobody after it holds the suit the
        // trick is its own and its highest goes, and early in the hand a medium card keeps the
        // low ones for later.
        if (last && points == 0) return -1;
        if (below) return HighestCard(below);
        if (!later) return top;
        return roundsLeft > 5 ? MediumCard(follow, t.gone, led) : low;
    }
    // The points are together: high cards go while the trick holds few points, both to be rid
    // of them and to keep the points apart.
    if (led == kHeartSuit || points > 2 || (last && points == 0)) return -1;
    const int rounds = p.suitRounds[size_t(led)] - 1;
    const bool highSpadeSafe = !t.queenOut || last || RankOf(top) <= kRankJack;
    if (rounds == 0 && !(t.queenOut && p.round != 1 && CardCount(follow) > 5)) {
        if (led == kSpadeSuit) {
            if (p.played <= 2 && highSpadeSafe) return MediumCard(follow, t.gone, kSpadeSuit);
        } else if (top > winning) {
            return top;
        }
    }
    if (p.played >= 2 && (led != kSpadeSuit || highSpadeSafe)) return top;
    if (led == kSpadeSuit && points == 0 && t.queenOut &&
        CardCount(follow & (CardBit(kQueenOfSpades) - 1)) >= 2)
        return MediumCard(follow & ~CardBit(kQueenOfSpades), t.gone, kSpadeSuit);
    if (below) return HighestCard(below);
    if (roundsLeft >= 6) return MediumCard(follow, t.gone, led);
    return -1;
}

int Discard(const LeanPosition& p, const SeatView& t, CardSet legal) {
    if (legal & CardBit(kQueenOfSpades)) return kQueenOfSpades;
    const CardSet spades = legal & SuitBits(kSpadeSuit);
    if (t.queenOut && spades && CardCount(spades) <= 4 && RankOf(HighestCard(spades)) >= kRankKing)
        return HighestCard(spades);
    // A short minor suit's King or Ace, or the Ace over its King, before they must win a trick.
    for (int suit : {kDiamondSuit, kClubSuit}) {
        const CardSet mine = legal & SuitBits(suit);
        if (CardCount(mine) >= 1 && CardCount(mine) <= 2 && RankOf(HighestCard(mine)) >= kRankKing)
            return HighestCard(mine);
    }
    for (int suit : {kDiamondSuit, kClubSuit}) {
        const CardSet mine = legal & SuitBits(suit);
        const int ace = suit * 13 + kRankAce;
        if (CardCount(mine) >= 1 && CardCount(mine) <= 4 && (mine & CardBit(ace)) &&
            (mine & CardBit(ace - 1)))
            return ace;
    }
    const CardSet hearts = legal & kHeartBits;
    const int heartCount = CardCount(hearts);
    const bool split = t.pointSeats >= 2;
    // While the points are together, hearts go to a trick the seat with the most points will
    // not take (a trick the seat before it wins counts as going to the other side); the top heart
    // stays back while a later seat may still take the trick.
    if (hearts && !split) {
        int leader = -1;
        int most = 0;
        for (int s = 0; s < 4; ++s) {
            const int points = PointsIn(p.won[size_t(s)]);
            if (points > most) {
                most = points;
                leader = s;
            }
        }
        if (leader >= 0) {
            const CardSet above = SuitBits(p.suitLed) & ~(CardBit(p.trick[size_t(p.TrickWinner())] + 1) - 1);
            const int next = p.NextSeat(t.me);
            const bool nextBeats = (p.hands[size_t(next)] & above) != 0;
            int taker = p.TrickWinner();
            if (p.played == 2 && nextBeats) taker = next;
            if (p.played == 1 && (p.hands[size_t(p.NextSeat(next))] & above)) taker = p.NextSeat(next);
            if (taker == ((t.me + 3) & 3)) taker = -1;
            const bool mayChange = (p.played == 1 || p.played == 2) && nextBeats;
            if (taker != leader || mayChange) {
                const int top = HighestCard(hearts);
                if (heartCount > 1 && !(RankOf(top) < kRankQueen && p.suitRounds[kHeartSuit] == 0) &&
                    mayChange)
                    return HighestCard(hearts & ~CardBit(top));
                return top;
            }
        }
    }
    if (hearts) {
        const int top = HighestCard(hearts);
        if (heartCount == 1 && RankOf(top) <= kRankJack) {
            if (RankOf(top) > 2 && split) return top;
        } else if (heartCount > 2 || split) {
            // While the points are together a high heart is kept back to stop a shot.
            if (!split && !(heartCount < 3 && p.suitRounds[kHeartSuit] == 0) && RankOf(top) >= kRankJack)
                return HighestCard(hearts & ~CardBit(top));
            return top;
        }
    }
    // The shortest minor suit's highest card, the sooner to be void in it.
    for (int count = 1; count <= 3; ++count)
        for (int suit : {kDiamondSuit, kClubSuit}) {
            const CardSet mine = legal & SuitBits(suit);
            if (CardCount(mine) == count && RankOf(HighestCard(mine)) > 2) return HighestCard(mine);
        }
    // While the points are together, the top of a long suit and the top heart are kept back to
    // stop a shot.
    CardSet rest = legal;
    if (!split) {
        for (int suit : {kDiamondSuit, kClubSuit, kHeartSuit}) {
            const CardSet mine = rest & SuitBits(suit);
            const int rounds = p.suitRounds[size_t(suit)] - (p.suitLed == suit ? 1 : 0);
            if (CardCount(mine) >= 2 && CardCount(mine) >= 5 - rounds) rest &= ~CardBit(HighestCard(mine));
        }
        // The long-suit step leaves at least one heart of two or more.
        if (hearts && !(p.suitRounds[kHeartSuit] == 0 && heartCount < 2))
            rest &= ~CardBit(HighestCard(rest & kHeartBits));
    }
    return HighestRanked(rest ? rest : legal);
}

}  // namespace

int CarefulOpponentCard(const LeanPosition& p, const LeanRules& rules, CardSet legal) {
    if ((legal & (legal - 1)) == 0) return LowestCard(legal);
    const SeatView t = Look(p, rules);
    if (p.played == 0) return Lead(p, t, legal);
    const int winner = p.TrickWinner();
    const CardSet follow = legal & SuitBits(p.suitLed);
    // Against a seat going for every point the rollout policy's defence plays, unless the seat
    // has nothing but points to throw it.
    if (winner != t.me && GoingForEveryPoint(p, winner) && (follow || (legal & ~kPointCards)))
        return RolloutCard(p, rules, legal, true);
    if (follow) {
        const int card = Follow(p, t, follow);
        return card >= 0 ? card : RolloutCard(p, rules, legal, true);
    }
    return Discard(p, t, legal);
}
