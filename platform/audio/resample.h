#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Converting the game's unsigned 8-bit mono sounds to what an audio device plays: signed
// 16-bit samples at the device's rate, the same sample in each of its channels.

// round(frames * deviceRate / sourceRate): the frames a sound lasts at the device's rate, so
// that it plays exactly as long as its own rate and length say. Rates are positive.
std::size_t ConvertedFrameCount(std::size_t frames, std::uint32_t sourceRate,
                                std::uint32_t deviceRate);

// The whole sound, ConvertedFrameCount frames interleaved for `channels` (1..8), by linear
// interpolation between neighbouring source samples. Nothing is held back: the first and the
// last output frames are the first and the last source samples, so a sound that ends in
// silence ends in silence on the device too.
std::vector<std::int16_t> ConvertToDevice(std::span<const std::uint8_t> samples,
                                          std::uint32_t sourceRate, std::uint32_t deviceRate,
                                          int channels);
