#include "ai/champion.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "ai/ai_context.h"
#include "ai/play_reading.h"
#include "ai/rollout_policy.h"
#include "ai/traits.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

constexpr CardSet kHeartBits = SuitBits(kHearts);

// A deal in which one of the others would have played otherwise is this much less likely. Odds
// this strong need many deals to choose from, or a few that happen to fit decide every choice:
// many more are drawn than played out, and drawing one costs far less than playing it out.
constexpr double kSurpriseOdds = 0.05;
constexpr int kDrawnPerPlayed = 12;
// The tricks at the end of a hand in which the searching seat tries every card of its own.
constexpr int kSearchedTricks = 4;
// The lowest cards a seat going for every point may pass three of, and how many passes are
// weighed at most: three of the seven worth passing, a short suit passed whole (a doubleton
// with each of the seven in turn, at most three such suits), or three of those lowest cards.
constexpr int kShotPool = 4;
constexpr int kPassChoices = 35 + 3 * 7 + 4;
// A shot the rollouts judge better by less than this (points a hand) is not taken: each deal's
// last tricks are searched as if the seat saw every hand, which flatters a plan that must win
// them all.
constexpr double kShotMargin = 3.0;
// A seat read as this likely (or more) to play carefully is taken to defend against a shot.
constexpr double kShootAgainstChance = 0.25;
// Of the careful players who have taken every point so far, the share that go on for them all:
// a careful table's shots are seldom made, but one let run costs every point of the hand.
constexpr double kDaringChance = 0.3;
// A card must beat the rollout policy's own by this much (points a hand) to be played instead:
// the estimates carry noise, and where they cannot tell two cards apart the policy's habits
// (shed a high card, keep a low one to get out of the lead by) are the better guide.
constexpr double kPolicyMargin = 0.03;
// Half a decision's budget weighs every choice; the rest goes to this many of the best and the
// policy's own card, on more deals, since a close call needs them more than a plain one.
constexpr int kPlayFinalists = 3;

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h;
}

// The surprises of each deal read so far in one decision. Late in a hand few deals are left and
// the same one is drawn again and again; replaying the hand on it is most of a draw's cost.
class ReadingMemo {
public:
    explicit ReadingMemo(int deals) : m_slots(std::bit_ceil(size_t(deals) * 2 + 1)) {}

    int Surprises(const SeatKnowledge& k, const LeanPosition& deal, const LeanRules& rules, uint8_t careful) {
        uint64_t h = careful;
        for (CardSet hand : deal.hands)
            h = Mix(h, hand);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = (h ^ (h >> 29)) * 0xBF58476D1CE4E5B9ULL >> 20 & mask;; i = (i + 1) & mask) {
            Slot& slot = m_slots[i];
            if (slot.surprises < 0) {
                slot = {deal.hands, careful, ::Surprises(k, deal, rules, careful)};
                return slot.surprises;
            }
            if (slot.careful == careful && slot.hands == deal.hands) return slot.surprises;
        }
    }

private:
    struct Slot {
        std::array<CardSet, 4> hands{};
        uint8_t careful = 0;
        int surprises = -1;  // -1: empty
    };
    std::vector<Slot> m_slots;
};

// Cards of one suit with nothing between them but cards the seat holds or that were played are
// the same choice: only the lowest of each run is searched. Point cards stay apart under spot
// scoring (each heart counts its own value) and the Queen of Spades always does.
CardSet DistinctChoices(CardSet legal, CardSet hand, CardSet gone, const LeanRules& rules) {
    CardSet choices = 0;
    for (int suit = 0; suit < 4; ++suit) {
        bool run = false;
        bool previousApart = false;
        for (int rank = 0; rank < 13; ++rank) {
            const int c = suit * 13 + rank;
            const CardSet bit = CardBit(c);
            if (legal & bit) {
                // The Jack of Diamonds may carry a bonus.
                const bool apart =
                    c == kQueenOfSpades || c == kJackOfDiamonds || (rules.spotScoring && suit == kHearts);
                if (!run || apart || previousApart) choices |= bit;
                run = true;
                previousApart = apart;
            } else if (!((hand | gone) & bit)) {
                run = false;
            }
        }
    }
    return choices;
}

