// A full repaint of the table window at 1920 x 1080 (a 1920 x 1058 table below the menu bar):
// background copy, three hidden hands, frames with faces, a trick and South's thirteen cards.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "view/table_view.h"

namespace {

void FullRepaint(benchmark::State& state) {
    setenv("TAMB_DATA_DIR", TAMB_BENCH_DATA_DIR, 0);
    HeadlessHost host(1);
    Game game(host);
    game.Options().ResetOptions("");
    TableView view(game);
    view.SetClientSize(1920, 1058, 1920, 1080);
    view.LoadImageSet(false);
    game.Engine().SetState(GameState::StartupDone);
    view.LoadImageSet(false);
    game.Engine().SetState(GameState::NewTrick);
    game.Deck().ShuffleCards(3);
    game.Hands().SortHands();
    // Two cards on the table and the dimming of South's cards in play.
    TrickRecord& field = game.TrickRecord();
    field.SetView(true);
    field.SetLeader(kWest);
    field.AddCard(kWest, game.Hands().GetCard(kWest, 0));
    field.AddCard(kNorth, game.Hands().GetCard(kNorth, 0));
    for (auto _ : state) {
        view.RedrawTable();
        view.PaintForm();
        benchmark::DoNotOptimize(view.m_windowPicture.Data());
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
