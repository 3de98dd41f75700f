/*
 * Implements the drawing context: moving bitmaps between memory contexts, converting between game
 * units and pixels, solid and darkening fills, and the window surface that shows what a window
 * context draws. A context keeps a current bitmap and a home bitmap. A selected bitmap other than
 * the home points back at its context, so that selecting it elsewhere or deleting the context can
 * release it. The fill and darken methods scale their input, clip it in 64 bits to the target and
 * change pixels. They then report the touched pixel area, converted back to units, through the
 * virtual Drawn or Filled. A window context's home is its surface's picture, and its overrides
 * hand each report to the surface's presenter.
 */
#include "platform/drawing/dc.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <utility>

#include "platform/drawing/pixel.h"

namespace {

// The platform picks the nearer of black and white for a colour drawn on monochrome.
std::uint32_t FillValue(const CBitmap& target, COLORREF color) {
    // 383 is just over half of 765: RGB(128, 128, 128) sums to 384 and gives white (1), while
    // RGB(127, 127, 128) sums to 382 and gives black (0).
    if (target.IsMonochrome()) {
        return GetRValue(color) + GetGValue(color) + GetBValue(color) >= 383 ? 1 : 0;
    }
    return ToPixel(color);
}

// The part of (x, y, cx, cy) inside a width by height surface, computed without overflow.
CRect ClipToSurface(std::int64_t x, std::int64_t y, std::int64_t cx, std::int64_t cy, int width,
                    int height) {
    // 64 bits because x + cx can pass INT_MAX. For example x = -5, cx = 10 on a width of 8 gives
    // left 0 and right 5; an empty overlap returns the default rectangle.
    const std::int64_t left = std::max<std::int64_t>(x, 0);
    const std::int64_t top = std::max<std::int64_t>(y, 0);
    const std::int64_t right = std::min<std::int64_t>(x + cx, width);
    const std::int64_t bottom = std::min<std::int64_t>(y + cy, height);
    if (right <= left || bottom <= top) {
        return {};
    }
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
            static_cast<int>(bottom)};
}

// A scaled value can reach kMaxScale times an int; it is pinned to the int range instead of
// wrapping.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

CDC::CDC() = default;

CDC::~CDC() {
    DeleteDC();
}

bool CDC::CreateCompatibleDC(CDC* pDC) {
    // DeleteDC resets the scale to 1, so the scale is copied from pDC only after it. DeleteDC also
    // releases any bitmap still selected.
    DeleteDC();
    m_nScale = pDC != nullptr ? pDC->m_nScale : 1;
    m_bmInitial.CreateBitmap(1, 1, 1, 1);
    m_pHome = &m_bmInitial;
    m_pBitmap = m_pHome;
    return true;
}

void CDC::DeleteDC() {
    // The home bitmap never records a context, so only a selected bitmap other than the home needs
    // its back-pointer cleared.
    if (m_pBitmap != nullptr && m_pBitmap != m_pHome) {
        m_pBitmap->m_pSelectedIn = nullptr;
    }
    m_pBitmap = nullptr;
    m_pHome = nullptr;
    m_bmInitial.DeleteObject();
    m_pFont = nullptr;
    m_pPen = nullptr;
    m_crText = RGB(0, 0, 0);
    m_crBk = RGB(255, 255, 255);
    m_nBkMode = OPAQUE;
    m_nMapMode = MM_TEXT;
    m_nScale = 1;
    m_ptPen = CPoint();
}

void CDC::SetScale(int nScale) {
    m_nScale = std::clamp(nScale, 1, kMaxScale);
}

CRect CDC::ToPixels(const CRect& rc) const {
    return {ClampToInt(Scaled(rc.left)), ClampToInt(Scaled(rc.top)), ClampToInt(Scaled(rc.right)),
            ClampToInt(Scaled(rc.bottom))};
}

