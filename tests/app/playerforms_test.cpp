// The Players dialog's forms: what they show, and what their buttons leave in the dialog.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/shell/forms/playerform.h"
#include "app/shell/forms/questionform.h"
#include "app/shell/playerdlg.h"
#include "app/shell/questiondlg.h"
#include "platform/services/dialog.h"

namespace {

// Looks up a control by its object name, the decimal form of its id. A control the form lacks
// gives null.
template <typename T>
T* Control(QWidget& form, int nId) {
    return form.findChild<T*>(QString::number(nId));
}

class PlayerFormsTest : public ::testing::Test {
protected:
    // Add returns an empty string when it succeeds, so any message from it fails the test before
    // the test body runs.
    PlayerFormsTest() {
        for (const char* name : {"Ben", "anna", "Zoë"}) {
            EXPECT_EQ(m_roster.Add(name), "");
        }
    }
    QTemporaryDir m_data;
    // m_data is declared first, so its temporary folder exists when the roster is built in it. The
    // folder goes when the fixture does.
    CPlayerRoster m_roster{m_data.path().toStdString()};
};

TEST_F(PlayerFormsTest, ListsThePlayersByNameWithTheOneWhoPlaysSelected) {
    // The roster's entry 1 is expected to be Ben. The list sorts names without regard to case, so
    // anna comes first and Ben's row 1 is the current one.
    CPlayerDlg dlg(m_roster, m_roster.Players()[1].folderName);
    dlg.OnInitDialog();
    CPlayerForm form(nullptr, dlg);
    const QListWidget* list = Control<QListWidget>(form, CPlayerForm::kListId);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "anna");
    EXPECT_EQ(list->item(1)->text(), "Ben");
    EXPECT_EQ(list->item(2)->text(), "Zoë");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(Control<QLabel>(form, CPlayerForm::kNowId)->text(), "Now playing: Ben");
}

// Play as takes the selected player; No Player takes nobody, whatever is selected.
TEST_F(PlayerFormsTest, PlayAsAndNoPlayerEndTheDialogWithTheirChoice) {
    const struct {
        int nButton;
        int nRow;
        std::string chosen;
    } cases[] = {
        {IDOK, 2, m_roster.Players()[2].folderName},
        {CPlayerForm::kNoPlayerId, 2, ""},
    };
    for (const auto& c : cases) {
        CPlayerDlg dlg(m_roster, "");
        dlg.OnInitDialog();
        // This marker value shows whether a button wrote m_strChosen: No Player must replace it
        // with an empty string.
        dlg.m_strChosen = "untouched";
        CPlayerForm form(nullptr, dlg);
        Control<QListWidget>(form, CPlayerForm::kListId)->setCurrentRow(c.nRow);
        QTest::mouseClick(Control<QPushButton>(form, c.nButton), Qt::LeftButton);
        // Both buttons accept the form, so the choice can be told only from m_strChosen.
        EXPECT_EQ(form.result(), QDialog::Accepted) << c.nButton;
        EXPECT_EQ(dlg.m_strChosen, c.chosen) << c.nButton;
    }
}

// Enter on a question about removing a player must not remove them.
TEST(QuestionFormTest, NoIsTheDefaultButton) {
    // Only the question text is given. The test checks the form's buttons, not an answer.
    const CQuestionDlg dlg("Remove?");
    CQuestionForm form(nullptr, dlg);
    const QPushButton* no = Control<QPushButton>(form, IDCANCEL);
    ASSERT_NE(no, nullptr);
    // If No is the default, Enter answers No and the player is not removed.
    EXPECT_TRUE(no->isDefault());
    EXPECT_FALSE(Control<QPushButton>(form, IDOK)->isDefault());
    EXPECT_EQ(no->text(), "No");
}

}  // namespace