// The choice the search weighs for `card`: the lowest card of its run among `choices`.
int WeighedAs(int card, CardSet choices) {
    for (int c = card; c >= card / 13 * 13; --c)
        if (choices & CardBit(c)) return c;
    return card;
}

// The `count` best of the first `n` choices by `value` (lower is better, the earlier on a tie),
// as bits.
template <typename Value>
uint32_t BestOf(int n, int count, Value value) {
    std::array<int, 17> order{};
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    std::partial_sort(order.begin(), order.begin() + count, order.begin() + n, [&](int x, int y) {
        const double vx = value(x);
        const double vy = value(y);
        return vx < vy || (vx == vy && x < y);
    });
    uint32_t best = 0;
    for (int j = 0; j < count; ++j)
        best |= 1u << order[size_t(j)];
    return best;
}

// A hash as a number in [0, 1).
double UnitOf(uint64_t h) {
    return double(h >> 11) * 0x1.0p-53;
}

// Which opponents play carefully in the deal numbered `world`, and which of those go for every
// point once they have taken every point so far: some tables duck every trick and some play
// well, so each deal seats its own mix, as likely as the reading of each seat has it, and the
// same for every choice weighed on it.
uint8_t CarefulSeats(int world, const std::array<double, 4>& chance) {
    uint8_t seats = 0;
    for (int s = 0; s < 4; ++s) {
        const uint64_t h = Mix(uint64_t(world) * 0x9E3779B97F4A7C15ULL, uint64_t(s) + 1);
        if (UnitOf(h) >= chance[size_t(s)]) continue;
        seats |= uint8_t(1 << s);
        if (UnitOf(Mix(h, 0xC2B2AE3D27D4EB4FULL)) < kDaringChance) seats |= uint8_t(1 << (s + kDaringShift));
    }
    return seats;
}

// The cards worth passing at all: the rollouts' own order of danger, the first seven. A wider
// choice lets the search pass low cards its rollouts flatter, which costs at a real table.
int PassPool(CardSet hand, std::array<int8_t, 7>& pool) {
    int size = 0;
    for (CardSet rest = hand; rest && size < 7;) {
        const CardSet three = RolloutPass(rest);
        for (CardSet r = three; r && size < 7; r &= r - 1)
            pool[size_t(size++)] = int8_t(LowestCard(r));
        rest &= ~three;
    }
    return size;
}

using PassChoices = std::array<CardSet, kPassChoices>;

// Adds a pass to those weighed unless it is there already.
void AddPass(PassChoices& passes, int& n, CardSet three) {
    if (n < kPassChoices && std::find(passes.begin(), passes.begin() + n, three) == passes.begin() + n)
        passes[size_t(n++)] = three;
}

// A suit passed whole leaves the seat free to throw its worst cards whenever the suit is led,
// and careful players lead their short suits early. Each short suit but spades (low spades are
// what guards a Queen passed in) is weighed whole, made up to three with the pool's first
// cards; a doubleton with each of the pool's cards in turn.
void AddVoidingPasses(CardSet hand, const std::array<int8_t, 7>& pool, int poolSize, PassChoices& passes,
                      int& n) {
    for (int suit : {kDiamonds, kClubs, kHearts}) {
        const CardSet cards = hand & SuitBits(suit);
        const int count = CardCount(cards);
        if (count == 0 || count > 3) continue;
        if (count == 2) {
            for (int i = 0; i < poolSize; ++i)
                if (!(cards & CardBit(pool[size_t(i)]))) AddPass(passes, n, cards | CardBit(pool[size_t(i)]));
            continue;
        }
        CardSet three = cards;
        for (int i = 0; i < poolSize && CardCount(three) < 3; ++i)
            three |= CardBit(pool[size_t(i)]);
        if (CardCount(three) == 3) AddPass(passes, n, three);
    }
}

// The `count` cards of the hand lowest in rank, any suit.
CardSet LowestRanks(CardSet hand, int count) {
    CardSet low = 0;
    for (int rank = 0; rank < 13 && CardCount(low) < count; ++rank)
        for (int suit = 0; suit < 4 && CardCount(low) < count; ++suit)
            if (hand & CardBit(suit * 13 + rank)) low |= CardBit(suit * 13 + rank);
    return low;
}

