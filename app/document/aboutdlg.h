#pragma once

#include "platform/services/dialog.h"

// The instructions: pictures of the game's figures with a word on each. No data.
class CAboutDlg : public CDialog {
public:
    static constexpr int IDD = 100;

    CAboutDlg() : CDialog(IDD) {}
};
