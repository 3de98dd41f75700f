#pragma once

#include <cstdint>
#include <vector>

// A canonical WAVE file of `samples` unsigned 8-bit mono samples at `rate` hertz: a soft
// rising ramp, 44-byte header, no pad byte.
std::vector<std::uint8_t> MakeWave(std::uint32_t rate, std::uint32_t samples);
