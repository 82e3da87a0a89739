// Taunts spoken aloud when no recorded taunt is there: the speech synthesiser runs inside the
// program (no outside program is started) and its samples play on the mixer like any sound.
// Each personality has a voice of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
class AudioDevice;

struct TauntVoice {
    const char* name;  // the synthesiser's voice and variant
    int pitch;         // 0..100
    int rate;          // words a minute
};

// The voice of a roster personality (0..7); any other number speaks in the first one's.
const TauntVoice& VoiceForPersonality(int personality);

// Mono 16-bit samples at `rate` per second.
struct SpokenText {
    std::vector<int16_t> samples;
    int rate = 0;
};

// The text said in that voice; no samples when the synthesiser cannot start.
SpokenText Synthesize(const std::string& text, const TauntVoice& voice);

class TauntSpeech {
public:
    explicit TauntSpeech(AudioDevice& device) : m_device(device) {}
    ~TauntSpeech();
    TauntSpeech(const TauntSpeech&) = delete;
    TauntSpeech& operator=(const TauntSpeech&) = delete;

    // Starts saying the text on a free mixer channel; false when there is no output, nothing
    // could be synthesised, or no channel is free.
    bool Say(const std::string& text, int personality);
    // Lets go of what has been said; called between window messages.
    void Poll();
    // Taunts started, in order (the tests read them).
    const std::vector<std::string>& Said() const { return m_said; }

private:
    struct Playing {
        std::vector<uint8_t> data;  // in the mixer's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
    };
    AudioDevice& m_device;
    std::vector<std::unique_ptr<Playing>> m_playing;
    std::vector<std::string> m_said;
};
