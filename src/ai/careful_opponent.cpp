#include "ai/careful_opponent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ai/rollout_policy.h"

namespace {

constexpr int kDiamondSuit = kDiamonds;
constexpr int kClubSuit = kClubs;
constexpr int kHeartSuit = kHearts;
constexpr int kSpadeSuit = kSpades;
constexpr CardSet kHeartBits = SuitBits(kHearts);
constexpr CardSet kPointCards = kHeartBits | CardBit(kQueenOfSpades);
constexpr CardSet kTwosAndThrees = 3ULL | 3ULL << 13 | 3ULL << 26 | 3ULL << 39;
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
    // The cards the other seats hold, the cards gone in tricks before this one, and the trick's.
    CardSet out = 0;
    CardSet gone = 0;
    CardSet trick = 0;
    bool holdsQueen = false;
    // The Queen of Spades has not been taken yet (it may be the seat's own), and it counts for
    // something.
    bool queenUp = false;
    bool queenOut = false;
    int pointSeats = 0;
    // The one seat that has taken points, while it is the only one; else -1.
    int pointHolder = -1;
    // The hand's points are apart, or this trick's will surely go apart from them.
    bool split = false;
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
        if (p.won[size_t(s)] & kPointCards) {
            ++t.pointSeats;
            t.pointHolder = s;
        }
    }
    for (int8_t c : p.trick)
        if (c >= 0) t.trick |= CardBit(c);
    if (t.pointSeats != 1) t.pointHolder = -1;
    t.split = t.pointSeats >= 2;
    // One seat has taken points, and this trick is not its own: it has played a card that does
    // not win, or the winning card is the top one left. The seat with the points does not count
    // its own play so.
    if (t.pointHolder >= 0 && p.played > 0) {
        const int holder = t.pointHolder;
        const int winner = p.TrickWinner();
        const int high = p.trick[size_t(winner)];
        const bool top = !((t.out | t.hand) & SuitBits(high / 13) & ~(CardBit(high + 1) - 1));
        t.split = holder != winner && holder != t.me && (p.trick[size_t(holder)] >= 0 || top);
    }
    t.holdsQueen = t.hand & CardBit(kQueenOfSpades);
    t.queenUp = !(t.gone & CardBit(kQueenOfSpades));
    t.queenOut = rules.qsBonus != 0 && t.queenUp;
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
    // The Queen's, when the only spades the others hold are the King and Ace over it, all in one
    // hand: led now, that hand must take it.
    if (t.holdsQueen && (legal & CardBit(kQueenOfSpades))) {
        constexpr CardSet kOver = CardBit(kKingOfSpades) | CardBit(kAceOfSpades);
        const CardSet theirs = t.out & SuitBits(kSpadeSuit);
        const int over = std::max(CardCount(theirs & kOver), 1);
        if (CardCount(theirs) == over)
            for (int s = 0; s < 4; ++s)
                if (s != t.me && CardCount(p.hands[size_t(s)] & kOver) >= over) return kQueenOfSpades;
    }
    // Every spade left is the seat's own: they wait, each a trick it can take when it must.
    if (spades && !(t.out & SuitBits(kSpadeSuit)) && (legal & ~spades)) legal &= ~spades;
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
    // The first round of diamonds, every diamond still out: the top one goes while everybody
    // follows, before the suit is short anywhere.
    if (suit == kDiamondSuit && rounds(kDiamondSuit) == 0 && !(t.gone & SuitBits(kDiamondSuit)) &&
        CardCount(t.hand) != CardCount(mine))
        return HighestCard(mine);
    const int medium = MediumCard(mine, t.gone, suit);
    const int lowest = LowestCard(mine);
    // A medium card that would win the trick is no lead: the lowest goes, or, with nothing else
    // to lead, the second lowest while another seat can go under it, keeping the lowest to get
    // out by later.
    if (!(suit == kSpadeSuit && t.holdsQueen) && t.Boss(medium) && !t.Boss(lowest)) {
        if (CardCount(legal) == CardCount(mine)) {
            const int next = LowestCard(mine & ~CardBit(lowest));
            if (t.out & SuitBits(suit) & (CardBit(next) - 1)) return next;
        }
        return lowest;
    }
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

