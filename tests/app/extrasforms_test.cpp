// The Extras menu's two forms: what they show, and what OK accepts.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "app/document/eqnrangesdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/shell/forms/eqnrangesform.h"
#include "app/shell/forms/mistakesform.h"
#include "support/scripteddialoghost.h"

namespace {

// Template ids: boxes + - x / positive, three terms, bars; the four range edits.
constexpr int kBoxes[] = {1100, 1101, 1102, 1103, 1104, 1105, 1106};
// Template ids of the four range edits: first term from and to, then additional terms from and to.
constexpr int kFirstFrom = 1110;
constexpr int kFirstTo = 1111;
constexpr int kAddFrom = 1112;
constexpr int kAddTo = 1113;

// Controls are found by an object name equal to their template id in decimal; findChild gives null
// when none matches.
template <typename T>
T* Control(QWidget& form, int nId) {
    return form.findChild<T*>(QString::number(nId));
}

// Id 1 is taken as the OK button.
void ClickOk(QWidget& form) {
    QTest::mouseClick(Control<QPushButton>(form, 1), Qt::LeftButton);
}

// Start of the message for any number outside -999 to 999.
std::string OutOfRange(const std::string& field) {
    return field + ": please use a number from -999 to 999.";
}

// Each row: what the teacher types, and the message OK gives (empty: accepted) with the edit
// that takes the focus.
TEST(ExtrasForms, EquationRangesAcceptOnlyWhatTheGeneratorCanDeal) {
    struct Row {
        const char* what;
        std::vector<std::pair<int, QString>> edits;
        std::vector<int> boxesOff;
        std::string messageStart;
        int nFocus;
    } const rows[] = {
        {"the defaults", {}, {}, "", 0},
        {"below zero", {{kFirstFrom, "-20"}, {kAddFrom, " -3 "}}, {}, "", 0},
        {"no number", {{kAddTo, "nine"}}, {}, "Additional terms, to:", kAddTo},
        {"empty", {{kFirstFrom, ""}}, {}, "First term, from:", kFirstFrom},
        {"from above to", {{kFirstFrom, "12"}}, {}, "First term:", kFirstFrom},
        {"too large", {{kAddTo, "5000"}}, {}, "Additional terms, to:", kAddTo},
        {"the limits", {{kFirstFrom, "-999"}, {kAddTo, "+999"}}, {}, "", 0},
        // However many digits a number has, it is out of range, never "not a number".
        {"ten digits", {{kAddTo, "9999999999"}}, {}, OutOfRange("Additional terms, to"), kAddTo},
        {"eleven digits below zero",
         {{kFirstFrom, "-99999999999"}},
         {},
         OutOfRange("First term, from"),
         kFirstFrom},
        {"2 to the 32 plus 1",
         {{kFirstTo, "4294967297"}},
         {},
         OutOfRange("First term, to"),
         kFirstTo},
        {"a sign alone", {{kAddFrom, "-"}}, {}, "Additional terms, from: please type", kAddFrom},
        {"a decimal point", {{kFirstTo, "9.0"}}, {}, "First term, to: please type", kFirstTo},
        {"no operation", {}, {1100, 1101, 1102, 1103}, "Operations:", 0},
        {"division by 0",
         {{kAddFrom, "0"}, {kAddTo, "0"}},
         {1100, 1101, 1102},
         "Additional terms:",
         kAddFrom},
        {"too few answers",
         {{kFirstFrom, "3"}, {kFirstTo, "3"}, {kAddFrom, "1"}, {kAddTo, "1"}},
         {},
         "First term:",
         kFirstTo},
    };
    for (const Row& row : rows) {
        // Each row gets a fresh host, dialog and form, so no message or stored value carries over
        // into the next row.
        ScriptedDialogHost host;
        CEqnRangesDlg dlg;
        CEqnRangesForm form(nullptr, dlg);
        form.show();
        for (const auto& [nId, text] : row.edits) {
            Control<QLineEdit>(form, nId)->setText(text);
        }
        for (const int nId : row.boxesOff) {
            Control<QCheckBox>(form, nId)->setChecked(false);
        }
        ClickOk(form);
        if (row.messageStart.empty()) {
            EXPECT_EQ(form.result(), QDialog::Accepted) << row.what;
            EXPECT_TRUE(host.m_messages.empty()) << row.what;
            continue;
        }
        // A refused OK keeps the form open and shows exactly one message.
        EXPECT_TRUE(form.isVisible()) << row.what;
        ASSERT_EQ(host.m_messages.size(), 1u) << row.what;
        // rfind at position 0 is true only when the message begins with the expected text.
        EXPECT_EQ(host.m_messages[0].text.rfind(row.messageStart, 0), 0u)
            << row.what << ": " << host.m_messages[0].text;
        // Rows with 0 name no edit to hold the focus.
        if (row.nFocus != 0) {
            EXPECT_EQ(form.focusWidget(), Control<QLineEdit>(form, row.nFocus)) << row.what;
        }
        // The first-term minimum keeps its default of 1, showing that a refused OK stores nothing.
        EXPECT_EQ(dlg.m_gen.m_nFirstMin, 1) << "nothing is stored: " << row.what;
    }
}

// A settings file's values show as they are, even those OK would refuse; Restore Defaults
// shows the game's own; OK stores what shows.
TEST(ExtrasForms, EquationRangesShowTheSettingsAndRestoreTheDefaults) {
    ScriptedDialogHost host;
    CEqnRangesDlg dlg;
    // 70000 lies outside -999 to 999, so the form shows it but the first OK refuses it.
    dlg.m_gen.m_nFirstMin = 70000;
    dlg.m_gen.m_bUseMul = 0;
    dlg.m_gen.m_bThreeTerm = 1;
    dlg.m_gen.m_cMulSign = '*';
    CEqnRangesForm form(nullptr, dlg);
    form.show();
    EXPECT_EQ(Control<QLineEdit>(form, kFirstFrom)->text(), "70000");
    EXPECT_FALSE(Control<QCheckBox>(form, kBoxes[2])->isChecked());
    // The sixth box is the three-terms box.
    EXPECT_TRUE(Control<QCheckBox>(form, kBoxes[5])->isChecked());
    ClickOk(form);
    EXPECT_TRUE(form.isVisible());

    // Restore Defaults shows the game's values: first term from 1, additional terms to 9,
    // multiplication on and three terms off.
    QTest::mouseClick(Control<QPushButton>(form, CEqnRangesForm::kRestoreId), Qt::LeftButton);
    EXPECT_EQ(Control<QLineEdit>(form, kFirstFrom)->text(), "1");
    EXPECT_EQ(Control<QLineEdit>(form, kAddTo)->text(), "9");
    EXPECT_TRUE(Control<QCheckBox>(form, kBoxes[2])->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(form, kBoxes[5])->isChecked());
    // The seventh box, bars, sets m_bAbsolute once OK accepts.
    Control<QCheckBox>(form, kBoxes[6])->setChecked(true);
    ClickOk(form);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_gen.m_nFirstMin, 1);
    EXPECT_EQ(dlg.m_gen.m_bAbsolute, 1);
    EXPECT_EQ(dlg.m_gen.m_bThreeTerm, 0);
    // The form never touches the multiplication sign set above.
    EXPECT_EQ(dlg.m_gen.m_cMulSign, '*') << "the signs belong to the Equations dialog";
}

