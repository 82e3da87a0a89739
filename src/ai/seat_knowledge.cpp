#include "ai/seat_knowledge.h"

#include <algorithm>
#include <bit>

namespace {

// Up to four seats and the pile of cards never dealt.
constexpr int kPile = 4;
constexpr int kHolders = 5;

struct DealWork {
    std::array<int8_t, 52> cards{};
    std::array<int8_t, 52> holder{};
    std::array<int8_t, kHolders> room{};
    std::array<uint8_t, 4> allowed{};  // per suit: bit h, holder h may take a card of it
    int count = 0;
};

// One more card for a holder by shifting others along: Kuhn's augmenting path, used only when
// the quick draw fails, so a consistent deal is always found.
bool Place(DealWork& w, int card, uint64_t& visited, std::array<int8_t, kHolders>& load,
           SearchRandom& random) {
    const int suit = w.cards[size_t(card)] / 13;
    const int start = random.Below(kHolders);
    for (int i = 0; i < kHolders; ++i) {
        const int h = (start + i) % kHolders;
        if (!((w.allowed[size_t(suit)] >> h) & 1) || w.room[size_t(h)] == 0) continue;
        if (load[size_t(h)] < w.room[size_t(h)]) {
            w.holder[size_t(card)] = int8_t(h);
            ++load[size_t(h)];
            return true;
        }
    }
    for (int i = 0; i < kHolders; ++i) {
        const int h = (start + i) % kHolders;
        if (!((w.allowed[size_t(suit)] >> h) & 1) || w.room[size_t(h)] == 0) continue;
        for (int other = 0; other < w.count; ++other) {
            if (w.holder[size_t(other)] != h || ((visited >> other) & 1)) continue;
            visited |= uint64_t(1) << other;
            // The other card moves on to a holder with room; this one takes its place.
            if (Place(w, other, visited, load, random)) {
                w.holder[size_t(card)] = int8_t(h);
                return true;
            }
        }
    }
    return false;
}

// Gives the cards from `first` on, in their order, to the holders by the room each has left. The
// room of all holders adds up to at least the cards (the pile takes what no hand has room for).
void ShareOut(DealWork& w, int first, std::array<int8_t, kHolders>& left) {
    int h = 0;
    for (int i = first; i < std::min(w.count, int(w.holder.size())); ++i) {
        while (h < kPile && left[size_t(h)] <= 0)
            ++h;
        w.holder[size_t(i)] = int8_t(h);
        --left[size_t(h)];
    }
}

// Puts each card in the hand of its holder; the pile's stay out.
void GiveCards(const DealWork& w, LeanPosition& deal) {
    for (int i = 0; i < w.count; ++i)
        if (w.holder[size_t(i)] < kPile)
            deal.hands[size_t(w.holder[size_t(i)])] |= CardBit(w.cards[size_t(i)]);
}

}  // namespace