// The seat's cards that another seat must beat (its lowest of the suit is higher), and its King
// and Ace of Spades while another seat holds the Queen: the ways out of the lead it has.
int ExitCards(const LeanPosition& p, const SeatView& t) {
    int n = 0;
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet mine = t.hand & SuitBits(suit) & ~CardBit(kQueenOfSpades);
        if (!mine) continue;
        int above = -1;  // the highest of the others' lowest cards of the suit
        for (int s = 0; s < 4; ++s)
            if (const CardSet theirs = p.hands[size_t(s)] & SuitBits(suit); s != t.me && theirs)
                above = std::max(above, LowestCard(theirs));
        const CardSet exits = above >= 0 ? mine & (CardBit(above) - 1) : 0;
        n += CardCount(exits);
        if (suit == kSpadeSuit && (t.out & CardBit(kQueenOfSpades)))
            n += CardCount(mine & ~exits & (CardBit(kKingOfSpades) | CardBit(kAceOfSpades)));
    }
    return n;
}

// The card following suit, or -1 where the rollout policy's careful play decides.
int Follow(const LeanPosition& p, const SeatView& t, CardSet follow) {
    const int led = p.suitLed;
    const int winning = p.trick[size_t(p.TrickWinner())];
    const int points = PointsIn(t.trick);
    const int toCome = p.SeatsInHand() - p.played - 1;
    const bool last = toCome == 0;
    if (led == kSpadeSuit && t.holdsQueen && !t.split && p.round > 1) {
        const CardSet others = follow & ~CardBit(kQueenOfSpades);
        // Under the King or Ace the Queen goes; with nothing else it must.
        if (!others || winning > kQueenOfSpades) return -1;
        const CardSet over = others & ~(CardBit(winning + 1) - 1);
        const CardSet under = others & (CardBit(winning) - 1);
        // Nothing that beats the trick: the highest of the others is safe.
        if (!over) return HighestCard(others);
        if (last && points == 0) return -1;
        // The first round of spades, early in the trick: a medium spade, the Queen kept back,
        // unless the top spade left is one that might be forced to take it.
        const int high = HighestCard(others);
        if (p.suitRounds[kSpadeSuit] == 1 && points <= 2 && !(p.round != 1 && CardCount(follow) > 5) &&
            p.played <= 2 && (high > kQueenOfSpades || RankOf(high) <= kRankJack))
            return MediumCard(others, t.gone, kSpadeSuit);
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
    // The first round of hearts with the King or Ace and one low heart: the top one goes now,
    // since it will take a heart trick some time.
    if (led == kHeartSuit && top > winning && p.suitRounds[kHeartSuit] == 1 && CardCount(follow) == 2 &&
        RankOf(low) < kRankNine && RankOf(top) >= kRankKing && points <= 3)
        return top;
    const CardSet below = follow & (CardBit(winning) - 1);
    // Spades the seat cannot win while the Queen is up: the highest goes, since it is covered.
    if (!t.split && led == kSpadeSuit && t.queenUp && !(follow & ~(CardBit(winning + 1) - 1))) return top;
    if (t.split) {
        // The points are apart: duck where it can; else, if nobody after it holds the suit the
        // trick is its own and its highest goes, and early in the hand a medium card keeps the
        // low ones for later.
        if (last && points == 0) return -1;
        // Spades with no points in them, the Queen up: the top spade goes where the seat after
        // it cannot drop the Queen on it (it lacks the Queen or spades), or second to play where
        // neither seat after it holds a spade.
        if (led == kSpadeSuit && points == 0 && t.queenUp) {
            const int next = p.NextSeat(t.me);
            const int after = p.NextSeat(next);
            if (p.played == 2 && !(p.hands[size_t(next)] & CardBit(kQueenOfSpades))) return top;
            if (p.played == 2 && !(p.hands[size_t(next)] & SuitBits(kSpadeSuit))) return top;
            if (p.played == 1 && !((p.hands[size_t(next)] | p.hands[size_t(after)]) & SuitBits(kSpadeSuit)))
                return top;
        }
        // Two hearts, the top one sure to win: it takes the trick now, while the other is a way
        // out of the lead afterwards.
        if (led == kHeartSuit && points <= 3 && !(p.suitRounds[kHeartSuit] > 1 && !last) &&
            CardCount(follow) == 2 && !(ExitCards(p, t) == 0 && RankOf(low) > kRankFive) &&
            !(t.out & ~(CardBit(top + 1) - 1) & kHeartBits) && (t.out & kHeartBits))
            return top;
        // Last to a trick of one point: a Queen or higher is shed taking it, while a Two or Three
        // and a way out of the lead remain.
        if (last && points == 1 && RankOf(top) >= kRankQueen && (t.hand & kTwosAndThrees) &&
            ExitCards(p, t) >= 1)
            return top;
        if (below) return HighestCard(below);
        if (!later) return top;
        return roundsLeft > 5 ? MediumCard(follow, t.gone, led) : low;
    }
    // The points are together. A heart trick, or one with points in it, is ducked where the seat
    // can; where it cannot, its low card goes late in the hand and a medium one earlier, the top
    // heart kept back to stop a shot.
    if ((led == kHeartSuit || points > 2) && !(last && points == 0)) {
        if (below) return HighestCard(below);
        if (roundsLeft < 6) return low;
        CardSet rest = follow;
        if (led == kHeartSuit && CardCount(follow) >= 2 &&
            CardCount(follow) >= 3 - (p.suitRounds[kHeartSuit] - 1))
            rest &= ~CardBit(top);
        return MediumCard(rest, t.gone, led);
    }
    if (last && points == 0) return -1;
    // Otherwise high cards go while the trick holds few points, both to be rid of them and to
    // keep the points apart.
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
    // The points apart and one card beside its hearts: the top heart goes while nobody can beat
    // it, before it must win a trick.
    if (t.split && (legal & kHeartBits) && CardCount(legal & ~kHeartBits) == 1 &&
        !(t.out & kHeartBits & ~(CardBit(HighestCard(legal & kHeartBits)) - 1)))
        return HighestCard(legal & kHeartBits);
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
    const bool split = t.split;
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
    }
    // A suit nobody else holds wins every trick it leads: kept while there is anything else.
    for (int suit = 0; suit < 4; ++suit)
        if ((rest & SuitBits(suit)) && !(t.out & SuitBits(suit)) && (rest & ~SuitBits(suit)))
            rest &= ~SuitBits(suit);
    // The long-suit step leaves at least one heart of two or more.
    if (!split && hearts && !(p.suitRounds[kHeartSuit] == 0 && heartCount < 2))
        if (const CardSet restHearts = rest & kHeartBits) rest &= ~CardBit(HighestCard(restHearts));
    // The highest card, the earlier suit on a tie.
    int best = -1;
    for (CardSet r = rest ? rest : legal; r; r &= r - 1)
        if (const int c = LowestCard(r); best < 0 || RankOf(c) > RankOf(best)) best = c;
    return best;
}

