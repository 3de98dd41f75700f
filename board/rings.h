#pragma once

#include "platform/drawing/geometry.h"

class CDC;

// The keyboard's ring around a bug: a friendly yellow frame with cut corners a few pixels
// outside the bug's rectangle, drawn with the context's pen and lines, in pond coordinates.
void DrawBugRing(CDC* pDC, const CRect& rcBug);

// The steady ring the selected frog sits in, drawn before the frog so that the frog covers it.
void DrawFrogRing(CDC* pDC, const CRect& rcFrog);