// The rollouts' defence against a shot is too crude to judge one against players who defend, so
// the seat weighs a shot only where it has read every other seat as a ducker.
bool ShotWorthWeighing(int seat, uint8_t seatsPlaying, const std::array<double, 4>& carefulChance,
                       const LeanRules& rules) {
    if (rules.teams || rules.moonBonus <= 0) return false;
    for (int s = 0; s < 4; ++s)
        if (s != seat && ((seatsPlaying >> s) & 1) && carefulChance[size_t(s)] >= kShootAgainstChance)
            return false;
    return true;
}

}  // namespace

double HandValue(const LeanPosition& finished, const LeanRules& rules, int seat, double othersWeight) {
    const std::array<int, 4> points = finished.HandPoints(rules);
    if (rules.teams) {
        const int ours = points[size_t(seat)] + points[size_t((seat + 2) & 3)];
        const int theirs = points[size_t((seat + 1) & 3)] + points[size_t((seat + 3) & 3)];
        return ours - othersWeight * theirs;
    }
    int others = 0;
    int count = 0;
    for (int s = 0; s < 4; ++s) {
        if (s == seat || !finished.Plays(s)) continue;
        others += points[size_t(s)];
        ++count;
    }
    return points[size_t(seat)] - (count ? othersWeight * others / count : 0.0);
}

bool KnowledgeOf(const AiContext& game, Seat seat, SeatKnowledge& k, LeanRules& rules) {
    const Scorecard& score = game.Scorecard();
    if (score.m_reverse || score.m_jokers > 0 || !ValidSeat(seat)) return false;
    rules = LeanRules::From(score);
    // The bonus keeps the sign of the last shooter's choice; a shot is weighed as added to the others.
    rules.moonBonus = int16_t(rules.moonBonus < 0 ? -rules.moonBonus : rules.moonBonus);
    rules.sunBonus = int16_t(rules.sunBonus < 0 ? -rules.sunBonus : rules.sunBonus);
    for (Seat s : AllSeats())
        rules.scores[size_t(s)] = score.GetScore(s);
    const Players& players = game.Players();
    const Hands& hands = game.Hands();
    const TrickRecord& field = game.TrickRecord();

    k = SeatKnowledge{};
    k.seat = seat;
    LeanPosition& t = k.table;
    t.seatsPlaying = 0;
    for (Seat s : AllSeats())
        if (!players.IsNotPlaying(s)) t.seatsPlaying |= uint8_t(1 << s);
    if (!t.Plays(seat)) return false;

    CardSet own = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hands.GetCard(seat, slot);
        if (c >= 0 && c < 52)
            own |= CardBit(c);
        else if (c != kNoCard)
            return false;
    }
    t.hands[size_t(seat)] = own;

    CardSet played = 0;
    auto noteVoids = [&](Seat leader, const std::array<Card, 4>& cards) {
        const Card lead = cards[size_t(leader)];
        if (lead < 0) return;
        for (Seat s : AllSeats())
            if (cards[size_t(s)] >= 0 && CardSuit(cards[size_t(s)]) != CardSuit(lead))
                k.voidSeats[size_t(CardSuit(lead))] |= uint8_t(1 << s);
    };
    auto noteHistory = [&](Seat leader, const std::array<Card, 4>& cards) {
        if (!ValidSeat(leader)) return;
        for (int i = 0, s = leader; i < 4; ++i, s = t.NextSeat(s)) {
            if (cards[size_t(s)] < 0 || cards[size_t(s)] >= 52) break;
            k.NotePlay(s, cards[size_t(s)]);
            if (t.NextSeat(s) == leader) break;
        }
    };
    const int round = field.GetRound();
    for (int r = 1; r < round && r <= 13; ++r) {
        std::array<Card, 4> cards{};
        CardSet trick = 0;
        for (Seat s : AllSeats()) {
            cards[size_t(s)] = field.GetHistory(r, s);
            if (cards[size_t(s)] >= 0 && cards[size_t(s)] < 52) trick |= CardBit(cards[size_t(s)]);
        }
        const Seat winner = field.GetWinner(r);
        noteHistory(field.GetLeader(r), cards);
        noteVoids(field.GetLeader(r), cards);
        if (const Seat leader = field.GetLeader(r); ValidSeat(leader) && cards[size_t(leader)] >= 0)
            ++t.suitRounds[size_t(CardSuit(cards[size_t(leader)]))];
        played |= trick;
        if (!ValidSeat(winner)) return false;
        if ((trick & kHeartBits) && t.firstHeartsWinner < 0) t.firstHeartsWinner = int8_t(winner);
        t.won[size_t(winner)] |= trick;
        ++t.tricksTaken[size_t(winner)];
    }
    std::array<Card, 4> current{};
    for (Seat s : AllSeats()) {
        current[size_t(s)] = field.GetCard(s);
        t.trick[size_t(s)] = int8_t(current[size_t(s)] >= 0 ? current[size_t(s)] : -1);
        if (current[size_t(s)] >= 0) played |= CardBit(current[size_t(s)]);
    }
    t.played = int8_t(field.PlayedCards());
    t.leader = int8_t(t.played > 0 ? int(field.TrickLeader()) : int(seat));
    t.suitLed = int8_t(t.played > 0 ? int(field.m_suitLed) : -1);
    if (t.played > 0 && t.suitLed >= 0) ++t.suitRounds[size_t(t.suitLed)];
    t.RecountWinner();
    if (t.played > 0) {
        noteHistory(field.TrickLeader(), current);
        noteVoids(field.TrickLeader(), current);
    }
    t.toPlay = int8_t(seat);
    t.round = int8_t(round);
    t.heartsBroken = field.m_heartsBroken;

    for (Seat s : AllSeats())
        k.handSize[size_t(s)] = int8_t(t.Plays(s) ? hands.CountCards(s) : 0);
    k.unseen = kAllCards & ~own & ~played;
    const int direction = game.State().m_passDirection;
    for (int i = 0; i < 3; ++i) {
        const Card c = hands.GetCardsPassedBuffer(seat, i);
        if (c < 0 || c >= 52) continue;
        const int receiver = PassReceiverAmong(t.seatsPlaying, seat, direction, i);
        if (receiver != seat && (k.unseen & CardBit(c))) k.known[size_t(receiver)] |= CardBit(c);
    }
    return true;
}