// The seat that may be shooting, as a careful seat watches for it: the only one to have taken
// points, four or more of them, while this trick's points need not go elsewhere; else -1.
int ShooterToStop(const LeanPosition& p, const SeatView& t) {
    const int holder = t.pointHolder;
    return !t.split && holder >= 0 && holder != t.me && PointsIn(p.won[size_t(holder)]) >= 4 ? holder : -1;
}

// Leading against a shot: a low round of hearts while they are young; a heart the shooter cannot
// take; once the Queen is gone, a sure winner; the top heart when it is sure; a suit the shooter
// lacks, so the others may throw it points; spades to flush the Queen out of the shooter's
// hand; the top of a run of honours, of the suit with the highest cards, of the longest suit.
int StopLead(const LeanPosition& p, const SeatView& t, CardSet legal, int shooter) {
    const CardSet hearts = legal & kHeartBits;
    const CardSet shooterHand = p.hands[size_t(shooter)];
    auto spadeSafe = [&](int card) {
        return card / 13 != kSpadeSuit || !t.queenUp || (card < kQueenOfSpades && !t.holdsQueen);
    };
    if (hearts && CardCount(hearts) <= 2 && p.suitRounds[kHeartSuit] == 0 &&
        RankOf(LowestCard(hearts)) >= kRankSix && RankOf(LowestCard(hearts)) <= kRankTen)
        return LowestCard(hearts);
    if (hearts && (!(t.out & kHeartBits) || !(shooterHand & kHeartBits))) return HighestCard(hearts);
    if (!t.queenUp)
        for (int suit : {kDiamondSuit, kClubSuit, kSpadeSuit})
            if (const CardSet mine = legal & SuitBits(suit); mine && t.Boss(HighestCard(mine)))
                return HighestCard(mine);
    if (hearts && t.Boss(HighestCard(hearts))) return HighestCard(hearts);
    const CardSet plain = (legal & ~kHeartBits) ? legal & ~kHeartBits : legal;
    for (int suit = 0; suit < 4; ++suit)
        if (const CardSet mine = plain & SuitBits(suit); mine && !(shooterHand & SuitBits(suit)) &&
                                                         spadeSafe(LowestCard(mine)) &&
                                                         !(shooterHand & CardBit(kQueenOfSpades)))
            return LowestCard(mine);
    if (t.queenUp && !t.holdsQueen)
        if (const CardSet spades = plain & SuitBits(kSpadeSuit))
            if (const int medium = MediumCard(spades, t.gone, kSpadeSuit); RankOf(medium) <= kRankJack)
                return medium;
    for (int honours : {3, 2})
        for (int suit : {kDiamondSuit, kClubSuit, kSpadeSuit}) {
            const CardSet mine = plain & SuitBits(suit);
            if (CardCount(mine & ~(CardBit(suit * 13 + kRankJack) - 1)) >= honours &&
                spadeSafe(HighestCard(mine)))
                return HighestCard(mine);
        }
    // The suit of the highest mean rank, then the longest (the later suit on a tie), hearts aside.
    int meanSuit = -1;
    int longSuit = -1;
    long bestMean = -1;
    int most = -1;
    for (int suit = 0; suit < 4; ++suit) {
        const CardSet mine = plain & SuitBits(suit);
        const int count = CardCount(mine);
        int sum = 0;
        for (CardSet rest = mine; rest; rest &= rest - 1)
            sum += RankOf(LowestCard(rest));
        const long mean = count ? std::lround(double(sum) / count) : 0;
        if (mean >= bestMean) {
            bestMean = mean;
            meanSuit = suit;
        }
        if (count >= most) {
            most = count;
            longSuit = suit;
        }
    }
    for (int suit : {meanSuit, longSuit})
        if (const CardSet mine = plain & SuitBits(suit);
            suit != kHeartSuit && mine && spadeSafe(HighestCard(mine)))
            return HighestCard(mine);
    return -1;
}

