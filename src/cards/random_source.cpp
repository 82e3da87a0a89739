/*
 * Draws numbers from a seeded multiplicative generator or from the general one, as the mode asks.
 * The seeded state doubles as a flag: 0 means not seeded yet, and the first draw then takes a
 * state from the clock and returns it without stepping.
 */
#include "cards/random_source.h"

#include <algorithm>
#include <cmath>

#include "cards/general_random.h"
#include "platform/clock.h"

namespace {

constexpr int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr int64_t kMultiplier = 16807;

// Any 64-bit number into the generator's range 1 .. 2^31 - 2: the absolute value of the most
// negative number and multiples of the modulus must not overflow or collapse to zero.
int32_t ReduceSeed(int64_t seed) {
    uint64_t magnitude = seed < 0 ? uint64_t(0) - uint64_t(seed) : uint64_t(seed);
    int64_t reduced = int64_t(magnitude % uint64_t(kModulus));
    // A zero state would stay zero under multiplication, so it becomes 1.
    return int32_t(reduced == 0 ? 1 : reduced);
}

}  // namespace

int32_t RandomSource::SeedRandom(int64_t seed) {
    if (seed != 0) m_state = ReduceSeed(seed);
    if (m_state == 0) m_state = ReduceSeed(m_clock.TickCount());
    return m_state;
}

int32_t RandomSource::NextSeeded() {
    if (m_state == 0) {
        m_state = ReduceSeed(m_clock.TickCount());
        return m_state;
    }
    if (m_state < 0) {
        m_state = ReduceSeed(m_state);
        return m_state;
    }
    m_state = int32_t((kMultiplier * int64_t(m_state)) % kModulus);
    return m_state;
}

float RandomSource::RandomSingle(int mode) {
    if (mode == kSeededMode) return static_cast<float>(double(NextSeeded()) * 4.656612873077393e-10);
    return static_cast<float>(m_general.Next());
}

int16_t RandomSource::RandomInt(int a, int b, int mode) {
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    const double r = RandomSingle(mode);
    const int n = int(std::floor(double(hi - lo + 1) * r + lo));
    // Rounding to float can make the draw exactly 1.0: for 1 to 6 that gives 7, which is cut back
    // to 6.
    return int16_t(std::min(hi, n));
}
