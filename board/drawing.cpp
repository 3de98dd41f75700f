#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "board/balltext.h"
#include "board/bugorder.h"
#include "board/centredtext.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "board/pond.h"
#include "board/rings.h"
#include "board/saturating.h"
#include "equations/random.h"
#include "graphics/sprite.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"
#include "platform/translation/translation.h"
#include "sound/soundids.h"

namespace {

// The "Munchy" label shows for this many clock ticks of its cycle; a cycle ends after kCycle.
constexpr float kMunchyShown = 4.0f;
constexpr float kMunchyCycle = 8.0f;

constexpr int kPondSoundOdds = 30;
constexpr int kBonusTick = 10;

const CRect kScoreRect(570, 0, 640, 70);
const CRect kPausedRect(0, 150, 640, 210);
const CRect kPressPRect(0, 215, 640, 250);

// A calm pond moves its bugs and tadpoles half as far a step. The velocity is halved for the
// step and doubled after, both exact, so turns at the edges are kept and every step still takes
// the random draws it takes at full pace: stepping every other frame instead would halve the
// swims' draws, shift the random sequence of every later deal, and jerk along at five steps a
// second.
void StepAtPondPace(const CGameBoard& board, CSprite& sprite, void (CSprite::*pStep)()) {
    if (!board.m_bCalmPond) {
        (sprite.*pStep)();
        return;
    }
    sprite.m_fVX *= 0.5f;
    sprite.m_fVY *= 0.5f;
    (sprite.*pStep)();
    sprite.m_fVX *= 2.0f;
    sprite.m_fVY *= 2.0f;
}

// Either every odd-indexed or every even-indexed tadpole: half swim under the frogs and
// half over them.
void SwimAndDrawTadpoles(CGameBoard& board, CDC* pDC, int nParity) {
    for (int i = nParity; i < CGameBoard::kTadpoles; i += 2) {
        CTadpoleSprite* pTadpole = board.m_pTadpoles[i].get();
        if (pTadpole == nullptr || !pTadpole->m_bActive) {
            continue;
        }
        if (!board.m_bPaused) {
            StepAtPondPace(board, *pTadpole, &CSprite::Swim);
        }
        pTadpole->DrawKeyed(pDC, kBlack);
    }
}

// The score never goes below 0, and an absurd escape count cannot overflow it.
int ScoreLessEscapes(int nScore, int nEscapes) {
    const long long nLeft = static_cast<long long>(nScore) - nEscapes;
    return static_cast<int>(std::clamp(nLeft, 0LL, static_cast<long long>(INT_MAX)));
}

void MoveAndDrawBugs(CGameBoard& board, CDC* pDC) {
    const int nBugs = std::clamp(board.m_nBugs, 0, CGameBoard::kBugSlots);
    for (int i = 0; i < nBugs; ++i) {
        CLabelSprite* pBug = board.m_pBugs[i].get();
        if (pBug == nullptr || !pBug->m_bActive) {
            continue;
        }
        if (g_bGameActive && !board.m_bPaused) {
            StepAtPondPace(board, *pBug, &CSprite::Step);
        }
        pBug->Draw(pDC);
    }
}

void DrawMunchyBlink(CGameBoard& board, CDC* pDC, CDiduSprite& frog) {
    const float d = g_fGameClock - board.m_fMunchyTime;
    if (!board.m_bTongueShown && d <= kMunchyShown) {
        frog.DrawMunchyLabel(pDC);
    } else if (d > kMunchyCycle) {
        board.m_fMunchyTime = g_fGameClock;
    }
}

void DrawFrogs(CGameBoard& board, CDC* pDC) {
    const int nFrogs = std::clamp(board.m_nFrogs, 0, CGameBoard::kMaxFrogs);
    for (int i = 0; i < nFrogs; ++i) {
        CDiduSprite* pFrog = board.m_pFrogs[i].get();
        if (pFrog == nullptr) {
            continue;
        }
        if (i == board.m_nSelDidu && board.m_bLearningHelp) {
            DrawFrogRing(pDC, pFrog->m_rcSprite);
        }
        // A frog shows the frame its neighbour left on the shared strip, then steps.
        pFrog->Draw(pDC);
        if (!board.m_bPaused) {
            pFrog->Step();
        }
        if (i == board.m_nSelDidu) {
            DrawMunchyBlink(board, pDC, *pFrog);
        }
    }
}

// Once a key has been used the ring shows on its bug, where the bug has just flown to, or on
// the next one when its bug has left play.
void DrawKeyRing(CGameBoard& board, CDC* pDC) {
    if (!board.m_bRingShown) {
        return;
    }
    board.m_nRingBug = BugInPlayFrom(board, board.m_nRingBug);
    if (board.m_nRingBug >= 0) {
        DrawBugRing(pDC, board.m_pBugs[static_cast<std::size_t>(board.m_nRingBug)]->m_rcSprite);
    }
}

void DrawMark(CGameBoard& board, CDC* pDC) {
    if (board.m_pMarkStrip == nullptr) {
        return;
    }
    const int n = board.m_nMarkTicks;
    // Counts on below 0 between clicks; unsigned so that it wraps instead of overflowing.
    if (!board.m_bPaused) {
        board.m_nMarkTicks = static_cast<int>(static_cast<unsigned>(n) - 1u);
    }
    if (n > 0) {
        board.m_pMarkStrip->DrawFrameKeyed(pDC, board.m_ptMark.x, board.m_ptMark.y, kWhite);
    }
}

// In the bugs' label font, as the bug itself says it.
void DrawWrongBugNote(CGameBoard& board, CDC* pDC, CFont* pLabelFont) {
    const bool bShown =
        board.m_bPaused ? board.m_WrongBugNote.IsShowing() : board.m_WrongBugNote.CountFrame();
    if (!bShown || !board.m_bLearningHelp) {
        return;
    }
    CFont* pOldFont = pDC->SelectObject(pLabelFont);
    board.m_WrongBugNote.Draw(pDC);
    pDC->SelectObject(pOldFont);
}

// Centred in `rc` over what lies below it; the context's background mode is left as it was.
void DrawTextOverPicture(CDC* pDC, const std::string& text, const CRect& rc) {
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    DrawBallText(pDC, text, rc);
    pDC->SetBkMode(nOldMode);
}

void DrawScoreBall(CGameBoard& board, CDC* pDC) {
    if (board.m_pBonusStrip) {
        board.m_pBonusStrip->DrawFrameKeyed(pDC, kScoreRect.left, kScoreRect.top, kWhite);
    }
}

// Every bug that escaped since the last frame costs a point.
void ChargeEscapes(CGameBoard& board) {
    board.m_nScore = ScoreLessEscapes(board.m_nScore, g_nEscapes);
    g_nEscapes = 0;
}

void DrawScoreText(CGameBoard& board, CDC* pDC) {
    DrawTextOverPicture(pDC, std::to_string(board.m_nScore), kScoreRect);
}

void MoveAndDrawBonusBall(CGameBoard& board, CDC* pDC) {
    if (!board.m_bPaused) {
        board.m_BonusSprite.Step();
    }
    // The ball alone: its text is the bonus below, not a label of its own.
    board.m_BonusSprite.CSprite::Draw(pDC);
}

// Ten points a frame while the game is active, five on a calm pond: the time bonus measures the
// child, so it waits while a box holds the game or the game is paused. The frame that reaches 0
// still shows "+ 0!" and, unless quiet, sounds once.
void CountDownBonus(CGameBoard& board) {
    if (board.m_nBonus <= 0 || !g_bGameActive || board.m_bPaused) {
        return;
    }
    board.m_nBonus -= board.m_bCalmPond ? kBonusTick / 2 : kBonusTick;
    if (board.m_nBonus <= 0) {
        if (!board.m_bQuiet) {
            CGameBoard::PlaySound(kSoundBonusGone);
        }
        board.m_nBonus = 0;
    }
}

// A frame is a tenth of a second; the clock stands still while paused or behind a box.
void CountPlayTime(CGameBoard& board) {
    if (g_bGameActive && !board.m_bPaused) {
        board.m_nLevelTenths = SaturatingAdd(board.m_nLevelTenths, 1);
    }
}

void DrawBonusText(CGameBoard& board, CDC* pDC) {
    char szBonus[24];
    std::snprintf(szBonus, sizeof szBonus, "+ %d!", board.m_nBonus);
    DrawTextOverPicture(pDC, szBonus, board.m_BonusSprite.m_rcSprite);
}

// One frame in thirty, at random. Quiet and paused frames take no random number, so they leave
// the level's sequence untouched.
void MaybePlayPondSound(const CGameBoard& board) {
    if (!board.m_bQuiet && !board.m_bPaused && g_random.Next(1, kPondSoundOdds) == 1) {
        CGameBoard::PlaySound(kSoundPond);
    }
}

// The pond at half brightness under two lines, large in the middle.
void DrawPausedScreen(CGameBoard& board, CDC* pDC) {
    pDC->DarkenRect(kPondRect);
    pDC->SetTextColor(kWhite);
    CFont* pOldFont = pDC->SelectObject(&board.m_fontPaused);
    DrawCentredText(pDC, MUNCHY_TR("Pond", "Paused"), kPausedRect);
    pDC->SelectObject(&board.m_fontLarge);
    DrawCentredText(pDC, MUNCHY_TR("Pond", "Press P to play"), kPressPRect);
    pDC->SelectObject(pOldFont);
}

}  // namespace