// Outward: the units of every pixel the rectangle touches.
CRect CDC::ToUnits(const CRect& pixels) const {
    // down is floor division, negatives included (k = 3: -4 gives -2), and up is ceiling, written
    // as -down(-value). At k = 3, pixels 4 to 7 give units 1 to 3, because unit 1 covers pixels 3
    // to 5 and unit 2 covers pixels 6 to 8.
    const std::int64_t k = m_nScale;
    const auto down = [k](std::int64_t value) {
        return value >= 0 ? value / k : -((k - 1 - value) / k);
    };
    const auto up = [&down](std::int64_t value) { return -down(-value); };
    return {ClampToInt(down(pixels.left)), ClampToInt(down(pixels.top)),
            ClampToInt(up(pixels.right)), ClampToInt(up(pixels.bottom))};
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    // The home bitmap is reported as nullptr, so passing the returned value back to SelectObject
    // restores the home as well.
    CBitmap* pOld = m_pBitmap == m_pHome ? nullptr : m_pBitmap;
    if (pOld != nullptr) {
        pOld->m_pSelectedIn = nullptr;
    }
    if (pBitmap == nullptr) {
        pBitmap = m_pHome;
    }
    // A bitmap already current here was pOld and has lost its back-pointer above, so this context
    // is never asked to release it.
    if (pBitmap != nullptr && pBitmap != m_pHome) {
        if (pBitmap->m_pSelectedIn != nullptr) {
            pBitmap->m_pSelectedIn->ReleaseBitmap(pBitmap);
        }
        pBitmap->m_pSelectedIn = this;
    }
    m_pBitmap = pBitmap;
    return pOld;
}

CFont* CDC::SelectObject(CFont* pFont) {
    return std::exchange(m_pFont, pFont);
}

CPen* CDC::SelectObject(CPen* pPen) {
    return std::exchange(m_pPen, pPen);
}

void CDC::ReleaseBitmap(CBitmap* pBitmap) {
    // The other context may have moved on to another bitmap; its current bitmap is replaced only
    // if it is still this one.
    if (m_pBitmap == pBitmap) {
        m_pBitmap = m_pHome;
    }
    pBitmap->m_pSelectedIn = nullptr;
}

CBitmap* CDC::Target() const {
    // A missing or empty bitmap gives nullptr, and the drawing methods here then stop without
    // drawing.
    return m_pBitmap != nullptr && !m_pBitmap->IsNull() ? m_pBitmap : nullptr;
}

void CDC::DrawnClipped(std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom) {
    const CBitmap* pTarget = Target();
    if (pTarget == nullptr) {
        return;
    }
    const CRect rc =
        ClipToSurface(left, top, right - left, bottom - top, pTarget->Width(), pTarget->Height());
    if (!rc.IsRectEmpty()) {
        DrawnPixels(rc);
    }
}

void CDC::DrawnPixels(const CRect& rc) {
    Drawn(ToUnits(rc));
}

void CDC::FilledPixels(const CRect& rc, const CRect& changed) {
    // An empty `changed` is passed on as empty rather than converted, because ToUnits widens
    // outward: at k = 3 an empty span from 4 to 4 would become units 1 to 2.
    Filled(ToUnits(rc), changed.IsRectEmpty() ? CRect() : ToUnits(changed));
}

void CDC::FillSolidRect(const CRect& rc, COLORREF color) {
    // Cut to the largest surface first: a rectangle may be wider than an int can say.
    const CRect inside =
        ClipToSurface(rc.left, rc.top, std::int64_t{rc.right} - rc.left,
                      std::int64_t{rc.bottom} - rc.top, CBitmap::kMaxSide, CBitmap::kMaxSide);
    // An empty cut gives size 0, so the call below fills nothing but still sets the background
    // colour.
    FillSolidRect(inside.left, inside.top, inside.Width(), inside.Height(), color);
}

