#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "graphics/maskedbitmap.h"
#include "graphics/sprite.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "sound/soundplayer.h"
#include "support/canvas.h"
#include "support/fakeaudiooutput.h"
#include "support/gameglobals.h"
#include "support/scopedvalue.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kPond = RGB(60, 90, 60);

std::uint32_t AsPixel(COLORREF c) {
    return 0xFF000000u | (std::uint32_t{GetRValue(c)} << 16) | (std::uint32_t{GetGValue(c)} << 8) |
           GetBValue(c);
}

bool PixelIs(const CBitmap& bm, int x, int y, COLORREF c) {
    return (bm.Pixel(x, y) & 0xFFFFFFu) == (AsPixel(c) & 0xFFFFFFu);
}

bool AnyPixelIn(const CBitmap& bm, const CRect& rc, COLORREF c) {
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (PixelIs(bm, x, y, c)) {
                return true;
            }
        }
    }
    return false;
}

int PixelsDifferingIn(const CBitmap& a, const CBitmap& b, const CRect& rc) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            n += (a.Pixel(x, y) & 0xFFFFFFu) != (b.Pixel(x, y) & 0xFFFFFFu);
        }
    }
    return n;
}

// A one-frame strip of a single colour, so that every layer of the pond can be told apart.
std::unique_ptr<CBitmapStrip> SolidStrip(COLORREF c, int nWidth = 100, int nHeight = 100) {
    auto pStrip = std::make_unique<CBitmapStrip>(std::initializer_list<int>{});
    auto pFrame = std::make_unique<CMaskedBitmap>();
    pFrame->CreateBitmap(nWidth, nHeight, 1, 32);
    for (int y = 0; y < nHeight; ++y) {
        for (int x = 0; x < nWidth; ++x) {
            pFrame->SetPixel(x, y, AsPixel(c));
        }
    }
    pStrip->m_pFrames[0] = std::move(pFrame);
    pStrip->m_nFrames = 1;
    return pStrip;
}

void Clear(Canvas& canvas, COLORREF c) {
    canvas.dc.FillSolidRect(0, 0, canvas.bitmap.Width(), canvas.bitmap.Height(), c);
}

// The globals a pond frame reads, as every case starts them; put back when the case ends.
struct PondGlobals {
    GameGlobalsGuard game{1234};
    ScopedValue<int> active{g_bGameActive, 1};
    ScopedValue<float> clock{g_fGameClock, 0.0f};
};

class BoardDrawingTest : public ::testing::Test {
protected:
    void SetUp() override { FreshPond(); }

    // A new board on an empty pond with the globals as at the start. A test that runs several
    // cases starts each one here.
    void FreshPond() {
        m_globals.reset();
        m_globals.emplace();
        m_pBoard = std::make_unique<CGameBoard>();
        EmptyPond();
    }

    // No bugs, tadpoles, mark or bonus ball: only the frogs stay where the level put them.
    void EmptyPond() {
        m_pBoard->m_nBugs = 0;
        for (auto& pTadpole : m_pBoard->m_pTadpoles) {
            pTadpole->m_bActive = 0;
        }
        m_pBoard->m_nBonus = 0;
        m_pBoard->m_pMarkStrip = nullptr;
        m_pBoard->m_bTongueShown = 0;
        m_pBoard->m_fMunchyTime = 0.0f;
    }

    CBitmapStrip* Strip(COLORREF c, int nWidth = 100, int nHeight = 100) {
        m_strips.push_back(SolidStrip(c, nWidth, nHeight));
        return m_strips.back().get();
    }

    // Puts a sprite at rest at (x, y) in a solid colour.
    void Place(CSprite& sprite, COLORREF c, int x, int y, int nWidth = 100, int nHeight = 100) {
        sprite.m_pStrip = Strip(c);
        sprite.SetPosition(static_cast<float>(x), static_cast<float>(y), nWidth, nHeight);
        sprite.m_fVX = 0.0f;
        sprite.m_fVY = 0.0f;
    }

    CLabelSprite& Bug(int i, const std::string& strLabel = "") {
        CLabelSprite& bug = *m_pBoard->m_pBugs[i];
        bug.m_bActive = 1;
        bug.SetLabel(0, strLabel);
        m_pBoard->m_nBugs = std::max(m_pBoard->m_nBugs, i + 1);
        return bug;
    }

