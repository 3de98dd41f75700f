#pragma once

#include <memory>
#include <string>

#include "graphics/bitmapstrip.h"
#include "platform/drawing/geometry.h"

class CDC;

// Pieces shared by the level end and the level screens: their own animation strips, drawing a
// frame a counted number of times, and the swimming tadpole under its blinking count.

// The tadpole swimming across the level screens: 20 frames of 109 by 60, drawn opaque.
std::unique_ptr<CBitmapStrip> MakeTadpoleSwimStrip();
// The frog leaping across the credits and the perfect-game screen: 9 frames of 130 by 156.
std::unique_ptr<CBitmapStrip> MakeLeapingFrogStrip();

// "1 Tadpole left...", "2 Tadpoles left...".
std::string TadpoleText(int nTadpoles);

// Draws the current frame opaque at `at` nDraws times, letting the window system through after
// each draw as a counting wait does, so that the pace matches the count it was derived from;
// stops early once the program is closing.
void DrawFrameRepeatedly(CBitmapStrip& strip, CDC* pDC, CPoint at, int nDraws);

// Twenty animation steps: the frame drawn nDrawsPerStep times, the strip advanced, and the
// text centred in the band on steps 0, 5, 10 and 15, the band black on the others.
void SwimTadpoleUnderBlinkingText(CBitmapStrip& strip, CDC* pDC, CPoint at, int nDrawsPerStep,
                                  const std::string& strText, const CRect& rcBand);
