// Which tiles of the pond a frame drew on.
#include <gtest/gtest.h>

#include <QRegion>
#include <vector>

#include "app/view/damagedc.h"
#include "app/view/damagetiles.h"

namespace {

// The rectangles cover exactly the tiles the drawings reached, clipped to the pond, and never
// overlap, whatever was added.
TEST(DamageTilesTest, RectanglesCoverExactlyTheTilesReached) {
    constexpr int kTile = CDamageTiles::kTile;
    const std::vector<std::vector<CRect>> kCases = {
        {},
        {CRect(0, 0, 1, 1)},
        {CRect(kTile - 1, kTile - 1, kTile + 1, kTile + 1)},    // one pixel in each of four tiles
        {CRect(-50, -50, 10, 700), CRect(630, 400, 900, 900)},  // clipped at every edge
        {CRect(10, 10, 100, 100), CRect(10, 100, 100, 200), CRect(300, 40, 310, 50)},
        {CRect(0, 0, 640, 422)},
        {CRect(5, 5, 5, 40), CRect(700, 0, 800, 10)},  // empty, and outside
        {CRect(0, 0, 640, 20), CRect(0, 64, 20, 70), CRect(600, 64, 640, 70)},
    };
    for (const auto& drawn : kCases) {
        CDamageTiles tiles;
        QRegion expected;
        for (const CRect& rc : drawn) {
            tiles.Add(rc);
            const QRect area =
                QRect(rc.left, rc.top, rc.Width(), rc.Height()) & QRect(0, 0, 640, 422);
            if (!area.isEmpty()) {
                const int left = area.left() / kTile * kTile;
                const int top = area.top() / kTile * kTile;
                const int right = (area.right() / kTile + 1) * kTile;
                const int bottom = (area.bottom() / kTile + 1) * kTile;
                expected += QRect(left, top, right - left, bottom - top) & QRect(0, 0, 640, 422);
            }
        }
        QRegion covered;
        int nPixels = 0;
        for (const CRect& rc : tiles.Rects()) {
            covered += QRect(rc.left, rc.top, rc.Width(), rc.Height());
            nPixels += rc.Width() * rc.Height();
        }
        int nExpected = 0;
        for (const QRect& r : expected) {
            nExpected += r.width() * r.height();
        }
        EXPECT_EQ(covered, expected) << drawn.size() << " rectangles";
        EXPECT_EQ(nPixels, nExpected) << "overlapping rectangles";
    }
}

// A drawing notes its tiles; taking them leaves none behind.
TEST(DamageDCTest, DrawingsNoteTheirTilesUntilTaken) {
    CBitmap picture;
    picture.CreateCompatibleBitmap(nullptr, 640, 422);
    CDamageDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    dc.FillSolidRect(40, 40, 10, 30, RGB(1, 2, 3));
    EXPECT_EQ(dc.TakeDamage().Rects(), (std::vector<CRect>{CRect(32, 32, 64, 80)}));
    EXPECT_TRUE(dc.TakeDamage().Rects().empty());
}

}  // namespace
