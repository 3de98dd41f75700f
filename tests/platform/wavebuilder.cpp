/*
 * Builds a test WAVE image from a repeating ramp of 8-bit samples, and MakeWaveFile wraps it with
 * the header.
 */
#include "wavebuilder.h"

#include "wavefile.h"

std::vector<std::uint8_t> MakeWave(std::uint32_t rate, std::uint32_t samples) {
    std::vector<std::uint8_t> ramp;
    for (std::uint32_t i = 0; i < samples; ++i) {
        ramp.push_back(static_cast<std::uint8_t>(128 + (i % 16)));
    }
    return MakeWaveFile(rate, ramp);
}
