// The game's sound effects: each built from tones and noise, or spoken, then written as
// Sounds/<name>.wav.
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "audio_catalog.h"
#include "producers.h"
#include "speech.h"
#include "synth.h"

namespace assetgen {

namespace {

// A short rising chime, then the greeting.
Samples Greeting(const std::filesystem::path& scratch) {
    Samples s;
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        MixAt(s, Tone(NoteFrequency(notes[i]), 1.2 - 0.12 * i, BellPartials(0.5)), 0.09 * i, 0.25);
    Samples voice = Speak("Welcome to Tamb Hearts!", 52, 150, scratch);
    MixAt(s, voice, 0.45, 1.0);
    AddRoom(s, 0.25);
    Finish(s);
    return s;
}

Samples Spoken(const std::string& text, int pitch, int speed, const std::filesystem::path& scratch) {
    Samples s = Speak(text, pitch, speed, scratch);
    AddRoom(s, 0.2);
    Finish(s);
    return s;
}

// Many single claps scattered over a few seconds, thick in the middle and thinning out.
Samples Applause() {
    NoiseSource noise(11);
    Samples s = Silence(2.6);
    for (int i = 0; i < 260; ++i) {
        const double at = std::pow(noise.Uniform(0, 1), 1.6) * 2.3;
        Samples clap = NoiseBurst(noise, 0.05, 0.001, 0.012);
        clap = BandPass(clap, noise.Uniform(900, 2200), 1.2);
        MixAt(s, clap, at, noise.Uniform(0.4, 1.0) * (1.0 - at / 2.6));
    }
    AddRoom(s, 0.35);
    Finish(s, 0.7);
    return s;
}

// A muted horn sighing downwards in two steps: a sympathetic "aww".
Samples Aww() {
    Samples s;
    const auto horn = [](double from, double to, double secs) {
        Samples n = Glide(from, to, secs, BrassPartials(), 0.06, 0.15, 5.0, 0.012);
        LowPass(n, 1200);
        return n;
    };
    MixAt(s, horn(NoteFrequency(62), NoteFrequency(61), 0.35), 0.0);
    MixAt(s, horn(NoteFrequency(61), NoteFrequency(55), 0.9), 0.33);
    AddRoom(s, 0.3);
    Finish(s, 0.75);
    return s;
}

// A bright brass call: an arpeggio up to a held chord.
Samples Victory() {
    Samples s;
    const int call[] = {60, 64, 67, 72};
    for (int i = 0; i < 3; ++i) {
        Samples n = Tone(NoteFrequency(call[i]), 0.2, BrassPartials(), 0.02, 0.05);
        LowPass(n, 3000);
        MixAt(s, n, 0.16 * i, 0.6);
    }
    for (int note : {60, 64, 67, 72}) {
        Samples n =
            Glide(NoteFrequency(note), NoteFrequency(note), 1.2, BrassPartials(), 0.03, 0.5, 5.5, 0.006);
        LowPass(n, 3200);
        MixAt(s, n, 0.48, note == 72 ? 0.55 : 0.3);
    }
    AddRoom(s, 0.4, 0.5);
    Finish(s);
    return s;
}

// Cards riffling together: a run of ticks that speeds up, then the deck squared with a soft pat.
Samples Shuffle() {
    NoiseSource noise(5);
    Samples s;
    double at = 0.02;
    for (int i = 0; i < 44; ++i) {
        Samples tick = NoiseBurst(noise, 0.02, 0.0005, 0.003);
        HighPass(tick, 1800);
        MixAt(s, tick, at, noise.Uniform(0.5, 1.0));
        at += 0.024 - 0.00025 * i;
    }
    Samples pat = NoiseBurst(noise, 0.12, 0.002, 0.025);
    LowPass(pat, 900);
    MixAt(s, pat, at + 0.06, 1.2);
    AddRoom(s, 0.15, 0.2);
    Finish(s, 0.7);
    return s;
}

Samples Bell(int note, double seconds, double decay) {
    Samples s = Tone(NoteFrequency(note), seconds, BellPartials(decay), 0.002, 0.2);
    AddRoom(s, 0.25);
    Finish(s, 0.7);
    return s;
}

// Three rising marimba notes, a pleasant "done".
Samples Completion() {
    Samples s;
    const int notes[] = {67, 71, 74, 79};
    for (int i = 0; i < 4; ++i)
        MixAt(s, Tone(NoteFrequency(notes[i]), 0.5, MarimbaPartials(), 0.002, 0.1), 0.11 * i,
              i == 3 ? 1.0 : 0.8);
    AddRoom(s, 0.3);
    Finish(s, 0.75);
    return s;
}

// Two low falling notes in a minor key.
Samples BadNews() {
    Samples s;
    const std::vector<Partial> soft = {{1, 1, 0.6}, {2, 0.3, 0.4}, {3, 0.12, 0.3}};
    MixAt(s, Tone(NoteFrequency(58), 0.35, soft, 0.01, 0.1), 0.0);
    MixAt(s, Tone(NoteFrequency(54), 0.8, soft, 0.01, 0.3), 0.3);
    AddRoom(s, 0.3);
    Finish(s, 0.75);
    return s;
}

// A spring: a low tone wobbling in pitch as it dies away.
Samples Boing() {
    const int count = SamplesFor(0.55);
    Samples s(static_cast<size_t>(count), 0.0f);
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        const double freq =
            180 + 120 * std::exp(-t * 4) * std::sin(2 * 3.14159265 * 14 * t) + 60 * std::exp(-t * 10);
        phase += 2 * 3.14159265 * freq / kSampleRate;
        s[size_t(i)] = float((std::sin(phase) + 0.25 * std::sin(2 * phase)) * std::exp(-t * 5) *
                             std::min(1.0, t / 0.003));
    }
    Finish(s, 0.75);
    return s;
}

// A card snapped onto the cloth: a crisp tick over a soft knock.
Samples CardFlick() {
    NoiseSource noise(3);
    Samples tick = NoiseBurst(noise, 0.06, 0.0005, 0.006);
    HighPass(tick, 2500);
    Samples knock = NoiseBurst(noise, 0.09, 0.001, 0.02);
    LowPass(knock, 500);
    Samples s;
    MixAt(s, tick, 0);
    MixAt(s, knock, 0.004, 1.5);
    Finish(s, 0.6);
    return s;
}

// A tuba's two low notes: "bah-bah".
Samples TubaBah() {
    Samples s;
    const auto tuba = [](int note, double secs) {
        Samples n = Tone(NoteFrequency(note), secs, BrassPartials(), 0.03, 0.12);
        LowPass(n, 700);
        return n;
    };
    MixAt(s, tuba(41, 0.22), 0.0);
    MixAt(s, tuba(36, 0.45), 0.26);
    AddRoom(s, 0.2);
    Finish(s, 0.8);
    return s;
}

// Four high bells running upwards.
Samples ChimesHi() {
    Samples s;
    const int notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i)
        MixAt(s, Tone(NoteFrequency(notes[i]), 0.7, BellPartials(0.25), 0.002, 0.15), 0.07 * i, 0.7);
    AddRoom(s, 0.3);
    Finish(s, 0.65);
    return s;
}

