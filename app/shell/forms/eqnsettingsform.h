#pragma once

#include "app/shell/forms/formdialog.h"

class CEqnSettingsDlg;
class QCheckBox;

// "Equation Settings": the two sign boxes in a "Symbols" group.
class CEqnSettingsForm : public CFormDialog {
public:
    CEqnSettingsForm(QWidget* pParent, CEqnSettingsDlg& dlg);

protected:
    bool Exchange() override;

private:
    CEqnSettingsDlg& m_dlg;
    QCheckBox* m_pStar;
    QCheckBox* m_pSlash;
};
