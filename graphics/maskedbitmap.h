#pragma once

#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/geometry.h"
#include "platform/drawing/maskruns.h"

// A picture drawn either opaquely or with one colour transparent. The mask is built from the
// key of the first transparent draw and kept for every later one, whatever key they pass.
// No bitmap stays selected in any of its contexts between draws.
class CMaskedBitmap : public CBitmap {
public:
    CMaskedBitmap() = default;

    // False, leaving the frame without a picture, when the resource cannot be loaded. A frame
    // without a picture draws nothing either way.
    bool LoadFromResource(int id);
    void DrawOpaque(CDC* pDC, int x, int y);
    // What DrawOpaque at (x, y) would draw inside `rcPart` of the context, and nothing else.
    void DrawOpaquePart(CDC* pDC, int x, int y, const CRect& rcPart);
    // Same pixels as the four block transfers through a work bitmap (copy the screen in, AND
    // the mask, XOR the black-keyed picture, copy back), in one pass with no allocation.
    void DrawTransparent(CDC* pDC, int x, int y, COLORREF crKey);

private:
    void BuildMask(CDC* pDC, COLORREF crKey);

    CDC m_dcOpaque;
    int m_bMaskReady = 0;
    int m_bOpaqueReady = 0;
    CBitmap m_bmXor;   // the picture with every transparent pixel black
    CMaskRuns m_runs;  // where the picture is not transparent
};
