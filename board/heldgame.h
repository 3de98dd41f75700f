#pragma once

#include "board/gameboard.h"
#include "board/globals.h"

// While a box the board opened is up, frames go on behind it quiet and with the game held: the
// bugs keep their places and the time bonus waits. Afterwards the game is active again.
class CHeldGame {
public:
    explicit CHeldGame(CGameBoard& board) : m_board(board) {
        g_bGameActive = 0;
        m_board.m_bQuiet = 1;
    }
    ~CHeldGame() {
        m_board.m_bQuiet = 0;
        g_bGameActive = 1;
    }
    CHeldGame(const CHeldGame&) = delete;
    CHeldGame& operator=(const CHeldGame&) = delete;

private:
    CGameBoard& m_board;
};
