/*
 * Builds a tadpole sprite by passing every argument straight to the base class's Init.
 */
#include "board/tadpolesprite.h"

CTadpoleSprite::CTadpoleSprite(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight,
                               CRect rcBounds, float fVX, float fVY) {
    Init(pStrip, x, y, nWidth, nHeight, rcBounds, fVX, fVY);
}