namespace {

// The best the seat can finish the hand from `line` when it chooses each card of its own and
// the others play by the rollout policy: every line of its choices is tried.
double BestFinish(LeanPosition& line, const LeanRules& rules, int self, uint8_t carefulSeats,
                  double othersWeight) {
    PlayOut(line, rules, self, carefulSeats, 0);
    const CardSet legal = line.HandOver() ? 0 : line.LegalMoves(rules);
    if (!legal) return HandValue(line, rules, self, othersWeight);
    CardSet gone = 0;
    for (CardSet w : line.won)
        gone |= w;
    for (int8_t c : line.trick)
        if (c >= 0) gone |= CardBit(c);
    double best = std::numeric_limits<double>::infinity();
    for (CardSet rest = DistinctChoices(legal, line.hands[size_t(self)], gone, rules); rest;
         rest &= rest - 1) {
        LeanPosition next = line;
        next.Play(rules, LowestCard(rest));
        best = std::min(best, BestFinish(next, rules, self, carefulSeats, othersWeight));
    }
    return best;
}

// How the hand ends from `line` for the seat: played out by the rollout policy, except that
// over the last few tricks the seat searches every card of its own. A policy that plays its own
// endings badly would misjudge the choice at hand, and few cards are left to try there.
double FinishValue(LeanPosition& line, const LeanRules& rules, int self, uint8_t carefulSeats,
                   double othersWeight, bool shoot = false) {
    PlayOut(line, rules, self, carefulSeats, 14 - kSearchedTricks, shoot);
    return BestFinish(line, rules, self, carefulSeats, othersWeight);
}

}  // namespace

