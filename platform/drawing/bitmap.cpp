/*
 * Keeps a bitmap as one 32-bit word per pixel in a vector. CreateBitmap and CreateCompatibleBitmap
 * size and fill it through Allocate, which empties it first, while LoadBitmap fills it from a
 * compiled-in PNG through CopyImage. GetBitmap reports the size and lends out the pixel words. A
 * bitmap still selected into a device context releases itself from it on destruction.
 */
#include "platform/drawing/bitmap.h"

#include <QImage>
#include <QString>
#include <new>
#include <utility>

#include "platform/drawing/dc.h"
#include "platform/drawing/qtbridge.h"

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= CBitmap::kMaxSide && height <= CBitmap::kMaxSide;
}

}  // namespace

CBitmap::~CBitmap() {
    if (m_pSelectedIn != nullptr) {
        m_pSelectedIn->ReleaseBitmap(this);
    }
}

// DeleteObject runs first, so a bad size or a failed allocation leaves the bitmap empty. For
// example, width 0 returns false with nothing held.
bool CBitmap::Allocate(int width, int height, bool bMonochrome, std::uint32_t fill) {
    DeleteObject();
    if (!ValidSize(width, height)) {
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    m_bMonochrome = bMonochrome;
    try {
        m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    } catch (const std::bad_alloc&) {
        DeleteObject();
        return false;
    }
    return true;
}

// Swaps size, kind and pixels but not m_pSelectedIn.
void CBitmap::Swap(CBitmap& other) noexcept {
    std::swap(m_nWidth, other.m_nWidth);
    std::swap(m_nHeight, other.m_nHeight);
    std::swap(m_bMonochrome, other.m_bMonochrome);
    m_pixels.swap(other.m_pixels);
}

bool CBitmap::LoadBitmap(int id) {
    return CopyImage(QImage(QStringLiteral(":/bitmaps/%1.png").arg(id)), *this);
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    return Allocate(width, height, false, kOpaqueBlack);
}

bool CBitmap::CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel) {
    // Only one plane at one bit counts as monochrome; such bitmaps start at 0, others opaque
    // black.
    const bool bMonochrome = planes == 1 && bitsPerPixel == 1;
    return Allocate(width, height, bMonochrome, bMonochrome ? 0 : kOpaqueBlack);
}

void CBitmap::DeleteObject() {
    m_nWidth = 0;
    m_nHeight = 0;
    m_bMonochrome = false;
    m_pixels.clear();
    // Frees the memory itself, not just the length.
    m_pixels.shrink_to_fit();
}

int CBitmap::GetBitmap(BITMAP* pBitmap) const {
    if (pBitmap == nullptr || IsNull()) {
        return 0;
    }
    pBitmap->bmType = 0;
    pBitmap->bmWidth = m_nWidth;
    pBitmap->bmHeight = m_nHeight;
    // Every pixel takes one 32-bit word here, monochrome ones too.
    pBitmap->bmWidthBytes = m_nWidth * 4;
    pBitmap->bmPlanes = 1;
    pBitmap->bmBitsPixel = m_bMonochrome ? 1 : 32;
    // Points into m_pixels, so it is valid only until the next Allocate or DeleteObject.
    pBitmap->bmBits = const_cast<std::uint32_t*>(m_pixels.data());
    return static_cast<int>(sizeof(BITMAP));
}
