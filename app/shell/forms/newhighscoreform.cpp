/*
 * Asks for a new high-score name and writes it back in Windows-1252, but only once the typed name
 * passes FitsLength.
 */
#include "app/shell/forms/newhighscoreform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shell/forms/validation.h"
#include "platform/drawing/qtbridge.h"
#include "scores/newhighscoredlg.h"

namespace {

constexpr int kNameId = 1011;

}  // namespace

CNewHighScoreForm::CNewHighScoreForm(QWidget* pParent, CNewHighScoreDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("Dialogs", "New High Score"), {186, 82}),
      m_dlg(dlg),
      m_pName(new QLineEdit) {
    Controls()->addWidget(new QLabel(QCoreApplication::translate(
        "Dialogs", "Congratulations!\n\nYou made a new high score. \n\nPlease enter your name:")));
    m_pName->setObjectName(ControlName(kNameId));
    // Typing stops at kMaxName characters. Exchange still checks the name through FitsLength.
    m_pName->setMaxLength(static_cast<int>(CNewHighScoreDlg::kMaxName));
    // Starts with the dialog's current name, converted from Windows-1252.
    m_pName->setText(FromWindows1252(dlg.m_strName));
    Controls()->addWidget(m_pName);
    Controls()->addStretch();
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK);
    AddButton(QCoreApplication::translate("Dialogs", "Cancel"), IDCANCEL);
    m_pName->setFocus();
}

bool CNewHighScoreForm::Exchange() {
    if (!FitsLength(*m_pName, CNewHighScoreDlg::kMaxName)) {
        // A failing name keeps the dialog open and leaves m_dlg's name unchanged.
        return false;
    }
    m_dlg.m_strName = ToWindows1252(m_pName->text());
    return true;
}
