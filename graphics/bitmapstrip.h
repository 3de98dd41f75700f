#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "graphics/maskedbitmap.h"
#include "platform/services/resourceids.h"

class CDC;

// One animation: up to 21 bitmap resources with a ping-pong frame counter that shows the end
// frames twice in a row (3 frames from the start: 1, 2, 2, 1, 0, 0, 1, ...).
class CBitmapStrip {
public:
    static constexpr int kMaxIds = 21;

    // Frame k is the k-th id; a 0 id loads nothing at its place. Ids past the 21st are ignored.
    // A frame whose picture cannot be loaded still counts and draws nothing; so does a current
    // index without a frame.
    explicit CBitmapStrip(std::initializer_list<int> ids);
    // The frames of `run` in order (at most the first 21).
    explicit CBitmapStrip(PictureRun run);
    virtual ~CBitmapStrip();

    virtual void DrawFrameKeyed(CDC* pDC, int x, int y, COLORREF crKey);
    virtual void DrawFrame(CDC* pDC, int x, int y);
    // The part of DrawFrame's drawing that lies inside `rcPart` of the context.
    void DrawFramePart(CDC* pDC, int x, int y, const CRect& rcPart);

    // Advances the counter and returns the new current frame.
    int StepFrame();

    std::array<std::unique_ptr<CMaskedBitmap>, 30> m_pFrames;
    int m_nFrames = 0;
    int m_nCurrent = 0;
    int m_nStep = 1;

private:
    void AddFrame(int position, int id);
    CMaskedBitmap* CurrentFrame() const;
    static int Reversed(int nStep);
};
