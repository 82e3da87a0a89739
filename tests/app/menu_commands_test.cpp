// Every menu item the player can choose has work behind it; the rest are shown disabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "rules/scorecard.h"
#include "sound/game_sound.h"
#include "view/scorepad_painter.h"
#include "window_test.h"

namespace {

class MenuCommands : public WindowTest {
protected:
    // The enabled, visible leaves under a menu, as the player finds them once it has opened.
    static void EnabledLeaves(const MenuItem& menu, std::vector<std::string>& out) {
        for (const MenuItem& item : menu.items) {
            if (item.IsSeparator() || !item.visible || !item.enabled) continue;
            if (item.HasSubmenu())
                EnabledLeaves(item, out);
            else
                out.push_back(item.Command());
        }
    }
    // Every enabled leaf of the menu bar and the pop-ups, each opened the way the player opens it.
    std::vector<std::string> EnabledCommands() {
        std::vector<std::string> enabled;
        for (MenuItem& top : session->menu.menus) {
            if (top.visible) {
                session->menu.onOpen(top);
            } else {
                session->OpenPopup(top.caption, 100, 100);
                session->menu.Close();
            }
            if (top.enabled) EnabledLeaves(top, enabled);
        }
        return enabled;
    }
};

}  // namespace

TEST_F(MenuCommands, NoMenuOrPopupItemIsEnabledWithoutWorkBehindIt) {
    StartTable();
    std::vector<std::string> enabled = EnabledCommands();
    for (const std::string& command : enabled)
        EXPECT_TRUE(IsMainWindowCommandBuilt(command)) << command << " is enabled but does nothing";
    // The game itself can always be started over and left.
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "&New Game..."), enabled.end());
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "E&xit"), enabled.end());
}

TEST(MenuCommandFilter, ASubmenuWithNothingLeftToChooseIsDisabledToo) {
    // A submenu of entries without work behind them.
    MenuItem unbuilt;
    unbuilt.caption = "Trick card";
    for (const char* command : {"Popup:CombineBids", "Popup:HandPoints"}) {
        MenuItem item;
        item.caption = command;
        unbuilt.items.push_back(item);
    }
    MenuItem exit;
    exit.caption = "E&xit";
    MenuItem sort;
    sort.caption = "&Hearts";
    sort.command = "SortAlgo:H";
    std::vector<MenuItem> items = {unbuilt, exit, sort};
    DisableUnbuiltCommands(items);
    EXPECT_FALSE(items[0].enabled);
    EXPECT_FALSE(items[0].items[0].enabled);
    EXPECT_TRUE(items[1].enabled);
    EXPECT_TRUE(items[2].enabled);
}

TEST_F(MenuCommands, AClickOnTheScorepadOpensItsMenuAndLeavesItOpen) {
    StartTable();
    game->Engine().SetState(GameState::NewPass);
    session->view.SizeFaces();
    session->view.RedrawTable();
    host->Paint();
    // West's row of the scorepad; the menu's first item (West's details) opens under the pointer.
    const ScorepadPainter& pad = session->view.Scorepad();
    const int x = pad.ScorepadRect().x + 20;
    const int y = pad.GetTopPos(kWest) + 4;
    ASSERT_TRUE(pad.ScorepadRect().Contains(x, y));
    // Should the release choose the first item, the box it opens is closed again at once.
    bool boxOpened = false;
    host->afterPump = [&] {
        if (host->OpenModal() && !boxOpened) {
            boxOpened = true;
            PushKey(*host, "Escape");
        }
    };
    PushClick(*host, x, y + session->menu.Height());
    for (int i = 0; i < 5; ++i)
        host->PumpMessages();
    host->afterPump = nullptr;
    EXPECT_EQ(session->input.PopupSeat(), kWest);
    EXPECT_TRUE(session->menu.IsPopupOpen()) << "the release of the click chose the first item";
    EXPECT_FALSE(boxOpened);
}

