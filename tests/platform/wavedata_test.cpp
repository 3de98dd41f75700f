/*
 * Checks ParseWave against images from MakeWave. A valid file must yield its rate and a sample
 * span that points into the caller's own buffer, not a copy. A chunk placed before the data must
 * be skipped together with its pad byte. Every damaged variant must be refused. Each damage edits
 * a 100-sample image at the fixed offsets of a canonical header: 4 RIFF size, 16 fmt size, 20
 * format, 22 channels, 24 rate, 32 block align, 34 bits and 40 data size.
 */
#include "platform/audio/wavedata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/littleendian.h"
#include "wavebuilder.h"

namespace {
// Overwrites four bytes in place, little-endian, so `at + 4` must lie within the buffer.
void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    WriteLittleEndian(v, b.data() + at);
}

void Set16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v) {
    WriteLittleEndian(v, b.data() + at);
}

// Cuts the file after its first `n` bytes.
void Keep(std::vector<std::uint8_t>& b, std::size_t n) {
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(n), b.end());
}

using Damage = std::function<void(std::vector<std::uint8_t>&)>;
}  // namespace

TEST(ParseWave, ReadsRateAndSamplesInPlace) {
    const std::vector<std::uint8_t> wave = MakeWave(22253, 101);
    const auto parsed = ParseWave(wave.data(), wave.size());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->rate, 22253u);
    // The samples start right after the 44-byte header of the caller's buffer.
    EXPECT_EQ(parsed->samples.data(), wave.data() + 44);
    EXPECT_EQ(parsed->samples.size(), 101u);
}

TEST(ParseWave, SkipsOtherChunksWithTheirPadByte) {
    std::vector<std::uint8_t> wave = MakeWave(8000, 10);
    // An odd-sized chunk of 3 bytes is followed by one pad byte, so it takes 8 + 3 + 1 = 12 bytes
    // in all.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 puts the chunk between the fmt chunk and the data chunk.
    wave.insert(wave.begin() + 36, list.begin(), list.end());
    // The RIFF size counts everything after its own 8 bytes, so it must grow with the inserted
    // chunk, or the data would fall outside the RIFF.
    Set32(wave, 4, static_cast<std::uint32_t>(wave.size() - 8));
    const auto parsed = ParseWave(wave.data(), wave.size());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->samples.size(), 10u);
    // The data now begins at 44 + 12 = 56.
    EXPECT_EQ(parsed->samples.data(), wave.data() + 44 + list.size());
}

TEST(ParseWave, RefusesAnythingButWholeUnsigned8BitMonoPcm) {
    const struct {
        const char* what;
        Damage damage;
    } kCases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"header cut short", [](auto& b) { Keep(b, 11); }},
        {"no fmt or data chunk", [](auto& b) { Keep(b, 12); }},
        {"not RIFF", [](auto& b) { b[0] = 'X'; }},
        {"not WAVE", [](auto& b) { b[8] = 'X'; }},
        {"float samples", [](auto& b) { Set16(b, 20, 3); }},
        {"stereo", [](auto& b) { Set16(b, 22, 2); }},
        {"16-bit", [](auto& b) { Set16(b, 34, 16); }},
        {"block align 2", [](auto& b) { Set16(b, 32, 2); }},
        {"rate 0", [](auto& b) { Set32(b, 24, 0); }},
        {"rate far too high", [](auto& b) { Set32(b, 24, 0xFFFFFFFFu); }},
        {"fmt chunk too small", [](auto& b) { Set32(b, 16, 14); }},
        {"no fmt chunk before the data", [](auto& b) { b[12] = 'x'; }},
        {"data cut short", [](auto& b) { Keep(b, b.size() - 10); }},
        {"data size past the end", [](auto& b) { Set32(b, 40, 0xFFFFFFFFu); }},
        {"RIFF size ends inside the header", [](auto& b) { Set32(b, 4, 0); }},
        {"RIFF size ends before the data", [](auto& b) { Set32(b, 4, 36 + 5); }},
        {"data longer than the limit",
         [](auto& b) {
             // Filling with 128 (silence) keeps the header intact, so only the sample count is at
             // fault.
             b.resize(44 + kMaxWaveSamples + 1, 128);
             // Both the RIFF size and the data size match the enlarged buffer, so the limit is the
             // only reason left to refuse the file.
             Set32(b, 4, static_cast<std::uint32_t>(b.size() - 8));
             Set32(b, 40, static_cast<std::uint32_t>(kMaxWaveSamples + 1));
         }},
    };
    for (const auto& c : kCases) {
        std::vector<std::uint8_t> wave = MakeWave(22253, 100);
        c.damage(wave);
        EXPECT_FALSE(ParseWave(wave.data(), wave.size()).has_value()) << c.what;
    }
    // A null pointer must be refused even when its claimed size is nonzero.
    EXPECT_FALSE(ParseWave(nullptr, 100).has_value());
}
