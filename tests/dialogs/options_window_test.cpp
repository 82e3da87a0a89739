/*
 * Drives an options window through keys, commands and mouse presses, on a menu given as text. The
 * fixture stores a sort value, builds the window on the same options object and records the
 * commands that the window runs. The tests then compare what Items() shows with what the options
 * object holds: a choice changes the first at once and the second when Apply runs. Key and
 * Activate answer 0 while the window stays open and a kAnswer value when it ends.
 */
#include "dialogs/options_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/option_items.h"
#include "game/host.h"
#include "game/options.h"
#include "support/test_game.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

// A menu with an option whose second choice is disabled, and two commands.
const char* const kMenu =
    "*Sorting`Sort{SortAlgo|Diamonds 1st|D|^Clubs 1st|C|Hearts 1st|H|1}`|Statistics`Unbuilt";

struct Fixture {
    Fixture() {
        // The callback holds this fixture's address, so a Fixture must stay where it was built and
        // not be copied.
        window.runCommand = [this](const std::string& command) {
            ran.push_back(command);
            return true;
        };
    }
    TestGame t;
    // Before the window reads it.
    std::string sort = t.game.Options().SetOpt("SortAlgo", "D");
    // The last argument tells which commands can run: Statistics passes, so Unbuilt becomes the
    // disabled item 2.
    OptionsWindow window{t.game.Options(), kMenu, [](const std::string& c) { return c == "Statistics"; }};
    std::vector<std::string> ran;
};

TEST(OptionsWindowKeys, FocusGoesRoundItemsOkCancelAndHelp) {
    Fixture f;
    EXPECT_EQ(f.window.Focus(), OptionsWindow::kFocusOk);
    const int downs[] = {OptionsWindow::kFocusCancel, OptionsWindow::kFocusHelp, 0, 1, 2,
                         OptionsWindow::kFocusOk};
    // The disabled item 2 still takes the focus, so the ring has six stops and the sixth step is
    // back on OK.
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
    // Down goes from row 0 to the disabled Clubs row. Had the list skipped it, Enter would have
    // picked Hearts; instead the list closes and Diamonds stays.
    f.window.Key(TableKey::kDown, false);
    f.window.Key(TableKey::kEnter, false);
    EXPECT_FALSE(f.window.DropDownOpen());
    EXPECT_EQ(GetOptionString(f.window.Items()[0]), "Sort: Diamonds 1st");
    // Escape closes the list, not the window.
    f.window.OpenDropDown(0);
    // Up from row 0 wraps to the last row, 2.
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

TEST(OptionsWindowDropDown, AListPushedIntoTheWindowTurnsSoTheCurrentEntryStaysOnItsItem) {
    TestGame t;
    t.game.Options().SetOpt("SortAlgo", "S");
    OptionsWindow window(t.game.Options(), "*Sort`Sort{SortAlgo|D1|D|C1|C|H1|H|S1|S|Rank||5}");
    const DrawingToolkit drawing;  // no pictures: plain buttons
    window.Layout(400, 120, drawing);
    // Near the item's right end, where the list lies over it.
    int x = -1, y = -1;
    // The outer loop stops at the first pixel row that meets item 0, while the inner one runs to
    // the end of that row. So x ends ten pixels in from the right edge and y twelve below the top.
    for (int py = 0; py < 120 && y < 0; ++py)
        for (int px = 0; px < 400; ++px)
            if (window.ButtonAt(px, py) == 0) x = px - 10, y = py + 12;
    ASSERT_GE(x, 0);
    window.OpenDropDown(0);
    window.Layout(400, 120, drawing);
    // The list cannot start three rows above the item, so it starts lower and turns.
    window.Press(x, y, true);
    EXPECT_FALSE(window.DropDownOpen());
    EXPECT_EQ(GetOptionString(window.Items()[0]), "Sort: S1");
    EXPECT_FALSE(window.Changed());
    window.OpenDropDown(0);
    window.Layout(400, 120, drawing);
    // The same x but 24 pixels higher hits the entry before S1, which shows that the entries keep
    // their order in the shifted list.
    window.Press(x, y - 24, true);
    EXPECT_EQ(GetOptionString(window.Items()[0]), "Sort: H1");
}

}  // namespace
