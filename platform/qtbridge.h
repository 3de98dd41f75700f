#pragma once

// Where the platform's own types meet Qt; only the platform's sources include this.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <string_view>

#include "platform/geometry.h"

class CBitmap;
class CFont;

// A QImage over the colour bitmap's own pixels, no copy; null for a monochrome or empty one.
QImage WrapPixels(CBitmap& bitmap);
QColor ToQColor(COLORREF color);
// Windows-1252 to Unicode; the five unassigned bytes become U+FFFD.
QString FromWindows1252(std::string_view text);
// The Qt face for a font, made once per face and size; the application's font for none.
const QFont& QtFont(const CFont* pFont);
