#pragma once

#include "app/shell/forms/formdialog.h"

class CNewHighScoreDlg;
class QLineEdit;

// Asks for the name of a new high score entry; OK stores it in Windows-1252.
class CNewHighScoreForm : public CFormDialog {
public:
    CNewHighScoreForm(QWidget* pParent, CNewHighScoreDlg& dlg);

protected:
    bool Exchange() override;

private:
    CNewHighScoreDlg& m_dlg;
    QLineEdit* m_pName;
};
