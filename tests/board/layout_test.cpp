#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "board/gameboard.h"
#include "equations/random.h"
#include "support/gameglobals.h"

namespace {

CLabelSprite& BugAt(CGameBoard& board, int r, int c) {
    return *board.m_pBugs[static_cast<std::size_t>(r + 5 * c)];
}

TEST(BoardLayout, BugCountFollowsLevelSpreadAndFrogs) {
    const struct {
        int nLevel;
        int bPlayHard;
        int nFrogs;
        int nSpread;
        int nBugs;
    } cases[] =
        {
            {1, 0, 2, 2, 4}, {8, 0, 5, 4, 13},  {19, 0, 10, 6, 20},
            {1, 1, 2, 3, 5}, {5, 1, 10, 5, 11}, {5, 1, 2, 5, 6},
            {0, 1, 4, 2, 3}, {-9, 0, 4, 2, 1},  // no level without a bug, or it could never end
        };
    CGameBoard board;
    for (const auto& c : cases) {
        board.m_nLevel = c.nLevel;
        board.m_bPlayHard = c.bPlayHard;
        board.SetDiduCount(c.nFrogs);
        board.m_nSelDidu = 1;
        board.StartLevel();
        EXPECT_EQ(board.m_nSpread, c.nSpread) << c.nLevel << " hard " << c.bPlayHard;
        EXPECT_EQ(board.m_nBugs, c.nBugs) << c.nLevel << " hard " << c.bPlayHard;
        EXPECT_EQ(board.m_nBugsToEat, c.nBugs) << c.nLevel << " hard " << c.bPlayHard;
        EXPECT_EQ(board.m_nSelDidu, 0);
    }
}

struct LookStyle {
    int nHeight;
    int bDarkText;
    int nTextTop;
    int nTextLeft;
};

// Every bug slot gets, in row-major order, a look pick, a fall speed and a flight speed; one
// bug in five on average wears look B.
TEST(BoardLayout, PlaceBugsDrawsThreeNumbersPerSlotRowByRow) {
    GameGlobalsGuard globals;
    const struct {
        int nLevel;
        LookStyle lookA;
        LookStyle lookB;
        int nBugHeight;
    } cases[] = {
        {1, {102, 0, 0, 0}, {102, 0, 0, 0}, 102},   {2, {102, 0, 0, 0}, {98, 1, 5, -20}, 100},
        {12, {79, 1, -22, 0}, {80, 1, 0, 0}, 79},   {20, {50, 1, 0, 0}, {79, 0, -22, 0}, 64},
        {21, {79, 0, -22, 0}, {79, 0, -22, 0}, 79},
    };
    CGameBoard board;
    for (const auto& c : cases) {
        board.m_nLevel = c.nLevel;
        globals.Seed(1234);
        board.PlaceBugs();
        ASSERT_NE(board.m_pBugStripA, nullptr);
        ASSERT_NE(board.m_pBugStripB, nullptr);
        EXPECT_EQ(board.m_nBugHeight, c.nBugHeight) << c.nLevel;

        CRandom replay;
        replay.m_nState = 1234;
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 5; ++col) {
                const bool bLookB = replay.Next(0, 4) == 0;
                const auto fVY = static_cast<float>(replay.Next(1, r + 3) * (4.0 / 7.0));
                const int nVX = 2 * replay.Next(1, r / 2 + col + 1);
                const CLabelSprite& bug = BugAt(board, r, col);
                const LookStyle& look = bLookB ? c.lookB : c.lookA;
                SCOPED_TRACE(testing::Message()
                             << "level " << c.nLevel << " r " << r << " c " << col);
                EXPECT_EQ(bug.m_pStrip,
                          bLookB ? board.m_pBugStripB.get() : board.m_pBugStripA.get());
                EXPECT_EQ(bug.m_fVY, fVY);
                EXPECT_EQ(bug.m_fVX, static_cast<float>(nVX));
                EXPECT_EQ(bug.m_fX, 40.0f * static_cast<float>(col));
                EXPECT_EQ(bug.m_fY, 25.0f * static_cast<float>(r));
                EXPECT_EQ(bug.m_nWidth, 137);
                EXPECT_EQ(bug.m_nHeight, look.nHeight);
                EXPECT_EQ(bug.m_rcBounds, CRect(0, 0, 640, 362));
                EXPECT_EQ(bug.m_bDarkText, look.bDarkText);
                EXPECT_EQ(bug.m_nTextTop, look.nTextTop);
                EXPECT_EQ(bug.m_nTextLeft, look.nTextLeft);
            }
        }
        EXPECT_EQ(g_random.m_nState, replay.m_nState) << "exactly 75 draws";
    }
}

TEST(BoardLayout, PlaceBugsReusesTheTwentyFiveBugSlots) {
    CGameBoard board;
    std::array<CLabelSprite*, CGameBoard::kBugSlots> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = board.m_pBugs[i].get();
        ASSERT_NE(slots[i], nullptr);
    }
    board.PlaceBugs();
    board.PlaceBugs();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(board.m_pBugs[i].get(), slots[i]);
        EXPECT_TRUE(board.m_pBugs[i]->m_pStrip == board.m_pBugStripA.get() ||
                    board.m_pBugs[i]->m_pStrip == board.m_pBugStripB.get());
    }
}

