// Choosing opponents: the player pop-up's "Change Player..." and the Options menu's "Change
// players...", answered through the window's own event queue.
#include <gtest/gtest.h>

#include <functional>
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

// Seats computer players and edits their styles through the real boxes, then checks the players
// and the roster for what was kept. Commands go straight to RunMainWindowCommand because the
// pop-up ones need the seat they were opened for. Run installs its own handler through
// AnswerBoxes; RunCommand keeps the handler that WatchBoxes has set, which also notices changes
// inside a box. Both clear the handler afterwards, since it refers to the test's locals.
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
    void RunCommand(const std::string& command, int seat) {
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
    // The next personality down the list; the last one wraps to 0, which is why the handler below
    // uses Home in that case.
    const int16_t wanted = int16_t((before + 1) % kPersonalities);
    std::string caption;
    std::vector<std::vector<std::string>> traitsBefore, traitsAfter;
    Run("Popup:ChangePlayer", kWest, [&](const ModalBox& box, int n) {
        if (n != 0) return;
        caption = box.caption;
        traitsBefore = box.table;
        Shot("issue19-change-player.png");
        PushKey(*host, before + 1 < kPersonalities ? "Down" : "Home");
        // Both keys are queued at once and read in order, so the selection has moved before Return
        // accepts it.
        PushKey(*host, "Return");
    });
    EXPECT_EQ(caption, "Choose replacement for " + game->Roster().GetName(before) + " at West position");
    ASSERT_FALSE(traitsBefore.empty());
    // rfind with start 0 can match only at the beginning, so this is a test for a prefix.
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
            // The caption holds the seat and its player's name, so only its start is compared.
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

namespace {

// Like AnswerBoxes, but a box also counts as new when its table changed: the editor shows each
// change of a trait in a new box of the same caption.
void WatchBoxes(SdlHost& host, std::vector<std::string>& seen,
                std::function<void(const ModalBox&, int)> act) {
    // lastText lives inside the handler from one pump to the next. It is not reset while no box is
    // open, so the same box reopened with the same contents is not counted again. The list is held
    // by reference and must outlive the handler.
    host.afterPump = [&host, &seen, act, lastText = std::string()]() mutable {
        const ModalBox* box = host.OpenModal();
        if (!box) return;
        // Caption, table cells and last line together identify a box. The text in an input field
        // is not read here, so typing does not by itself count as a new box.
        std::string text = box->caption;
        for (const auto& row : box->table)
            for (const std::string& cell : row)
                text += "|" + cell;
        if (!box->lines.empty()) text += "|" + box->lines.back();
        if (text == lastText) return;
        lastText = text;
        seen.push_back(box->caption);
        act(*box, int(seen.size()) - 1);
    };
}

void ClickButton(SdlHost& host, const ModalBox& box, const std::string& caption) {
    for (const ModalButton& b : box.buttons)
        if (b.caption == caption) {
            PushClick(host, b.x + b.w / 2, b.y + b.h / 2);
            return;
        }
    ADD_FAILURE() << "no button " << caption << " in " << box.caption;
}

}  // namespace

// From a seat's details to the editor of its style: a new name and a bolder trait are stored and
// the seat takes the new name.
TEST_F(PlayerSelection, TheDetailsOpenTheEditorWhichRenamesTheSeatAndStoresItsStyle) {
    Players& players = game->Players();
    Roster& roster = game->Roster();
    const int16_t style = players.GetStyle(kWest);
    ASSERT_GE(style, 0);
    const int16_t aggression = roster.GetTrait(style, Trait::Aggress);
    std::vector<std::string> captions;
    bool faceShown = false;
    WatchBoxes(*host, captions, [&](const ModalBox& box, int n) {
        if (n == 0) {
            faceShown = box.emblem != nullptr;
            Shot("issue19-player-details.png");
            PushKey(*host, "e");
        } else if (n == 1) {
            // The click changes the trait and with it the table, so WatchBoxes reports the editor
            // again as box 2.
            ClickButton(*host, box, "Aggressiveness");
        } else if (n == 2) {
            // Backspace deletes to the left, so the cursor goes to the end first; twelve presses
            // clear a name of up to twelve characters, leaving the new name alone in the field.
            PushKey(*host, "End");
            for (int i = 0; i < 12; ++i)
                PushKey(*host, "Backspace");
            PushText(*host, "Zed Lee");
            Shot("issue19-personality-editor.png");
            PushKey(*host, "Return");
        } else {
            PushKey(*host, "Return");
        }
    });
    RunCommand("Popup:Details", kWest);
    ASSERT_GE(captions.size(), 4u);
    EXPECT_TRUE(faceShown);
    EXPECT_EQ(captions[1].rfind("Edit ", 0), 0u) << captions[1];
    // The space typed in the name is stored as an underscore.
    EXPECT_EQ(roster.GetName(style), "Zed_Lee");
    EXPECT_EQ(players.GetName(kWest), "Zed_Lee");
    // One click moves the trait one step round its three values: 0 to 1, 1 to 2, 2 to 0.
    EXPECT_EQ(roster.GetTrait(style, Trait::Aggress), (aggression + 1) % 3);
    EXPECT_TRUE(roster.m_customized);
}

TEST_F(PlayerSelection, CancelInTheEditorStoresNothing) {
    Roster& roster = game->Roster();
    const int16_t style = game->Players().GetStyle(kNorth);
    const std::string name = roster.GetName(style);
    const int16_t skill = roster.GetTrait(style, Trait::Skill);
    std::vector<std::string> captions;
    WatchBoxes(*host, captions, [&](const ModalBox& box, int n) {
        if (n == 0) PushKey(*host, "e");
        if (n == 1) ClickButton(*host, box, "Skill");
        if (n == 2) PushKey(*host, "Escape");
    });
    RunCommand("Popup:Details", kNorth);
    // The details, the editor, and the editor with the changed skill. Cancelling ends the command
    // without another box, whereas Return in the test above brings a fourth.
    EXPECT_EQ(captions.size(), 3u);
    EXPECT_EQ(roster.GetName(style), name);
    EXPECT_EQ(roster.GetTrait(style, Trait::Skill), skill);
}
