// The audio output: SDL's audio opened through SDL_mixer, with FluidSynth and the General MIDI
// SoundFont for the tunes. Without a device (none there, or "/nosound") it stays closed and
// every play is silently skipped, so the game runs the same either way.
#pragma once

#include <string>

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the output; false (with the reason in Problem()) when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return m_open; }
    const std::string& Problem() const { return m_problem; }
    // Mixer channels: one per slot, the ones after for sounds played from files.
    static constexpr int kChannels = 24;
    static constexpr int kFirstFreeChannel = 18;

private:
    bool m_open = false;
    bool m_subsystem = false;
    std::string m_problem;
};

// The SoundFont the tunes are played with: SDL_SOUNDFONTS when the player set it, else the
// General MIDI font the game is installed with; empty when none is there.
std::string FindSoundFont();
