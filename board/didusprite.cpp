/*
 * Draws a frog sprite, the number it shows in a band at its bottom, and on request a "Munchy"
 * label above it.
 */
#include "board/didusprite.h"

#include <string>

#include "board/centredtext.h"
#include "platform/translation/translation.h"

namespace {

constexpr int kMunchyWiden = 40;

}  // namespace

CDiduSprite::CDiduSprite(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight,
                         CRect rcBounds, int nVX, int nVY) {
    Init(pStrip, x, y, nWidth, nHeight, rcBounds, static_cast<float>(nVX), static_cast<float>(nVY));
}

CPoint CDiduSprite::GetMouthPoint() const {
    return CPoint(m_rcSprite.right - 8, m_rcSprite.top + 20);
}

void CDiduSprite::Draw(CDC* pDC) {
    CSprite::Draw(pDC);
    DrawNumber(pDC);
}

void CDiduSprite::DrawNumber(CDC* pDC) {
    // For a 60-pixel frog with bottom 100, k is 40, and 100 − 30.67 = 69.33 gives top 69: a band
    // 31 pixels high.
    const int k = (4 * m_nHeight) / 6;
    CRect rc = m_rcSprite;
    // The band's height is a fixed share of the frog; the product is truncated toward zero.
    rc.top = static_cast<int>(rc.bottom - k * 0.7666666666666666);
    DrawCentredText(pDC, std::to_string(m_nNumber), rc);
}

void CDiduSprite::DrawMunchyLabel(CDC* pDC) {
    CRect rc = m_rcSprite;
    rc.left -= kMunchyWiden;
    rc.right += kMunchyWiden;
    // For a frog spanning 0 to 60, the top becomes −70, so the label's 130-pixel rectangle centres
    // at −5, just above the head.
    rc.top += ((rc.top - rc.bottom) * 7) / 6;
    DrawCentredText(pDC, MUNCHY_TR("Pond", "Munchy"), rc);
}
