// Skins and plug-ins on a headless game: applying a skin changes names, faces, pictures and
// sounds; exporting copies the live skin file; deleting never reaches past its own folder.
#include "skins/skin_shelf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../platform/temp_folder.h"
#include "ai/roster.h"
#include "game/options.h"
#include "game/trick_reaction.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "skins/skin_file.h"
#include "skins/zip_archive.h"
#include "support/test_game.h"
#include "view/game_files.h"
#include "zip_fixture.h"

namespace fs = std::filesystem;

namespace {

// A skin file naming personality 4 (Wes, North by default) "Zed", with its own table, frame and
// card-play sound, and `version` in its first line.
std::string TestSkinText(int version, const std::string& music = "<default>") {
    SkinEntries e;
    // Anything left at kSkinDefault keeps the game's own value: after applying, personality 3
    // still answers to GetName(3) and the deck option equals its default.
    for (std::string& n : e.names)
        n = kSkinDefault;
    e.names[4] = "Zed";
    e.frame = "TestFrame.png";
    for (std::string& a : e.arrows)
        a = kSkinDefault;
    e.cards = e.pieFly = e.pieSplat = e.startup = e.trickCard = e.deck = e.taunts = kSkinDefault;
    e.table = "TestTable.png";
    e.music = music;
    for (std::string& s : e.sounds)
        s = kSkinDefault;
    // The three sound entries cover three outcomes. "TestTap" has a WAV in the test archive and is
    // taken, the leading minus of "-Ding" turns slot 6 off, and "Missing" has no WAV, so slot 9
    // falls back to its default.
    e.sounds[10] = "TestTap";
    e.sounds[6] = "-Ding";
    e.sounds[9] = "Missing";
    std::string text = SkinText(e, "Test", "TambHearts", "12/13/2026");
    // SkinText writes the current version, so another one is patched into the finished text: for
    // 6, the nine characters "version 7" become "version 6". The search text is a literal, so it
    // must follow kSkinVersion; when it is not found, replace throws std::out_of_range.
    if (version != kSkinVersion) {
        const size_t at = text.find("version 7");
        text.replace(at, 9, "version " + std::to_string(version));
    }
    return text;
}

// Gives each test a fresh game with a shelf on top. The order of the members matters: files is
// built from t's folders and settings, and shelf from t.game and files, so t has to be declared
// first and is destroyed last.
struct ShelfFixture : testing::Test {
    TestGame t;
    GameFiles files{t.host.Folders(), t.host.Settings()};
    SkinShelf shelf{t.game, files};

    // Runs before each test body, so checks against GetDefaultValue do not depend on how TestGame
    // set its options up.
    void SetUp() override { t.game.Options().ResetOptions(""); }

    fs::path Skins() const { return shelf.SkinsFolder(); }

    // Puts an archive straight into the skins folder, where ApplySkin finds it by name. The .thm
    // entry inside carries the same name as the archive. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void MakeSkinArchive(const std::string& name, const std::string& thm) {
        ASSERT_TRUE(MakeZip(Skins() / (name + ".zip"), {{"Skins/" + name + ".thm", thm},
                                                        {"Tables/TestTable.png", "table"},
                                                        {"Images/TestFrame.png", "frame"},
                                                        {"Faces/Zed.png", "face"},
                                                        {"Faces/Happy/Zed.png", "happy"},
                                                        {"Sounds/TestTap.wav", "RIFF"}}));
    }
    std::string Current() { return t.host.Settings().Get("Skin", "Current", "<none>"); }
};

}  // namespace