    // The WAVE the sound player plays for a sound id that is not a pool.
    std::vector<std::uint8_t> WaveOfSound(int nSound) {
        m_audio.m_played.clear();
        CGameBoard::PlaySound(nSound);
        return m_audio.m_played.empty() ? std::vector<std::uint8_t>{} : m_audio.m_played.front();
    }

    // One frame as the view draws it: the background, then the board.
    void Frame() {
        Clear(m_pond, kPond);
        m_pBoard->DrawFrame(&m_pond.dc);
    }

    FakeAudioOutput m_audio;
    std::optional<PondGlobals> m_globals;
    std::unique_ptr<CGameBoard> m_pBoard;
    std::vector<std::unique_ptr<CBitmapStrip>> m_strips;
    Canvas m_pond{640, 422, AsPixel(kPond)};
};

TEST_F(BoardDrawingTest, EveryLayerCoversTheOnesDrawnBeforeIt) {
    // Layer k starts 10 pixels right of layer k - 1, so at x_k + 5 only layers 0..k lie.
    struct Layer {
        const char* name;
        COLORREF colour;
    };
    const Layer layers[] = {
        {"bug 0", RGB(200, 0, 0)},          {"bug 1", RGB(0, 200, 0)},
        {"odd tadpole", RGB(0, 0, 200)},    {"frog", RGB(200, 200, 0)},
        {"even tadpole", RGB(200, 0, 200)}, {"answer mark", RGB(0, 200, 200)},
        {"score ball", RGB(250, 120, 0)},   {"bonus ball", RGB(120, 0, 250)},
    };
    CGameBoard& board = *m_pBoard;
    Place(Bug(0), layers[0].colour, 510, 0);
    Place(Bug(1), layers[1].colour, 520, 0);
    board.m_pTadpoles[1]->m_bActive = 1;
    Place(*board.m_pTadpoles[1], layers[2].colour, 530, 0);
    // A short frog keeps its number and label out of the sampled row.
    Place(*board.m_pFrogs[0], layers[3].colour, 540, 0, 100, 20);
    board.m_pTadpoles[0]->m_bActive = 1;
    Place(*board.m_pTadpoles[0], layers[4].colour, 550, 0);
    board.m_pMarkStrip = Strip(layers[5].colour);
    board.m_ptMark = CPoint(560, 0);
    board.m_nMarkTicks = 3;
    board.m_pBonusStrip = SolidStrip(layers[6].colour);
    board.m_nBonus = 1000;
    Place(board.m_BonusSprite, layers[7].colour, 580, 0, 100, 20);

    Frame();

    for (int k = 0; k < static_cast<int>(std::size(layers)); ++k) {
        EXPECT_TRUE(PixelIs(m_pond.bitmap, 515 + 10 * k, 90, layers[k].colour))
            << layers[k].name << " is not on top of what came before it";
    }
}

TEST_F(BoardDrawingTest, MunchyLabelBlinksWithTheClockAndSkipsTheFrameAfterABite) {
    // One clock tick per frame: shown while d <= 4, hidden after, a new cycle once d > 8.
    struct Case {
        std::vector<int> biteFrames;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "SSSSS-----SSSS-----SSSS"},
        {{2, 11}, "SS-SS-----S-SS-----SSSS"},
        {{9}, "SSSSS-----SSSS-----SSSS"},  // a bite at a cycle's end still starts the next
    };
    for (const Case& c : cases) {
        FreshPond();
        const CRect& rcFrog = m_pBoard->m_pFrogs[0]->m_rcSprite;
        const CRect rcAbove(rcFrog.left - 40, rcFrog.top - 24, rcFrog.right + 40, rcFrog.top);
        std::string seen;
        for (int frame = 0; frame < 23; ++frame) {
            g_fGameClock = static_cast<float>(frame);
            for (int bite : c.biteFrames) {
                if (bite == frame) {
                    m_pBoard->m_bTongueShown = 1;
                }
            }
            Frame();
            seen += AnyPixelIn(m_pond.bitmap, rcAbove, kWhite) ? 'S' : '-';
            EXPECT_EQ(m_pBoard->m_bTongueShown, 0);
        }
        EXPECT_EQ(seen, c.expected) << "bites: " << c.biteFrames.size();
    }
}

