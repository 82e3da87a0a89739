// A full repaint of the table window at 1920 x 1080 (a 1920 x 1058 table below the menu bar):
// background copy, three hidden hands, frames with faces, a trick and South's thirteen cards.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "core/deck.h"
#include "core/engine.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/headless_host.h"
#include "core/playfield.h"
#include "rules/options.h"
#include "view/frm_view.h"

namespace {

void FullRepaint(benchmark::State& state) {
    setenv("TAMB_DATA_DIR", TAMB_BENCH_DATA_DIR, 0);
    HeadlessHost host(1);
    Game game(host);
    game.Opts().ResetOptions("");
    frmView view(game);
    view.SetClientSize(1920, 1058, 1920, 1080);
    view.LoadImageSet(false);
    game.Engine().m_strGameState = GameState::kStartupDone;
    view.LoadImageSet(false);
    game.Engine().m_strGameState = GameState::kNewTrick;
    game.Deck().ShuffleCards(3);
    game.Hand().SortHands();
    // Two cards on the table and the dimming of South's cards in play.
    clsPlayfield& field = game.Playfield();
    field.SetView(true);
    field.SetLeader(kWest);
    field.AddCard(kWest, game.Hand().GetCard(kWest, 0));
    field.AddCard(kNorth, game.Hand().GetCard(kNorth, 0));
    for (auto _ : state) {
        view.RedrawTable();
        view.PaintForm();
        benchmark::DoNotOptimize(view.picView.Data());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
