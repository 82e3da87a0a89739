// The sound settings window: its boxes, names, method list, OK and Cancel act on the game's
// sound options as the player expects.
#include <gtest/gtest.h>

#include "dialogs/sound_window.h"
#include "game/host.h"
#include "sound/sound_names.h"

namespace {

// Unticking puts a "-" before the stored name instead of erasing it, so ticking again can restore
// "Boing". The preview callback runs on ticking alone.
TEST(SoundWindow, UntickingAndTickingASlotKeepsItsNameAndPreviewsWhenTicked) {
    SoundOptions sound;
    SoundWindow window(sound);
    std::vector<int> previewed;
    window.preview = [&](int slot) { previewed.push_back(slot); };
    window.ToggleSlot(9);
    EXPECT_FALSE(sound.m_soundOn[9]);
    EXPECT_EQ(sound.m_soundNames[9], "-Boing");
    EXPECT_TRUE(previewed.empty());
    window.ToggleSlot(9);
    EXPECT_EQ(sound.m_soundNames[9], "Boing");
    EXPECT_EQ(previewed, std::vector<int>{9});
    window.disableAutoPreview = true;
    window.ToggleSlot(9);
    // This second toggle ticks the slot again, which would preview it if the automatic preview
    // were not switched off.
    window.ToggleSlot(9);
    EXPECT_EQ(previewed.size(), 1u);
}

TEST(SoundWindow, CancelPutsBackEverythingChangedSinceItOpened) {
    SoundOptions sound;
    // Set before the window is built, because the window keeps what it finds at that moment as the
    // state to return to. Cancel must bring back this name and not the default.
    sound.m_soundNames[4] = "Fanfare";
    SoundWindow window(sound);
    window.askText = [](const std::string&, const std::string&) {
        return std::optional<std::string>("Trumpet.wav");
    };
    window.EditSlot(4);
    // The edit reaches the options at once and drops the ".wav" ending.
    EXPECT_EQ(sound.m_soundNames[4], "Trumpet");
    window.ToggleSlot(2);
    window.ToggleMusic();
    window.CycleMethod(true);
    window.Cancel();
    // The other settings had their defaults when the window opened, so a fresh object serves as
    // the expected state.
    const SoundOptions standard;
    EXPECT_EQ(sound.m_soundNames[4], "Fanfare");
    EXPECT_EQ(sound.m_soundOn, standard.m_soundOn);
    EXPECT_EQ(sound.m_musicOn, standard.m_musicOn);
    EXPECT_EQ(MethodOf(sound), MethodOf(standard));
}

TEST(SoundWindow, NamesAndFoldersThatWouldLeaveTheirFolderAreRefusedWithAMessage) {
    SoundOptions sound;
    SoundWindow window(sound);
    std::vector<std::string> messages;
    window.showMessage = [&](const std::string& text) { messages.push_back(text); };
    window.askText = [](const std::string&, const std::string&) {
        return std::optional<std::string>("../../x");
    };
    window.EditSlot(0);
    window.EditFolder();
    // Both refused entries leave the old values standing, and each shows its own message.
    EXPECT_EQ(sound.m_soundNames[0], "Varnholt");
    EXPECT_EQ(sound.m_musicFolder, "Music");
    EXPECT_EQ(messages.size(), 2u);
}

TEST(SoundWindow, ThePlayViaListCyclesThroughTheFiveMethods) {
    SoundOptions sound;
    SoundWindow window(sound);
    std::vector<PlaybackMethod> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(MethodOf(sound));
        window.CycleMethod(true);
    }
    EXPECT_EQ(MethodOf(sound), seen.front()) << "five steps come round again";
    EXPECT_EQ(seen, std::vector<PlaybackMethod>(std::begin(kMethods), std::end(kMethods)));
    // One step back from the first method wraps to the other end of the list.
    window.CycleMethod(false);
    EXPECT_EQ(MethodOf(sound), PlaybackMethod::Async);
}

TEST(SoundWindow, OkSwitchesOffBlankSlotsAndStaysOpenWhenASoundFailsToLoad) {
    SoundOptions sound;
    SoundWindow window(sound);
    // Changed after the window was built, so Ok has to look at the live options. A name of spaces
    // alone counts as blank.
    sound.m_soundNames[7] = "  ";
    bool loadOk = false;
    window.load = [&] { return loadOk; };
    EXPECT_FALSE(window.Ok());
    // The slot is already off although loading failed, so the blank check comes before the load
    // and is not undone by it.
    EXPECT_FALSE(sound.m_soundOn[7]);
    loadOk = true;
    EXPECT_TRUE(window.Ok());
}

}  // namespace
