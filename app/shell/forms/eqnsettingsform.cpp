/*
 * Shows the two symbol choices in a group and writes both back to the dialog as 1 or 0 when OK is
 * pressed.
 */
#include "app/shell/forms/eqnsettingsform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QVBoxLayout>

#include "app/document/eqnsettingsdlg.h"

namespace {

// Makes a check box named by its template id and checked when the stored int is nonzero.
QCheckBox* Box(const QString& text, int nId, int bChecked) {
    auto* pBox = new QCheckBox(text);
    pBox->setObjectName(ControlName(nId));
    pBox->setChecked(bChecked != 0);
    return pBox;
}

}  // namespace

CEqnSettingsForm::CEqnSettingsForm(QWidget* pParent, CEqnSettingsDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("Dialogs", "Equation Settings"), {186, 95}),
      m_dlg(dlg),
      m_pStar(Box(QCoreApplication::translate("Dialogs", "Use  *  for multiplication"), 1034,
                  dlg.m_bMulStar)),
      m_pSlash(Box(QCoreApplication::translate("Dialogs", "Use  /  for division"), 1035,
                   dlg.m_bDivSlash)) {
    auto* pGroup = new QGroupBox(QCoreApplication::translate("Dialogs", "Symbols"));
    auto* pGroupLayout = new QVBoxLayout(pGroup);
    pGroupLayout->addWidget(m_pStar);
    pGroupLayout->addWidget(m_pSlash);
    Controls()->addWidget(pGroup);
    Controls()->addStretch();
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK);
    AddButton(QCoreApplication::translate("Dialogs", "Cancel"), IDCANCEL);
    m_pStar->setFocus();
}

bool CEqnSettingsForm::Exchange() {
    // Both fields get exactly 1 or 0, whatever nonzero value they held before.
    m_dlg.m_bMulStar = m_pStar->isChecked() ? 1 : 0;
    m_dlg.m_bDivSlash = m_pSlash->isChecked() ? 1 : 0;
    return true;
}
