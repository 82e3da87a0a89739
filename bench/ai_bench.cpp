// How long the strategy engine's questions take: the card pickers, the moon-shot rules and a
// whole play decision, on positions from seeded deals in the middle of a hand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>

#include "ai/champion.h"
#include "ai/lean_position.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "ai/traits.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"

namespace {

// A game `tricks` tricks into a hand dealt from `seed`, West to play (with `tricks` below zero,
// the hand as dealt). The tricks are played by the Champion's rollout policy, so every suit a
// seat has shown it lacks is truly gone.
struct Position {
    explicit Position(unsigned seed, int tricks = 3) : host(seed), game(host) {
        host.recordTranscript = false;
        game.Options().ResetOptions("");
        game.Engine().SetState(GameState::NewTrick);
        std::array<Card, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = Card(i);
        std::shuffle(deck.begin(), deck.end(), std::mt19937(seed));
        Hands& hand = game.Hands();
        TrickRecord& field = game.TrickRecord();
        field.ClearHand();
        const LeanRules rules;
        LeanPosition p;
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot)
                p.hands[size_t(seat)] |= CardBit(deck[size_t(seat * 13 + slot)]);
        for (Seat seat : AllSeats())
            if (p.hands[size_t(seat)] & CardBit(kTwoOfClubs)) p.leader = p.toPlay = int8_t(seat);
        CardSet played = 0;
        while (tricks >= 0 && (p.round <= tricks || p.toPlay != kWest)) {
            const int round = p.round;
            const Seat leader = Seat(p.leader);
            const int card = RolloutCard(p, rules, p.LegalMoves(rules), false);
            field.AddCard(Seat(p.toPlay), Card(card));
            played |= CardBit(card);
            p.Play(rules, card);
            if (p.round != round) {
                field.TrickTaken(leader, Seat(p.leader));
                field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
                field.m_suitLed = kNoSuit;
            }
        }
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot) {
                const Card c = deck[size_t(seat * 13 + slot)];
                hand.SetCardDealt(seat, slot, c);
                hand.SetCard(seat, slot, (played & CardBit(c)) ? kNoCard : c);
            }
        if (p.played == 0) field.SetLeader(kWest);
        field.m_heartsBroken = p.heartsBroken;
        game.Scorecard().SetHandPoints(kWest, 4);
        game.TurnIndicator().SetPosition(kWest);
        game.Strategy().CalcHeartPlayOk(kWest);
    }
    HeadlessHost host;
    Game game;
};

constexpr unsigned kSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

template <typename Ask>
void OverPositions(benchmark::State& state, Ask ask, int tricks = 3) {
    std::vector<std::unique_ptr<Position>> positions;
    for (unsigned seed : kSeeds)
        positions.push_back(std::make_unique<Position>(seed, tricks));
    size_t i = 0;
    for (auto _ : state) {
        Game& game = positions[i]->game;
        benchmark::DoNotOptimize(ask(game));
        game.Hands().UnHideAllCards(kWest);
        i = (i + 1) % positions.size();
    }
}

void Pickers(benchmark::State& state) {
    OverPositions(state, [](Game& game) {
        AiToolkit& ai = game.AiToolkit();
        int sum = 0;
        // Five suit choices with three pickers each make fifteen picks an iteration; adding them
        // up keeps each result in use.
        for (int suit : {kDiamonds, kClubs, kHearts, kSpades, kAnySuit})
            sum += ai.PickLowRank(kWest, Suit(suit)) + ai.PickHighRank(kWest, Suit(suit)) +
                   ai.PickMedRank(kWest, Suit(suit));
        return sum;
    });
}
BENCHMARK(Pickers);

void ShootingAppropriate(benchmark::State& state) {
    OverPositions(state, [](Game& game) { return game.Strategy().IsShootingAppropriate(kWest); });
}
BENCHMARK(ShootingAppropriate);

void WhoIsShooting(benchmark::State& state) {
    OverPositions(state, [](Game& game) { return game.Strategy().WhoIsShooting(); });
}
BENCHMARK(WhoIsShooting);

void GuaranteedWinners(benchmark::State& state) {
    OverPositions(state, [](Game& game) { return game.Strategy().GuaranteedWinCards(kWest); });
}
BENCHMARK(GuaranteedWinners);

void PlayDecision(benchmark::State& state) {
    OverPositions(state, [](Game& game) { return game.Strategy().ChoosePlay(3, kWest, 0); });
}
BENCHMARK(PlayDecision);

void PassDecision(benchmark::State& state) {
    OverPositions(state, [](Game& game) {
        // The state goes back to NewTrick after the choice because the same game is asked again
        // eight iterations later.
        game.Engine().SetState(GameState::NewPass);
        std::array<int16_t, 3> slots{};
        game.Strategy().ChoosePass(3, kWest, slots[0], slots[1], slots[2]);
        game.Engine().SetState(GameState::NewTrick);
        return slots[0] + slots[1] + slots[2];
    });
}
BENCHMARK(PassDecision);

// The Champion's decisions at its default budget: a card in the fourth trick, and a pass.
void ChampionPlayDecision(benchmark::State& state) {
    OverPositions(state,
                  [](Game& game) { return game.Strategy().ChoosePlay(kPersonalityChampion, kWest, 0); });
}
BENCHMARK(ChampionPlayDecision)->Unit(benchmark::kMillisecond);

