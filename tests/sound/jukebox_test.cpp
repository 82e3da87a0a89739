// The jukebox: it plays the folder's tunes in a random round, moves on when a piece ends (or
// waits when autostart is off), and stops when the music is switched off.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "sound_table.h"

namespace {

// The end of a piece, without waiting minutes for it: the music is halted and the sound
// timer's second passes.
void EndThePiece(SoundTable& t) {
    Mix_HaltMusic();
    t.host.Sleep(1000);
    t.jukebox.Poll();
}

TEST(Jukebox, PlaysEveryTuneOfTheFolderOnceBeforeAnyComesAgain) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    const std::vector<std::string> pieces = t.jukebox.Pieces();
    ASSERT_GE(pieces.size(), 5u);
    for (size_t i = 0; i < pieces.size(); ++i)
        t.jukebox.Next();
    const std::vector<std::string>& started = t.jukebox.Started();
    ASSERT_EQ(started.size(), pieces.size()) << t.jukebox.Title();
    EXPECT_EQ(std::set<std::string>(started.begin(), started.end()).size(), pieces.size());
    EXPECT_EQ(t.jukebox.Title(), started.back());
    EXPECT_TRUE(Mix_PlayingMusic());
    // The next round does not open with the piece that just played.
    t.jukebox.Next();
    EXPECT_NE(t.jukebox.Started().back(), started[started.size() - 2]);
}

TEST(Jukebox, AdvancesWhenAPieceEndsWithAutostart) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.game.SoundOptions().m_autoStartNextMidi = true;
    t.jukebox.Next();
    ASSERT_EQ(t.jukebox.Started().size(), 1u);
    t.jukebox.Poll();  // still playing: nothing changes
    EXPECT_EQ(t.jukebox.Started().size(), 1u);
    EndThePiece(t);
    EXPECT_EQ(t.jukebox.Started().size(), 2u);
    EXPECT_TRUE(t.jukebox.IsRunning());
}

TEST(Jukebox, WaitsForASelectionWhenAutostartIsOff) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.game.SoundOptions().m_autoStartNextMidi = false;
    t.jukebox.Next();
    EndThePiece(t);
    EXPECT_EQ(t.jukebox.Started().size(), 1u);
    EXPECT_EQ(t.jukebox.Title(), kJukeboxWaiting);
}

TEST(Jukebox, PausesWhileTheWindowIsMinimisedAndGoesOnWhenItIsBack) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.jukebox.Next();
    const std::string piece = t.jukebox.Title();
    t.host.minimised = true;
    t.host.Sleep(1000);
    t.jukebox.Poll();
    EXPECT_TRUE(Mix_PausedMusic());
    // Nothing new starts while minimised, even on a request.
    t.jukebox.Next();
    EXPECT_EQ(t.jukebox.Started().size(), 1u);
    t.host.minimised = false;
    t.host.Sleep(1000);
    t.jukebox.Poll();
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(t.jukebox.Title(), piece);
    EXPECT_EQ(t.jukebox.Started().size(), 1u);
}

TEST(Jukebox, StopsWhenTheMusicIsSwitchedOff) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.jukebox.Next();
    ASSERT_TRUE(t.jukebox.IsRunning());
    t.game.SoundOptions().m_musicOn = false;
    t.host.Sleep(1000);
    t.jukebox.Poll();
    EXPECT_FALSE(t.jukebox.IsRunning());
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(t.jukebox.Title(), kJukeboxDisabled);
    // Off, a request to move on says so and plays nothing.
    t.jukebox.Next();
    EXPECT_EQ(t.jukebox.Started().size(), 1u);
    EXPECT_EQ(t.jukebox.Title(), kJukeboxDisabled);
}

TEST(Jukebox, AFolderWithoutTunesFallsBackToTheGamesOwn) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.game.SoundOptions().m_musicFolder = "Sounds";  // WAVs only
    t.jukebox.Next();
    ASSERT_EQ(t.jukebox.Started().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(t.host.Folders().DataRoot() / "Music" / t.jukebox.Started()[0]));
    // A folder name that would leave the game's folders is not followed.
    t.game.SoundOptions().m_musicFolder = "../..";
    EXPECT_EQ(t.jukebox.Pieces().size(), SoundTable().jukebox.Pieces().size());
}

TEST(Jukebox, NoTunesAnywhereEndsWithNoMusicFilesFoundAndTheMusicOff) {
    // A data root without a Music folder.
    const char* data = std::getenv("TAMB_DATA_DIR");
    const std::string saved = data ? data : "";
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "tamb-no-music";
    std::filesystem::create_directories(empty);
    setenv("TAMB_DATA_DIR", empty.c_str(), 1);
    {
        SoundTable t;
        ASSERT_TRUE(t.opened);
        t.jukebox.Next();
        EXPECT_EQ(t.jukebox.Title(), kJukeboxNoFiles);
        EXPECT_FALSE(t.game.SoundOptions().m_musicOn);
        EXPECT_TRUE(t.jukebox.Started().empty());
    }
    setenv("TAMB_DATA_DIR", saved.c_str(), 1);
    std::filesystem::remove_all(empty);
}

TEST(Jukebox, APieceNamedButMissingSaysSo) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.jukebox.Play("Gone.mid");
    EXPECT_EQ(t.jukebox.Title(), "<Gone.mid not found>");
    t.jukebox.Play("../Gone.mid");
    EXPECT_EQ(t.jukebox.Title(), "<../Gone.mid not found>");
    EXPECT_FALSE(t.jukebox.IsRunning());
}

}  // namespace
