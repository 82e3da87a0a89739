/*
 * Builds the play history box from a finished PlayHistory and runs it in a loop. The loop first
 * clears a refusal and an optional confirmation, then rebuilds and shows the box until an answer
 * other than the statistics ends it.
 */
#include "dialogs/play_history_window.h"

#include "dialogs/modal_box.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/play_history.h"
#include "game/practice.h"
#include "game/requests.h"

namespace {

constexpr Colour kHeading = Rgb(255, 222, 64);
constexpr Colour kCard = Rgb(255, 255, 255);
constexpr Colour kWinner = Rgb(96, 232, 112);

}  // namespace

ModalBox PlayHistoryBox(const PlayHistory& history) {
    ModalBox box;
    box.caption = "Play History";
    box.table.emplace_back(history.header.begin(), history.header.end());
    // Colours run parallel to the table, row by row and cell by cell, so whatever adds to one must
    // add as much to the other.
    box.tableColours.emplace_back(kHistoryColumns, kHeading);
    for (const auto& row : history.rows) {
        std::vector<std::string> cells;
        std::vector<Colour> colours;
        for (const HistoryCell& cell : row) {
            cells.push_back(cell.text);
            colours.push_back(cell.winner ? kWinner : kCard);
        }
        box.table.push_back(std::move(cells));
        box.tableColours.push_back(std::move(colours));
    }
    box.footer = {history.passing, history.record};
    box.buttons = {
        {"OK", kPlayHistoryOk, 0}, {"&Save", kPlayHistorySave, 's'}, {"&More stats", kPlayHistoryStats, 'm'}};
    box.defaultAnswer = box.cancelAnswer = kPlayHistoryOk;
    return box;
}

void RunPlayHistoryWindow(Game& game, const PlayHistoryHooks& hooks) {
    Host& host = game.GetHost();
    const std::string refusal = PlayHistoryRefusal(game);
    if (!refusal.empty()) {
        host.ShowMsgBox(refusal, MsgBoxButtons::Ok, "TambHearts");
        return;
    }
    // The question is put only when the practice setting asks for it, and anything but consent
    // ends here before a trick is shown.
    if (game.Engine().m_settings.m_confirmPractice && !AskConfirm(game, PlayHistoryQuestion(game))) return;
    for (;;) {
        // Filled afresh each time it shows, so it is current after the statistics.
        ModalBox box = PlayHistoryBox(BuildPlayHistory(game));
        const int answer = hooks.runModal(box);
        if (answer == kPlayHistorySave) {
            // Saving is only posted as a request; this window is left at once.
            game.Requests().Post({RequestKind::SaveGame});
            return;
        }
        // OK and any unknown answer close the window; only the statistics come back round the
        // loop.
        if (answer != kPlayHistoryStats) return;
        if (hooks.showStatistics) hooks.showStatistics();
    }
}
