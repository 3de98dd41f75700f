// Pausing through the real window: P or the File menu's Pause, and what lifts it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <vector>

#include "app/shell/commandids.h"
#include "app/shell/mainframe.h"
#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/gameboard.h"
#include "board/globals.h"

namespace {

// Everything a frame moves or counts.
struct Still {
    std::vector<float> coords;
    int nBonus;
    int nMarkTicks;
    float fClock;
    // The defaulted comparison checks all four fields at once and the coordinate vector element by
    // element, so one moved bug or one changed counter fails the test.
    bool operator==(const Still&) const = default;
};

class PauseTest : public AppFixture {
protected:
    // Five frames after the intro set the bugs, the bonus and the clock moving, so the test can
    // tell a pause that holds from one that does not.
    void SetUp() override {
        Start();
        PassIntro();
        QApplication::processEvents();
        for (int i = 0; i < 5; ++i) {
            Frame();
        }
    }
    CPlopperView& View() { return m_pApp->View(); }
    QAction* PauseAction() { return m_pApp->MainFrame().Action(ID_FILE_PAUSE); }
    // P goes to the view with no modifier, unlike the Ctrl accelerators that the tests send to the
    // main frame.
    void PressP() { QTest::keyClick(&View(), Qt::Key_P); }
    // Takes two coordinates for each bug, x then y, over the first m_nBugs entries of m_pBugs, so
    // two snapshots line up bug by bug.
    Still Now() {
        Still still{{}, Board().m_nBonus, Board().m_nMarkTicks, g_fGameClock};
        for (int i = 0; i < Board().m_nBugs; ++i) {
            const CLabelSprite& bug = *Board().m_pBugs[static_cast<std::size_t>(i)];
            still.coords.push_back(bug.m_fX);
            still.coords.push_back(bug.m_fY);
        }
        return still;
    }
};

TEST_F(PauseTest, PStopsEveryCounterUntilPressedAgain) {
    PressP();
    EXPECT_EQ(Board().m_bPaused, 1);
    EXPECT_TRUE(PauseAction()->isChecked());
    const Still paused = Now();
    for (int i = 0; i < 20; ++i) {
        Frame();
    }
    // Twenty frames while paused must leave the snapshot exactly as it was.
    EXPECT_EQ(Now(), paused);

    PressP();
    EXPECT_EQ(Board().m_bPaused, 0);
    EXPECT_FALSE(PauseAction()->isChecked());
    Frame();
    // The clock gains exactly one for the one frame after the pause ends, not the twenty that
    // passed while paused.
    EXPECT_EQ(g_fGameClock, paused.fClock + 1.0f);
    EXPECT_NE(Now().coords, paused.coords);
    // The bonus counts down while play runs, so one unpaused frame leaves it below the paused
    // value.
    EXPECT_LT(Now().nBonus, paused.nBonus);
}

// A click or a new game lifts the pause on the board; the tick follows at the next frame.
TEST_F(PauseTest, AClickOnThePondOrANewGameResumes) {
    PressP();
    const int nScore = Board().m_nScore;
    const int nSelected = Board().m_nSelDidu;
    // 1 - nSelected picks the other of frogs 0 and 1. This click only resumes the game, so the
    // selection and the score stay as they were.
    ClickFrog(1 - nSelected);
    EXPECT_EQ(Board().m_bPaused, 0);
    EXPECT_FALSE(PauseAction()->isChecked());
    EXPECT_EQ(Board().m_nSelDidu, nSelected) << "the resuming click also chose a frog";
    EXPECT_EQ(Board().m_nScore, nScore);

    // The File menu action pauses as P does. Ctrl+N sent to the main frame then starts a game that
    // is not paused once its intro is passed.
    PauseAction()->trigger();
    ASSERT_EQ(Board().m_bPaused, 1);
    QTest::keyClick(&m_pApp->MainFrame(), Qt::Key_N, Qt::ControlModifier);
    PassIntro();
    EXPECT_EQ(Board().m_bPaused, 0);
    EXPECT_FALSE(PauseAction()->isChecked());
}

}  // namespace
