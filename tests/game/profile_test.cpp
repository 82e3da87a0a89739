// The human's profile: the names it may have, however they come in, its storage per name, and
// switching between profiles with their own rosters.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/profile.h"
#include "model/players.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "support/test_game.h"

TEST(ProfileName, EveryRouteInGivesOnePathComponent) {
    struct Case {
        const char* given;
        const char* kept;
    };
    // Unwanted characters go before the length is cut to twelve: "../../etc/passwd" keeps all of
    // etcpasswd, where cutting its 16 characters first would leave etcpa. A name with nothing left
    // becomes Guest, and two rows come back as another name altogether.
    const Case kCases[] = {
        {"Sam", "Sam"},
        {"  Pat  ", "Pat"},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKL"},
        {"Mary Jo Smith-Jones", "Mary Jo Smit"},
        {"../../etc/passwd", "etcpasswd"},
        {"..", "Guest"},
        {".", "Guest"},
        {"", "Guest"},
        {"a/b\\c", "abc"},
        {"C:\\Games", "CGames"},
        {"Tom\nSmith\t\x01", "TomSmith"},
        {"Jos\xC3\xA9", "Jos"},
        {"SHITAKE", "Lover"},
        {"Sexpenis", "Cat"},
        {"under_score-1", "under_score-"},
        {"           x", "x"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(ProfileName(c.given), c.kept) << c.given;
        EXPECT_TRUE(IsSafeNameComponent(ProfileName(c.given))) << c.given;
    }

    TestGame t;
    Players& players = t.game.Players();
    players.SetMyOfflineName("../x/..");
    EXPECT_EQ(players.GetMyOfflineName(), "x");
    EXPECT_EQ(players.GetName(kSouth), "x");
    EXPECT_EQ(players.AutoSaveFile(), "SaveGame/Hearts/x.txt");

    // The stored current name is a route in too.
    t.host.Settings().Set("Player options", "South", "..\\..\\evil");
    // An empty name makes LoadProfileInfo take the current one from the settings, whose text here
    // never went through SetMyOfflineName.
    LoadProfileInfo(t.game, "");
    EXPECT_EQ(players.GetMyOfflineName(), "evil");
}

TEST(Profile, IsKeptUnderItsNameAndReadBack) {
    TestGame t;
    Players& players = t.game.Players();
    SettingsStore& settings = t.host.Settings();
    LoadProfileInfo(t.game, "Sam");
    EXPECT_EQ(players.GetFrom(kSouth), "Somewhere out there") << "a new profile";
    EXPECT_EQ(players.GetPicture(kSouth), 7);
    // The name is set before the save because it supplies the prefix of the keys, as in
    // Sam-Picture.
    players.SetMyOfflineName("Sam");
    players.SetMyFrom("Leeds");
    players.SetMyInfo("likes cats");
    players.SetPicture(kSouth, 3);
    SaveProfileInfo(t.game);
    EXPECT_EQ(settings.Get("Player options", "South"), "Sam");
    EXPECT_EQ(settings.Get(kProfileSection, "Sam-Picture"), "3");
    EXPECT_EQ(settings.Get(kProfileSection, "Sam-Variation"), "-22");
    EXPECT_EQ(settings.Get(kProfileSection, "Sam-PicName"), "Chuckles");
    EXPECT_FALSE(settings.Has(kProfileSection, "Sam-Rating")) << "\"Unrated\" is not written";

    // Planted by hand, because the save wrote no rating; the load below must still give Unrated.
    settings.Set(kProfileSection, "Sam-Rating", "Old robot");
    // The second game has its own settings, so what it loads can only come from the copied
    // entries. The current name lives in another section and is set separately; without it the
    // empty name given to LoadProfileInfo would not lead to Sam.
    TestGame other;
    for (const auto& [key, value] : settings.ListSection(kProfileSection))
        other.host.Settings().Set(kProfileSection, key, value);
    other.host.Settings().Set("Player options", "South", "Sam");
    LoadProfileInfo(other.game, "");
    const Players& loaded = other.game.Players();
    EXPECT_EQ(loaded.GetMyOfflineName(), "Sam");
    EXPECT_EQ(loaded.GetFrom(kSouth), "Leeds");
    EXPECT_EQ(loaded.GetInfo(kSouth), "likes cats");
    EXPECT_EQ(loaded.GetPicture(kSouth), 3);
    EXPECT_EQ(loaded.GetStoredRating(kSouth), "Unrated") << "the human is never rated as a robot";
    // Kim has nothing stored and is listed because she is passed in. Sam's several keys give a
    // single entry.
    EXPECT_EQ(ProfileNames(other.host.Settings(), "Kim"), (std::vector<std::string>{"Kim", "Sam"}));
}

TEST(Profile, ChangingNameRefusesALeadingDigitAndCleansTheName) {
    TestGame t;
    Players& players = t.game.Players();
    t.game.Engine().SetState(GameState::NewTrick);
    EXPECT_FALSE(ChangeName(t.game, "Sam", "2fast"));
    EXPECT_EQ(players.GetMyOfflineName(), "Sam");
    EXPECT_EQ(t.host.transcript.back(), "msgbox: Sorry, your nickname cannot start with a number.");
    // Here an underscore becomes a space, although ProfileName alone keeps it, and the quoted part
    // and the word Monitor are dropped before the name is stored.
    EXPECT_TRUE(ChangeName(t.game, "Sam", "Big_Al \"`i`\" Monitor"));
    EXPECT_EQ(players.GetMyOfflineName(), "Big Al");
    EXPECT_EQ(t.host.Settings().Get("Player options", "South"), "Big Al");
    EXPECT_TRUE(ChangeName(t.game, "Big Al", "../../etc"));
    EXPECT_EQ(players.GetMyOfflineName(), "etc");
}

TEST(Profile, SwitchingKeepsEachProfilesOwnRoster) {
    TestGame t;
    Roster& roster = t.game.Roster();
    SettingsStore& settings = t.host.Settings();
    t.game.Engine().SetState(GameState::NewTrick);
    ASSERT_TRUE(ChangeName(t.game, "Guest", "Sam"));
    roster.m_customized = true;
    roster.SetName(4, "Merlin");
    roster.SetSkill(4, 2);
    roster.SavePersonalities();

    ASSERT_TRUE(ChangeName(t.game, "Sam", "Kim"));
    EXPECT_EQ(roster.GetName(4), "Wes") << "Kim has no roster of her own yet";
    EXPECT_EQ(roster.FindPerson("Merlin"), kNone);
    // Kim's standard roster must not be written over Sam's entries: the slot number is the same
    // for both, and the name prefix is what keeps them apart.
    EXPECT_EQ(settings.Get(kCustomPlayersSection, "Sam-Name4"), "Merlin");

    ASSERT_TRUE(ChangeName(t.game, "Kim", "Sam"));
    EXPECT_EQ(roster.GetName(4), "Merlin") << "Sam's own roster comes back";
    EXPECT_EQ(roster.GetSkill(4), 2);
    // Checked again after the return, since a switch that saved the roster on show under the
    // incoming name would put Wes here.
    EXPECT_EQ(settings.Get(kCustomPlayersSection, "Sam-Name4"), "Merlin");
    EXPECT_EQ(settings.Get(kCustomPlayersSection, "Sam-Skill4"), "2");
}

TEST(Profile, OnlyTheProfilesOwnCustomFacesAreDeleted) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tambhearts-faces-XXXXXX").string();
    // mkdtemp writes the chosen letters over the X's in place, so it needs the string's own
    // writable buffer, and home must be made from pattern after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    const GameFolders folders(home / "data", home / "user");
    // The order here is the order of the expected flags below. The fourth and fifth files go: they
    // lie under the user's Common Files/Faces, and the match ignores case and extension and enters
    // subfolders. Wesley stays, as the whole stem must match.
    const std::vector<fs::path> files = {home / "data/Faces/Wes.png",
                                         home / "data/Common Files/Faces/Wes.png",
                                         home / "user/Faces/Wes.png",
                                         home / "user/Common Files/Faces/wes.PNG",
                                         home / "user/Common Files/Faces/Happy/Wes.gif",
                                         home / "user/Common Files/Faces/Wesley.png"};
    for (const fs::path& file : files) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "picture";
    }
    DeleteCustomFaces(folders, "Wes");
    std::vector<bool> kept;
    for (const fs::path& file : files)
        kept.push_back(fs::exists(file));
    EXPECT_EQ(kept, (std::vector<bool>{true, true, true, false, false, true}))
        << "the game's own faces, and faces outside the custom folders, stay";
    DeleteCustomFaces(folders, "../../data/Faces/Wes");
    EXPECT_TRUE(fs::exists(files[0])) << "a name never reaches outside the custom folders";
    // The checks above are EXPECTs, so a failed one still lets the test reach this clean-up.
    fs::remove_all(home);
}
