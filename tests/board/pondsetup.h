#pragma once

#include <cstddef>

#include "board/gameboard.h"

// Frog i standing on the pond's bottom edge at x, 60 pixels square, showing nNumber.
inline void PlaceFrog(CGameBoard& board, int i, int x, int nNumber) {
    CDiduSprite& frog = *board.m_pFrogs[static_cast<std::size_t>(i)];
    frog.SetPosition(static_cast<float>(x), 362.0f, 60, 60);
    frog.SetNumber(nNumber);
}