// Applies one skin and looks for its effect in each place that uses it: the roster, the players at
// the table, the file search, the options and the sound slots.
TEST_F(ShelfFixture, ASkinsNamesFacesPicturesAndSoundsTakeEffect) {
    MakeSkinArchive("Skin - Test", TestSkinText(kSkinVersion));
    // Pins the starting point: the skin renames personality 4 only, so North must hold Wes for the
    // change to "Zed" to show at the table.
    ASSERT_EQ(t.game.Players().GetName(kNorth), "Wes");
    ASSERT_TRUE(shelf.ApplySkin("Skin - Test"));
    EXPECT_EQ(Current(), "Skin - Test");

    // Personalities: North's Wes plays on under the skin's name, and the name still means Wes.
    Roster& roster = t.game.Roster();
    EXPECT_EQ(roster.GetSkinnedName(4), "Zed");
    EXPECT_EQ(roster.GetSkinnedName(3), roster.GetName(3));
    EXPECT_EQ(t.game.Players().GetName(kNorth), "Zed");
    EXPECT_EQ(roster.FindPerson("Zed"), 4);
    const fs::path skinFolder = Skins() / "Skin - Test";
    // The second argument chooses the face: false gives the plain picture in Faces, true the one
    // in Faces/Happy. The plain one must also be found through GameFiles, which looks it up
    // separately from the roster.
    EXPECT_EQ(fs::path(roster.FindFacePicture("Zed", false)), skinFolder / "Faces" / "Zed.png");
    EXPECT_EQ(fs::path(roster.FindFacePicture("Zed", true)), skinFolder / "Faces" / "Happy" / "Zed.png");
    EXPECT_EQ(fs::path(files.FindFacePicture("Zed")), skinFolder / "Faces" / "Zed.png");

    // Pictures: the skin's table and frame, found through the game search path.
    Options& options = t.game.Options();
    // Options hold bare file names. The folder is put in front only at lookup, which is why the
    // search below asks for "Tables/TestTable.png".
    EXPECT_EQ(options.GetOpt("Table"), "TestTable.png");
    EXPECT_EQ(options.GetOpt("PF"), "TestFrame.png");
    EXPECT_EQ(fs::path(files.FindGameFile("Tables/TestTable.png")), skinFolder / "Tables" / "TestTable.png");
    // The skin file left the deck at kSkinDefault, so this option must not move.
    EXPECT_EQ(options.GetOpt("Deck"), options.GetDefaultValue("Deck"));

    // Sounds: the skin's own file, a slot turned off, and a missing file falling back.
    const SoundOptions& sound = t.game.SoundOptions();
    EXPECT_EQ(sound.m_soundNames[10], "TestTap");
    // Sound names are kept without folder or extension, so both are added here: slot 10 becomes
    // "Sounds/TestTap.wav" and resolves inside the skin's expanded folder.
    EXPECT_EQ(fs::path(files.FindGameFile("Sounds/" + sound.m_soundNames[10] + ".wav")),
              skinFolder / "Sounds" / "TestTap.wav");
    EXPECT_FALSE(sound.m_soundOn[6]);
    // The default sound of a slot is stored under "s" and its number, so slot 9 is compared with
    // "s9".
    EXPECT_EQ(sound.m_soundNames[9], options.GetDefaultValue("s9"));
}

