/*
 * Checks how a picture menu is put in order, laid out and operated. OrderMenuPictures turns a
 * folder listing into named pictures in menu order, PlacePictures gives rectangles to a list of
 * sizes, and PictureWindow joins places with keys and pointer. The window has to be laid out
 * before its places can be asked for, which the fixture does when it is built. Its answers are 0
 * for staying open, a picture's index plus one for a choice, and the kPicture values for buttons
 * and Escape.
 */
#include "dialogs/picture_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

std::vector<std::string> Names(const std::vector<MenuPicture>& pictures) {
    std::vector<std::string> names;
    for (const MenuPicture& p : pictures)
        names.push_back(p.name);
    return names;
}

std::vector<std::string> Files(const std::vector<MenuPicture>& pictures) {
    std::vector<std::string> files;
    for (const MenuPicture& p : pictures)
        files.push_back(p.file);
    return files;
}

// The picture is a plain white surface, since its size and the enabled flag are what the tests
// depend on.
PictureChoice Choice(int w, int h, bool enabled = true) {
    PictureChoice c;
    c.picture = Surface(w, h, kWhite);
    c.enabled = enabled;
    return c;
}

std::vector<PictureChoice> Choices(int count, int w = 110, int h = 90) {
    std::vector<PictureChoice> list;
    for (int i = 0; i < count; ++i)
        list.push_back(Choice(w, h));
    return list;
}

}  // namespace

// The folder's alphabetical order would put Exit first, so the result shows that the name list
// decides the order and not the listing.
TEST(PictureMenuOrder, ListedFilesComeInTheOrderOfTheNames) {
    // As the folder lists them: sorted by name.
    const std::vector<std::string> gameMenu = {"butGameMenuExit.png",     "butGameMenuHelp.png",
                                               "butGameMenuHistory.png",  "butGameMenuNewGame.png",
                                               "butGameMenuPractice.png", "butGameMenuSettings.png"};
    EXPECT_EQ(Names(OrderMenuPictures(gameMenu, GameMenuOrder(), "butGameMenu")), GameMenuOrder());
    EXPECT_EQ(Files(OrderMenuPictures(gameMenu, GameMenuOrder(), "butGameMenu")).front(),
              "butGameMenuNewGame.png");

    const std::vector<std::string> variations = {"WQ_OptArt.png",   "WQ_OptClassic.png", "WQ_OptCustom.png",
                                                 "WQ_OptJacks.png", "WQ_OptModern.png",  "WQ_OptSpot.png",
                                                 "WQ_OptTeam.png"};
    const std::vector<std::string> order =
        VariationMenuOrder("`Modern`Classic`Jacks`Team`Spot`OldJack`Reverse`");
    // The name is what follows the marker "_Opt" wherever the marker stands: WQ_OptModern.png
    // gives Modern although the file starts with WQ. OldJack and Reverse come after the fifth
    // preset, so they are not in the order at all.
    EXPECT_EQ(Names(OrderMenuPictures(variations, order, "_Opt")),
              (std::vector<std::string>{"Modern", "Classic", "Jacks", "Team", "Spot", "Custom", "Art"}));
}

TEST(PictureMenuOrder, ANameWithoutAFileKeepsTheFileThatStandsThere) {
    // The coach pictures as the folder lists them come in the menu's order.
    const std::vector<MenuPicture> coach =
        OrderMenuPictures({"butCoachChampion.png", "butCoachDevodaz.png", "butCoachProfessor.png"},
                          CoachMenuOrder(), "butCoach");
    EXPECT_EQ(Names(coach), (std::vector<std::string>{"Devodaz", "Professor", "Champion"}));
    // A skin's coach pictures under other names: the second name finds no file of its own.
    EXPECT_EQ(
        Names(OrderMenuPictures({"butCoachDevodaz.png", "butCoachTutor.png"}, CoachMenuOrder(), "butCoach")),
        (std::vector<std::string>{"Devodaz", "Tutor"}));
    // Only as many files as names, and no more than there are files.
    EXPECT_EQ(OrderMenuPictures({"a.png", "b.png", "c.png"}, {"b"}, "").size(), 1u);
    // The one name pulls b.png to the front place, and the result is then cut to one entry.
    // Keeping the first file as it stood would give "a".
    EXPECT_EQ(Names(OrderMenuPictures({"a.png", "b.png", "c.png"}, {"b"}, "")),
              (std::vector<std::string>{"b"}));
    EXPECT_EQ(OrderMenuPictures({"a.png"}, {"a", "b", "c"}, "").size(), 1u);
    EXPECT_TRUE(OrderMenuPictures({}, GameMenuOrder(), "butGameMenu").empty());
}