// A card in the eighth trick: the search reads more of the others' play into every deal it
// draws, and weighs fewer cards.
void ChampionLatePlayDecision(benchmark::State& state) {
    OverPositions(
        state, [](Game& game) { return game.Strategy().ChoosePlay(kPersonalityChampion, kWest, 0); }, 7);
}
BENCHMARK(ChampionLatePlayDecision)->Unit(benchmark::kMillisecond);

// The same at a table the Champion has read as three duckers, where it weighs a shot as well
// wherever nobody else has taken a point.
void ChampionPlayDecisionAtDuckers(benchmark::State& state) {
    // Captured by reference below, which holds because OverPositions returns before this function
    // does.
    const ChampionSettings settings;
    OverPositions(state, [&](Game& game) {
        SeatKnowledge knowledge;
        LeanRules rules;
        if (!KnowledgeOf(game.Ai(), kWest, knowledge, rules)) return -1;
        // Has to come after KnowledgeOf, which fills knowledge, and before the search that reads
        // it.
        knowledge.carefulChance = {0.05, 0.05, 0.05, 0.05};
        return SearchPlay(knowledge, rules, settings);
    });
}
BENCHMARK(ChampionPlayDecisionAtDuckers)->Unit(benchmark::kMillisecond);

// Every decision of a hand, one after another: the pass and a card in each trick. The budget
// is a median, so the counters give the median time of all the decisions and of those with more
// than one card to choose from (the rest answer at once).
void ChampionDecisionsOfAHand(benchmark::State& state) {
    struct Decision {
        std::unique_ptr<Position> position;
        bool pass = false;
        bool choice = true;
    };
    std::vector<Decision> decisions;
    for (unsigned seed : kSeeds)
        for (int tricks = -1; tricks < 12; ++tricks) {
            Decision d{std::make_unique<Position>(seed, tricks), tricks < 0};
            SeatKnowledge knowledge;
            LeanRules rules;
            KnowledgeOf(d.position->game.Ai(), kWest, knowledge, rules);
            const CardSet legal = knowledge.table.LegalMoves(rules);
            d.choice = d.pass || (legal & (legal - 1)) != 0;
            decisions.push_back(std::move(d));
        }
    std::vector<double> all;
    std::vector<double> chosen;
    size_t i = 0;
    for (auto _ : state) {
        const Decision& d = decisions[i];
        Game& game = d.position->game;
        const auto start = std::chrono::steady_clock::now();
        if (d.pass) {
            game.Engine().SetState(GameState::NewPass);
            game.State().m_passDirection = 1;
            std::array<int16_t, 3> slots{};
            game.Strategy().ChoosePass(kPersonalityChampion, kWest, slots[0], slots[1], slots[2]);
            benchmark::DoNotOptimize(slots);
            game.Engine().SetState(GameState::NewTrick);
        } else {
            benchmark::DoNotOptimize(game.Strategy().ChoosePlay(kPersonalityChampion, kWest, 0));
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        all.push_back(ms);
        if (d.choice) chosen.push_back(ms);
        game.Hands().UnHideAllCards(kWest);
        i = (i + 1) % decisions.size();
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    state.counters["median_ms"] = median(all);
    state.counters["median_choice_ms"] = median(chosen);
}
BENCHMARK(ChampionDecisionsOfAHand)->Unit(benchmark::kMillisecond)->Iterations(8 * 13 * 4);

// A pass from a hand as dealt.
void ChampionPassDecision(benchmark::State& state) {
    OverPositions(
        state,
        [](Game& game) {
            game.Engine().SetState(GameState::NewPass);
            game.State().m_passDirection = 1;
            std::array<int16_t, 3> slots{};
            game.Strategy().ChoosePass(kPersonalityChampion, kWest, slots[0], slots[1], slots[2]);
            game.Engine().SetState(GameState::NewTrick);
            return slots[0] + slots[1] + slots[2];
        },
        -1);
}
BENCHMARK(ChampionPassDecision)->Unit(benchmark::kMillisecond);

// One rollout: a whole hand played out on the lean position by the rollout policy.
void LeanRollout(benchmark::State& state) {
    std::mt19937 shuffle(7);
    std::array<int, 52> deck{};
    for (int i = 0; i < 52; ++i)
        deck[size_t(i)] = i;
    const LeanRules rules;
    std::vector<LeanPosition> deals;
    for (int n = 0; n < 64; ++n) {
        std::shuffle(deck.begin(), deck.end(), shuffle);
        LeanPosition p;
        // Thirteen cards in a row go to each seat: indexes 0 to 12 to seat 0, 39 to 51 to seat 3.
        for (int i = 0; i < 52; ++i)
            p.hands[size_t(i / 13)] |= CardBit(deck[size_t(i)]);
        // Card 13 has the part kTwoOfClubs has in Position: its holder leads and plays first.
        for (int s = 0; s < 4; ++s)
            if (p.hands[size_t(s)] & CardBit(13)) p.leader = p.toPlay = int8_t(s);
        deals.push_back(p);
    }
    size_t i = 0;
    for (auto _ : state) {
        // A copy, because PlayOut plays the position to its end and the stored deal is needed
        // again 64 iterations later. Copying is part of the measured time.
        LeanPosition p = deals[i];
        PlayOut(p, rules, 0, 0xF);
        benchmark::DoNotOptimize(p.HandPoints(rules));
        i = (i + 1) % deals.size();
    }
}
BENCHMARK(LeanRollout);

}  // namespace
