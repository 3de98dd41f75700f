// The click rules: which sprite a click concerns, what a right or wrong bug is worth, the
// streak and its bonus, the tongue, and the level that ends inside the click.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "flowrecorder.h"
#include "graphics/sprite.h"
#include "platform/services/clock.h"
#include "pondsetup.h"
#include "support/randomstate.h"

namespace {

// Stands for a row that expects an empty sound list, not a logged -1.
constexpr int kNoSound = -1;

bool IsTongueRed(const CBitmap& bm, CPoint pt) {
    // The top byte is masked off, so only the colour channels are compared with pure red.
    return (bm.Pixel(pt.x, pt.y) & 0xFFFFFFu) == 0xFF0000u;
}

CPoint Midpoint(CPoint a, CPoint b) {
    // Integer halves: Midpoint({310, 380}, {52, 382}) is (181, 381).
    return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
}

class ClickTest : public ::testing::Test {
protected:
    RandomStateGuard m_random;
    // The random state is seeded before the board is built, so every case deals the same level;
    // table tests call SetUp again to start each row on a fresh board.
    void SetUp() override {
        m_random.Seed(4321);
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
        m_pBoard->SetupLevel(2, 2);
    }

    // An empty pond with two frogs, numbers 4 and 7, the first selected; the level cannot end.
    void ClearPond() {
        CGameBoard& b = *m_pBoard;
        for (auto& pBug : b.m_pBugs) {
            pBug->m_bActive = 0;
        }
        b.m_nBugs = 0;
        // 99 bugs to eat keeps the level from ending inside these tests.
        b.m_nBugsToEat = 99;
        b.SetDiduCount(2);
        PutFrog(0, 0, 4);
        PutFrog(1, 100, 7);
        b.m_nSelDidu = 0;
    }
    void PutFrog(int i, int x, int nNumber) { PlaceFrog(*m_pBoard, i, x, nNumber); }
    // Every bug gets the label "a + 1" whatever its value; m_nBugs grows to cover the slot so the
    // board looks at it.
    CLabelSprite& PutBug(int i, CRect rc, int nValue, int bActive = 1) {
        CLabelSprite& bug = *m_pBoard->m_pBugs[static_cast<std::size_t>(i)];
        bug.SetPosition(static_cast<float>(rc.left), static_cast<float>(rc.top), rc.Width(),
                        rc.Height());
        bug.SetLabel(nValue, "a + 1");
        bug.m_bActive = bActive;
        m_pBoard->m_nBugs = std::max(m_pBoard->m_nBugs, i + 1);
        return bug;
    }
    void Click(int x, int y) {
        // Clearing first leaves only this click's events in the log.
        m_log.Clear();
        m_pBoard->OnClick(x, y, &m_dc);
    }
    int Bug(int i) const { return m_pBoard->m_pBugs[static_cast<std::size_t>(i)]->m_bActive; }

