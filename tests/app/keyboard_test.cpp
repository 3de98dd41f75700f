// Keyboard play through the real window: frogs, the bug ring and feeding, whole levels by keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/view/plopperview.h"
#include "appfixture.h"
#include "board/bugorder.h"
#include "board/gameboard.h"

namespace {

class KeyboardTest : public AppFixture {
protected:
    // processEvents handles the events left from starting the game and the intro, so the first key
    // reaches the view in a settled state.
    void SetUp() override {
        Start();
        PassIntro();
        QApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&m_pApp->View(), key, modifiers);
    }
    // This is the value of the bug under the ring, looked up through the ring's bug slot.
    int RingValue() {
        return Board().m_pBugs[static_cast<std::size_t>(Board().m_nRingBug)]->m_nValue;
    }
    // One right bug fed by keys alone: Right to its frog, Tab to the bug, then `feed`; the slot
    // of the bug fed, -1 for none.
    int FeedOneByKeys(Qt::Key feed = Qt::Key_Return) {
        // Frogs with no right bug are skipped. Right is pressed until the frog is selected, at
        // most once per frog. Tab is pressed to show the ring if it is hidden. Then Tab is pressed
        // up to m_nBugs times, until the ringed bug's value equals the frog's number.
        for (int nFrog = 0; nFrog < Board().m_nFrogs; ++nFrog) {
            if (BugsOf(nFrog, true).empty()) {
                continue;
            }
            for (int i = 0; i < Board().m_nFrogs && Board().m_nSelDidu != nFrog; ++i) {
                Key(Qt::Key_Right);
            }
            if (!Board().m_bRingShown) {
                Key(Qt::Key_Tab);
            }
            const int nNumber = Board().m_pFrogs[static_cast<std::size_t>(nFrog)]->m_nNumber;
            for (int i = 0; i < Board().m_nBugs; ++i) {
                if (RingValue() == nNumber) {
                    // The slot is read before the feed key, which may move the ring.
                    const int nBug = Board().m_nRingBug;
                    Key(feed);
                    return nBug;
                }
                Key(Qt::Key_Tab);
            }
        }
        return -1;
    }
};

// The extra button gives Tab another place to move the focus, so the test shows that the view
// keeps it. Left from the start goes to the last frog, and Right from there wraps to 0. Arrow keys
// that change the frog leave the ring on a bug in play. Tab and Down move the ring one bug on, and
// Backtab and Up move it one bug back. A click at (1, 1) hides the ring.
TEST_F(KeyboardTest, ArrowsPickFrogsAndTabMovesTheRingBothWaysWithoutLosingFocus) {
    // Another widget that takes focus, where Tab would move it.
    QPushButton other(m_pApp->View().parentWidget());
    other.show();
    m_pApp->View().setFocus();
    ASSERT_GE(Board().m_nFrogs, 2);
    const int nLast = Board().m_nFrogs - 1;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nFrog;      // selected after the key
        int nRingStep;  // places the ring moved through the bugs
    } cases[] = {
        {Qt::Key_Left, Qt::NoModifier, nLast, 0}, {Qt::Key_Right, Qt::NoModifier, 0, 0},
        {Qt::Key_Right, Qt::NoModifier, 1, 0},    {Qt::Key_Tab, Qt::NoModifier, 1, 1},
        {Qt::Key_Down, Qt::NoModifier, 1, 1},     {Qt::Key_Backtab, Qt::ShiftModifier, 1, -1},
        {Qt::Key_Up, Qt::NoModifier, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
        const int nBefore = Board().m_nRingBug;
        Key(c.key, c.modifiers);
        EXPECT_EQ(Board().m_nSelDidu, c.nFrog);
        EXPECT_EQ(Board().m_bRingShown, 1);
        EXPECT_EQ(Board().m_nRingBug, c.nRingStep == 0 ? BugInPlayFrom(Board(), nBefore)
                                                       : BugAfter(Board(), nBefore, c.nRingStep));
        EXPECT_TRUE(m_pApp->View().hasFocus());
    }
    ClickAt(1, 1);
    EXPECT_EQ(Board().m_bRingShown, 0);
}

TEST_F(KeyboardTest, EnterReturnAndSpaceFeedTheRingedBugToTheSelectedFrog) {
    // Each key must take a bug out of play and raise the score. Frame runs between feeds.
    for (const Qt::Key key : {Qt::Key_Enter, Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        const int nScore = Board().m_nScore;
        const int nBug = FeedOneByKeys(key);
        ASSERT_GE(nBug, 0);
        EXPECT_EQ(Board().m_pBugs[static_cast<std::size_t>(nBug)]->m_bActive, 0);
        EXPECT_GT(Board().m_nScore, nScore);
        Frame();
    }
}

TEST_F(KeyboardTest, WholeLevelsArePlayedByKeysAlone) {
    // Two levels in a row are played by keys alone. Each level is capped at 100 feeds, so a level
    // that never ends fails instead of looping. PassIntro clears each new level's intro.
    for (int nLevels = 0; nLevels < 2; ++nLevels) {
        const int nLevel = Board().m_nLevel;
        for (int nFed = 0; Board().m_nLevel == nLevel; ++nFed) {
            ASSERT_LT(nFed, 100);
            ASSERT_GE(FeedOneByKeys(), 0);
            Frame();
        }
        EXPECT_GT(Board().m_nLevel, nLevel);
        PassIntro();
    }
    EXPECT_GT(Board().m_nScore, 0);
}

}  // namespace
