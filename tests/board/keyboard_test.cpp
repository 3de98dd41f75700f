// Keyboard play: the ring's walk through the bugs, keys that act exactly as the clicks they
// stand for, and whole levels played by keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "board/bugorder.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "flowrecorder.h"
#include "pondsetup.h"
#include "support/canvas.h"
#include "support/gameglobals.h"

namespace {

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { FreshBoard(); }

    // A new game's first level, the random source seeded first.
    void NewBoard(std::uint32_t nSeed) {
        m_pBoard.reset();
        m_globals.reset();
        m_globals = std::make_unique<GameGlobalsGuard>(nSeed);
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
        m_pBoard->SetupLevel(2, 2);
    }
    // An empty pond with two frogs, numbers 4 and 7, the first selected; the level cannot end.
    void FreshBoard() {
        NewBoard(4321);
        CGameBoard& b = *m_pBoard;
        for (auto& pBug : b.m_pBugs) {
            pBug->m_bActive = 0;
        }
        b.m_nBugs = 0;
        b.m_nBugsToEat = 99;
        PutFrog(0, 0, 4);
        PutFrog(1, 100, 7);
        b.m_nSelDidu = 0;
    }
    void PutFrog(int i, int x, int nNumber) { PlaceFrog(*m_pBoard, i, x, nNumber); }
    CLabelSprite& PutBug(int i, CRect rc, int nValue = 4, int bActive = 1) {
        CLabelSprite& bug = *m_pBoard->m_pBugs[static_cast<std::size_t>(i)];
        bug.SetPosition(static_cast<float>(rc.left), static_cast<float>(rc.top), rc.Width(),
                        rc.Height());
        bug.SetLabel(nValue, "a + 1");
        bug.m_bActive = bActive;
        bug.m_fVX = 0.0f;
        bug.m_fVY = 0.0f;
        m_pBoard->m_nBugs = std::max(m_pBoard->m_nBugs, i + 1);
        return bug;
    }
    CGameBoard& Board() { return *m_pBoard; }

