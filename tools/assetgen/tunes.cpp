// The jukebox's tunes, composed here: each is a chord progression in two eight-bar sections,
// a melody made up over it from a fixed seed (chord tones on the strong beats, steps between),
// an accompaniment pattern, a bass line and sometimes soft brushes. Sections repeat in a song
// form so the tunes have something to come back to.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio_catalog.h"
#include "midi_file.h"
#include "producers.h"
#include "synth.h"

namespace assetgen {

namespace {

// Turns a table of styles into MIDI songs. MakeTunes checks each style's title and playing time,
// then has a Composer build the song and writes it under Music. Compose makes the two section
// melodies once, then lays the form down twice along a running beat position, placing melody notes
// and calling Backing for each bar. Pitches start as scale steps and become MIDI keys through
// StepSemitones. Rhythm, melody and loudness all draw from one seeded noise source, so the order
// of calls is part of how each tune sounds.
enum class Accompaniment { Waltz, Arpeggio, Alberti, Bossa, Block };
enum class BassLine { Root, Walking, Bossa, Held };

// The rows in Styles fill this by position, so a field moved or inserted here shifts their values.
// Both sections need eight degrees, because MakeMelody reads bars 0 to 7 by index.
struct Style {
    std::string title;
    uint32_t seed;
    int bpm;
    int beatsPerBar;
    int tonic;  // MIDI note of the key's tonic near middle C
    bool minor;
    std::vector<int> sectionA;  // one scale degree (0 = I) per bar, eight bars
    std::vector<int> sectionB;
    // Only the letters A and B work: Compose looks each one up in its map of melodies, and at()
    // throws for others.
    std::string form;  // sections in order, e.g. "AABA"
    // Adds a fourth note to ChordKeys; the melody still aims for root, third and fifth.
    bool sevenths;
    int melodyProgram, harmonyProgram, accompanimentProgram, bassProgram;
    Accompaniment accompaniment;
    BassLine bass;
    bool brushes;
    int padProgram = -1;  // a quiet held chord under everything, or none
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

struct MelodyNote {
    // MakeMelody keeps this within 0 to 11, but the second voice subtracts 2, so the pitch code
    // has to cope with negative steps too.
    int step;       // scale steps above the melody's tonic
    double beat;    // from the start of the section
    double length;  // beats
};

class Composer {
public:
    explicit Composer(const Style& style) : m_style(style), m_noise(style.seed) {}

