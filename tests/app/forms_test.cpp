/*
 * Drives the game's Qt forms with simulated mouse and keyboard input and checks what they show and
 * what they write back. Each form is either built directly around the data object it edits
 * (CEqnSettingsDlg, CHighScoreDlg and the like) or run through DoModal once a CWidgetDialogHost is
 * in place. Controls are found by an object name that is their template id as a decimal number.
 * When a test must act on a modal window, it queues the action with WhenModal before making the
 * blocking call, so the action runs inside the modal's own event loop.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/document/difficultydlg.h"
#include "app/document/eqnrangesdlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/document/soundsdlg.h"
#include "app/shell/forms/aboutform.h"
#include "app/shell/forms/checkform.h"
#include "app/shell/forms/eqnsettingsform.h"
#include "app/shell/forms/highscoreform.h"
#include "app/shell/forms/newhighscoreform.h"
#include "app/shell/widgetdialoghost.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"
#include "support/scripteddialoghost.h"

namespace {

// Matches the object name against the id's decimal text, so 1034 finds the child named "1034".
// Qt's findChild searches recursively and returns null when no child has that name, so callers
// dereference only ids the form is expected to have.
template <typename T = QWidget>
T* Control(QWidget& form, int nId) {
    return form.findChild<T*>(QString::number(nId));
}

// Shown and active, so that the keyboard reaches it.
void ShowActive(QWidget& form) {
    form.show();
    form.activateWindow();
    // A failed ASSERT returns only from this helper, so the calling test goes on with a window
    // that may not receive the keyboard.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Types the text a character at a time, as a keyboard with every character would.
void Type(QWidget* pWidget, const QString& text) {
    // Walking UCS-4 code points sends a character above U+FFFF as one key event rather than as two
    // surrogate halves.
    for (const char32_t code : text.toUcs4()) {
        // The key code is Qt::Key_unknown and the character travels only as the event's text,
        // which is what a line edit inserts.
        QTest::sendKeyEvent(QTest::Click, pWidget, Qt::Key_unknown, QString::fromUcs4(&code, 1),
                            Qt::NoModifier);
    }
}

// The controls that take the focus, by template id, in the order Tab visits them from the first.
QStringList TabOrder(QWidget& form) {
    form.show();
    QStringList names;
    // The walk starts at the form's successor in the focus chain. It stops on coming round to that
    // widget again, or after 40 names as a guard against a chain that never closes. Only named,
    // visible widgets that accept Tab are counted, so labels and unnamed helpers are left out.
    QWidget* pFirst = form.nextInFocusChain();
    for (QWidget* p = pFirst; names.size() < 40; p = p->nextInFocusChain()) {
        if (p->focusPolicy() & Qt::TabFocus && p->isVisibleTo(&form) &&
            !p->objectName().isEmpty()) {
            names << p->objectName();
        }
        // The successor is checked before advancing, so pFirst is visited exactly once.
        if (p->nextInFocusChain() == pFirst) {
            break;
        }
    }
    return names;
}

// Labels that hold only a picture have empty text and are skipped.
QStringList LabelTexts(QWidget& form) {
    QStringList texts;
    for (const QLabel* pLabel : form.findChildren<QLabel*>()) {
        if (!pLabel->text().isEmpty()) {
            texts << pLabel->text();
        }
    }
    return texts;
}

// Caption, texts, the order of the controls and which one has the focus when the form opens.
TEST(FormsTest, EachFormShowsItsTextsAndControlsInOrder) {
    // The factories below capture these objects by reference. They are declared first, so they
    // outlive every form the loop makes.
    CEqnSettingsDlg eqn;
    CDifficultyDlg difficulty;
    CSoundsDlg sounds;
    CHighScoreDlg table;
    CNewHighScoreDlg name;
    // One row per form: how to build it, its caption, label texts it must contain, and the
    // expected Tab order by id. Id 1 is OK and id 2 dismisses the form. For the high-score table
    // the order runs row by row (name, score, level) for five rows, then OK and 1028.
    const struct {
        std::function<CFormDialog*()> make;
        QString caption;
        QStringList texts;
        QStringList order;
    } forms[] = {
        {[&] { return new CEqnSettingsForm(nullptr, eqn); },
         "Equation Settings",
         {},
         {"1034", "1035", "1", "2"}},
        {[&] {
             // The last argument is the int the tick box reads and writes, here the difficulty
             // object's m_bPlayHard.
             return new CCheckForm(nullptr, "Difficulty",
                                   "Check the box to make the game harder...", "Play Hard",
                                   difficulty.m_bPlayHard);
         },
         "Difficulty",
         {"Check the box to make the game harder..."},
         {"1003", "1", "2"}},
        {[&] { return new CNewHighScoreForm(nullptr, name); },
         "New High Score",
         {"Congratulations!\n\nYou made a new high score. \n\nPlease enter your name:"},
         {"1011", "1", "2"}},
        {[&] { return new CHighScoreForm(nullptr, table); },
         "High Scores",
         {"Name:", "Score:", "Level:"},
         {"1011", "1022", "1033", "1014", "1023", "1034", "1017", "1024", "1035", "1018", "1025",
          "1036", "1021", "1026", "1037", "1", "1028"}},
    };
    // Each form is made fresh, then closed and destroyed by the unique_ptr at the end of its pass.
    for (const auto& f : forms) {
        const std::unique_ptr<CFormDialog> form(f.make());
        EXPECT_EQ(form->windowTitle(), f.caption);
        EXPECT_EQ(TabOrder(*form), f.order) << f.caption.toStdString();
        for (const QString& text : f.texts) {
            EXPECT_TRUE(LabelTexts(*form).contains(text)) << text.toStdString();
        }
        // OK being the default button is what lets Return in any field accept the form.
        EXPECT_EQ(Control<QPushButton>(*form, 1)->text(), "OK");
        EXPECT_TRUE(Control<QPushButton>(*form, 1)->isDefault());
        form->close();
    }
}

// Both passes start from the same dlg. The first ends with id 2, which rejects, so the second pass
// again sees * ticked and / clear. The final values therefore come only from the pass that ends
// with OK. Trace: m_bMulStar 1 ticks 1034, the click clears it, Tab reaches 1035 and Space ticks
// it, giving m_bMulStar 0 and m_bDivSlash 1.
TEST(FormsTest, BoxesShowTheValuesAndOkAloneStoresThem) {
    CEqnSettingsDlg dlg;
    dlg.m_bMulStar = 1;
    for (const int nButton : {2, 1}) {
        CEqnSettingsForm form(nullptr, dlg);
        ShowActive(form);
        auto* pStar = Control<QCheckBox>(form, 1034);
        auto* pSlash = Control<QCheckBox>(form, 1035);
        EXPECT_EQ(pStar->text(), "Use  *  for multiplication");
        EXPECT_EQ(pSlash->text(), "Use  /  for division");
        EXPECT_TRUE(pStar->isChecked());
        EXPECT_FALSE(pSlash->isChecked());
        QTest::mouseClick(pStar, Qt::LeftButton);
        // Tab goes from 1034 to 1035, following the order checked in the first test.
        QTest::keyClick(pStar, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // ticks 1035
        QTest::mouseClick(Control<QPushButton>(form, nButton), Qt::LeftButton);
        EXPECT_EQ(form.result(), nButton == 1 ? QDialog::Accepted : QDialog::Rejected);
    }
    EXPECT_EQ(dlg.m_bMulStar, 0);
    EXPECT_EQ(dlg.m_bDivSlash, 1);

    int bValue = 0;
    // bValue starts at 0. Space ticks the box, and Return on the box presses the default OK, which
    // stores 1.
    CCheckForm check(nullptr, "Sounds", "Game sounds:", "Use Game Sounds", bValue);
    ShowActive(check);
    EXPECT_EQ(Control<QCheckBox>(check, 1003)->text(), "Use Game Sounds");
    QTest::keyClick(Control<QCheckBox>(check, 1003), Qt::Key_Space);
    QTest::keyClick(Control<QCheckBox>(check, 1003), Qt::Key_Return);  // OK is the default
    EXPECT_EQ(check.result(), QDialog::Accepted);
    EXPECT_EQ(bValue, 1);
}

// The name is typed into a field of 30 characters; what Windows-1252 cannot hold becomes '?'.
TEST(FormsTest, TheTypedNameIsLimitedAndStoredInTheGamesCodePage) {
    // The stored bytes are split into two literals because a hex escape takes every hex digit that
    // follows it; "\x805" would read as one escape. The third case types 35 characters, and only
    // the first 30 reach m_strName.
    const struct {
        QString typed;
        std::string stored;
    } cases[] = {
        {"Zo\u00EB \u20AC5",
         "Zo\xEB \x80"
         "5"},
        {"Snow\u2603man \U0001F438", "Snow?man ?"},
        {QString(35, 'k'), std::string(30, 'k')},
    };
    for (const auto& c : cases) {
        CNewHighScoreDlg dlg;
        CNewHighScoreForm form(nullptr, dlg);
        ShowActive(form);
        // The name field has the focus when the form opens, so typing needs no click first.
        EXPECT_EQ(QApplication::focusWidget(), Control(form, 1011));
        Type(Control(form, 1011), c.typed);
        QTest::mouseClick(Control<QPushButton>(form, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.m_strName, c.stored);
    }
}

// Acts on the modal window once the host's nested loop runs.
void WhenModal(const std::function<void(QWidget&)>& act) {
    // A zero-delay timer fires only once an event loop runs. Called just before a blocking DoModal
    // or message box, it therefore fires inside that call's nested loop, when the modal window is
    // active.
    QTimer::singleShot(0, [act] {
        QWidget* pModal = QApplication::activeModalWidget();
        ASSERT_NE(pModal, nullptr);
        act(*pModal);
    });
}

// Clear asks first and then resets the dialog's copy and the edits; a stored name too long for the
// table keeps OK from closing the dialog, with a message; Escape still closes it.
TEST(FormsTest, HighScoresClearAndRefuseOkForANameTooLong) {
    // The host records each message in m_messages instead of opening a box. This lets the refused
    // OK be checked without a modal loop, while the Clear question below still appears as a real
    // QMessageBox.
    ScriptedDialogHost host;
    CHighScoreDlg dlg;
    // The first name is 31 characters, one over the 30 the refusal message allows.
    dlg.m_strNames = {std::string(31, 'L'), "Ben", "Cy", "Di", "Ed"};
    dlg.m_nScores = {500, 400, 300, 200, 100};
    dlg.m_nLevels = {9, 8, 7, 6, 5};
    CHighScoreForm form(nullptr, dlg);
    form.show();
    EXPECT_EQ(Control<QLineEdit>(form, 1011)->text(), QString(31, 'L'));
    EXPECT_EQ(Control<QLineEdit>(form, 1023)->text(), "400");
    EXPECT_EQ(Control<QLineEdit>(form, 1037)->text(), "5");
    // 1021 is the fifth row's name, so names in the table are shown but cannot be edited.
    EXPECT_TRUE(Control<QLineEdit>(form, 1021)->isReadOnly());

    // OK with the 31-character name leaves the form open and records exactly one message.
    QTest::mouseClick(Control<QPushButton>(form, 1), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(host.m_messages.size(), 1u);
    EXPECT_EQ(host.m_messages[0].text, "Please enter no more than 30 characters.");
    EXPECT_EQ(host.m_messages[0].caption, "munchy frog algebra i");
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    // Once shown again, the edits still hold the dialog's values. Answering No to the Clear
    // question must leave both dlg and the edits untouched.
    form.show();
    QString question;
    WhenModal([&](QWidget& box) {
        question = static_cast<QMessageBox&>(box).text();
        QTest::keyClick(&box, Qt::Key_Return);  // No is the default
    });
    QTest::mouseClick(Control<QPushButton>(form, 1028), Qt::LeftButton);
    EXPECT_EQ(question, "Clear all five high scores? This cannot be undone.");
    EXPECT_EQ(dlg.m_nScores, (std::array<int, 5>{500, 400, 300, 200, 100}));
    EXPECT_EQ(Control<QLineEdit>(form, 1011)->text(), QString(31, 'L'));

    // With Yes, the scores become zero and every edit is reset: the name to "Lily P Toad", the
    // score to "0" and the level to "1". OK now accepts because the long name is gone, and no
    // second message is recorded.
    WhenModal(
        [](QWidget& box) { static_cast<QMessageBox&>(box).button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(Control<QPushButton>(form, 1028), Qt::LeftButton);
    EXPECT_EQ(dlg.m_nScores, (std::array<int, 5>{}));
    EXPECT_EQ(Control<QLineEdit>(form, 1011)->text(), "Lily P Toad");
    EXPECT_EQ(Control<QLineEdit>(form, 1026)->text(), "0");
    EXPECT_EQ(Control<QLineEdit>(form, 1033)->text(), "1");
    QTest::mouseClick(Control<QPushButton>(form, 1), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(host.m_messages.size(), 1u);
}

// Constructing the host makes it the one GetDialogHost returns. From then on, DoModal finds the
// form for a template through it and runs that form modally.
TEST(FormsTest, TheHostRunsTheFormOfEachTemplateModallyAndShowsMessages) {
    QWidget window;
    const CWidgetDialogHost host(&window);
    EXPECT_EQ(GetDialogHost(), &host);

    CDifficultyDlg difficulty;
    WhenModal([](QWidget& form) {
        EXPECT_EQ(form.windowTitle(), "Difficulty");
        QTest::keyClick(Control(form, 1003), Qt::Key_Space);
        QTest::mouseClick(Control(form, 1), Qt::LeftButton);
    });
    // The queued action ticks 1003 and clicks OK, so DoModal returns IDOK and the tick reaches
    // m_bPlayHard.
    EXPECT_EQ(difficulty.DoModal(), IDOK);
    EXPECT_EQ(difficulty.m_bPlayHard, 1);

    CNewHighScoreDlg name;
    WhenModal([](QWidget& form) {
        QTest::keyClicks(Control(form, 1011), "Ann");
        QTest::keyClick(&form, Qt::Key_Escape);
    });
    // The name typed before Escape is not stored: a cancelled form leaves m_strName empty.
    EXPECT_EQ(name.DoModal(), IDCANCEL);
    EXPECT_EQ(name.m_strName, "");

    // No action is queued here, because a template id with no form makes DoModal return IDCANCEL
    // without opening a window.
    CDialog unknown(999);
    EXPECT_EQ(unknown.DoModal(), IDCANCEL);

    QString caption;
    WhenModal([&](QWidget& box) {
        caption = box.windowTitle();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    AfxMessageBox("Can't play sound");
    EXPECT_EQ(caption, "munchy frog algebra i");
}

// Every dialog is opened and closed with Escape while its title is collected. The checks require
// one title per dialog, no title equal to "Dialog", and no duplicates: removeDuplicates returns
// how many entries it removed, which must be zero.
TEST(FormsTest, EveryDialogHasATitleOfItsOwn) {
    QWidget window;
    const CWidgetDialogHost host(&window);
    CEqnSettingsDlg eqn;
    CDifficultyDlg difficulty;
    CSoundsDlg sounds;
    CHighScoreDlg table;
    CNewHighScoreDlg name;
    CEqnRangesDlg ranges;
    CMistakesDlg mistakes;
    CDialog about(100);
    const std::vector<CDialog*> dialogs = {&eqn,  &difficulty, &sounds,   &table,
                                           &name, &ranges,     &mistakes, &about};
    QStringList titles;
    for (CDialog* dialog : dialogs) {
        WhenModal([&](QWidget& form) {
            titles << form.windowTitle();
            QTest::keyClick(&form, Qt::Key_Escape);
        });
        dialog->DoModal();
    }
    EXPECT_EQ(titles.size(), static_cast<qsizetype>(dialogs.size()));
    EXPECT_FALSE(titles.contains("Dialog")) << titles.join(", ").toStdString();
    EXPECT_EQ(titles.removeDuplicates(), 0) << titles.join(", ").toStdString();
}

// The instructions must contain the four texts and at least four labels that carry a picture. OK,
// with id 1, accepts the form.
TEST(FormsTest, TheInstructionsShowEveryTextOverThePond) {
    CAboutForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), "About this program");
    const QStringList texts = LabelTexts(form);
    for (const char* text :
         {"Didu:\nClick on a  frog to make it Munchy, then click again on a bug to help the frog "
          "to eat the bug.",
          "Tadpole:\nThe more bugs your frog family eats, the more your tadpoles will turn into "
          "new frogs.",
          "Score Ball:\nYour score and Time Bonus are shown on floating score balls during the "
          "game.",
          "SET YOUR DISPLAY TO MORE THAN 256 COLORS!"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    int nPictures = 0;
    for (const QLabel* pLabel : form.findChildren<QLabel*>()) {
        nPictures += pLabel->pixmap().isNull() ? 0 : 1;
    }
    EXPECT_GE(nPictures, 4);
    QTest::mouseClick(Control(form, 1), Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
