// The main window: its menu, its accelerators and what each command does to the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "app/document/difficultydlg.h"
#include "app/document/eqnsettingsdlg.h"
#include "app/document/plopperdoc.h"
#include "app/document/soundsdlg.h"
#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "platform/services/windowsystem.h"
#include "scores/highscoredlg.h"
#include "sound/soundplayer.h"

namespace {

class AppWindowTest : public AppFixture {
protected:
    void SetUp() override {
        Start();
        PassIntro();
        // The window takes keys once the platform has activated it.
        QApplication::processEvents();
    }
    CMainFrame& Frame() { return m_pApp->MainFrame(); }
    void Press(Qt::Key key) { QTest::keyClick(&Frame(), key, Qt::ControlModifier); }
    // The next dialog is answered by `answer`; g_bGameActive is noted while it is open.
    void Answer(std::function<int(CDialog&)> answer) {
        m_host.m_script.push_back([this, answer](CDialog& dialog) {
            m_nActiveInDialog = g_bGameActive;
            return answer(dialog);
        });
    }
    std::string AllBugTexts() {
        std::string texts;
        for (int i = 0; i < Board().m_nBugs; ++i) {
            texts += Board().m_pBugs[static_cast<std::size_t>(i)]->m_strLabel + "|";
        }
        return texts;
    }