TEST_F(BoardDrawingTest, AnswerMarkShowsInExactlyThreeFramesAndTicksOnBelowZero) {
    const COLORREF kMark = RGB(220, 30, 30);
    m_pBoard->m_pMarkStrip = Strip(kMark, 128, 128);
    m_pBoard->m_ptMark = CPoint(200, 100);
    m_pBoard->m_nMarkTicks = 3;
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        seen += PixelIs(m_pond.bitmap, 210, 110, kMark) ? 'M' : '-';
    }
    EXPECT_EQ(seen, "MMM--");
    EXPECT_EQ(m_pBoard->m_nMarkTicks, -2);
}

TEST_F(BoardDrawingTest, BonusCountsDownByTenThenSoundsOnceAndTheBallGoes) {
    const std::vector<std::uint8_t> bonusGone = WaveOfSound(24);
    ASSERT_FALSE(bonusGone.empty());
    for (int bQuiet : {0, 1}) {
        FreshPond();
        m_audio.m_played.clear();
        const COLORREF kBall = RGB(0, 180, 0);
        m_pBoard->m_BonusSprite.m_pStrip = Strip(kBall, 70, 70);
        m_pBoard->m_nBonus = 30;
        m_pBoard->m_bQuiet = bQuiet;
        std::vector<int> bonuses;
        std::string balls;
        for (int frame = 0; frame < 4; ++frame) {
            Frame();
            bonuses.push_back(m_pBoard->m_nBonus);
            const CRect& rc = m_pBoard->m_BonusSprite.m_rcSprite;
            balls += PixelIs(m_pond.bitmap, rc.left + 3, rc.bottom - 3, kBall) ? 'B' : '-';
        }
        EXPECT_EQ(bonuses, (std::vector<int>{20, 10, 0, 0}));
        EXPECT_EQ(balls, "BBB-");
        int nBonusSounds = 0;
        for (const auto& wave : m_audio.m_played) {
            nBonusSounds += wave == bonusGone;
        }
        EXPECT_EQ(nBonusSounds, bQuiet ? 0 : 1) << "quiet " << bQuiet;
    }
}

TEST_F(BoardDrawingTest, BugsEscapingOnTheRightCostAPointEachButNeverBelowZero) {
    struct Case {
        int nScore;
        int nExpected;
    };
    for (const Case& c : {Case{10, 7}, Case{2, 0}}) {
        FreshPond();
        for (int i = 0; i < 3; ++i) {
            Place(Bug(i), RGB(100, 100, 0), 639, 50 * i);
            Bug(i).m_fVX = 2.0f;
        }
        m_pBoard->m_nScore = c.nScore;
        Frame();
        EXPECT_EQ(m_pBoard->m_nScore, c.nExpected) << "from " << c.nScore;
        EXPECT_EQ(g_nEscapes, 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_LT(m_pBoard->m_pBugs[i]->m_fX, 0.0f) << "bug " << i << " did not wrap";
        }
    }
}

// The time bonus measures the child: it waits with the bugs while a box holds the game.
TEST_F(BoardDrawingTest, WhileTheGameIsInactiveBugsAndTheBonusStandStillAndEverythingElseGoesOn) {
    CGameBoard& board = *m_pBoard;
    board.SetupLevel(2, 2);
    for (auto& pTadpole : board.m_pTadpoles) {
        pTadpole->m_bActive = 1;
    }
    board.m_nBonus = 100;
    // The last bug is drawn over all the others.
    CLabelSprite& top = *board.m_pBugs[board.m_nBugs - 1];
    const COLORREF kBug = RGB(150, 40, 150);
    Place(top, kBug, 100, 100, 137, 102);
    top.m_fVX = 4.0f;
    struct Pose {
        float fX, fY;
        int nFrame, nFrameStep;
        bool operator==(const Pose&) const = default;
    };
    const auto pose = [](const CSprite& s) {
        return Pose{s.m_fX, s.m_fY, s.m_nFrame, s.m_nFrameStep};
    };
    std::vector<Pose> bugs, tadpoles, frogs;
    for (int i = 0; i < board.m_nBugs; ++i) {
        bugs.push_back(pose(*board.m_pBugs[i]));
    }
    for (const auto& pTadpole : board.m_pTadpoles) {
        tadpoles.push_back(pose(*pTadpole));
    }
    for (int i = 0; i < board.m_nFrogs; ++i) {
        frogs.push_back(pose(*board.m_pFrogs[i]));
    }

    g_bGameActive = 0;
    Frame();

    for (int i = 0; i < board.m_nBugs; ++i) {
        EXPECT_TRUE(pose(*board.m_pBugs[i]) == bugs[i]) << "bug " << i << " moved";
    }
    EXPECT_TRUE(PixelIs(m_pond.bitmap, 103, 103, kBug)) << "a standing bug is still drawn";
    for (int i = 0; i < CGameBoard::kTadpoles; ++i) {
        EXPECT_NE(board.m_pTadpoles[i]->m_fX, tadpoles[i].fX) << "tadpole " << i;
    }
    for (int i = 0; i < board.m_nFrogs; ++i) {
        EXPECT_FALSE(pose(*board.m_pFrogs[i]) == frogs[i]) << "frog " << i << " froze";
    }
    EXPECT_EQ(board.m_nBonus, 100);

    g_bGameActive = 1;
    Frame();
    EXPECT_EQ(top.m_fX, 104.0f);
    EXPECT_EQ(board.m_nBonus, 90);
}

