#pragma once

#include <string>

#include "platform/drawing/geometry.h"

class CDC;

// A font described by face and pixel size; the drawing context makes the real face from it.
class CFont {
public:
    static constexpr int kMaxPixels = 1000;
    // The stock face a fresh context draws with: a bold sans-serif of this many pixels.
    static constexpr int kStockPixels = 16;

    // `nPointSize` in tenths of a point, at 96 dots per inch: 190 gives a 25-pixel font.
    // A face ending in " bold" asks for the bold weight of the face before it, and
    // "palatino" resolves to a Palatino-compatible face; faces are matched without regard to
    // case. False, leaving no font, for no face or a size under 1 or over kMaxPixels pixels.
    bool CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
    // The face of `pFont` (nullptr: the stock face) at another size, 1 to kMaxPixels pixels.
    // False, leaving no font, for a size out of range.
    bool CreateSizedLike(const CFont* pFont, int nPixelSize);
    void DeleteObject();

    bool IsNull() const { return m_nPixelSize == 0; }
    // Empty for the stock face.
    const std::string& Family() const { return m_strFamily; }
    bool IsBold() const { return m_bBold; }
    int PixelSize() const { return m_nPixelSize; }

private:
    std::string m_strFamily;
    bool m_bBold = false;
    int m_nPixelSize = 0;
};

// A solid pen whatever the style asked for; a width under 1 draws 1 pixel wide.
class CPen {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    bool CreatePen(int nPenStyle, int nWidth, COLORREF crColor);

    int Width() const { return m_nWidth; }
    COLORREF Color() const { return m_crColor; }

private:
    int m_nWidth = 1;
    COLORREF m_crColor = RGB(0, 0, 0);
};
