// Sound names, slot switches and playback methods: the rules the settings window and the
// players of sounds share.
#include <gtest/gtest.h>

#include "sound/sound_names.h"

namespace {

struct NameCase {
    const char* typed;
    const char* clean;
    const char* gameName;  // "" when refused
};

// A refused name still comes back from the cleaning as typed, less outer blanks and the extension;
// only the game name is missing. \".wav\" cleans to nothing and so names no file.
const NameCase kNames[] = {
    {"Ding", "Ding", "Sounds/Ding.wav"},
    {"  Ding.WAV ", "Ding", "Sounds/Ding.wav"},
    {"My Chime.wav", "My Chime", "Sounds/My Chime.wav"},
    {"Rain.ogg", "Rain", "Sounds/Rain.wav"},  // found as .wav or else as .ogg
    {"-Ding", "-Ding", ""},                   // switched off
    {"<off>", "<off>", ""},
    {"", "", ""},
    {".wav", "", ""},
    {"../../etc/passwd", "../../etc/passwd", ""},  // never leaves the sounds folder
    {"..\\x", "..\\x", ""},
    {"/tmp/x", "/tmp/x", ""},
    {"..", "..", ""},
};

TEST(SoundNames, TypedNamesBecomeOneFileInTheSoundsFolder) {
    for (const NameCase& c : kNames) {
        EXPECT_EQ(CleanSoundName(c.typed), c.clean) << c.typed;
        const auto gameName = SoundGameName(c.typed);
        // A refused name has no value, and value_or turns that into the \"\" of the table.
        EXPECT_EQ(gameName.value_or(""), c.gameName) << c.typed;
    }
}

TEST(SoundNames, UntickingPutsOneDashInFrontAndTickingTakesItAway) {
    // The test relies on the default options, where slot 6 is on and named Ding.
    SoundOptions sound;
    SetSlotOn(sound, 6, false);
    EXPECT_FALSE(sound.m_soundOn[6]);
    EXPECT_EQ(sound.m_soundNames[6], "-Ding");
    SetSlotOn(sound, 6, false);
    EXPECT_EQ(sound.m_soundNames[6], "-Ding") << "not a second dash";
    SetSlotOn(sound, 6, true);
    EXPECT_TRUE(sound.m_soundOn[6]);
    EXPECT_EQ(sound.m_soundNames[6], "Ding");
    SetSlotOn(sound, 18, false);  // outside the slots: nothing happens
    SetSlotOn(sound, -1, false);
}

TEST(SoundNames, EachPlaybackMethodIsStoredInTheFlagsAndReadBack) {
    // Three round trips must each return the same method: through the option flags, through the
    // label and through the stored setting.
    for (PlaybackMethod m : kMethods) {
        SoundOptions sound;
        SetMethod(sound, m);
        EXPECT_EQ(MethodOf(sound), m) << MethodLabel(m);
        EXPECT_EQ(MethodFromLabel(MethodLabel(m)), m);
        EXPECT_EQ(MethodFromSetting(MethodSetting(m)), m);
    }
    SoundOptions none;
    SetMethod(none, PlaybackMethod::Async);
    // Async has no flag of its own; it is the method that remains when all four are off.
    EXPECT_FALSE(none.m_useDirectSound || none.m_useMCIAsyncSounds || none.m_useFileSoundsOnly ||
                 none.m_forceSoundPlaySync);
    // The first flag set wins.
    SoundOptions both;
    // DirectSound is cleared so that it cannot decide the result. Of the two flags left, the file
    // flag outranks the synchronous one.
    both.m_useDirectSound = false;
    both.m_useFileSoundsOnly = true;
    both.m_forceSoundPlaySync = true;
    EXPECT_EQ(MethodOf(both), PlaybackMethod::File);
    EXPECT_FALSE(MethodFromLabel("Wave").has_value());
    EXPECT_STREQ(MethodSetting(PlaybackMethod::DirectX), "DX");
    EXPECT_FALSE(MethodFromSetting("").has_value());
}

TEST(SoundNames, EverySlotHasItsLabel) {
    EXPECT_STREQ(SlotLabel(0), "Startup");
    EXPECT_STREQ(SlotLabel(11), "Points taken");
    EXPECT_STREQ(SlotLabel(17), "QS played");
    // Slots run from 0 to 17. One past the end gives an empty string and not a null pointer, which
    // EXPECT_STREQ would tell apart.
    EXPECT_STREQ(SlotLabel(18), "");
}

}  // namespace
