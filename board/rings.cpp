#include "board/rings.h"

#include <array>

#include "platform/dc.h"
#include "platform/gdi.h"

namespace {

constexpr COLORREF kBugRingYellow = RGB(255, 226, 40);
constexpr int kBugRingWidth = 3;
constexpr int kBugRingOut = 4;
constexpr int kBugRingCorner = 12;

// A closed outline through the points, with the pen selected for it only.
template <std::size_t N>
void DrawOutline(CDC* pDC, CPen& pen, const std::array<CPoint, N>& points) {
    CPen* pOldPen = pDC->SelectObject(&pen);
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
