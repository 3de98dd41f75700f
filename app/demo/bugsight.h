#pragma once

#include <optional>

#include "platform/drawing/geometry.h"

class CGameBoard;

// A point on the pond where a click reaches bug nBug: inside it and under no active bug drawn
// over it (the click would judge that one first). The bug's centre when it will do; nothing
// while the bug is out of sight or wholly covered.
std::optional<CPoint> BugClickPoint(const CGameBoard& board, int nBug);
