/*
 * Shows a wrapped text above one check box and copies the box back to the caller's int only when
 * OK passes Exchange. Cancel leaves the value alone.
 */
#include "app/shell/forms/checkform.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/services/dialog.h"

CCheckForm::CCheckForm(QWidget* pParent, const QString& caption, const QString& text,
                       const QString& boxText, int& bValue)
    : CFormDialog(pParent, caption, {186, 95}), m_bValue(bValue), m_pBox(new QCheckBox(boxText)) {
    auto* pText = new QLabel(text);
    pText->setWordWrap(true);
    m_pBox->setObjectName(ControlName(kBoxId));
    // Any nonzero value shows as checked.
    m_pBox->setChecked(bValue != 0);
    Controls()->addWidget(pText);
    Controls()->addWidget(m_pBox);
    Controls()->addStretch();
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK);
    AddButton(QCoreApplication::translate("Dialogs", "Cancel"), IDCANCEL);
    m_pBox->setFocus();
}

bool CCheckForm::Exchange() {
    // Stores exactly 1 or 0.
    m_bValue = m_pBox->isChecked() ? 1 : 0;
    return true;
}
