// Headless speed of the engine: whole hands with the computer in every seat.
#include <benchmark/benchmark.h>

#include "core/engine.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/headless_host.h"
#include "core/random_source.h"
#include "rules/scorecard.h"

namespace {

void WholeGames(benchmark::State& state) {
    HeadlessHost host(1);
    host.recordTranscript = false;
    Game game(host);
    clsEngine& engine = game.Engine();
    engine.m_flgAutoTestMode = true;
    engine.m_flgPlayoutGame = true;
    engine.m_flgFirstGame = false;
    engine.m_sngDelaySecs = 0;
    game.Random().SeedRandom(1);
    int64_t hands = 0;
    for (auto _ : state) {
        PlayGame(game);
        hands += game.Scorecard().GetMaxHandsPlayed();
    }
    state.counters["hands_per_second"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGames)->Unit(benchmark::kMillisecond);

}  // namespace
