// Tones, noise, filters and mixing for the generated sounds.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio_catalog.h"

namespace assetgen {

namespace {

// Builds sounds as plain sample vectors that callers layer with MixAt and shape with the filters.
// Tones come from Glide, which sums sine partials under an envelope; Tone is a glide between equal
// pitches. Noise is drawn from the caller's NoiseSource, whose state moves on with each draw, so
// the order of calls on one source affects the result. LowPass, HighPass, AddRoom and Finish
// change their argument in place, while BandPass returns a new vector. Finish sets the peak level,
// so it belongs after the mixing.
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Multiplies two straight ramps, so on a very short note they overlap. A zero attack or release
// skips its ramp and the division by it.
double Envelope(int i, int count, double attack, double release) {
    const double t = double(i) / kSampleRate;
    const double left = double(count - i) / kSampleRate;
    double e = 1.0;
    if (attack > 0 && t < attack) e *= t / attack;
    if (release > 0 && left < release) e *= std::max(0.0, left / release);
    return e;
}

// 1.0986 is the natural logarithm of 3, so a partial with decay 0.6 is down to a third of its gain
// after 0.6 seconds.
double PartialGain(const Partial& p, double t) {
    return p.decay > 0 ? p.gain * std::exp(-t * 1.0986 / p.decay) : p.gain;
}

}  // namespace

float NoiseSource::Next() {
    m_state = m_state * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 to just under 2, so the result can be -1 but not
    // quite 1.
    return float(double(m_state >> 8) / double(1u << 23) - 1.0);
}

double NoiseSource::Uniform(double lo, double hi) {
    return lo + (hi - lo) * (double(Next()) + 1.0) / 2.0;
}

int SamplesFor(double seconds) {
    return std::max(0, int(std::lround(seconds * kSampleRate)));
}

Samples Silence(double seconds) {
    return Samples(size_t(SamplesFor(seconds)), 0.0f);
}

Samples Tone(double freq, double seconds, const std::vector<Partial>& partials, double attack,
             double release) {
    return Glide(freq, freq, seconds, partials, attack, release);
}

Samples Glide(double from, double to, double seconds, const std::vector<Partial>& partials, double attack,
              double release, double vibratoHz, double vibratoDepth) {
    const int count = SamplesFor(seconds);
    Samples out(static_cast<size_t>(count), 0.0f);
    std::vector<double> phases(partials.size(), 0.0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // Equal times give equal pitch ratios: 200 to 800 Hz passes 400 halfway. Both ends must be
        // above zero, and the max keeps a one-sample note from dividing by zero.
        double freq = from * std::pow(to / from, double(i) / std::max(1, count - 1));
        if (vibratoHz > 0) freq *= 1.0 + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
        double v = 0;
        for (size_t p = 0; p < partials.size(); ++p) {
            const double f = freq * partials[p].ratio;
            // A partial at or above half the sample rate would fold back as a false lower tone.
            if (f >= kSampleRate / 2.0) continue;
            // Summing phase step by step keeps the wave continuous while the frequency moves.
            phases[p] += kTwoPi * f / kSampleRate;
            v += PartialGain(partials[p], t) * std::sin(phases[p]);
        }
        out[size_t(i)] = float(v * Envelope(i, count, attack, release));
    }
    return out;
}

Samples NoiseBurst(NoiseSource& noise, double seconds, double attack, double decay) {
    const int count = SamplesFor(seconds);
    Samples out(static_cast<size_t>(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // decay must be above zero. Here it is the time to fall to 1/e, not to a third as in
        // Partial.
        const double e = (attack > 0 && t < attack ? t / attack : 1.0) * std::exp(-t / decay);
        out[size_t(i)] = float(noise.Next() * e * Envelope(i, count, 0, 0.005));
    }
    return out;
}

std::vector<Partial> BellPartials(double decay) {
    return {{1.0, 1.0, decay},
            {2.0, 0.5, decay * 0.6},
            {2.76, 0.35, decay * 0.45},
            {5.40, 0.18, decay * 0.25},
            {8.93, 0.08, decay * 0.15}};
}

std::vector<Partial> MarimbaPartials() {
    return {{1.0, 1.0, 0.35}, {3.93, 0.25, 0.08}, {9.7, 0.06, 0.03}};
}

std::vector<Partial> BrassPartials() {
    std::vector<Partial> p;
    // Held harmonics that weaken with height: the second has gain 1 / 1.14, about 0.88, and the
    // tenth about 0.08.
    for (int h = 1; h <= 10; ++h)
        p.push_back({double(h), 1.0 / (1.0 + 0.35 * (h - 1) * (h - 1) * 0.4), 0});
    return p;
}

void LowPass(Samples& s, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
    double y = 0;
    for (float& v : s) {
        y += a * (v - y);
        v = float(y);
    }
}

void HighPass(Samples& s, double cutoff) {
    // Subtracting the low-passed copy leaves what lies above the cutoff.
    Samples low = s;
    LowPass(low, cutoff);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] -= low[i];
}

Samples BandPass(const Samples& s, double centre, double q) {
    const double w = kTwoPi * centre / kSampleRate;
    const double alpha = std::sin(w) / (2 * q);
    const double b0 = alpha, b2 = -alpha, a0 = 1 + alpha, a1 = -2 * std::cos(w), a2 = 1 - alpha;
    Samples out(s.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double x = s[i];
        const double y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        out[i] = float(y);
    }
    return out;
}

void MixAt(Samples& target, const Samples& source, double atSeconds, double gain) {
    const size_t start = size_t(SamplesFor(atSeconds));
    // source must not be the same vector as target, since this resize would change both.
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (size_t i = 0; i < source.size(); ++i)
        target[start + i] += float(source[i] * gain);
}

void AddRoom(Samples& s, double wet, double tailSeconds) {
    const Samples dry = s;
    s.resize(s.size() + size_t(SamplesFor(tailSeconds)), 0.0f);
    // Echo times that share no common beat, so the tail smears instead of fluttering.
    const double delays[] = {0.029, 0.041, 0.053, 0.067, 0.083};
    for (double d : delays) {
        double gain = wet;
        // Echoes are made from the dry copy, so they don't feed one another. Each start lies
        // before tailSeconds, so the resize above already has room for it.
        for (double at = d; at < tailSeconds; at += d * 1.7, gain *= 0.55) {
            Samples echo = dry;
            LowPass(echo, 3500);
            MixAt(s, echo, at, gain / 5.0);
        }
    }
}

void Finish(Samples& s, double peak) {
    float top = 0;
    for (float v : s)
        top = std::max(top, std::abs(v));
    // A silent clip is left alone, which avoids dividing by zero.
    if (top > 0)
        for (float& v : s)
            v = float(v * peak / top);
    // A clip shorter than 10 ms fades over its whole length; the last sample becomes exactly zero.
    const size_t fade = std::min(s.size(), size_t(SamplesFor(0.01)));
    for (size_t i = 0; i < fade; ++i)
        s[s.size() - 1 - i] *= float(i) / float(fade);
}

double NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and 12 steps double it, so note 81 gives 880.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

}  // namespace assetgen
