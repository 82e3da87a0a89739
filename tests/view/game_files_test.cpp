// The game-file search path, large picture variants, listings and the safe picture loader.
#include <gtest/gtest.h>

#include <map>

#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "view/game_files.h"
#include "view_test_support.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the bytes compare exactly. A file that can't be opened gives an empty
// string, so comparing the result with some text also fails when the file is missing.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The order of the members matters, since each is built from those above it: the two paths from
// scratch, folders from the paths, files from folders and settings. files also sees settings
// changed after it was built, which is why the tests can choose a skin on a finished Roots.
struct Roots {
    ScratchFolder scratch;
    fs::path data = scratch / "data";
    fs::path user = scratch / "user";
    GameFolders folders{data, user};
    SettingsStore settings;
    GameFiles files{folders, settings};
};

TEST(GameFiles, SearchPathPutsThePlayerFirstThenSkinPluginsDataAndCommonFiles) {
    Roots r;
    r.settings.Set("Skin", "Current", "Glass");
    r.files.activePlugins = {"Art - Cats"};
    // The whole vector is compared, so a folder added, dropped or moved fails the test. The skins
    // folder itself comes before the chosen skin, and the common folder is last, so it only
    // supplies what no other folder has.
    const std::vector<fs::path> expected{r.user,
                                         r.user / "Common Files" / "Skins",
                                         r.user / "Common Files" / "Skins" / "Glass",
                                         r.user / "Common Files" / "Plugins" / "Art - Cats",
                                         r.data,
                                         r.user / "Common Files"};
    EXPECT_EQ(r.files.GameSearchPath(), expected);

    // The text "<default>" means no skin and must not become a folder name below Skins.
    r.settings.Set("Skin", "Current", "<default>");
    EXPECT_EQ(r.files.CurrentSkinFolder(), r.user / "Common Files" / "Skins") << "no skin: the skins folder";
}

// Only a .png is ever written while the name asked for ends in .gif, so a row passes only if the
// search also accepts the other picture type.
TEST(GameFiles, FindGameFileTakesTheFirstFolderOfThePathThatHoldsTheFile) {
    // Each row puts the picture into some folders; the earliest folder of the path must win.
    const struct {
        std::vector<const char*> holders;
        const char* winner;
    } cases[] = {
        {{"data"}, "data"},
        {{"data", "skin"}, "skin"},
        {{"data", "plugin"}, "plugin"},
        {{"skin", "plugin", "data"}, "skin"},
        {{"user", "skin", "data"}, "user"},
        {{"common"}, "common"},
        {{"common", "data"}, "data"},
    };
    for (const auto& c : cases) {
        // Fresh roots for each row, or a picture left by an earlier row could win in a later one.
        Roots r;
        r.settings.Set("Skin", "Current", "Glass");
        r.files.activePlugins = {"Extra"};
        // Turns the short names of the table into folders. Lookups go through at(), which throws
        // on a misspelled name instead of quietly giving an empty path.
        const std::map<std::string, fs::path> folder{
            {"user", r.user},
            {"skin", r.user / "Common Files" / "Skins" / "Glass"},
            {"plugin", r.user / "Common Files" / "Plugins" / "Extra"},
            {"data", r.data},
            {"common", r.user / "Common Files"}};
        for (const char* holder : c.holders)
            WritePicture(folder.at(holder) / "Images" / "Frame.png", 2, 2, kWhite);
        const std::string found = r.files.FindGameFile("\\Images\\Frame.gif");
        EXPECT_EQ(found, (folder.at(c.winner) / "Images" / "Frame.png").string()) << c.winner;
        // The remembered name is the one asked for, backslashes and .gif included, not the path
        // that was found.
        EXPECT_EQ(r.files.LastSearchedName(), "\\Images\\Frame.gif");
    }
}

TEST(GameFiles, FindGameFileAnswersNothingForMissingOrEscapingNames) {
    Roots r;
    // This file really exists where the escaping name leads: from data/Images two steps up is the
    // scratch folder. The empty answer below therefore comes from refusing the name and not from a
    // missing file.
    WritePicture(r.scratch / "outside.png", 2, 2, kWhite);
    WritePicture(r.data / "Images" / "a.png", 2, 2, kWhite);
    EXPECT_EQ(r.files.FindGameFile("\\Images\\missing.gif"), "");
    EXPECT_EQ(r.files.FindGameFile("\\Images\\..\\..\\outside.gif"), "");
    // The answer carries the spelling on the disk, a.png, and not the capitals of the request.
    EXPECT_EQ(r.files.FindGameFile("\\IMAGES\\A.GIF"), (r.data / "Images" / "a.png").string())
        << "names match without regard to case";
}