// Following suit against a shot: the trick is taken, with the top card while it holds points,
// though never with the Queen of Spades or (early in the trick) the King or Ace over it. A
// trick with the Queen in it goes to the shooter only if nobody can take it. Where the seat
// cannot win, its low card goes, or with hearts the second highest, keeping the top one back.
int StopFollow(const LeanPosition& p, const SeatView& t, CardSet follow, int shooter) {
    const int led = p.suitLed;
    const int winner = p.TrickWinner();
    const int winning = p.trick[size_t(winner)];
    const CardSet over = follow & ~(CardBit(winning + 1) - 1);
    if (t.trick & CardBit(kQueenOfSpades)) {
        if (winner == shooter && over) return LowestCard(over);
        if (const CardSet below = follow & (CardBit(winning) - 1)) return HighestCard(below);
    }
    CardSet mine = follow;
    if (led == kSpadeSuit && t.holdsQueen && CardCount(follow) >= 2) mine &= ~CardBit(kQueenOfSpades);
    const CardSet wins = mine & ~(CardBit(winning + 1) - 1);
    if (wins) {
        int card = PointsIn(t.trick) >= 1 ? HighestCard(mine) : LowestCard(wins);
        if (led == kSpadeSuit && (card == kKingOfSpades || card == kAceOfSpades) && p.played <= 2) {
            const CardSet underQueen = mine & (CardBit(kQueenOfSpades) - 1);
            card = MediumCard(underQueen ? underQueen : mine, t.gone, kSpadeSuit);
        }
        return card;
    }
    int card = LowestCard(mine ? mine : follow);
    if (led == kHeartSuit && CardCount(follow) > 1)
        return HighestCard(follow & ~CardBit(HighestCard(follow)));
    if (led == kSpadeSuit) {
        const CardSet spades = mine ? mine : follow;
        const int high = HighestCard(spades);
        const bool queen = t.holdsQueen && winner != shooter;
        if (RankOf(high) >= kRankKing || queen) {
            if (queen && winning > kQueenOfSpades) return kQueenOfSpades;
            card = high > winning ? LowestCard(spades) : high;
        }
    }
    return card;
}

