/*
 * Checks how file names are listed and resolved across two folders, the game's own data and the
 * player's files. The fixture builds a small tree with both roots in a fresh temporary directory
 * for each test and removes it afterwards. Listing merges the roots, loading searches both, and
 * saving writes only to the player's. A refused name comes back as an empty path with an error
 * text.
 */
#include "dialogs/file_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "platform/game_folders.h"

namespace fs = std::filesystem;

namespace {

class FileChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable string, and
        // that same string then holds the directory's real name.
        std::string pattern = (fs::temp_directory_path() / "tambhearts-choice-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
        Touch(m_root / "data/SaveGame/Hearts/Tutorial.txt");
        Touch(m_root / "user/SaveGame/Hearts/Sam.txt");
        Touch(m_root / "user/SaveGame/Hearts/notes.doc");
        Touch(m_root / "data/Faces/Amber.gif");
        Touch(m_root / "user/Faces/Me.png");
        Touch(m_root / "secret.txt");
    }
    void TearDown() override { fs::remove_all(m_root); }
    static void Touch(const fs::path& file) {
        // An output stream does not create missing folders, so they have to exist before the file
        // is opened.
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    GameFolders Folders() const { return GameFolders(m_root / "data", m_root / "user"); }

    fs::path m_root;
};

}  // namespace

TEST_F(FileChoiceTest, TheListShowsBothRootsOfTheWantedKind) {
    const GameFolders folders = Folders();
    EXPECT_EQ(ChoosableFiles(folders, "SaveGame/Hearts", ".txt"),
              (std::vector<std::string>{"Sam.txt", "Tutorial.txt"}));
    // An empty extension lifts the filter. The order ignores case: in plain byte order Sam.txt
    // would come before notes.doc.
    EXPECT_EQ(ChoosableFiles(folders, "SaveGame/Hearts", ""),
              (std::vector<std::string>{"notes.doc", "Sam.txt", "Tutorial.txt"}));
    // Pictures are offered whatever picture type they were saved as.
    EXPECT_EQ(ChoosableFiles(folders, "Faces", PatternExtension("*.GIF")),
              (std::vector<std::string>{"Amber.gif", "Me.png"}));
    // A text with no extension in it yields the empty string, which the listing reads as no
    // filter.
    EXPECT_EQ(PatternExtension("Save game"), "");
}

TEST_F(FileChoiceTest, LoadingFindsAFileOfEitherRootAndRefusesAMissingOne) {
    const GameFolders folders = Folders();
    const FileChoice tutorial = ResolveFileChoice(folders, "SaveGame/Hearts", "Tutorial.txt", false, ".txt");
    EXPECT_EQ(tutorial.path, m_root / "data/SaveGame/Hearts/Tutorial.txt");
    const FileChoice missing = ResolveFileChoice(folders, "SaveGame/Hearts", "Nobody.txt", false, ".txt");
    EXPECT_TRUE(missing.path.empty());
    EXPECT_NE(missing.error.find("Nobody.txt"), std::string::npos);
}

TEST_F(FileChoiceTest, SavingGoesToTheUserRootWithTheExtensionAdded) {
    const GameFolders folders = Folders();
    // The surrounding blanks are trimmed before the extension is added, so the name becomes
    // Monday.txt.
    const FileChoice fresh = ResolveFileChoice(folders, "SaveGame/Hearts", "  Monday ", true, ".txt");
    EXPECT_EQ(fresh.path, m_root / "user/SaveGame/Hearts/Monday.txt");
    EXPECT_FALSE(fresh.exists);
    const FileChoice again = ResolveFileChoice(folders, "SaveGame/Hearts", "Sam", true, ".txt");
    EXPECT_EQ(again.path, m_root / "user/SaveGame/Hearts/Sam.txt");
    EXPECT_TRUE(again.exists);
    // The game's own file is never written over: a save of its name goes beside it.
    const FileChoice own = ResolveFileChoice(folders, "SaveGame/Hearts", "Tutorial.txt", true, ".txt");
    EXPECT_EQ(own.path, m_root / "user/SaveGame/Hearts/Tutorial.txt");
    // When saving, exists speaks of the user's copy only; the file of the same name in the data
    // folder does not count.
    EXPECT_FALSE(own.exists);
}

TEST_F(FileChoiceTest, ATypedNameNeverLeavesTheFolder) {
    const GameFolders folders = Folders();
    // Both kinds of slash, the bare parent folder and names that are blank once trimmed are
    // refused, for loading as well as for saving.
    for (const char* name : {"../../secret.txt", "/etc/passwd", "..", "a/b.txt", "a\\b.txt", "", "   "}) {
        for (bool saving : {false, true}) {
            const FileChoice choice = ResolveFileChoice(folders, "SaveGame/Hearts", name, saving, ".txt");
            EXPECT_TRUE(choice.path.empty()) << name;
            EXPECT_FALSE(choice.error.empty()) << name;
        }
    }
}
