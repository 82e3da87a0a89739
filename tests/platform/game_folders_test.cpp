// Game names: found without regard to case in the user's files before the game's own, written
// only under the user's folder, and never let out of the game's folders.
#include "platform/game_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

// Checks the naming rules from the smallest part upwards: single components, whole names split
// into components, joined and respelled names, then lookups, writes and listings on disk, and last
// the roots taken from the environment. One list of refused names is shared by the tests for
// splitting, respelling, finding and writing, so a name added there is tried against each of them.
// The disk tests use a fixture with a data root and a user root inside a temporary folder. The
// environment test changes variables through a guard object that restores them.
TEST(GameFolders, SafeNameComponents) {
    // Only the exact names "." and ".." are special, so "..." and ".hidden" pass. A colon is
    // refused after a single leading letter, as in "c:x", but accepted in "Sam: Ace". Letters
    // beyond ASCII are accepted too.
    const std::string kSafe[] = {"Sam", "Sam Smith", "Zoë",      "x.txt",
                                 "...", ".hidden",   "Sam: Ace", "Common Files"};
    // The entry with a nul needs the s suffix: a plain literal would be cut at the nul and would
    // test the ordinary name "nul".
    const std::string kRefused[] = {
        "",
        ".",
        "..",
        "a/b",
        "a\\b",
        "/",
        "\\",
        "C:",
        "c:x",
        "C:\\x",
        "tab\there",
        "new\nline",
        "cr\r",
        "del\x7F",
        "nul\0"s,
        "\x1B",
        "\xC2\x85next line",  // U+0085, a control character in UTF-8
    };
    for (const std::string& name : kSafe)
        EXPECT_TRUE(IsSafeNameComponent(name)) << name;
    for (const std::string& name : kRefused)
        EXPECT_FALSE(IsSafeNameComponent(name)) << name;
}

TEST(GameFolders, SplitGameNameAcceptsGameNames) {
    struct Case {
        std::string name;
        std::vector<std::string> components;
    };
    // Both separators work and may be mixed. One leading backslash and one trailing separator are
    // dropped. A lone backslash succeeds with an empty list, which is different from a refusal.
    const Case kCases[] = {
        {"\\Images\\WQStartup.gif", {"Images", "WQStartup.gif"}},
        {"SaveGame\\Hearts\\Sam.txt", {"SaveGame", "Hearts", "Sam.txt"}},
        {"Images/x.gif", {"Images", "x.gif"}},
        {"Common Files\\Skins\\", {"Common Files", "Skins"}},
        {"Pers.txt", {"Pers.txt"}},
        {"\\", {}},
    };
    for (const Case& c : kCases) {
        std::string error;
        auto parts = SplitGameName(c.name, &error);
        // Stops the test before the result is dereferenced, as a refusal holds no list.
        ASSERT_TRUE(parts) << c.name << ": " << error;
        EXPECT_EQ(*parts, c.components) << c.name;
    }
}

// These cover the empty name, absolute and server forms, drive letters in the first or a later
// component, "." and ".." anywhere, empty components and control characters. The limits are
// narrow: one trailing backslash is accepted but two are not, and a leading backslash is accepted
// but a leading slash is not.
const std::string kRefusedNames[] = {
    "",
    "/etc/passwd",
    "\\\\server\\x",
    "\\/server/x",
    "//server/x",
    "C:\\x",
    "c:x",
    "C:",
    "..",
    "..\\secret.txt",
    "../secret.txt",
    "Images\\..\\..\\secret.txt",
    "SaveGame\\Hearts\\..",
    ".\\x.gif",
    "Images\\.\\x.gif",
    "Images\\\\x.gif",
    "Images\\x.gif\\\\",
    "Save\nGame\\x.txt",
    "Images\\x\x01.gif",
    "Images\\x\0.gif"s,
    "Faces\\C:x.gif",
};