// Void against a shot: last to a trick with points that the shooter does not win, the usual
// discard; otherwise the lowest card, the Queen kept back from a winning shooter and hearts only
// while the Queen is out, a heart being the second highest, a low spade giving way to the top
// ones or the Queen.
int StopDiscard(const LeanPosition& p, const SeatView& t, CardSet legal, int shooter) {
    const int winner = p.TrickWinner();
    if (winner != shooter && p.played == p.SeatsInHand() - 1 && PointsIn(t.trick) > 0)
        return Discard(p, t, legal);
    CardSet visible = legal;
    const bool queenKept = winner == shooter && t.holdsQueen && CardCount(legal) >= 2;
    if (queenKept) visible &= ~CardBit(kQueenOfSpades);
    const bool queen = t.holdsQueen && !queenKept && winner != shooter;
    if ((visible & ~kHeartBits) && !t.queenOut) visible &= ~kHeartBits;
    int card = LowestRanked(visible);
    const CardSet hearts = visible & kHeartBits;
    if (card / 13 == kHeartSuit && CardCount(hearts) > 1)
        return HighestCard(hearts & ~CardBit(HighestCard(hearts)));
    if (card / 13 == kSpadeSuit) {
        const CardSet spades = visible & SuitBits(kSpadeSuit);
        if (RankOf(HighestCard(spades)) >= kRankKing || queen)
            card = queen ? kQueenOfSpades : HighestCard(spades);
    }
    return card;
}

}  // namespace

int CarefulOpponentCard(const LeanPosition& p, const LeanRules& rules, CardSet legal) {
    if ((legal & (legal - 1)) == 0) return LowestCard(legal);
    const SeatView t = Look(p, rules);
    if (p.played == 0) {
        if (const int shooter = ShooterToStop(p, t); shooter >= 0)
            if (const int card = StopLead(p, t, legal, shooter); card >= 0) return card;
        return Lead(p, t, legal);
    }
    const CardSet follow = legal & SuitBits(p.suitLed);
    if (const int shooter = ShooterToStop(p, t); shooter >= 0)
        return follow ? StopFollow(p, t, follow, shooter) : StopDiscard(p, t, legal, shooter);
    if (follow) {
        const int card = Follow(p, t, follow);
        return card >= 0 ? card : RolloutCard(p, rules, legal, true);
    }
    return Discard(p, t, legal);
}
