#include "platform/audio/resample.h"

#include <algorithm>

namespace {
constexpr int kSilence8 = 128;
constexpr int kScale8To16 = 256;

int Centred(std::uint8_t sample) {
    return (sample - kSilence8) * kScale8To16;
}

// Output frame `frame` of `frames` lies frame * (size - 1) / (frames - 1) source samples in,
// so the first and the last output frames are the first and the last source samples exactly.
// Integer arithmetic throughout: no position drifts over a long sound.
std::int16_t SampleAt(std::span<const std::uint8_t> samples, std::uint64_t frame,
                      std::uint64_t frames) {
    const std::uint64_t span = std::max<std::uint64_t>(frames - 1, 1);
    const std::uint64_t position = frame * (samples.size() - 1);
    const std::size_t index = position / span;
    const std::int64_t fraction = position % span;
    const std::int64_t from = Centred(samples[index]);
    const std::int64_t to = fraction == 0 ? from : Centred(samples[index + 1]);
    return static_cast<std::int16_t>(from +
                                     (to - from) * fraction / static_cast<std::int64_t>(span));
}
}  // namespace

std::size_t ConvertedFrameCount(std::size_t frames, std::uint32_t sourceRate,
                                std::uint32_t deviceRate) {
    const std::uint64_t scaled = std::uint64_t{frames} * deviceRate;
    return static_cast<std::size_t>((2 * scaled + sourceRate) / (2 * std::uint64_t{sourceRate}));
}

std::vector<std::int16_t> ConvertToDevice(std::span<const std::uint8_t> samples,
                                          std::uint32_t sourceRate, std::uint32_t deviceRate,
                                          int channels) {
    const std::size_t frames = ConvertedFrameCount(samples.size(), sourceRate, deviceRate);
    std::vector<std::int16_t> out;
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < frames; ++frame) {
        out.insert(out.end(), static_cast<std::size_t>(channels), SampleAt(samples, frame, frames));
    }
    return out;
}
