#include "app/shell/forms/playernameform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shell/playernamedlg.h"
#include "app/shell/playerroster.h"
#include "platform/services/dialog.h"

// Builds the New Player or Rename Player dialog for a CPlayerNameDlg, choosing the title by its
// m_bRename flag. It prefills the edit with the dialog's current name, all selected so that typing
// replaces it. The edit stops input at CPlayerRoster::kMaxName characters. Exchange copies the
// text back as it stands, with no check of its own.
CPlayerNameForm::CPlayerNameForm(QWidget* pParent, CPlayerNameDlg& dlg)
    : CFormDialog(pParent,
                  dlg.m_bRename ? QCoreApplication::translate("CPlayerNameForm", "Rename Player")
                                : QCoreApplication::translate("CPlayerNameForm", "New Player"),
                  {186, 70}),
      m_dlg(dlg),
      m_pName(new QLineEdit) {
    Controls()->addWidget(
        new QLabel(QCoreApplication::translate("CPlayerNameForm", "The player's name:")));
    m_pName->setObjectName(ControlName(kNameId));
    m_pName->setMaxLength(static_cast<int>(CPlayerRoster::kMaxName));
    m_pName->setText(QString::fromStdString(dlg.m_strName));
    m_pName->selectAll();
    Controls()->addWidget(m_pName);
    Controls()->addStretch();
    AddButton(QCoreApplication::translate("CPlayerNameForm", "OK"), IDOK);
    AddButton(QCoreApplication::translate("CPlayerNameForm", "Cancel"), IDCANCEL);
    m_pName->setFocus();
}

bool CPlayerNameForm::Exchange() {
    m_dlg.m_strName = m_pName->text().toStdString();
    return true;
}
