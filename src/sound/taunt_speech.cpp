/*
 * Turns a text into samples with the speech synthesiser, converts them to the mixer's format and
 * starts them on a free channel. Say runs the whole path and returns once the sound has started,
 * though the synthesis itself is finished within the call. Each started taunt keeps its buffer and
 * chunk in m_playing until Poll finds its channel quiet or the destructor halts it. The
 * synthesiser is shared by the process, so Synthesize holds a lock from start to end.
 */
#include "sound/taunt_speech.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <espeak-ng/speak_lib.h>

#include <array>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

#include "sound/audio_device.h"

namespace {

// The index is the personality number, so the order matters; the first entry also serves numbers
// out of range.
constexpr std::array<TauntVoice, 8> kVoices = {{
    {"en-us+f2", 62, 165},  // Cleo
    {"en+f4", 45, 150},     // Rasha
    {"en-us+f3", 70, 175},  // Nicole
    {"en-us+f1", 55, 160},  // Amber
    {"en-us+m3", 40, 165},  // Wes
    {"en+f5", 80, 185},     // Starla
    {"en-us+m4", 60, 205},  // Sparky
    {"en+m7", 30, 140},     // Chuckles
}};

// The synthesiser is one per process: it is started once, and one text is said at a time.
std::mutex& SynthesiserLock() {
    static std::mutex lock;
    return lock;
}

int SynthesiserRate() {
    // The static keeps the first answer, a failed start included, so a start that failed is not
    // tried again. The answer is the sample rate, or negative on failure.
    static const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    return rate;
}

// Called by the synthesiser for each block of samples, and with null samples at the end. The user
// data is the vector that Synthesize handed to espeak_Synth; answering 0 lets the synthesis go on.
int Collect(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events)
        if (auto* into = static_cast<std::vector<int16_t>*>(events->user_data))
            into->insert(into->end(), samples, samples + count);
    return 0;
}

}  // namespace

const TauntVoice& VoiceForPersonality(int personality) {
    return personality >= 0 && personality < int(kVoices.size()) ? kVoices[size_t(personality)] : kVoices[0];
}

SpokenText Synthesize(const std::string& text, const TauntVoice& voice) {
    std::lock_guard<std::mutex> hold(SynthesiserLock());
    SpokenText spoken;
    const int rate = SynthesiserRate();
    if (rate <= 0 || text.empty()) return spoken;
    espeak_SetSynthCallback(Collect);
    // A voice that is not installed falls back to plain English; without that there are no
    // samples.
    if (espeak_SetVoiceByName(voice.name) != EE_OK && espeak_SetVoiceByName("en") != EE_OK) return spoken;
    espeak_SetParameter(espeakRATE, voice.rate, 0);
    espeak_SetParameter(espeakPITCH, voice.pitch, 0);
    // The size counts the closing zero. The callback writes through the address of spoken.samples,
    // so that vector must stay in place until the synthesis is done.
    if (espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &spoken.samples) != EE_OK)
        return {};
    espeak_Synchronize();
    spoken.rate = rate;
    return spoken;
}

TauntSpeech::~TauntSpeech() {
    for (const auto& p : m_playing) {
        // The channel is halted before its chunk is freed, and the buffers go only after this
        // body, so the mixer never reads freed samples.
        Mix_HaltChannel(p->channel);
        Mix_FreeChunk(p->chunk);
    }
}

bool TauntSpeech::Say(const std::string& text, int personality) {
    if (!m_device.IsOpen()) return false;
    const SpokenText spoken = Synthesize(text, VoiceForPersonality(personality));
    if (spoken.samples.empty()) return false;
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return false;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, 1, spoken.rate, format, Uint8(channels), frequency) < 0)
        return false;
    auto playing = std::make_unique<Playing>();
    const size_t bytes = spoken.samples.size() * sizeof(int16_t);
    // The conversion works in place, so the buffer needs room for its largest stage. From 22050 Hz
    // mono to 44100 Hz stereo in 16 bits, 2000 bytes grow to about 8000.
    playing->data.resize(bytes * size_t(convert.len_mult));
    std::memcpy(playing->data.data(), spoken.samples.data(), bytes);
    convert.buf = playing->data.data();
    convert.len = int(bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) return false;
    // Cut to the converted length, which is set only when a conversion ran. The chunk made next
    // points into this buffer without copying it, so its size must not change afterwards.
    playing->data.resize(size_t(convert.needed ? convert.len_cvt : convert.len));
    playing->chunk = Mix_QuickLoad_RAW(playing->data.data(), Uint32(playing->data.size()));
    playing->channel = playing->chunk ? Mix_PlayChannel(-1, playing->chunk, 0) : -1;
    if (playing->channel < 0) {
        if (playing->chunk) Mix_FreeChunk(playing->chunk);
        return false;
    }
    m_playing.push_back(std::move(playing));
    m_said.push_back(text);
    return true;
}

void TauntSpeech::Poll() {
    // The chunk is freed first; erasing the entry then releases the samples it pointed to.
    std::erase_if(m_playing, [](const std::unique_ptr<Playing>& p) {
        if (Mix_Playing(p->channel)) return false;
        Mix_FreeChunk(p->chunk);
        return true;
    });
}
