// Closing the program, whatever the moment: Exit, the window's close (the window manager's, or
// Alt+F4) and the input a player gives while a level screen holds the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "support/fakeclock.h"

namespace {

class ClosingTest : public AppFixture {
protected:
    void SetUp() override {
        Start();
        PassIntro();
        QApplication::processEvents();
    }
    CMainFrame& Window() { return m_pApp->MainFrame(); }
    QMenu* FileMenu() { return Window().menuBar()->actions().front()->menu(); }
    // Opens the File menu and clicks Exit in it, as a player would.
    void ChooseExit() {
        QMenu* menu = FileMenu();
        menu->popup(Window().mapToGlobal(QPoint(0, 0)));
        QAction* exit = Window().Action(ID_APP_EXIT);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(exit).center());
    }
    // The intro with a clock that stands still: only a close can end its waits. `during` runs
    // at every pass; a screen still going after many passes gets the clock moving, so that a
    // failing test ends.
    int IntroPassesWithStoppedClock(const std::function<void(int)>& during) {
        FakeClock stopped(m_clock.Now());
        int nPasses = 0;
        m_pApp->Pump().SetObserver([&] {
            during(++nPasses);
            if (nPasses > 20) {
                stopped.Advance(1);
            }
        });
        Board().m_bIntroPending = 1;
        Frame();
        m_pApp->Pump().SetObserver({});
        return nPasses;
    }
};

TEST_F(ClosingTest, ACloseOrExitDuringALevelScreenEndsItAtItsNextPass) {
    const struct {
        const char* what;
        std::function<void()> close;
    } cases[] = {
        {"the window's close", [this] { Window().close(); }},
        {"Exit in the File menu", [this] { ChooseExit(); }},
    };
    for (const auto& c : cases) {
        Window().show();
        const int nPasses = IntroPassesWithStoppedClock([&](int nPass) {
            if (nPass == 1) {
                c.close();
            }
        });
        EXPECT_EQ(nPasses, 1) << c.what;
        EXPECT_EQ(Board().m_bIntroPending, 0) << c.what;
        EXPECT_FALSE(Window().isVisible()) << c.what;
        m_pApp.reset();
        Start();
    }
}

// With the last window gone the program must end, also when a menu is still open or the close
// came during a level screen.
TEST_F(ClosingTest, EveryCloseEndsTheEventLoop) {
    const struct {
        const char* what;
        std::function<void()> close;
    } cases[] = {
        {"Exit in the File menu", [this] { ChooseExit(); }},
        {"a close with the File menu open",
         [this] {
             FileMenu()->popup(Window().mapToGlobal(QPoint(0, 0)));
             Window().close();
         }},
        {"a close during the intro",
         [this] {
             m_pApp->Pump().SetObserver([this] { Window().close(); });
             Board().m_bIntroPending = 1;
             Frame();
             m_pApp->Pump().SetObserver({});
         }},
    };
    for (const auto& c : cases) {
        Window().show();
        EXPECT_EQ(RunInEventLoop([&] { c.close(); }), 0) << c.what;
        EXPECT_FALSE(Window().isVisible()) << c.what;
        FileMenu()->hide();
        m_pApp.reset();
        Start();
    }
}

// A level screen takes no game input: clicks and keys wait until it has returned, while the
// menus offer only Exit.
TEST_F(ClosingTest, InputDuringALevelScreenWaitsAndOnlyExitIsOffered) {
    const CRect frog = Board().m_pFrogs[1]->m_rcSprite;
    const QPoint onFrog((frog.left + frog.right) / 2, (frog.top + frog.bottom) / 2);
    bool bNewGameOffered = true;
    bool bExitOffered = false;
    IntroPassesWithStoppedClock([&](int nPass) {
        if (nPass == 1) {
            QTest::mouseClick(&m_pApp->View(), Qt::LeftButton, {}, onFrog);
            FileMenu()->popup(Window().mapToGlobal(QPoint(0, 0)));
            bNewGameOffered = Window().Action(ID_FILE_NEW)->isEnabled();
            bExitOffered = Window().Action(ID_APP_EXIT)->isEnabled();
            FileMenu()->hide();
        }
        EXPECT_EQ(Board().m_nSelDidu, 0) << "a click reached the board during the screen";
    });
    EXPECT_FALSE(bNewGameOffered);
    EXPECT_TRUE(bExitOffered);
    EXPECT_TRUE(Window().Action(ID_FILE_NEW)->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(Board().m_nSelDidu, 1) << "the click was lost";
}

// P would pause the next level unasked, so it is dropped, not kept like other input.
TEST_F(ClosingTest, PDuringALevelScreenIsIgnored) {
    IntroPassesWithStoppedClock([&](int nPass) {
        if (nPass == 1) {
            QTest::keyClick(&m_pApp->View(), Qt::Key_P);
        }
    });
    QApplication::processEvents();
    EXPECT_EQ(Board().m_bPaused, 0);
    EXPECT_FALSE(Window().Action(ID_FILE_PAUSE)->isChecked());
}

}  // namespace