// A pane breaking: a bright crack, then shards ringing and tinkling down.
Samples GlassShatters() {
    NoiseSource noise(17);
    Samples s;
    Samples crack = NoiseBurst(noise, 0.25, 0.001, 0.04);
    HighPass(crack, 2000);
    MixAt(s, crack, 0, 1.2);
    for (int i = 0; i < 70; ++i) {
        const double at = std::pow(noise.Uniform(0, 1), 1.8) * 1.1;
        const double freq = noise.Uniform(2500, 7500);
        Samples shard = Tone(freq, 0.18, {{1, 1, 0.05}, {1.51, 0.5, 0.03}, {2.3, 0.3, 0.02}}, 0.0005, 0.05);
        MixAt(s, shard, at, noise.Uniform(0.15, 0.5) * (1.0 - at / 1.3));
    }
    AddRoom(s, 0.3);
    Finish(s, 0.7);
    return s;
}

// A drop: a pure tone rising quickly as it fades.
Samples WaterDrop() {
    Samples s = Glide(500, 1500, 0.16, {{1, 1, 0.06}}, 0.002, 0.04);
    AddRoom(s, 0.3, 0.25);
    Finish(s, 0.7);
    return s;
}

Samples KeyClick() {
    NoiseSource noise(23);
    Samples s = NoiseBurst(noise, 0.03, 0.0003, 0.003);
    s = BandPass(s, 3000, 2);
    Samples body = Tone(1800, 0.02, {{1, 1, 0.004}}, 0.0003, 0.005);
    MixAt(s, body, 0, 0.5);
    Finish(s, 0.55);
    return s;
}

