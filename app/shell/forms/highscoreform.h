#pragma once

#include <array>

#include "app/shell/forms/formdialog.h"

class CHighScoreDlg;
class QLineEdit;

// "High Scores": the dialog's copy of the table in read-only edits, and Clear. A name longer
// than a table entry holds (only from a damaged file) keeps OK from closing the dialog; Escape
// still does.
class CHighScoreForm : public CFormDialog {
public:
    CHighScoreForm(QWidget* pParent, CHighScoreDlg& dlg);

protected:
    bool Exchange() override;

private:
    void AddTable();
    void AddPicture();
    void Load();
    void OnClear();

    CHighScoreDlg& m_dlg;
    std::array<QLineEdit*, 5> m_pNames{};
    std::array<QLineEdit*, 5> m_pScores{};
    std::array<QLineEdit*, 5> m_pLevels{};
};
