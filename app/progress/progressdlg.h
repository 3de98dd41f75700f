#pragma once

#include <QString>

#include "app/progress/levelrow.h"
#include "platform/services/dialog.h"

// "Progress": the current player's report, with its CSV and PDF export.
class CProgressDlg : public CDialog {
public:
    static constexpr int IDD = 362;

    CProgressDlg() : CDialog(IDD) {}

    bool m_bKept = false;  // progress is kept for the player in play
    QString m_strPlayer;   // empty for the player without a name
    LevelRows m_levels;    // in the order played
};