TEST(ExtrasForms, MyMistakesListsEachWrongBugInOrder) {
    CMistakesDlg dlg;
    // Each mistake holds the level, the equation, the variable, the true value and the frog's
    // number, which the table shows in that order.
    dlg.m_mistakes = {{2, "a + 4", '3', 7, 9}, {5, "12 \xF7 a", '6', 2, 3}};
    CMistakesForm form(nullptr, dlg);
    form.show();
    const QTableWidget* pTable = Control<QTableWidget>(form, CMistakesForm::kTableId);
    ASSERT_EQ(pTable->rowCount(), 2);
    // The stored byte 0xF7 shows as U+00F7, the character with the same code.
    const QStringList expected[] = {{"2", "a + 4", "3", "7", "the frog with 9"},
                                    {"5", "12 \u00F7 a", "6", "2", "the frog with 3"}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 5; ++c) {
            EXPECT_EQ(pTable->item(r, c)->text(), expected[r][c]) << r << "," << c;
        }
    }
    CMistakesDlg none;
    CMistakesForm empty(nullptr, none);
    // An empty list gives a table with no rows and a label saying so.
    EXPECT_EQ(Control<QTableWidget>(empty, CMistakesForm::kTableId)->rowCount(), 0);
    EXPECT_TRUE(empty.findChild<QLabel*>()->text().startsWith("No wrong bugs"));
}

}  // namespace
