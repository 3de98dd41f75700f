#pragma once

#include <string>

#include "graphics/sprite.h"
#include "platform/drawing/geometry.h"

class CDC;

// A bug with its equation text and the value of that equation.
class CLabelSprite : public CSprite {
public:
    CLabelSprite() = default;
    ~CLabelSprite() override = default;

    void SetLabel(int nValue, const std::string& strLabel) {
        m_nValue = nValue;
        m_strLabel = strLabel;
    }
    // Note the order: the top offset comes first.
    void SetTextStyle(int nTextTop, int nTextLeft, int bDarkText) {
        m_nTextTop = nTextTop;
        m_nTextLeft = nTextLeft;
        m_bDarkText = bDarkText;
    }
    // Centre of the rectangle, halves truncated toward zero.
    CPoint GetCenter() const;
    // The bug, then its label in the font selected in pDC: black on a light patch
    // (m_bDarkText), white otherwise.
    void Draw(CDC* pDC);

    int m_bDarkText = 0;
    int m_nTextLeft = 0;
    int m_nTextTop = 0;
    std::string m_strLabel;
    int m_bActive = 0;
    int m_nValue = 0;
};
