#include <algorithm>
#include <cstdint>

#include "board/bugorder.h"
#include "board/gameboard.h"
#include "board/saturating.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/gdi.h"
#include "sound/soundids.h"

namespace {

constexpr COLORREF kTongueRed = RGB(255, 0, 0);
constexpr int kTongueWidth = 6;

constexpr int kRightPoints = 5;
constexpr int kWrongPoints = 3;
constexpr int kMarkTicks = 3;
constexpr int kMaxAccuracyBonus = 1000;

// The topmost active bug under the point: the one drawn last is tested first, and an eaten
// bug lets the click through to those below it.
CLabelSprite* TopActiveBugAt(CGameBoard& board, int x, int y) {
    for (int i = std::clamp(board.m_nBugs, 0, CGameBoard::kBugSlots) - 1; i >= 0; --i) {
        CLabelSprite* pBug = board.m_pBugs[static_cast<std::size_t>(i)].get();
        if (pBug != nullptr && pBug->m_bActive && pBug->HitTest(x, y)) {
            return pBug;
        }
    }
    return nullptr;
}

// Only the frogs in play count; a slot beyond the count is never hit nor selected.
CDiduSprite* FrogInPlay(CGameBoard& board, int i) {
    if (i < 0 || i >= std::min(board.m_nFrogs, CGameBoard::kMaxFrogs)) {
        return nullptr;
    }
    return board.m_pFrogs[static_cast<std::size_t>(i)].get();
}

int FrogAt(CGameBoard& board, int x, int y) {
    for (int i = 0; i < std::min(board.m_nFrogs, CGameBoard::kMaxFrogs); ++i) {
        const CDiduSprite* pFrog = FrogInPlay(board, i);
        if (pFrog != nullptr && pFrog->HitTest(x, y)) {
            return i;
        }
    }
    return -1;
}

void DrawTongue(CDC* pDC, CPen& pen, CPoint from, CPoint to) {
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->MoveTo(from.x, from.y);
    pDC->LineTo(to.x, to.y);
    pDC->SelectObject(pOldPen);
}

void ShowMark(CGameBoard& board, CBitmapStrip* pStrip, int x, int y) {
    board.m_pMarkStrip = pStrip;
    board.m_ptMark = CPoint(x, y);
    board.m_nMarkTicks = kMarkTicks;
}

void CountRightAnswer(CGameBoard& board) {
    board.m_nScore = SaturatingAdd(board.m_nScore, kRightPoints);
    if (board.m_bLastRight) {
        board.m_nStreak = SaturatingAdd(board.m_nStreak, 1);
    }
    board.m_bLastRight = 1;
    board.m_nAccuracyBonus =
        std::min(SaturatingAdd(board.m_nAccuracyBonus, board.m_nStreak), kMaxAccuracyBonus);
    board.m_nNetRight = SaturatingAdd(board.m_nNetRight, 1);
    board.m_nBugsToEat = SaturatingAdd(board.m_nBugsToEat, -1);
}

// The bug is drawn once more so that the tongue has something to reach; from the next frame
// on it is gone.
void EatBug(CGameBoard& board, CLabelSprite& bug, CDiduSprite& frog, CDC* pDC, CPen& pen,
            CPoint ptClick) {
    bug.m_bActive = 0;
    board.m_ptPrey = bug.GetCenter();
    board.m_ptMouth = frog.GetMouthPoint();
    board.m_bTongueShown = 1;
    bug.Draw(pDC);
    DrawTongue(pDC, pen, board.m_ptPrey, board.m_ptMouth);
    CGameBoard::PlaySound(kSoundCatch);
    ShowMark(board, board.m_pRightStrip.get(), ptClick.x, ptClick.y);
    CountRightAnswer(board);
}

void CountWrongAnswer(CGameBoard& board, CPoint ptClick) {
    CGameBoard::PlaySound(kSoundWrongBug);
    board.m_nScore = std::max(SaturatingAdd(board.m_nScore, -kWrongPoints), 0);
    board.m_bLastRight = 0;
    board.m_nStreak = 0;
    board.m_nNetRight = SaturatingAdd(board.m_nNetRight, -1);
    ShowMark(board, board.m_pWrongStrip.get(), ptClick.x, ptClick.y);
}

void RecordMistake(CGameBoard& board, const CLabelSprite& bug, const CDiduSprite& frog) {
    board.m_Mistakes.Record(
        {board.m_nLevel, bug.m_strLabel, board.m_cVariable, bug.m_nValue, frog.m_nNumber});
}

void SelectFrog(CGameBoard& board, int i) {
    CGameBoard::PlaySound(kSoundFrogSelected);
    board.m_nSelDidu = i;
}

// What a press lands on, as a click's hit test finds it or a key names it: an active bug to
// judge, else a frog to select. The answer mark, and a tongue that misses, go to `pt`.
struct Press {
    CPoint pt;
    CLabelSprite* pBug = nullptr;
    int nFrog = -1;
};

Press PressAt(CGameBoard& board, int x, int y) {
    Press press{CPoint(x, y), TopActiveBugAt(board, x, y)};
    if (press.pBug == nullptr) {
        press.nFrog = FrogAt(board, x, y);
    }
    return press;
}

// A press on a bug judges it against the selected frog; on a frog it selects that frog. A
// wrong answer or a plain miss lashes the tongue out to the press point. Eating the last bug
// ends the level inside this press. Once a game is over, presses that were waiting behind its
// level end do nothing until the view has started the new game.
void Judge(CGameBoard& board, const Press& press, CDC* pDC) {
    if (board.m_bNewGamePending) {
        return;
    }
    if (board.m_bPaused) {
        board.m_bPaused = 0;
        return;
    }
    pDC->SetTextColor(kWhite);
    pDC->SetBkMode(TRANSPARENT);
    CPen pen(PS_SOLID, kTongueWidth, kTongueRed);
    CFont* pOldFont = pDC->SelectObject(&board.m_fontLarge);
    CDiduSprite* pFrog = FrogInPlay(board, board.m_nSelDidu);
    bool bTongueToPress = true;
    if (CLabelSprite* pBug = press.pBug) {
        if (pFrog != nullptr && pFrog->m_nNumber == pBug->m_nValue) {
            EatBug(board, *pBug, *pFrog, pDC, pen, press.pt);
            bTongueToPress = false;
        } else {
            if (pFrog != nullptr) {
                RecordMistake(board, *pBug, *pFrog);
            }
            CountWrongAnswer(board, press.pt);
            board.m_WrongBugNote.Show(*pBug, press.pt);
        }
    } else if (press.nFrog >= 0) {
        SelectFrog(board, press.nFrog);
        bTongueToPress = false;
    }
    pDC->SelectObject(pOldFont);
    if (bTongueToPress && pFrog != nullptr) {
        DrawTongue(pDC, pen, press.pt, pFrog->GetMouthPoint());
    }
    if (board.m_nBugsToEat <= 0) {
        board.CompleteLevel(pDC);
    }
}

// True when the ring was already showing.
bool ShowRing(CGameBoard& board) {
    const bool bShown = board.m_bRingShown != 0;
    board.m_bRingShown = 1;
    board.m_nRingBug = BugInPlayFrom(board, board.m_nRingBug);
    return bShown;
}

}  // namespace

