#pragma once

#include <memory>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/geometry.h"
#include "platform/drawing/maskruns.h"

// A picture drawn either opaquely or with one colour transparent. The mask is built from the
// key of the first transparent draw and kept for every later one, whatever key they pass.
// No bitmap stays selected in any of its contexts between draws.
// On a context of scale k above 1 the picture is drawn from the resource's picture at k times
// its size (made when first drawn at that scale), and its mask made again at that scale; a
// picture that cannot be made at that scale draws nothing. A picture drawn only transparently
// keeps just its mask at a scale above 1.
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
    // The picture for a context of scale nScale: this bitmap at 1, else the one at that scale.
    CBitmap* PictureAt(int nScale);
    void BuildMask(CBitmap& picture, COLORREF crKey);

    CDC m_dcOpaque;
    int m_bMaskReady = 0;
    int m_bOpaqueReady = 0;
    CBitmap m_bmXor;   // the picture with every transparent pixel black
    CMaskRuns m_runs;  // where the picture is not transparent
    int m_nId = 0;
    COLORREF m_crMaskKey = 0;
    int m_nMaskScale = 1;
    std::shared_ptr<CBitmap> m_pScaled;
    int m_nScaledAt = 0;  // the scale of m_pScaled; 0 for none
};
