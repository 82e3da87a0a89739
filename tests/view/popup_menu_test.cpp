// The table's pop-up menus on our menu bar: they open with their first item under the pointer,
// run the command an item names, and keep to themselves when the arrow keys would leave them.
#include <gtest/gtest.h>

#include "dialogs/main_menu.h"
#include "dialogs/menu_bar.h"
#include "game/engine.h"
#include "model/hands.h"
#include "support/test_game.h"

namespace {

MenuBar BarWithPopups() {
    MenuBar bar;
    bar.menus = BuildMainMenus("TambHearts", "1");
    for (MenuItem& popup : BuildPopupMenus())
        bar.menus.push_back(std::move(popup));
    return bar;
}

TEST(PopupMenu, OpensUnderThePointerAndRunsTheChosenItem) {
    MenuBar bar = BarWithPopups();
    Surface window(1024, 768);
    bar.Draw(window);
    std::vector<std::string> ran;
    bar.onCommand = [&](const MenuItem& item) { ran.push_back(item.Command()); };
    ASSERT_TRUE(bar.OpenPopup("South popup menu", 400, 500));
    EXPECT_TRUE(bar.IsPopupOpen());
    EXPECT_TRUE(bar.ItemBox(0, 0).Contains(400, 500));
    // The bar's titles are not lit by a pop-up.
    bar.Key(MenuKey::Left);
    EXPECT_TRUE(bar.IsPopupOpen());
    const MenuBar::Box third = bar.ItemBox(0, 2);
    bar.MouseDown(third.x + 5, third.y + 3);
    bar.MouseUp(third.x + 5, third.y + 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"Popup:PA"}));
    EXPECT_FALSE(bar.IsOpen());

    // Near the window's corner the menu stays inside the window; Escape closes it.
    ASSERT_TRUE(bar.OpenPopup("Popup menu", 1020, 760));
    const MenuBar::Box box = bar.PopupBox(0);
    EXPECT_LE(box.x + box.w, 1024);
    EXPECT_LE(box.y + box.h, 768);
    bar.Key(MenuKey::Escape);
    EXPECT_FALSE(bar.IsOpen());
    EXPECT_FALSE(bar.OpenPopup("No such menu", 10, 10));
}

TEST(PopupMenu, RecommendedItemFollowsTheStateAndTheSortChecksFollowTheHand) {
    TestGame t;
    Game& game = t.game;
    MenuBar bar = BarWithPopups();
    MenuItem* popup = nullptr;
    MenuItem* south = nullptr;
    for (MenuItem& m : bar.menus) {
        if (m.caption == "Popup menu") popup = &m;
        if (m.caption == "South popup menu") south = &m;
    }
    ASSERT_TRUE(popup && south);
    const std::pair<GameState, const char*> states[] = {{GameState::NewPass, "Pass &recommended"},
                                                        {GameState::NewTrick, "Play &recommended"},
                                                        {GameState::NewHand, "Bid &recommended"}};
    for (auto [state, caption] : states) {
        game.Engine().SetState(state);
        RefreshPopupMenu(*popup, game, -2);
        EXPECT_EQ(popup->items[3].caption, caption);
        EXPECT_TRUE(popup->items[3].visible);
    }
    game.Engine().SetState(GameState::GameOver);
    RefreshPopupMenu(*popup, game, -2);
    EXPECT_FALSE(popup->items[3].visible);

    game.Hands().SetSortHandAlgo(kSortManual);
    RefreshPopupMenu(*south, game, -2);
    const MenuItem& sort = south->items[3];
    for (const MenuItem& item : sort.items)
        EXPECT_EQ(item.checked, item.command == "SortAlgo:Manual") << item.caption;
}

}  // namespace

TEST(PopupMenu, TheReleaseOfThePressThatOpenedItLeavesItOpen) {
    MenuBar bar = BarWithPopups();
    Surface window(1024, 768);
    bar.Draw(window);
    std::vector<std::string> ran;
    bar.onCommand = [&](const MenuItem& item) { ran.push_back(item.Command()); };
    ASSERT_TRUE(bar.OpenPopup("Player popup menu", 300, 300));
    bar.MouseUp(301, 300);
    EXPECT_TRUE(bar.IsPopupOpen());
    EXPECT_TRUE(ran.empty());
    // A click on the item under the pointer now chooses it.
    bar.MouseDown(301, 300);
    bar.MouseUp(301, 300);
    EXPECT_EQ(ran, (std::vector<std::string>{"Popup:ChangePlayer"}));

    // Pressing, dragging to another item and letting go there chooses that item.
    ran.clear();
    ASSERT_TRUE(bar.OpenPopup("Player popup menu", 300, 300));
    const MenuBar::Box third = bar.ItemBox(0, 2);
    bar.MouseMove(third.x + 5, third.y + 3);
    bar.MouseUp(third.x + 5, third.y + 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"Popup:Details"}));
}
