/*
 * Tests text and line drawing on bitmaps. Font lookup must resolve "palatino bold" at 190 to a
 * bold Palatino-like face and refuse impossible sizes and faces. DrawText must centre, clip and
 * stack lines, fill an opaque background, and redraw a kept mask identically to Qt's first draw.
 * Texts are read as Windows-1252, pens have their width, and a window DC presents each drawing's
 * rectangle. InkBox and AllOpaque are the measuring helpers.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <climits>

#include "platform/drawing/qtbridge.h"
#include "support/canvas.h"

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// The smallest rectangle holding every pixel that is not `background`.
CRect InkBox(const CBitmap& bitmap, std::uint32_t background) {
    // Starts inverted (left at the width, right at 0) so the first ink pixel sets all four edges;
    // with no ink the box stays empty.
    CRect box(bitmap.Width(), bitmap.Height(), 0, 0);
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (bitmap.Pixel(x, y) != background) {
                // Right and bottom are exclusive, hence the + 1.
                box = CRect(std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                            std::max(box.bottom, y + 1));
            }
        }
    }
    return box;
}

bool AllOpaque(const CBitmap& bitmap) {
    // Every pixel must keep alpha 0xFF, so drawing left nothing partly transparent.
    return std::all_of(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height(),
                       [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}

// 240 by 80 white, with a transparent background, so only glyph pixels differ from white.
struct LabelCanvas : Canvas {
    CFont font;
    LabelCanvas() : Canvas(240, 80, kWhite) {
        font.CreatePointFont(190, "palatino bold");
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
    }
};

TEST(CreatePointFont, PalatinoBoldResolvesToAPalatinoCompatibleBoldFaceOf25Pixels) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(190, "palatino bold"));
    EXPECT_EQ(font.PixelSize(), 25);
    EXPECT_TRUE(font.IsBold());
    const QFontInfo info(TextFaceOf(&font).font);
    const QStringList palatinoTwins = {"P052",           "TeX Gyre Pagella",
                                       "URW Palladio L", "Palatino Linotype",
                                       "Book Antiqua",   "Palatino"};
    // Qt names the foundry after the family when two foundries make one: "P052 [urw]".
    const QString family = info.family().section(QStringLiteral(" ["), 0, 0);
    // The section before " [" strips the foundry suffix, so "P052 [urw]" compares as "P052".
    EXPECT_TRUE(palatinoTwins.contains(family)) << info.family().toStdString();
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(info.pixelSize(), 25);
}

TEST(CreatePointFont, RefusesSizesAndFacesItCannotMake) {
    CFont font;
    // Zero, negative and overflowing sizes, a null face and a blank face are each refused; the
    // font stays null after all of them.
    EXPECT_FALSE(font.CreatePointFont(0, "palatino"));
    EXPECT_FALSE(font.CreatePointFont(-190, "palatino"));
    EXPECT_FALSE(font.CreatePointFont(INT_MAX, "palatino"));
    EXPECT_FALSE(font.CreatePointFont(190, nullptr));
    EXPECT_FALSE(font.CreatePointFont(190, "  "));
    EXPECT_TRUE(font.IsNull());
}

TEST(DrawText, CentredSingleLineLandsInsideItsRectangleAroundItsCentre) {
    LabelCanvas canvas;
    CRect rc(20, 10, 220, 70);
    const int height = canvas.dc.DrawText("7 x a", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_GT(height, 20);
    const CRect ink = InkBox(canvas.bitmap, kWhite);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_GE(ink.left, rc.left);
    EXPECT_LE(ink.right, rc.right);
    EXPECT_GE(ink.top, rc.top);
    EXPECT_LE(ink.bottom, rc.bottom);
    // The rectangle's centre is (120, 40).
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 120.0, 3.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 40.0, 5.0);
    EXPECT_TRUE(AllOpaque(canvas.bitmap));
}

TEST(DrawText, TextLargerThanItsRectangleIsClippedToIt) {
    LabelCanvas canvas;
    // A 10 by 10 rectangle, far smaller than the text.
    CRect rc(100, 30, 110, 40);
    canvas.dc.DrawText("a + 3 = 12345", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    const CRect ink = InkBox(canvas.bitmap, kWhite);
    EXPECT_GE(ink.left, rc.left);
    EXPECT_LE(ink.right, rc.right);
    EXPECT_GE(ink.top, rc.top);
    EXPECT_LE(ink.bottom, rc.bottom);
}

TEST(DrawText, WithoutSingleLineStacksLinesFromTheTop) {
    LabelCanvas canvas;
    CRect rc(0, 0, 240, 80);
    // Without DT_SINGLELINE, DT_VCENTER has no effect: the lines start at the top and the height
    // is two lines.
    const int height = canvas.dc.DrawText("1\n2", &rc, DT_VCENTER);
    const int lineHeight = TextFaceOf(&canvas.font).lineHeight;
    EXPECT_EQ(height, 2 * lineHeight);
    const CRect ink = InkBox(canvas.bitmap, kWhite);
    // The first line's ink starts in the upper half of line one, and the second reaches below one
    // and a half lines.
    EXPECT_LT(ink.top, lineHeight / 2);
    EXPECT_GT(ink.bottom, lineHeight + lineHeight / 2);
    // Left aligned, so the short lines end well before x = 40.
    EXPECT_LT(ink.right, 40);
}

TEST(DrawText, OpaqueModeFillsBehindTheTextWithTheBackgroundColour) {
    LabelCanvas canvas;
    canvas.dc.SetBkMode(OPAQUE);
    canvas.dc.SetBkColor(RGB(0, 0, 255));
    CRect rc(0, 0, 240, 80);
    canvas.dc.DrawText("a", &rc, DT_SINGLELINE);
    // The corner lies in the filled background, opaque blue; (200, 60) is far from the one letter
    // and stays white.
    EXPECT_EQ(canvas.bitmap.Pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(canvas.bitmap.Pixel(200, 60), kWhite);
}

// Fills the canvas with the same pixels for the same seed, so that two canvases start alike.
void FillWithNoise(Canvas& canvas, std::uint32_t seed) {
    for (int i = 0; i < canvas.bitmap.Width() * canvas.bitmap.Height(); ++i) {
        // A linear congruential step; its top 24 bits become the colour under full alpha, so one
        // seed always gives the same pixels.
        seed = seed * 1664525u + 1013904223u;
        canvas.bitmap.Bits()[i] = 0xFF000000 | (seed >> 8);
    }
}

struct KeptTextCase {
    const char* text;
    int pointSize;
    COLORREF color;
    unsigned format;
};

// The first draw of a text is Qt's; a second one of the same text in a rectangle of the same
// size comes from its kept mask. Both land on the same background at the same place, inside,
// at the edges (where glyphs would stand at negative coordinates) and clipped by the bitmap.
TEST(DrawText, ATextDrawnAgainFromItsKeptMaskIsPixelForPixelQtsOwn) {
    const KeptTextCase cases[] = {
        {"a + 3", 190, RGB(255, 255, 255), DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"|a - 9| \xF7 3", 140, RGB(0, 0, 0), DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"Munchy", 160, RGB(255, 255, 255), DT_CENTER | DT_VCENTER | DT_SINGLELINE},
        {"Time Bonus", 120, RGB(255, 255, 0), DT_CENTER | DT_SINGLELINE},
        {"Two lines\nof text", 140, RGB(10, 200, 30), DT_CENTER | DT_VCENTER},
    };
    // Places that cross the left, right and top edges of the 240 by 80 bitmap as well as ones
    // inside it.
    const CRect places[] = {{40, 30, 140, 70}, {0, 0, 90, 30},      {3, 2, 40, 20},
                            {-25, 10, 60, 40}, {170, 60, 290, 110}, {20, -12, 140, 14},
                            {150, 0, 220, 70}, {0, 5, 150, 75}};
    int variant = 0;
    for (const KeptTextCase& c : cases) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.pointSize, "palatino bold"));
        for (CRect place : places) {
            // `variant` grows across all cases, so no rectangle size repeats: the `qt` canvas
            // always gets a fresh draw, and `kept` repeats it from the kept mask.
            place.right += ++variant;  // a rectangle size no earlier draw used: Qt draws first
            Canvas qt(240, 80, 0), kept(240, 80, 0);
            for (Canvas* canvas : {&qt, &kept}) {
                // The same seed gives both canvases one background, and the noise exposes any
                // blending difference.
                FillWithNoise(*canvas, 7);
                canvas->dc.SelectObject(&font);
                canvas->dc.SetBkMode(TRANSPARENT);
                canvas->dc.SetTextColor(c.color);
                CRect rc = place;
                canvas->dc.DrawText(c.text, &rc, c.format);
            }
            ASSERT_TRUE(
                std::equal(qt.bitmap.Bits(), qt.bitmap.Bits() + 240 * 80, kept.bitmap.Bits()))
                << c.text << " at " << place.left << "," << place.top;
        }
    }
}

TEST(DrawText, ReadsTextsAsWindows1252) {
    EXPECT_EQ(FromWindows1252("8 \xF7 a"), QString::fromUtf8("8 \u00F7 a"));
    // 0x81 has no character and becomes U+FFFD.
    EXPECT_EQ(FromWindows1252("\x80\x81\x9F"), QString::fromUtf8("\u20AC\uFFFD\u0178"));
}

TEST(LineTo, ASixPixelRedPenDrawsASolidRedBandAndNothingFarFromIt) {
    Canvas canvas(60, 40, kWhite);
    CPen tongue(PS_SOLID, 6, RGB(255, 0, 0));
    canvas.dc.SelectObject(&tongue);
    canvas.dc.MoveTo(10, 20);
    EXPECT_TRUE(canvas.dc.LineTo(50, 20));
    // A 6-pixel pen along y = 20 must cover rows 18 to 22 solidly; the ink box allows a few pixels
    // beyond the ends and sides.
    for (int y = 18; y <= 22; ++y) {
        EXPECT_EQ(canvas.bitmap.Pixel(30, y), 0xFFFF0000u) << y;
    }
    const CRect ink = InkBox(canvas.bitmap, kWhite);
    EXPECT_GE(ink.left, 6);
    EXPECT_LE(ink.right, 55);
    EXPECT_GE(ink.top, 16);
    EXPECT_LE(ink.bottom, 25);
    EXPECT_TRUE(AllOpaque(canvas.bitmap));
    // MoveTo returns the previous point, the line's end (50, 20), so LineTo moved the current
    // point.
    EXPECT_EQ(canvas.dc.MoveTo(0, 0), CPoint(50, 20));
}

TEST(WindowDC, PresentsTextAndLines) {
    CWindowSurface surface(100, 50);
    std::vector<CRect> presented;
    surface.SetPresenter([&](const CRect& rc) { presented.push_back(rc); });
    CWindowDC dc(surface);
    CRect rc(10, 10, 90, 40);
    dc.DrawText("a", &rc, DT_SINGLELINE);
    dc.MoveTo(5, 5);
    dc.LineTo(20, 5);
    // One presentation per drawing: the text presents its rectangle, and the line presents one
    // holding both ends.
    ASSERT_EQ(presented.size(), 2u);
    EXPECT_EQ(presented[0], rc);
    EXPECT_TRUE(presented[1].PtInRect(CPoint(5, 5)));
    EXPECT_TRUE(presented[1].PtInRect(CPoint(20, 5)));
}

}  // namespace
