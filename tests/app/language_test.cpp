// The game's language: chosen from the system, switched in Extras > Language at once and
// remembered; every menu text and status tip comes through the translation.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QTranslator>
#include <optional>

#include "app/shell/commandids.h"
#include "app/shell/commandline.h"
#include "app/shell/language.h"
#include "app/shell/mainframe.h"
#include "appfixture.h"

namespace {

// Sets an environment variable, or unsets it for nullopt, for the scope.
class ScopedEnv {
public:
    // This records whether the variable was set and its value, then applies the new value. The
    // destructor restores the old value or unsets the variable. Only the name pointer is kept, so
    // it must outlive the object, as a string literal does.
    ScopedEnv(const char* name, std::optional<QByteArray> value)
        : m_name(name),
          m_saved(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt) {
        Set(value);
    }
    ~ScopedEnv() { Set(m_saved); }

private:
    void Set(const std::optional<QByteArray>& value) {
        value ? qputenv(m_name, *value) : qunsetenv(m_name);
    }
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// The system's language for the test: none of the locale variables but LANGUAGE.
struct SystemLanguageIs {
    // Members are constructed in declaration order and restored in reverse. LANGUAGE is set, and
    // LC_ALL, LC_MESSAGES and LANG are unset for the scope.
    explicit SystemLanguageIs(const char* pszLanguage) : language("LANGUAGE", pszLanguage) {}
    ScopedEnv language;
    ScopedEnv all{"LC_ALL", std::nullopt};
    ScopedEnv messages{"LC_MESSAGES", std::nullopt};
    ScopedEnv lang{"LANG", std::nullopt};
};

class LanguageTest : public AppFixture {
protected:
    // The app is destroyed before the language goes back to English, so the next test starts in
    // English.
    ~LanguageTest() override {
        m_pApp.reset();
        UseLanguage(kEnglish);
    }
    QString FileMenuTitle() { return m_pApp->MainFrame().menuBar()->actions()[0]->text(); }
    // The action is found by the name CMainFrame gives each language entry. processEvents lets the
    // windows apply the change before the test reads them.
    void Pick(const char* code) {
        QAction* pAction =
            m_pApp->MainFrame().findChild<QAction*>(CMainFrame::LanguageActionName(code));
        ASSERT_NE(pAction, nullptr) << code;
        pAction->trigger();
        // The windows hear of the new language through the event loop.
        QCoreApplication::processEvents();
    }
};

TEST(LanguageOfLocale, NamesOneOfOurLanguagesOrNone) {
    // Region, encoding and "@" parts are dropped, and case is ignored: "EN_us" gives "en". Every
    // Portuguese locale maps to pt_BR. C, POSIX, an unknown language and an empty string give "".
    const struct {
        const char* locale;
        const char* code;
    } cases[] = {
        {"de_DE.UTF-8", "de"}, {"de", "de"},        {"fr_CA", "fr"},
        {"pt", "pt_BR"},       {"pt_PT", "pt_BR"},  {"pt_BR.UTF-8", "pt_BR"},
        {"nl_BE@euro", "nl"},  {"EN_us", "en"},     {"C", ""},
        {"POSIX", ""},         {"ja_JP.UTF-8", ""}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageOfLocale(c.locale), c.code) << c.locale;
    }
}

TEST(SystemLanguage, TakesTheFirstOfOursFromLanguageThenTheLocale) {
    const struct {
        std::optional<QByteArray> language, all, lang;
        const char* code;
    } cases[] = {
        {"fr:en", std::nullopt, "de_DE.UTF-8", "fr"},
        {"ja:nl:de", std::nullopt, std::nullopt, "nl"},
        {"", std::nullopt, "de_DE.UTF-8", "de"},
        {std::nullopt, "it_IT.UTF-8", "de_DE.UTF-8", "it"},
        {std::nullopt, std::nullopt, "ja_JP.UTF-8", "en"},
        {std::nullopt, std::nullopt, "C", "en"},
        {std::nullopt, std::nullopt, std::nullopt, "en"},
    };
    for (const auto& c : cases) {
        const ScopedEnv language("LANGUAGE", c.language);
        const ScopedEnv all("LC_ALL", c.all);
        const ScopedEnv messages("LC_MESSAGES", std::nullopt);
        const ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(SystemLanguage(), c.code) << c.language.value_or("-").constData();
    }
}

TEST_F(LanguageTest, PickingALanguageRetranslatesTheMenusAtOnceAndIsRemembered) {
    const SystemLanguageIs english("en");
    Start();
    EXPECT_EQ(FileMenuTitle(), "&File");
    Pick("de");
    EXPECT_EQ(FileMenuTitle(), "&Datei");
    EXPECT_EQ(m_pApp->MainFrame().Action(ID_EXTRAS_MISTAKES)->text(), "&Meine Fehler...");
    EXPECT_TRUE(
        m_pApp->MainFrame().findChild<QAction*>(CMainFrame::LanguageActionName("de"))->isChecked());

    // Resetting the app and starting it again shows that the German choice was stored, not only
    // applied.
    m_pApp.reset();
    Start();
    EXPECT_EQ(FileMenuTitle(), "&Datei") << "remembered for the next start";
    Pick("en");
    EXPECT_EQ(FileMenuTitle(), "&File");
}

TEST_F(LanguageTest, AnUnknownLanguageInTheStoreReadsAsTheSystems) {
    const SystemLanguageIs french("fr:en");
    // The stored "xx" is ignored. The system's French is used, it is ticked in the menu, and the
    // window title is in French.
    QSettings().setValue("Extras/Language", "xx");
    Start();
    EXPECT_EQ(FileMenuTitle(), "&Fichier");
    EXPECT_TRUE(
        m_pApp->MainFrame().findChild<QAction*>(CMainFrame::LanguageActionName("fr"))->isChecked());
    EXPECT_TRUE(m_pApp->MainFrame().windowTitle().contains(
        QString::fromUtf8("\u00C0 jouer et partager librement\u00A0:")))
        << m_pApp->MainFrame().windowTitle().toStdString();
}

// An unknown code returns false and the English texts come back, so nothing of the German stays.
// Switching back to kEnglish returns true.
TEST(UseLanguage, EnglishOrAnUnknownLanguageLeavesTheEnglishTexts) {
    EXPECT_TRUE(UseLanguage("de"));
    EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), "&Datei");
    EXPECT_TRUE(QString::fromLocal8Bit(UsageText("munchy-didu")).startsWith("Aufruf: munchy-didu"));
    EXPECT_FALSE(UseLanguage("xx"));
    EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), "&File");
    EXPECT_TRUE(UseLanguage("de"));
    EXPECT_TRUE(UseLanguage(kEnglish));
    EXPECT_EQ(QCoreApplication::translate("Menu", "&File"), "&File");
}

