#pragma once

#include "board/globals.h"

// The bugs stand still while a dialog of the document is open.
class CGamePause {
public:
    CGamePause() { g_bGameActive = 0; }
    ~CGamePause() { g_bGameActive = 1; }
    CGamePause(const CGamePause&) = delete;
    CGamePause& operator=(const CGamePause&) = delete;
};
