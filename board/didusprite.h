#pragma once

#include "graphics/sprite.h"
#include "platform/drawing/geometry.h"

class CBitmapStrip;
class CDC;

// A frog (a "didu") and the number it shows.
class CDiduSprite : public CSprite {
public:
    CDiduSprite(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight, CRect rcBounds,
                int nVX, int nVY);
    ~CDiduSprite() override = default;

    void SetNumber(int nNumber) { m_nNumber = nNumber; }
    // (right - 8, top + 20): where the tongue leaves the frog.
    CPoint GetMouthPoint() const;

    // The frog, then its number.
    void Draw(CDC* pDC);
    // The number, centred in a band 31 pixels high at the bottom of a 60-pixel frog.
    void DrawNumber(CDC* pDC);
    // "Munchy", centred just above the frog's head.
    void DrawMunchyLabel(CDC* pDC);

    int m_nNumber = 9;
};