    std::unique_ptr<GameGlobalsGuard> m_globals;
    FakeClock m_clock{1'700'000'000, 1};
    FlowLog m_log{&m_clock};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

// Ordered by left edge, bugs level with each other top to bottom then by slot; eaten bugs and
// slots beyond the level's bugs are skipped, and the walk wraps both ways.
TEST_F(KeyboardTest, TheOrderRunsLeftToRightByWhereTheBugsAreNow) {
    PutBug(0, {300, 0, 437, 90});
    PutBug(1, {100, 200, 237, 290});
    PutBug(2, {100, 50, 237, 140});
    PutBug(3, {200, 0, 337, 90}, 4, 0);  // eaten
    PutBug(4, {-60, 100, 77, 190});      // flying in from the left
    PutBug(5, {150, 0, 287, 90});
    PutBug(6, {100, 50, 237, 140});  // level with bug 2
    PutBug(9, {0, 0, 137, 90});      // beyond the level's bugs
    Board().m_nBugs = 7;
    const struct {
        int nFrom, nStep, nExpected;
    } rows[] = {
        {-1, 1, 4}, {-1, -1, 0},     {4, 1, 2},        {2, 1, 6},       {6, 1, 1},
        {1, 1, 5},  {5, 1, 0},       {0, 1, 4},        {4, -1, 0},      {2, -1, 4},
        {3, 1, 0},  {3, -1, 5},      {9, 1, 2},        {4, 3, 1},       {4, 7, 2},
        {4, -8, 5}, {INT_MAX, 1, 4}, {INT_MIN, -1, 0}, {0, INT_MAX, 4},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(BugAfter(Board(), row.nFrom, row.nStep), row.nExpected)
            << row.nFrom << " by " << row.nStep;
    }
    // Bug 0 flies to the far left: the order follows it.
    Board().m_pBugs[0]->MoveTo(-100.0f, 0.0f);
    EXPECT_EQ(BugAfter(Board(), -1, 1), 0);
    EXPECT_EQ(BugAfter(Board(), 5, 1), 0);

    for (int i = 0; i < CGameBoard::kBugSlots; ++i) {
        Board().m_pBugs[static_cast<std::size_t>(i)]->m_bActive = 0;
    }
    EXPECT_EQ(BugAfter(Board(), 0, 1), -1) << "no bug in play";
}

// The first key only shows the ring, on the leftmost bug at a level's start; later keys move
// it, and a click hides it until the next key, which shows it where it was.
TEST_F(KeyboardTest, TheFirstKeyShowsTheRingAndAClickHidesIt) {
    PutBug(0, {300, 0, 437, 90});
    PutBug(1, {100, 0, 237, 90});
    PutBug(2, {500, 0, 637, 90});
    RecordingDC dc(m_log);
    Board().m_nRingBug = -1;
    struct Step {
        std::function<void()> press;
        int bShown, nRing;
    };
    const Step steps[] = {
        {[&] { Board().MoveBugRing(1); }, 1, 1},
        {[&] { Board().MoveBugRing(1); }, 1, 0},
        {[&] { Board().OnClick(5, 300, &dc); }, 0, 0},
        {[&] { Board().MoveBugRing(-1); }, 1, 0},
        {[&] { Board().MoveBugRing(-1); }, 1, 1},
        {[&] { Board().OnClick(5, 300, &dc); }, 0, 1},
        {[&] { Board().FeedRingBug(&dc); }, 1, 1},
        {[&] { Board().OnClick(5, 300, &dc); }, 0, 1},
        {[&] { Board().SelectFrogByKey(1, &dc); }, 1, 1},
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        steps[k].press();
        EXPECT_EQ(Board().m_bRingShown, steps[k].bShown) << "step " << k;
        EXPECT_EQ(Board().m_nRingBug, steps[k].nRing) << "step " << k;
    }
    EXPECT_EQ(Board().m_pBugs[1]->m_bActive, 1) << "the Enter that showed the ring fed nothing";
    EXPECT_EQ(Board().m_nSelDidu, 1);
}

// What a key does is what a click on the frog or bug it names does, to the last sound, counter
// and pixel of the tongue.
TEST_F(KeyboardTest, EveryKeyActsExactlyAsAClickOnWhatItNames) {
    struct Outcome {
        std::vector<int> sounds;
        std::vector<int> active;
        int nSelDidu, nScore, nStreak, nNetRight, nBugsToEat, nLevel, nMarkTicks;
        CPoint ptMark;
        int nMark;  // 0 none, 1 right, 2 wrong
        std::size_t nMistakes;
        std::vector<std::uint32_t> picture;
    };
    const auto centre = [](const CRect& rc) {
        return CPoint(rc.left + rc.Width() / 2, rc.top + rc.Height() / 2);
    };
    struct Row {
        const char* what;
        int nRing;       // the ring's bug, or where a click goes
        int nBugsToEat;  // 1: the bug ends the level
        std::function<void(CGameBoard&, CDC*)> key;
        CPoint click;  // {-1, -1}: the ring bug's centre
    };
    const Row rows[] = {
        {"Right selects the next frog",
         0,
         99,
         [](CGameBoard& b, CDC* dc) { b.SelectFrogByKey(1, dc); },
         {130, 400}},
        {"Left from the first frog wraps to the last",
         0,
         99,
         [](CGameBoard& b, CDC* dc) { b.SelectFrogByKey(-1, dc); },
         {101, 362}},
        {"Enter feeds a right bug",
         0,
         99,
         [](CGameBoard& b, CDC* dc) { b.FeedRingBug(dc); },
         {-1, -1}},
        {"Enter feeds a wrong bug",
         1,
         99,
         [](CGameBoard& b, CDC* dc) { b.FeedRingBug(dc); },
         {-1, -1}},
        {"Enter on the last bug ends the level",
         0,
         1,
         [](CGameBoard& b, CDC* dc) { b.FeedRingBug(dc); },
         {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Outcome outcomes[2];
        for (const bool bByKey : {false, true}) {
            FreshBoard();
            PutBug(0, {200, 100, 337, 190}, 4);
            PutBug(1, {400, 100, 537, 190}, 7);
            Board().m_nBugsToEat = row.nBugsToEat;
            Board().m_nTadpolesLeft = 19;
            Board().m_nScore = 10;
            Board().m_nRingBug = row.nRing;
            Board().m_bRingShown = 1;
            FlowLog windowLog;
            RecordingDC dc(windowLog);
            m_log.Clear();
            const CPoint click =
                row.click.x >= 0
                    ? row.click
                    : centre(Board().m_pBugs[static_cast<std::size_t>(row.nRing)]->m_rcSprite);
            bByKey ? row.key(Board(), &dc) : Board().OnClick(click.x, click.y, &dc);
            const CGameBoard& b = Board();
            const CBitmap& pic = dc.Picture();
            outcomes[bByKey] = {m_log.Sounds(),
                                {b.m_pBugs[0]->m_bActive, b.m_pBugs[1]->m_bActive},
                                b.m_nSelDidu,
                                b.m_nScore,
                                b.m_nStreak,
                                b.m_nNetRight,
                                b.m_nBugsToEat,
                                b.m_nLevel,
                                b.m_nMarkTicks,
                                b.m_ptMark,
                                b.m_pMarkStrip == nullptr                 ? 0
                                : b.m_pMarkStrip == b.m_pRightStrip.get() ? 1
                                                                          : 2,
                                b.m_Mistakes.Mistakes().size(),
                                {pic.Bits(), pic.Bits() + pic.Width() * pic.Height()}};
        }
        const Outcome& click = outcomes[0];
        const Outcome& key = outcomes[1];
        ASSERT_FALSE(click.sounds.empty()) << "the click did nothing; the row proves nothing";
        EXPECT_EQ(key.sounds, click.sounds);
        EXPECT_EQ(key.active, click.active);
        EXPECT_EQ(key.nSelDidu, click.nSelDidu);
        EXPECT_EQ(key.nScore, click.nScore);
        EXPECT_EQ(key.nStreak, click.nStreak);
        EXPECT_EQ(key.nNetRight, click.nNetRight);
        EXPECT_EQ(key.nBugsToEat, click.nBugsToEat);
        EXPECT_EQ(key.nLevel, click.nLevel);
        EXPECT_EQ(key.nMarkTicks, click.nMarkTicks);
        EXPECT_EQ(key.ptMark, click.ptMark);
        EXPECT_EQ(key.nMark, click.nMark);
        EXPECT_EQ(key.nMistakes, click.nMistakes);
        EXPECT_TRUE(key.picture == click.picture) << "the tongue or the bug is drawn elsewhere";
    }
}

// A bug under another cannot be clicked, but the ring reaches it and Enter feeds that bug.
TEST_F(KeyboardTest, EnterFeedsTheRingsBugEvenUnderAnother) {
    PutBug(0, {200, 100, 337, 190}, 4);
    PutBug(1, {190, 90, 347, 200}, 7);  // covers bug 0 whole
    Board().m_nRingBug = 0;
    Board().m_bRingShown = 1;
    RecordingDC dc(m_log);
    Board().FeedRingBug(&dc);
    EXPECT_EQ(Board().m_pBugs[0]->m_bActive, 0);
    EXPECT_EQ(Board().m_pBugs[1]->m_bActive, 1);
    EXPECT_EQ(Board().m_nScore, 5);
}

// Eaten, its ring moves on to the next bug right of where it was; a new level starts the ring
// on its leftmost bug, whatever slot the ring had.
TEST_F(KeyboardTest, TheRingMovesOnWhenItsBugIsEatenAndStartsLeftmostInANewLevel) {
    PutBug(0, {300, 0, 437, 90}, 4);
    PutBug(1, {100, 0, 237, 90}, 4);
    PutBug(2, {500, 0, 637, 90}, 4);
    Board().m_nRingBug = 0;
    Board().m_bRingShown = 1;
    RecordingDC dc(m_log);
    Board().FeedRingBug(&dc);
    EXPECT_EQ(Board().m_nRingBug, 2);
    Board().FeedRingBug(&dc);
    EXPECT_EQ(Board().m_nRingBug, 1) << "wraps round to the left";

    // Slot 1 is in play in every level, below slot 0 in the first column.
    Board().m_nRingBug = 1;
    Board().m_bRingShown = 0;
    Board().StartLevel();
    // Bugs of one column start level: the top one of them comes first.
    const auto place = [&](int i) {
        const CRect& rc = Board().m_pBugs[static_cast<std::size_t>(i)]->m_rcSprite;
        return std::tuple(rc.left, rc.top, i);
    };
    int nLeftmost = 0;
    for (int i = 1; i < Board().m_nBugs; ++i) {
        nLeftmost = place(i) < place(nLeftmost) ? i : nLeftmost;
    }
    Board().MoveBugRing(1);
    EXPECT_EQ(Board().m_nRingBug, nLeftmost);
}

// Whole levels by keys alone, a frame drawn after every key as the view does: Tab to a bug,
// Right or Left to its frog, Enter. Every bug is fed to its own frog, so every level moves up.
TEST_F(KeyboardTest, KeysAlonePlayWholeLevels) {
    NewBoard(2024);
    CGameBoard& b = Board();
    Canvas frame(640, 422, 0xFF3C5A3Cu);
    RecordingDC window(m_log);
    const auto key = [&](const std::function<void()>& press) {
        press();
        b.DrawFrame(&frame.dc);
    };
    int nScore = 0;
    constexpr int kLevels = 6;
    for (int nLevel = 1; nLevel <= kLevels; ++nLevel) {
        ASSERT_EQ(b.m_nLevel, nLevel);
        const int nBugs = b.m_nBugs;
        int nTimeBonus = 0;
        for (int k = 0; k < nBugs; ++k) {
            key([&] { b.MoveBugRing(k % 2 == 0 ? 1 : -1); });
            ASSERT_TRUE(IsBugInPlay(b, b.m_nRingBug)) << "level " << nLevel;
            const int nValue = b.m_pBugs[static_cast<std::size_t>(b.m_nRingBug)]->m_nValue;
            for (int n = 0; b.m_pFrogs[static_cast<std::size_t>(b.m_nSelDidu)]->m_nNumber != nValue;
                 ++n) {
                ASSERT_LT(n, b.m_nFrogs) << "no frog numbered " << nValue;
                key([&] { b.SelectFrogByKey(nValue % 2 == 0 ? 1 : -1, &window); });
            }
            nTimeBonus = b.m_nBonus;
            key([&] { b.FeedRingBug(&window); });
        }
        nScore += 5 * nBugs + nTimeBonus + std::min(nBugs * (nBugs - 1) / 2, 1000);
        ASSERT_EQ(b.m_nScore, nScore) << "level " << nLevel;
        ASSERT_EQ(b.m_nTadpolesLeft, CGameBoard::kTadpoles - nLevel);
    }
    EXPECT_EQ(b.m_nLevel, kLevels + 1);
    EXPECT_TRUE(b.m_Mistakes.Mistakes().empty());
}

}  // namespace
