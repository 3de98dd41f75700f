// Parses any bytes as a WAVE image and converts what it accepts for a device, as the sound
// player does: no input may crash, read outside the bytes or reach undefined behaviour.
#include <cstdint>
#include <cstdlib>

#include "platform/audio/resample.h"
#include "platform/audio/wavedata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto wave = ParseWave(data, size);
    if (!wave) {
        return 0;
    }
    if (wave->samples.data() < data || wave->samples.data() + wave->samples.size() > data + size) {
        std::abort();
    }
    for (const std::uint32_t deviceRate : {22050u, 48000u}) {
        const auto frames = ConvertToDevice(wave->samples, wave->rate, deviceRate, 2);
        if (frames.size() !=
            2 * ConvertedFrameCount(wave->samples.size(), wave->rate, deviceRate)) {
            std::abort();
        }
    }
    return 0;
}
