#include "platform/drawing/textmask.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/pixel.h"

namespace {

// Each of the four bytes of x times a / 255, rounded as Qt's raster engine rounds.
std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
    std::uint64_t t = ((std::uint64_t{x} | (std::uint64_t{x} << 24)) & 0x00FF00FF00FF00FFull) * a;
    t = (t + ((t >> 8) & 0x00FF00FF00FF00FFull) + 0x0080008000800080ull) >> 8;
    t &= 0x00FF00FF00FF00FFull;
    return static_cast<std::uint32_t>(t) | static_cast<std::uint32_t>(t >> 24);
}

// The source colour at every coverage, made once for each of the last two colours drawn: a
// frame's labels alternate between white and black.
const std::array<std::uint32_t, 256>& SourceAtCoverage(std::uint32_t src) {
    struct Table {
        std::uint32_t src = 0;
        bool ready = false;
        std::array<std::uint32_t, 256> at{};
    };
    static std::array<Table, 2> tables;
    for (const Table& table : tables) {
        if (table.ready && table.src == src) {
            return table.at;
        }
    }
    std::swap(tables[0], tables[1]);
    Table& fresh = tables[0];
    fresh.src = src;
    fresh.ready = true;
    for (std::uint32_t a = 0; a < 256; ++a) {
        fresh.at[a] = ByteMul(src, a);
    }
    return fresh.at;
}

// The source over one pixel at its coverage, as Qt blends an antialiased glyph: the source
// scaled by the coverage plus the pixel scaled by what the scaled source leaves.
void BlendPixel(std::uint32_t& dst, std::uint8_t coverage,
                const std::array<std::uint32_t, 256>& source) {
    const std::uint32_t s = source[coverage];
    if (coverage == 255) {
        dst = s;
    } else if (coverage != 0) {
        dst = s + ByteMul(dst, 255 - (s >> 24));
    }
}

// Eight pixels at a time where the text covers none of them, which is most of a mask's box.
void BlendRow(std::uint32_t* dst, const std::uint8_t* coverage, int count,
              const std::array<std::uint32_t, 256>& source) {
    constexpr int kChunk = 8;
    int i = 0;
    for (; i + kChunk <= count; i += kChunk) {
        std::uint64_t chunk = 0;
        std::memcpy(&chunk, coverage + i, sizeof chunk);
        for (int k = i; chunk != 0 && k < i + kChunk; ++k) {
            BlendPixel(dst[k], coverage[k], source);
        }
    }
    for (; i < count; ++i) {
        BlendPixel(dst[i], coverage[i], source);
    }
}

}  // namespace

void BlendTextMask(CBitmap& target, const TextMask& mask, int rectX, int rectY, COLORREF color) {
    const std::int64_t x = std::int64_t{rectX} + mask.left;
    const std::int64_t y = std::int64_t{rectY} + mask.top;
    const std::int64_t left = std::max<std::int64_t>(0, x);
    const std::int64_t top = std::max<std::int64_t>(0, y);
    const std::int64_t right = std::min<std::int64_t>(target.Width(), x + mask.width);
    const std::int64_t bottom = std::min<std::int64_t>(target.Height(), y + mask.height);
    const std::array<std::uint32_t, 256>& source = SourceAtCoverage(ToPixel(color));
    for (std::int64_t row = top; row < bottom; ++row) {
        const std::size_t from = static_cast<std::size_t>((row - y) * mask.width + (left - x));
        std::uint32_t* dst = target.Bits() + row * target.Width() + left;
        BlendRow(dst, mask.coverage.data() + from, static_cast<int>(right - left), source);
    }
}

std::size_t CTextMaskCache::KeyHash::operator()(const TextMaskKey& key) const {
    std::size_t h = std::hash<std::string>()(key.text);
    for (const std::size_t part :
         {std::hash<std::string>()(key.family), std::size_t{key.bold},
          static_cast<std::size_t>(key.pixelSize), static_cast<std::size_t>(key.width),
          static_cast<std::size_t>(key.height), std::size_t{key.format}}) {
        h = h * 1099511628211ull ^ part;
    }
    return h;
}

const TextMask* CTextMaskCache::Find(const TextMaskKey& key) const {
    const auto it = m_masks.find(key);
    return it == m_masks.end() ? nullptr : &it->second;
}

bool CTextMaskCache::SeenBefore(const TextMaskKey& key) {
    if (m_seen.count(key) != 0) {
        return true;
    }
    MakeRoom();
    m_seen.insert(key);
    return false;
}

const TextMask& CTextMaskCache::Insert(TextMaskKey key, TextMask mask) {
    MakeRoom();
    m_seen.erase(key);
    return m_masks.insert_or_assign(std::move(key), std::move(mask)).first->second;
}

void CTextMaskCache::MakeRoom() {
    if (m_masks.size() + m_seen.size() >= kMaxMasks) {
        m_masks.clear();
        m_seen.clear();
    }
}
