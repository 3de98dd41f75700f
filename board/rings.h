#pragma once

#include "platform/geometry.h"

class CDC;

// The keyboard's ring around a bug: a friendly yellow frame with cut corners a few pixels
// outside the bug's rectangle, drawn with the context's pen and lines, in pond coordinates.
void DrawBugRing(CDC* pDC, const CRect& rcBug);
