// Every sound and tune the generator writes: the sounds by the names the sound slots ask for,
// the tunes by the names the jukebox finds in its folder.
#pragma once

#include <string_view>
#include <vector>

namespace assetgen {

// Sounds/<name>.wav: the eighteen slots' default sounds, then the other effects.
inline const std::vector<std::string_view> kSoundNames = {
    "Varnholt",   "Applause", "Aww",      "Goodbye",   "Victory", "Shuffle",  "Ding",
    "Completion", "BadNews",  "Boing",    "CardFlick", "TubaBah", "ChimesHi", "GlassShatters",
    "WaterDrop",  "Hello",    "KeyClick", "Suspense",  "PieSplat"};

// The sounds spoken by the speech synthesiser rather than built from tones.
inline const std::vector<std::string_view> kSpokenSounds = {"Varnholt", "Goodbye", "Hello"};

// Music/<name>.mid: the jukebox's tunes.
inline const std::vector<std::string_view> kTuneNames = {"Parlour Waltz",     "Evening Stroll",
                                                         "Lantern Light",     "Card Room Bossa",
                                                         "Hearthside Minuet", "Sunday Promenade"};

inline constexpr int kSampleRate = 22050;

}  // namespace assetgen