// A click is the mouse in use: the keyboard's ring hides until the next key.
void CGameBoard::OnClick(int x, int y, CDC* pDC) {
    m_bRingShown = 0;
    Judge(*this, PressAt(*this, x, y), pDC);
}

void CGameBoard::SelectFrogByKey(int nStep, CDC* pDC) {
    ShowRing(*this);
    const int nFrogs = std::clamp(m_nFrogs, 1, kMaxFrogs);
    const std::int64_t nNext = (std::int64_t{m_nSelDidu} + nStep) % nFrogs;
    const int nFrog = static_cast<int>((nNext + nFrogs) % nFrogs);
    const CDiduSprite* pFrog = FrogInPlay(*this, nFrog);
    if (pFrog != nullptr) {
        const CPoint ptFrog(pFrog->m_rcSprite.left, pFrog->m_rcSprite.top);
        Judge(*this, Press{ptFrog, nullptr, nFrog}, pDC);
    }
}

void CGameBoard::MoveBugRing(int nStep) {
    if (ShowRing(*this)) {
        m_nRingBug = BugAfter(*this, m_nRingBug, nStep);
    }
}

void CGameBoard::FeedRingBug(CDC* pDC) {
    if (!ShowRing(*this) || m_nRingBug < 0) {
        return;
    }
    CLabelSprite& bug = *m_pBugs[static_cast<std::size_t>(m_nRingBug)];
    Judge(*this, Press{bug.GetCenter(), &bug}, pDC);
    m_nRingBug = BugInPlayFrom(*this, m_nRingBug);
}

void CGameBoard::CompleteLevel(CDC* pDC) {
    PlaySound(kSoundLevelDone);
    WipeToBlack(pDC);
    if (m_nLevel >= 1 && m_nLevel <= kTadpoles) {
        m_pTadpoles[static_cast<std::size_t>(m_nLevel - 1)]->m_bActive = 0;
    }
    m_nTadpolesLeft = SaturatingAdd(m_nTadpolesLeft, -1);
    ShowLevelScore(pDC);
}
