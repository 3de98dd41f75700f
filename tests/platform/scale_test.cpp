// A context at scale k draws what a context at scale 1 draws, each pixel as a k by k square, and
// reports what it drew in the game's units; pictures come at k times their size.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/drawing/dc.h"
#include "platform/drawing/scaledpicture.h"
#include "platform/services/resourceids.h"
#include "support/canvas.h"

namespace {

// Pixels are ARGB with alpha in the top byte; grey marks pixels nothing drew on.
constexpr std::uint32_t kGrey = 0xFF808080;
constexpr std::uint32_t kRed = 0xFFFF0000;

// Notes the areas it is told it drew.
class NotingDC : public CDC {
public:
    // Every rectangle reported to Drawn, in order, so contexts at different scales can be
    // compared.
    std::vector<CRect> drawn;

protected:
    void Drawn(const CRect& rc) override { drawn.push_back(rc); }
};

// A bitmap k times the unit size, filled grey, and selected into a context at scale k.
struct ScaledCanvas {
    CBitmap bitmap;
    NotingDC dc;
    ScaledCanvas(int width, int height, int k) {
        bitmap.CreateCompatibleBitmap(nullptr, width * k, height * k);
        std::fill(bitmap.Bits(), bitmap.Bits() + bitmap.Width() * bitmap.Height(), kGrey);
        dc.CreateCompatibleDC(nullptr);
        dc.SetScale(k);
        dc.SelectObject(&bitmap);
    }
};

using Drawing = std::function<void(CDC&)>;

struct Case {
    const char* what;
    Drawing draw;
    CRect units;  // what the context reports it drew
};

void FillSquare(CDC& dc) {
    // x 3, y 2, width 4, height 5, so the context reports (3, 2, 7, 7).
    dc.FillSolidRect(3, 2, 4, 5, RGB(255, 0, 0));
}

void CopyFromPatterned(CDC& dc) {
    // A source of the same scale: its unit (x, y) holds colour x + 16 y.
    const int k = dc.Scale();
    CBitmap source;
    source.CreateCompatibleBitmap(nullptr, 8 * k, 8 * k);
    for (int y = 0; y < 8 * k; ++y) {
        for (int x = 0; x < 8 * k; ++x) {
            // Integer division gives each unit a k by k block of one colour: at k = 2, pixel (4,
            // 6) is unit (2, 3), colour 2 + 48 = 50.
            source.SetPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x / k + 16 * (y / k)));
        }
    }
    CDC src;
    src.CreateCompatibleDC(&dc);
    src.SelectObject(&source);
    // A 5 by 4 block from source unit (2, 3) goes to (1, 1), reported as (1, 1, 6, 5).
    dc.BitBlt(1, 1, 5, 4, &src, 2, 3, SRCCOPY);
}

const Case kCases[] = {
    {"a fill", FillSquare, CRect(3, 2, 7, 7)},
    {"a copy", CopyFromPatterned, CRect(1, 1, 6, 5)},
    {"a darkening", [](CDC& dc) { dc.DarkenRect(CRect(-2, 4, 5, 20)); }, CRect(0, 4, 5, 10)},
};

TEST(ScaledDrawingTest, EachUnitIsAKByKSquareOfWhatScaleOneDraws) {
    for (const Case& c : kCases) {
        ScaledCanvas one(12, 10, 1);
        c.draw(one.dc);
        for (const int k : {2, 3}) {
            ScaledCanvas big(12, 10, k);
            c.draw(big.dc);
            // ASSERT ends the test before the pixel loop when the reports already differ.
            ASSERT_EQ(big.dc.drawn, one.dc.drawn) << c.what << " at " << k;
            EXPECT_EQ(big.dc.drawn, std::vector<CRect>{c.units}) << c.what;
            for (int y = 0; y < 10 * k; ++y) {
                for (int x = 0; x < 10 * k; ++x) {
                    // Pixel (x, y) at scale k must equal unit (x / k, y / k) at scale 1; at k = 3,
                    // pixel (7, 4) compares with unit (2, 1).
                    ASSERT_EQ(big.bitmap.Pixel(x, y), one.bitmap.Pixel(x / k, y / k))
                        << c.what << " at " << k << ", pixel " << x << "," << y;
                }
            }
        }
    }
}

