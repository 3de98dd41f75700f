#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The sample data of a WAVE file in the one format the game's sounds use: unsigned 8-bit mono
// PCM. `samples` points into the bytes that were parsed.
struct WaveData {
    std::uint32_t rate = 0;  // hertz, 1000..192000
    std::span<const std::uint8_t> samples;
};

// Reads a RIFF WAVE image without reading past `size` bytes: a "fmt " chunk, then a "data"
// chunk; other chunks are skipped. Nothing when the bytes are not such a file, are in another
// format, or the data chunk runs past the end (a truncated file). A data chunk longer than
// kMaxWaveSamples is refused too.
std::optional<WaveData> ParseWave(const std::uint8_t* bytes, std::size_t size);

constexpr std::size_t kMaxWaveSamples = std::size_t{16} << 20;