// A paused pond stands still: nothing moves, no counter counts, no random sound is drawn; the
// pond is dimmed under "Paused", and a click only resumes.
TEST_F(BoardDrawingTest, APausedPondStandsStillDimmedAndAClickOnlyResumes) {
    CGameBoard& board = *m_pBoard;
    CLabelSprite& bug = Bug(0, "a + 1");
    Place(bug, RGB(90, 60, 20), 200, 100);
    bug.m_fVX = 3.0f;
    CTadpoleSprite& tadpole = *board.m_pTadpoles[0];
    tadpole.m_bActive = 1;
    Place(tadpole, RGB(20, 20, 20), 300, 380, 10, 10);
    tadpole.m_fVX = 5.0f;
    board.m_nBonus = 500;
    board.m_BonusSprite.m_fVY = 1.0f;
    board.m_pMarkStrip = Strip(RGB(220, 30, 30), 20, 20);
    board.m_nMarkTicks = 2;
    board.m_nScore = 40;
    board.m_bLearningHelp = 1;
    board.m_WrongBugNote.Show(bug, CPoint(400, 200));
    board.m_bPaused = 1;
    const std::uint32_t nRandom = g_random.m_nState;
    const float fBallY = board.m_BonusSprite.m_fY;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
    }
    EXPECT_EQ(bug.m_fX, 200.0f);
    EXPECT_EQ(tadpole.m_fX, 300.0f);
    EXPECT_EQ(board.m_nBonus, 500);
    EXPECT_EQ(board.m_BonusSprite.m_fY, fBallY);
    EXPECT_EQ(board.m_nMarkTicks, 2);
    EXPECT_TRUE(board.m_WrongBugNote.IsShowing()) << "the wrong bug's note ran out while paused";
    EXPECT_EQ(g_random.m_nState, nRandom) << "a paused frame drew a random number";
    EXPECT_TRUE(PixelIs(m_pond.bitmap, 20, 300, RGB(30, 45, 30))) << "the pond is not dimmed";
    EXPECT_TRUE(AnyPixelIn(m_pond.bitmap, CRect(0, 150, 640, 250), kWhite)) << "no \"Paused\"";

    board.OnClick(210, 110, &m_pond.dc);  // on the bug: resumes and judges nothing
    EXPECT_EQ(board.m_bPaused, 0);
    EXPECT_EQ(board.m_nScore, 40);
    Frame();
    EXPECT_EQ(bug.m_fX, 203.0f);
    EXPECT_EQ(board.m_nBonus, 490);
    EXPECT_FALSE(PixelIs(m_pond.bitmap, 20, 300, RGB(30, 45, 30)));

    board.m_bPaused = 1;
    board.NewGame();
    EXPECT_EQ(board.m_bPaused, 0) << "a new game lifts the pause";
}

TEST_F(BoardDrawingTest, TadpoleThatBecameAFrogIsNeitherMovedNorDrawn) {
    CTadpoleSprite& tadpole = *m_pBoard->m_pTadpoles[3];
    const COLORREF kTadpole = RGB(250, 250, 0);
    Place(tadpole, kTadpole, 300, 380, 30, 12);
    tadpole.m_fVX = 5.0f;
    Frame();
    EXPECT_EQ(tadpole.m_fX, 300.0f);
    EXPECT_FALSE(PixelIs(m_pond.bitmap, 305, 385, kTadpole));
}

