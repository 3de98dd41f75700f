/*
 * Lists five high-score rows in read-only edits, below a picture, and offers a Clear button that
 * asks first. Load copies the dialog's names, scores and levels into the edits. It runs again
 * after a confirmed clear, so the table shows the cleared data. Exchange only checks the names'
 * lengths; it never writes back.
 */
#include "app/shell/forms/highscoreform.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/forms/picture.h"
#include "app/shell/forms/validation.h"
#include "platform/drawing/qtbridge.h"
#include "platform/services/dialog.h"
#include "platform/services/resourceids.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace {

constexpr int kClearId = 1028;
// The picture's id is the first member of kRightMarkPicture.
constexpr int kPictureId = kRightMarkPicture.first;
constexpr QSize kPictureDlu(88, 81);
// Entry i of each id array names row i's edit. The name ids are not consecutive.
constexpr std::array<int, 5> kNameIds = {1011, 1014, 1017, 1018, 1021};
constexpr std::array<int, 5> kScoreIds = {1022, 1023, 1024, 1025, 1026};
constexpr std::array<int, 5> kLevelIds = {1033, 1034, 1035, 1036, 1037};

QLineEdit* ReadOnlyEdit(int nId) {
    auto* pEdit = new QLineEdit;
    pEdit->setObjectName(ControlName(nId));
    pEdit->setReadOnly(true);
    return pEdit;
}

}  // namespace

CHighScoreForm::CHighScoreForm(QWidget* pParent, CHighScoreDlg& dlg)
    : CFormDialog(pParent, QCoreApplication::translate("Dialogs", "High Scores"), {189, 214}),
      m_dlg(dlg) {
    // The picture sits at the top of the controls column. The stretch below it pushes the
    // remaining space between the picture and the table.
    AddPicture();
    Controls()->addStretch();
    AddTable();
    AddButton(QCoreApplication::translate("Dialogs", "OK"), IDOK)->setFocus();
    connect(AddButton(QCoreApplication::translate("Dialogs", "Clear"), kClearId),
            &QPushButton::clicked, this, &CHighScoreForm::OnClear);
    Load();
}

void CHighScoreForm::AddPicture() {
    auto* pPicture = new QLabel;
    // White pixels become transparent, and the picture is scaled to 88 by 81 dialog units.
    pPicture->setPixmap(Picture(kPictureId, Qt::white).scaled(ToPixels(kPictureDlu)));
    Controls()->addWidget(pPicture);
}

void CHighScoreForm::AddTable() {
    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(QCoreApplication::translate("Dialogs", "Name:")), 0, 0);
    pGrid->addWidget(new QLabel(QCoreApplication::translate("Dialogs", "Score:")), 0, 1);
    pGrid->addWidget(new QLabel(QCoreApplication::translate("Dialogs", "Level:")), 0, 2);
    // The columns share spare width 5 : 2 : 1, giving names the most room.
    pGrid->setColumnStretch(0, 5);
    pGrid->setColumnStretch(1, 2);
    pGrid->setColumnStretch(2, 1);
    // Putting the table in the footer lets it span the whole dialog width instead of sharing a row
    // with the buttons.
    Footer()->addLayout(pGrid);
    for (int row = 0; row < 5; ++row) {
        const auto i = static_cast<std::size_t>(row);
        m_pNames[i] = ReadOnlyEdit(kNameIds[i]);
        m_pScores[i] = ReadOnlyEdit(kScoreIds[i]);
        m_pLevels[i] = ReadOnlyEdit(kLevelIds[i]);
        // Row 0 holds the headings, so entry i goes to row i + 1.
        pGrid->addWidget(m_pNames[i], row + 1, 0);
        pGrid->addWidget(m_pScores[i], row + 1, 1);
        pGrid->addWidget(m_pLevels[i], row + 1, 2);
    }
}

void CHighScoreForm::Load() {
    for (std::size_t i = 0; i < m_pNames.size(); ++i) {
        // Names are stored in Windows-1252 and converted for display.
        m_pNames[i]->setText(FromWindows1252(m_dlg.m_strNames[i]));
        // Moving the cursor to 0 keeps the start of a long name in view.
        m_pNames[i]->setCursorPosition(0);
        m_pScores[i]->setText(QString::number(m_dlg.m_nScores[i]));
        m_pLevels[i]->setText(QString::number(m_dlg.m_nLevels[i]));
    }
}

// In a classroom one stray click would wipe everyone's scores: Clear asks first, No the default.
void CHighScoreForm::OnClear() {
    QMessageBox box(QMessageBox::Question, AfxGetAppTitle(),
                    QCoreApplication::translate(
                        "Dialogs", "Clear all five high scores? This cannot be undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("Dialogs", "&Yes"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("Dialogs", "&No"));
    if (box.exec() == QMessageBox::Yes) {
        m_dlg.OnClear();
        // Reloads the edits so they show what the dialog now holds after clearing.
        Load();
    }
}

bool CHighScoreForm::Exchange() {
    for (QLineEdit* pName : m_pNames) {
        // The first name that fails FitsLength keeps the dialog open; the later names are not
        // checked.
        if (!FitsLength(*pName, CNewHighScoreDlg::kMaxName)) {
            return false;
        }
    }
    return true;
}
