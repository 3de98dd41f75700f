#include "app/shell/forms/questionform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/questiondlg.h"
#include "platform/services/dialog.h"

// Builds the yes-or-no dialog titled with the application's name. It shows the CQuestionDlg's
// question as wrapped text, with a stretch below it that keeps the two buttons at the bottom.
CQuestionForm::CQuestionForm(QWidget* pParent, const CQuestionDlg& dlg)
    : CFormDialog(pParent, AfxGetAppTitle(), {186, 70}) {
    auto* pText = new QLabel(QString::fromStdString(dlg.m_strQuestion));
    pText->setWordWrap(true);
    Controls()->addWidget(pText);
    Controls()->addStretch();
    QPushButton* pYes = AddButton(QCoreApplication::translate("CQuestionForm", "Yes"), IDOK);
    QPushButton* pNo = AddButton(QCoreApplication::translate("CQuestionForm", "No"), IDCANCEL);
    pYes->setDefault(false);
    pNo->setDefault(true);
    pNo->setFocus();
}