// Texts are checked against the same text drawn straight with the font and rectangle the game
// promises.
class BoardTextTest : public BoardDrawingTest {
protected:
    void DrawReference(CBitmapStrip* pStrip, CPoint pt, CFont* pFont, COLORREF crText,
                       const std::string& strText, CRect rc) {
        Clear(m_reference, kPond);
        pStrip->DrawFrameKeyed(&m_reference.dc, pt.x, pt.y, kWhite);
        CFont* pOld = m_reference.dc.SelectObject(pFont);
        m_reference.dc.SetTextColor(crText);
        m_reference.dc.SetBkMode(TRANSPARENT);
        m_reference.dc.DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        m_reference.dc.SelectObject(pOld);
    }

    Canvas m_reference{640, 422, AsPixel(kPond)};
};

TEST_F(BoardTextTest, BugLabelsUseTheSmallFontForThreeTermsAndTheirLookTextStyle) {
    struct Case {
        int bThreeTerm;
        int bDark;
        int nTextTop;
        int nTextLeft;
    };
    const Case cases[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 1, -22, 0}, {1, 1, 5, -20}};
    for (const Case& c : cases) {
        FreshPond();
        CLabelSprite& bug = Bug(0, "8 x a - 3");
        Place(bug, RGB(90, 60, 20), 200, 100, 137, 102);
        bug.SetTextStyle(c.nTextTop, c.nTextLeft, c.bDark);
        m_pBoard->m_EqnGen.m_bThreeTerm = c.bThreeTerm;
        Frame();

        CFont* pFont = c.bThreeTerm ? &m_pBoard->m_fontSmall : &m_pBoard->m_fontLarge;
        CFont* pOther = c.bThreeTerm ? &m_pBoard->m_fontLarge : &m_pBoard->m_fontSmall;
        const CRect rcText(200 + c.nTextLeft, 100 + c.nTextTop, 337, 202);
        const COLORREF crText = c.bDark ? kBlack : kWhite;
        const CRect rcCheck(150, 60, 340, 205);
        DrawReference(bug.m_pStrip, CPoint(200, 100), pOther, crText, bug.m_strLabel, rcText);
        ASSERT_NE(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, rcCheck), 0)
            << "the two label fonts draw alike; this test cannot tell them apart";
        DrawReference(bug.m_pStrip, CPoint(200, 100), pFont, crText, bug.m_strLabel, rcText);
        EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, rcCheck), 0)
            << "three-term " << c.bThreeTerm << " dark " << c.bDark;
    }
}

TEST_F(BoardTextTest, FrogNumberSitsInItsBandAndMunchyAboveTheHead) {
    // A 60-pixel frog standing on the bottom edge: number band 391..422, label box 292..422.
    CGameBoard& board = *m_pBoard;
    CDiduSprite& frog = *board.m_pFrogs[0];
    Place(frog, RGB(30, 160, 60), 100, 362, 60, 60);
    Place(*board.m_pFrogs[1], RGB(30, 160, 60), 400, 362, 60, 60);
    frog.SetNumber(47);
    board.m_nSelDidu = 0;
    Frame();

    DrawReference(frog.m_pStrip, CPoint(100, 362), &board.m_fontDidu, kWhite, "47",
                  CRect(100, 391, 160, 422));
    CRect rcLabel(60, 292, 200, 422);
    m_reference.dc.SelectObject(&board.m_fontDidu);
    m_reference.dc.DrawText("Munchy", &rcLabel, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, CRect(40, 280, 220, 422)), 0);
}

TEST_F(BoardTextTest, ScoreIsDrawnInTheFontTheContextHadBeforeTheFrame) {
    CGameBoard& board = *m_pBoard;
    board.m_pBonusStrip = SolidStrip(RGB(0, 120, 0), 64, 64);
    board.m_nScore = 1234;
    CFont font;
    font.CreatePointFont(220, "palatino bold");
    CFont* pOldFont = m_pond.dc.SelectObject(&font);
    Frame();
    m_pond.dc.SelectObject(pOldFont);

    DrawReference(board.m_pBonusStrip.get(), CPoint(570, 0), &font, kWhite, "1234",
                  CRect(570, 0, 640, 70));
    EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, CRect(560, 0, 640, 80)), 0);
}

