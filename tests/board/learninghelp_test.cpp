// Learning help: a wrong bug says what it really equals beside its cloud, and the selected frog
// sits in a steady ring. Without it the pond shows neither.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "flowrecorder.h"
#include "pondsetup.h"
#include "support/gameglobals.h"
#include "support/scopedvalue.h"

namespace {

constexpr COLORREF kPond = RGB(20, 60, 90);

class LearningHelpTest : public ::testing::Test {
protected:
    // Two frogs, numbers 4 and 7, the first selected; one bug of each value, standing still.
    void SetUp() override {
        m_pBoard = std::make_unique<CGameBoard>();
        CGameBoard& b = *m_pBoard;
        b.NewGame();
        b.SetupLevel(2, 2);
        for (auto& pBug : b.m_pBugs) {
            pBug->m_bActive = 0;
        }
        for (auto& pTadpole : b.m_pTadpoles) {
            pTadpole->m_bActive = 0;
        }
        b.m_nBugsToEat = 99;
        b.m_nBonus = 0;
        PutFrog(0, 200, 4);
        PutFrog(1, 300, 7);
        b.m_nSelDidu = 0;
        b.m_nBugs = 2;
        PutBug(0, 100, 4, "a x 2");
        PutBug(1, 300, 7, "a + 3");
    }
    void PutFrog(int i, int x, int nNumber) { PlaceFrog(*m_pBoard, i, x, nNumber); }
    void PutBug(int i, int x, int nValue, const char* szLabel) {
        CLabelSprite& bug = *m_pBoard->m_pBugs[static_cast<std::size_t>(i)];
        bug.SetPosition(static_cast<float>(x), 100.0f, 137, 90);
        bug.SetLabel(nValue, szLabel);
        bug.m_bActive = 1;
        bug.m_fVX = 0.0f;
        bug.m_fVY = 0.0f;
    }
    // One frame as the view draws it, on a plain pond; only its own events stay in the log.
    void Frame() {
        m_dc.FillSolidRect(CRect(0, 0, 640, 422), kPond);
        m_log.Clear();
        m_pBoard->DrawFrame(&m_dc);
    }
    // The rectangle of the last text drawn in the frame; empty when it was not drawn.
    CRect LastTextRect(const std::string& strText) const {
        CRect rc;
        for (const FlowEvent& e : m_log.Events()) {
            if (e.kind == FlowEvent::Kind::kText && e.strText == strText) {
                rc = e.rc;
            }
        }
        return rc;
    }
    bool IsBright(CPoint pt) const {
        const std::uint32_t p = m_dc.Picture().Pixel(pt.x, pt.y);
        return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200;
    }

    GameGlobalsGuard m_globals{99};
    ScopedValue<float> m_clock{g_fGameClock, 0.0f};
    FlowLog m_log;
    RecordingDC m_dc{m_log};
    RecordingAudio m_audio{m_log};
    std::unique_ptr<CGameBoard> m_pBoard;
};

// Twenty frames of "a + 3 = 7" beside the "-3" cloud: right of it where it fits, else left of
// it, always inside the pond. A right bug, or the help off, shows nothing.
TEST_F(LearningHelpTest, AWrongBugSaysWhatItEqualsBesideItsCloudForTwoSeconds) {
    const struct {
        const char* what;
        int bHelp;
        int nBug;
        CPoint click;
        int nFramesShown;
        bool bRightOfCloud;
    } rows[] = {
        {"help off", 0, 1, {310, 110}, 0, true},
        {"a wrong bug", 1, 1, {310, 110}, 20, true},
        {"a wrong bug near the right edge", 1, 1, {430, 185}, 20, false},
        {"a right bug", 1, 0, {110, 110}, 0, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetUp();
        m_pBoard->m_bLearningHelp = row.bHelp;
        if (row.nBug == 1) {
            m_pBoard->m_pBugs[1]->SetPosition(static_cast<float>(row.click.x - 10), 100.0f, 137,
                                              90);
        }
        m_pBoard->OnClick(row.click.x, row.click.y, &m_dc);
        int nShown = 0;
        for (int frame = 0; frame < 25; ++frame) {
            Frame();
            const CRect rc = LastTextRect("a + 3 = 7");
            if (rc.IsRectEmpty()) {
                continue;
            }
            EXPECT_EQ(frame, nShown) << "the note shows in the frames right after the click";
            ++nShown;
            EXPECT_TRUE(rc.left >= 0 && rc.right <= 640 && rc.top >= 0 && rc.bottom <= 422);
            if (row.bRightOfCloud) {
                EXPECT_GE(rc.left, row.click.x + 100) << "on the cloud, not beside it";
            } else {
                EXPECT_LE(rc.right, row.click.x) << "over the cloud, not beside it";
            }
            EXPECT_LT(rc.top, row.click.y + 50);
            EXPECT_GT(rc.bottom, row.click.y + 50) << "level with the cloud";
        }
        EXPECT_EQ(nShown, row.nFramesShown);
    }
}

// A level's end wipes the pond: no note of the old level comes back in the new one.
TEST_F(LearningHelpTest, TheWipeBetweenLevelsEndsTheNote) {
    m_pBoard->m_bLearningHelp = 1;
    m_pBoard->OnClick(310, 110, &m_dc);
    Frame();
    ASSERT_FALSE(LastTextRect("a + 3 = 7").IsRectEmpty());
    m_pBoard->WipeToBlack(&m_dc);
    Frame();
    EXPECT_TRUE(LastTextRect("a + 3 = 7").IsRectEmpty());
}

// The ring under the selected frog shows in every frame, the "Munchy" blink's dark ones too,
// and moves with the selection; without the help there is none.
TEST_F(LearningHelpTest, TheSelectedFrogSitsInASteadyRing) {
    // The ring's ends poke out six pixels either side of the frog, 24 above its bottom.
    const auto ringEnds = [this](int i) {
        const CRect& rc = m_pBoard->m_pFrogs[static_cast<std::size_t>(i)]->m_rcSprite;
        return std::vector<CPoint>{{rc.left - 6, rc.bottom - 24}, {rc.right + 6, rc.bottom - 24}};
    };
    for (const int bHelp : {0, 1}) {
        SetUp();
        m_pBoard->m_bLearningHelp = bHelp;
        for (int frame = 0; frame < 12; ++frame) {
            g_fGameClock = static_cast<float>(frame);
            if (frame == 6) {
                m_pBoard->OnClick(330, 400, &m_dc);  // frog 1
            }
            Frame();
            const int nSelected = frame < 6 ? 0 : 1;
            for (int i = 0; i < 2; ++i) {
                for (const CPoint& pt : ringEnds(i)) {
                    EXPECT_EQ(IsBright(pt), bHelp && i == nSelected)
                        << "help " << bHelp << " frame " << frame << " frog " << i;
                }
            }
        }
    }
}

}  // namespace
