// Standard MIDI Files (format 1): a tempo track and one track per part.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

inline constexpr int kTicksPerBeat = 480;

struct MidiNote {
    int64_t start;   // ticks
    int64_t length;  // ticks
    int key;         // 0..127
    int velocity;    // 1..127
};

struct MidiPart {
    std::string name;
    int channel = 0;  // 0..15, 9 for percussion
    int program = 0;  // General MIDI program 0..127
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    std::vector<MidiNote> notes;
};

struct MidiSong {
    std::string title;
    int beatsPerMinute = 100;
    int beatsPerBar = 4;
    std::vector<MidiPart> parts;
};

// The file's bytes; the same song always gives the same bytes.
std::string EncodeMidi(const MidiSong& song);
void WriteMidi(const std::filesystem::path& path, const MidiSong& song);

}  // namespace assetgen