// Wraps every text in guillemets: one shown without them never went through a translation.
class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return "\u00AB" + QString::fromUtf8(source) + "\u00BB";
    }
};

// Submenus are checked recursively. A status tip passes if it is empty or marked.
void ExpectTranslated(const QMenu& menu) {
    for (const QAction* pAction : menu.actions()) {
        // The languages are named in their own words, whatever the menus speak.
        if (pAction->isSeparator() || pAction->objectName().startsWith("language-")) {
            continue;
        }
        EXPECT_TRUE(pAction->text().startsWith("\u00AB")) << pAction->text().toStdString();
        EXPECT_TRUE(pAction->statusTip().isEmpty() || pAction->statusTip().startsWith("\u00AB"))
            << pAction->statusTip().toStdString();
        if (pAction->menu() != nullptr) {
            ExpectTranslated(*pAction->menu());
        }
    }
}

// Once the translator is removed, processing events must bring back "&File", which shows the menus
// react to a translation being taken away.
TEST_F(LanguageTest, EveryMenuTextAndStatusTipComesThroughTheTranslation) {
    const SystemLanguageIs english("en");
    PseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    Start();
    for (const QAction* pMenu : m_pApp->MainFrame().menuBar()->actions()) {
        EXPECT_TRUE(pMenu->text().startsWith("\u00AB")) << pMenu->text().toStdString();
        ExpectTranslated(*pMenu->menu());
    }
    QCoreApplication::removeTranslator(&pseudo);
    QCoreApplication::processEvents();
    EXPECT_EQ(FileMenuTitle(), "&File") << "the menus follow a translation taken away";
}

// The letters after "&" in a menu's items; a letter twice would only cycle between them.
QStringList MnemonicsOf(const QMenu& menu) {
    QStringList letters;
    for (const QAction* pAction : menu.actions()) {
        const qsizetype n = pAction->text().indexOf('&');
        if (n >= 0 && n + 1 < pAction->text().size()) {
            letters << pAction->text().mid(n + 1, 1).toLower();
        }
    }
    return letters;
}

// In each language, each top menu's key letters are compared as a set with their list: equal sizes
// mean no letter appears twice.
TEST_F(LanguageTest, NoMenuHasAKeyLetterTwiceInAnyLanguage) {
    const SystemLanguageIs english("en");
    Start();
    for (const char* code : {"en", "de", "fr", "es", "it", "pt_BR", "nl"}) {
        Pick(code);
        for (const QAction* pMenu : m_pApp->MainFrame().menuBar()->actions()) {
            const QStringList letters = MnemonicsOf(*pMenu->menu());
            EXPECT_EQ(QSet<QString>(letters.begin(), letters.end()).size(), letters.size())
                << code << ", " << pMenu->text().toStdString() << ": "
                << letters.join(' ').toStdString();
        }
    }
}

}  // namespace
