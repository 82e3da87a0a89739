// The sound slots on the mixer: each sounds at its event, a slot switched off is silent, every
// playback method plays every slot, and a missing sound switches its slot off with one message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/table.h"
#include "model/hands.h"
#include "platform/game_folders.h"
#include "sound/sound_names.h"
#include "sound_table.h"

namespace {

// South plays the first legal card and passes its first three; one hand, then the game stops.
struct ScriptedHand : GameObserver {
    // The hook captures this object, so the script has to stay alive for as long as the game
    // pumps. The test that uses it declares it after the table and keeps it in scope until
    // PlayGame returns.
    explicit ScriptedHand(SoundTable& t) : t(t) {
        t.host.onPump = [this] { Pump(); };
    }
    // Raising m_newGame once the hand is scored is what lets PlayGame come back after a single
    // hand.
    void HandScored(const Game&) override { t.game.Engine().m_newGame = true; }
    // Runs on each pump of the host and acts only while the table waits for a selection
    // (m_notSelected). It answers by storing a slot in m_selected and clearing the flag, at most
    // one card per call; in states other than NewPass and NewTrick the wait is left as it is.
    void Pump() {
        Table& table = t.game.Table();
        if (!table.m_notSelected) return;
        const Hands& hand = t.game.Hands();
        if (t.game.Engine().IsState(GameState::NewPass)) {
            // The wait is answered in every case while passing: with kNone once three cards are
            // chosen, otherwise with the next card.
            table.m_notSelected = false;
            table.m_selected = kNone;
            if (hand.GetPassSelectCount() == 3) return;
            for (int slot = 0; slot < kSlots; ++slot) {
                // Cards already popped up are skipped, so successive calls choose three different
                // cards instead of the first one again.
                if (!hand.CardExists(kSouth, slot) || hand.GetPopupStatus(hand.GetCard(kSouth, slot)))
                    continue;
                table.m_selected = int16_t(slot);
                return;
            }
            return;
        }
        if (!t.game.Engine().IsState(GameState::NewTrick)) return;
        for (int slot = 0; slot < kSlots; ++slot) {
            // Slots are tried from 0 upwards and the first legal one is taken. If none were legal
            // the flag would stay set and the next pump would try again.
            if (hand.CardExists(kSouth, slot) && table.IsValidPlay(slot, kSouth, false)) {
                table.m_selected = int16_t(slot);
                table.m_notSelected = false;
                return;
            }
        }
    }
    SoundTable& t;
};

// The cast from the signed result of std::count lets callers compare with unsigned literals such
// as 13u.
size_t Count(const std::vector<SoundSlot>& sounds, SoundSlot slot) {
    return size_t(std::count(sounds.begin(), sounds.end(), slot));
}

TEST(SoundBoard, EachSlotSoundsAtItsEventThroughAHand) {
    SoundTable t;
    ASSERT_TRUE(t.opened) << t.device.Problem();
    t.game.Engine().m_settings.m_delaySecs = 1;
    t.game.Engine().m_firstGame = false;
    ScriptedHand south(t);
    t.game.SetObserver(&south);
    PlayGame(t.game);

    // The host notes each request before handing it to the board. This list is therefore what the
    // game wanted, while Played() is what the board started; they agree only if no slot was off or
    // unplayable.
    const std::vector<SoundSlot>& asked = t.host.sounds;
    // Every sound the game asked for was really started, in the same order.
    EXPECT_EQ(t.board.Played(), asked);
    // The events of one hand: the deal, South asked to pass and to play, South's 13 cards, the trick ends,
    // the Queen of Spades, the first heart unless the Queen broke hearts before it, and the
    // hand's verdict.
    EXPECT_EQ(Count(asked, SoundSlot::Shuffle), 1u);
    EXPECT_EQ(asked.front(), SoundSlot::Shuffle) << "the deal comes first";
    EXPECT_GE(Count(asked, SoundSlot::Prompt), 2u);
    EXPECT_EQ(Count(asked, SoundSlot::CardPlay), 13u);
    EXPECT_EQ(Count(asked, SoundSlot::QueenPlayed), 1u);
    EXPECT_LE(Count(asked, SoundSlot::HeartsBreak), 1u);
    // Which of the three slots a trick's end uses depends on the cards, so only their sum is
    // bounded: at least 1, at most 13 for the 13 tricks of a hand.
    const size_t trickEnds = Count(asked, SoundSlot::PointsTaken) + Count(asked, SoundSlot::PointsGiven) +
                             Count(asked, SoundSlot::PointsSplit);
    EXPECT_GE(trickEnds, 1u);
    EXPECT_LE(trickEnds, 13u);
    EXPECT_EQ(Count(asked, SoundSlot::HandWon) + Count(asked, SoundSlot::HandLost), 1u);
    // The verdict comes last, after the final card.
    ASSERT_FALSE(asked.empty());
    EXPECT_TRUE(asked.back() == SoundSlot::HandWon || asked.back() == SoundSlot::HandLost);
}

TEST(SoundBoard, ASlotSwitchedOffIsSilentAndSoundsAgainWhenTicked) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    SoundOptions& sound = t.game.SoundOptions();
    // The switch works on the options the board reads at each request, so it takes effect without
    // rebuilding the board.
    SetSlotOn(sound, int(SoundSlot::CardPlay), false);
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    t.board.PlaySoundSlot(SoundSlot::Prompt);
    EXPECT_EQ(t.board.Played(), std::vector<SoundSlot>{SoundSlot::Prompt});
    SetSlotOn(sound, int(SoundSlot::CardPlay), true);
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(t.board.Played(), (std::vector<SoundSlot>{SoundSlot::Prompt, SoundSlot::CardPlay}));
}