TEST(GameFolders, SplitGameNameRefusesNamesThatCouldLeaveTheFolder) {
    for (const std::string& name : kRefusedNames) {
        std::string error;
        EXPECT_FALSE(SplitGameName(name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // Some refused names contain a newline or a nul, so the message cannot simply repeat the
        // name byte for byte.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "the message stays one line: " << error;
        EXPECT_EQ(error.find('\0'), std::string::npos) << error;
    }
}

TEST(GameFolders, GamePathJoinsWithASlashIntoANameTheLookupTakes) {
    struct Case {
        std::string folder;
        std::string name;
        std::string joined;
        std::vector<std::string> components;
    };
    // An empty folder adds no slash: "" and "Sam.gif" must give "Sam.gif", since "/Sam.gif" would
    // be refused as absolute. Either part may already contain slashes of its own.
    const Case kCases[] = {
        {"Images", "butBrassTall.gif", "Images/butBrassTall.gif", {"Images", "butBrassTall.gif"}},
        {"Faces/Happy", "Sam.gif", "Faces/Happy/Sam.gif", {"Faces", "Happy", "Sam.gif"}},
        {"Common Files/Skins", "Glass", "Common Files/Skins/Glass", {"Common Files", "Skins", "Glass"}},
        {"", "Sam.gif", "Sam.gif", {"Sam.gif"}},
        {"", "Happy/Sam.gif", "Happy/Sam.gif", {"Happy", "Sam.gif"}},
    };
    for (const Case& c : kCases) {
        const std::string joined = GamePath(c.folder, c.name);
        EXPECT_EQ(joined, c.joined) << c.folder << " + " << c.name;
        std::string error;
        // The joined text goes back through the splitter, so a join that merely looks right but
        // cannot be looked up fails here.
        auto parts = SplitGameName(joined, &error);
        ASSERT_TRUE(parts) << joined << ": " << error;
        EXPECT_EQ(*parts, c.components) << joined;
    }
}

TEST(GameFolders, SlashedGameNameSpellsOlderNamesAsOursWithoutChangingWhatTheyName) {
    // One leading backslash is dropped and the others become slashes. A server name with two
    // leading backslashes therefore keeps one slash, "/server/x", and is still refused as absolute
    // instead of turning into a name inside the folder.
    const struct {
        std::string name;
        std::string slashed;
    } kCases[] = {
        {"\\Images\\WQStartup.gif", "Images/WQStartup.gif"},
        {"Images/WQStartup.gif", "Images/WQStartup.gif"},
        {"SaveGame\\Hearts\\Sam.txt", "SaveGame/Hearts/Sam.txt"},
        {"\\Faces/Happy\\Sam.gif", "Faces/Happy/Sam.gif"},
        {"Common Files\\Skins\\", "Common Files/Skins/"},
        {"Blue.gif", "Blue.gif"},
        {"\\Blue.gif", "Blue.gif"},
        {"\\\\server\\x", "/server/x"},
        {"/etc/passwd", "/etc/passwd"},
        {"", ""},
    };
    for (const auto& c : kCases) {
        const std::string slashed = SlashedGameName(c.name);
        EXPECT_EQ(slashed, c.slashed) << c.name;
        if (c.name.empty()) continue;
        // Whatever the older spelling named, the new one names too, and what it refused stays refused.
        const auto before = SplitGameName(c.name);
        const auto after = SplitGameName(slashed);
        // Acceptance is compared first; there are component lists to compare only where both
        // spellings were accepted.
        EXPECT_EQ(after.has_value(), before.has_value()) << c.name;
        if (before && after) {
            EXPECT_EQ(*after, *before) << c.name;
        }
    }
    for (const std::string& name : kRefusedNames)
        EXPECT_FALSE(SplitGameName(SlashedGameName(name))) << name;
}

// Gives each test its own pair of roots. Neither folder exists until a test writes into it, so a
// test can also prove that nothing was created.
class GameFoldersTest : public ::testing::Test {
protected:
    // The order of these members matters: they are initialised from top to bottom, the two roots
    // are built from dir, and folders takes both roots.
    TempFolder dir;
    fs::path data = dir / "data";
    fs::path user = dir / "user";
    GameFolders folders{data, user};
};

TEST_F(GameFoldersTest, FindIgnoresCaseInEveryComponent) {
    WriteBytes(data / "Images" / "WQStartup.gif", "d");
    WriteBytes(data / "SaveGame" / "Hearts" / "Sam.txt", "d");
    EXPECT_EQ(folders.Find("\\Images\\WQStartup.gif"), data / "Images" / "WQStartup.gif");
    // The result has the spelling found on disk, not the one asked for, so it can be opened on a
    // file system that tells case apart.
    EXPECT_EQ(folders.Find("\\IMAGES\\wqstartup.GIF"), data / "Images" / "WQStartup.gif");
    EXPECT_EQ(folders.Find("savegame/HEARTS\\sam.TXT"), data / "SaveGame" / "Hearts" / "Sam.txt");
    EXPECT_EQ(folders.Find("Images\\Other.gif"), std::nullopt);
    // A component has to match in full; "Image" does not find "Images".
    EXPECT_EQ(folders.Find("Image\\WQStartup.gif"), std::nullopt);
}

TEST_F(GameFoldersTest, FindLooksInTheUserRootBeforeTheDataRoot) {
    WriteBytes(data / "Images" / "Table.gif", "data");
    WriteBytes(data / "Images" / "Only.gif", "data");
    // Folder and file differ in case from the data root's copies, so the user's file has to win by
    // a match that ignores case.
    WriteBytes(user / "images" / "TABLE.GIF", "user");
    EXPECT_EQ(folders.Find("Images\\Table.gif"), user / "images" / "TABLE.GIF");
    EXPECT_EQ(folders.Find("Images\\Only.gif"), data / "Images" / "Only.gif");
}

// Within one root the named file is tried before its PNG, and both are tried before the next root.
// So data's Both.gif beats data's Both.png, but a Both.png in the user root beats them both.
TEST_F(GameFoldersTest, PictureNamesAlsoFindPng) {
    WriteBytes(data / "Images" / "butGameMenuExit.png", "");
    WriteBytes(data / "Cards" / "Face.PNG", "");
    WriteBytes(data / "Images" / "notes.png", "");
    WriteBytes(data / "Images" / "Both.gif", "");
    WriteBytes(data / "Images" / "Both.png", "");
    EXPECT_EQ(folders.Find("Images\\butGameMenuExit.gif"), data / "Images" / "butGameMenuExit.png");
    EXPECT_EQ(folders.Find("\\cards\\face.jpg"), data / "Cards" / "Face.PNG");
    EXPECT_EQ(folders.Find("Cards\\Face.JPEG"), data / "Cards" / "Face.PNG");
    EXPECT_EQ(folders.Find("Cards\\Face.bmp"), data / "Cards" / "Face.PNG");
    EXPECT_EQ(folders.Find("Images\\notes.txt"), std::nullopt) << "only pictures fall back to PNG";
    EXPECT_EQ(folders.Find("Images\\Both.gif"), data / "Images" / "Both.gif") << "the named file comes first";

    // A player's own picture outranks the game's, even in the other format.
    WriteBytes(user / "Images" / "Both.png", "");
    EXPECT_EQ(folders.Find("Images\\Both.gif"), user / "Images" / "Both.png");
}

TEST_F(GameFoldersTest, FindRefusesNamesOutsideTheFolders) {
    // A real file is placed where the climbing name would lead, so finding nothing proves a
    // refusal and not just a missing file.
    WriteBytes(dir / "secret.txt", "outside");
    WriteBytes(data / "secret.txt", "inside");
    for (const std::string& name : kRefusedNames)
        EXPECT_EQ(folders.Find(name), std::nullopt) << name;
    EXPECT_EQ(folders.Find("/etc/passwd"), std::nullopt);
    EXPECT_EQ(folders.Find("..\\secret.txt"), std::nullopt);
    // A single leading backslash means the top of the game's folders, so this names the file
    // inside the data root.
    EXPECT_EQ(folders.Find("\\secret.txt"), data / "secret.txt");
}

// Joining a name to an empty root gives a relative path, which the system would look up in the
// current folder. The test moves to a folder where that file does exist, so such a lookup would
// succeed and be noticed.
TEST_F(GameFoldersTest, FindNeverUsesTheCurrentFolderForAMissingRoot) {
    WriteBytes(dir / "Images" / "x.gif", "");
    const fs::path oldCwd = fs::current_path();
    fs::current_path(dir.Path());
    GameFolders noData(fs::path(), user);
    EXPECT_EQ(noData.Find("Images\\x.gif"), std::nullopt);
    EXPECT_TRUE(noData.ListFolder("Images").empty());
    // The current folder belongs to the whole process, so it has to be put back for later tests.
    // The checks above are EXPECTs, which do not return early and skip this line.
    fs::current_path(oldCwd);
}

TEST_F(GameFoldersTest, WritePathIsUnderTheUserRootAndMakesFolders) {
    WriteBytes(data / "SaveGame" / "Hearts" / "Sam.txt", "data");
    std::string error;
    auto path = folders.WritePath("\\SaveGame\\Hearts\\Sam.txt", &error);
    ASSERT_TRUE(path) << error;
    // The data root already has this very file, yet the path for writing points into the user
    // root.
    EXPECT_EQ(*path, user / "SaveGame" / "Hearts" / "Sam.txt");
    EXPECT_TRUE(fs::is_directory(user / "SaveGame" / "Hearts"));
    EXPECT_FALSE(fs::exists(*path)) << "only the folders are made";
}

TEST_F(GameFoldersTest, WritePathReusesExistingNamesWhateverTheirCase) {
    WriteBytes(user / "savegame" / "HEARTS" / "sam.TXT", "old");
    std::string error;
    auto path = folders.WritePath("SaveGame\\Hearts\\Sam.txt", &error);
    ASSERT_TRUE(path) << error;
    EXPECT_EQ(*path, user / "savegame" / "HEARTS" / "sam.TXT");
    // A new file takes the name as asked but goes into the existing folders with their own
    // spelling.
    auto other = folders.WritePath("SaveGame\\Hearts\\Lee.txt", &error);
    ASSERT_TRUE(other) << error;
    EXPECT_EQ(*other, user / "savegame" / "HEARTS" / "Lee.txt");
    // No second "SaveGame" appeared beside "savegame"; two such folders would make later lookups
    // ambiguous.
    EXPECT_EQ(FolderEntries(user), std::vector<std::string>{"savegame"});
}

TEST_F(GameFoldersTest, WritePathRefusals) {
    for (const std::string& name : kRefusedNames) {
        std::string error;
        EXPECT_EQ(folders.WritePath(name, &error), std::nullopt) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    // Refusal comes before any folder is made: not even the user root exists at this point.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{}) << "nothing was made anywhere";

    std::string error;
    // This name splits without error into no components, so it is not in the shared list, but it
    // names no file that could be written.
    EXPECT_EQ(folders.WritePath("\\", &error), std::nullopt);
    EXPECT_FALSE(error.empty());

    WriteBytes(user / "SaveGame", "a file in the way");
    // Emptied so that the next check sees the message of this call and not the previous one.
    error.clear();
    EXPECT_EQ(folders.WritePath("SaveGame\\Hearts\\Sam.txt", &error), std::nullopt);
    // A file stands where a folder is needed, and the message has to name it.
    EXPECT_NE(error.find("SaveGame"), std::string::npos) << error;

    // The existing folder is matched without regard to case, so "faces\custom" meets it and is
    // refused.
    fs::create_directories(user / "Faces" / "Custom");
    error.clear();
    EXPECT_EQ(folders.WritePath("faces\\custom", &error), std::nullopt) << "a folder is not a file to write";
    EXPECT_FALSE(error.empty());
}

TEST_F(GameFoldersTest, ListFolderNamesEachFileOnceUserRootFirst) {
    WriteBytes(user / "Images" / "a.gif", "");
    WriteBytes(user / "Images" / "B.png", "");
    WriteBytes(data / "images" / "A.GIF", "");
    WriteBytes(data / "images" / "c.jpg", "");
    WriteBytes(data / "images" / "Sub" / "d.gif", "");
    // The user's a.gif hides the data root's A.GIF, as names are compared without regard to case,
    // and the user's spelling is kept. Sub is absent because only files are listed.
    EXPECT_EQ(folders.ListFolder("\\IMAGES"), (std::vector<std::string>{"a.gif", "B.png", "c.jpg"}));
    EXPECT_EQ(folders.ListFolder("Images\\"), (std::vector<std::string>{"a.gif", "B.png", "c.jpg"}));
    EXPECT_EQ(folders.ListFolder("images\\sub"), std::vector<std::string>{"d.gif"});
    EXPECT_TRUE(folders.ListFolder("Missing").empty());
    // A refused name gives an empty list, just as a missing folder does; the caller gets no error
    // to tell them apart.
    EXPECT_TRUE(folders.ListFolder("Images\\..").empty());
    EXPECT_TRUE(folders.ListFolder("/").empty());
}

// Sets or clears an environment variable for one test and puts it back afterwards.
class EnvironmentVariable {
public:
    // A null value removes the variable, while "" sets it to empty. The old value is copied into a
    // string, because the pointer from getenv may no longer be valid once the environment changes.
    EnvironmentVariable(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    // A variable that did not exist before is removed again instead of being left empty; the
    // optional keeps those two cases apart.
    ~EnvironmentVariable() {
        if (m_old) {
            setenv(m_name, m_old->c_str(), 1);
        } else {
            unsetenv(m_name);
        }
    }

private:
    // Only the pointer is kept and the destructor uses it, so the name must outlive the object;
    // the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(GameFoldersEnvironment, XdgFoldersAndTheirDefaults) {
    {
        // Declared in an inner block so that these values are restored before the loop below sets
        // its own.
        EnvironmentVariable home("HOME", "/nonexistent/home/sam");
        EnvironmentVariable data("XDG_DATA_HOME", "/nonexistent/xdg/data");
        EnvironmentVariable config("XDG_CONFIG_HOME", "/nonexistent/xdg/config");
        GameFolders folders = GameFolders::FromEnvironment("/usr/share/tambhearts");
        // The data root is the argument as given; the variables decide only the user root and the
        // settings file.
        EXPECT_EQ(folders.DataRoot(), fs::path("/usr/share/tambhearts"));
        EXPECT_EQ(folders.UserRoot(), fs::path("/nonexistent/xdg/data/TambHearts"));
        EXPECT_EQ(GameFolders::SettingsFileFromEnvironment(),
                  fs::path("/nonexistent/xdg/config/TambHearts/settings.ini"));
    }
    // Unset, empty and relative values are treated alike: each falls back to the default under
    // HOME. The cast is needed because a bare nullptr has another type than the strings, and the
    // list's element type could not be deduced.
    for (const char* unset : {static_cast<const char*>(nullptr), "", "relative/path"}) {
        EnvironmentVariable home("HOME", "/nonexistent/home/sam");
        EnvironmentVariable data("XDG_DATA_HOME", unset);
        EnvironmentVariable config("XDG_CONFIG_HOME", unset);
        EXPECT_EQ(GameFolders::FromEnvironment("/d").UserRoot(),
                  fs::path("/nonexistent/home/sam/.local/share/TambHearts"));
        EXPECT_EQ(GameFolders::SettingsFileFromEnvironment(),
                  fs::path("/nonexistent/home/sam/.config/TambHearts/settings.ini"));
    }
}
