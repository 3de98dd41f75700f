#include "wavefile.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
}

void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Byte by byte: GCC 12 warns falsely about a range insert into a reserved vector.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

std::uint8_t ToByte(float sample) {
    const long level = 128 + std::lround(std::clamp(sample, -1.0f, 1.0f) * 119.0f);
    return static_cast<std::uint8_t>(level);
}
}  // namespace

std::vector<std::uint8_t> EncodeWave(const Sound& sound) {
    const auto samples = static_cast<std::uint32_t>(sound.Size());
    const auto rate = static_cast<std::uint32_t>(sound.Rate());
    std::vector<std::uint8_t> out;
    out.reserve(44 + samples);
    PutTag(out, "RIFF");
    Put32(out, 36 + samples);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    Put32(out, rate);  // bytes per second
    Put16(out, 1);     // bytes per sample frame
    Put16(out, 8);     // bits per sample
    PutTag(out, "data");
    Put32(out, samples);
    for (const float s : sound.Samples()) {
        out.push_back(ToByte(s));
    }
    return out;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
