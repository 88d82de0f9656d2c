#pragma once

#include <cstdint>

// The drill's one source of chance: a 32-bit linear congruential generator
// whose sequence is fixed, so a seeded shuffle is reproducible in tests.
class Random {
public:
    static constexpr int kMax = 32767;

    explicit Random(std::uint32_t seed = 1) : m_state(seed) {}
    void Seed(std::uint32_t seed) { m_state = seed; }

    // 0 .. kMax: bits 16 to 30 of the next state.
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7fff);
    }

    // 0 .. n - 1 from one draw, scaled as draw x n / 32768.
    int Below(int n) { return static_cast<int>(static_cast<std::int64_t>(Next()) * n / (kMax + 1)); }

private:
    std::uint32_t m_state;
};
