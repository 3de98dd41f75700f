// Every word of every dialog and message box comes through the translation: with a pseudo
// translation loaded, no English text is left in them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>
#include <set>
#include <utility>

#include "app/document/aboutdlg.h"
#include "app/document/difficultydlg.h"
#include "app/document/eqnrangesdlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/mistakesdlg.h"
#include "app/document/soundsdlg.h"
#include "app/progress/progressdlg.h"
#include "app/shell/language.h"
#include "app/shell/playerdlg.h"
#include "app/shell/playernamedlg.h"
#include "app/shell/questiondlg.h"
#include "app/shell/widgetdialoghost.h"
#include "scores/highscoredlg.h"
#include "scores/newhighscoredlg.h"

namespace {

using Text = std::pair<QString, QString>;  // context, source

// Marks every text it is asked for, and keeps what it was asked.
class PseudoTranslator : public QTranslator {
public:
    // A default QTranslator with nothing loaded reports itself empty. Returning false makes this
    // one count as a translation that holds texts.
    bool isEmpty() const override { return false; }
    // Each lookup is recorded as a (context, source) pair, in a mutable set because translate is
    // const. The answer is the source wrapped in guillemets, so "OK" comes back as «OK».
    QString translate(const char* context, const char* source, const char*, int) const override {
        m_asked.emplace(QString::fromUtf8(context), QString::fromUtf8(source));
        return "\u00AB" + QString::fromUtf8(source) + "\u00BB";
    }
    mutable std::set<Text> m_asked;
};

// The texts a translation file offers to translate.
std::set<Text> TextsInTranslationFile(const QString& path) {
    QFile file(path);
    // A file that fails to open is reported as a failure but does not stop the test.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    std::set<Text> texts;
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            texts.emplace(context, xml.readElementText());
        }
    }
    return texts;
}

// The texts a player reads in a window: its title, labels, buttons, group titles, choices and
// table headers and cells.
QStringList TextsOf(const QWidget& window) {
    QStringList texts{window.windowTitle()};
    for (const QLabel* pLabel : window.findChildren<QLabel*>()) {
        texts << pLabel->text();
    }
    for (const QAbstractButton* pButton : window.findChildren<QAbstractButton*>()) {
        texts << pButton->text();
    }
    for (const QGroupBox* pGroup : window.findChildren<QGroupBox*>()) {
        texts << pGroup->title();
    }
    for (const QComboBox* pChoices : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < pChoices->count(); ++i) {
            texts << pChoices->itemText(i);
        }
    }
    for (const QTableWidget* pTable : window.findChildren<QTableWidget*>()) {
        for (int c = 0; c < pTable->columnCount(); ++c) {
            texts << pTable->horizontalHeaderItem(c)->text();
            for (int r = 0; r < pTable->rowCount(); ++r) {
                texts << pTable->item(r, c)->text();
            }
        }
    }
    return texts;
}

// Words of two letters or more that are not the game's name, its message caption or its web site.
bool NeedsTranslation(const QString& text) {
    static const QRegularExpression word("[A-Za-z]{2}");
    return text.contains(word) && text != "Munchy Didu Algebra I" &&
           text != "munchy frog algebra i" && !text.startsWith("https://");
}

// The inspection is queued before DoModal and closes the modal window, which ends the call. A text
// counts as translated if it contains a « anywhere in it.
QStringList ShownUntranslated(CDialog& dialog) {
    QStringList untranslated;
    QTimer::singleShot(0, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        ASSERT_NE(pModal, nullptr);
        for (const QString& text : TextsOf(*pModal)) {
            if (NeedsTranslation(text) && !text.contains(u'\u00AB')) {
                untranslated << text;
            }
        }
        pModal->close();
    });
    dialog.DoModal();
    return untranslated;
}

// Every dialog of the game, with something in its lists and tables.
class GameDialogs {
public:
    // m_dataFolder is declared before m_roster, so it is constructed first and its path is valid
    // when the roster is built from it. The roster and the two mistakes dialogs get one entry
    // each, so their lists and tables have rows to check. The question text is passed already
    // wrapped in guillemets, so the check accepts it.
    GameDialogs() : m_roster(m_dataFolder.path().toStdString()) {
        m_roster.Add("Anna");
        auto pMistakes = std::make_unique<CMistakesDlg>();
        pMistakes->m_mistakes = {{2, "a + 4", '3', 7, 9}};
        auto pAllGames = std::make_unique<CMistakesDlg>();
        pAllGames->m_games = {{"2026-12-13 10:00:00", {{2, "a + 4", '3', 7, 9}}}};
        m_dialogs.push_back(std::make_unique<CAboutDlg>());
        m_dialogs.push_back(std::make_unique<CHighScoreDlg>());
        m_dialogs.push_back(std::make_unique<CNewHighScoreDlg>());
        m_dialogs.push_back(std::make_unique<CDifficultyDlg>());
        m_dialogs.push_back(std::make_unique<CSoundsDlg>());
        m_dialogs.push_back(std::make_unique<CEqnSettingsDlg>());
        m_dialogs.push_back(std::make_unique<CEqnRangesDlg>());
        m_dialogs.push_back(std::move(pMistakes));
        m_dialogs.push_back(std::move(pAllGames));
        m_dialogs.push_back(std::make_unique<CPlayerDlg>(m_roster, ""));
        m_dialogs.push_back(std::make_unique<CPlayerNameDlg>(false));
        m_dialogs.push_back(std::make_unique<CPlayerNameDlg>(true));
        m_dialogs.push_back(std::make_unique<CQuestionDlg>("\u00ABRemove?\u00BB"));
        m_dialogs.push_back(std::make_unique<CProgressDlg>());
    }
    const std::vector<std::unique_ptr<CDialog>>& All() const { return m_dialogs; }

private:
    QTemporaryDir m_dataFolder;
    CPlayerRoster m_roster;
    std::vector<std::unique_ptr<CDialog>> m_dialogs;
};

