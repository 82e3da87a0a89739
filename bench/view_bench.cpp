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
#include "platform/media/draw.h"
#include "view/table_motion.h"
#include "view/table_view.h"

namespace {

// A full-HD table in the middle of a hand, its pictures loaded.
void SetUpTable(Game& game, TableView& view) {
    game.Options().ResetOptions("");
    view.SetClientSize(1920, 1058, 1920, 1080);
    view.LoadImageSet(false);
    game.Engine().SetState(GameState::StartupDone);
    view.LoadImageSet(false);
    game.Engine().SetState(GameState::NewTrick);
    game.Deck().ShuffleCards(3);
    game.Hands().SortHands();
}

void FullRepaint(benchmark::State& state) {
    setenv("TAMB_DATA_DIR", TAMB_BENCH_DATA_DIR, 0);
    HeadlessHost host(1);
    Game game(host);
    TableView view(game);
    SetUpTable(game, view);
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

// One frame of a card flying from West's hand to the trick at 1920 x 1080, as the window shows
// it: the area the card left and reached copied back from the still table, the card drawn over.
void CardFlightFrame(benchmark::State& state) {
    setenv("TAMB_DATA_DIR", TAMB_BENCH_DATA_DIR, 0);
    HeadlessHost host(1);
    Game game(host);
    TableView view(game);
    SetUpTable(game, view);
    view.RedrawTable();
    view.PaintForm();
    constexpr int kMenuHeight = 22;
    Surface window(1920, 1080);
    view.DrawClientArea(window, kMenuHeight);
    TableMotion motion(view);
    const Card card = game.Hands().GetCard(kWest, 0);
    int64_t now = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        if (!motion.AnyRunning()) {
            motion.DropFinished();
            motion.StartPlay(kWest, 0, card, now, 3.0);
        }
        now += 10;
        const FlightRect area = motion.Tick(now);
        if (area.width > 0) {
            CopyRect(window, area.x, area.y + kMenuHeight, view.m_windowPicture, area.x, area.y, area.width,
                     area.height);
            motion.Draw(window, kMenuHeight);
        }
        ++frames;
        benchmark::DoNotOptimize(window.Data());
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(CardFlightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
