// Every menu item the player can choose has work behind it; the rest are shown disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "dialogs/menu_bar.h"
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
};

}  // namespace

TEST_F(MenuCommands, NoMenuOrPopupItemIsEnabledWithoutWorkBehindIt) {
    StartTable();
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
    for (const std::string& command : enabled)
        EXPECT_TRUE(IsMainWindowCommandBuilt(command)) << command << " is enabled but does nothing";
    // The game itself can always be started over and left.
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "&New Game..."), enabled.end());
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "E&xit"), enabled.end());
}

TEST(MenuCommandFilter, ASubmenuWithNothingLeftToChooseIsDisabledToo) {
    MenuItem pies;
    pies.caption = "&Throw pie at...";
    for (const char* seat : {"Pie:1", "Pie:2"}) {
        MenuItem item;
        item.caption = seat;
        pies.items.push_back(item);
    }
    MenuItem exit;
    exit.caption = "E&xit";
    MenuItem sort;
    sort.caption = "&Hearts";
    sort.command = "SortAlgo:H";
    std::vector<MenuItem> items = {pies, exit, sort};
    DisableUnbuiltCommands(items);
    EXPECT_FALSE(items[0].enabled);
    EXPECT_FALSE(items[0].items[0].enabled);
    EXPECT_TRUE(items[1].enabled);
    EXPECT_TRUE(items[2].enabled);
}
