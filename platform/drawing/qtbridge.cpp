#include "platform/drawing/qtbridge.h"

#include <array>

#include "platform/drawing/bitmap.h"

namespace {

// Bytes 0x80 to 0x9F; the rest of Windows-1252 is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char16_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

char FromUnicode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        return static_cast<char>(code);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code && code != 0xFFFD) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

QImage WrapPixels(CBitmap& bitmap) {
    if (bitmap.IsNull() || bitmap.IsMonochrome()) {
        return {};
    }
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
        result.append(QChar(ToUnicode(static_cast<unsigned char>(c))));
    }
    return result;
}

std::string ToWindows1252(const QString& text) {
    std::string result;
    for (const char32_t code : text.toUcs4()) {
        result.push_back(FromUnicode(code));
    }
    return result;
}