// Every enabled command of the menus and pop-ups does something the player can see: a box opens,
// a request goes to the game, an option or a switch changes, the status bar says something new, or
// the window changes size. Each
// box that opens is answered with Escape.
TEST_F(MenuCommands, EveryEnabledCommandDoesSomething) {
    StartTable();
    // The sounds and the jukebox, as the program has them, on an output that plays to nowhere.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    GameSound sound(*game, false);
    host->AttachSound(&sound);
    std::vector<std::string> enabled = EnabledCommands();
    std::sort(enabled.begin(), enabled.end());
    enabled.erase(std::unique(enabled.begin(), enabled.end()), enabled.end());
    // These hand a page to the desktop's browser, which a test must not start, end the program, or
    // only paint the table again.
    const std::vector<std::string> elsewhere = {"Help",
                                                "Hearts Rules...",
                                                "Hearts &hints, tips, and strategy...",
                                                "&What's new in this version...",
                                                "&Customizing images and sounds...",
                                                "E&xit",
                                                "&Refresh"};
    for (const std::string& command : enabled) {
        if (std::find(elsewhere.begin(), elsewhere.end(), command) != elsewhere.end()) continue;
        int boxes = 0;
        host->afterPump = [&, last = static_cast<const ModalBox*>(nullptr),
                           lastCaption = std::string()]() mutable {
            const ModalBox* box = host->OpenModal();
            if (!box) return;
            if (box != last || box->caption != lastCaption) ++boxes;
            last = box;
            lastCaption = box->caption;
            PushKey(*host, "Escape");
        };
        const std::string options = game->Options().GetOptsString("", true);
        const std::string status = host->StatusText();
        const ViewOptions view = game->ViewOptions();
        const bool speaking = game->SoundOptions().m_speakTaunts;
        const bool chatShown = session->view.m_chatVisible;
        // The window opens at its default size: dragged to another first, so the command has
        // something to bring back.
        if (command == "&Default size") host->SetWindowSize(800, 600);
        int width = 0, height = 0;
        SDL_GetWindowSize(host->MainWindow(), &width, &height);
        if (command.rfind("Popup:", 0) == 0) {
            // A pop-up's command acts on the seat it was opened over.
            MenuItem item;
            item.caption = command;
            RunMainWindowCommand(item, *game, session->view, *host, kWest);
        } else {
            session->RunCommand(command);
        }
        host->afterPump = nullptr;
        int widthAfter = 0, heightAfter = 0;
        SDL_GetWindowSize(host->MainWindow(), &widthAfter, &heightAfter);
        const ViewOptions viewAfter = game->ViewOptions();
        const bool viewChanged =
            view.m_viewAnimation != viewAfter.m_viewAnimation ||
            view.m_drawShadows != viewAfter.m_drawShadows || view.m_dimInvalid != viewAfter.m_dimInvalid ||
            view.m_dimFaces != viewAfter.m_dimFaces || view.m_scaleGraphics != viewAfter.m_scaleGraphics;
        const bool requested = !game->Requests().Empty();
        game->Requests().TakeAll();
        const bool did =
            boxes > 0 || requested || viewChanged || speaking != game->SoundOptions().m_speakTaunts ||
            chatShown != session->view.m_chatVisible || game->Options().GetOptsString("", true) != options ||
            width != widthAfter || height != heightAfter || host->StatusText() != status;
        EXPECT_TRUE(did) << command << " is enabled but nothing happened";
    }
    host->AttachSound(nullptr);
}

// View › Game info summary lists the rules in force, seven lines, and closes with Escape.
TEST_F(MenuCommands, GameInfoSummaryShowsTheRulesInForce) {
    StartTable();
    game->Scorecard().m_gameEndScore = 75;
    std::string caption;
    std::vector<std::string> lines;
    AnswerBoxes([&](const ModalBox& box, int) {
        caption = box.caption;
        lines = box.lines;
        Shot("game-info.png");
        PushKey(*host, "Escape");
    });
    session->RunCommand("&Game info summary");
    host->afterPump = nullptr;
    EXPECT_EQ(caption, "Current Game Variation Summary");
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "Play games to: 75 points");
    EXPECT_EQ(lines[6], "Jokers: None");
}
