/*
 * Draws the keyboard's yellow ring round a bug and the white ring under the selected frog. Each
 * function works out a closed polygon and hands it to DrawOutline, which selects a temporary pen,
 * traces the polygon and puts the old pen back.
 */
#include "board/rings.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/drawing/dc.h"
#include "platform/drawing/gdi.h"

namespace {

constexpr COLORREF kBugRingYellow = RGB(255, 226, 40);
constexpr int kBugRingWidth = 3;
constexpr int kBugRingOut = 4;
constexpr int kBugRingCorner = 12;

// White, as the "Munchy" over the selected frog.
constexpr COLORREF kFrogRingWhite = RGB(255, 255, 255);
constexpr int kFrogRingWidth = 3;
constexpr int kFrogRingSegments = 32;

// A closed outline through the points, with the pen selected for it only.
template <std::size_t N>
void DrawOutline(CDC* pDC, CPen& pen, const std::array<CPoint, N>& points) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    // Starting at the last point makes the first LineTo close the outline, so N points give N
    // edges.
    pDC->MoveTo(points.back().x, points.back().y);
    for (const CPoint& pt : points) {
        pDC->LineTo(pt.x, pt.y);
    }
    pDC->SelectObject(pOldPen);
}

}  // namespace

void DrawBugRing(CDC* pDC, const CRect& rcBug) {
    const int l = rcBug.left - kBugRingOut;
    const int t = rcBug.top - kBugRingOut;
    const int r = rcBug.right + kBugRingOut;
    const int b = rcBug.bottom + kBugRingOut;
    constexpr int c = kBugRingCorner;
    // An octagon: each corner of the widened rectangle is cut 12 pixels along both sides. A bug at
    // (100, 50, 140, 80) widens to (96, 46, 144, 84), so its top edge runs from (108, 46) to (132,
    // 46).
    const std::array<CPoint, 8> corners = {{{l + c, t},
                                            {r - c, t},
                                            {r, t + c},
                                            {r, b - c},
                                            {r - c, b},
                                            {l + c, b},
                                            {l, b - c},
                                            {l, t + c}}};
    CPen pen(PS_SOLID, kBugRingWidth, kBugRingYellow);
    DrawOutline(pDC, pen, corners);
}

// An ellipse round the frog's body, a little wider than the frog; its eyes look over the top.
void DrawFrogRing(CDC* pDC, const CRect& rcFrog) {
    const double fCentreX = (rcFrog.left + rcFrog.right) / 2.0;
    // The ellipse spans from 0.85 of the frog's height above its bottom to 0.05 below it, so the
    // top of the frog stays outside. It reaches 0.1 of the width beyond each side.
    const double fCentreY = rcFrog.bottom - rcFrog.Height() * 0.4;
    const double fRadiusX = rcFrog.Width() * 0.6;
    const double fRadiusY = rcFrog.Height() * 0.45;
    std::array<CPoint, kFrogRingSegments> points;
    for (int k = 0; k < kFrogRingSegments; ++k) {
        // Step k of 32 around the ellipse; k = 8 is a quarter turn, the lowest point, since y
        // grows downward.
        const double fAngle = 2.0 * std::numbers::pi * k / kFrogRingSegments;
        points[static_cast<std::size_t>(k)] =
            CPoint(static_cast<int>(std::lround(fCentreX + fRadiusX * std::cos(fAngle))),
                   static_cast<int>(std::lround(fCentreY + fRadiusY * std::sin(fAngle))));
    }
    CPen pen(PS_SOLID, kFrogRingWidth, kFrogRingWhite);
    DrawOutline(pDC, pen, points);
}
