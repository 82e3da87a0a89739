/*
 * Carries out the window's commands on the game record by wiring the history window, the printing
 * and the report writer to the host's boxes. Each one returns only after its last box is closed.
 */
#include "app/record_commands.h"

#include <SDL.h>

#include "app/sdl_host.h"
#include "dialogs/modal_box.h"
#include "dialogs/play_history_window.h"
#include "game/game.h"
#include "game/practice.h"
#include "game/problem_report.h"
#include "game/table.h"
#include "view/table_view.h"

void ShowPlayHistory(Game& game, SdlHost& host) {
    PlayHistoryHooks hooks;
    hooks.runModal = [&host](ModalBox& box) { return host.RunModal(box); };
    hooks.showStatistics = [&host] {
        // Tested when pressed, so a hook set later still works.
        if (host.showStatistics) host.showStatistics();
    };
    RunPlayHistoryWindow(game, hooks);
}

void PrintHandsCommand(Game& game, SdlHost& host, TableView& view, const std::filesystem::path& lpProgram) {
    if (!AskConfirm(game, "Do you want to print the current hands to the printer?")) return;
    const std::string status = view.GetStatbarText();
    host.SetStatusText("Printing hands to printer...", false);
    // Printing holds up the event loop, so the new status text must be painted now or it would not
    // show until afterwards.
    host.PresentTable();
    SDL_Cursor* const pointer = SDL_GetCursor();
    SDL_Cursor* const busy = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    if (busy) SDL_SetCursor(busy);
    const PrintResult result = PrintHands(game, lpProgram);
    // Without a wait cursor the pointer was never changed. The old one is put back before the busy
    // one is freed.
    if (busy) {
        SDL_SetCursor(pointer);
        SDL_FreeCursor(busy);
    }
    host.SetStatusText(status, false);
    host.ShowMsgBox(result.message, MsgBoxButtons::Ok, "Print hands");
}

void ReportProblem(Game& game, SdlHost& host, bool askFirst) {
    if (askFirst && game.Table().m_reportError.empty() &&
        host.ShowMsgBox(kReportQuestion, MsgBoxButtons::OkCancel, kReportTitle) != kAnswerOk)
        return;
    ProblemReport report = WriteProblemReport(game, std::nullopt, SupportAddress(host.Folders()));
    // Only a written report is copied; a clipboard failure is added to the message.
    if (report.written && SDL_SetClipboardText(report.text.c_str()) != 0)
        report.message +=
            "  (The report could not be put on the clipboard: " + std::string(SDL_GetError()) + ")";
    host.ShowMsgBox(report.message, MsgBoxButtons::Ok, kReportTitle);
}