    int m_nActiveInDialog = -1;
};

struct MenuRow {
    QString text;  // empty for a separator
    QKeySequence keys;
    QString prompt;
};

std::vector<MenuRow> Rows(const QMenu* menu) {
    std::vector<MenuRow> rows;
    for (const QAction* action : menu->actions()) {
        rows.push_back({action->isSeparator() ? QString() : action->text(), action->shortcut(),
                        action->statusTip()});
    }
    return rows;
}

bool operator==(const MenuRow& a, const MenuRow& b) {
    return a.text == b.text && a.keys == b.keys && a.prompt == b.prompt;
}

void PrintTo(const MenuRow& row, std::ostream* os) {
    *os << row.text.toStdString() << " [" << row.keys.toString().toStdString() << "] "
        << row.prompt.toStdString();
}

TEST_F(AppWindowTest, MenuHoldsWhatTheGameOffersWithTheViewMenuGreyed) {
    const QList<QAction*> menus = Frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(Rows(menus[0]->menu()),
              (std::vector<MenuRow>{
                  {"&New Game", QKeySequence("Ctrl+N"), ""},
                  {"&Pause", QKeySequence("P"), "Pause the game; press P again to play"},
                  {"", {}, ""},
                  {"E&xit", {}, ""}}));
    EXPECT_EQ(menus[1]->text(), "&View");
    EXPECT_FALSE(menus[1]->isEnabled());
    EXPECT_EQ(menus[2]->text(), "&Options");
    EXPECT_EQ(Rows(menus[2]->menu()),
              (std::vector<MenuRow>{
                  {"&Equations", QKeySequence("Ctrl+E"), "Modify Equation Generator Settings"},
                  {"&Difficulty", QKeySequence("Ctrl+D"), "Set game difficulty settings."},
                  {"Sounds", {}, "Turn Game Sounds On/Off"},
                  {"High Scores", {}, "Display High Scores"}}));
    EXPECT_EQ(menus[3]->text(), "E&xtras");
    EXPECT_EQ(menus[4]->text(), "&Help");
    EXPECT_EQ(Rows(menus[4]->menu()), (std::vector<MenuRow>{{"&Instructions..", {}, ""}}));
    EXPECT_EQ(Frame().windowTitle().toStdString(),
              m_pApp->Document().GetTitle() + " - Munchy Didu Algebra I");
    EXPECT_TRUE(Frame().isMaximized());
}

TEST_F(AppWindowTest, AcceleratorsOpenTheirDialogsWithTheGamePaused) {
    const struct {
        Qt::Key key;
        int nTemplate;
    } cases[] = {{Qt::Key_E, CEqnSettingsDlg::IDD}, {Qt::Key_D, CDifficultyDlg::IDD}};
    for (const auto& c : cases) {
        Answer([](CDialog&) { return IDCANCEL; });
        Press(c.key);
        ASSERT_FALSE(m_host.m_shownTemplates.empty()) << c.nTemplate;
        EXPECT_EQ(m_host.m_shownTemplates.back(), c.nTemplate);
        EXPECT_EQ(m_nActiveInDialog, 0);
        EXPECT_EQ(g_bGameActive, 1);
    }
    Answer([](CDialog&) { return IDOK; });
    Frame().Action(ID_APP_ABOUT)->trigger();
    EXPECT_EQ(m_host.m_shownTemplates.back(), 100);
    EXPECT_EQ(m_nActiveInDialog, 0);
    EXPECT_EQ(g_bGameActive, 1);
}

TEST_F(AppWindowTest, CtrlNStartsANewGameAndCtrlRStepsTheBoardOnce) {
    EatOneBug();
    ASSERT_GT(Board().m_nScore, 0);
    Press(Qt::Key_N);
    EXPECT_EQ(Board().m_nScore, 0);
    EXPECT_EQ(Board().m_bIntroPending, 1);
    PassIntro();

    const CLabelSprite& bug = *Board().m_pBugs[0];
    const float fX = bug.m_fX;
    Press(Qt::Key_R);
    EXPECT_EQ(bug.m_fX, fX + bug.m_fVX);
}

// The clock times the "Munchy" label's blink in frames, so it must count exactly those.
TEST_F(AppWindowTest, TheGameClockCountsTheFramesSinceTheLastNewGame) {
    Press(Qt::Key_N);
    EXPECT_EQ(g_fGameClock, 0.0f);
    for (int i = 0; i < 9; ++i) {
        AppFixture::Frame();
    }
    Press(Qt::Key_R);
    EXPECT_EQ(g_fGameClock, 9.0f);
}

TEST_F(AppWindowTest, CtrlSSavesOnlyTheDocumentsRecordAndCtrlOReadsItBack) {
    const std::string path = (m_dir.Path() / "record.mfa").string();
    const std::string header = m_pApp->Document().m_strHeader;
    m_pApp->SetFileNamePrompt([&](bool) { return QString::fromStdString(path); });
    Press(Qt::Key_S);
    Bytes record;
    PutString(record, m_pApp->Document().m_strHeader);
    PutString(record, m_pApp->Document().m_strTrailer);
    EXPECT_EQ(ReadBytes(path), record);
    EXPECT_EQ(Frame().windowTitle(), "record.mfa - Munchy Didu Algebra I");
    EXPECT_EQ(m_pApp->RecentFiles().Files(), QStringList{QString::fromStdString(path)});

    m_pApp->Document().m_strHeader = "changed";
    Press(Qt::Key_O);
    EXPECT_EQ(m_pApp->Document().m_strHeader, header);
}

// A record named on the command line opens as Open does; its name shows in the caption
// whatever its letters.
TEST_F(AppWindowTest, ARecordOpensByNameAndItsNameShowsInTheCaption) {
    const QString path = QString::fromStdString((m_dir.Path() / "Grüße.plp").string());
    m_pApp->SetFileNamePrompt([&](bool) { return path; });
    Press(Qt::Key_S);
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("Grüße.plp - Munchy Didu Algebra I"));

    m_pApp->Document().m_strHeader = "changed";
    m_pApp->OpenDocumentFile(path);
    EXPECT_NE(m_pApp->Document().m_strHeader, "changed");
    EXPECT_EQ(Frame().windowTitle(), QString::fromUtf8("Grüße.plp - Munchy Didu Algebra I"));
    EXPECT_TRUE(m_host.m_messages.empty());
}

// A file that cannot be opened or replaced changes nothing: not the record, not the caption,
// not the recent files; the player is told.
TEST_F(AppWindowTest, CtrlOAndCtrlSThatFailSaySoAndChangeNothing) {
    const QString title = Frame().windowTitle();
    const std::string header = m_pApp->Document().m_strHeader;
    const Bytes stateFile = ReadBytes(CPlopperDoc::kStateFile);
    const struct {
        Qt::Key key;
        QString path;
        const char* message;
    } cases[] = {
        {Qt::Key_O, "/proc/self/mem", "Failed to open document."},
        {Qt::Key_S, QString(CPlopperDoc::kStateFile), "Failed to save document."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_host.m_messages.clear();
        m_pApp->SetFileNamePrompt([&](bool) { return c.path; });
        Press(c.key);
        ASSERT_EQ(m_host.m_messages.size(), 1u);
        EXPECT_EQ(m_host.m_messages[0].text, c.message);
        EXPECT_EQ(Frame().windowTitle(), title);
        EXPECT_EQ(m_pApp->RecentFiles().Files(), QStringList{});
        EXPECT_EQ(m_pApp->Document().m_strHeader, header);
        EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile), stateFile);
    }
}