    FlowLog m_log;
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

TEST_F(ClickTest, TheTopmostActiveBugUnderTheClickIsJudgedElseAFrog) {
    // Bug 1 lies over bug 0; bug 2 over frog 0; the eaten bug 3 over frog 1 and empty pond.
    struct Row {
        const char* what;
        CPoint click;
        int nSound;
        std::vector<int> active;  // bugs 0..3 afterwards
        int nSelected;
        int nScore;  // from 10
    };
    // Bug 0 covers x 200 to 300 and y 100 to 150, taking its left and top lines but not its right
    // and bottom ones. A right bug adds 5 (10 to 15), a wrong one takes 3 (10 to 7), and picking a
    // frog changes only the selection.
    const Row rows[] = {
        {"overlap: the upper bug, wrong for frog 0", {260, 130}, 21, {1, 1, 1, 0}, 0, 7},
        {"the lower bug where the upper one is not", {210, 110}, 1, {0, 1, 1, 0}, 0, 15},
        {"left and top edge lines hit", {200, 100}, 1, {0, 1, 1, 0}, 0, 15},
        {"right edge line misses", {300, 110}, kNoSound, {1, 1, 1, 0}, 0, 10},
        {"bottom edge line misses", {210, 150}, kNoSound, {1, 1, 1, 0}, 0, 10},
        {"an active bug over a frog concerns the bug only", {10, 370}, 1, {1, 1, 0, 0}, 0, 15},
        {"an eaten bug over a frog: the frog is selected", {110, 370}, 29, {1, 1, 1, 0}, 1, 10},
        {"an eaten bug over the pond: a plain miss", {150, 310}, kNoSound, {1, 1, 1, 0}, 0, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        ClearPond();
        PutBug(0, {200, 100, 300, 150}, 4);
        // Bug 1, placed after bug 0, is the upper one where they overlap, so (260, 130) is judged
        // as bug 1.
        PutBug(1, {250, 120, 350, 170}, 7);
        PutBug(2, {0, 330, 100, 380}, 4);
        PutBug(3, {100, 300, 200, 400}, 4, 0);
        m_pBoard->m_nScore = 10;
        Click(row.click.x, row.click.y);
        EXPECT_EQ(m_log.Sounds(),
                  row.nSound == kNoSound ? std::vector<int>{} : std::vector<int>{row.nSound});
        EXPECT_EQ((std::vector<int>{Bug(0), Bug(1), Bug(2), Bug(3)}), row.active);
        EXPECT_EQ(m_pBoard->m_nSelDidu, row.nSelected);
        EXPECT_EQ(m_pBoard->m_nScore, row.nScore);
    }
}

TEST_F(ClickTest, RightRightRightWrongRightMovesEveryCounter) {
    ClearPond();
    for (int i = 0; i < 4; ++i) {
        PutBug(i, {100 * i, 0, 100 * i + 90, 90}, 4);
    }
    PutBug(4, {0, 200, 90, 290}, 7);
    struct Step {
        int nBug;
        int nStreak, nAccuracy, nNetRight, nScore, bLastRight;
    };
    // Each right bug adds 5 to the score and the new streak to the accuracy bonus: 0, 1 and 2 make
    // 3. The wrong bug zeroes the streak and takes 3 from the score (15 to 12) and 1 from
    // m_nNetRight; the right bug after it adds streak 0, so the bonus stays 3.
    const Step steps[] = {
        {0, 0, 0, 1, 5, 1},  {1, 1, 1, 2, 10, 1}, {2, 2, 3, 3, 15, 1},
        {4, 0, 3, 2, 12, 0}, {3, 0, 3, 3, 17, 1},
    };
    for (const Step& step : steps) {
        const CRect& rc = m_pBoard->m_pBugs[static_cast<std::size_t>(step.nBug)]->m_rcSprite;
        Click(rc.left + 5, rc.top + 5);
        EXPECT_EQ(m_pBoard->m_nStreak, step.nStreak) << "bug " << step.nBug;
        EXPECT_EQ(m_pBoard->m_nAccuracyBonus, step.nAccuracy) << "bug " << step.nBug;
        EXPECT_EQ(m_pBoard->m_nNetRight, step.nNetRight) << "bug " << step.nBug;
        EXPECT_EQ(m_pBoard->m_nScore, step.nScore) << "bug " << step.nBug;
        EXPECT_EQ(m_pBoard->m_bLastRight, step.bLastRight) << "bug " << step.nBug;
    }
    // Only the four right bugs lower the count.
    EXPECT_EQ(m_pBoard->m_nBugsToEat, 99 - 4);
}

TEST_F(ClickTest, AWrongBugCostsThreePointsButNeverTakesTheScoreBelowZero) {
    // The score falls by 3 but stops at 0: 2 and 3 both give 0, 4 gives 1.
    const std::pair<int, int> scores[] = {{0, 0}, {2, 0}, {3, 0}, {4, 1}, {100, 97}};
    for (const auto& [nBefore, nAfter] : scores) {
        ClearPond();
        PutBug(0, {0, 0, 90, 90}, 7);
        m_pBoard->m_nScore = nBefore;
        Click(5, 5);
        EXPECT_EQ(m_pBoard->m_nScore, nAfter) << "from " << nBefore;
        // After each wrong click the mark strip is the wrong strip.
        EXPECT_EQ(m_pBoard->m_pMarkStrip, m_pBoard->m_pWrongStrip.get());
    }
}

TEST_F(ClickTest, TheAccuracyBonusStopsAtAThousand) {
    ClearPond();
    CLabelSprite& bug = PutBug(0, {0, 0, 90, 90}, 4);
    // Streaks 0 to 49 add up to more than the cap, so the bonus stops at it; the score is 50 times
    // 5.
    for (int n = 1; n <= 50; ++n) {
        // The same bug is switched back on so each click eats it again.
        bug.m_bActive = 1;
        Click(5, 5);
        ASSERT_LE(m_pBoard->m_nAccuracyBonus, 1000) << n << " right answers";
    }
    EXPECT_EQ(m_pBoard->m_nAccuracyBonus, 1000);  // 1225 without the cap
    EXPECT_EQ(m_pBoard->m_nStreak, 49);
    EXPECT_EQ(m_pBoard->m_nScore, 250);
}

TEST_F(ClickTest, FrogSlotsBeyondTheCountAreNeverHit) {
    ClearPond();
    // Slot 5 is outside the two frogs in play, so the click below is a plain miss and the tongue
    // runs from frog 0's mouth to the click point.
    PutFrog(5, 300, 4);  // where a frog of a larger level stood
    Click(310, 380);
    EXPECT_EQ(m_pBoard->m_nSelDidu, 0);
    EXPECT_TRUE(m_log.Sounds().empty());
    EXPECT_TRUE(IsTongueRed(m_dc.Picture(), Midpoint({310, 380}, {52, 382})));
}

TEST_F(ClickTest, ASelectionOutsideTheFrogsInPlayJudgesEveryBugWrongAndShowsNoTongue) {
    ClearPond();
    PutBug(0, {0, 0, 90, 90}, 4);
    // Each selection lies outside the two frogs in play: each click gets sound 21 and the bug
    // stays.
    for (const int nSel : {2, 9, 10, -1, INT_MAX}) {
        m_pBoard->m_nSelDidu = nSel;
        Click(5, 5);
        EXPECT_EQ(m_log.Sounds(), std::vector<int>{21}) << nSel;
        EXPECT_EQ(Bug(0), 1);
    }
}

TEST_F(ClickTest, TheTongueIsDrawnInPureRedToTheBugOrToTheClickPoint) {
    ClearPond();
    PutBug(0, {300, 50, 400, 150}, 4);
    PutBug(1, {400, 200, 500, 300}, 7);
    const CPoint mouth(52, 382);  // frog 0's mouth: right - 8, top + 20
    Click(310, 60);
    // A right bug sets the prey point to the bug's centre: (350, 100) for x 300 to 400 and y 50 to
    // 150.
    EXPECT_EQ(m_pBoard->m_ptPrey, CPoint(350, 100));
    EXPECT_EQ(m_pBoard->m_ptMouth, mouth);
    EXPECT_TRUE(IsTongueRed(m_dc.Picture(), Midpoint({350, 100}, mouth)));
    EXPECT_EQ(m_pBoard->m_bTongueShown, 1);

    Click(410, 210);  // wrong bug: the tongue lashes out to the click point
    EXPECT_TRUE(IsTongueRed(m_dc.Picture(), Midpoint({410, 210}, mouth)));

    const int nScore = m_pBoard->m_nScore;
    Click(600, 20);  // plain miss
    EXPECT_TRUE(IsTongueRed(m_dc.Picture(), Midpoint({600, 20}, mouth)));
    EXPECT_EQ(m_pBoard->m_nScore, nScore);
    EXPECT_TRUE(m_log.Sounds().empty());
}

TEST_F(ClickTest, ClicksFarOutsideThePondChangeNothing) {
    ClearPond();
    PutBug(0, {0, 0, 90, 90}, 4);
    m_pBoard->m_nScore = 10;
    // Points on the window's right and bottom edges, far off, and at the int limits; none may hit
    // a bug, pick a frog or change the score.
    const CPoint clicks[] = {{-1, -1},      {640, 422},         {100000, -5},
                             {-100000, 50}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
    for (const CPoint& pt : clicks) {
        Click(pt.x, pt.y);
        EXPECT_TRUE(m_log.Sounds().empty()) << pt.x << ", " << pt.y;
    }
    EXPECT_EQ(m_pBoard->m_nScore, 10);
    EXPECT_EQ(Bug(0), 1);
    EXPECT_EQ(m_pBoard->m_nSelDidu, 0);
}

TEST_F(ClickTest, AfterSetUpTheFirstFrogIsSelectedSoItsBugCanBeEatenAtOnce) {
    m_pBoard->m_nSelDidu = 1;
    // StartLevel puts the selection back on frog 0.
    m_pBoard->StartLevel();
    ASSERT_EQ(m_pBoard->m_nSelDidu, 0);
    const int nNumber = m_pBoard->m_pFrogs[0]->m_nNumber;
    // The topmost bug of the first frog: no active bug above it covers its top-left corner.
    for (int i = m_pBoard->m_nBugs - 1; i >= 0; --i) {
        CLabelSprite& bug = *m_pBoard->m_pBugs[static_cast<std::size_t>(i)];
        if (bug.m_nValue != nNumber) {
            bug.m_bActive = 0;
            continue;
        }
        const int nToEat = m_pBoard->m_nBugsToEat;
        Click(bug.m_rcSprite.left, bug.m_rcSprite.top);
        EXPECT_EQ(bug.m_bActive, 0);
        EXPECT_EQ(m_pBoard->m_nBugsToEat, nToEat - 1);
        EXPECT_EQ(m_log.Sounds(), std::vector<int>{1});
        return;
    }
    FAIL() << "the first frog has no bug";
}

// Wrong bugs go into the game's mistakes in order, with the level, the equation, a, the bug's
// value and the frog's number; right bugs, frog picks and misses do not; a new game clears them.
TEST_F(ClickTest, WrongBugsAreRememberedInOrderUntilANewGame) {
    ClearPond();
    m_pBoard->m_nLevel = 3;
    m_pBoard->m_cVariable = '6';
    PutBug(0, {0, 0, 90, 90}, 7);
    PutBug(1, {200, 0, 290, 90}, 4);
    PutBug(2, {400, 0, 490, 90}, 9).SetLabel(9, "a + 3");
    // The score runs from 0: the first wrong bug stops at 0, the right bug adds 5 and the second
    // wrong one takes 3, ending at 2.
    Click(5, 5);      // 7 fed to frog 0 (4): wrong
    Click(205, 5);    // right
    // Frog 1 stands at x 100, so this picks it and bug 2 below is judged against 7.
    Click(130, 380);  // frog 1 picked
    Click(300, 300);  // a miss
    Click(405, 5);    // 9 fed to frog 1 (7): wrong
    const std::vector<Mistake>& mistakes = m_pBoard->m_Mistakes.Mistakes();
    ASSERT_EQ(mistakes.size(), 2u);
    EXPECT_EQ(mistakes[0].nLevel, 3);
    EXPECT_EQ(mistakes[0].strEquation, "a + 1");
    EXPECT_EQ(mistakes[0].cVariable, '6');
    EXPECT_EQ(mistakes[0].nTrueValue, 7);
    EXPECT_EQ(mistakes[0].nFrogNumber, 4);
    EXPECT_EQ(mistakes[1].strEquation, "a + 3");
    EXPECT_EQ(mistakes[1].nTrueValue, 9);
    EXPECT_EQ(mistakes[1].nFrogNumber, 7);
    EXPECT_EQ(m_pBoard->m_nScore, 2) << "the click rules stay as they are";

    m_pBoard->NewGame();
    EXPECT_TRUE(m_pBoard->m_Mistakes.Mistakes().empty());
}

class LevelCompletionTest : public ClickTest {
protected:
    FakeClock m_clock{1'700'000'000, 1};
};

TEST_F(LevelCompletionTest, EatingTheLastBugEndsTheLevelInsideTheClick) {
    ClearPond();
    m_pBoard->m_nTadpolesLeft = 19;
    PutBug(0, {0, 0, 90, 90}, 4);
    m_pBoard->m_nBugsToEat = 1;
    // The click that eats the last bug also runs the level end: sounds, wipe and score screen, and
    // the next level is dealt before OnClick returns.
    Click(5, 5);

    const std::vector<int> sounds = m_log.Sounds();
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], 1);
    EXPECT_EQ(sounds[1], 22);
    EXPECT_EQ(sounds[2], 28);  // moved up: no wrong click
    // The wipe's first fill, one pixel a side around the centre, comes before the score screen.
    int nWipe = -1;
    for (int i = 0; i < static_cast<int>(m_log.Events().size()); ++i) {
        // The wipe's first fill is centred on (320, 240).
        if (m_log.Events()[static_cast<std::size_t>(i)].rc == CRect(319, 239, 321, 241)) {
            nWipe = i;
            break;
        }
    }
    ASSERT_GE(nWipe, 0);
    EXPECT_GT(m_log.FindText("Level 1 Score:"), nWipe);
    EXPECT_EQ(m_pBoard->m_pTadpoles[0]->m_bActive, 0);
    // Level 1 takes tadpole 0, and the count drops from 19 to 18.
    EXPECT_EQ(m_pBoard->m_nTadpolesLeft, 18);
    EXPECT_EQ(m_pBoard->m_nLevel, 2);
    EXPECT_GT(m_pBoard->m_nBugsToEat, 0);  // the next level is dealt
}

TEST_F(LevelCompletionTest, ALevelOutsideOneToNineteenTouchesNoTadpoleYetCountsATurn) {
    const int levels[] = {0, -7, 20, 1000, INT_MAX};
    // Each value maps to no tadpole slot, yet NewGame's 19 still drops to 18.
    for (const int nLevel : levels) {
        m_pBoard->NewGame();
        m_pBoard->m_nLevel = nLevel;
        m_pBoard->CompleteLevel(&m_dc);
        for (const auto& pTadpole : m_pBoard->m_pTadpoles) {
            EXPECT_EQ(pTadpole->m_bActive, 1) << "level " << nLevel;
        }
        EXPECT_EQ(m_pBoard->m_nTadpolesLeft, 18) << "level " << nLevel;
        // From INT_MAX the level must not wrap to a negative value.
        EXPECT_GE(m_pBoard->m_nLevel, std::min(nLevel, 1)) << "no wrap-around";
    }
}

TEST_F(LevelCompletionTest, CompletingALevelAgainFindsItsTadpoleGoneButStillCountsATurn) {
    m_pBoard->m_nLevel = 3;
    m_pBoard->m_nTadpolesLeft = 10;
    // Tadpole 2 is level 3's; already gone, it stays gone, yet the count drops from 10 to 9.
    m_pBoard->m_pTadpoles[2]->m_bActive = 0;
    m_pBoard->CompleteLevel(&m_dc);
    EXPECT_EQ(m_pBoard->m_pTadpoles[2]->m_bActive, 0);
    EXPECT_EQ(m_pBoard->m_nTadpolesLeft, 9);
}

TEST_F(LevelCompletionTest, ClicksWaitingBehindTheLastLevelEndDoNothing) {
    ClearPond();
    PutBug(0, {0, 0, 90, 90}, 4);
    m_pBoard->m_nBugsToEat = 0;
    m_pBoard->m_nTadpolesLeft = 0;
    m_pBoard->m_bNewGamePending = 1;
    // With no bugs or tadpoles left and a new game pending, neither a bug click nor a frog click
    // logs or changes anything.
    Click(5, 5);
    Click(30, 400);
    EXPECT_TRUE(m_log.Events().empty());
    EXPECT_EQ(m_pBoard->m_nTadpolesLeft, 0);
    EXPECT_EQ(Bug(0), 1);
}

}  // namespace
