/*
 * Blends a glyph coverage mask onto a bitmap's 32-bit pixels in one colour, rounding as Qt's
 * raster engine does, and keeps rendered masks in a cache keyed by text, font and layout.
 * BlendTextMask clips the mask to the bitmap and passes each row to BlendRow, which copies, skips
 * or blends each pixel through Blend and ByteMul. An Insert that finds the cache full clears every
 * mask, so a pointer from Find must not be kept across an Insert.
 */
#include "platform/textmask.h"

#include <algorithm>
#include <functional>

#include "platform/bitmap.h"
#include "platform/pixel.h"

namespace {

// Each of the four bytes of x times a / 255, rounded as Qt's raster engine rounds.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    // The four bytes are spread into separate 16-bit lanes of one 64-bit word, so a single
    // multiply scales all of them. For example, byte 200 with a = 128 gives 25600, then (25600 +
    // 100 + 128) >> 8 = 100.
    std::uint64_t t = ((std::uint64_t{x} | (std::uint64_t{x} << 24)) & 0x00FF00FF00FF00FFull) * a;
    t = (t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8;
    t &= 0x00FF00FF00FF00FFull;
    return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

// An opaque source over the pixel at `coverage`, as Qt blends an antialiased glyph.
std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, std::uint32_t coverage) {
    const std::uint32_t s = ByteMul(src, coverage);
    // Source-over: the scaled source plus the old pixel scaled by the part the source's alpha
    // leaves uncovered.
    return s + ByteMul(dst, 255 - (s >> 24));
}

void BlendRow(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t src) {
    for (int i = 0; i < count; ++i) {
        // Full coverage takes the colour as it is and zero coverage leaves the pixel untouched, so
        // only edge pixels pay for a blend.
        if (coverage[i] == 255) {
            dst[i] = src;
        } else if (coverage[i] != 0) {
            dst[i] = Blend(dst[i], src, coverage[i]);
        }
    }
}

}  // namespace

void BlendTextMask(CBitmap& target, const TextMask& mask, int rectX, int rectY, COLORREF color) {
    // In 64 bits so that large offsets cannot overflow; when the mask lies wholly outside, right
    // <= left or bottom <= top and nothing is drawn.
    const std::int64_t x = std::int64_t{rectX} + mask.left;
    const std::int64_t y = std::int64_t{rectY} + mask.top;
    const std::int64_t left = std::max<std::int64_t>(0, x);
    const std::int64_t top = std::max<std::int64_t>(0, y);
    const std::int64_t right = std::min<std::int64_t>(target.Width(), x + mask.width);
    const std::int64_t bottom = std::min<std::int64_t>(target.Height(), y + mask.height);
    const std::uint32_t src = ToPixel(color);
    for (std::int64_t row = top; row < bottom; ++row) {
        // The mask column skips what was clipped on the left: rectX = -3 with mask.left = 1 gives
        // x = -2, left = 0, and the row starts at mask column 2.
        const std::size_t from = static_cast<std::size_t>((row - y) * mask.width + (left - x));
        std::uint32_t* dst = target.Bits() + row * target.Width() + left;
        BlendRow(dst, mask.coverage.data() + from, static_cast<int>(right - left), src);
    }
}

std::size_t CTextMaskCache::KeyHash::operator()(const TextMaskKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    for (const std::size_t part :
         {std::hash<std::string>()(key.family), std::size_t{key.bold},
          static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.width),
          static_cast<std::size_t>(key.height), std::size_t{key.format}}) {
        // Each field is folded into the running hash in turn, so fields with equal values in
        // different places still give different hashes.
        h = h * 1099511628211ull ^ part;
    }
    return h;
}

const TextMask* CTextMaskCache::Find(const TextMaskKey& key) const {
    const auto it = m_masks.find(key);
    return it == m_masks.end() ? nullptr : &it->second;
}

void CTextMaskCache::Insert(TextMaskKey key, TextMask mask) {
    // The cache is emptied, not trimmed, so it never holds more than kMaxMasks entries; an
    // existing key is overwritten.
    if (m_masks.size() >= kMaxMasks) {
        m_masks.clear();
    }
    m_masks.insert_or_assign(std::move(key), std::move(mask));
}
