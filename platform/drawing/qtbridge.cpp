#include "platform/drawing/qtbridge.h"

#include "platform/drawing/bitmap.h"
#include "platform/translation/codepage.h"

QImage WrapPixels(CBitmap& bitmap) {
    if (bitmap.IsNull() || bitmap.IsMonochrome()) {
        return {};
    }
    return QImage(reinterpret_cast<uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                  static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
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
    for (const char32_t code : text.toUcs4()) {
        result.push_back(Windows1252Of(code));
    }
    return result;
}
