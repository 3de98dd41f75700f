#pragma once

#include "graphics/sprite.h"
#include "platform/drawing/geometry.h"

class CBitmapStrip;

// One of the nineteen tadpoles; tadpole k stands for level k + 1 until that level is won.
class CTadpoleSprite : public CSprite {
public:
    CTadpoleSprite(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight, CRect rcBounds,
                   float fVX, float fVY);
    ~CTadpoleSprite() override = default;

    int m_bActive = 1;
};