// The scatter of a level uses the spread stored by the set-up before, kept to 1..4. The deal
// depends on the numbers the frogs showed before, so each scatter starts from a fresh board.
TEST(BoardLayout, StoredSpreadIsClampedForTheNextScatter) {
    GameGlobalsGuard globals;
    auto scatterWith = [&globals](int nStored, std::uint32_t nSeed) {
        globals.Seed(nSeed);
        CGameBoard board;
        board.m_nSpread = nStored;
        board.SetupLevel(6, 6);
        EXPECT_EQ(board.m_nSpread, 6);
        std::array<float, CGameBoard::kBugSlots> xs{};
        for (std::size_t i = 0; i < xs.size(); ++i) {
            xs[i] = board.m_pBugs[i]->m_fX;
        }
        return xs;
    };
    const struct {
        int nStored;
        int nUsed;
    } cases[] = {{12, 4}, {5, 4}, {0, 1}, {-3, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(scatterWith(c.nStored, 18), scatterWith(c.nUsed, 18)) << c.nStored;
    }
    // Row 0 of column 1 starts at the column spacing: at most 4 x 40 whatever was stored.
    for (std::uint32_t nSeed = 0; nSeed < 10; ++nSeed) {
        const float fSpacing = scatterWith(12, nSeed)[5];
        EXPECT_GE(fSpacing, 0.0f) << nSeed;
        EXPECT_LE(fSpacing, 160.0f) << nSeed;
    }
}

// Columns s = Next(0, spread) x 40 apart, rows t = Next(0, 50) apart, each column 40 lower;
// a column past right - 178.1 starts just off the left edge (with a right edge of 658, x 480
// is past 479.9) and no bug starts below the bug area.
TEST(BoardLayout, ScatterBugsSpreadsTheGridFromTwoDraws) {
    GameGlobalsGuard globals;
    const struct {
        std::uint32_t nState;
        int nSpread;
        int s;
        int t;
        int nRight;
        int nBugHeight;
    } cases[] = {{0, 4, 0, 0, 640, 90}, {4031, 4, 160, 20, 640, 90}, {4031, 4, 160, 20, 658, 250}};
    CGameBoard board;
    for (const auto& c : cases) {
        board.m_nSpread = c.nSpread;
        board.m_nBugHeight = c.nBugHeight;
        for (auto& pBug : board.m_pBugs) {
            pBug->m_rcBounds.right = c.nRight;
        }
        globals.Seed(c.nState);
        board.ScatterBugs();
        for (int r = 0; r < 5; ++r) {
            for (int col = 0; col < 5; ++col) {
                const int x = col * c.s >= c.nRight - 178 ? -137 : col * c.s;
                const int y = std::min(r * c.t + col * 40, 362 - c.nBugHeight);
                EXPECT_EQ(BugAt(board, r, col).m_fX, static_cast<float>(x)) << r << "," << col;
                EXPECT_EQ(BugAt(board, r, col).m_fY, static_cast<float>(y)) << r << "," << col;
            }
        }
    }  // The last case worked out by hand, so a constant copied into both the scatter and the
    // replay above cannot pass: columns 160 apart, rows 20, no bug below 362 - 250 = 112.
    const struct {
        int r, col;
        float x, y;
    } kPinned[] = {{0, 0, 0, 0},     {1, 0, 0, 20},   {1, 1, 160, 60},   {2, 1, 160, 80},
                   {2, 2, 320, 112}, {0, 2, 320, 80}, {0, 3, -137, 112}, {4, 4, -137, 112}};
    for (const auto& pin : kPinned) {
        EXPECT_EQ(BugAt(board, pin.r, pin.col).m_fX, pin.x) << pin.r << "," << pin.col;
        EXPECT_EQ(BugAt(board, pin.r, pin.col).m_fY, pin.y) << pin.r << "," << pin.col;
    }
}

TEST(BoardLayout, PlaceFrogsCentresFrogsInEqualSlots) {
    const struct {
        int nFrogs;
        std::array<float, 4> fLeft;
    } cases[] = {{4, {50, 210, 370, 530}}, {3, {76, 289, 502, 0}}, {10, {2, 66, 130, 194}}};
    CGameBoard board;
    for (const auto& c : cases) {
        board.SetDiduCount(c.nFrogs);
        board.PlaceFrogs();
        for (int i = 0; i < std::min(c.nFrogs, 4); ++i) {
            const CDiduSprite& frog = *board.m_pFrogs[static_cast<std::size_t>(i)];
            EXPECT_EQ(frog.m_fX, c.fLeft[static_cast<std::size_t>(i)]) << c.nFrogs << " " << i;
            EXPECT_EQ(frog.m_fY, 362.0f);
            EXPECT_EQ(frog.m_nWidth, 60);
            EXPECT_EQ(frog.m_nHeight, 60);
        }
    }
}

}  // namespace
