/*
 * Checks how CBitmapStrip counts and loads frames from a list of picture IDs or from a PictureRun,
 * how StepFrame walks those frames, and how the draw calls behave when the current index has no
 * frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/bitmapstrip.h"
#include "platform/services/resourceids.h"
#include "support/canvas.h"

namespace {

// The sitting frog's six pictures, the bonus ball's one and the pond's one.
constexpr int kFrog0 = kDiduPictures.Frame(0);
constexpr int kFrog2 = kDiduPictures.Frame(2);
constexpr int kBall = kBonusBallPicture.first;

std::vector<int> Steps(CBitmapStrip& strip, int count) {
    std::vector<int> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(strip.StepFrame());
    }
    return frames;
}

TEST(BitmapStrip, StepFrameShowsTheEndFramesTwiceInARow) {
    CBitmapStrip frog{kFrog0, kFrog0 + 1, kFrog2, kFrog2 + 1, kFrog2 + 2, kFrog2 + 3, 0, 0, 0, 0, 0,
                      0,      0,          0,      0,          0,          0,          0, 0, 0, 0};
    EXPECT_EQ(frog.m_nFrames, 6);
    // Six frames bounce between their ends, with each end repeated once: 1 up to 5, 5 again, back
    // down to 0, 0 again, then up.
    EXPECT_EQ(Steps(frog, 13), (std::vector<int>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1, 0, 0, 1}));

    CBitmapStrip pond{kPondPicture.first};
    EXPECT_EQ(Steps(pond, 3), (std::vector<int>{0, 0, 0}));

    // With no frames at all, StepFrame keeps returning 0.
    CBitmapStrip none{0, 0};
    EXPECT_EQ(none.m_nFrames, 0);
    EXPECT_EQ(Steps(none, 2), (std::vector<int>{0, 0}));
}

TEST(BitmapStrip, CountsEveryNonzeroIdUpToTheTwentyFirstMissingOrNot) {
    // 9999 is counted and given an empty bitmap in its slot; the 0 leaves its slot null, yet
    // kFrog2 after it still counts, so m_nFrames is 3 while slot 2 is empty.
    CBitmapStrip strip{kFrog0, 9999, 0, kFrog2};
    EXPECT_EQ(strip.m_nFrames, 3);
    EXPECT_NE(strip.m_pFrames[1], nullptr);
    EXPECT_TRUE(strip.m_pFrames[1]->IsNull());
    EXPECT_EQ(strip.m_pFrames[2], nullptr);

    CBitmapStrip longer{kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0,
                        kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0,
                        kFrog0, kFrog0, kFrog0, kFrog0, kFrog0, kFrog0};
    EXPECT_EQ(longer.m_nFrames, 21);
}

TEST(BitmapStrip, ARunOfPicturesLoadsItsFramesInOrderUpToTheTwentyFirst) {
    CBitmapStrip frog(kDiduPictures);
    ASSERT_EQ(frog.m_nFrames, 6);
    for (int k = 0; k < 6; ++k) {
        CMaskedBitmap expected;
        ASSERT_TRUE(expected.LoadFromResource(181 + k));
        EXPECT_EQ(frog.m_pFrames[static_cast<std::size_t>(k)]->Pixel(30, 30),
                  expected.Pixel(30, 30))
            << k;
    }
    EXPECT_EQ(frog.m_pFrames[6], nullptr);

    // Thirty pictures are capped at 21; slot 21 exists and stays null.
    CBitmapStrip longer(PictureRun{kFrog0, 30});
    EXPECT_EQ(longer.m_nFrames, 21);
    EXPECT_EQ(longer.m_pFrames[21], nullptr);
}

TEST(BitmapStrip, DrawsTheCurrentFrameAndNothingWhereThereIsNoFrame) {
    CBitmapStrip strip{kBall, 0, kBall};
    Canvas screen(70, 70, 0xFF0000FF);
    // Slot 1 is null and -4 lies outside the strip, so neither draw may change the canvas.
    strip.m_nCurrent = 1;
    strip.DrawFrame(&screen.dc, 0, 0);
    strip.m_nCurrent = -4;
    strip.DrawFrameKeyed(&screen.dc, 0, 0, RGB(255, 255, 255));
    EXPECT_EQ(screen.bitmap.Pixel(32, 32), 0xFF0000FFu);

    strip.m_nCurrent = 2;
    // Drawing at (3, 3) shifts the frame, so canvas pixel (35, 35) shows the frame's own pixel
    // (32, 32).
    strip.DrawFrame(&screen.dc, 3, 3);
    EXPECT_EQ(screen.bitmap.Pixel(35, 35), strip.m_pFrames[2]->Pixel(32, 32));
}

}  // namespace