void CDC::DarkenRect(const CRect& rc) {
    CBitmap* pTarget = Target();
    if (pTarget == nullptr || pTarget->IsMonochrome()) {
        return;
    }
    const CRect inside = ClipToSurface(
        Scaled(rc.left), Scaled(rc.top), Scaled(std::int64_t{rc.right} - rc.left),
        Scaled(std::int64_t{rc.bottom} - rc.top), pTarget->Width(), pTarget->Height());
    for (int row = inside.top; row < inside.bottom; ++row) {
        std::uint32_t* line = pTarget->Bits() + static_cast<std::size_t>(row) * pTarget->Width();
        for (int x = inside.left; x < inside.right; ++x) {
            // Shifting right by one halves all three channels at once. The mask drops the bit each
            // channel receives from the one above it, and the alpha byte is kept: 0xFF80FF01
            // becomes 0xFF407F00.
            line[x] = ((line[x] >> 1) & 0x007F7F7Fu) | (line[x] & 0xFF000000u);
        }
    }
    if (!inside.IsRectEmpty()) {
        DrawnPixels(inside);
    }
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
    // Set before any check, so the background colour changes even when there is no target or
    // nothing to fill.
    m_crBk = color;
    CBitmap* pTarget = Target();
    if (pTarget == nullptr) {
        return;
    }
    const CRect rc = ClipToSurface(Scaled(x), Scaled(y), Scaled(cx), Scaled(cy), pTarget->Width(),
                                   pTarget->Height());
    if (rc.IsRectEmpty()) {
        return;
    }
    // Only what changes is written, and the fill says where: a fill over its own colour, such
    // as the wipe over a window that is black already, then costs the window no transfer.
    const std::uint32_t value = FillValue(*pTarget, color);
    const auto differs = [value](std::uint32_t pixel) { return pixel != value; };
    // The inverted start lets the first changed row set all four edges through min and max.
    CRect changed(rc.right, rc.bottom, rc.left, rc.top);  // empty until a row changes
    for (int row = rc.top; row < rc.bottom; ++row) {
        std::uint32_t* line = pTarget->Bits() + static_cast<std::size_t>(row) * pTarget->Width();
        std::uint32_t* const first = std::find_if(line + rc.left, line + rc.right, differs);
        if (first == line + rc.right) {
            continue;
        }
        // The backward search stops at `first` at the latest, because that pixel differs, so last
        // > first. A row v x v x v filled with v rewrites columns 1 to 3, including the matching
        // pixel between the two that differ.
        std::uint32_t* const last = std::find_if(std::reverse_iterator(line + rc.right),
                                                 std::reverse_iterator(first), differs)
                                        .base();
        std::fill(first, last, value);
        changed.left = std::min(changed.left, static_cast<int>(first - line));
        changed.right = std::max(changed.right, static_cast<int>(last - line));
        changed.top = std::min(changed.top, row);
        // Rows ascend, so the latest changed row always sets the bottom edge.
        changed.bottom = row + 1;
    }
    // Both the whole clipped fill and its changed part are passed on; the virtual Filled decides
    // which of them counts as drawn.
    FilledPixels(rc, changed);
}

void CDC::Filled(const CRect& rc, const CRect&) {
    Drawn(rc);
}

COLORREF CDC::SetTextColor(COLORREF color) {
    return std::exchange(m_crText, color);
}

COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_crBk, color);
}

int CDC::SetBkMode(int nBkMode) {
    // Any other mode is refused with 0, and the current mode stays.
    if (nBkMode != TRANSPARENT && nBkMode != OPAQUE) {
        return 0;
    }
    return std::exchange(m_nBkMode, nBkMode);
}

int CDC::SetMapMode(int nMapMode) {
    if (nMapMode != MM_TEXT) {
        return 0;
    }
    return std::exchange(m_nMapMode, nMapMode);
}

CWindowSurface::CWindowSurface(int width, int height) : m_nWidth(width), m_nHeight(height) {
    // The picture starts at scale 1. If it cannot be made it stays null, and window contexts on it
    // draw nothing.
    m_picture.CreateCompatibleBitmap(nullptr, width, height);
}

bool CWindowSurface::SetScale(int nScale) {
    nScale = std::clamp(nScale, 1, CDC::kMaxScale);
    if (nScale == m_nScale) {
        return true;
    }
    CBitmap picture;
    // The new picture is built before anything changes, so a failure leaves the surface as it was.
    if (!picture.CreateCompatibleBitmap(nullptr, m_nWidth * nScale, m_nHeight * nScale)) {
        return false;
    }
    // Swap exchanges only the pictures, so window contexts that point at m_picture now draw on the
    // new one. A context copies the scale only when it is constructed, so contexts made earlier
    // keep the old scale.
    m_picture.Swap(picture);
    m_nScale = nScale;
    return true;
}

void CWindowSurface::SetPresenter(std::function<void(const CRect&)> presenter) {
    m_presenter = std::move(presenter);
}

void CWindowSurface::Present(const CRect& rc) {
    if (m_presenter) {
        m_presenter(rc);
    }
}

CWindowDC::CWindowDC(CWindowSurface& surface) : m_surface(surface) {
    // The picture is the home bitmap, so it never gets a back-pointer, and SelectObject(nullptr)
    // returns to it.
    m_pHome = &surface.Picture();
    m_pBitmap = m_pHome;
    SetScale(surface.Scale());
}

void CWindowDC::Drawn(const CRect& rc) {
    m_surface.Present(rc);
}

void CWindowDC::Filled(const CRect&, const CRect& changed) {
    if (!changed.IsRectEmpty()) {
        Drawn(changed);
    }
}
