#pragma once

// Where the platform's own types meet Qt; only the platform's sources and the application's Qt
// forms include this.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string>
#include <string_view>

#include "platform/drawing/geometry.h"

class CBitmap;
class CFont;

// A QImage over the colour bitmap's own pixels, no copy; null for a monochrome or empty one.
QImage WrapPixels(CBitmap& bitmap);
// The image's pixels, opaque, into a colour bitmap of its size; false (and no picture) when the
// image is null or the bitmap cannot be made.
bool CopyImage(const QImage& image, CBitmap& bitmap);
QColor ToQColor(COLORREF color);
// Windows-1252 to Unicode; the five unassigned bytes become U+FFFD.
QString FromWindows1252(std::string_view text);
// Unicode to Windows-1252; a character the code page does not hold becomes '?'.
std::string ToWindows1252(const QString& text);
// A Qt face with its line height, made once per face and size.
struct CTextFace {
    QFont font;
    int lineHeight = 0;
};
// The face for a font; for none, the stock face a fresh context draws with, a bold sans-serif
// of 16 pixels like the system font the game was laid out with.
const CTextFace& TextFaceOf(const CFont* pFont);