    MidiSong Compose() {
        MidiSong song;
        song.title = m_style.title;
        song.beatsPerMinute = m_style.bpm;
        song.beatsPerBar = m_style.beatsPerBar;
        MidiPart melody{"Melody", 0, m_style.melodyProgram, 104, 64, 50, {}};
        MidiPart harmony{"Harmony", 1, m_style.harmonyProgram, 80, 40, 50, {}};
        MidiPart accompaniment{"Accompaniment", 2, m_style.accompanimentProgram, 82, 84, 45, {}};
        MidiPart bass{"Bass", 3, m_style.bassProgram, 96, 60, 30, {}};
        // A style without a pad holds -1, which is no MIDI program, so 0 fills the field and the
        // part is left out at the end.
        MidiPart pad{"Pad", 4, std::max(0, m_style.padProgram), 52, 64, 70, {}};
        // Channel 9, counted from zero, is General MIDI's percussion channel, where the keys
        // Backing uses select drum sounds instead of pitches.
        MidiPart drums{"Brushes", 9, 0, 60, 70, 30, {}};

        // Braced lists evaluate left to right, so section A takes its draws from the noise before
        // B. A returning section replays the same notes, with only the loudness varied.
        const std::map<char, std::vector<MelodyNote>> tunes = {{'A', MakeMelody(m_style.sectionA)},
                                                               {'B', MakeMelody(m_style.sectionB)}};
        const double bar = m_style.beatsPerBar;
        double at = 0;
        // Two bars of accompaniment on the tonic to set the pace.
        for (int i = 0; i < 2; ++i, at += bar)
            Backing({0}, at, accompaniment, bass, pad, drums, i == 0);
        const std::string form = m_style.form + m_style.form;
        for (size_t s = 0; s < form.size(); ++s) {
            const std::vector<int>& chords = form[s] == 'A' ? m_style.sectionA : m_style.sectionB;
            const bool secondTime = s >= m_style.form.size();
            for (const MelodyNote& n : tunes.at(form[s])) {
                // The beat counts from the section's start, so dividing by the bar length finds
                // the chord: beat 7.5 in three-four time falls in bar 2.
                const int degree = chords[size_t(n.beat / bar)];
                const int accent = std::fmod(n.beat, bar) == 0 ? 8 : 0;
                Add(melody, at + n.beat, n.length * 0.95, MelodyKey(n.step, degree), 84 + accent + Jitter());
                // The second time round a second voice joins a third below.
                if (secondTime)
                    Add(harmony, at + n.beat, n.length * 0.95, MelodyKey(n.step - 2, degree), 62 + Jitter());
            }
            for (size_t b = 0; b < chords.size(); ++b, at += bar)
                Backing({chords[b]}, at, accompaniment, bass, pad, drums, b % 4 == 0);
        }
        // The ending: the tonic chord held under the melody's last note.
        const std::vector<int> tonic = ChordKeys(0, 55);
        for (int key : tonic)
            Add(accompaniment, at, bar * 2, key, 70);
        Add(bass, at, bar * 2, BassKey(0), 84);
        // Step 7 is the tonic an octave up: with a tonic of 65 this is 65 + 12 + 12 = 89.
        Add(melody, at, bar * 2, MelodyKey(7, 0), 80);
        if (m_style.padProgram >= 0)
            for (int key : tonic)
                Add(pad, at, bar * 2, key, 50);

        for (MidiPart* p : {&melody, &harmony, &accompaniment, &bass})
            song.parts.push_back(std::move(*p));
        if (m_style.padProgram >= 0) song.parts.push_back(std::move(pad));
        if (m_style.brushes) song.parts.push_back(std::move(drums));
        return song;
    }

    // Has to agree with what Compose lays down: two bars of lead-in, two of ending, and the form
    // played twice at eight bars a section. Six sections in three-four at 144 beats a minute give
    // 4 + 96 = 100 bars, or 125 seconds.
    double Seconds() const {
        const double bars = 4 + 2.0 * m_style.form.size() * 8;
        return bars * m_style.beatsPerBar * 60.0 / m_style.bpm;
    }

private:
    // The cast drops the fraction towards zero, so small draws of either sign leave the loudness
    // unchanged.
    int Jitter() { return int(m_noise.Uniform(-6, 6)); }

    // Rounds from the absolute beat, so errors don't build up along the song. A length of at least
    // one tick keeps a note from vanishing, and velocity stays above 0 because MIDI reads a
    // note-on at 0 as a note-off.
    static void Add(MidiPart& part, double beat, double length, int key, int velocity) {
        part.notes.push_back({std::llround(beat * kTicksPerBeat),
                              std::max<int64_t>(1, std::llround(length * kTicksPerBeat)), key,
                              std::clamp(velocity, 1, 127)});
    }

    // The key's pitch class of a scale step; over the dominant a minor key raises its seventh.
    int StepSemitones(int step, int degree) const {
        // Floor, not integer division, so steps below the tonic land in the octave beneath: step
        // -1 gives octave -1 and index 6, which in major is -12 + 11 = -1 semitone.
        const int octave = int(std::floor(step / 7.0));
        const int index = step - octave * 7;
        int semis = (m_style.minor ? kMinor : kMajor)[index];
        // Step 6 is the third of the chord on degree 4, so this makes that chord major: 10 becomes
        // 11. Melody, harmony and bass pass the bar's degree as well, so they agree with it.
        if (m_style.minor && degree == 4 && index == 6) semis += 1;
        return octave * 12 + semis;
    }

    int MelodyKey(int step, int degree) const { return m_style.tonic + 12 + StepSemitones(step, degree); }

    // The chord's notes (root, third, fifth, and the seventh when the style has them), each
    // placed in the octave from low upwards so the hand barely moves between chords.
    std::vector<int> ChordKeys(int degree, int low) const {
        std::vector<int> keys;
        const int count = m_style.sevenths ? 4 : 3;
        for (int i = 0; i < count; ++i) {
            // Stacks every other scale step, then folds each note into low to low + 11. With tonic
            // 65 and low 55 the tonic triad 65, 69, 72 becomes 65, 69, 60. The order stays root,
            // third, fifth, not lowest to highest, and the patterns in Backing index it that way.
            int key = m_style.tonic + StepSemitones(degree + 2 * i, degree);
            while (key < low)
                key += 12;
            while (key >= low + 12)
                key -= 12;
            keys.push_back(key);
        }
        return keys;
    }

