// The general-purpose random generator: every random choice except the shuffle.
// The program seeds it from the clock; tests seed it themselves so games repeat.
#pragma once

#include <cstdint>
#include <random>

class GeneralRandom {
public:
    explicit GeneralRandom(uint64_t seed = 1) : m_engine(seed) {}
    void Reseed(uint64_t seed) { m_engine.seed(seed); }
    // Uniform in [0, 1).
    double Next() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};
