#pragma once

#include <memory>

#include "graphics/bitmapstrip.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/geometry.h"

class CFont;

// A mark that pops up beside a clicked bug: its picture, and where and how the picture carries
// its English words.
struct MarkLook {
    PictureRun picture;
    const char* pszWords;
    CRect rcWords;     // covers the picture's own words
    COLORREF crPatch;  // the picture's colour behind them
    COLORREF crWords;
};

extern const MarkLook kRightMarkLook;
extern const MarkLook kWrongMarkLook;

// The mark's strip, speaking the loaded translation: the picture as it was drawn where the
// translation keeps the English words, else with the translated words in `pFont` on a patch of
// the picture's colour over the English ones.
std::unique_ptr<CBitmapStrip> MakeMarkStrip(const MarkLook& look, CFont* pFont);