TEST(GameFiles, FacesComeFromTheProgramFolderUnlessTheSkinHasItsOwn) {
    Roots r;
    WritePicture(r.data / "Faces" / "Amber.png", 4, 4, kWhite);
    EXPECT_EQ(r.files.FindGameFile("\\Faces\\Amber.gif"), (r.data / "Faces" / "Amber.png").string());
    // The skin is chosen after a first successful search on the same object. The second answer
    // must follow the new setting, so a remembered result may not outlive a change of skin.
    r.settings.Set("Skin", "Current", "Glass");
    WritePicture(r.user / "Common Files" / "Skins" / "Glass" / "Faces" / "Amber.png", 4, 4, kWhite);
    EXPECT_EQ(r.files.FindGameFile("\\Faces\\Amber.gif"),
              (r.user / "Common Files" / "Skins" / "Glass" / "Faces" / "Amber.png").string());
}

TEST(GameFiles, OurSpellingOfANameFindsWhatTheOlderSpellingFinds) {
    Roots r;
    r.settings.Set("Skin", "Current", "Glass");
    const fs::path skin = r.user / "Common Files" / "Skins" / "Glass";
    WritePicture(r.data / "Images" / "Frame.png", 2, 2, kWhite);
    WritePicture(r.data / "Cards" / "Classic.png", 2, 2, kWhite);
    WritePicture(r.data / "Faces" / "Amber.png", 2, 2, kWhite);
    WritePicture(skin / "Faces" / "Amber.png", 2, 2, kWhite);
    // A name that gives a subfolder is taken at its word: Happy/Amber must find this file and not
    // the skin's plain Amber.
    WritePicture(r.data / "Faces" / "Happy" / "Amber.png", 2, 2, kWhite);
    WritePicture(r.data / "Faces" / "Bob.png", 2, 2, kWhite);
    // Bob lies in two places. A plain face name also reaches into Faces/Custom of the player, and
    // that copy wins over the game's own Faces/Bob.png.
    WritePicture(r.user / "Faces" / "Custom" / "Bob.png", 2, 2, kWhite);
    // Cy exists only in the Online subfolder, so the plain name Faces/Cy has to be found there.
    WritePicture(r.data / "Faces" / "Online" / "Cy.png", 2, 2, kWhite);
    // The request names no Hearts folder, yet the saved file is found inside it.
    WriteBytes(r.data / "SaveGame" / "Hearts" / "Sam.txt", "x");
    const struct {
        const char* older;
        const char* ours;
        fs::path expected;
    } cases[] = {
        {"\\Images\\Frame.gif", "Images/Frame.gif", r.data / "Images" / "Frame.png"},
        {"\\Cards\\Classic.gif", "Cards/Classic.gif", r.data / "Cards" / "Classic.png"},
        {"\\Faces\\Amber.gif", "Faces/Amber.gif", skin / "Faces" / "Amber.png"},
        {"\\Faces\\Happy\\Amber.gif", "Faces/Happy/Amber.gif", r.data / "Faces" / "Happy" / "Amber.png"},
        {"\\Faces\\Bob.gif", "Faces/Bob.gif", r.user / "Faces" / "Custom" / "Bob.png"},
        {"\\Faces\\Cy.gif", "Faces/Cy.gif", r.data / "Faces" / "Online" / "Cy.png"},
        {"SaveGame\\Sam.txt", "SaveGame/Sam.txt", r.data / "SaveGame" / "Hearts" / "Sam.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r.files.FindGameFile(c.older), c.expected.string()) << c.older;
        EXPECT_EQ(r.files.FindGameFile(c.ours), c.expected.string()) << c.ours;
    }
}

TEST(GameFiles, LargeVariantsAreUsedFromScaleOneAndAHalfAndNeverListed) {
    // The 150 goes in front of the extension, and any folder in the name is kept. A name without a
    // dot has no large variant, which the empty string says.
    EXPECT_EQ(GameFiles::LargeImageName("Classic.gif"), "Classic150.gif");
    EXPECT_EQ(GameFiles::LargeImageName("/x/Cards/Modern.png"), "/x/Cards/Modern150.png");
    EXPECT_EQ(GameFiles::LargeImageName("NoDot"), "");

    // Three things must agree before the large file is used: a scale of at least 1.5, the caller's
    // permission, and a target that isn't picUnscaled. The last two rows each break one of the
    // latter conditions. The width tells which file was loaded, 10 for the plain one and 15 for
    // the large one. At scale 2 it is still 15 and not 20, because the large picture is loaded at
    // its own size.
    const struct {
        float scale;
        bool large;
        const char* targetName;
        int expectedWidth;
    } cases[] = {
        {1.0f, true, "picCards", 10},  {1.5f, true, "picCards", 15},    {2.0f, true, "picCards", 15},
        {1.5f, false, "picCards", 10}, {1.5f, true, "picUnscaled", 10},
    };
    for (const auto& c : cases) {
        Roots r;
        WritePicture(r.data / "Cards" / "Classic.png", 10, 4, kWhite);
        WritePicture(r.data / "Cards" / "Classic150.png", 15, 6, kWhite);
        r.files.gfxScale = c.scale;
        Surface target;
        target.name = c.targetName;
        ASSERT_TRUE(r.files.SafeFindLoadPicture(target, "\\Cards\\Classic.gif", c.large));
        EXPECT_EQ(target.Width(), c.expectedWidth) << c.scale << " " << c.large << " " << c.targetName;
    }

    // Six files go in and three come out. They hold only an "x", so the listing has to go by names
    // and can't depend on a picture being readable.
    Roots r;
    for (const char* name : {"Classic.png", "Classic150.png", "Tartan.png", "Blue.jpg", "notes.txt"})
        WriteBytes(r.data / "Decks" / name, "x");
    WriteBytes(r.user / "Decks" / "classic.gif", "x");
    std::vector<std::string> list;
    EXPECT_EQ(r.files.ListGameFiles(list, "\\Decks\\*.*"), 3);
    // Capitals sort before small letters here, which puts classic.gif after Tartan.png.
    EXPECT_EQ(list, (std::vector<std::string>{"Blue.jpg", "Tartan.png", "classic.gif"}))
        << "the player's classic.gif hides the game's Classic.png; no 150 variant, no text file";
}

TEST(GameFiles, APictureThatFailsToLoadIsRenamedOnlyInsideTheUserRoot) {
    // A rename needs both a file in the user root and a single running instance; the second and
    // third rows each take one of these away.
    const struct {
        const char* root;
        bool multiple;
        bool renamed;
    } cases[] = {{"user", false, true}, {"data", false, false}, {"user", true, false}};
    for (const auto& c : cases) {
        Roots r;
        const fs::path folder = std::string(c.root) == "user" ? r.user : r.data;
        const fs::path file = folder / "Images" / "Broken.png";
        WriteBytes(file, "not a picture at all");
        // The first choice of name is already taken, so the broken file has to go to Broken.2.bad.
        WriteBytes(folder / "Images" / "Broken.bad", "an older casualty");
        r.files.multipleInstances = c.multiple;
        Surface target(3, 3, kWhite);
        target.tag = "old";
        EXPECT_FALSE(r.files.SafeFindLoadPicture(target, "\\Images\\Broken.gif", false));
        // A file that is found but can't be read empties the target. A file that isn't found
        // leaves it alone, as a later test shows.
        EXPECT_TRUE(target.IsEmpty());
        EXPECT_EQ(fs::exists(file), !c.renamed) << c.root << " multiple=" << c.multiple;
        EXPECT_EQ(ReadAll(folder / "Images" / "Broken.bad"), "an older casualty") << "never replaced";
        if (c.renamed) {
            EXPECT_EQ(ReadAll(folder / "Images" / "Broken.2.bad"), "not a picture at all");
        }
        EXPECT_FALSE(r.settings.Has("Profile", "DeleteCorruptPic")) << "the crash marker is cleared";
    }
}

// The marker a crash leaves is only a name: at the next start it moves a file of the player's own
// aside, and nothing anywhere else, whatever the settings file was edited to say.
TEST(GameFiles, TheRepairAfterACrashMovesOnlyAFileInsideTheUserRoot) {
    Roots r;
    const fs::path own = r.user / "Faces" / "Sam.png";
    const fs::path shipped = r.data / "Faces" / "Amber.png";
    const fs::path elsewhere = r.user.parent_path() / "precious.txt";
    for (const fs::path& file : {own, shipped, elsewhere})
        WriteBytes(file, "bytes");
    // The player's own file comes last, so the two refusals are checked while all three files are
    // still in place.
    const std::pair<fs::path, bool> cases[] = {{shipped, false}, {elsewhere, false}, {own, true}};
    for (const auto& [file, moved] : cases) {
        // Sets by hand the marker that an interrupted load would leave.
        r.settings.Set("Profile", "DeleteCorruptPic", file.string());
        const std::string told = r.files.RepairCrashedPicture();
        EXPECT_EQ(fs::exists(file), !moved) << file;
        EXPECT_EQ(told.empty(), !moved) << file;
        // The marker goes even when the move is refused, or the same path would come up again at
        // every start.
        EXPECT_FALSE(r.settings.Has("Profile", "DeleteCorruptPic"));
    }
    EXPECT_EQ(ReadAll(r.user / "Faces" / "Sam.bad"), "bytes");
    EXPECT_EQ(r.files.RepairCrashedPicture(), "") << "nothing left to repair";
}

// The ".bad" name comes from the file's own name, so however short the name, nothing outside
// the file's folder is touched.
TEST(GameFiles, ABrokenPictureWithAShortNameIsSetAsideInItsOwnFolder) {
    // Names with no extension, with a one-letter extension, and with nothing but a leading dot.
    for (const char* name : {"abc", "a", "ab.c", ".abc"}) {
        Roots r;
        const fs::path file = r.user / name;
        WriteBytes(file, "not a picture");
        // Cutting four characters off for an extension would turn user/abc into user, and the new
        // name into user.bad. This file lies exactly there to show that it isn't overwritten.
        const fs::path beside = r.user.string() + ".bad";
        WriteBytes(beside, "whatever the player keeps here");
        Surface target(3, 3, kWhite);
        EXPECT_FALSE(r.files.SafeFindLoadPicture(target, name, false)) << name;
        EXPECT_FALSE(fs::exists(file)) << name;
        // The standard library treats .abc as a name without an extension, so the expected file is
        // .abc.bad, while ab.c becomes ab.bad.
        EXPECT_EQ(ReadAll(r.user / (fs::path(name).replace_extension().string() + ".bad")), "not a picture")
            << name;
        EXPECT_EQ(ReadAll(beside), "whatever the player keeps here") << name;
        EXPECT_TRUE(fs::is_directory(r.user)) << name;
    }
}

// A store that counts its writes: the crash marker around each load costs writes only for the
// player's own pictures, which are the only ones it could ever repair.
TEST(GameFiles, LoadingTheGamesOwnPicturesWritesNoSettings) {
    Roots r;
    // This store has a file behind it, and the loader gets it in place of the one in Roots. A
    // count of 0 means that the marker was neither written nor cleared during the load.
    SettingsStore settings(r.scratch / "settings.ini");
    GameFiles files(r.folders, settings);
    WritePicture(r.data / "Images" / "Seen.png", 5, 5, kWhite);
    Surface target;
    ASSERT_TRUE(files.SafeFindLoadPicture(target, "\\Images\\Seen.gif", false));
    EXPECT_EQ(settings.WriteCount(), 0);
}

TEST(GameFiles, AMissingPictureLeavesTheTargetAsItWasAndAnUnchangedOneIsNotReloaded) {
    Roots r;
    Surface target(3, 3, kWhite);
    target.tag = "old";
    EXPECT_FALSE(r.files.SafeFindLoadPicture(target, "\\Images\\Missing.gif", false));
    EXPECT_EQ(target.Width(), 3);
    EXPECT_EQ(target.tag, "old");

    WritePicture(r.data / "Images" / "Seen.png", 5, 5, kWhite);
    ASSERT_TRUE(r.files.SafeFindLoadPicture(target, "\\Images\\Seen.gif", false));
    target.SetPixel(0, 0, 0xFF123456u);  // a change that a reload would undo
    // The second request for the same unchanged file still answers true, but must leave the pixel
    // set above.
    ASSERT_TRUE(r.files.SafeFindLoadPicture(target, "\\Images\\Seen.gif", false));
    EXPECT_EQ(target.Pixel(0, 0), 0xFF123456u);
}

}  // namespace
