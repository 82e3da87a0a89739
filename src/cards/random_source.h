// The two random sources: the seeded Park-Miller generator that shuffles (one seed gives one
// deal on every machine) and the general generator the host provides for everything else.
#pragma once

#include <cstdint>

class GeneralRandom;
class TickClock;

inline constexpr int kSeededMode = -1;  // RandomSingle/RandomInt mode that draws from the seeded generator

class RandomSource {
public:
    // The clock seeds the generator when no seed is given; the general generator serves mode 0.
    RandomSource(const TickClock& clock, GeneralRandom& general) : m_clock(clock), m_general(general) {}

    // A non-zero seed replaces the state (reduced into 1 .. 2147483646); a zero state is then
    // taken from the tick clock. Answers the state.
    int32_t SeedRandom(int64_t seed);
    int32_t State() const { return m_state; }

    // Mode -1: the seeded generator; any other mode: the host's general generator.
    float RandomSingle(int mode);
    int16_t RandomInt(int a, int b, int mode);

    void SetDealSeed(int32_t seed) { m_dealSeed = seed; }
    int32_t GetDealSeed() const { return m_dealSeed; }

private:
    int32_t NextSeeded();

    const TickClock& m_clock;
    GeneralRandom& m_general;
    int32_t m_state = 0;
    int32_t m_dealSeed = 0;
};
