// Whole games of nineteen turns played through clicks alone, as a player would: select the
// frog, then click its bug. The score is checked against the rules applied step by step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "board/gameboard.h"
#include "equations/random.h"
#include "flowrecorder.h"
#include "support/randomstate.h"

namespace {

const std::string kPerfectText = "\n\nA PERFECT GAME!\n\nYou passed every Level!";
const std::string kCongratulation = "Congratulations! All your tadpoles are now frogs!";

class WholeGameTest : public ::testing::Test {
protected:
    RandomStateGuard m_random;
    void SetUp() override {
        m_random.Seed(31337);
        m_pBoard = std::make_unique<CGameBoard>();
        m_pBoard->NewGame();
        m_pBoard->SetupLevel(2, 2);
    }

    CGameBoard& Board() { return *m_pBoard; }

    // The bug drawn on top of all others: every point of it takes a click to it.
    CLabelSprite* TopBug() {
        for (int i = Board().m_nBugs - 1; i >= 0; --i) {
            CLabelSprite* pBug = Board().m_pBugs[static_cast<std::size_t>(i)].get();
            if (pBug->m_bActive) {
                return pBug;
            }
        }
        return nullptr;
    }
    bool OnAnyBug(CPoint pt) {
        for (int i = 0; i < Board().m_nBugs; ++i) {
            const CLabelSprite& bug = *Board().m_pBugs[static_cast<std::size_t>(i)];
            if (bug.m_bActive && bug.HitTest(pt.x, pt.y)) {
                return true;
            }
        }
        return false;
    }
    // Clicks frog i where no bug covers it.
    void SelectFrog(int i) {
        const CRect rc = Board().m_pFrogs[static_cast<std::size_t>(i)]->m_rcSprite;
        for (int y = rc.bottom - 1; y >= rc.top; y -= 3) {
            for (int x = rc.left; x < rc.right; x += 3) {
                if (!OnAnyBug({x, y})) {
                    Board().OnClick(x, y, &m_dc);
                    ASSERT_EQ(Board().m_nSelDidu, i);
                    return;
                }
            }
        }
        FAIL() << "frog " << i << " is hidden under bugs";
    }
    int FrogNumbered(int nNumber, bool bWanted) {
        for (int i = 0; i < Board().m_nFrogs; ++i) {
            if ((Board().m_pFrogs[static_cast<std::size_t>(i)]->m_nNumber == nNumber) == bWanted) {
                return i;
            }
        }
        return -1;
    }
    void ClickBug(const CLabelSprite& bug) {
        Board().OnClick(bug.m_rcSprite.left, bug.m_rcSprite.top, &m_dc);
    }

    // The time bonus the rules give a level: per bug the four term bounds plus the bug bonus
    // base (80 until the first level end), in whole tens.
    int TimeBonus() {
        const CEqnGen& gen = Board().m_EqnGen;
        const int nBase = Board().m_nBugBonusBase != 0 ? Board().m_nBugBonusBase : 80;
        const int nPerBug = gen.m_nFirstMin + gen.m_nFirstMax + gen.m_nAddMin + gen.m_nAddMax;
        return (nPerBug + nBase) * Board().m_nBugs / 10 * 10;
    }

    // Eats every bug of the level, top one first, selecting its frog when needed. Returns the
    // points the rules award for the turn; `nWrongFirst` wrong clicks come before.
    int PlayTurn(int nScore, int nWrongFirst = 0) {
        EXPECT_EQ(Board().m_nBonus, TimeBonus());
        const int nTimeBonus = Board().m_nBonus;
        const int nBugs = Board().m_nBugs;
        for (int k = 0; k < nWrongFirst; ++k) {
            const CLabelSprite& bug = *TopBug();
            const int nFrog = FrogNumbered(bug.m_nValue, false);
            if (Board().m_nSelDidu != nFrog) {
                SelectFrog(nFrog);
            }
            ClickBug(bug);
            nScore = std::max(nScore - 3, 0);
        }
        for (int k = 0; k < nBugs; ++k) {
            const CLabelSprite& bug = *TopBug();
            const int nFrog = FrogNumbered(bug.m_nValue, true);
            if (Board().m_nSelDidu != nFrog) {
                SelectFrog(nFrog);
            }
            ClickBug(bug);
        }
        const int nAccuracy = std::min(nBugs * (nBugs - 1) / 2, 1000);
        return nScore + 5 * nBugs + nTimeBonus + nAccuracy;
    }