int SearchPlay(const SeatKnowledge& k, const LeanRules& rules, const ChampionSettings& settings) {
    const CardSet legal = k.table.LegalMoves(rules);
    if ((legal & (legal - 1)) == 0) return legal ? LowestCard(legal) : -1;
    const CardSet gone = kAllCards & ~k.unseen & ~k.table.hands[size_t(k.seat)];
    const CardSet choices = DistinctChoices(legal, k.table.hands[size_t(k.seat)], gone, rules);
    if ((choices & (choices - 1)) == 0) return LowestCard(choices);

    std::array<int8_t, 17> cards{};
    std::array<double, 17> total{};
    std::array<double, 17> shotTotal{};
    int n = 0;
    for (CardSet rest = choices; rest && n < 17; rest &= rest - 1)
        cards[size_t(n++)] = int8_t(LowestCard(rest));

    // A shot is weighed while nobody else holds a point. Each deal is then played out twice,
    // on half as many deals.
    const bool shootPlan = ShotWorthWeighing(k.seat, k.table.seatsPlaying, k.carefulChance, rules) &&
                           !AnotherSeatTookAPoint(k.table, k.seat);
    const int plans = shootPlan ? 2 : 1;

    uint64_t hash = settings.seed;
    hash = Mix(hash, k.table.hands[size_t(k.seat)]);
    hash = Mix(hash, ~k.unseen);
    hash = Mix(hash, uint64_t(k.seat) * 16 + uint64_t(k.table.round));
    const bool narrowed = n > kPlayFinalists + 1;
    const int everyWorlds = narrowed ? std::max(settings.rollouts / (n * plans) / 2, 1) : 0;
    const int worlds =
        narrowed
            ? everyWorlds + std::max((settings.rollouts / plans - everyWorlds * n) / (kPlayFinalists + 1), 1)
            : std::max(settings.rollouts / (n * plans), 1);
    const int usualCard = WeighedAs(RolloutCard(k.table, rules, legal, true), choices);
    int usual = -1;  // its place among the choices
    for (int i = 0; i < n; ++i)
        if (cards[size_t(i)] == usualCard) usual = i;
    // Each choice is judged by the better of its two plans, the shot only if clearly better:
    // the seat can still choose either.
    auto judged = [&](int i, int count) {
        return shootPlan ? std::min(total[size_t(i)], shotTotal[size_t(i)] + kShotMargin * count)
                         : total[size_t(i)];
    };
    uint32_t weighed = (1u << n) - 1;
    int playedOut = 0;

    // Many more deals are drawn than played out, and the ones played are chosen in proportion to
    // how well each explains the others' play so far; a deal chosen twice counts twice.
    const int drawn = worlds * kDrawnPerPlayed;
    std::vector<double> weight(static_cast<size_t>(drawn));
    std::vector<LeanPosition> deals(static_cast<size_t>(drawn));
    std::vector<uint8_t> careful(static_cast<size_t>(drawn));
    std::array<double, 53> odds{};
    odds[0] = 1.0;
    for (size_t i = 1; i < odds.size(); ++i)
        odds[i] = odds[i - 1] * kSurpriseOdds;
    double weightSum = 0;
    ReadingMemo read(drawn);
    for (int w = 0; w < drawn; ++w) {
        SearchRandom random(Mix(hash, uint64_t(w)));
        SampleDeal(k, random, deals[size_t(w)]);
        careful[size_t(w)] = CarefulSeats(w, k.carefulChance);
        weight[size_t(w)] =
            odds[size_t(std::min(read.Surprises(k, deals[size_t(w)], rules, careful[size_t(w)]), 52))];
        weightSum += weight[size_t(w)];
    }
    const double step = weightSum / worlds;
    double next = step * 0.5;
    double reached = 0;
    for (int w = 0; w < drawn; ++w) {
        reached += weight[size_t(w)];
        int times = 0;
        while (next < reached) {
            ++times;
            next += step;
        }
        if (times == 0) continue;
        if (narrowed && playedOut < everyWorlds && playedOut + times >= everyWorlds) {
            weighed = BestOf(n, kPlayFinalists, [&](int i) { return judged(i, playedOut); });
            if (usual >= 0) weighed |= 1u << usual;
        }
        playedOut += times;
        for (int i = 0; i < n; ++i) {
            if (!((weighed >> i) & 1)) continue;
            LeanPosition line = deals[size_t(w)];
            line.Play(rules, cards[size_t(i)]);
            if (shootPlan) {
                LeanPosition shot = line;
                shotTotal[size_t(i)] +=
                    times * FinishValue(shot, rules, k.seat, careful[size_t(w)], settings.othersWeight, true);
            }
            total[size_t(i)] +=
                times * FinishValue(line, rules, k.seat, careful[size_t(w)], settings.othersWeight);
        }
    }
    int best = -1;
    for (int i = 0; i < n; ++i)
        if (((weighed >> i) & 1) && (best < 0 || judged(i, playedOut) < judged(best, playedOut) - 1e-9))
            best = i;
    if (usual >= 0 && judged(usual, playedOut) <= judged(best, playedOut) + kPolicyMargin * playedOut + 1e-9)
        best = usual;
    return cards[size_t(best)];
}