// Up to five digits a score is drawn as always; six and more would be cut at the ball's edge,
// so they shrink in the same font until they fit inside the ball.
TEST_F(BoardTextTest, AScoreOfSixDigitsAndMoreShrinksToStayInsideItsBall) {
    constexpr COLORREF kBall = RGB(0, 120, 0);
    const CRect rcBall(570, 0, 640, 70);
    const struct {
        int nScore;
        bool bShrinks;
    } cases[] = {{99999, false}, {123456, true}, {2147483647, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nScore);
        FreshPond();
        CGameBoard& board = *m_pBoard;
        board.m_pBonusStrip = SolidStrip(kBall, 70, 70);
        board.m_nScore = c.nScore;
        Frame();
        DrawReference(board.m_pBonusStrip.get(), CPoint(570, 0), nullptr, kWhite,
                      std::to_string(c.nScore), rcBall);
        const int nDiffering = PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, rcBall);
        EXPECT_EQ(nDiffering != 0, c.bShrinks);
        // The ball's round sides: no text within six pixels of the rectangle's edges.
        Clear(m_reference, kPond);
        board.m_pBonusStrip->DrawFrameKeyed(&m_reference.dc, 570, 0, kWhite);
        EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, CRect(570, 0, 576, 70)), 0);
        EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, CRect(634, 0, 640, 70)), 0);
        EXPECT_GT(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, rcBall), 40);
    }
}

// The ball is a plain picture: whatever label members it carries, its only text is the bonus,
// in the colour and font the frame has at that point.
TEST_F(BoardTextTest, BonusBallShowsOnlyTheBonusTextInWhite) {
    CGameBoard& board = *m_pBoard;
    CLabelSprite& ball = board.m_BonusSprite;
    Place(ball, RGB(0, 160, 40), 300, 150, 70, 70);
    ball.SetLabel(5, "zz");
    ball.SetTextStyle(0, 0, 1);
    board.m_nBonus = 110;
    CFont font;
    font.CreatePointFont(140, "palatino bold");
    CFont* pOldFont = m_pond.dc.SelectObject(&font);
    Frame();
    m_pond.dc.SelectObject(pOldFont);

    DrawReference(ball.m_pStrip, CPoint(300, 150), &font, kWhite, "+ 100!",
                  CRect(300, 150, 370, 220));
    EXPECT_EQ(PixelsDifferingIn(m_pond.bitmap, m_reference.bitmap, CRect(280, 140, 390, 230)), 0);
}

// One draw of 30 decides the pond sound; a quiet frame draws nothing, so the level's random
// sequence is left as it was.
TEST_F(BoardDrawingTest, PondSoundComesFromOneDrawInThirtyUnlessQuiet) {
    int nSounded = 0;
    int nSilent = 0;
    for (std::uint32_t k = 0; k < 120; ++k) {
        const std::uint32_t nSeed = k * 2654435761u;  // spread over the whole state
        for (const int bQuiet : {0, 1}) {
            m_pBoard->m_bQuiet = bQuiet;
            m_audio.m_played.clear();
            m_globals->game.Seed(nSeed);
            CRandom replay;
            replay.m_nState = nSeed;
            const bool bSound = !bQuiet && replay.Next(1, 30) == 1;
            Frame();
            SCOPED_TRACE(testing::Message() << "seed " << nSeed << " quiet " << bQuiet);
            EXPECT_EQ(m_audio.m_played.size(), bSound ? 1u : 0u);
            if (!bSound) {
                EXPECT_EQ(g_random.m_nState, replay.m_nState);
            }
            nSounded += bSound;
            nSilent += !bSound && !bQuiet;
        }
    }
    EXPECT_GT(nSounded, 0) << "no seed gave the pond sound; the test proves nothing";
    EXPECT_GT(nSilent, 0);
}

bool IsYellow(const CBitmap& bm, int x, int y) {
    const std::uint32_t p = bm.Pixel(x, y);
    return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 180 && (p & 0xFF) < 120;
}