    FakeClock m_clock{1'700'000'000, 1};
    FlowLog m_log{&m_clock};
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

TEST_F(WholeGameTest, RightBugsOnlyMoveUpEveryTurnAndEndInAPerfectGame) {
    int nScore = 0;
    for (int nTurn = 1; nTurn <= CGameBoard::kTadpoles; ++nTurn) {
        ASSERT_EQ(Board().m_nLevel, nTurn);
        ASSERT_EQ(Board().m_nFrogs, std::min(nTurn + 1, 10));
        ASSERT_EQ(Board().m_bNewGamePending, 0) << "turn " << nTurn;
        nScore = PlayTurn(nScore);
        ASSERT_EQ(Board().m_nScore, nScore) << "turn " << nTurn;
        ASSERT_EQ(Board().m_nTadpolesLeft, CGameBoard::kTadpoles - nTurn);
        ASSERT_EQ(Board().m_nBugBonusBase, 0) << "the base is 80 at every level";
    }
    EXPECT_EQ(Board().m_bNewGamePending, 1);
    EXPECT_EQ(m_log.CountTexts(kCongratulation), 1);
    EXPECT_EQ(m_log.CountTexts(kPerfectText), 1);
    EXPECT_GT(m_log.FindText(kPerfectText), m_log.FindText(kCongratulation));
    for (const auto& pTadpole : Board().m_pTadpoles) {
        EXPECT_EQ(pTadpole->m_bActive, 0);
    }
}

// The score measures the child: the same clicks score the same on a fast machine and on a
// slow one, whose level ends count a hundred times fewer drawing passes.
TEST_F(WholeGameTest, TheSameClicksScoreTheSameOnAFastAndASlowMachine) {
    std::vector<int> scores;
    for (const int nReadingsPerSecond : {1, 100}) {
        const FakeClock clock(1'700'000'000, 1, nReadingsPerSecond);
        SetUp();
        int nScore = 0;
        for (int nTurn = 1; nTurn <= CGameBoard::kTadpoles; ++nTurn) {
            nScore = PlayTurn(nScore, nTurn == 3 ? 2 * Board().m_nFrogs + 1 : 0);
        }
        ASSERT_EQ(Board().m_nScore, nScore);
        scores.push_back(nScore);
    }
    EXPECT_EQ(scores[0], scores[1]);
}

TEST_F(WholeGameTest, ADemotionOnTheWayStillCongratulatesButIsNoPerfectGame) {
    int nScore = 0;
    for (int nTurn = 1; nTurn <= CGameBoard::kTadpoles; ++nTurn) {
        const int nLevel = Board().m_nLevel;
        const int nWrong = nTurn == 3 ? 2 * Board().m_nFrogs + 1 : 0;
        nScore = PlayTurn(nScore, nWrong);
        ASSERT_EQ(Board().m_nScore, nScore) << "turn " << nTurn;
        if (nTurn < CGameBoard::kTadpoles) {
            ASSERT_EQ(Board().m_nLevel, nWrong != 0 ? nLevel - 1 : nLevel + 1) << "turn " << nTurn;
        }
    }
    EXPECT_EQ(Board().m_nLevel, 17);
    EXPECT_EQ(Board().m_bNewGamePending, 1);
    EXPECT_EQ(m_log.CountTexts("OH NO!\nYou lost a level."), 1);
    EXPECT_EQ(m_log.CountTexts(kCongratulation), 1);
    EXPECT_EQ(m_log.CountTexts(kPerfectText), 0);
}

}  // namespace
