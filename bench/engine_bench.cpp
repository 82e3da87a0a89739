// Headless speed of the engine: whole hands with the computer in every seat.
#include <benchmark/benchmark.h>

#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/headless_host.h"
#include "rules/scorecard.h"

namespace {

void WholeGames(benchmark::State& state) {
    HeadlessHost host(1);
    host.recordTranscript = false;
    Game game(host);
    Engine& engine = game.Engine();
    engine.m_autoTestMode = true;
    engine.m_playoutGame = true;
    engine.m_firstGame = false;
    engine.m_settings.m_delaySecs = 0;
    // Seeded once before the loop, not again for each game.
    game.Random().SeedRandom(1);
    int64_t hands = 0;
    for (auto _ : state) {
        PlayGame(game);
        hands += game.Scorecard().GetMaxHandsPlayed();
    }
    // With kIsRate the library divides the total by the measured time: 30 hands in 2 seconds show
    // as 15. The time per iteration is that of a whole game.
    state.counters["hands_per_second"] = benchmark::Counter(double(hands), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGames)->Unit(benchmark::kMillisecond);

}  // namespace