TEST_F(AppWindowTest, OptionCommandsTakeEffectAtOnce) {
    // Both signs chosen: the bugs show them at once.
    Answer([](CDialog& dialog) {
        auto& dlg = dynamic_cast<CEqnSettingsDlg&>(dialog);
        dlg.m_bMulStar = 1;
        dlg.m_bDivSlash = 1;
        return IDOK;
    });
    Frame().Action(ID_OPTIONS_EQUATIONS)->trigger();
    EXPECT_EQ(AllBugTexts().find_first_of("x\xF7"), std::string::npos) << AllBugTexts();
    EXPECT_NE(AllBugTexts().find_first_of("*/"), std::string::npos) << AllBugTexts();

    // Play Hard restarts the level with its wider spread; level, score and tadpoles stay.
    EatOneBug();
    const int nScore = Board().m_nScore;
    Answer([](CDialog& dialog) {
        dynamic_cast<CDifficultyDlg&>(dialog).m_bPlayHard = 1;
        return IDOK;
    });
    Frame().Action(ID_OPTIONS_DIFFICULTY)->trigger();
    EXPECT_EQ(Board().m_bPlayHard, 1);
    EXPECT_EQ(Board().m_nBugsToEat, Board().m_nBugs);
    EXPECT_EQ(Board().m_nScore, nScore);
    EXPECT_EQ(Board().m_nLevel, 1);
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile).back(), 0);  // Play Hard is the last int32
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile).end()[-4], 1);

    // Sounds off: the next bug eaten is silent.
    Answer([](CDialog& dialog) {
        dynamic_cast<CSoundsDlg&>(dialog).m_bSoundOn = 0;
        return IDOK;
    });
    Frame().Action(ID_OPTIONS_SOUNDS)->trigger();
    EXPECT_EQ(g_bSoundOn, 0);
    m_audio.m_played.clear();
    EatOneBug();
    EXPECT_TRUE(m_audio.m_played.empty());
    g_bSoundOn = 1;

    // The table cleared in the dialog stays cleared although the dialog ends with Escape.
    m_pApp->Document().m_board.m_HighScores.m_nScores[0] = 500;
    Answer([](CDialog& dialog) {
        dynamic_cast<CHighScoreDlg&>(dialog).OnClear();
        return IDCANCEL;
    });
    Frame().Action(ID_OPTIONS_HIGHSCORES)->trigger();
    EXPECT_EQ(Board().m_HighScores.m_nScores[0], 0);
    EXPECT_EQ(ReadBytes(CPlopperDoc::kStateFile),
              StateFile(std::vector<Entry>(5, {"Lily P Toad", 1, 0}), 1));
}

TEST_F(AppWindowTest, ASecondPressOfADoubleClickIsIgnored) {
    Board().m_nScore = 100;
    const std::vector<int> wrong = BugsOf(Board().m_nSelDidu, false);
    ASSERT_FALSE(wrong.empty());
    std::optional<CPoint> at;
    for (int i = 0; i < 400 && !(at = ClickPoint(wrong[0])); ++i) {
        AppFixture::Frame();
    }
    ASSERT_TRUE(at);
    // A double click arrives as a press and a release, then a double-click event.
    ClickAt(at->x, at->y);
    QTest::mouseDClick(&m_pApp->View(), Qt::LeftButton, Qt::NoModifier, QPoint(at->x, at->y));
    EXPECT_EQ(Board().m_nScore, 97);
}