// One long run on purpose: each stage works on the files the stage before left behind, so the
// steps cannot be reordered or split without rebuilding that state.
TEST_F(ShelfFixture, ApplyExportDeleteRoundTrip) {
    MakeSkinArchive("Skin - Test", TestSkinText(kSkinVersion));
    ASSERT_TRUE(shelf.ApplySkin("Skin - Test"));
    const fs::path live = Skins() / "Skin - Test" / "Skins" / "Skin - Test.thm";
    // Taken before the export, so the live file can be compared byte for byte afterwards.
    const std::string liveText = ReadBytes(live);

    // Export: the live skin file stays where it is, as it was; the archive holds the new one.
    t.game.Options().SetOpt("Deck", "Tartan.gif");
    // The exported skin is named after the target file: "Skin - Copy.zip" holds "Skins/Skin -
    // Copy.thm", although the skin in use is "Skin - Test".
    ASSERT_TRUE(shelf.ExportSkin(Skins() / "Skin - Copy.zip"));
    EXPECT_EQ(ReadBytes(live), liveText);
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Test" / "Skins" / "Skin - Copy.thm"));
    std::string error;
    // Unpacked into a folder outside the skins folder, so looking inside the archive does not also
    // lay the skin out where the shelf would find it.
    ASSERT_TRUE(UnpackArchive(Skins() / "Skin - Copy.zip", t.host.Folders().UserRoot() / "check", &error))
        << error;
    const SkinEntries exported =
        ReadSkinText(ReadBytes(t.host.Folders().UserRoot() / "check" / "Skins" / "Skin - Copy.thm"));
    EXPECT_EQ(exported.version, kSkinVersion);
    EXPECT_EQ(exported.names[4], "Zed");
    EXPECT_EQ(exported.table, "TestTable.png");
    EXPECT_EQ(exported.frame, "TestFrame.png");
    // The minus survives the round trip, so a slot the first skin turned off is still off in the
    // copy.
    EXPECT_EQ(exported.sounds[6], "-Ding");

    // Applying the copy: the first skin's files go, since its archive can bring them back.
    ASSERT_TRUE(shelf.ApplySkin("Skin - Copy"));
    EXPECT_EQ(Current(), "Skin - Copy");
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Test"));
    EXPECT_TRUE(fs::exists(Skins() / "Skin - Test.zip"));
    EXPECT_EQ(t.game.Options().GetOpt("Table"), "TestTable.png");
    // Both skins call personality 4 "Zed". Going from one to the other must not leave North under
    // the old name Wes.
    EXPECT_EQ(t.game.Players().GetName(kNorth), "Zed");

    // Delete: archive and folder go, and the game's own look comes back.
    ASSERT_TRUE(shelf.DeleteSkin("Skin - Copy", false));
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Copy.zip"));
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Copy"));
    EXPECT_EQ(Current(), "<none>");
    EXPECT_EQ(t.game.Options().GetOpt("Table"), t.game.Options().GetDefaultValue("Table"));
    // Compared with a literal, unlike the table above, so this also fixes which startup picture
    // the game shows without a skin.
    EXPECT_EQ(t.game.Options().GetOpt("Startup"), "WQStartup.jpg");
    const std::vector<std::string> left = shelf.Names(ShelfTab::Skins);
    // Entries are counted instead of comparing the whole list, because skins that come with the
    // game's data can be listed too. "Skin - Test" has only its archive left by now, its folder
    // having gone when the copy was applied, and is still listed exactly once.
    EXPECT_EQ(std::count(left.begin(), left.end(), "Skin - Copy"), 0);
    EXPECT_EQ(std::count(left.begin(), left.end(), "Skin - Test"), 1);
}

TEST_F(ShelfFixture, ExportingOverAnArchiveTheGameAsksAboutAndNoKeepsIt) {
    MakeSkinArchive("Skin - Test", TestSkinText(kSkinVersion));
    ASSERT_TRUE(shelf.ApplySkin("Skin - Test"));
    // Not a real archive; only its bytes matter, since any rewriting would change them.
    WriteBytes(Skins() / "Skin - Mine.zip", "the player's own archive");
    // Queued after the skin is applied, so the answer is there for the export's question and
    // cannot be used up earlier.
    t.host.msgBoxAnswers = {kAnswerNo};
    EXPECT_FALSE(shelf.ExportSkin(Skins() / "Skin - Mine.zip"));
    EXPECT_EQ(ReadBytes(Skins() / "Skin - Mine.zip"), "the player's own archive");
    // Neither the live skin file nor the one written for the archive is left changed or behind.
    EXPECT_TRUE(fs::exists(Skins() / "Skin - Test" / "Skins" / "Skin - Test.thm"));
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Test" / "Skins" / "Skin - Mine.thm"));
}

