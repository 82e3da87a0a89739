// The drawn menu bar: accelerators, keyboard navigation, mouse, checks and disabled items.
#include <gtest/gtest.h>

#include "dialogs/main_menu.h"
#include "dialogs/menu_bar.h"

namespace {

// An ampersand stands before the accelerator letter, and a caption of "-" makes a separator. No
// command is set, so Command() gives the caption itself, ampersand included.
MenuItem Item(const char* caption, const char* shortcut = "") {
    MenuItem item;
    item.caption = caption;
    item.shortcut = shortcut;
    return item;
}

// Both callbacks hold the address of this object, so a Bar must stay where it was built: a copy
// would still write to the lists of the first one.
struct Bar {
    Bar() {
        MenuItem file = Item("&File");
        file.items = {Item("&New Game...", "Ctrl+N"), Item("-"), Item("&Open"), Item("E&xit")};
        // Index 2 is Open, because the separator counts as an item.
        file.items[2].enabled = false;
        MenuItem view = Item("&View");
        MenuItem visuals = Item("&Visuals");
        visuals.items = {Item("&Shadows"), Item("&Faces")};
        MenuItem hidden = Item("&Hidden");
        hidden.visible = false;
        view.items = {Item("&All cards"), hidden, visuals};
        // The menus are copied into the bar. Later changes have to go through bar.Find, not
        // through these locals.
        bar.menus = {file, view};
        bar.onCommand = [this](const MenuItem& item) { ran.push_back(item.Command()); };
        bar.onOpen = [this](MenuItem& item) { opened.push_back(item.Text()); };
        Surface window(800, 600);
        bar.Draw(window);  // the bar learns the window's size
    }
    MenuBar bar;
    std::vector<std::string> ran;
    std::vector<std::string> opened;
};

TEST(MenuBar, AltLetterOpensAMenuAndTheKeysWalkIt) {
    Bar b;
    // Opening lights the first item. One Down therefore goes from New Game past the separator to
    // Open, where Enter runs nothing and leaves the menu up; the next Down reaches Exit.
    EXPECT_TRUE(b.bar.AltLetter('F'));
    EXPECT_TRUE(b.bar.IsOpen());
    EXPECT_EQ(b.opened, std::vector<std::string>{"File"}) << "the owner refreshes the menu first";
    b.bar.Key(MenuKey::Down);  // skips the separator; the disabled item can be lit but not run
    b.bar.Key(MenuKey::Enter);
    EXPECT_TRUE(b.ran.empty());
    b.bar.Key(MenuKey::Down);
    b.bar.Key(MenuKey::Enter);
    EXPECT_EQ(b.ran, std::vector<std::string>{"E&xit"});
    EXPECT_FALSE(b.bar.IsActive()) << "running a command closes the menus";
}

TEST(MenuBar, SubmenusOpenToTheRightAndEscapeClosesOneLevelAtATime) {
    Bar b;
    b.bar.AltLetter('v');
    b.bar.Key(MenuKey::Down);  // past the hidden item onto Visuals
    b.bar.Key(MenuKey::Right);
    EXPECT_EQ(b.opened.back(), "Visuals");
    // Only one item here answers to F, so the letter runs it at once without Enter.
    b.bar.Letter('f');
    EXPECT_EQ(b.ran, std::vector<std::string>{"&Faces"});

    b.bar.AltLetter('v');
    // End goes to the last item, Visuals, the same place that Down reached above.
    b.bar.Key(MenuKey::End);
    b.bar.Key(MenuKey::Right);
    b.bar.Key(MenuKey::Escape);
    EXPECT_TRUE(b.bar.IsOpen()) << "back in the View menu";
    b.bar.Key(MenuKey::Escape);
    EXPECT_FALSE(b.bar.IsOpen());
    EXPECT_TRUE(b.bar.IsActive()) << "the bar keeps the keyboard";
    // View is still the lit title after its menu closed. With two titles, Right goes from the
    // second back to the first, and Down then opens that menu.
    b.bar.Key(MenuKey::Right);
    b.bar.Key(MenuKey::Down);
    EXPECT_EQ(b.opened.back(), "File") << "Right wraps round the titles";
    // The first Escape closes the File menu, the second takes the keyboard from the bar.
    b.bar.Key(MenuKey::Escape);
    b.bar.Key(MenuKey::Escape);
    EXPECT_FALSE(b.bar.IsActive());
    EXPECT_TRUE(b.bar.AltAlone());
    EXPECT_TRUE(b.bar.IsActive()) << "Alt on its own gives the bar the keyboard";
}

TEST(MenuBar, TheMouseOpensMenusAndChoosesItems) {
    Bar b;
    const MenuBar::Box file = b.bar.TitleBox(0);
    EXPECT_TRUE(b.bar.MouseDown(file.x + 2, file.y + 2));
    EXPECT_TRUE(b.bar.IsOpen());
    const MenuBar::Box view = b.bar.TitleBox(1);
    b.bar.MouseMove(view.x + 2, view.y + 2);
    EXPECT_EQ(b.opened.back(), "View") << "sliding along the bar switches menus";
    // The first number is the level of the open menu and the second the item in it, so the box is
    // asked for only once View is open.
    const MenuBar::Box allCards = b.bar.ItemBox(0, 0);
    b.bar.MouseDown(allCards.x + 5, allCards.y + 3);
    b.bar.MouseUp(allCards.x + 5, allCards.y + 3);
    EXPECT_EQ(b.ran, std::vector<std::string>{"&All cards"});

    b.bar.MouseDown(file.x + 2, file.y + 2);
    // True means that the press was used up, false that it is left for the table.
    EXPECT_TRUE(b.bar.MouseDown(700, 500)) << "a press elsewhere only closes the menu";
    EXPECT_FALSE(b.bar.IsOpen());
    EXPECT_FALSE(b.bar.MouseDown(700, 500)) << "with no menu open the table gets it";
}

TEST(MenuBar, ShortcutsRunEnabledItemsOnly) {
    Bar b;
    EXPECT_TRUE(b.bar.RunShortcut("Ctrl+N"));
    EXPECT_EQ(b.ran, std::vector<std::string>{"&New Game..."});
    // Find takes the caption without its ampersand and gives a pointer to the bar's own item, so
    // the change counts for the next shortcut.
    b.bar.Find("New Game...")->enabled = false;
    EXPECT_FALSE(b.bar.RunShortcut("Ctrl+N"));
    EXPECT_FALSE(b.bar.RunShortcut("Ctrl+Q"));
}

TEST(MenuBar, TheTableMenusCarryTheirCaptionsAndAccelerators) {
    MenuBar bar;
    bar.menus = BuildMainMenus("TambHearts", "1.2");
    for (const char* caption : {"&New Game...", "&Scale graphics", "Dec&k cut selection", "Shado&ws",
                                "Dim i&nvalid cards", "Di&m player faces", "S&corepad", "Status bar",
                                "&Default size", "&Game info summary", "&About TambHearts v1.2..."})
        EXPECT_NE(bar.Find(caption), nullptr) << caption;
    // The item is in the menus but hidden, so Find also reaches items that aren't shown.
    EXPECT_FALSE(bar.Find("Card Count")->visible);
    EXPECT_EQ(bar.Find("&Default size")->shortcut, "Ctrl+F");
    // Two File items share "L": the letter lights each in turn and runs neither.
    std::vector<std::string> ran;
    bar.onCommand = [&ran](const MenuItem& item) { ran.push_back(item.Command()); };
    // Nothing has been drawn here, as the keys need no window size. The second L moves the light
    // to the duplicate hand item, and the single entry in ran comes from Enter alone.
    bar.AltLetter('f');
    bar.Letter('l');
    bar.Letter('l');
    bar.Key(MenuKey::Enter);
    EXPECT_EQ(ran, std::vector<std::string>{"&Load duplicate hand..."});
}

}  // namespace
