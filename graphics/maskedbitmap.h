#pragma once

#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/geometry.h"

// A picture drawn either opaquely or with one colour transparent. The mask is built from the
// key of the first transparent draw and kept for every later one, whatever key they pass.
// No bitmap stays selected in any of its contexts between draws.
class CMaskedBitmap : public CBitmap {
public:
    CMaskedBitmap() = default;

    bool LoadFromResource(int id);
    void DrawOpaque(CDC* pDC, int x, int y);
    void DrawTransparent(CDC* pDC, int x, int y, COLORREF crKey);

private:
    // Implementation members are the helper's to choose; see the file of this class.
};
