/*
 * Picks a Qt form for each dialog object by its template id and runs it modally over the innermost
 * open modal window, or over the main parent when none is open. Qt's result is turned into IDOK or
 * IDCANCEL. Each form gets the dialog object, which carries the dialog's data. The constructor
 * registers the host through SetDialogHost and the destructor clears the registration.
 */
#include "app/shell/widgetdialoghost.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "app/document/aboutdlg.h"
#include "app/document/difficultydlg.h"
#include "app/document/eqnrangesdlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/document/soundsdlg.h"
#include "app/progress/progressdlg.h"
#include "app/shell/forms/aboutform.h"
#include "app/shell/forms/checkform.h"
#include "app/shell/forms/eqnrangesform.h"
#include "app/shell/forms/eqnsettingsform.h"
#include "app/shell/forms/highscoreform.h"
#include "app/shell/forms/mistakesform.h"
#include "app/shell/forms/newhighscoreform.h"
#include "app/shell/forms/playerform.h"
#include "app/shell/forms/playernameform.h"
#include "app/shell/forms/progressform.h"
#include "app/shell/forms/questionform.h"
#include "app/shell/playerdlg.h"
#include "app/shell/playernamedlg.h"
#include "app/shell/questiondlg.h"
#include "platform/drawing/qtbridge.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace {

// The form of a template, over the dialog object that holds its data; none for an unknown one.
CFormDialog* MakeForm(CDialog& dialog, QWidget* pParent) {
    // Each cast assumes the id belongs to that dialog's class; an id missing from this switch
    // falls to default, and RunModal answers IDCANCEL without showing anything.
    switch (dialog.TemplateId()) {
        case CAboutDlg::IDD:
            return new CAboutForm(pParent);
        case CHighScoreDlg::IDD:
            return new CHighScoreForm(pParent, static_cast<CHighScoreDlg&>(dialog));
        case CNewHighScoreDlg::IDD:
            return new CNewHighScoreForm(pParent, static_cast<CNewHighScoreDlg&>(dialog));
        case CDifficultyDlg::IDD:
            // Difficulty and Sounds share one generic check-box form, each given its captions and
            // the dialog's bool field.
            return new CCheckForm(
                pParent, QCoreApplication::translate("Dialogs", "Difficulty"),
                QCoreApplication::translate("Dialogs", "Check the box to make the game harder..."),
                QCoreApplication::translate("Dialogs", "Play Hard"),
                static_cast<CDifficultyDlg&>(dialog).m_bPlayHard);
        case CSoundsDlg::IDD:
            return new CCheckForm(pParent, QCoreApplication::translate("Dialogs", "Sounds"),
                                  QCoreApplication::translate("Dialogs", "Game sounds:"),
                                  QCoreApplication::translate("Dialogs", "Use Game Sounds"),
                                  static_cast<CSoundsDlg&>(dialog).m_bSoundOn);
        case CEqnSettingsDlg::IDD:
            return new CEqnSettingsForm(pParent, static_cast<CEqnSettingsDlg&>(dialog));
        case CEqnRangesDlg::IDD:
            return new CEqnRangesForm(pParent, static_cast<CEqnRangesDlg&>(dialog));
        case CMistakesDlg::IDD:
            return new CMistakesForm(pParent, static_cast<CMistakesDlg&>(dialog));
        case CPlayerDlg::IDD:
            return new CPlayerForm(pParent, static_cast<CPlayerDlg&>(dialog));
        case CPlayerNameDlg::IDD:
            return new CPlayerNameForm(pParent, static_cast<CPlayerNameDlg&>(dialog));
        case CQuestionDlg::IDD:
            return new CQuestionForm(pParent, static_cast<CQuestionDlg&>(dialog));
        case CProgressDlg::IDD:
            return new CProgressForm(pParent, static_cast<CProgressDlg&>(dialog));
        default:
            return nullptr;
    }
}

}  // namespace

// A dialog asked from within another (a name asked by the Players dialog) sits over it.
QWidget* CWidgetDialogHost::Parent() const {
    // Nested dialogs stack this way: while the Players form runs, it is the active modal widget,
    // so the name form opens over it instead of behind it.
    QWidget* pModal = QApplication::activeModalWidget();
    return pModal != nullptr ? pModal : m_pParent;
}

CWidgetDialogHost::CWidgetDialogHost(QWidget* pParent) : m_pParent(pParent) {
    SetDialogHost(this);
}

CWidgetDialogHost::~CWidgetDialogHost() {
    SetDialogHost(nullptr);
}

// A form closed together with its parent window counts as cancelled.
int CWidgetDialogHost::RunModal(CDialog& dialog) {
    // The dialog prepares its data before any form is made over it.
    dialog.OnInitDialog();
    // A QPointer becomes null if the form is deleted, for instance when exec's nested event loop
    // lets the parent window close and delete its children; it is then neither used nor deleted
    // again.
    const QPointer<CFormDialog> pForm = MakeForm(dialog, Parent());
    if (pForm.isNull()) {
        return IDCANCEL;
    }
    const int result = pForm->exec();
    if (pForm.isNull()) {
        return IDCANCEL;
    }
    // The form has a parent, so without this delete it would live on until that parent is
    // destroyed.
    delete pForm.data();
    return result == QDialog::Accepted ? IDOK : IDCANCEL;
}

void CWidgetDialogHost::ShowMessage(const std::string& text, const std::string& caption) {
    // Caption and text arrive as Windows-1252 bytes and are converted for Qt; every message shows
    // as a warning with a single button.
    QMessageBox box(QMessageBox::Warning, FromWindows1252(caption), FromWindows1252(text),
                    QMessageBox::Ok, Parent());
    // The button's label goes through the same Dialogs translation context as the forms' text.
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("Dialogs", "OK"));
    box.exec();
}