// The words a control cannot show whole at its size: a line cut at its end, or a wrapped
// text with more lines than room.
QStringList ClippedTexts(const QWidget& window) {
    QStringList clipped;
    for (const QLabel* pLabel : window.findChildren<QLabel*>()) {
        const bool bFits = pLabel->wordWrap()
                               ? pLabel->heightForWidth(pLabel->width()) <= pLabel->height()
                               : pLabel->sizeHint().width() <= pLabel->width();
        if (!bFits && !pLabel->text().isEmpty()) {
            clipped << pLabel->text();
        }
    }
    for (const QAbstractButton* pButton : window.findChildren<QAbstractButton*>()) {
        // A push button's hint asks for the style's least width, which its text may not need.
        const QString text = QString(pButton->text()).remove('&');
        // A "&" mnemonic marker is removed before measuring, so "&OK" is measured as "OK". A push
        // button needs its text's width plus 8; other buttons, such as tick boxes, need their size
        // hint's width.
        const int nNeeded = qobject_cast<const QPushButton*>(pButton) != nullptr
                                ? pButton->fontMetrics().horizontalAdvance(text) + 8
                                : pButton->sizeHint().width();
        if (nNeeded > pButton->width()) {
            clipped << text;
        }
    }
    return clipped;
}

// This follows the same pattern as ShownUntranslated: the measurement is queued, the modal window
// is closed, and that ends DoModal.
QStringList ShownClipped(CDialog& dialog) {
    QStringList clipped;
    QTimer::singleShot(0, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        ASSERT_NE(pModal, nullptr);
        clipped = ClippedTexts(*pModal);
        pModal->close();
    });
    dialog.DoModal();
    return clipped;
}

// The pseudo translator is installed before any dialog is made, so every text looked up while the
// dialogs are built and shown is marked and recorded.
TEST(FormTexts, EveryDialogsWordsComeThroughTheTranslation) {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    CWidgetDialogHost host(nullptr);
    const GameDialogs dialogs;
    for (const auto& pDialog : dialogs.All()) {
        EXPECT_EQ(ShownUntranslated(*pDialog), QStringList()) << pDialog->TemplateId();
    }
    // A text the translation files lack was looked up in a way the extraction cannot see.
    const std::set<Text> offered = TextsInTranslationFile(MUNCHY_TS_FILE);
    // Contexts starting with 'Q' are skipped. Every other recorded pair must appear in the
    // translation file.
    for (const auto& [context, source] : pseudo.m_asked) {
        if (!context.startsWith('Q')) {  // Qt's own texts
            EXPECT_TRUE(offered.contains({context, source}))
                << context.toStdString() << ": " << source.toStdString();
        }
    }
    QCoreApplication::removeTranslator(&pseudo);
}

// Each dialog is opened in each of the seven languages. Clipped texts are joined into one string
// and compared with "", so a failure lists them. The test switches back to English at the end.
TEST(FormTexts, NoDialogClipsAWordInAnyLanguage) {
    CWidgetDialogHost host(nullptr);
    const GameDialogs dialogs;
    for (const char* code : {"en", "de", "fr", "es", "it", "pt_BR", "nl"}) {
        UseLanguage(code);
        for (const auto& pDialog : dialogs.All()) {
            EXPECT_EQ(ShownClipped(*pDialog).join(" | ").toStdString(), "")
                << code << ", dialog " << pDialog->TemplateId();
        }
    }
    UseLanguage("en");
}

// The check expects exactly one button, OK, marked as translated. The translator is removed only
// after ShowMessage has returned.
TEST(FormTexts, AMessageBoxsButtonComesThroughTheTranslation) {
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    CWidgetDialogHost host(nullptr);
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        ASSERT_NE(pModal, nullptr);
        for (const QAbstractButton* pButton : pModal->findChildren<QAbstractButton*>()) {
            buttons << pButton->text();
        }
        pModal->close();
    });
    host.ShowMessage("text", "caption");
    QCoreApplication::removeTranslator(&pseudo);
    EXPECT_EQ(buttons, QStringList{"\u00ABOK\u00BB"});
}

}  // namespace