// Installing and applying are separate steps, joined by the name that InstallArchive returns.
TEST_F(ShelfFixture, ASkinArchiveInstalledFromAFileIsCopiedToTheSkinsAndApplies) {
    const fs::path picked = t.host.Folders().UserRoot() / "Downloads" / "Skin - Test.zip";
    ASSERT_TRUE(MakeZip(
        picked, {{"Skins/Skin - Test.thm", TestSkinText(kSkinVersion)}, {"Tables/TestTable.png", "table"}}));
    const auto installed = shelf.InstallArchive(picked);
    // The result is empty when installing fails, so it must be tested before first and second are
    // read.
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->first, ShelfTab::Skins);
    // The picked file is copied, not moved: it has to be readable afterwards and equal to the copy
    // byte for byte.
    EXPECT_EQ(ReadBytes(Skins() / "Skin - Test.zip"), ReadBytes(picked));
    ASSERT_TRUE(shelf.ApplySkin(installed->second));
    EXPECT_EQ(t.game.Options().GetOpt("Table"), "TestTable.png");
}

TEST_F(ShelfFixture, APreviousSkinWithoutAnArchiveKeepsItsFiles) {
    // A skin the player laid out by hand has nothing to come back from.
    WriteBytes(Skins() / "Skin - Handmade" / "Skins" / "Skin - Handmade.thm", TestSkinText(kSkinVersion));
    ASSERT_TRUE(shelf.ApplySkin("Skin - Handmade"));
    MakeSkinArchive("Skin - Test", TestSkinText(kSkinVersion));
    // Switching skins is what clears away the previous one. Here no "Skin - Handmade.zip" exists,
    // so its folder must stay, whereas in the round trip above "Skin - Test" had an archive and
    // its folder went.
    ASSERT_TRUE(shelf.ApplySkin("Skin - Test"));
    EXPECT_TRUE(fs::exists(Skins() / "Skin - Handmade" / "Skins" / "Skin - Handmade.thm"));
}

TEST_F(ShelfFixture, AnOldSkinVersionIsRefusedAndChangesNoPictures) {
    // Apart from its version the archive is the same as the one that applies elsewhere, so the
    // version alone can cause the refusal.
    MakeSkinArchive("Skin - Old", TestSkinText(6));
    EXPECT_FALSE(shelf.ApplySkin("Skin - Old"));
    EXPECT_EQ(t.game.Options().GetOpt("Table"), t.game.Options().GetDefaultValue("Table"));
    EXPECT_EQ(t.game.Roster().GetSkinnedName(4), t.game.Roster().GetName(4));
    // Stops the test when nothing was said, because back() on an empty transcript is undefined.
    ASSERT_FALSE(t.host.transcript.empty());
    EXPECT_NE(t.host.transcript.back().find("older skin version 6"), std::string::npos);
}

TEST_F(ShelfFixture, ASkinFileEndingAtDoneKeepsTheDefaultSounds) {
    // The music entry is written as "<done>", and reading ends there. The sounds after it in the
    // text, "TestTap" for slot 10 and "-Ding" for slot 6, are therefore never taken: slot 10 keeps
    // its default and slot 6 stays on.
    MakeSkinArchive("Skin - Quiet", TestSkinText(kSkinVersion, "<done>"));
    ASSERT_TRUE(shelf.ApplySkin("Skin - Quiet"));
    const SoundOptions& sound = t.game.SoundOptions();
    EXPECT_EQ(sound.m_soundNames[10], t.game.Options().GetDefaultValue("s10"));
    EXPECT_TRUE(sound.m_soundOn[6]);
}

TEST_F(ShelfFixture, AHostileSkinArchiveChangesNothing) {
    ASSERT_TRUE(MakeZip(Skins() / "Skin - Evil.zip",
                        {{"Skins/Skin - Evil.thm", TestSkinText(kSkinVersion)}, {"../../escaped.txt", "x"}}));
    // Made before the snapshot, so that folders the shelf creates for itself do not count as a
    // change.
    shelf.MakeFolders();
    const std::set<std::string> before = TreeOf(t.host.Folders().UserRoot());
    // The skin file itself is good and comes first. The climbing entry behind it is enough to
    // refuse the whole archive, so not even the good part may be unpacked.
    EXPECT_FALSE(shelf.ApplySkin("Skin - Evil"));
    EXPECT_EQ(TreeOf(t.host.Folders().UserRoot()), before);
    EXPECT_EQ(Current(), "<none>");
}

