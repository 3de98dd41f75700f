#pragma once

#include "platform/drawing/geometry.h"

// The two colours the game names everywhere: white, the key of the sprites' transparent
// pixels and the pond's text colour, and black, the level screens' ground.
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
