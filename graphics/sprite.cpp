#include "graphics/sprite.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/colours.h"
#include "sound/soundids.h"
#include "sound/soundplayer.h"

int g_nEscapes = 0;

namespace {

// Entering from the left, a sprite a whole width outside moves this many times faster, plus 1.
constexpr std::int64_t kEntrySpeedUp = 5;
// Swim re-enters this far left of the bounds.
constexpr int kSwimReentry = 30;

// Truncation toward zero, held inside the int range (NaN gives 0) so no value is undefined.
int Trunc(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
}

float Minus(int a, int b) {
    return static_cast<float>(std::int64_t{a} - b);
}

}  // namespace

void CSprite::Init(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight, CRect rcBounds,
                   float fVX, float fVY) {
    m_pStrip = pStrip;
    SetPosition(static_cast<float>(x), static_cast<float>(y), nWidth, nHeight);
    m_rcBounds = rcBounds;
    m_fVX = fVX;
    m_fVY = fVY;
    KeepInBounds();
    if (m_pStrip != nullptr) {
        m_nFrame = m_pStrip->StepFrame();
        m_nFrameStep = m_pStrip->m_nStep;
    }
}

void CSprite::SetPosition(float fX, float fY, int nWidth, int nHeight) {
    m_fX = fX;
    m_fY = fY;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_rcSprite = CRect(Trunc(fX), Trunc(fY), Trunc(fX + static_cast<float>(nWidth)),
                       Trunc(fY + static_cast<float>(nHeight)));
}

void CSprite::MoveTo(float fX, float fY) {
    SetPosition(fX, fY, m_nWidth, m_nHeight);
}

void CSprite::Draw(CDC* pDC) {
    DrawKeyed(pDC, kWhite);
}

void CSprite::DrawKeyed(CDC* pDC, COLORREF crKey) {
    if (m_pStrip != nullptr) {
        m_pStrip->DrawFrameKeyed(pDC, Trunc(m_fX), Trunc(m_fY), crKey);
    }
}

int CSprite::HitTest(int x, int y) const {
    return m_rcSprite.PtInRect(CPoint(x, y)) ? 1 : 0;
}

// The tests look at the rectangle on entry; the bottom test sees the wrap's result.
void CSprite::KeepInBounds() {
    const CRect rc = m_rcSprite;
    if (rc.left < m_rcBounds.left && m_fVX < 0) {
        m_fVX = -m_fVX;
    }
    if (rc.top < m_rcBounds.top && m_fVY < 0) {
        m_fVY = -m_fVY;
    }
    if (rc.left > m_rcBounds.right && m_fVX > 0) {
        // The height becomes the bounds' left edge, as the game has always done.
        SetPosition(Minus(m_rcBounds.left, m_nWidth), static_cast<float>(m_rcBounds.left), m_nWidth,
                    m_nHeight);
        g_soundPlayer.Play(kSoundEscape);
        ++g_nEscapes;
    }
    if (m_rcSprite.bottom > m_rcBounds.bottom && m_fVY > 0) {
        m_fVY = -m_fVY;
    }
}

void CSprite::Step() {
    float fX = m_fX + m_fVX;
    if (m_rcSprite.left <= m_rcBounds.left && m_fVX > 0) {
        fX = m_fX + static_cast<float>(EntrySpeedUp() + 1) * m_fVX;
    }
    SetPosition(fX, m_fY + m_fVY, m_nWidth, m_nHeight);
    KeepInBounds();
    FrameHandshake();
}

// k = (bounds.left - left) * 5 / width, truncating; 0 for a sprite without width.
std::int64_t CSprite::EntrySpeedUp() const {
    if (m_nWidth == 0) {
        return 0;
    }
    return (std::int64_t{m_rcBounds.left} - m_rcSprite.left) * kEntrySpeedUp / m_nWidth;
}

void CSprite::Swim() {
    SetPosition(m_fX + m_fVX, m_fY + m_fVY, m_nWidth, m_nHeight);
    if (m_rcSprite.left < m_rcBounds.left && m_fVX < 0) {
        m_fVX = -m_fVX;
    }
    if (m_rcSprite.top < m_rcBounds.top && m_fVY < 0) {
        m_fVY = -m_fVY;
    }
    if (m_rcSprite.left >= m_rcBounds.right && m_fVX > 0) {
        SetPosition(Minus(m_rcBounds.left, kSwimReentry), m_fY + m_fVY, m_nWidth, m_nHeight);
    }
    if (m_rcSprite.bottom >= m_rcBounds.bottom && m_fVY > 0) {
        m_fVY = -m_fVY;
    } else if (g_random.Next(0, 2) == 0) {
        m_fVY = -m_fVY;
    }
    FrameHandshake();
}

// The strip has one counter: load this sprite's, step it, keep the result.
void CSprite::FrameHandshake() {
    if (m_pStrip == nullptr) {
        return;
    }
    m_pStrip->m_nCurrent = m_nFrame;
    m_pStrip->m_nStep = m_nFrameStep;
    m_pStrip->StepFrame();
    m_nFrame = m_pStrip->m_nCurrent;
    m_nFrameStep = m_pStrip->m_nStep;
}
