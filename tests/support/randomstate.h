#pragma once

#include <cstdint>

#include "equations/random.h"
#include "support/scopedvalue.h"

// The shared random source's state for one test: seeded as the test says, and put back as it
// was when the guard goes, so no test leaves its draws to the next.
class RandomStateGuard {
public:
    RandomStateGuard() = default;
    explicit RandomStateGuard(std::uint32_t nSeed) { Seed(nSeed); }

    // Sets the state and returns it.
    std::uint32_t Seed(std::uint32_t nSeed) { return g_random.m_nState = nSeed; }

private:
    ScopedValue<std::uint32_t> m_saved{g_random.m_nState};
};
