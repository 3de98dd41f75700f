/*
 * Checks the drawing layer: BitBlt's raster operations on colour and monochrome bitmaps and the
 * conversions between them, and clipping against both surfaces up to int limits. It also covers
 * overlapping copies inside one bitmap, refused operations and contexts without bitmaps, and
 * BlitMasked driven by a CMaskRuns. FillSolidRect, SelectObject's bookkeeping and a window context
 * that reports changed rectangles to a presenter are checked too. Each test builds small Canvas
 * surfaces and reads pixels or rows back; monochrome pixels read as 0 or 1.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/drawing/maskruns.h"
#include "support/canvas.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// One pixel's case: the operation, the destination before, the source, and the destination
// expected after.
struct RopCase {
    std::uint32_t rop;
    std::uint32_t dest;
    std::uint32_t source;
    std::uint32_t expected;
};

TEST(BitBlt, ColourRasterOperationsCombinePixelsAndStayOpaque) {
    // Per channel, SRCAND gives 0x12 & 0x0F = 0x02, SRCINVERT gives 0x12 ^ 0x0F = 0x1D, and
    // DSTANDNOTSRC gives 0x12 & ~0x0F = 0x10. The white cases show that alpha stays 0xFF even
    // where XOR would clear it.
    const RopCase cases[] = {
        {SRCCOPY, 0xFF123456, 0xFF0F0F0F, 0xFF0F0F0F},
        {SRCAND, 0xFF123456, 0xFF0F0F0F, 0xFF020406},
        {SRCINVERT, 0xFF123456, 0xFF0F0F0F, 0xFF1D3B59},
        {DSTANDNOTSRC, 0xFF123456, 0xFF0F0F0F, 0xFF103050},
        {SRCINVERT, kWhite, kWhite, kBlack},
        {DSTANDNOTSRC, kWhite, kWhite, kBlack},
    };
    for (const RopCase& c : cases) {
        Canvas dest(1, 1, c.dest);
        Canvas source(1, 1, c.source);
        EXPECT_TRUE(dest.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, c.rop));
        EXPECT_EQ(dest.bitmap.Pixel(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST(BitBlt, MonochromeRasterOperationsKeepBlackAndWhite) {
    const RopCase cases[] = {
        {SRCCOPY, 1, 0, 0},      {SRCAND, 1, 0, 0},    {SRCAND, 1, 1, 1},
        {SRCINVERT, 1, 1, 0},    {SRCINVERT, 0, 1, 1}, {DSTANDNOTSRC, 1, 1, 0},
        {DSTANDNOTSRC, 1, 0, 1},
    };
    for (const RopCase& c : cases) {
        Canvas dest(1, 1, c.dest, true);
        Canvas source(1, 1, c.source, true);
        dest.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, c.rop);
        EXPECT_EQ(dest.bitmap.Pixel(0, 0), c.expected) << std::hex << c.rop;
    }
}

TEST(BitBlt, ColourToMonochromeIsWhiteExactlyWhereTheSourceBackgroundColourIs) {
    Canvas source(4, 1, kBlack);
    // Only the pixel exactly equal to the source's background colour becomes 1: 0xFF102031 is one
    // step off and gives 0, as does white.
    source.SetRow(0, {0xFF102030, 0xFF102031, 0xFFFFFFFF, 0xFF102030});
    source.dc.SetBkColor(RGB(0x10, 0x20, 0x30));
    Canvas mask(4, 1, 0, true);
    mask.dc.BitBlt(0, 0, 4, 1, &source.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(mask.Row(0), (std::vector<std::uint32_t>{1, 0, 0, 1}));
}

TEST(BitBlt, MonochromeToColourUsesTheDestinationTextAndBackgroundColours) {
    Canvas mask(2, 1, 0, true);
    mask.SetRow(0, {0, 1});
    Canvas dest(2, 1, kBlue);
    dest.dc.SetTextColor(RGB(255, 0, 0));
    dest.dc.SetBkColor(RGB(0, 255, 0));
    dest.dc.BitBlt(0, 0, 2, 1, &mask.dc, 0, 0, SRCCOPY);
    // Mask 0 takes the destination's text colour (red) and mask 1 its background colour (green).
    EXPECT_EQ(dest.Row(0), (std::vector<std::uint32_t>{kRed, 0xFF00FF00}));

    // With the default colours a mask ANDed in blacks out its black and keeps its white.
    Canvas plain(2, 1, kBlue);
    plain.dc.BitBlt(0, 0, 2, 1, &mask.dc, 0, 0, SRCAND);
    // With the context's default colours, 0 comes in as black and 1 as white, so ANDing keeps
    // kBlue only under the 1.
    EXPECT_EQ(plain.Row(0), (std::vector<std::uint32_t>{kBlack, kBlue}));
}

struct ClipCase {
    // The destination rectangle and the source point that maps to its top-left corner.
    int x, y, width, height, xSrc, ySrc;
};

// Every destination pixel is either the source pixel it maps to, where that lies inside both
// surfaces and the transfer's rectangle, or left alone.
TEST(BitBlt, ClipsToBothSurfacesAtEveryEdge) {
    // The later cases give zero and negative widths, which draw nothing, and corners and sizes at
    // INT_MIN and INT_MAX, where a naive sum of position and size would overflow.
    const ClipCase cases[] = {
        {0, 0, 4, 3, 0, 0},
        {-2, 0, 4, 3, 0, 0},
        {0, -2, 4, 3, 0, 0},
        {3, 0, 4, 3, 0, 0},
        {0, 2, 4, 3, 0, 0},
        {0, 0, 4, 3, -1, 0},
        {0, 0, 4, 3, 0, -2},
        {0, 0, 4, 3, 2, 1},
        {1, 1, 9, 9, 1, 0},
        {-1, -1, 2, 2, 3, 2},
        {5, 0, 4, 3, 0, 0},
        {0, 0, 0, 3, 0, 0},
        {0, 0, -4, 3, 0, 0},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MAX, 0, INT_MAX, 3, INT_MIN, 0},
    };
    for (const ClipCase& c : cases) {
        Canvas source(4, 3, 0);
        for (int i = 0; i < 12; ++i) {
            source.bitmap.Bits()[i] = 0xFF000000 | static_cast<std::uint32_t>(i + 1);
        }
        // The destination is wider than the source, so the two surfaces clip differently, and the
        // white fill never matches a source value.
        Canvas dest(5, 3, kWhite);
        dest.dc.BitBlt(c.x, c.y, c.width, c.height, &source.dc, c.xSrc, c.ySrc, SRCCOPY);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Worked out in long long so that the int-limit cases cannot overflow while
                // deciding which pixels should change.
                const long long dx = static_cast<long long>(x) - c.x;
                const long long dy = static_cast<long long>(y) - c.y;
                const long long sx = dx + c.xSrc;
                const long long sy = dy + c.ySrc;
                const bool inside = dx >= 0 && dy >= 0 && dx < c.width && dy < c.height &&
                                    sx >= 0 && sy >= 0 && sx < 4 && sy < 3;
                const std::uint32_t expected =
                    inside ? source.bitmap.Pixel(static_cast<int>(sx), static_cast<int>(sy))
                           : kWhite;
                EXPECT_EQ(dest.bitmap.Pixel(x, y), expected)
                    << "case " << c.x << "," << c.y << " " << c.width << "x" << c.height << " from "
                    << c.xSrc << "," << c.ySrc << " at " << x << "," << y;
            }
        }
    }
}

TEST(BitBlt, CopyWithinOneBitmapReadsTheSourceBeforeOverwritingIt) {
    Canvas canvas(4, 2, 0);
    canvas.SetRow(0, {kRed, kBlue, kWhite, kBlack});
    canvas.SetRow(1, {kBlack, kBlack, kBlack, kBlack});
    // Shifting the row right by one within itself gives red, red, blue, white. Copying pixel by
    // pixel from the left would instead spread red across the whole row.
    canvas.dc.BitBlt(1, 0, 3, 1, &canvas.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.Row(0), (std::vector<std::uint32_t>{kRed, kRed, kBlue, kWhite}));
    canvas.dc.BitBlt(0, 1, 4, 1, &canvas.dc, 0, 0, SRCCOPY);
    EXPECT_EQ(canvas.Row(1), canvas.Row(0));
}

// Blocks moved down, up and diagonally inside one bitmap, their rows overlapping: every pixel
// ends as the source held it before the copy, as if the source were read first.
TEST(BitBlt, CopyWithinOneBitmapKeepsOverlappingRowsWhole) {
    const struct {
        int x, y, width, height, xSrc, ySrc;
    } cases[] = {
        {0, 1, 4, 3, 0, 0},  // down one row
        {0, 0, 4, 3, 0, 1},  // up one row
        {1, 1, 3, 3, 0, 0},  // down and right
        {0, 0, 3, 3, 1, 1},  // up and left
        {0, 2, 3, 2, 1, 1},  // down and left
    };
    for (const auto& c : cases) {
        Canvas canvas(4, 4, 0);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Each pixel holds 16y + x, so every value is distinct and shows where it came
                // from.
                canvas.bitmap.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(16 * y + x));
            }
        }
        std::vector<std::vector<std::uint32_t>> before;
        for (int y = 0; y < 4; ++y) {
            before.push_back(canvas.Row(y));
        }
        canvas.dc.BitBlt(c.x, c.y, c.width, c.height, &canvas.dc, c.xSrc, c.ySrc, SRCCOPY);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
                const std::uint32_t expected =
                    inside ? before[static_cast<std::size_t>(c.ySrc + y - c.y)]
                                   [static_cast<std::size_t>(c.xSrc + x - c.x)]
                           : before[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                EXPECT_EQ(canvas.bitmap.Pixel(x, y), expected)
                    << "copy to " << c.x << "," << c.y << " from " << c.xSrc << "," << c.ySrc
                    << ": pixel " << x << "," << y;
            }
        }
    }
}

TEST(BitBlt, RefusesUnknownOperationsAndContextsWithoutBitmaps) {
    Canvas dest(1, 1, kBlue);
    Canvas source(1, 1, kRed);
    // An operation the blit does not handle fails. So do a null source, a source context never
    // created and a destination never created, and none of them touch the destination.
    EXPECT_FALSE(dest.dc.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, 0x00BB0226));
    EXPECT_FALSE(dest.dc.BitBlt(0, 0, 1, 1, nullptr, 0, 0, SRCCOPY));
    CDC uncreated;
    EXPECT_FALSE(dest.dc.BitBlt(0, 0, 1, 1, &uncreated, 0, 0, SRCCOPY));
    EXPECT_FALSE(uncreated.BitBlt(0, 0, 1, 1, &source.dc, 0, 0, SRCCOPY));
    EXPECT_EQ(dest.bitmap.Pixel(0, 0), kBlue);
}

// Under a white mask pixel a black picture pixel keeps the destination and any other colour is
// XORed in; under a black one the picture replaces it; clipped at both ends of the row.
TEST(BlitMasked, CopiesUnderBlackAndInvertsUnderWhiteOnlyWhereThePictureIsNotBlack) {
    Canvas picture(5, 1, 0), mask(5, 1, 0, true);
    picture.SetRow(0, {0xFF000000, 0xFF00FF00, 0xFF0000FF, 0xFF000000, 0xFF123456});
    mask.SetRow(0, {1, 1, 0, 0, 1});
    // The runs are built once from the picture and its mask, then reused at each position.
    const CMaskRuns runs(picture.bitmap, mask.bitmap);
    struct Case {
        int x;
        std::vector<std::uint32_t> row;
    };
    const Case cases[] = {
        {0, {0xFF808080, 0xFF807F80, 0xFF0000FF, 0xFF000000, 0xFF92B4D6}},
        {-2, {0xFF0000FF, 0xFF000000, 0xFF92B4D6, 0xFF808080, 0xFF808080}},
        {3, {0xFF808080, 0xFF808080, 0xFF808080, 0xFF808080, 0xFF807F80}},
    };
    for (const Case& c : cases) {
        Canvas screen(5, 1, 0xFF808080);
        EXPECT_TRUE(screen.dc.BlitMasked(c.x, 0, picture.bitmap, runs));
        EXPECT_EQ(screen.Row(0), c.row) << c.x;
    }
}

TEST(FillSolidRect, FillsTheClippedAreaAndBecomesTheBackgroundColour) {
    Canvas canvas(3, 2, kWhite);
    // Columns -5 to 1 clip to 0 and 1, and rows 1 to 40 clip to row 1 alone.
    canvas.dc.FillSolidRect(-5, 1, 7, 40, RGB(255, 0, 0));
    EXPECT_EQ(canvas.Row(0), (std::vector<std::uint32_t>{kWhite, kWhite, kWhite}));
    EXPECT_EQ(canvas.Row(1), (std::vector<std::uint32_t>{kRed, kRed, kWhite}));
    EXPECT_EQ(canvas.dc.GetBkColor(), RGB(255, 0, 0));

    Canvas mono(2, 1, 0, true);
    // On a monochrome surface a light fill sets 1 and a dark one sets 0.
    mono.dc.FillSolidRect(CRect(0, 0, 1, 1), RGB(250, 250, 250));
    mono.dc.FillSolidRect(CRect(1, 0, 2, 1), RGB(20, 20, 20));
    EXPECT_EQ(mono.Row(0), (std::vector<std::uint32_t>{1, 0}));

    // Wider and taller than an int can measure: still just the surface, with no overflow.
    Canvas huge(2, 2, kWhite);
    huge.dc.FillSolidRect(CRect(INT_MIN, 1, INT_MAX, INT_MAX), RGB(0, 0, 255));
    EXPECT_EQ(huge.Row(0), (std::vector<std::uint32_t>{kWhite, kWhite}));
    EXPECT_EQ(huge.Row(1), (std::vector<std::uint32_t>{kBlue, kBlue}));
    // A rectangle whose right is left of its left fills nothing, yet the background colour still
    // changes.
    huge.dc.FillSolidRect(CRect(INT_MAX, 0, INT_MIN, 2), RGB(255, 0, 0));
    EXPECT_EQ(huge.Row(1), (std::vector<std::uint32_t>{kBlue, kBlue}));
    EXPECT_EQ(huge.dc.GetBkColor(), RGB(255, 0, 0));
}

TEST(SelectObject, ReturnsThePreviousBitmapAndNullForTheContextsOwn) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // A freshly created context holds its own 1×1 monochrome bitmap. SelectObject reports null
    // while that one is in, and selecting null puts it back.
    ASSERT_NE(dc.GetCurrentBitmap(), nullptr);
    EXPECT_TRUE(dc.GetCurrentBitmap()->IsMonochrome());
    EXPECT_EQ(dc.GetCurrentBitmap()->Width(), 1);

    CBitmap first, second;
    first.CreateCompatibleBitmap(&dc, 2, 2);
    second.CreateCompatibleBitmap(&dc, 2, 2);
    EXPECT_EQ(dc.SelectObject(&first), nullptr);
    EXPECT_TRUE(first.IsSelected());
    EXPECT_EQ(dc.SelectObject(&second), &first);
    EXPECT_FALSE(first.IsSelected());
    EXPECT_EQ(dc.SelectObject(static_cast<CBitmap*>(nullptr)), &second);
    EXPECT_FALSE(second.IsSelected());
    EXPECT_TRUE(dc.GetCurrentBitmap()->IsMonochrome());
}

TEST(SelectObject, ABitmapIsInOneContextAtATimeAndMayDieSelected) {
    CDC a, b;
    a.CreateCompatibleDC(nullptr);
    b.CreateCompatibleDC(nullptr);
    auto bitmap = std::make_unique<CBitmap>();
    bitmap->CreateCompatibleBitmap(&a, 2, 2);
    a.SelectObject(bitmap.get());
    // Selecting into b takes the bitmap out of a. Once it is destroyed while selected, b still
    // holds some bitmap, and a fill on b must not reach the destroyed one.
    b.SelectObject(bitmap.get());
    EXPECT_NE(a.GetCurrentBitmap(), bitmap.get());
    EXPECT_EQ(b.GetCurrentBitmap(), bitmap.get());
    bitmap.reset();
    EXPECT_NE(b.GetCurrentBitmap(), nullptr);
    b.FillSolidRect(0, 0, 5, 5, RGB(1, 2, 3));
}

TEST(WindowDC, PresentsTheClippedAreaOfEveryDrawing) {
    CWindowSurface surface(8, 6);
    std::vector<CRect> presented;
    surface.SetPresenter([&](const CRect& rc) { presented.push_back(rc); });
    CWindowDC dc(surface);
    // The fill from -2 to 2 presents only its clipped part, (0,0)–(2,2).
    dc.FillSolidRect(-2, -2, 4, 4, RGB(9, 9, 9));
    Canvas source(3, 3, kRed);
    // The blit at (6,5) presents (6,5)–(8,6), and the blit at (20,20) lies wholly outside, so it
    // presents nothing.
    dc.BitBlt(6, 5, 3, 3, &source.dc, 0, 0, SRCCOPY);
    dc.BitBlt(20, 20, 3, 3, &source.dc, 0, 0, SRCCOPY);
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0], CRect(0, 0, 2, 2));
    EXPECT_EQ(presented[1], CRect(6, 5, 8, 6));
    EXPECT_EQ(surface.Picture().Pixel(7, 5), kRed);
    EXPECT_EQ(surface.Picture().Pixel(0, 0), 0xFF090909u);
}

// The screen shows the picture already, so a fill presents only the pixels it changed.
TEST(WindowDC, AFillPresentsOnlyWhatItChanged) {
    CWindowSurface surface(8, 6);
    std::vector<CRect> presented;
    surface.SetPresenter([&](const CRect& rc) { presented.push_back(rc); });
    CWindowDC dc(surface);
    // The surface starts black, so a black fill changes no pixel and presents nothing.
    dc.FillSolidRect(0, 0, 8, 6, RGB(0, 0, 0));  // the new picture is black already
    EXPECT_TRUE(presented.empty());

    surface.Picture().SetPixel(2, 1, kRed);
    surface.Picture().SetPixel(5, 3, kRed);
    dc.FillSolidRect(1, 0, 6, 5, RGB(0, 0, 0));
    ASSERT_EQ(presented.size(), 1u);
    // The only changed pixels are (2,1) and (5,3), so the presented area is their bounding box,
    // with right and bottom one past: (2,1)–(6,4).
    EXPECT_EQ(presented[0], CRect(2, 1, 6, 4));
    EXPECT_EQ(surface.Picture().Pixel(2, 1), 0xFF000000u);
    EXPECT_EQ(surface.Picture().Pixel(5, 3), 0xFF000000u);
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 0));
}

}  // namespace
