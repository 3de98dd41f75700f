#pragma once

#include <string>

#include "platform/services/dialog.h"

// Asks for a player's name, for a new player or a new name.
class CPlayerNameDlg : public CDialog {
public:
    static constexpr int IDD = 371;

    explicit CPlayerNameDlg(bool bRename) : CDialog(IDD), m_bRename(bRename) {}

    bool m_bRename;
    std::string m_strName;  // UTF-8
};
