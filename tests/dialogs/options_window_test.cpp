#include "dialogs/options_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/option_items.h"
#include "game/host.h"
#include "game/options.h"
#include "support/test_game.h"
#include "view/table_input.h"

namespace {

// A menu with an option whose second choice is disabled, and two commands.
const char* const kMenu =
    "*Sorting`Sort{SortAlgo|Diamonds 1st|D|^Clubs 1st|C|Hearts 1st|H|1}`|Statistics`Unbuilt";

struct Fixture {
    Fixture() {
        window.runCommand = [this](const std::string& command) {
            ran.push_back(command);
            return true;
        };
    }
    TestGame t;
    // Before the window reads it.
    std::string sort = t.game.Options().SetOpt("SortAlgo", "D");
    OptionsWindow window{t.game.Options(), kMenu, [](const std::string& c) { return c == "Statistics"; }};
    std::vector<std::string> ran;
};

TEST(OptionsWindowKeys, FocusGoesRoundItemsOkCancelAndHelp) {
    Fixture f;
    EXPECT_EQ(f.window.Focus(), OptionsWindow::kFocusOk);
    const int downs[] = {OptionsWindow::kFocusCancel, OptionsWindow::kFocusHelp, 0, 1, 2,
                         OptionsWindow::kFocusOk};
    for (int expected : downs) {
        f.window.Key(TableKey::kDown, false);
        EXPECT_EQ(f.window.Focus(), expected);
    }
    f.window.Key(TableKey::kUp, false);
    EXPECT_EQ(f.window.Focus(), 2);
}

TEST(OptionsWindowKeys, ChoicesChangeOnlyTheDialogUntilOk) {
    Fixture f;
    f.window.Key(TableKey::kDown, false);
    f.window.Key(TableKey::kDown, false);
    f.window.Key(TableKey::kDown, false);
    ASSERT_EQ(f.window.Focus(), 0);
    // The disabled choice is passed by.
    EXPECT_EQ(f.window.Key(TableKey::kEnter, false), 0);
    EXPECT_EQ(GetOptionString(f.window.Items()[0]), "Sort: Hearts 1st");
    EXPECT_TRUE(f.window.Changed());
    EXPECT_EQ(f.t.game.Options().GetOpt("SortAlgo"), "D");
    f.window.Apply();
    EXPECT_EQ(f.t.game.Options().GetOpt("SortAlgo"), "H");
    EXPECT_EQ(f.window.Key(TableKey::kEscape, false), kAnswerCancel);
}

TEST(OptionsWindowKeys, TheDropDownListIgnoresDisabledChoices) {
    Fixture f;
    f.window.OpenDropDown(0);
    ASSERT_TRUE(f.window.DropDownOpen());
    EXPECT_EQ(f.window.DropDownHovered(), 0);
    f.window.Key(TableKey::kDown, false);
    f.window.Key(TableKey::kEnter, false);
    EXPECT_FALSE(f.window.DropDownOpen());
    EXPECT_EQ(GetOptionString(f.window.Items()[0]), "Sort: Diamonds 1st");
    // Escape closes the list, not the window.
    f.window.OpenDropDown(0);
    f.window.Key(TableKey::kUp, false);
    EXPECT_EQ(f.window.DropDownHovered(), 2);
    EXPECT_EQ(f.window.Key(TableKey::kEscape, false), 0);
    EXPECT_FALSE(f.window.DropDownOpen());
    EXPECT_EQ(GetOptionString(f.window.Items()[0]), "Sort: Diamonds 1st");
}

TEST(OptionsWindowKeys, CommandsRunUnlessTheyHaveNoWorkBehindThem) {
    Fixture f;
    EXPECT_FALSE(IsItemDisabled(f.window.Items()[1]));
    EXPECT_TRUE(IsItemDisabled(f.window.Items()[2]));
    EXPECT_EQ(f.window.Activate(1, true), 0);
    EXPECT_EQ(f.window.Activate(2, true), 0);
    EXPECT_EQ(f.ran, std::vector<std::string>{"Statistics"});
    // A command that ends the dialog ends it like OK, so what was chosen is kept.
    f.window.runCommand = [](const std::string&) { return false; };
    EXPECT_EQ(f.window.Activate(1, true), kAnswerOk);
}

}  // namespace
