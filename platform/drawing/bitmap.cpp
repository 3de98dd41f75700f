#include "platform/drawing/bitmap.h"

#include <QImage>
#include <QString>

#include "platform/drawing/dc.h"

namespace {

constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

bool ValidSize(int width, int height) {
    return width > 0 && height > 0 && width <= CBitmap::kMaxSide && height <= CBitmap::kMaxSide;
}

QImage DecodeResource(int id) {
    QImage image(QStringLiteral(":/bitmaps/%1.png").arg(id));
    if (image.isNull()) {
        return image;
    }
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

CBitmap::~CBitmap() {
    if (m_pSelectedIn != nullptr) {
        m_pSelectedIn->ReleaseBitmap(this);
    }
}

bool CBitmap::Allocate(int width, int height, bool bMonochrome, std::uint32_t fill) {
    DeleteObject();
    if (!ValidSize(width, height)) {
        return false;
    }
    m_nWidth = width;
    m_nHeight = height;
    m_bMonochrome = bMonochrome;
    m_pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return true;
}

bool CBitmap::LoadBitmap(int id) {
    const QImage image = DecodeResource(id);
    if (image.isNull() || !Allocate(image.width(), image.height(), false, kOpaqueBlack)) {
        DeleteObject();
        return false;
    }
    for (int y = 0; y < m_nHeight; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint32_t* row = m_pixels.data() + Index(0, y);
        for (int x = 0; x < m_nWidth; ++x) {
            row[x] = line[x] | kOpaqueBlack;
        }
    }
    return true;
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    return Allocate(width, height, false, kOpaqueBlack);
}

bool CBitmap::CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel) {
    const bool bMonochrome = planes == 1 && bitsPerPixel == 1;
    return Allocate(width, height, bMonochrome, bMonochrome ? 0 : kOpaqueBlack);
}

void CBitmap::DeleteObject() {
    m_nWidth = 0;
    m_nHeight = 0;
    m_bMonochrome = false;
    m_pixels.clear();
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
    pBitmap->bmBits = const_cast<std::uint32_t*>(m_pixels.data());
    return static_cast<int>(sizeof(BITMAP));
}
