#include "platform/audio/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {
// A sound as the game's are made: a tone that fades to silence in its last samples.
std::vector<std::uint8_t> FadingTone(std::size_t size) {
    std::vector<std::uint8_t> samples(size, 128);
    for (std::size_t i = 0; i + 8 < size; ++i) {
        samples[i] = static_cast<std::uint8_t>(i % 2 == 0 ? 200 : 56);
    }
    return samples;
}

struct Case {
    std::size_t size;
    std::uint32_t sourceRate;
    std::uint32_t deviceRate;
    std::size_t frames;  // worked out by hand: round(size * deviceRate / sourceRate)
};

// The game's short cues (22,253 and 22,254 Hz) and its music (44,100 Hz) at the rates devices
// open with; the first rows are the wrong-answer buzz, 1,664 samples or 0.0748 s.
constexpr Case kCases[] = {
    {1664, 22253, 44100, 3298},     {1664, 22253, 48000, 3589}, {7573, 22254, 44100, 15007},
    {7573, 22254, 48000, 16334},    {1544, 22253, 22050, 1530}, {23031 - 44, 44100, 44100, 22987},
    {105561, 44100, 48000, 114896}, {1, 22253, 44100, 2},       {1, 44100, 8000, 0},
    {0, 22253, 44100, 0},
};
}  // namespace

TEST(ConvertToDevice, EverySoundLastsAsLongAsItsRateAndLengthSay) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << c.size << " samples at " << c.sourceRate << " to " << c.deviceRate);
        EXPECT_EQ(ConvertedFrameCount(c.size, c.sourceRate, c.deviceRate), c.frames);
        for (int channels : {1, 2}) {
            const std::vector<std::int16_t> out =
                ConvertToDevice(FadingTone(c.size), c.sourceRate, c.deviceRate, channels);
            EXPECT_EQ(out.size(), c.frames * static_cast<std::size_t>(channels));
        }
        const double seconds = static_cast<double>(c.size) / c.sourceRate;
        const double deviceSeconds = static_cast<double>(c.frames) / c.deviceRate;
        EXPECT_LE(std::abs(seconds - deviceSeconds), 0.5 / c.deviceRate);
    }
}

TEST(ConvertToDevice, KeepsTheFirstAndLastSampleSoASilentEndStaysSilent) {
    for (const Case& c : kCases) {
        if (c.frames < 2) {
            continue;
        }
        SCOPED_TRACE(::testing::Message() << c.size << " samples to " << c.deviceRate);
        const std::vector<std::int16_t> out =
            ConvertToDevice(FadingTone(c.size), c.sourceRate, c.deviceRate, 1);
        EXPECT_EQ(out.front(), c.size > 8 ? (200 - 128) * 256 : 0);
        // The fade's eight silent samples last longer than a frame at any of these rates.
        EXPECT_EQ(out.back(), 0);
        EXPECT_EQ(out[out.size() - 2], 0);
    }
}

TEST(ConvertToDevice, SameRateCopiesAndOtherRatesInterpolateBetweenNeighbours) {
    const std::vector<std::uint8_t> ramp = {0, 64, 128, 192, 255};
    EXPECT_EQ(ConvertToDevice(ramp, 22050, 22050, 1),
              (std::vector<std::int16_t>{-32768, -16384, 0, 16384, 32512}));
    // Five samples become nine frames: every other frame lies halfway between two samples.
    EXPECT_EQ(
        ConvertToDevice(ramp, 11025, 19845, 1),
        (std::vector<std::int16_t>{-32768, -24576, -16384, -8192, 0, 8192, 16384, 24448, 32512}));
    // Each frame goes to every channel alike.
    EXPECT_EQ(ConvertToDevice({{0, 255}}, 8000, 8000, 3),
              (std::vector<std::int16_t>{-32768, -32768, -32768, 32512, 32512, 32512}));
}

TEST(ConvertToDevice, ASteadyLevelStaysSteadyAtEveryRate) {
    const std::vector<std::uint8_t> level(999, 140);
    for (std::uint32_t deviceRate : {8000u, 22050u, 44100u, 48000u, 96000u}) {
        for (std::int16_t sample : ConvertToDevice(level, 22253, deviceRate, 1)) {
            ASSERT_EQ(sample, 12 * 256) << deviceRate;
        }
    }
}
