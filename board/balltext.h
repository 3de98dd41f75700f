#pragma once

#include <string>

#include "platform/drawing/geometry.h"

class CDC;

// A value centred in a score ball's rectangle, in the context's colour and background mode.
// Up to five digits it is drawn in the context's font, as always. Six digits and more that would
// run past the ball get the largest smaller size of the same font that fits inside it, so a big
// score is never cut at the ball's edge.
void DrawBallText(CDC* pDC, const std::string& strText, const CRect& rc);
