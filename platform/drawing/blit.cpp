// Block transfers of CDC: our own loops over 32-bit pixels, clipped to both surfaces.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/drawing/dc.h"
#include "platform/drawing/maskruns.h"
#include "platform/drawing/pixel.h"

namespace {

// ORed into colour results because AND and XOR can clear the alpha byte: 0xFF112233 XOR 0xFF000000
// is 0x00112233, which the OR turns back into 0xFF112233.
constexpr std::uint32_t kAlpha = 0xFF000000;
// Drops the alpha byte so that a colour source is compared with a background colour by its RGB
// alone.
constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

// The transfer once clipped: destination and source origins and a non-empty size.
struct Area {
    int dx, dy, sx, sy, width, height;
};

// Moves both origins inward past a negative coordinate; returns the remaining extent.
void ClipLeading(std::int64_t& d, std::int64_t& s, std::int64_t& extent) {
    // The shift is the larger overshoot of the two origins, so both end at 0 or beyond: d = -3, s
    // = 2, extent 10 becomes d = 0, s = 5, extent 7. A shift larger than the extent leaves it
    // negative, which ClipBoth reads as nothing to draw.
    const std::int64_t shift = std::max<std::int64_t>({0, -d, -s});
    d += shift;
    s += shift;
    extent -= shift;
}

// The work is done in 64 bits so that scaled coordinates and origin plus size cannot overflow.
// After clipping, every value lies inside a surface of at most kMaxSide, so the casts to int keep
// it.
std::optional<Area> ClipBoth(std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height, std::int64_t xSrc, std::int64_t ySrc,
                             const CBitmap& dst, const CBitmap& src) {
    std::int64_t dx = x, dy = y, sx = xSrc, sy = ySrc, w = width, h = height;
    ClipLeading(dx, sx, w);
    ClipLeading(dy, sy, h);
    // The right and bottom edges are cut by whichever of the two surfaces ends first, measured
    // from the origins already moved.
    w = std::min({w, dst.Width() - dx, src.Width() - sx});
    h = std::min({h, dst.Height() - dy, src.Height() - sy});
    if (w <= 0 || h <= 0) {
        return std::nullopt;
    }
    return Area{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(sx),
                static_cast<int>(sy), static_cast<int>(w),  static_cast<int>(h)};
}

// Points at pixel (x, y) at index y * width + x; callers pass coordinates already clipped.
const std::uint32_t* Row(const CBitmap& bitmap, int x, int y) {
    return bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width() + x;
}

std::uint32_t* Row(CBitmap& bitmap, int x, int y) {
    return bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width() + x;
}

// One row of a masked picture, its columns from..from+width; `dst` is the destination pixel
// that picture column 0 lands on.
void BlitRuns(const CMaskRuns::Run* run, const CMaskRuns::Run* end, int from, int width,
              std::uint32_t* dst, const std::uint32_t* picture) {
    const int to = from + width;
    for (; run != end; ++run) {
        // Each run is cut to the visible columns; a run wholly outside them gives first >= last
        // and writes nothing.
        const int first = std::max(run->start, from);
        const int last = std::min(run->end, to);
        if (run->kind == CMaskRuns::copy) {
            for (int c = first; c < last; ++c) {
                dst[c] = picture[c] | kAlpha;
            }
        } else {
            for (int c = first; c < last; ++c) {
                dst[c] = (dst[c] ^ picture[c]) | kAlpha;
            }
        }
    }
}

struct SameDepth {
    std::uint32_t operator()(std::uint32_t s) const { return s; }
};
// A source pixel equal to the key (the source context's background RGB) becomes 1, white; every
// other pixel becomes 0.
struct ColourToMono {
    std::uint32_t key;
    std::uint32_t operator()(std::uint32_t s) const { return (s & kRgbMask) == key ? 1 : 0; }
};
struct MonoToColour {
    std::uint32_t black, white;
    std::uint32_t operator()(std::uint32_t s) const { return s != 0 ? white : black; }
};

struct Copy {
    std::uint32_t operator()(std::uint32_t, std::uint32_t s) const { return s; }
};
struct And {
    std::uint32_t operator()(std::uint32_t d, std::uint32_t s) const { return d & s; }
};
struct Xor {
    std::uint32_t operator()(std::uint32_t d, std::uint32_t s) const { return d ^ s; }
};
// AndNot is DSTANDNOTSRC. On monochrome values 0 and 1 each of the four operations keeps the
// result 0 or 1.
struct AndNot {
    std::uint32_t operator()(std::uint32_t d, std::uint32_t s) const { return d & ~s; }
};

// `alpha` is ORed into every result so colour pixels stay opaque; 0 for monochrome.
// Rows and columns run backwards where a bitmap copied onto itself would overwrite its source.
template <class Fetch, class Op>
void Blend(const Area& a, CBitmap& dst, const CBitmap& src, Fetch fetch, Op op,
           std::uint32_t alpha) {
    const bool self = &dst == &src;
    // Within one bitmap, a destination lower than its source is walked bottom-up. On the same rows
    // with the destination to the right, the columns are walked right to left. Any other overlap
    // reads each pixel before it is written.
    const bool upward = self && a.dy > a.sy;
    const bool leftward = self && a.dy == a.sy && a.dx > a.sx;
    for (int i = 0; i < a.height; ++i) {
        const int r = upward ? a.height - 1 - i : i;
        std::uint32_t* d = Row(dst, a.dx, a.dy + r);
        const std::uint32_t* s = Row(src, a.sx, a.sy + r);
        if (leftward) {
            for (int c = a.width - 1; c >= 0; --c) {
                d[c] = op(d[c], fetch(s[c])) | alpha;
            }
        } else {
            for (int c = 0; c < a.width; ++c) {
                d[c] = op(d[c], fetch(s[c])) | alpha;
            }
        }
    }
}

template <class Fetch>
void BlendWithRop(std::uint32_t rop, const Area& a, CBitmap& dst, const CBitmap& src, Fetch fetch) {
    const std::uint32_t alpha = dst.IsMonochrome() ? 0 : kAlpha;
    switch (rop) {
        case SRCCOPY:
            return Blend(a, dst, src, fetch, Copy{}, alpha);
        case SRCAND:
            return Blend(a, dst, src, fetch, And{}, alpha);
        case SRCINVERT:
            return Blend(a, dst, src, fetch, Xor{}, alpha);
        // Only DSTANDNOTSRC reaches here, because BitBlt refuses any rop that KnownRop does not
        // accept.
        default:
            return Blend(a, dst, src, fetch, AndNot{}, alpha);
    }
}

bool KnownRop(std::uint32_t rop) {
    return rop == SRCCOPY || rop == SRCAND || rop == SRCINVERT || rop == DSTANDNOTSRC;
}

}  // namespace

