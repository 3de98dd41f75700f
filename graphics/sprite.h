#pragma once

#include <cstdint>

#include "platform/drawing/geometry.h"

class CBitmapStrip;
class CDC;

// Bugs that flew off the right edge since the score was last drawn.
extern int g_nEscapes;

// A moving, animated picture: float position and velocity inside a bounds rectangle, an
// integer rectangle for drawing and hit tests, and a frame of a shared strip.
class CSprite {
public:
    CSprite() = default;
    virtual ~CSprite() = default;

    void Init(CBitmapStrip* pStrip, int x, int y, int nWidth, int nHeight, CRect rcBounds,
              float fVX, float fVY);
    void SetPosition(float fX, float fY, int nWidth, int nHeight);
    void MoveTo(float fX, float fY);

    // Draws the strip's current frame with white (Draw) or the key (DrawKeyed) transparent.
    void Draw(CDC* pDC);
    void DrawKeyed(CDC* pDC, COLORREF crKey);

    // Nonzero inside m_rcSprite: left and top edges in, right and bottom edges out.
    int HitTest(int x, int y) const;
    void KeepInBounds();
    void Step();
    void Swim();

    int m_nWidth = 0;
    int m_nHeight = 0;
    CRect m_rcSprite;  // always (trunc x, trunc y, trunc(x + width), trunc(y + height))
    CBitmapStrip* m_pStrip = nullptr;  // shared, not owned
    int m_nFrameStep = 1;
    int m_nFrame = 0;
    CRect m_rcBounds;
    float m_fY = 0.0f;
    float m_fX = 0.0f;
    float m_fVY = 0.0f;
    float m_fVX = 0.0f;

private:
    std::int64_t EntrySpeedUp() const;
    void FrameHandshake();
};