void SampleDeal(const SeatKnowledge& knowledge, SearchRandom& random, LeanPosition& deal) {
    deal = knowledge.table;
    DealWork w;
    CardSet free = knowledge.unseen;
    int placedElsewhere = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == knowledge.seat || !knowledge.table.Plays(s)) continue;
        const CardSet known = knowledge.known[size_t(s)] & knowledge.unseen;
        deal.hands[size_t(s)] = known;
        free &= ~known;
        w.room[size_t(s)] = int8_t(knowledge.handSize[size_t(s)] - CardCount(known));
        placedElsewhere += w.room[size_t(s)];
    }
    for (CardSet rest = free; rest; rest &= rest - 1)
        w.cards[size_t(w.count++)] = int8_t(LowestCard(rest));
    w.room[kPile] = int8_t(w.count - placedElsewhere);
    for (int i = w.count - 1; i > 0; --i) {
        const int j = random.Below(i + 1);
        std::swap(w.cards[size_t(i)], w.cards[size_t(j)]);
    }
    // A holder without room takes no card, so only those with room count as the suit's holders.
    uint8_t withRoom = 0;
    for (int h = 0; h < kHolders; ++h)
        if (w.room[size_t(h)] > 0) withRoom |= uint8_t(1 << h);
    bool everySuitFree = true;
    for (int suit = 0; suit < 4; ++suit) {
        uint8_t allowed = uint8_t(1 << kPile);
        for (int s = 0; s < 4; ++s)
            if (!knowledge.IsVoid(s, suit)) allowed |= uint8_t(1 << s);
        w.allowed[size_t(suit)] = allowed & withRoom;
        everySuitFree = everySuitFree && w.allowed[size_t(suit)] == withRoom;
    }
    // No void keeps a card from a hand with room (every pass, the first tricks): any order of the
    // cards is a deal, each hand taking its share in turn.
    if (everySuitFree) {
        std::array<int8_t, kHolders> left = w.room;
        ShareOut(w, 0, left);
        GiveCards(w, deal);
        return;
    }
    // The quick draw: the cards in their random order, the suits fewest seats may hold first,
    // each to a holder that may take it, chosen in proportion to the room it has left. That draws
    // every consistent deal about equally often and rarely runs out of room for the last suits.
    // Each suit's holders in order, and the cards stably sorted on how many there are (1 to 5).
    std::array<std::array<int8_t, kHolders>, 4> holderList{};
    std::array<int, 4> holders{};
    for (int suit = 0; suit < 4; ++suit)
        for (int h = 0; h < kHolders; ++h)
            if ((w.allowed[size_t(suit)] >> h) & 1)
                holderList[size_t(suit)][size_t(holders[size_t(suit)]++)] = int8_t(h);
    std::array<int, kHolders + 2> start{};
    for (int i = 0; i < w.count; ++i)
        ++start[size_t(holders[size_t(w.cards[size_t(i)] / 13)] + 1)];
    for (size_t k = 1; k < start.size(); ++k)
        start[k] += start[k - 1];
    const std::array<int8_t, 52> shuffled = w.cards;
    for (int i = 0; i < w.count; ++i)
        w.cards[size_t(start[size_t(holders[size_t(shuffled[size_t(i)] / 13)])]++)] = shuffled[size_t(i)];
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::array<int8_t, kHolders> left = w.room;
        bool ok = true;
        for (int i = 0; i < w.count && ok; ++i) {
            const int suit = w.cards[size_t(i)] / 13;
            // From here on every card may go to any holder with room, and the cards are still
            // in random order: sharing them out by the room left draws as the pick would.
            if (w.allowed[size_t(suit)] == withRoom) {
                ShareOut(w, i, left);
                break;
            }
            const std::array<int8_t, kHolders>& list = holderList[size_t(suit)];
            const int n = holders[size_t(suit)];
            int total = 0;
            for (int j = 0; j < n; ++j)
                total += left[size_t(list[size_t(j)])];
            if (total == 0) {
                ok = false;
                break;
            }
            int pick = random.Below(total);
            for (int j = 0; j < n; ++j) {
                const int h = list[size_t(j)];
                if (pick < left[size_t(h)]) {
                    w.holder[size_t(i)] = int8_t(h);
                    --left[size_t(h)];
                    break;
                }
                pick -= left[size_t(h)];
            }
        }
        if (ok) {
            GiveCards(w, deal);
            return;
        }
    }
    std::array<int8_t, kHolders> load{};
    w.holder.fill(-1);
    for (int i = 0; i < w.count; ++i) {
        uint64_t visited = 0;
        if (!Place(w, i, visited, load, random)) w.holder[size_t(i)] = kPile;
    }
    GiveCards(w, deal);
}

bool DealAgrees(const SeatKnowledge& knowledge, const LeanPosition& deal) {
    CardSet seen = 0;
    for (int s = 0; s < 4; ++s) {
        const CardSet hand = deal.hands[size_t(s)];
        if (s == knowledge.seat) {
            if (hand != knowledge.table.hands[size_t(s)]) return false;
            continue;
        }
        if (!knowledge.table.Plays(s)) {
            if (hand != 0) return false;
            continue;
        }
        if (CardCount(hand) != knowledge.handSize[size_t(s)]) return false;
        if ((hand & knowledge.unseen) != hand || (hand & seen) != 0) return false;
        if ((knowledge.known[size_t(s)] & knowledge.unseen & ~hand) != 0) return false;
        for (int suit = 0; suit < 4; ++suit)
            if (knowledge.IsVoid(s, suit) && (hand & SuitBits(suit))) return false;
        seen |= hand;
    }
    return deal.trick == knowledge.table.trick && deal.won == knowledge.table.won &&
           deal.round == knowledge.table.round && deal.toPlay == knowledge.table.toPlay;
}