bool CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                 std::uint32_t dwRop) {
    CBitmap* pDst = Target();
    const CBitmap* pSrc = pSrcDC == nullptr ? nullptr : pSrcDC->Target();
    if (pDst == nullptr || pSrc == nullptr || !KnownRop(dwRop)) {
        return false;
    }
    // Size and destination origin use this context's scale; the source origin uses the source
    // context's scale.
    const auto area = ClipBoth(Scaled(x), Scaled(y), Scaled(nWidth), Scaled(nHeight),
                               pSrcDC->Scaled(xSrc), pSrcDC->Scaled(ySrc), *pDst, *pSrc);
    // A transfer that falls wholly off either surface still succeeds: the call was valid and there
    // was simply nothing to draw.
    if (!area) {
        return true;
    }
    // The fetch adapter is chosen by the two depths; the raster operation is then applied to the
    // fetched value.
    if (pDst->IsMonochrome() == pSrc->IsMonochrome()) {
        BlendWithRop(dwRop, *area, *pDst, *pSrc, SameDepth{});
    } else if (pDst->IsMonochrome()) {
        BlendWithRop(dwRop, *area, *pDst, *pSrc, ColourToMono{ToPixel(pSrcDC->m_crBk) & kRgbMask});
    } else {
        BlendWithRop(dwRop, *area, *pDst, *pSrc, MonoToColour{ToPixel(m_crText), ToPixel(m_crBk)});
    }
    DrawnPixels(CRect(area->dx, area->dy, area->dx + area->width, area->dy + area->height));
    return true;
}

bool CDC::BlitMasked(int x, int y, const CBitmap& xorImage, const CMaskRuns& runs) {
    CBitmap* pDst = Target();
    if (pDst == nullptr || pDst->IsMonochrome() || xorImage.IsNull() || xorImage.IsMonochrome() ||
        runs.Height() != xorImage.Height()) {
        return false;
    }
    // The picture is already in pixels, so only the destination origin is scaled. a->sx and a->sy
    // say where clipping starts inside the picture.
    const auto a =
        ClipBoth(Scaled(x), Scaled(y), xorImage.Width(), xorImage.Height(), 0, 0, *pDst, xorImage);
    if (!a) {
        return true;
    }
    for (int r = 0; r < a->height; ++r) {
        // The destination pointer is moved back by a->sx so that picture column c lands at dst[c],
        // the column numbering the runs use.
        BlitRuns(runs.RowBegin(a->sy + r), runs.RowEnd(a->sy + r), a->sx, a->width,
                 Row(*pDst, a->dx - a->sx, a->dy + r), Row(xorImage, 0, a->sy + r));
    }
    DrawnPixels(CRect(a->dx, a->dy, a->dx + a->width, a->dy + a->height));
    return true;
}
