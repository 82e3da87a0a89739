/*
 * Covers the pickers for deck backs, card faces and table backgrounds, from the preview to the
 * file that is used. CardPreviewCell derives a cell size from the table's cards, and PickerPreview
 * cuts a preview out of a full picture. ResolvePickedName settles which file a pick stands for,
 * and ImportPicture copies an outside file into the user's folder for that kind. The import tests
 * work on real files below a temporary folder.
 */
#include "dialogs/picture_pickers.h"

#include <gtest/gtest.h>

#include <set>

#include "cards/general_random.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "platform/temp_folder.h"

TEST(CardFacePicker, PreviewCellsFollowTheTablesCardSize) {
    struct Case {
        float scale;
        int cardW, cardH;
        int w, h;
    };
    // The scale is rounded to a whole divisor, a tie going to the even number, so 1.5 and 2.5 both
    // become 2. A card width of 107 / 2 gives 53 and the cell is 71 by 96; 160 / 2 gives 80 and
    // the cell is 80 by 108. A scale of 0.4 rounds to 0 and is raised to 1.
    const Case cases[] = {
        {1.5f, 107, 144, 71, 96},  // q = 53: the standard cell
        {1.0f, 80, 108, 80, 108},  // q = 80: the table's own size
        {1.0f, 71, 96, 71, 96},   {2.0f, 160, 216, 80, 108}, {2.5f, 160, 216, 80, 108},  // 2.5 rounds to 2
        {0.4f, 71, 96, 71, 96},  // never divides by less than 1
    };
    for (const Case& c : cases) {
        const CellSize cell = CardPreviewCell(c.scale, c.cardW, c.cardH);
        EXPECT_EQ(cell.w, c.w) << c.scale << " " << c.cardW;
        EXPECT_EQ(cell.h, c.h) << c.scale << " " << c.cardW;
    }
}

TEST(CardFacePicker, APreviewShowsTheQueenKingAndAceOfTheFirstRow) {
    // A strip of 14 x 4 cells, each cell painted its own colour.
    Surface strip(14 * 71, 4 * 96, kBlack);
    // Only the top row gets colours and the rest stays black, so a cell taken from a lower row
    // would read 0. The red value is ten times the column, which makes it name the column a pixel
    // came from.
    for (int column = 0; column < 14; ++column)
        for (int y = 0; y < 96; ++y)
            for (int x = 0; x < 71; ++x)
                strip.SetPixel(column * 71 + x, y, Premultiply(Rgb(column * 10, 0, 0)));
    const Surface preview = PickerPreview(PickerKind::Cards, strip, {71, 96});
    ASSERT_EQ(preview.Width(), 213);
    ASSERT_EQ(preview.Height(), 96);
    // Red values of 100, 110 and 120 stand for columns 10, 11 and 12, since column 0 is the two.
    // Sampling near the middle of a cell keeps clear of its edges.
    EXPECT_EQ(ColourRed(preview.ColourAt(35, 50)), 100);
    EXPECT_EQ(ColourRed(preview.ColourAt(71 + 35, 50)), 110);
    EXPECT_EQ(ColourRed(preview.ColourAt(142 + 35, 50)), 120);
    // At 80-pixel cards the three cells make a preview 240 wide.
    EXPECT_EQ(PickerPreview(PickerKind::Cards, strip, {80, 108}).Width(), 240);
}

TEST(TablePicker, APreviewIsTheTopLeftCornerUnscaled) {
    Surface table(1920, 1080, Rgb(0, 0, 200));
    // One red pixel marks the last place inside a 90 by 60 corner. Scaling the table down, or
    // cutting elsewhere, would lose it.
    table.SetPixel(89, 59, Premultiply(Rgb(255, 0, 0)));
    const Surface preview = PickerPreview(PickerKind::Tables, table, {});
    EXPECT_EQ(preview.Width(), 90);
    EXPECT_EQ(preview.Height(), 60);
    EXPECT_EQ(ColourRed(preview.ColourAt(89, 59)), 255);
    EXPECT_EQ(ColourBlue(preview.ColourAt(10, 10)), 200);
    // A deck back is shown as it is; a picture that failed to load shows nothing.
    EXPECT_EQ(PickerPreview(PickerKind::Decks, Surface(71, 96, kWhite), {}).Width(), 71);
    EXPECT_TRUE(PickerPreview(PickerKind::Cards, Surface(), {71, 96}).IsEmpty());
}