CardSet SearchPass(CardSet hand, int seat, uint8_t seatsPlaying, int direction, const LeanRules& rules,
                   const ChampionSettings& settings, const std::array<double, 4>& carefulChance) {
    if (CardCount(hand) <= 3) return hand;
    std::array<int8_t, 7> pool{};
    const int poolSize = PassPool(hand, pool);
    PassChoices combos{};
    int n = 0;
    for (int a = 0; a < poolSize; ++a)
        for (int b = a + 1; b < poolSize; ++b)
            for (int c = b + 1; c < poolSize; ++c)
                combos[size_t(n++)] =
                    CardBit(pool[size_t(a)]) | CardBit(pool[size_t(b)]) | CardBit(pool[size_t(c)]);
    AddVoidingPasses(hand, pool, poolSize, combos, n);
    const bool shootPlan = ShotWorthWeighing(seat, seatsPlaying, carefulChance, rules);
    if (shootPlan) {
        // A seat going for every point is glad to be rid of its lowest cards instead.
        const CardSet low = LowestRanks(hand, kShotPool);
        for (CardSet a = low; a; a &= a - 1)
            for (CardSet b = a & (a - 1); b; b &= b - 1)
                for (CardSet c = b & (b - 1); c; c &= c - 1)
                    AddPass(combos, n,
                            CardBit(LowestCard(a)) | CardBit(LowestCard(b)) | CardBit(LowestCard(c)));
    }
    std::array<double, kPassChoices> total{};
    std::array<double, kPassChoices> shotTotal{};
    auto value = [&](int i) {
        return shootPlan ? std::min(total[size_t(i)], shotTotal[size_t(i)]) : total[size_t(i)];
    };

    SeatKnowledge k;
    k.seat = seat;
    k.carefulChance = carefulChance;
    k.table.seatsPlaying = seatsPlaying;
    k.table.hands[size_t(seat)] = hand;
    k.unseen = kAllCards & ~hand;
    for (int s = 0; s < 4; ++s)
        k.handSize[size_t(s)] = int8_t(k.table.Plays(s) ? CardCount(hand) : 0);

    const uint64_t seed = Mix(Mix(settings.seed, hand), uint64_t(seat) * 8 + uint64_t(direction + 2));
    auto playWorld = [&](int world, const int* which, int count) {
        SearchRandom random(Mix(seed, uint64_t(world)));
        LeanPosition deal;
        SampleDeal(k, random, deal);
        // Each other seat passes as the deal's mix has it play: careful seats void a suit.
        const uint8_t careful = CarefulSeats(world, k.carefulChance);
        std::array<CardSet, 4> theirPass{};
        for (int s = 0; s < 4; ++s)
            if (s != seat && deal.Plays(s))
                theirPass[size_t(s)] = ((careful >> s) & 1) ? CarefulPass(deal.hands[size_t(s)])
                                                            : RolloutPass(deal.hands[size_t(s)]);
        for (int j = 0; j < count; ++j) {
            const int i = which[j];
            LeanPosition line = deal;
            std::array<CardSet, 4> gives = theirPass;
            gives[size_t(seat)] = combos[size_t(i)];
            for (int s = 0; s < 4; ++s) {
                if (!line.Plays(s)) continue;
                line.hands[size_t(s)] &= ~gives[size_t(s)];
                int index = 0;
                for (CardSet g = gives[size_t(s)]; g; g &= g - 1)
                    line.hands[size_t(PassReceiverAmong(seatsPlaying, s, direction, index++))] |=
                        CardBit(LowestCard(g));
            }
            int leader = (seat + 1) & 3;
            for (int s = 0; s < 4; ++s)
                if (line.hands[size_t(s)] & CardBit(kTwoOfClubs)) leader = s;
            if (!line.Plays(leader)) leader = line.NextSeat(leader);
            line.leader = line.toPlay = int8_t(leader);
            if (shootPlan) {
                LeanPosition shot = line;
                PlayOut(shot, rules, seat, careful, 14, true);
                shotTotal[size_t(i)] += HandValue(shot, rules, seat, settings.othersWeight);
            }
            PlayOut(line, rules, seat, careful);
            total[size_t(i)] += HandValue(line, rules, seat, settings.othersWeight);
        }
    };

    // A whole hand costs about three rollouts of a mid-hand decision. Half the budget weighs
    // every choice; the other half goes to the few best, on the same deals and then more.
    const int budget = settings.rollouts * ChampionSettings::kPassFactor / 3 / (shootPlan ? 2 : 1);
    std::array<int, kPassChoices> which{};
    for (int i = 0; i < n; ++i)
        which[size_t(i)] = i;
    const int firstWorlds = std::max(budget / (2 * n), 2);
    for (int w = 0; w < firstWorlds; ++w)
        playWorld(w, which.data(), n);
    constexpr int kFinalists = 8;
    const int finalists = std::min(n, kFinalists);
    std::partial_sort(which.begin(), which.begin() + finalists, which.begin() + n,
                      [&](int x, int y) { return value(x) < value(y) || (value(x) == value(y) && x < y); });
    const int moreWorlds = (budget - firstWorlds * n) / finalists;
    for (int w = 0; w < moreWorlds; ++w)
        playWorld(firstWorlds + w, which.data(), finalists);
    int best = which[0];
    for (int j = 1; j < finalists; ++j)
        if (value(which[size_t(j)]) < value(best) - 1e-9) best = which[size_t(j)];
    return combos[size_t(best)];
}

