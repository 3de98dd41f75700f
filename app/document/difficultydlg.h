#pragma once

#include "platform/services/dialog.h"

// The difficulty dialog: the Play Hard switch.
class CDifficultyDlg : public CDialog {
public:
    static constexpr int IDD = 261;

    CDifficultyDlg() : CDialog(IDD) {}

    int m_bPlayHard = 0;
};