// The ring shows once a key is used, round its bug where the bug has just flown to, and hides
// at the next click; an Enter that shows the ring again feeds nothing.
TEST_F(BoardDrawingTest, TheKeyRingFollowsItsBugOnceAKeyIsUsedAndAClickHidesIt) {
    CLabelSprite& bug = Bug(0, "a + 1");
    Place(bug, RGB(90, 60, 20), 200, 100, 137, 102);
    bug.m_fVX = 4.0f;
    Canvas window(640, 422, AsPixel(kPond));
    const struct {
        const char* what;
        std::function<void()> press;
        bool bRing;
    } steps[] = {
        {"before any key", [] {}, false},
        {"after Tab", [this] { m_pBoard->MoveBugRing(1); }, true},
        {"a frame later", [] {}, true},
        {"after a click", [&] { m_pBoard->OnClick(600, 300, &window.dc); }, false},
        {"after Enter", [&] { m_pBoard->FeedRingBug(&window.dc); }, true},
    };
    for (const auto& step : steps) {
        step.press();
        Frame();
        const CRect& rc = bug.m_rcSprite;
        const int nMiddle = (rc.top + rc.bottom) / 2;
        EXPECT_EQ(IsYellow(m_pond.bitmap, rc.left - 4, nMiddle), step.bRing) << step.what;
        EXPECT_EQ(IsYellow(m_pond.bitmap, rc.right + 3, nMiddle), step.bRing) << step.what;
        EXPECT_FALSE(IsYellow(m_pond.bitmap, rc.left - 8, nMiddle)) << step.what << ": left behind";
    }
    EXPECT_EQ(bug.m_bActive, 1);
}

// A calm pond: bugs and tadpoles go half as far a step and keep their velocity for the next,
// turning at an edge as always; the time bonus drains five a frame instead of ten.
TEST_F(BoardDrawingTest, ACalmPondMovesBugsAndTadpolesHalfAsFarAndDrainsTheBonusAtHalfRate) {
    const struct {
        int bCalm;
        float fBugDX, fBugDY, fTadpoleDX;
        int nBonus;
    } rows[] = {{0, 6.0f, 2.0f, 4.0f, 90}, {1, 3.0f, 1.0f, 2.0f, 95}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.bCalm ? "calm" : "usual");
        FreshPond();
        CGameBoard& board = *m_pBoard;
        board.m_bCalmPond = row.bCalm;
        CLabelSprite& bug = Bug(0);
        Place(bug, RGB(90, 60, 20), 200, 100, 137, 102);
        bug.m_fVX = 6.0f;
        bug.m_fVY = 2.0f;
        CLabelSprite& low = Bug(1);  // reaches the bottom of the bugs' area this step
        Place(low, RGB(90, 60, 20), 400, 260, 137, 102);
        low.m_fVY = 2.0f;
        CTadpoleSprite& tadpole = *board.m_pTadpoles[3];
        tadpole.m_bActive = 1;
        Place(tadpole, kWhite, 300, 385, 30, 12);
        tadpole.m_fVX = 4.0f;
        tadpole.m_fVY = 1.0f;
        board.m_nBonus = 100;

        Frame();

        EXPECT_EQ(bug.m_fX, 200.0f + row.fBugDX);
        EXPECT_EQ(bug.m_fY, 100.0f + row.fBugDY);
        EXPECT_EQ(bug.m_fVX, 6.0f);
        EXPECT_EQ(bug.m_fVY, 2.0f);
        EXPECT_EQ(low.m_fVY, -2.0f) << "turned at the bottom, at its own speed";
        EXPECT_EQ(tadpole.m_fX, 300.0f + row.fTadpoleDX);
        EXPECT_EQ(tadpole.m_fVX, 4.0f);
        EXPECT_EQ(std::abs(tadpole.m_fVY), 1.0f);
        EXPECT_EQ(board.m_nBonus, row.nBonus);
    }
}

// The calm pace takes the random draws the usual pace takes: every tadpole still swims, and
// decides its turn, every frame.
TEST_F(BoardDrawingTest, ACalmPondDrawsTheSameRandomNumbersAsTheUsualOne) {
    std::vector<std::uint32_t> states;
    for (const int bCalm : {0, 1}) {
        FreshPond();
        m_pBoard->m_bCalmPond = bCalm;
        for (int i = 0; i < CGameBoard::kTadpoles; ++i) {
            CTadpoleSprite& tadpole = *m_pBoard->m_pTadpoles[static_cast<std::size_t>(i)];
            tadpole.m_bActive = 1;
            Place(tadpole, kWhite, 20 * i, 385, 30, 12);
            tadpole.m_fVX = 3.0f;
            tadpole.m_fVY = 1.0f;
        }
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
        }
        states.push_back(g_random.m_nState);
    }
    EXPECT_EQ(states[0], states[1]);
}