    // The second argument counts scale steps above the chord's root, so 4 is its fifth. The result
    // is folded into 38 to 49: with tonic 65 the root sounds at 41 and the fifth at 48.
    int BassKey(int degree, int above = 0) const {
        int key = m_style.tonic + StepSemitones(degree + above, degree);
        while (key < 38)
            key += 12;
        while (key >= 50)
            key -= 12;
        return key;
    }

    // Chord tones as scale steps within the melody's range.
    std::vector<int> ChordSteps(int degree) const {
        std::vector<int> steps;
        for (int s = -2; s <= 12; ++s) {
            // The second remainder brings negative differences into 0 to 6, since % keeps the sign
            // in C++.
            const int rel = ((s - degree) % 7 + 7) % 7;
            if (rel == 0 || rel == 2 || rel == 4) steps.push_back(s);
        }
        return steps;
    }

    int NearestChordStep(int current, int degree, bool preferRoot) {
        std::vector<int> steps = ChordSteps(degree);
        std::stable_sort(steps.begin(), steps.end(), [&](int a, int b) {
            // Distance is doubled so that the extra 1 for a note other than the root only settles
            // ties. From step 1 over degree 0, step 0 costs 2 and step 2 costs 3, so the root
            // wins, yet a nearer third or fifth still beats it. Without the preference, the stable
            // sort leaves ties to the lower step.
            const int da = std::abs(a - current) * 2 + (preferRoot && ((a - degree) % 7 + 7) % 7 != 0);
            const int db = std::abs(b - current) * 2 + (preferRoot && ((b - degree) % 7 + 7) % 7 != 0);
            return da < db;
        });
        // Mostly the nearest, sometimes the next nearest for a leap.
        const int pick = preferRoot ? 0 : (m_noise.Uniform(0, 1) < 0.7 ? 0 : 1);
        // Candidates run from -2 to 12, so the clamp holds the line within the range MakeMelody
        // steps through.
        return std::clamp(steps[size_t(pick)], 0, 11);
    }

    std::vector<double> Rhythm(int barInSection) {
        const bool waltz = m_style.beatsPerBar == 3;
        // Bars 3 and 7 close the two half-phrases on a long note and take no draw from the noise.
        if (barInSection == 7) return {double(m_style.beatsPerBar)};
        if (barInSection == 3) return waltz ? std::vector<double>{1, 2} : std::vector<double>{1, 1, 2};
        // Each row has to add up to the bar, four beats here and three below, or the melody would
        // leave a hole or run over the next bar.
        static const std::vector<std::vector<double>> kFour = {
            {1, 1, 1, 1},     {2, 1, 1},        {1, 1, 2},          {1.5, 0.5, 1, 1},
            {0.5, 0.5, 1, 2}, {1, 0.5, 0.5, 2}, {1, 1, 0.5, 0.5, 1}};
        static const std::vector<std::vector<double>> kThree = {
            {1, 1, 1}, {2, 1}, {1.5, 0.5, 1}, {1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}};
        const auto& set = waltz ? kThree : kFour;
        // Taking 0.001 off the top keeps the truncated index inside the table: with seven rows the
        // limit is 6.999, which gives 6.
        return set[size_t(m_noise.Uniform(0, double(set.size()) - 0.001))];
    }

