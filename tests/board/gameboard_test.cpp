/*
 * Tests the board model on its own: the clamp on the frog count, the state a new board and NewGame
 * leave, how RecordHighScore holds the game while its dialog runs, the stored form of the
 * play-hard option and the tadpoles drawn from the random state. BoardFileTest writes and reads a
 * board file in a temporary folder of its own. GameGlobalsGuard and ScopedValue put global state
 * back when a test ends. Tests that rely on random draws seed the shared generator first, so a
 * board built right after a seed always meets the same sequence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "platform/storage/archive.h"
#include "platform/storage/file.h"
#include "support/gameglobals.h"
#include "support/scopedtempdir.h"
#include "support/scopedvalue.h"
#include "support/scripteddialoghost.h"

namespace {

TEST(BoardModel, SetDiduCountKeepsTwoToTenFrogs) {
    CGameBoard board;
    const struct {
        int nAsked;
        int nFrogs;
    } cases[] = {{-5, 2}, {0, 2}, {2, 2}, {3, 3}, {9, 9}, {10, 10}, {11, 10}};
    for (const auto& c : cases) {
        // Counts below two give two and counts above ten give ten; the return value and m_nFrogs
        // both show the count kept.
        EXPECT_EQ(board.SetDiduCount(c.nAsked), c.nFrogs) << c.nAsked;
        EXPECT_EQ(board.m_nFrogs, c.nFrogs) << c.nAsked;
    }
}

TEST(BoardModel, ConstructionDealsAFirstLevelAndKeepsSpareFrogsBelowThePond) {
    CGameBoard board;
    EXPECT_EQ(board.m_nLevel, 1);
    EXPECT_EQ(board.m_nFrogs, 2);
    EXPECT_EQ(board.m_nBugs, 4);
    EXPECT_EQ(board.m_nBugsToEat, 4);
    EXPECT_EQ(board.m_nSpread, 2);
    EXPECT_EQ(board.m_nSelDidu, 0);
    for (int i = 0; i < CGameBoard::kMaxFrogs; ++i) {
        // Frogs in play sit at y 362; the spare slots wait at y 422, the bottom edge of the 640 by
        // 422 window.
        EXPECT_EQ(board.m_pFrogs[static_cast<std::size_t>(i)]->m_fY, i < 2 ? 362.0f : 422.0f) << i;
    }
}

TEST(BoardModel, NewGameRestartsTheGameAndKeepsTheOptions) {
    CGameBoard board;
    for (int i = 0; i < 7; ++i) {
        board.m_pTadpoles[static_cast<std::size_t>(i)]->m_bActive = 0;
    }
    board.m_nTadpolesLeft = 12;
    board.m_nLevel = 7;
    board.SetDiduCount(6);
    board.m_nScore = 530;
    board.m_nBonus = 240;
    board.m_nNetRight = -2;
    board.m_nAccuracyBonus = 90;
    board.m_bLastRight = 1;
    board.m_nStreak = 3;
    board.m_bPlayHard = 1;
    board.m_nBugBonusBase = 17;
    board.m_bNewGamePending = 1;  // the game over asked for this one

    // Every score and progress counter goes back to its start; m_bPlayHard and m_nBugBonusBase
    // keep their set values.
    board.NewGame();

    EXPECT_EQ(board.m_bNewGamePending, 0) << "the next frame would start a second new game";
    EXPECT_EQ(board.m_bIntroPending, 1);
    EXPECT_EQ(board.m_nTadpolesLeft, 19);
    // All seven tadpoles switched off above come back.
    for (const auto& tadpole : board.m_pTadpoles) {
        EXPECT_EQ(tadpole->m_bActive, 1);
    }
    EXPECT_EQ(board.m_nLevel, 1);
    EXPECT_EQ(board.m_nFrogs, 2);
    EXPECT_EQ(board.m_nScore, 0);
    EXPECT_EQ(board.m_nBonus, 0);
    EXPECT_EQ(board.m_nNetRight, 0);
    EXPECT_EQ(board.m_nAccuracyBonus, 0);
    EXPECT_EQ(board.m_bLastRight, 0);
    EXPECT_EQ(board.m_nStreak, 0);
    EXPECT_EQ(board.m_bPlayHard, 1);
    EXPECT_EQ(board.m_nBugBonusBase, 17);
}

// The table's name dialog runs while frames go on: quiet, bugs still; afterwards the game is
// active again whatever it was before.
TEST(BoardModel, RecordHighScoreHoldsTheGameOnlyWhileTheTableAsks) {
    GameGlobalsGuard globals;
    // Restores g_bGameActive after the test, since RecordHighScore leaves it at 1.
    const ScopedValue<int> active(g_bGameActive);
    const struct {
        int nScore;
        int bEntered;
        std::size_t nDialogs;
    } cases[] = {{0, 0, 0}, {500, 1, 1}};
    for (const auto& c : cases) {
        CGameBoard board;
        ScriptedDialogHost host;
        int bActiveMeanwhile = -1;
        int bQuietMeanwhile = -1;
        // The scripted dialog reads both flags while it is open, then cancels, so the values
        // during the dialog can be checked after it returns.
        host.m_script.push_back([&](CDialog&) {
            bActiveMeanwhile = g_bGameActive;
            bQuietMeanwhile = board.m_bQuiet;
            return IDCANCEL;
        });
        board.m_nScore = c.nScore;
        g_bGameActive = 0;

        EXPECT_EQ(board.RecordHighScore(), c.bEntered) << c.nScore;

        EXPECT_EQ(host.m_shownTemplates.size(), c.nDialogs) << c.nScore;
        if (c.nDialogs > 0) {
            EXPECT_EQ(bActiveMeanwhile, 0);
            EXPECT_EQ(bQuietMeanwhile, 1);
        }
        // The test cleared g_bGameActive beforehand, yet it ends at 1 in both cases.
        EXPECT_EQ(g_bGameActive, 1) << c.nScore;
        EXPECT_EQ(board.m_bQuiet, 0) << c.nScore;
    }
}

class BoardFileTest : public testing::Test {
protected:
    // Removing the old file first keeps stale bytes from a longer earlier file out of the short
    // file written now.
    void WriteBytes(const std::vector<std::uint8_t>& bytes) {
        std::filesystem::remove(m_path);
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeWrite));
        file.Write(bytes.data(), bytes.size());
        file.Close();
    }
    void Store(CGameBoard& board) {
        std::filesystem::remove(m_path);
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        board.Serialize(ar);
        // The archive is closed while the file is still open.
        ar.Close();
    }
    void Load(CGameBoard& board) {
        CFile file;
        ASSERT_TRUE(file.Open(m_path, CFile::modeRead));
        CArchive ar(&file, CArchive::load);
        board.Serialize(ar);
    }
    // A folder of its own: CTest runs the cases of this fixture side by side.
    ScopedTempDir m_dir;
    std::string m_path = "board.plp";
};

TEST_F(BoardFileTest, PlayHardIsStoredAsOneFourByteField) {
    CGameBoard stored;
    stored.m_bPlayHard = 1;
    Store(stored);
    // Four bytes in all, so m_bPlayHard is the only field written.
    EXPECT_EQ(std::filesystem::file_size(m_path), 4u);

    CGameBoard loaded;
    Load(loaded);
    EXPECT_EQ(loaded.m_bPlayHard, 1);
}

TEST_F(BoardFileTest, CutShortFieldLeavesPlayHardAsItWas) {
    for (const int bPlayHard : {0, 1}) {
        // Two bytes are fewer than the four-byte field needs, so the load leaves m_bPlayHard at 0
        // or 1 as set.
        WriteBytes({0x01, 0x00});
        CGameBoard board;
        board.m_bPlayHard = bPlayHard;
        Load(board);
        EXPECT_EQ(board.m_bPlayHard, bPlayHard);
    }
}

TEST_F(BoardFileTest, AnyNonzeroFieldLoadsAsPlayHard) {
    WriteBytes({0x07, 0x00, 0x00, 0x80});
    CGameBoard board;
    Load(board);
    // Loads as 1, not as the raw value, so m_bPlayHard stays 0 or 1.
    EXPECT_EQ(board.m_bPlayHard, 1);
}

// The three draws of every tadpole, in order, right after the random state the board met.
TEST(BoardModel, TadpolesComeFromThreeDrawsEachAndRepeatFromTheSameState) {
    GameGlobalsGuard globals;
    constexpr std::uint32_t kSeed = 77;
    globals.Seed(kSeed);
    CGameBoard first;
    globals.Seed(kSeed);
    CGameBoard second;

    CRandom replay;
    // The replay starts from the same state and draws three values per tadpole in the board's
    // order: vertical speed 1 to 3, horizontal speed 2 to 10, height 362 to 422.
    replay.m_nState = kSeed;
    for (std::size_t i = 0; i < CGameBoard::kTadpoles; ++i) {
        const int a = replay.Next(1, 3);
        const int b = replay.Next(2, 10);
        const int c = replay.Next(362, 422);
        const CTadpoleSprite& tadpole = *first.m_pTadpoles[i];
        // Tadpoles start eight pixels apart from x 0; only the size of the vertical speed is
        // pinned, not its sign.
        EXPECT_EQ(tadpole.m_fX, 8.0f * static_cast<float>(i)) << i;
        EXPECT_EQ(tadpole.m_fY, static_cast<float>(c)) << i;
        EXPECT_EQ(tadpole.m_fVX, static_cast<float>(b)) << i;
        EXPECT_EQ(std::abs(tadpole.m_fVY), static_cast<float>(a)) << i;
        EXPECT_EQ(tadpole.m_nWidth, 30);
        EXPECT_EQ(tadpole.m_nHeight, 12);
        // Every tadpole is kept within y 372 to 412 across the full 640-pixel width.
        EXPECT_EQ(tadpole.m_rcBounds, CRect(0, 372, 640, 412));

        const CTadpoleSprite& twin = *second.m_pTadpoles[i];
        // The board built after the second seed repeats the first board's tadpoles exactly.
        EXPECT_EQ(twin.m_fY, tadpole.m_fY) << i;
        EXPECT_EQ(twin.m_fVX, tadpole.m_fVX) << i;
        EXPECT_EQ(twin.m_fVY, tadpole.m_fVY) << i;
    }
    // The first three worked out apart from the code, so a range copied wrong into both the
    // board and the replay above cannot pass: (speed up or down, speed right, height).
    const struct { float fVY, fVX, fY; } kPinned[] = {{1, 3, 402}, {3, 9, 387}, {2, 8, 418}};
    for (std::size_t i = 0; i < std::size(kPinned); ++i) {
        const CTadpoleSprite& tadpole = *first.m_pTadpoles[i];
        EXPECT_EQ(std::abs(tadpole.m_fVY), kPinned[i].fVY) << i;
        EXPECT_EQ(tadpole.m_fVX, kPinned[i].fVX) << i;
        EXPECT_EQ(tadpole.m_fY, kPinned[i].fY) << i;
    }
}

}  // namespace
