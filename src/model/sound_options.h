// The sound settings the options store sets: each slot's switch and sound, the jukebox, the
// playback method and the taunts. The sound window and the players of sounds read them here;
// the engine holds them so that options can be saved and restored without any audio code.
#pragma once

#include <array>
#include <string>

#include "model/sound_slot.h"

struct SoundOptions {
    // Per slot: on or off, and the sound's name (a file name without ".wav"). A slot switched
    // off keeps its name with one leading "-".
    std::array<bool, kSoundSlots> m_soundOn{true, true, true, true, true, true, true, true, true,
                                            true, true, true, true, true, true, true, true, true};
    std::array<std::string, kSoundSlots> m_soundNames{
        "Varnholt", "Applause",      "Aww",       "Goodbye", "Victory",   "Shuffle",
        "Ding",     "Completion",    "BadNews",   "Boing",   "CardFlick", "TubaBah",
        "ChimesHi", "GlassShatters", "WaterDrop", "Hello",   "KeyClick",  "Suspense"};
    // The jukebox: on or off, and its folder (a folder name in the program's folders).
    bool m_musicOn = true;
    std::string m_musicFolder = "Music";
    bool m_autoStartNextMidi = true;

    // Playback method: the first flag set wins, none set means asynchronous play from memory.
    bool m_useDirectSound = true;
    bool m_useMCIAsyncSounds = false;
    bool m_useFileSoundsOnly = false;
    bool m_forceSoundPlaySync = false;

    // Taunts: spoken taunts checked, how often a seat taunts (0..1), and the taunt text file.
    bool m_tauntsOn = true;
    float m_tauntFrequency = 0.25f;
    std::string m_tauntTxtFileName = "Taunts.txt";
    // A taunt without a recording of its own is spoken by the synthesiser instead of shown.
    bool m_speakTaunts = false;

    // "/nosound" on the command line: nothing sounds in this run; never stored.
    bool m_mutedForThisRun = false;

    bool IsAllSoundDisabled() const {
        for (bool on : m_soundOn)
            if (on) return false;
        return true;
    }
};
