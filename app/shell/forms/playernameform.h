#pragma once

#include "app/shell/forms/formdialog.h"

class CPlayerNameDlg;
class QLineEdit;

// Asks for a player's name; OK stores what was typed, which the roster then checks.
class CPlayerNameForm : public CFormDialog {
public:
    static constexpr int kNameId = 1150;

    CPlayerNameForm(QWidget* pParent, CPlayerNameDlg& dlg);

protected:
    bool Exchange() override;

private:
    CPlayerNameDlg& m_dlg;
    QLineEdit* m_pName;
};
