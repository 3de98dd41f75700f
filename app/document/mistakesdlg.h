#pragma once

#include <vector>

#include "board/mistakelog.h"
#include "platform/services/dialog.h"

// "My Mistakes": this game's wrong bug clicks, to look back at.
class CMistakesDlg : public CDialog {
public:
    static constexpr int IDD = 361;

    CMistakesDlg() : CDialog(IDD) {}

    std::vector<Mistake> m_mistakes;
};