void Champion::ReadTable(const AiContext& game, Seat seat, SeatKnowledge& knowledge, const LeanRules& rules) {
    std::array<std::string, 4> names;
    for (Seat s : AllSeats())
        if (s != seat) names[size_t(s)] = game.Players().GetName(s);
    // A hint asked for the player's own seat reads the table but adds nothing to the reading, so
    // asking never changes how a Champion opponent plays.
    if (game.Players().GetStyle(seat) == kPersonalityChampion) {
        // One deal that agrees with the play so far is enough to read it by: late in a hand,
        // when the notes that count are taken, few cards are left unseen.
        SearchRandom random(Mix(m_settings.seed, ~knowledge.unseen));
        LeanPosition deal;
        SampleDeal(knowledge, random, deal);
        m_reading.Note(seat, knowledge.historySize, names, FitOfPlay(knowledge, deal, rules));
    }
    for (Seat s : AllSeats())
        if (s != seat) knowledge.carefulChance[size_t(s)] = m_reading.CarefulChance(names[size_t(s)]);
}

int16_t Champion::ChoosePlay(const AiContext& game, Seat seat) {
    SeatKnowledge knowledge;
    LeanRules rules;
    if (!KnowledgeOf(game, seat, knowledge, rules)) return kNone;
    ReadTable(game, seat, knowledge, rules);
    const int card = SearchPlay(knowledge, rules, m_settings);
    if (card < 0) return kNone;
    return game.Hands().Card2Index(seat, Card(card));
}

namespace {

bool PassSlots(const AiContext& game, Seat seat, const SeatKnowledge& knowledge, const LeanRules& rules,
               const ChampionSettings& settings, std::array<int16_t, 3>& slots) {
    const int direction = game.State().m_passDirection;
    const CardSet pass = SearchPass(knowledge.table.hands[size_t(seat)], seat, knowledge.table.seatsPlaying,
                                    direction, rules, settings, knowledge.carefulChance);
    int i = 0;
    for (CardSet rest = pass; rest && i < 3; rest &= rest - 1)
        slots[size_t(i++)] = game.Hands().Card2Index(seat, Card(LowestCard(rest)));
    return i == 3;
}

}  // namespace

bool Champion::ChoosePass(const AiContext& game, Seat seat, std::array<int16_t, 3>& slots) {
    SeatKnowledge knowledge;
    LeanRules rules;
    if (!KnowledgeOf(game, seat, knowledge, rules)) return false;
    ReadTable(game, seat, knowledge, rules);
    return PassSlots(game, seat, knowledge, rules, m_settings, slots);
}

bool Champion::ChooseExpertPass(const AiContext& game, Seat seat, std::array<int16_t, 3>& slots) const {
    SeatKnowledge knowledge;
    LeanRules rules;
    if (!KnowledgeOf(game, seat, knowledge, rules)) return false;
    ChampionSettings settings = m_settings;
    settings.rollouts = ChampionSettings::kExpertPassRollouts;
    return PassSlots(game, seat, knowledge, rules, settings, slots);
}