// Strings trembling on a diminished chord that creeps upwards.
Samples Suspense() {
    Samples s;
    std::vector<Partial> strings;
    for (int h = 1; h <= 8; ++h)
        strings.push_back({double(h), 1.0 / h, 0});
    const int chord[] = {48, 51, 54, 57};
    for (int note : chord) {
        Samples n = Glide(NoteFrequency(note), NoteFrequency(note + 1), 1.6, strings, 0.3, 0.4, 5.2, 0.004);
        LowPass(n, 1800);
        // Tremolo: the bow moving quickly.
        for (size_t i = 0; i < n.size(); ++i)
            n[i] *= float(0.65 + 0.35 * std::sin(2 * 3.14159265 * 11 * double(i) / kSampleRate));
        MixAt(s, n, 0, 0.3);
    }
    AddRoom(s, 0.35, 0.5);
    Finish(s, 0.7);
    return s;
}

// A custard pie landing: a wet slap with a low thud.
Samples PieSplat() {
    NoiseSource noise(29);
    Samples slap = NoiseBurst(noise, 0.35, 0.002, 0.06);
    LowPass(slap, 1800);
    Samples thud = Glide(110, 60, 0.2, {{1, 1, 0.07}}, 0.002, 0.05);
    Samples s;
    MixAt(s, slap, 0);
    MixAt(s, thud, 0, 0.6);
    AddRoom(s, 0.15, 0.2);
    Finish(s, 0.75);
    return s;
}

}  // namespace

void MakeSounds(const std::filesystem::path& dataRoot) {
    const std::filesystem::path scratch = dataRoot / ".speech.wav";
    const std::map<std::string, std::function<Samples()>> makers = {
        {"Varnholt", [&] { return Greeting(scratch); }},
        {"Applause", Applause},
        {"Aww", Aww},
        {"Goodbye", [&] { return Spoken("Goodbye!", 45, 140, scratch); }},
        {"Victory", Victory},
        {"Shuffle", Shuffle},
        {"Ding", [] { return Bell(88, 1.0, 0.45); }},
        {"Completion", Completion},
        {"BadNews", BadNews},
        {"Boing", Boing},
        {"CardFlick", CardFlick},
        {"TubaBah", TubaBah},
        {"ChimesHi", ChimesHi},
        {"GlassShatters", GlassShatters},
        {"WaterDrop", WaterDrop},
        {"Hello", [&] { return Spoken("Hello!", 60, 150, scratch); }},
        {"KeyClick", KeyClick},
        {"Suspense", Suspense},
        {"PieSplat", PieSplat},
    };
    for (std::string_view name : kSoundNames) {
        const auto maker = makers.find(std::string(name));
        if (maker == makers.end()) throw std::runtime_error("no sound made for " + std::string(name));
        WriteWave(dataRoot / "Sounds" / (std::string(name) + ".wav"), maker->second());
    }
}

}  // namespace assetgen