// Texts keep the layout of scale 1: the same height reported and the same width measured.
TEST(ScaledDrawingTest, TextsReportTheUnitsOfScaleOne) {
    CFont font;
    font.CreatePointFont(190, "palatino bold");
    // Once single-line centred and once with no flags, the multi-line path.
    for (const unsigned nFormat : {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 0u}) {
        ScaledCanvas one(120, 60, 1);
        ScaledCanvas big(120, 60, 3);
        std::vector<int> heights;
        for (NotingDC* dc : {&one.dc, &big.dc}) {
            dc->SelectObject(&font);
            dc->SetBkMode(TRANSPARENT);
            CRect rc(10, 5, 110, 55);
            // DrawText returns the height it laid out, which must not grow with the scale.
            heights.push_back(dc->DrawText("3 x 7\n= 21", &rc, nFormat));
        }
        EXPECT_EQ(heights[0], heights[1]);
        EXPECT_EQ(one.dc.GetTextWidth("3 x 7"), big.dc.GetTextWidth("3 x 7"));
        EXPECT_EQ(one.dc.drawn, big.dc.drawn);
        // The glyphs land in the scaled rectangle only.
        bool bInked = false;
        for (int y = 0; y < big.bitmap.Height(); ++y) {
            for (int x = 0; x < big.bitmap.Width(); ++x) {
                // The scale-1 rectangle (10, 5, 110, 55) times 3 is (30, 15, 330, 165).
                const bool bInside = x >= 30 && x < 330 && y >= 15 && y < 165;
                if (big.bitmap.Pixel(x, y) != kGrey) {
                    ASSERT_TRUE(bInside) << x << "," << y;
                    bInked = true;
                }
            }
        }
        // Some ink must appear, or the inside check would pass vacuously.
        EXPECT_TRUE(bInked);
    }
}

TEST(WindowSurfaceTest, AScaleWhosePictureCannotBeMadeKeepsThePictureAndScaleItHad) {
    // At scale 9 the picture would be 18000 pixels wide; the refusal must keep the 4000-wide
    // picture of scale 2 and its red pixel.
    CWindowSurface surface(2000, 10);
    ASSERT_TRUE(surface.SetScale(2));
    surface.Picture().SetPixel(5, 5, kRed);
    EXPECT_FALSE(surface.SetScale(9)) << "18000 pixels wide";
    EXPECT_EQ(surface.Scale(), 2);
    EXPECT_EQ(surface.Picture().Width(), 4000);
    EXPECT_EQ(surface.Picture().Pixel(5, 5), kRed);
}

TEST(ScaledPictureTest, EveryPictureComesAtTwiceItsSizeAndScaleOneIsTheCompiledOne) {
    for (const PictureRun& run : kAllPictures) {
        for (int frame = 0; frame < run.frames; ++frame) {
            const int id = run.Frame(frame);
            CBitmap own;
            ASSERT_TRUE(own.LoadBitmap(id)) << id;
            // Scale 1 must be the compiled picture, equal pixel for pixel.
            const auto one = ScaledPicture(id, 1);
            ASSERT_NE(one, nullptr) << id;
            EXPECT_TRUE(
                std::equal(own.Bits(), own.Bits() + own.Width() * own.Height(), one->Bits()))
                << id;
            const auto two = ScaledPicture(id, 2);
            ASSERT_NE(two, nullptr) << id;
            EXPECT_EQ(two->Width(), 2 * own.Width()) << id;
            EXPECT_EQ(two->Height(), 2 * own.Height()) << id;
            // A second request while `two` is held returns the same object rather than a new one.
            EXPECT_EQ(ScaledPicture(id, 2), two) << "made once while held";
        }
    }
    // Id 1 and scale 0 both yield null.
    EXPECT_EQ(ScaledPicture(1, 2), nullptr);
    EXPECT_EQ(ScaledPicture(kPondPicture.first, 0), nullptr);
}

}  // namespace
