#pragma once

#include <cstdint>

// White noise from a fixed seed, so every build writes the same sounds.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_nState(seed != 0 ? seed : 1u) {}

    // Uniform in -1..1.
    float Next();

private:
    std::uint32_t m_nState;
};