    std::vector<MelodyNote> MakeMelody(const std::vector<int>& chords) {
        std::vector<MelodyNote> notes;
        int current = 4;
        int direction = 1;
        std::vector<std::vector<double>> rhythms;
        for (int b = 0; b < 8; ++b) {
            // The second half echoes the first half's rhythm, so the phrase is heard as one.
            rhythms.push_back(b >= 4 && b < 7 ? rhythms[size_t(b - 4)] : Rhythm(b));
            double beat = b * double(m_style.beatsPerBar);
            const std::vector<double>& rhythm = rhythms.back();
            for (size_t i = 0; i < rhythm.size(); ++i) {
                // In practice the half-beat notes are the weak ones, unless they open the bar. In
                // 1.5, 0.5, 1, 1 only the second note moves by step; the others go to chord tones.
                const bool strong =
                    i == 0 || rhythm[i] >= 1.5 || (std::fmod(beat, 1.0) == 0 && rhythm[i] >= 1);
                if (b == 7) {
                    current = NearestChordStep(current, chords[7], true);
                } else if (strong) {
                    // The root is favoured only on the section's opening note. Starting from step
                    // 4 over degree 3, steps 3 and 5 are equally near and 3 is taken.
                    current = NearestChordStep(current, chords[size_t(b)], i == 0 && b == 0);
                } else {
                    if (m_noise.Uniform(0, 1) < 0.3) direction = -direction;
                    // Turns back at the edges, after the random turn, so the step stays within 0
                    // to 11: from 0 heading down it goes to 1.
                    if (current + direction < 0 || current + direction > 11) direction = -direction;
                    current += direction;
                }
                notes.push_back({current, beat, rhythm[i]});
                beat += rhythm[i];
            }
        }
        return notes;
    }

    // Adds one bar of every backing part from beat at onwards. Only the first entry of degrees is
    // read, so the list must not be empty.
    void Backing(const std::vector<int>& degrees, double at, MidiPart& accompaniment, MidiPart& bass,
                 MidiPart& pad, MidiPart& drums, bool phraseStart) {
        const int degree = degrees[0];
        const int beats = m_style.beatsPerBar;
        const std::vector<int> chord = ChordKeys(degree, 55);
        const int v = 58;
        switch (m_style.accompaniment) {
            case Accompaniment::Waltz:
                for (int beat = 1; beat < beats; ++beat)
                    for (int key : chord)
                        Add(accompaniment, at + beat, 0.8, key, v + Jitter());
                break;
            case Accompaniment::Arpeggio: {
                std::vector<int> up = chord;
                up.push_back(chord[0] + 12);
                // Position 3 is the root an octave up for a triad, but the seventh when the style
                // has sevenths.
                const std::vector<int> order = {0, 1, 2, 3, 2, 1, 0, 1};
                for (int e = 0; e < beats * 2; ++e)
                    Add(accompaniment, at + e * 0.5, 0.9,
                        up[size_t(order[size_t(e) % order.size()]) % up.size()], v - 6 + Jitter());
                break;
            }
            case Accompaniment::Alberti: {
                // Root, fifth, third, fifth, by position in ChordKeys.
                const int pattern[4] = {0, 2, 1, 2};
                for (int e = 0; e < beats * 2; ++e)
                    Add(accompaniment, at + e * 0.5, 0.5, chord[size_t(pattern[e % 4])], v - 8 + Jitter());
                break;
            }
            case Accompaniment::Bossa: {
                const double hits[] = {0, 1.5, 3, 5, 6.5};  // eighths of a bar, bossa style
                for (double h : hits)
                    if (h < beats * 2)
                        for (int key : chord)
                            Add(accompaniment, at + h * 0.5, 0.7, key, v - 4 + Jitter());
                break;
            }
            case Accompaniment::Block:
                for (int key : chord)
                    Add(accompaniment, at, beats - 0.1, key, v - 10 + Jitter());
                break;
        }
        switch (m_style.bass) {
            case BassLine::Root:
                Add(bass, at, 0.9, BassKey(degree), 80 + Jitter());
                if (beats == 4) Add(bass, at + 2, 0.9, BassKey(degree, 4), 72 + Jitter());
                break;
            case BassLine::Walking: {
                // Scale steps above the root: root, third, fifth, sixth.
                const int walk[4] = {0, 2, 4, 5};
                for (int beat = 0; beat < beats; ++beat)
                    Add(bass, at + beat, 0.9, BassKey(degree, walk[beat % 4]), 76 + Jitter());
                break;
            }
            case BassLine::Bossa:
                // These offsets reach beat 3.5 and so count on a four-beat bar.
                Add(bass, at, 1.4, BassKey(degree), 80 + Jitter());
                Add(bass, at + 1.5, 0.45, BassKey(degree, 4), 70 + Jitter());
                Add(bass, at + 2, 1.4, BassKey(degree, 4), 76 + Jitter());
                Add(bass, at + 3.5, 0.45, BassKey(degree), 70 + Jitter());
                break;
            case BassLine::Held:
                Add(bass, at, beats - 0.05, BassKey(degree), 70 + Jitter());
                break;
        }
        if (m_style.padProgram >= 0)
            for (int key : ChordKeys(degree, 60))
                Add(pad, at, beats, key, 44);
        if (m_style.brushes) {
            for (int e = 0; e < beats * 2; ++e)
                Add(drums, at + e * 0.5, 0.25, 42, (e % 2 == 0 ? 44 : 30) + Jitter());  // closed hi-hat
            Add(drums, at + beats - 1, 0.25, 37, 50 + Jitter());                        // side stick
            if (phraseStart) Add(drums, at, 1, 49, 36);                                 // a light crash
        }
    }