// Each condition is set with the others cleared, so each has to silence the board by itself. The
// shutdown state comes last and is not undone.
TEST(SoundBoard, NothingSoundsInAWholeGamePlayoutOrAReplayToARound) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    t.game.Engine().m_playoutGame = true;
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    t.game.Engine().m_playoutGame = false;
    t.game.Engine().m_replayToRound = true;
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    t.game.Engine().m_replayToRound = false;
    t.game.Engine().SetState(GameState::FinalShutdown);
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    EXPECT_TRUE(t.board.Played().empty());
}

TEST(SoundBoard, WhileMinimisedThePromptRaisesTheWindowAndNothingSounds) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    int raised = 0;
    // Counts the calls instead of touching a window. The card sound must leave the count at 0, and
    // the prompt must bring it to 1 without being played.
    t.board.raiseWindow = [&] { ++raised; };
    t.host.minimised = true;
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    EXPECT_EQ(raised, 0);
    t.board.PlaySoundSlot(SoundSlot::Prompt);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(t.board.Played().empty());
}

TEST(SoundBoard, EveryPlaybackMethodPlaysEverySlot) {
    for (PlaybackMethod method : kMethods) {
        // A fresh table for each method starts with an empty Played() list and default options, so
        // no method inherits a slot that another one switched off.
        SoundTable t;
        ASSERT_TRUE(t.opened);
        SetMethod(t.game.SoundOptions(), method);
        std::vector<SoundSlot> all;
        for (int slot = 0; slot < kSoundSlots; ++slot) {
            all.push_back(SoundSlot(slot));
            t.board.PlaySoundSlot(SoundSlot(slot));
            // Stopping after each slot keeps earlier sounds from still occupying the mixer when
            // the next one starts.
            t.board.StopAll();
        }
        EXPECT_EQ(t.board.Played(), all) << MethodLabel(method);
        // The text after << is evaluated only when the check fails, so front() is reached only
        // when the transcript has an entry.
        EXPECT_TRUE(t.host.transcript.empty()) << MethodLabel(method) << ": " << t.host.transcript.front();
    }
}

TEST(SoundBoard, AMissingSoundSwitchesItsSlotOffWithOneMessageNotAStorm) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    SoundOptions& sound = t.game.SoundOptions();
    // Slot 5 is Shuffle and slot 9 is Bad play, the two labels expected in the message below.
    sound.m_soundNames[5] = "NoSuchSound";
    sound.m_soundNames[9] = "Nowhere.wav";
    // Play every slot three times over: the two missing ones are reported once, together.
    for (int round = 0; round < 3; ++round)
        for (int slot = 0; slot < kSoundSlots; ++slot)
            t.board.PlaySoundSlot(SoundSlot(slot));
    // This has to be an ASSERT, because the next line reads entry 0.
    ASSERT_EQ(t.host.transcript.size(), 1u);
    EXPECT_NE(t.host.transcript[0].find("Shuffle, Bad play"), std::string::npos) << t.host.transcript[0];
    EXPECT_FALSE(sound.m_soundOn[5]);
    EXPECT_EQ(sound.m_soundNames[5], "-NoSuchSound");
    EXPECT_FALSE(sound.m_soundOn[9]);
    // The stored name loses its extension as well as gaining the dash: \"Nowhere.wav\" becomes
    // \"-Nowhere\".
    EXPECT_EQ(sound.m_soundNames[9], "-Nowhere");
    EXPECT_EQ(Count(t.board.Played(), SoundSlot::Shuffle), 0u);
    EXPECT_EQ(Count(t.board.Played(), SoundSlot::CardPlay), 3u) << "the others still sound";

    std::ifstream in(t.log.Path());
    // Stream buffer iterators read the file unchanged, blanks and line ends included. The log
    // gives the sound names, whereas the message gives the slot labels.
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(log.find("NoSuchSound"), std::string::npos) << log;
    EXPECT_NE(log.find("Nowhere"), std::string::npos) << log;
}