TEST_F(ShelfFixture, DeletingNeverFollowsALinkNorLeavesItsFolder) {
    TempFolder outside;
    WriteBytes(outside / "precious.txt", "keep me");
    // The links below need their parent folders, which create_directory_symlink does not create.
    shelf.MakeFolders();
    // A skin folder that is a link, and a plug-in with a link inside it.
    fs::create_directory_symlink(outside.Path(), Skins() / "Skin - Link");
    WriteBytes(shelf.PluginsFolder() / "Art - Linked" / "own.txt", "mine");
    fs::create_directory_symlink(outside.Path(), shelf.PluginsFolder() / "Art - Linked" / "inner");
    EXPECT_TRUE(shelf.DeleteSkin("Skin - Link", false));
    EXPECT_TRUE(shelf.DeletePlugin("Art - Linked", false));
    // symlink_status looks at the link itself. Plain exists would follow it, and would report a
    // link still in place as gone if its target had been deleted.
    EXPECT_FALSE(fs::exists(fs::symlink_status(Skins() / "Skin - Link")));
    EXPECT_FALSE(fs::exists(shelf.PluginsFolder() / "Art - Linked"));
    EXPECT_EQ(ReadBytes(outside / "precious.txt"), "keep me");

    // Names that are not one plain component are refused before anything is touched.
    WriteBytes(Skins() / "keep.txt", "x");
    // Joined to the skins folder, these would mean its parent, the folder itself (both "." and
    // ""), the neighbouring plug-ins folder, and something two levels down. "/tmp" is absolute,
    // and path's / operator drops the left side for it.
    for (const char* name : {"..", ".", "", "../Plugins", "a/b", "/tmp"}) {
        EXPECT_FALSE(shelf.DeleteSkin(name, false)) << name;
        EXPECT_FALSE(shelf.DeletePlugin(name, false)) << name;
        // DeleteFolderEntry is tried directly as well, so the rule holds for other callers and not
        // just through the shelf.
        EXPECT_FALSE(DeleteFolderEntry(Skins(), name)) << name;
    }
    EXPECT_TRUE(fs::exists(Skins() / "keep.txt"));
    EXPECT_TRUE(fs::exists(shelf.PluginsFolder()));
}

TEST_F(ShelfFixture, PluginsInstallFromArchivesAndNothingInThemRuns) {
    const fs::path archive = t.host.Folders().UserRoot() / "Players - Pirates.zip";
    ASSERT_TRUE(
        MakeZip(archive, {{"Pers.txt", "Name0=Blackbeard\n"}, {"setup.exe", "#!/bin/sh\ntouch ran\n"}}));
    const auto installed = shelf.InstallArchive(archive);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->first, ShelfTab::Plugins);
    EXPECT_EQ(installed->second, "Players - Pirates");
    PluginFollowUp followUp = PluginFollowUp::None;
    ASSERT_TRUE(shelf.ApplyPlugin("Players - Pirates", &followUp));
    EXPECT_EQ(followUp, PluginFollowUp::Players);
    // Compared as a whole list, so the plug-in must be the only one there and appear once.
    EXPECT_EQ(shelf.Names(ShelfTab::Plugins), std::vector<std::string>{"Players - Pirates"});
    EXPECT_EQ(files.activePlugins, std::vector<std::string>{"Players - Pirates"});
    // The plug-in's players join the names list.
    EXPECT_NE(t.game.Roster().GetAvailableBotNames(true).find("Blackbeard,"), std::string::npos);
    // The script would create "ran" in whatever folder it was started from, so both likely places
    // are checked: the plug-in's own folder and the working directory of the test.
    EXPECT_FALSE(fs::exists(shelf.PluginsFolder() / "Players - Pirates" / "ran"));
    EXPECT_FALSE(fs::exists("ran"));
    ASSERT_TRUE(shelf.DeletePlugin("Players - Pirates", false));
    EXPECT_TRUE(shelf.Names(ShelfTab::Plugins).empty());
}

