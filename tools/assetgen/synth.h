// A few building blocks for the generated sounds: tones with partials and envelopes, noise from
// a fixed seed, simple filters, mixing and a touch of room. Every result is the same on every
// run.
#pragma once

#include <cstdint>
#include <vector>

#include "wave_file.h"

namespace assetgen {

// A repeatable noise source.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    float Next();                          // -1..1
    double Uniform(double lo, double hi);  // lo..hi

private:
    uint32_t m_state;
};

struct Partial {
    double ratio;  // of the fundamental
    double gain;
    double decay;  // seconds for the partial to fall to a third (0: held)
};

int SamplesFor(double seconds);
Samples Silence(double seconds);

// A note built from partials, with a short attack and a release at the end.
Samples Tone(double freq, double seconds, const std::vector<Partial>& partials, double attack = 0.005,
             double release = 0.05);
// A note whose pitch moves from one frequency to another along the way (exponential glide),
// with an optional vibrato.
Samples Glide(double from, double to, double seconds, const std::vector<Partial>& partials, double attack,
              double release, double vibratoHz = 0, double vibratoDepth = 0);
// Noise with an attack and an exponential decay.
Samples NoiseBurst(NoiseSource& noise, double seconds, double attack, double decay);

// Tone colours used by several sounds.
std::vector<Partial> BellPartials(double decay);
std::vector<Partial> MarimbaPartials();
std::vector<Partial> BrassPartials();

void LowPass(Samples& s, double cutoff);
void HighPass(Samples& s, double cutoff);
// A resonant band around a centre frequency (for vowels and the glass).
Samples BandPass(const Samples& s, double centre, double q);

// Adds source into target from a time onward, scaled; the target grows to fit.
void MixAt(Samples& target, const Samples& source, double atSeconds, double gain = 1.0);
// A small room: a few spaced echoes that die away, mixed under the dry sound.
void AddRoom(Samples& s, double wet, double tailSeconds = 0.35);
// Scales to the given peak and fades the last few milliseconds to silence.
void Finish(Samples& s, double peak = 0.8);

double NoteFrequency(int midiNote);

}  // namespace assetgen
