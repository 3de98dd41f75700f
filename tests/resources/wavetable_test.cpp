/*
 * Checks each row of kWaveTable against the WAVE resource of the same id, fetched through
 * FindResource, LoadResource and LockResource. The bytes must form a canonical 8-bit mono PCM file
 * with a 44-byte header and the listed size, rate and length. The sound must start and end near
 * the 128 midpoint, stay clear of the extremes, and be accepted by ParseWave. The helpers read
 * little-endian fields and four-character tags at fixed offsets of the returned span. Other tests
 * pin which lookups come back null or empty, and that loading twice returns the same bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "platform/audio/resources.h"
#include "platform/audio/wavedata.h"
#include "platform/services/resourceids.h"
#include "platform/storage/littleendian.h"
#include "support/wavetable.h"

namespace {
std::span<const std::uint8_t> WaveBytes(int id) {
    return LockResource(LoadResource(FindResource(id, "WAVE")));
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    // subspan bounds the read to the four bytes that start at `at`.
    return ReadLittleEndian<std::uint32_t>(b.subspan(at, 4).data());
}

// The 16-bit field is widened to 32 bits so it compares directly with the unsigned literals in the
// tests.
std::uint32_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return ReadLittleEndian<std::uint16_t>(b.subspan(at, 2).data());
}

std::string Tag(std::span<const std::uint8_t> b, std::size_t at) {
    return {b.begin() + static_cast<std::ptrdiff_t>(at),
            b.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}
}  // namespace

TEST(WaveTable, EveryWaveIsCanonicalPcm8MonoOfTheListedSizeRateAndLength) {
    for (const WaveRow& row : kWaveTable) {
        SCOPED_TRACE("WAVE " + std::to_string(row.id));
        const std::span<const std::uint8_t> b = WaveBytes(row.id);
        ASSERT_EQ(b.size(), static_cast<std::size_t>(row.bytes));
        // There is one byte per sample, so for example a 1044-byte resource holds 1000 samples.
        const auto samples = static_cast<std::uint32_t>(row.bytes - 44);
        EXPECT_EQ(Tag(b, 0), "RIFF");
        // The RIFF size counts the 36 header bytes after its own field, plus the samples.
        EXPECT_EQ(Le32(b, 4), 36 + samples);
        EXPECT_EQ(Tag(b, 8), "WAVE");
        EXPECT_EQ(Tag(b, 12), "fmt ");
        EXPECT_EQ(Le32(b, 16), 16u);
        EXPECT_EQ(Le16(b, 20), 1u) << "PCM";
        EXPECT_EQ(Le16(b, 22), 1u) << "mono";
        EXPECT_EQ(Le32(b, 24), static_cast<std::uint32_t>(row.rate));
        // At one byte per mono sample, the bytes per second equal the sample rate.
        EXPECT_EQ(Le32(b, 28), static_cast<std::uint32_t>(row.rate)) << "bytes per second";
        EXPECT_EQ(Le16(b, 32), 1u) << "block align";
        EXPECT_EQ(Le16(b, 34), 8u) << "bits";
        EXPECT_EQ(Tag(b, 36), "data");
        EXPECT_EQ(Le32(b, 40), samples);
        // The length is rounded to the nearest millisecond, so for example 11025 samples at 22050
        // Hz gives 500.
        const double seconds = static_cast<double>(samples) / row.rate;
        EXPECT_EQ(std::lround(seconds * 1000.0), row.milliseconds);
    }
}

TEST(WaveTable, EverySoundStartsAndEndsSilentWithoutClipping) {
    for (const WaveRow& row : kWaveTable) {
        SCOPED_TRACE("WAVE " + std::to_string(row.id));
        // Skips the canonical 44-byte header to leave only the samples.
        const std::span<const std::uint8_t> data = WaveBytes(row.id).subspan(44);
        ASSERT_FALSE(data.empty());
        // 128 is silence for unsigned 8-bit samples, and allowing one step either way still avoids
        // a click at the start and end.
        EXPECT_NEAR(data.front(), 128, 1);
        EXPECT_NEAR(data.back(), 128, 1);
        const auto [low, high] = std::minmax_element(data.begin(), data.end());
        // 8 and 247 leave headroom below 0 and above 255, where the waveform would be clipped.
        EXPECT_GE(*low, 8);
        EXPECT_LE(*high, 247);
        // A swing of at least 40 separates a real sound from near-silence.
        EXPECT_GE(*high - *low, 40) << "audible, not silence";
    }
}

TEST(WaveTable, TheAudioOutputAcceptsEveryWave) {
    for (const WaveRow& row : kWaveTable) {
        const std::span<const std::uint8_t> b = WaveBytes(row.id);
        const auto parsed = ParseWave(b.data(), b.size());
        ASSERT_TRUE(parsed.has_value()) << "WAVE " << row.id;
        EXPECT_EQ(parsed->rate, static_cast<std::uint32_t>(row.rate));
        EXPECT_EQ(parsed->samples.size(), static_cast<std::size_t>(row.bytes - 44));
    }
}

TEST(WaveTable, OnlyTheWaveTypeFindsAnything) {
    EXPECT_FALSE(FindResource(kWaveBullfrog, "WAVE").IsNull());
    // The type is matched case-sensitively, so lowercase "wave" finds nothing.
    EXPECT_TRUE(FindResource(kWaveBullfrog, "wave").IsNull());
    EXPECT_TRUE(FindResource(kWaveBullfrog, "BITMAP").IsNull());
    EXPECT_TRUE(FindResource(kWaveBullfrog, nullptr).IsNull());
    EXPECT_TRUE(FindResource(223, "WAVE").IsNull());
    EXPECT_TRUE(FindResource(0, "WAVE").IsNull());
    // A null resource handle loads as null, and a null memory handle locks to an empty span.
    EXPECT_TRUE(LoadResource(HRSRC{}).IsNull());
    EXPECT_TRUE(LockResource(HGLOBAL{}).empty());
}

TEST(WaveTable, LoadingTwiceGivesTheSameBytesInPlace) {
    const std::span<const std::uint8_t> first = WaveBytes(332);
    const std::span<const std::uint8_t> second = WaveBytes(332);
    // Equal data pointers show that each load hands back the same stored bytes, not a fresh copy.
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(first.size(), second.size());
}