TEST(DeckPicker, RandomStandsForAnyListedBackChosenUniformly) {
    const std::vector<std::string> listed = {"Art Deco.png", "Classic.png", "Random.png", "Tartan.png"};
    // The fixed seed makes the draws the same on every run. With four names and 400 uniform draws,
    // the chance of missing one is negligible.
    GeneralRandom random(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) {
        const std::string name = ResolvePickedName(PickerKind::Decks, "Random.png", listed, random);
        ASSERT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen.size(), listed.size()) << "every back, Random itself included, comes up";
    EXPECT_EQ(ResolvePickedName(PickerKind::Decks, "Tartan.png", listed, random), "Tartan.png");
    // The name Random.png has a special meaning for deck backs; for a table it is a file like the
    // others.
    EXPECT_EQ(ResolvePickedName(PickerKind::Tables, "Random.png", listed, random), "Random.png");
}

TEST(PicturePickers, EachSaysWhatItIsForAndWhereItsPicturesLive) {
    EXPECT_STREQ(InfoOf(PickerKind::Decks).statusText, "Select a deck back to use...");
    EXPECT_STREQ(InfoOf(PickerKind::Cards).statusText, "Select a set of card faces to use...");
    EXPECT_STREQ(InfoOf(PickerKind::Tables).statusText, "Select a table background pattern to use...");
    EXPECT_STREQ(InfoOf(PickerKind::Decks).optionKey, "Deck");
    EXPECT_STREQ(InfoOf(PickerKind::Cards).optionKey, "Cards");
    EXPECT_STREQ(InfoOf(PickerKind::Tables).optionKey, "Table");
    EXPECT_EQ(PickerCaption("Four Color.png"), "Four Color");
}

TEST(PicturePickers, AnAddedPictureIsCopiedIntoTheUsersFolderUnderItsOwnName) {
    TempFolder temp;
    // The two folders are separate, so the test can tell that the copy goes below the user folder.
    // The source lies outside both of them.
    const GameFolders folders(temp / "data", temp / "user");
    const std::filesystem::path outside = temp / "elsewhere" / "My Back.png";
    std::filesystem::create_directories(outside.parent_path());
    ASSERT_TRUE(SavePng(Surface(71, 96, Rgb(10, 20, 30)), outside));

    std::string error;
    EXPECT_EQ(ImportPicture(folders, PickerKind::Decks, outside, &error), "My Back.png") << error;
    EXPECT_TRUE(std::filesystem::exists(temp / "user" / "Decks" / "My Back.png"));
    EXPECT_TRUE(folders.Find("Decks/My Back.png").has_value());
    // Adding it again (or the copy itself) keeps one file.
    EXPECT_EQ(ImportPicture(folders, PickerKind::Decks, temp / "user" / "Decks" / "My Back.png", &error),
              "My Back.png");
    EXPECT_EQ(FolderEntries(temp / "user" / "Decks"), (std::vector<std::string>{"My Back.png"}));
}

TEST(PicturePickers, APictureThatCannotBeUsedIsRefusedWithAReason) {
    TempFolder temp;
    const GameFolders folders(temp / "data", temp / "user");
    WriteBytes(temp / "notes.txt", "hello");
    WriteBytes(temp / "broken.png", "not a picture");
    // The cases are a missing file, a file of another type, a picture name on bytes that are no
    // picture, a folder and an empty path. The third has the right extension, so its contents must
    // be read to refuse it.
    const std::filesystem::path cases[] = {temp / "missing.png", temp / "notes.txt", temp / "broken.png",
                                           temp.Path(), std::filesystem::path()};
    for (const std::filesystem::path& source : cases) {
        // A fresh string for each case keeps an earlier reason from passing as the reason for this
        // one.
        std::string error;
        EXPECT_EQ(ImportPicture(folders, PickerKind::Tables, source, &error), "") << source;
        EXPECT_FALSE(error.empty()) << source;
    }
    // A refused file must leave no copy behind, or the picker would list a picture that cannot be
    // shown.
    EXPECT_FALSE(std::filesystem::exists(temp / "user" / "Tables" / "broken.png"));
}
