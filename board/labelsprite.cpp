/*
 * Finds a bug sprite's centre point and draws the bug: first the sprite picture, then its equation
 * text in the rectangle narrowed by the text offsets.
 */
#include "board/labelsprite.h"

#include "board/centredtext.h"

CPoint CLabelSprite::GetCenter() const {
    return CPoint(m_rcSprite.left + (m_rcSprite.right - m_rcSprite.left) / 2,
                  m_rcSprite.top + (m_rcSprite.bottom - m_rcSprite.top) / 2);
}

void CLabelSprite::Draw(CDC* pDC) {
    // The picture goes first so the label is drawn over it.
    CSprite::Draw(pDC);
    pDC->SetTextColor(m_bDarkText ? RGB(0, 0, 0) : RGB(255, 255, 255));
    CRect rc = m_rcSprite;
    rc.left += m_nTextLeft;
    rc.top += m_nTextTop;
    DrawCentredText(pDC, m_strLabel, rc);
}
