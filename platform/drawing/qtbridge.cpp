/*
 * Converts between the platform's bitmaps, colours and Windows-1252 strings and their Qt
 * counterparts. WrapPixels shares the bitmap's memory, so its QImage is usable only while the
 * bitmap keeps those pixels. CopyImage converts the image and copies it into a freshly made
 * bitmap.
 */
#include "platform/drawing/qtbridge.h"

#include "platform/drawing/bitmap.h"
#include "platform/translation/codepage.h"

QImage WrapPixels(CBitmap& bitmap) {
    if (bitmap.IsNull() || bitmap.IsMonochrome()) {
        return {};
    }
    // Each row is Width times four bytes, one 32-bit pixel per column.
    return QImage(reinterpret_cast<uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
}

bool CopyImage(const QImage& image, CBitmap& bitmap) {
    if (image.isNull() || !bitmap.CreateCompatibleBitmap(nullptr, image.width(), image.height())) {
        bitmap.DeleteObject();
        return false;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        std::uint32_t* row = bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width();
        for (int x = 0; x < rgb.width(); ++x) {
            // The top byte is forced to 0xFF so every stored pixel is opaque, as ToPixel makes
            // them.
            row[x] = line[x] | 0xFF000000u;
        }
    }
    return true;
}

QColor ToQColor(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QString FromWindows1252(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        result.append(QChar(UnicodeOf1252(static_cast<unsigned char>(c))));
    }
    return result;
}

std::string ToWindows1252(const QString& text) {
    std::string result;
    // Works on code points, so a character outside the basic plane gives one byte, not one per
    // UTF-16 half.
    for (const char32_t code : text.toUcs4()) {
        result.push_back(Windows1252Of(code));
    }
    return result;
}
