#pragma once

#include "platform/drawing/geometry.h"

// The pond in its own pixels, as the board draws it and the view shows it: 640 by 422. The
// pond picture is taller; its rows from 422 down never show.
inline constexpr int kPondWidth = 640;
inline constexpr int kPondHeight = 422;
inline constexpr CRect kPondRect(0, 0, kPondWidth, kPondHeight);