TEST_F(AppWindowTest, ACloseRequestDuringALevelScreenEndsTheProgramWhenTheScreenReturns) {
    m_pApp->Pump().SetObserver([this] { Frame().close(); });
    Board().m_bIntroPending = 1;
    AppFixture::Frame();  // the intro runs and the pump passes the close request on
    m_pApp->Pump().SetObserver({});
    EXPECT_EQ(Board().m_bIntroPending, 0);  // the intro ran to its end
    EXPECT_FALSE(Frame().isVisible());
}

// Without a sound device every sound of the intro opens a box, and frames go on inside each
// box's event loop. They must not start the intro again inside itself: each box would then
// open the next, deeper and deeper.
TEST_F(AppWindowTest, FramesBehindAFailedSoundsBoxNeverRestartTheIntro) {
    m_audio.m_bRefuse = true;
    const auto boxesOfOneIntro = [this](bool bFramesBehindBoxes) {
        m_host.m_messages.clear();
        int nNested = 0;
        m_host.m_whileMessageShown = [this, bFramesBehindBoxes, &nNested] {
            if (bFramesBehindBoxes && nNested < 3) {
                ++nNested;
                AppFixture::Frame();
                --nNested;
            }
        };
        Board().m_bIntroPending = 1;
        AppFixture::Frame();
        m_host.m_whileMessageShown = {};
        EXPECT_EQ(Board().m_bIntroPending, 0);
        return m_host.m_messages.size();
    };
    const std::size_t nAlone = boxesOfOneIntro(false);
    ASSERT_GT(nAlone, 0u);
    EXPECT_EQ(boxesOfOneIntro(true), nAlone);
}

// What the screen shows of the view: its part of the window's backing store, which Qt keeps
// between paints and sends to the screen.
QImage Shown(const CPlopperView& view) {
    const auto* pStore = dynamic_cast<const QImage*>(view.backingStore()->paintDevice());
    if (pStore == nullptr) {
        return {};
    }
    const QPoint at = view.mapTo(view.window(), QPoint(0, 0));
    return pStore->copy(QRect(at, view.size())).convertToFormat(QImage::Format_RGB32);
}

// Frames show only what changed; a picture that changed where nothing was shown would leave
// the screen behind. Clicks, tongues, a resize, a level end and the next intro are played
// through.
TEST_F(AppWindowTest, TheScreenAlwaysShowsTheWholePicture) {
    m_pApp->View().repaint();
    const auto expectShown = [&](const char* after) {
        ASSERT_EQ(Shown(m_pApp->View()),
                  m_pApp->View().Picture().convertToFormat(QImage::Format_RGB32))
            << "after " << after;
    };
    const int nLevel = Board().m_nLevel;
    for (int frame = 0; frame < 30; ++frame) {
        AppFixture::Frame();
        expectShown("a frame");
    }
    // A new size makes a new backing store, which a frame's first paint fills whole.
    for (int resize = 0; resize < 4; ++resize) {
        Frame().resize(Frame().size() + QSize(16, 8));
        AppFixture::Frame();
        expectShown("a resize");
    }
    ASSERT_TRUE(ClickBugOf({Board().m_nSelDidu}, false));
    expectShown("a wrong bug");
    ClickAt(2, 2);
    expectShown("a miss");
    while (Board().m_nLevel == nLevel && EatOneBug()) {
        expectShown("a bug eaten");
        AppFixture::Frame();
        expectShown("a frame");
    }
    ASSERT_NE(Board().m_nLevel, nLevel);
    PassIntro();
    AppFixture::Frame();
    expectShown("the next level's first frame");
}

// The state file is read before the window exists; what could not be saved then is told once
// the window is up.
using AppStartTest = AppFixture;

TEST_F(AppStartTest, AStateFileThatCannotBeSavedAtStartIsToldOnceTheWindowIsUp) {
    std::filesystem::create_directory(CPlopperDoc::kStateFile);
    bool bWindowUp = false;
    m_host.m_whileMessageShown = [&] { bWindowUp = m_pApp && m_pApp->MainFrame().isVisible(); };
    Start();
    ASSERT_EQ(m_host.m_messages.size(), 1u);
    EXPECT_EQ(m_host.m_messages[0].text,
              "Your high scores cannot be saved: the system reports \"Is a directory\" for " +
                  (std::filesystem::current_path() / CPlopperDoc::kStateFile).string() + ".");
    EXPECT_TRUE(bWindowUp);
}

}  // namespace
