#pragma once

#include <cstdint>

// Pseudo-random 64-bit numbers that are the same on every platform and standard library
// (SplitMix64). std:: distributions are not: each library draws its own way.
class TSplitMix {
public:
    explicit TSplitMix(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }

    // In [0, bound), bound > 0; the bias is far below anything a test could notice.
    std::uint64_t Below(std::uint64_t bound) { return Next() % bound; }

private:
    std::uint64_t m_state;
};
