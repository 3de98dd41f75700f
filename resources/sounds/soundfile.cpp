/*
 * Turns a finished Sound into the bytes of a WAVE file and writes them to disk.
 */
#include "soundfile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "wavefile.h"

namespace {
std::uint8_t ToByte(float sample) {
    // Maps -1..1 onto 9..247 around 128; e.g. 0.55 gives 128 + lround(65.45) = 193.
    const long level = 128 + std::lround(std::clamp(sample, -1.0f, 1.0f) * 119.0f);
    return static_cast<std::uint8_t>(level);
}
}  // namespace

std::vector<std::uint8_t> EncodeWave(const Sound& sound) {
    std::vector<std::uint8_t> samples;
    samples.reserve(sound.Size());
    for (const float s : sound.Samples()) {
        samples.push_back(ToByte(s));
    }
    return MakeWaveFile(static_cast<std::uint32_t>(sound.Rate()), samples);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // The stream is checked after writing, so a failed open and a failed write both return false.
    return static_cast<bool>(file);
}