TEST(SoundBoard, ASoundNameNeverReachesOutsideTheSoundsFolder) {
    SoundTable t;
    ASSERT_TRUE(t.opened);
    // This path leads back into the sounds folder, so the refusal has to come from the form of the
    // name and not from a missing file. Slot 10 is CardPlay.
    t.game.SoundOptions().m_soundNames[10] = "../Sounds/Ding";
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    EXPECT_TRUE(t.board.Played().empty());
    EXPECT_FALSE(t.game.SoundOptions().m_soundOn[10]);
    EXPECT_FALSE(t.board.PlayFile("../Sounds/Ding", false));
    // The counter-check: a plain name does play, so the refusal above is not a fault of the
    // device.
    EXPECT_TRUE(t.board.PlayFile("PieSplat", false));
}

TEST(SoundBoard, WithoutAnAudioDeviceNothingPlaysAndNothingComplains) {
    SoundHost host;
    Game game(host);
    // The parts are put together by hand here because SoundTable opens its device in its
    // constructor.
    AudioDevice closed;  // never opened
    SoundLog log(host.Folders());
    SoundBoard board(game, closed, log);
    host.board = &board;
    for (int slot = 0; slot < kSoundSlots; ++slot)
        board.PlaySoundSlot(SoundSlot(slot));
    EXPECT_FALSE(board.PlayFile("Ding", true));
    EXPECT_TRUE(board.Played().empty());
    EXPECT_TRUE(host.transcript.empty());
    // Unlike a missing file, a closed device must not switch slots off; otherwise one start
    // without sound would silence them for later starts too.
    EXPECT_TRUE(game.SoundOptions().m_soundOn[10]) << "the player's settings are kept for a start with sound";
    // The board is declared after the host and so is destroyed first; clearing the pointer keeps
    // the host from calling a board that is gone.
    host.board = nullptr;
}

}  // namespace

namespace {

// The player's own sounds come first, and a sound kept as OGG is found under its name too.
TEST(SoundFiles, TheUsersFolderComesFirstAndOggStandsInForAMissingWave) {
    SoundTable t;
    const GameFolders& folders = t.host.Folders();
    const auto own = folders.WritePath("Sounds/Ding.wav");
    ASSERT_TRUE(own);
    // Another sound's recording is stored under the name Ding. Only the path is compared, so the
    // result shows which folder won.
    std::filesystem::copy_file(folders.DataRoot() / "Sounds" / "Boing.wav", *own);
    EXPECT_EQ(FindSoundFile(folders, "Ding"), *own);
    const auto rain = folders.WritePath("Sounds/Rain.ogg");
    ASSERT_TRUE(rain);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is looked up.
    std::ofstream(*rain) << "not really a recording";
    EXPECT_EQ(FindSoundFile(folders, "Rain"), *rain);
    EXPECT_EQ(FindSoundFile(folders, "Rain.ogg"), *rain);
    EXPECT_FALSE(FindSoundFile(folders, "Snow").has_value());
    // The player's Ding.wav does exist at that path, yet the name is refused for its shape.
    EXPECT_FALSE(FindSoundFile(folders, "../Sounds/Ding").has_value());
    // A file that is no sound at all switches its slot off like a missing one.
    ASSERT_TRUE(t.opened);
    // The lookup succeeds for this name, so the failure arises only when the board tries to play
    // the text as a recording.
    t.game.SoundOptions().m_soundNames[10] = "Rain";
    t.board.PlaySoundSlot(SoundSlot::CardPlay);
    EXPECT_TRUE(t.board.Played().empty());
    EXPECT_FALSE(t.game.SoundOptions().m_soundOn[10]);
    EXPECT_EQ(t.host.transcript.size(), 1u);
}

}  // namespace