TEST_F(ShelfFixture, MusicPluginsHaveTheirOwnTab) {
    // A folder is enough for a plug-in to be listed; neither an archive nor applying it is needed.
    WriteBytes(shelf.PluginsFolder() / "Music - Waltzes" / "Music" / "a.mid", "MThd");
    WriteBytes(shelf.PluginsFolder() / "Decks - Flowers" / "Decks" / "Rose.png", "png");
    EXPECT_EQ(shelf.Names(ShelfTab::Music), std::vector<std::string>{"Music - Waltzes"});
    EXPECT_EQ(shelf.Names(ShelfTab::Plugins), std::vector<std::string>{"Decks - Flowers"});
    // The description lies beside the plug-in's folder, under the same name with ".txt" added. It
    // gives no update date, which is why updated reads "N/A" below.
    WriteBytes(shelf.PluginsFolder() / "Decks - Flowers.txt", "Desc=Roses\nAuthor=Ann\n");
    const ShelfItemInfo info = shelf.Describe(ShelfTab::Plugins, "Decks - Flowers");
    EXPECT_EQ(info.description, "Roses");
    EXPECT_EQ(info.author, "Ann");
    EXPECT_EQ(info.updated, "N/A");
}

TEST_F(ShelfFixture, OurOwnSkinsApplyFromTheGamesData) {
    const fs::path shipped = t.host.Folders().DataRoot() / "Common Files" / "Skins";
    // These skins come with the game's data, so without it the test is skipped instead of failing.
    if (!fs::exists(shipped)) GTEST_SKIP() << "no game data";
    const std::vector<std::string> names = shelf.Names(ShelfTab::Skins);
    ASSERT_GE(names.size(), 3u);
    // The skins are applied one over another without returning to the defaults, so what one leaves
    // behind would show up in the checks of the next.
    for (const std::string& name : names) {
        ASSERT_TRUE(shelf.ApplySkin(name)) << name;
        EXPECT_EQ(Current(), name);
        // The expected values are read from the skin file just expanded, so the test needs no
        // change when a skin's pictures do.
        const SkinEntries e = ReadSkinText(ReadBytes(Skins() / name / "Skins" / (name + ".thm")));
        EXPECT_EQ(t.game.Options().GetOpt("Table"), e.table) << name;
        EXPECT_EQ(t.game.Options().GetOpt("PF"), e.frame) << name;
        EXPECT_FALSE(files.FindGameFile("Tables/" + e.table).empty()) << name;
        const fs::path taunts = Skins() / name / "Taunts" / "Taunts.txt";
        for (const std::string& who : e.names) {
            if (who != kSkinDefault) {
                EXPECT_FALSE(t.game.Roster().FindFacePicture(who, true).empty()) << who;
                // A renamed character has words of its own for every kind of taunt.
                for (int kind = 1; kind <= 3; ++kind)
                    EXPECT_FALSE(FindTauntText(ReadBytes(taunts), who, "", kind).empty()) << who << kind;
            }
        }
        const bool contrast = name.find("Contrast") != std::string::npos;
        // Each skin must set this itself, not just the contrast one: a skin that follows it in the
        // list has to turn the faces back on.
        EXPECT_EQ(t.game.Players().m_viewFaces, !contrast) << name;
        if (contrast) {
            EXPECT_FALSE(t.game.ViewOptions().m_drawShadows);
        }
        // The archive the game ships is never touched.
        EXPECT_FALSE(fs::exists(Skins() / (name + ".zip")));
    }
    ASSERT_TRUE(shelf.ApplySkin("<none>"));
    EXPECT_EQ(Current(), "<none>");
    EXPECT_EQ(t.game.Options().GetOpt("Table"), t.game.Options().GetDefaultValue("Table"));
}