// FNV-1a over what a frame leaves behind: where everything is and how it moves, the counters,
// the random state and the sounds.
class PondDigest {
public:
    void Add(std::int64_t nValue) {
        for (int k = 0; k < 8; ++k) {
            m_nHash = (m_nHash ^ static_cast<std::uint64_t>((nValue >> (8 * k)) & 0xff)) *
                      1099511628211ull;
        }
    }
    void AddFloat(float fValue) { Add(std::int64_t{std::bit_cast<std::uint32_t>(fValue)}); }
    void Add(const CSprite& sprite) {
        for (const float f : {sprite.m_fX, sprite.m_fY, sprite.m_fVX, sprite.m_fVY}) {
            AddFloat(f);
        }
        Add(sprite.m_nFrame);
        Add(sprite.m_nFrameStep);
    }
    std::uint64_t Value() const { return m_nHash; }

private:
    std::uint64_t m_nHash = 14695981039346656037ull;
};

// Without learning help, a calm pond or a key, the pond moves, counts, draws its random numbers
// and sounds frame for frame as it always has, through a frog pick, a wrong and a right bug.
TEST_F(BoardDrawingTest, TheUsualPondGoesOnFrameForFrameAsItAlwaysHas) {
    CGameBoard& board = *m_pBoard;
    board.NewGame();
    board.m_nLevel = 5;
    board.SetDiduCount(6);
    board.StartLevel();
    Canvas window(640, 422, AsPixel(kPond));
    const auto topBug = [&board](bool bRight) -> CLabelSprite& {
        const int nNumber = board.m_pFrogs[static_cast<std::size_t>(board.m_nSelDidu)]->m_nNumber;
        for (int i = board.m_nBugs - 1; i > 0; --i) {
            CLabelSprite& bug = *board.m_pBugs[static_cast<std::size_t>(i)];
            if (bug.m_bActive && (bug.m_nValue == nNumber) == bRight) {
                return bug;
            }
        }
        return *board.m_pBugs[0];
    };
    PondDigest digest;
    for (int frame = 0; frame < 300; ++frame) {
        g_fGameClock = static_cast<float>(frame);
        if (frame == 50) {
            const CRect& rc = board.m_pFrogs[2]->m_rcSprite;
            board.OnClick(rc.left + 2, rc.bottom - 2, &window.dc);
        }
        if (frame == 100 || frame == 150) {
            const CRect& rc = topBug(frame == 150).m_rcSprite;
            board.OnClick(rc.left + 1, rc.top + 1, &window.dc);
        }
        m_audio.m_played.clear();
        Frame();
        for (const auto& pBug : board.m_pBugs) {
            digest.Add(*pBug);
            digest.Add(pBug->m_bActive);
        }
        for (const auto& pTadpole : board.m_pTadpoles) {
            digest.Add(*pTadpole);
        }
        for (const auto& pFrog : board.m_pFrogs) {
            digest.Add(*pFrog);
        }
        digest.Add(board.m_BonusSprite);
        for (const int n : {board.m_nBonus, board.m_nScore, board.m_nMarkTicks, board.m_nSelDidu,
                            board.m_nBugsToEat, g_nEscapes}) {
            digest.Add(n);
        }
        digest.AddFloat(board.m_fMunchyTime);
        digest.Add(std::int64_t{g_random.m_nState});
        for (const auto& wave : m_audio.m_played) {
            digest.Add(static_cast<std::int64_t>(wave.size()));
        }
    }
    ASSERT_EQ(board.m_nSelDidu, 2);
    ASSERT_EQ(board.m_Mistakes.Mistakes().size(), 1u) << "no wrong bug was clicked";
    ASSERT_EQ(board.m_bLastRight, 1) << "no right bug was clicked";
    EXPECT_EQ(digest.Value(), 3106956458233732223ull);
}

TEST_F(BoardDrawingTest, WipeToBlackCoversTheWholeWindowAndForgetsTheMark) {
    Canvas window(700, 600, AsPixel(kWhite));
    m_pBoard->m_nMarkTicks = 2;
    m_pBoard->WipeToBlack(&window.dc);
    EXPECT_FALSE(AnyPixelIn(window.bitmap, CRect(0, 0, 640, 480), kWhite));
    EXPECT_FALSE(AnyPixelIn(window.bitmap, CRect(640, 0, 700, 600), kBlack));
    EXPECT_FALSE(AnyPixelIn(window.bitmap, CRect(0, 560, 700, 600), kBlack));
    EXPECT_EQ(m_pBoard->m_nMarkTicks, 0);
}

}  // namespace
