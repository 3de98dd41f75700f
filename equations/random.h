#pragma once

#include <cstdint>

// The game's one random source, a small linear congruential generator.
class CRandom {
public:
    // Seeds from the local time of day: hour + minute + second, so 0 to 141.
    CRandom();
    virtual ~CRandom() = default;

    // Advances the state and maps its low 16 bits into [lo, hi]. Any pair is allowed and
    // gives a defined result; only lo <= hi with hi - lo <= 32767 keeps it inside the range.
    std::int32_t Next(std::int32_t lo, std::int32_t hi);

    // Wraps modulo 2^32. Public so that tests and replays can set a sequence.
    std::uint32_t m_nState;
};

extern CRandom g_random;