TEST_F(ShelfFixture, ResetToDefaultsRemovesPluginsAndArchivesWhenThePlayerSaysYes) {
    WriteBytes(shelf.PluginsFolder() / "Art - Flowers" / "Images" / "x.png", "png");
    MakeSkinArchive("Skin - Test", TestSkinText(kSkinVersion));
    ASSERT_TRUE(shelf.ApplySkin("Skin - Test"));
    // Answers are used in the order of the questions: No keeps the plug-ins, Yes removes the
    // archives.
    t.host.msgBoxAnswers = {kAnswerNo, kAnswerYes};
    shelf.RemoveInstalledOnReset();
    EXPECT_TRUE(fs::exists(shelf.PluginsFolder() / "Art - Flowers"));
    EXPECT_FALSE(fs::exists(Skins() / "Skin - Test.zip"));
    // The expanded skin stays: the player asked only about archives.
    EXPECT_TRUE(fs::exists(Skins() / "Skin - Test"));
    // The archive is already gone, so this time a single Yes is queued, for the plug-ins.
    t.host.msgBoxAnswers = {kAnswerYes};
    shelf.RemoveInstalledOnReset();
    // Only what is inside goes; the plug-ins folder itself remains.
    EXPECT_TRUE(fs::is_empty(shelf.PluginsFolder()));
}

TEST(SkinFile, WritingAndReadingAgreeAndCommentsAreSkipped) {
    SkinEntries e;
    // Each name differs, so entries written or read in the wrong order would show in the
    // comparison.
    for (size_t p = 0; p < 8; ++p)
        e.names[p] = "N" + std::to_string(p);
    // At 34 characters this is wider than the value column, to show that a long name is not cut
    // and still gets one space before the comment.
    e.frame = "AVeryLongPictureFileNameIndeed.png";
    for (std::string& a : e.arrows)
        a = "Arrow.png";
    e.cards = "Large Print.png";
    e.pieFly = e.pieSplat = e.startup = e.bidding = e.trickCard = e.chatCard = e.deck = e.taunts =
        kSkinDefault;
    e.table = "Night.png";
    e.music = "!Music";
    for (std::string& s : e.sounds)
        s = "Chime";
    e.sounds[3] = "-Bye";
    const std::string text = SkinText(e, "night", "TambHearts", "1/1/2027");
    // The title is passed as "night" and written in capitals.
    EXPECT_NE(text.find("NIGHT skin version 7 built using TambHearts on 1/1/2027"), std::string::npos);
    EXPECT_NE(text.find("Night.png                ;filename for table selection"), std::string::npos);
    EXPECT_NE(text.find("AVeryLongPictureFileNameIndeed.png ;filename of picture frame"), std::string::npos);
    const SkinEntries back = ReadSkinText(text);
    EXPECT_EQ(back.version, 7);
    EXPECT_EQ(back.names, e.names);
    EXPECT_EQ(back.frame, e.frame);
    EXPECT_EQ(back.cards, e.cards);
    EXPECT_EQ(back.table, e.table);
    EXPECT_EQ(back.music, e.music);
    // "-Bye" in slot 3 comes back with its minus: reading keeps the raw text, and turning the slot
    // off happens when a skin is applied.
    EXPECT_EQ(back.sounds, e.sounds);

    size_t pos = 0;
    // The comment line, the blank line and the one-character line "x" are all passed over. "value"
    // is returned without its leading spaces and its note.
    EXPECT_EQ(NextSkinLine("; comment\r\n\r\nx\r\n  value ; note\r\n", pos), "value");
    // The version is the number found in the line, with or without the word "version" before it. A
    // line without digits gives 0, which is below the current version.
    EXPECT_EQ(SkinVersionOf("OLD skin version 6 built"), 6);
    EXPECT_EQ(SkinVersionOf("v12 skin"), 12);
    EXPECT_EQ(SkinVersionOf("no number"), 0);
}