void CGameBoard::DrawFrame(CDC* pDC) {
    ShowDueFairDealWarning();
    CountPlayTime(*this);
    pDC->SetTextColor(kWhite);
    pDC->SetBkMode(TRANSPARENT);
    CFont* pLabelFont = m_EqnGen.m_bThreeTerm ? &m_fontSmall : &m_fontLarge;
    CFont* pOldFont = pDC->SelectObject(pLabelFont);

    MoveAndDrawBugs(*this, pDC);
    DrawKeyRing(*this, pDC);
    pDC->SetTextColor(kWhite);  // a dark label leaves black selected
    SwimAndDrawTadpoles(*this, pDC, 1);

    pDC->SelectObject(&m_fontDidu);
    DrawFrogs(*this, pDC);
    pDC->SelectObject(pOldFont);

    SwimAndDrawTadpoles(*this, pDC, 0);
    DrawMark(*this, pDC);
    DrawWrongBugNote(*this, pDC, pLabelFont);
    m_bTongueShown = 0;
    DrawScore(pDC);
    MaybePlayPondSound(*this);
    if (m_bPaused) {
        DrawPausedScreen(*this, pDC);
    }
}

void CGameBoard::DrawScore(CDC* pDC) {
    DrawScoreBall(*this, pDC);
    ChargeEscapes(*this);
    DrawScoreText(*this, pDC);
    if (m_nBonus != 0) {
        MoveAndDrawBonusBall(*this, pDC);
        CountDownBonus(*this);
        DrawBonusText(*this, pDC);
    }
}

void CGameBoard::WipeToBlack(CDC* pDC) {
    // Grows from the centre of the window one pixel a side per fill, 320 fills in all, until
    // it covers (0, 0)-(640, 480).
    CRect rc(320, 240, 320, 240);
    do {
        rc.InflateRect(1, 1);
        pDC->FillSolidRect(rc, kBlack);
    } while (rc.right < 640);
    m_nMarkTicks = 0;
    m_WrongBugNote.Forget();
}
