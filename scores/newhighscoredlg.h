#pragma once

#include <string>

#include "platform/services/dialog.h"

// Asks the player for the name of a new high score entry.
class CNewHighScoreDlg : public CDialog {
public:
    static constexpr int IDD = 233;
    static constexpr std::size_t kMaxName = 30;

    CNewHighScoreDlg() : CDialog(IDD) {}

    std::string m_strName;
};