    // A reference, so the style has to outlive the composer; in MakeTunes the loop keeps the list
    // alive.
    const Style& m_style;
    // One running sequence for the whole song: adding, removing or reordering a draw changes
    // everything that follows it, even with the same seed.
    NoiseSource m_noise;
};

// Each title must also be in kTuneNames and becomes the file's name. Rows that stop at the brushes
// flag keep padProgram at -1 and so have no pad.
std::vector<Style> Styles() {
    using A = Accompaniment;
    using B = BassLine;
    return {
        {"Parlour Waltz",
         101,
         144,
         3,
         65,
         false,
         {0, 5, 1, 4, 0, 5, 4, 0},
         {3, 3, 0, 0, 1, 4, 0, 4},
         "AABAAB",
         false,
         71,
         40,
         0,
         32,
         A::Waltz,
         B::Root,
         false},
        {"Evening Stroll",
         202,
         104,
         4,
         67,
         false,
         {0, 5, 1, 4, 0, 5, 4, 0},
         {3, 2, 1, 4, 5, 1, 4, 4},
         "AABA",
         true,
         11,
         24,
         24,
         32,
         A::Arpeggio,
         B::Walking,
         true},
        {"Lantern Light",
         303,
         76,
         4,
         57,
         true,
         {0, 5, 2, 4, 0, 3, 4, 0},
         {3, 0, 3, 4, 5, 2, 4, 4},
         "ABA",
         false,
         73,
         68,
         46,
         42,
         A::Arpeggio,
         B::Held,
         false,
         48},
        {"Card Room Bossa",
         404,
         126,
         4,
         60,
         false,
         {1, 4, 0, 0, 5, 1, 4, 0},
         {3, 3, 2, 5, 1, 4, 0, 4},
         "AABA",
         true,
         65,
         73,
         24,
         32,
         A::Bossa,
         B::Bossa,
         true},
        {"Hearthside Minuet",
         505,
         112,
         3,
         62,
         false,
         {0, 4, 0, 4, 0, 3, 4, 0},
         {4, 4, 0, 4, 5, 1, 4, 4},
         "AABAB",
         false,
         68,
         40,
         6,
         42,
         A::Alberti,
         B::Root,
         false},
        {"Sunday Promenade",
         606,
         108,
         4,
         58,
         false,
         {0, 3, 4, 0, 5, 1, 4, 0},
         {3, 4, 2, 5, 1, 4, 0, 4},
         "AABA",
         false,
         12,
         71,
         0,
         45,
         A::Alberti,
         B::Root,
         false},
    };
}

}  // namespace

void MakeTunes(const std::filesystem::path& dataRoot) {
    for (const Style& style : Styles()) {
        if (std::find(kTuneNames.begin(), kTuneNames.end(), style.title) == kTuneNames.end())
            throw std::runtime_error(style.title + " is not in the tune list");
        Composer composer(style);
        // Worked out from the style alone, so an unsuitable length stops the run before that tune
        // is composed or written.
        const double seconds = composer.Seconds();
        // Long enough to settle into, short enough that the jukebox moves on.
        if (seconds < 60 || seconds > 180)
            throw std::runtime_error(style.title + " lasts " + std::to_string(seconds) + " seconds");
        WriteMidi(dataRoot / "Music" / (style.title + ".mid"), composer.Compose());
    }
}

}  // namespace assetgen
