// Choosing opponents: the player pop-up's "Change Player..." and the Options menu's "Change
// players...", answered through the window's own event queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/roster.h"
#include "app/main_window_commands.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "model/players.h"
#include "platform/media/picture_file.h"
#include "window_test.h"

namespace {

class PlayerSelection : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable();
    }
    // Runs the command; `act` answers each box that opens, given its number.
    void Run(const std::string& command, int seat, const std::function<void(const ModalBox&, int)>& act) {
        AnswerBoxes(act);
        MenuItem item;
        item.caption = command;
        RunMainWindowCommand(item, *game, session->view, *host, seat);
        host->afterPump = nullptr;
    }
};

}  // namespace

TEST_F(PlayerSelection, ThePopUpSeatsThePersonalityChosenWithItsTraitsShown) {
    Players& players = game->Players();
    const int16_t before = players.GetStyle(kWest);
    ASSERT_GE(before, 0);
    const int16_t wanted = int16_t((before + 1) % kPersonalities);
    std::string caption;
    std::vector<std::vector<std::string>> traitsBefore, traitsAfter;
    Run("Popup:ChangePlayer", kWest, [&](const ModalBox& box, int n) {
        if (n != 0) return;
        caption = box.caption;
        traitsBefore = box.table;
        Shot("issue19-change-player.png");
        PushKey(*host, before + 1 < kPersonalities ? "Down" : "Home");
        PushKey(*host, "Return");
    });
    EXPECT_EQ(caption, "Choose replacement for " + game->Roster().GetName(before) + " at West position");
    ASSERT_FALSE(traitsBefore.empty());
    EXPECT_EQ(traitsBefore[0][0].rfind("Game Skill", 0), 0u);
    if (before + 1 < kPersonalities) {
        EXPECT_EQ(players.GetStyle(kWest), wanted);
        EXPECT_EQ(players.GetName(kWest), game->Roster().GetName(wanted));
    }
}

TEST_F(PlayerSelection, ChangePlayersAsksTheSeatThenThePlayerAndCancelKeepsEveryone) {
    Players& players = game->Players();
    const std::string east = players.GetName(kEast);
    std::vector<std::string> buttons;
    Run("Change &players...", -2, [&](const ModalBox& box, int n) {
        if (n == 0) {
            for (const ModalButton& b : box.buttons)
                buttons.push_back(b.caption);
            for (const ModalButton& b : box.buttons)
                if (b.caption.rfind("East", 0) == 0) PushClick(*host, b.x + b.w / 2, b.y + b.h / 2);
        } else if (n == 1) {
            PushKey(*host, "Escape");  // cancel the choice for East
        } else {
            PushKey(*host, "Return");  // done
        }
    });
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_EQ(buttons[0], "West: " + players.GetName(kWest));
    EXPECT_EQ(buttons.back(), "&Done");
    EXPECT_EQ(players.GetName(kEast), east);
}
