// Taunts said aloud by the synthesiser inside the program, on SDL's dummy audio driver: each
// personality has a voice of its own, a spoken taunt is queued on the mixer instead of shown,
// and with speech off the taunt shows as text.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "game/engine.h"
#include "game/taunts.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "sound/game_sound.h"
#include "sound/taunt_speech.h"
#include "sound_table.h"

namespace {

TEST(TauntSpeech, EachPersonalityHasAVoiceOfItsOwn) {
    std::set<std::tuple<std::string, int, int>> voices;
    for (int p = 0; p < 8; ++p) {
        const TauntVoice& v = VoiceForPersonality(p);
        voices.insert({v.name, v.pitch, v.rate});
    }
    EXPECT_EQ(voices.size(), 8u);
    EXPECT_EQ(&VoiceForPersonality(-1), &VoiceForPersonality(0));
    EXPECT_EQ(&VoiceForPersonality(9), &VoiceForPersonality(0));
}

TEST(TauntSpeech, TheSameWordsSoundDifferentInTwoVoices) {
    const SpokenText low = Synthesize("Nice try, partner.", VoiceForPersonality(7));
    const SpokenText high = Synthesize("Nice try, partner.", VoiceForPersonality(5));
    ASSERT_GT(low.rate, 0) << "the synthesiser did not start";
    ASSERT_FALSE(low.samples.empty());
    ASSERT_FALSE(high.samples.empty());
    EXPECT_NE(low.samples, high.samples);
    // About a second of speech, not a click and not a minute.
    EXPECT_GT(low.samples.size(), size_t(low.rate) / 4);
    EXPECT_LT(low.samples.size(), size_t(low.rate) * 10);
    EXPECT_TRUE(Synthesize("", VoiceForPersonality(0)).samples.empty());
}

// A host whose taunts reach a real speaker on the dummy driver.
struct SpeakingHost : SoundHost {
    using SoundHost::SoundHost;
    bool SpeakTaunt(const std::string& text, int personality) override {
        return speech && speech->Say(text, personality);
    }
    TauntSpeech* speech = nullptr;
};

struct SpeakingTable {
    SpeakingTable() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = device.Open();
        host.speech = &speech;
        game.Engine().m_settings.m_delaySecs = 0;
        game.SoundOptions().m_tauntFrequency = 1.0f;
    }
    ~SpeakingTable() { host.speech = nullptr; }
    SpeakingHost host{7};
    Game game{host};
    AudioDevice device;
    bool opened = false;
    TauntSpeech speech{device};
};

TEST(TauntSpeech, WithSpeechOnATauntIsSpokenNotShown) {
    SpeakingTable t;
    ASSERT_TRUE(t.opened) << t.device.Problem();
    t.game.SoundOptions().m_speakTaunts = true;
    PlayTaunt(t.game, 1, kWest);
    ASSERT_EQ(t.speech.Said().size(), 1u);
    EXPECT_TRUE(t.host.taunts.empty()) << "a spoken taunt is not shown under the face";
    ASSERT_EQ(t.host.chatLines.size(), 1u) << "it is written in the chat all the same";
    EXPECT_NE(t.host.chatLines[0].find(t.speech.Said()[0]), std::string::npos);
    EXPECT_GT(Mix_Playing(-1), 0) << "the speech is on the mixer";
    EXPECT_EQ(t.game.Players().m_taunting, kNoSeat);
}

TEST(TauntSpeech, WithSpeechOffOrNoOutputATauntIsShownAsText) {
    {
        SpeakingTable t;
        ASSERT_FALSE(t.game.SoundOptions().m_speakTaunts) << "speech is off unless the player turns it on";
        PlayTaunt(t.game, 2, kNorth);
        EXPECT_TRUE(t.speech.Said().empty());
        ASSERT_EQ(t.host.taunts.size(), 1u);
        EXPECT_EQ(t.host.taunts[0].first, kNorth);
    }
    {
        SpeakingTable t;
        t.game.SoundOptions().m_speakTaunts = true;
        t.device.Close();
        PlayTaunt(t.game, 3, kEast);
        EXPECT_TRUE(t.speech.Said().empty());
        EXPECT_EQ(t.host.taunts.size(), 1u) << "without an output the taunt still shows";
    }
}

}  // namespace

namespace {

// A quarter second of silence as a WAV file: 16-bit mono at 22,050 samples a second.
void WriteWave(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    const uint32_t samples = 22050 / 4, dataBytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

// A seat whose player has a recording of the taunt is heard saying it; names from outside never
// reach beyond the taunts folder, and taunts switched off stay silent.
TEST(RecordedTaunts, ARecordingOfTheSeatsNamePlaysInsteadOfTheText) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    HeadlessHost host(3);
    Game game(host);
    GameSound sound(game, false);
    if (!sound.device.IsOpen()) GTEST_SKIP() << "no audio output";
    WriteWave(host.Folders().UserRoot() / "Taunts" / "Wes1.wav");
    WriteWave(host.Folders().UserRoot() / "Secret1.wav");

    EXPECT_TRUE(sound.PlayRecordedTaunt("Wes", 1));
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_FALSE(sound.PlayRecordedTaunt("Wes", 2)) << "no recording of that kind";
    EXPECT_FALSE(sound.PlayRecordedTaunt("../Secret", 1));
    game.SoundOptions().m_tauntsOn = false;
    EXPECT_FALSE(sound.PlayRecordedTaunt("Wes", 1));
    sound.board.StopAll();
}

}  // namespace
