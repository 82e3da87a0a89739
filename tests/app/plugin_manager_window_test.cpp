// The plug-in manager over the table: its tabs list what is installed, and each of our own skins
// applied from it changes the table the player sees.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "game/engine.h"
#include "game/options.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/turn_indicator.h"
#include "platform/media/picture_file.h"
#include "platform/settings_store.h"
#include "skins/plugin_manager.h"
#include "window_test.h"

namespace {

class PluginManagerWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable();
        DealForShow();
    }
    // Thirteen cards to each seat and South to play, so the seats' frames, faces and cards show.
    void DealForShow() {
        Hands& hand = game->Hands();
        hand.ClearCards();
        for (int value = 0; value < 52; ++value) {
            const Seat seat{value % 4};
            hand.SetCard(seat, value / 4, Card{value});
            hand.SetCardDealt(seat, value / 4, Card{value}, false);
        }
        hand.SortHands();
        game->TurnIndicator().SetPosition(kSouth);
        game->Engine().SetState(GameState::NewTrick);
        session->view.SizeFaces();
        session->view.RedrawTable();
    }
    // Opens the manager; `act` gets the manager once it shows, and the window closes after it.
    // A question the manager asks on the way is answered Yes.
    void Run(const std::function<void(PluginManager&)>& act) {
        AnswerBoxes([this, act](const ModalBox& box, int n) {
            if (n != 0) {
                PushKey(*host, "y");
                return;
            }
            auto* manager = dynamic_cast<PluginManager*>(box.content);
            ASSERT_NE(manager, nullptr);
            act(*manager);
            PushKey(*host, "Escape");
        });
        MenuItem item;
        item.caption = "PlugIn and Skin Manager...";
        RunMainWindowCommand(item, *game, session->view, *host);
        host->afterPump = nullptr;
    }
    // The colour at the middle of the table, away from cards and seats.
    Colour TableColour() {
        host->Paint();
        const Surface& shot = host->WindowPicture();
        return shot.ColourAt(shot.Width() / 2 - 40, shot.Height() / 2 - 40);
    }
};

}  // namespace

TEST_F(PluginManagerWindow, ListsOurSkinsAndAppliesEachToTheTable) {
    EXPECT_TRUE(IsMainWindowCommandBuilt("PlugIn and Skin Manager..."));
    std::vector<std::string> skins;
    Run([&](PluginManager& manager) {
        EXPECT_EQ(manager.Tab(), ShelfTab::Plugins);
        manager.ChooseTab(ShelfTab::Skins);
        skins = manager.Items();
        manager.Select(0);
        host->Paint();
        Shot("issue24-plugin-manager.png");
    });
    ASSERT_GE(skins.size(), 3u);

    const Colour before = TableColour();
    for (size_t i = 0; i < skins.size(); ++i) {
        Run([&](PluginManager& manager) {
            manager.ChooseTab(ShelfTab::Skins);
            manager.Select(int(i));
            manager.Apply();
            EXPECT_TRUE(manager.IsTicked(int(i))) << skins[i];
        });
        EXPECT_EQ(host->Settings().Get("Skin", "Current"), skins[i]);
        EXPECT_NE(TableColour(), before) << skins[i] << " left the table as it was";
        std::string file = skins[i].substr(skins[i].find(" - ") + 3);
        for (char& c : file)
            c = c == ' ' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
        Shot("issue24-skin-" + file + ".png");
    }

    // Deleting the skin in force brings the game's own table back.
    Run([&](PluginManager& manager) {
        manager.ChooseTab(ShelfTab::Skins);
        manager.Select(int(skins.size()) - 1);
        manager.Delete();
    });
    EXPECT_EQ(host->Settings().Get("Skin", "Current", "<none>"), "<none>");
    EXPECT_EQ(TableColour(), before);
}
