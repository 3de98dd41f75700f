#pragma once

#include "platform/services/dialog.h"

// The sounds dialog: the game's sound switch.
class CSoundsDlg : public CDialog {
public:
    static constexpr int IDD = 333;

    CSoundsDlg() : CDialog(IDD) {}

    int m_bSoundOn = 0;
};
