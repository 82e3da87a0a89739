// The sound settings window over the table, with the program's sound on the dummy audio driver:
// it opens from the Sound menu, a click on a slot's box switches it off, and Escape puts it back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/modal_box.h"
#include "dialogs/sound_window.h"
#include "model/sound_options.h"
#include "sound/game_sound.h"
#include "window_test.h"

namespace {

class SoundSettingsWindow : public WindowTest {};

TEST_F(SoundSettingsWindow, OpensFromTheSoundMenuAndEscapeKeepsTheSettings) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    StartTable();
    GameSound sound(*game, false);
    host->AttachSound(&sound);
    SoundOptions& options = game->SoundOptions();
    bool clickedOff = false;
    std::string caption;
    AnswerBoxes([&](const ModalBox& box, int) {
        caption = box.caption;
        Shot("sound-settings.png");
        // What a click on the card-play box does.
        auto* window = dynamic_cast<SoundWindow*>(box.content);
        ASSERT_TRUE(window);
        window->ToggleSlot(10);
        clickedOff = !options.m_soundOn[10];
        PushKey(*host, "Escape");
    });
    session->RunCommand("&Sound options...");
    host->afterPump = nullptr;
    EXPECT_EQ(caption, "Change sound settings");
    EXPECT_TRUE(clickedOff);
    EXPECT_TRUE(options.m_soundOn[10]) << "Escape puts the slot back on";
    EXPECT_EQ(options.m_soundNames[10], "CardFlick");
    host->AttachSound(nullptr);
}

// A player turns spoken taunts on from the Sound menu, and the next start remembers it.
TEST_F(SoundSettingsWindow, SpeakTauntsIsSwitchedFromTheSoundMenuAndKept) {
    StartTable();
    SoundOptions& options = game->SoundOptions();
    ASSERT_FALSE(options.m_speakTaunts);
    for (const bool on : {true, false}) {
        session->RunCommand("S&peak taunts");
        EXPECT_EQ(options.m_speakTaunts, on);
        EXPECT_EQ(host->Settings().Get("Sounds", "SpeakTaunts", ""), on ? "Y" : "N");
    }
}

}  // namespace
