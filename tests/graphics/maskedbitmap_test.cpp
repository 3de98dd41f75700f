/*
 * Checks that a transparent draw shows the background exactly where a picture pixel equals the key
 * colour, and that the one-pass draw gives the same pixels as a four-transfer mask-and-XOR
 * reference at every clipping edge. It also checks opaque draws, a failed load and a loaded
 * resource picture. Pictures are built pixel by pixel through Paint or Bits() and drawn onto a
 * Canvas of one colour. Results are then compared row by row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/maskedbitmap.h"
#include "platform/services/resourceids.h"
#include "support/canvas.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;
// One step below white in each channel, so it shows that the key must match exactly, not merely
// come close.
constexpr std::uint32_t kNearWhite = 0xFFFEFEFE;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr COLORREF kWhiteKey = RGB(255, 255, 255);
constexpr COLORREF kBlackKey = RGB(0, 0, 0);

// A one-row picture of the given pixels.
void Paint(CMaskedBitmap& picture, std::initializer_list<std::uint32_t> pixels) {
    // A one-row bitmap as wide as the list, then filled left to right along row 0.
    picture.CreateCompatibleBitmap(nullptr, static_cast<int>(pixels.size()), 1);
    int x = 0;
    for (const std::uint32_t p : pixels) {
        picture.SetPixel(x++, 0, p);
    }
}

TEST(DrawTransparent, OnlyTheKeyColourLetsTheBackgroundThrough) {
    CMaskedBitmap picture;
    Paint(picture, {kWhite, kNearWhite, kRed, kBlack, kWhite});
    Canvas screen(7, 1, kBlue);
    // Drawn at x 1 on a 7-wide canvas: the keyed pixels land on columns 1 and 5 and stay blue, as
    // do the untouched columns 0 and 6.
    picture.DrawTransparent(&screen.dc, 1, 0, kWhiteKey);
    EXPECT_EQ(screen.Row(0),
              (std::vector<std::uint32_t>{kBlue, kBlue, kNearWhite, kRed, kBlack, kBlue, kBlue}));
}

// The second draw names black as the key, yet white is still cut out and black still drawn, so the
// mask built on the first draw is reused.
TEST(DrawTransparent, KeepsTheMaskOfTheFirstKeyWhateverLaterDrawsPass) {
    CMaskedBitmap picture;
    Paint(picture, {kWhite, kBlack});
    Canvas screen(2, 2, kBlue);
    picture.DrawTransparent(&screen.dc, 0, 0, kWhiteKey);
    picture.DrawTransparent(&screen.dc, 0, 1, kBlackKey);
    EXPECT_EQ(screen.Row(0), (std::vector<std::uint32_t>{kBlue, kBlack}));
    EXPECT_EQ(screen.Row(1), (std::vector<std::uint32_t>{kBlue, kBlack}));
}

TEST(DrawTransparent, BlackKeyMakesBlackTransparentForTheTadpoles) {
    CMaskedBitmap picture;
    Paint(picture, {kBlack, 0xFF010101, kWhite});
    Canvas screen(3, 1, kRed);
    // With a black key only exact black is cut out; 0xFF010101, one step away, is drawn.
    picture.DrawTransparent(&screen.dc, 0, 0, kBlackKey);
    EXPECT_EQ(screen.Row(0), (std::vector<std::uint32_t>{kRed, 0xFF010101, kWhite}));
}

// The four block transfers through a work bitmap that the one-pass draw stands for.
void DrawThroughWorkBitmap(CMaskedBitmap& picture, CDC& screen, int x, int y, COLORREF key) {
    // The picture's own size, so every transfer below covers the whole picture.
    const int w = picture.Width();
    const int h = picture.Height();
    CDC image, mask, black, work;
    CBitmap bmMask, bmBlack, bmWork;
    for (CDC* dc : {&image, &mask, &black, &work}) {
        dc->CreateCompatibleDC(&screen);
    }
    image.SelectObject(&picture);
    bmMask.CreateBitmap(w, h, 1, 1);
    mask.SelectObject(&bmMask);
    // The image context's background colour decides which pixels turn white in the monochrome copy
    // below, which makes the mask 1 exactly where the key is.
    image.SetBkColor(key);
    mask.BitBlt(0, 0, w, h, &image, 0, 0, SRCCOPY);
    bmBlack.CreateCompatibleBitmap(&image, w, h);
    black.SelectObject(&bmBlack);
    black.BitBlt(0, 0, w, h, &image, 0, 0, SRCCOPY);
    // Clears the keyed pixels of the colour copy to black, leaving the picture with black where
    // the key was.
    black.BitBlt(0, 0, w, h, &mask, 0, 0, DSTANDNOTSRC);
    bmWork.CreateCompatibleBitmap(&image, w, h);
    work.SelectObject(&bmWork);
    // The transfers work on a copy of the screen area under the picture, so each edge is clipped
    // by the screen copy rather than by the work bitmap.
    work.BitBlt(0, 0, w, h, &screen, x, y, SRCCOPY);
    // ANDing in the mask keeps the screen under the keyed pixels and blacks out the rest.
    work.BitBlt(0, 0, w, h, &mask, 0, 0, SRCAND);
    // XOR with the blacked-out copy fills the blacked-out places with the picture and leaves the
    // keyed places unchanged, since XOR with black changes nothing.
    work.BitBlt(0, 0, w, h, &black, 0, 0, SRCINVERT);
    screen.BitBlt(x, y, w, h, &work, 0, 0, SRCCOPY);
}

TEST(DrawTransparent, GivesTheSamePixelsAsTheFourBlockTransfersAtEveryEdge) {
    CMaskedBitmap picture;
    picture.CreateCompatibleBitmap(nullptr, 7, 5);
    for (int i = 0; i < 35; ++i) {
        // Every third pixel is the white key and the others vary with i, so both kinds meet every
        // edge.
        picture.Bits()[i] =
            i % 3 == 0 ? kWhite : 0xFF000000 | static_cast<std::uint32_t>(i * 0x050709);
    }
    // Placements cover fully inside, clipped off each side, partly off two sides at once, and
    // fully off: at (-7,-5) the 7x5 picture ends at column and row 0.
    const CPoint places[] = {{2, 2}, {-3, 1}, {1, -2}, {8, 4}, {6, 9}, {-7, -5}, {-2, -1}};
    for (const CPoint& at : places) {
        Canvas fused(12, 10, 0), reference(12, 10, 0);
        // Distinct background pixels show any pixel that lands in the wrong place.
        for (int i = 0; i < 120; ++i) {
            fused.bitmap.Bits()[i] = reference.bitmap.Bits()[i] =
                0xFF000000 | static_cast<std::uint32_t>(i * 0x020301);
        }
        picture.DrawTransparent(&fused.dc, at.x, at.y, kWhiteKey);
        DrawThroughWorkBitmap(picture, reference.dc, at.x, at.y, kWhiteKey);
        for (int y = 0; y < 10; ++y) {
            EXPECT_EQ(fused.Row(y), reference.Row(y)) << at.x << "," << at.y << " row " << y;
        }
    }
}

// The draws must leave the picture deselected and the screen holding its own bitmap; the second
// transparent draw runs with a mask already built.
TEST(MaskedBitmap, LeavesNoBitmapSelectedAfterEitherDraw) {
    CMaskedBitmap picture;
    Paint(picture, {kWhite, kRed});
    Canvas screen(2, 1, kBlue);
    picture.DrawOpaque(&screen.dc, 0, 0);
    EXPECT_FALSE(picture.IsSelected());
    picture.DrawTransparent(&screen.dc, 0, 0, kWhiteKey);
    EXPECT_FALSE(picture.IsSelected());
    picture.DrawTransparent(&screen.dc, 0, 0, kWhiteKey);
    EXPECT_FALSE(picture.IsSelected());
    EXPECT_EQ(screen.dc.GetCurrentBitmap(), &screen.bitmap);
}

TEST(MaskedBitmap, OpaqueDrawCopiesEveryPixelKeyColourIncluded) {
    CMaskedBitmap picture;
    Paint(picture, {kWhite, kRed});
    Canvas screen(3, 1, kBlue);
    // The transparent draw at x 1 leaves column 1 blue and puts red at 2; the opaque draw then
    // writes white and red over columns 0 and 1.
    picture.DrawTransparent(&screen.dc, 1, 0, kWhiteKey);
    picture.DrawOpaque(&screen.dc, 0, 0);
    EXPECT_EQ(screen.Row(0), (std::vector<std::uint32_t>{kWhite, kRed, kRed}));
}

TEST(MaskedBitmap, AMissingPictureLoadsNothingAndDrawsNothing) {
    CMaskedBitmap picture;
    // An id with no picture fails and leaves the picture null, so both draws leave the canvas
    // untouched.
    EXPECT_FALSE(picture.LoadFromResource(9999));
    EXPECT_TRUE(picture.IsNull());
    Canvas screen(2, 1, kBlue);
    picture.DrawOpaque(&screen.dc, 0, 0);
    picture.DrawTransparent(&screen.dc, 0, 0, kWhiteKey);
    EXPECT_EQ(screen.Row(0), (std::vector<std::uint32_t>{kBlue, kBlue}));
}

TEST(MaskedBitmap, LoadsAResourcePictureOpaque) {
    CMaskedBitmap picture;
    ASSERT_TRUE(picture.LoadFromResource(kBonusBallPicture.first));
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Height(), 64);
    EXPECT_FALSE(picture.IsMonochrome());
    // Every loaded pixel must have full alpha.
    for (int i = 0; i < 64 * 64; ++i) {
        ASSERT_EQ(picture.Bits()[i] >> 24, 0xFFu);
    }
}

}  // namespace