// The preset string separates names with backticks, and the empty pieces at its ends give no
// names. A sixth preset such as OldJack is dropped, while Custom and Art follow even when there
// are no presets.
TEST(PictureMenuOrder, VariationsAreTheFirstFivePresetsThenCustomAndArt) {
    struct Case {
        const char* presets;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"`Modern`Classic`Jacks`Team`Spot`OldJack`",
         {"Modern", "Classic", "Jacks", "Team", "Spot", "Custom", "Art"}},
        {"`Modern`Classic`", {"Modern", "Classic", "Custom", "Art"}},
        {"`", {"Custom", "Art"}},
        {"", {"Custom", "Art"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VariationMenuOrder(c.presets), c.order) << c.presets;
    // No describing function is passed here, so these two captions have to come out without one. A
    // preset's caption joins its name and the function's text with a colon.
    EXPECT_EQ(VariationCaption("Custom", {}), "Custom Rules");
    EXPECT_EQ(VariationCaption("Art", {}), "Custom Art");
    EXPECT_EQ(VariationCaption("Jacks", [](const std::string&) { return "100p LRA JOD bonus"; }),
              "Jacks: 100p LRA JOD bonus");
}

TEST(PictureMenuKeys, DigitsChooseTheFirstTenPicturesThatExist) {
    struct Case {
        int key, count, picture;
    };
    // The digits run 1 to 9 and then 0, as on the keyboard: '1' is index 0 and '0' is index 9.
    // With eleven pictures the last has no digit. A digit beyond the count gives -1, as '0' does
    // with nine pictures, and so does a letter.
    const Case cases[] = {{'1', 11, 0}, {'9', 11, 8}, {'0', 11, 9}, {'9', 5, -1},
                          {'5', 5, 4},  {'0', 9, -1}, {'A', 11, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(PictureForDigit(c.key, c.count), c.picture) << char(c.key) << " of " << c.count;
}

TEST(PictureMenuLayout, AMenuRowNeverHoldsMoreThanThreeColumns) {
    const std::vector<std::pair<int, int>> seven(7, {110, 90});
    const PictureLayout menu = PlacePictures(seven, true, 2000, 0);
    EXPECT_EQ(menu.rows, 3);
    // The index i - i % 3 is the first picture of the row, for example 3 for picture 5. Sharing
    // its y means that pictures 3, 4 and 5 stand in one row; seven pictures make rows of 3, 3 and
    // 1.
    for (size_t i = 0; i < menu.places.size(); ++i)
        EXPECT_EQ(menu.places[i].y, menu.places[i - i % 3].y) << i;
    // A picker's row is limited by the width instead.
    const PictureLayout picker = PlacePictures(seven, false, 2000, 16);
    EXPECT_EQ(picker.rows, 2);
    // The picture area may take 640 pixels and each side adds a margin of 8, so the 2000 pixels on
    // offer are not used up.
    EXPECT_LE(picker.width, 8 + 8 + 640);
    // A narrow window wraps sooner.
    EXPECT_EQ(PlacePictures(seven, false, 300, 16).rows, 4);
}

TEST(PictureMenuLayout, ShortPicturesStackInOneColumn) {
    // Pictures 1 and 2 stack, because 40 + 8 + 40 = 88 fits beside the first picture's height of
    // 90. A third would need 136, so picture 3 starts a new column to the right.
    const PictureLayout layout = PlacePictures({{100, 90}, {100, 40}, {100, 40}, {100, 40}}, true, 2000, 0);
    ASSERT_EQ(layout.places.size(), 4u);
    EXPECT_GT(layout.places[1].x, layout.places[0].x);
    EXPECT_EQ(layout.places[2].x, layout.places[1].x);
    EXPECT_EQ(layout.places[2].y, layout.places[1].y + 40 + 8);
    EXPECT_GT(layout.places[3].x, layout.places[2].x);
}

// Holds a window that is laid out for a 1024 by 768 screen and ready for input. With menuLook
// false it becomes a picker with buttons, though the caption stays the same.
struct PictureWindowFixture {
    explicit PictureWindowFixture(std::vector<PictureChoice> pictures, bool menuLook = true)
        : window("Game Menu", std::move(pictures), menuLook) {
        window.Layout(1024, 768, drawing);
    }
    DrawingToolkit drawing;
    PictureWindow window;
};

TEST(PictureWindow, ArrowsWalkRoundThePicturesThatCanBeChosen) {
    std::vector<PictureChoice> pictures = Choices(6);
    pictures[1].enabled = false;
    pictures[4].enabled = false;
    PictureWindowFixture f(std::move(pictures));
    EXPECT_EQ(f.window.Highlighted(), 0);
    // Pictures 0, 2, 3 and 5 can be chosen. Down and Up step through them in list order just like
    // Right and Left: Down from 2 goes to 3, not to 5 below it. Past the last picture the walk
    // comes round to 0.
    const std::pair<int, int> steps[] = {{TableKey::kRight, 2}, {TableKey::kDown, 3}, {TableKey::kRight, 5},
                                         {TableKey::kRight, 0}, {TableKey::kLeft, 5}, {TableKey::kUp, 3}};
    for (const auto& [key, expected] : steps) {
        EXPECT_EQ(f.window.Key(key, false), 0);
        EXPECT_EQ(f.window.Highlighted(), expected) << key;
    }
    // A choice is answered as index plus one, because 0 already means that nothing was chosen.
    EXPECT_EQ(f.window.Key(TableKey::kEnter, false), 3 + 1);
    EXPECT_EQ(f.window.Key(TableKey::kEscape, false), kPictureCancel);
    // A disabled picture is not chosen by its digit either.
    EXPECT_EQ(f.window.Key('2', false), 0);
    EXPECT_EQ(f.window.Key('6', false), 6);
    EXPECT_EQ(f.window.Key('7', false), 0);
}

TEST(PictureWindow, ThePointerHighlightsAndAClickChooses) {
    std::vector<PictureChoice> pictures = Choices(4);
    pictures[2].enabled = false;
    PictureWindowFixture f(std::move(pictures));
    const PictureRect second = f.window.PlaceOf(1);
    ASSERT_GT(second.w, 0);
    EXPECT_TRUE(f.window.Hover(second.x + 5, second.y + 5));
    EXPECT_EQ(f.window.Highlighted(), 1);
    // Hover answers whether the highlight changed, so a caller can tell when a redraw is needed.
    EXPECT_FALSE(f.window.Hover(second.x + 5, second.y + 5)) << "the same place again changes nothing";
    EXPECT_EQ(f.window.Press(second.x + 5, second.y + 5, false), 0) << "the right button chooses nothing";
    EXPECT_EQ(f.window.Press(second.x + 5, second.y + 5, true), 2);
    const PictureRect third = f.window.PlaceOf(2);
    // A press on the disabled picture and one on the bare frame both answer 0, so neither ends the
    // window.
    EXPECT_EQ(f.window.Press(third.x + 5, third.y + 5, true), 0);
    EXPECT_EQ(f.window.Press(f.window.Frame().x + 3, f.window.Frame().y + 3, true), 0);
    // Every picture lies inside the window's frame, and none overlaps another.
    for (int k = 0; k < 4; ++k) {
        const PictureRect r = f.window.PlaceOf(k);
        EXPECT_TRUE(f.window.Frame().Contains(r.x, r.y) &&
                    f.window.Frame().Contains(r.x + r.w - 1, r.y + r.h - 1));
        for (int j = 0; j < k; ++j) {
            const PictureRect o = f.window.PlaceOf(j);
            // Two rectangles overlap when each starts before the other ends on both axes. The
            // strict comparisons let neighbours touch edge to edge.
            EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
                << j << "/" << k;
        }
    }
}

TEST(PictureWindow, APickerHasBrowseHelpAndCancelButNoDownload) {
    PictureWindowFixture f(Choices(5, 71, 96), false);
    for (int answer : {kPictureBrowse, kPictureHelp, kPictureCancel}) {
        // A button is looked up by the answer it gives, and a width of 0 means that no such button
        // can be pressed. The assertion on the width comes first so that the press is not made on
        // an empty place.
        const PictureRect b = f.window.ButtonPlace(answer);
        ASSERT_GT(b.w, 0) << answer;
        EXPECT_EQ(f.window.Press(b.x + 3, b.y + 3, true), answer);
    }
    EXPECT_EQ(f.window.ButtonPlace(0).w, 0) << "Download has nothing to open and is shown disabled";
    EXPECT_EQ(f.window.Key('B', false), kPictureBrowse);
    EXPECT_EQ(f.window.Key('H', false), kPictureHelp);
    EXPECT_EQ(f.window.Key('C', false), kPictureCancel);
    // The menus have no buttons, so their letters do nothing.
    PictureWindowFixture menu(Choices(3));
    EXPECT_EQ(menu.window.Key('B', false), 0);
    EXPECT_EQ(menu.window.ButtonPlace(kPictureCancel).w, 0);
}

TEST(PictureWindow, AWindowWithNothingToChooseAnswersOnlyEscape) {
    // One entry without a picture that is also disabled: the list is not empty, yet no entry in it
    // can be chosen. Walking the arrows round such a list must still come to an end.
    std::vector<PictureChoice> none(1);
    none[0].enabled = false;
    PictureWindowFixture f(std::move(none));
    EXPECT_EQ(f.window.Key(TableKey::kEnter, false), 0);
    EXPECT_EQ(f.window.Key(TableKey::kRight, false), 0);
    EXPECT_EQ(f.window.Key('1', false), 0);
    EXPECT_EQ(f.window.Key(TableKey::kEscape, false), kPictureCancel);
    // Drawing it is safe with no pictures loaded at all.
    Surface screen(1024, 768, kBlack);
    // There is no expectation on the pixels; the step passes when Draw returns.
    f.window.Draw(screen, f.drawing);
}
