#pragma once

#include <array>
#include <string>

#include "platform/services/dialog.h"

// The "High Scores" dialog: a copy of the table that the player can clear.
class CHighScoreDlg : public CDialog {
public:
    static constexpr int IDD = 232;

    CHighScoreDlg() : CDialog(IDD) {}

    // Resets the copy to five default entries and reloads the controls.
    void OnClear();

    std::array<std::string, 5> m_strNames;
    std::array<int, 5> m_nScores{};
    std::array<int, 5> m_nLevels{};
};
