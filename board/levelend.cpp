#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "board/balltext.h"
#include "board/centredtext.h"
#include "board/clockwait.h"
#include "board/gameboard.h"
#include "board/pond.h"
#include "board/saturating.h"
#include "board/screenanimation.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"
#include "platform/services/windowsystem.h"
#include "platform/translation/translation.h"
#include "sound/soundids.h"

namespace {

constexpr CRect kTitleRect(0, 0, 640, 222);
constexpr CRect kMessageBand(0, 271, 640, 341);
constexpr CPoint kTadpoleAt(270, 342);
constexpr unsigned kTopCentred = DT_CENTER | DT_SINGLELINE;

// The tadpole's pace in fractions of the count, in single precision as the count is.
constexpr float kFirstSwimShare = 0.333333343f;
constexpr float kSwimStepShare = 0.142857149f;

constexpr int kLastLevel = 19;

// One of the three balls of the score screen, left to right.
struct Ball {
    int CGameBoard::*pnValue;
    const char* pszLabel;
    CRect rcValue;
    CRect rcLabel;
    bool bBonusSprite;  // the total ball is the board's bonus ball; the others its strip
};

constexpr std::array<Ball, 3> kBalls = {{
    {&CGameBoard::m_nAccuracyBonus, MUNCHY_TR_NOOP("Level screens", "Accuracy Bonus:"),
     CRect(145, 176, 215, 246), CRect(105, 156, 255, 266), false},
    {&CGameBoard::m_nBonus, MUNCHY_TR_NOOP("Level screens", "Time Bonus:"),
     CRect(285, 176, 355, 246), CRect(265, 156, 375, 266), false},
    {&CGameBoard::m_nScore, MUNCHY_TR_NOOP("Level screens", "Total Score:"),
     CRect(425, 176, 495, 246), CRect(405, 156, 515, 266), true},
}};
constexpr const Ball& kTotalBall = kBalls[2];

void DrawBallPicture(CGameBoard& board, CDC* pDC, const Ball& ball) {
    if (ball.bBonusSprite) {
        board.m_BonusSprite.CSprite::Draw(pDC);
    } else if (board.m_pBonusStrip) {
        board.m_pBonusStrip->DrawFrameKeyed(pDC, ball.rcValue.left, ball.rcValue.top, kWhite);
    }
}

void DrawBallValue(CGameBoard& board, CDC* pDC, const Ball& ball) {
    DrawBallText(pDC, std::to_string(board.*ball.pnValue), ball.rcValue);
}

// The value rectangle is cleared first: the ball's picture is see-through at its corners, and
// "D: n" is wider than the ball, so its ends would otherwise stay beside the tallied score.
void DrawBall(CGameBoard& board, CDC* pDC, const Ball& ball) {
    pDC->FillSolidRect(ball.rcValue, kBlack);
    DrawBallPicture(board, pDC, ball);
    DrawBallValue(board, pDC, ball);
    CRect rcLabel = ball.rcLabel;
    pDC->DrawText(TranslatedText("Level screens", ball.pszLabel), &rcLabel, kTopCentred);
}

void DrawBalls(CGameBoard& board, CDC* pDC) {
    for (const Ball& ball : kBalls) {
        DrawBall(board, pDC, ball);
    }
}

void DrawScoreScreen(CGameBoard& board, CDC* pDC) {
    pDC->FillSolidRect(kPondRect, kBlack);
    pDC->SetTextColor(kWhite);
    CFont* pOldFont = pDC->SelectObject(&board.m_fontLarge);
    DrawCentredText(
        pDC,
        WithArgs(MUNCHY_TR("Level screens", "Level %1 Score:"), {std::to_string(board.m_nLevel)}),
        kTitleRect);
    pDC->SelectObject(pOldFont);
    board.m_BonusSprite.SetPosition(425.0f, 176.0f, 70, 70);
    DrawBalls(board, pDC);
}

// Drawing passes the machine makes in three clock seconds, one ball picture a pass. Shown as
// "D: n" on the total ball.
int CountDrawingRate(CGameBoard& board, CDC* pDC) {
    CClockWait secondZero(1);
    for (const Ball& ball : kBalls) {
        DrawBallPicture(board, pDC, ball);
    }
    int nCount = 0;
    for (const Ball& ball : kBalls) {
        nCount += CountDrawingPasses(1, [&] { DrawBallPicture(board, pDC, ball); });
        if (&ball != &kTotalBall) {
            DrawBallValue(board, pDC, ball);
        }
    }
    nCount = std::min(nCount, kMaxDrawingPasses);
    DrawCentredText(pDC, WithArgs(MUNCHY_TR("Level screens", "D: %1"), {std::to_string(nCount)}),
                    kTotalBall.rcValue);
    secondZero.Finish();
    return nCount;
}

// What the tally would have given, at once: the program is closing.
void SettleBonuses(CGameBoard& board) {
    board.m_nScore = SaturatingAdd(board.m_nScore, std::max(board.m_nBonus, 0));
    board.m_nScore = SaturatingAdd(board.m_nScore, std::max(board.m_nAccuracyBonus, 0));
    board.m_nBonus = std::min(board.m_nBonus, 0);
    board.m_nAccuracyBonus = std::min(board.m_nAccuracyBonus, 0);
}

// The time bonus moves in growing steps (1 for ten passes, then 2, ...), the accuracy bonus one
// point a pass; every point taken from a bonus goes to the score.
void TallyBonuses(CGameBoard& board, CDC* pDC) {
    int k = 10;
    while (board.m_nBonus > 0 || board.m_nAccuracyBonus > 0) {
        const int s = k / 10;
        if (board.m_nBonus > s) {
            board.m_nScore = SaturatingAdd(board.m_nScore, s);
            board.m_nBonus -= s;
            ++k;
        } else if (board.m_nBonus > 0) {
            --board.m_nBonus;
            board.m_nScore = SaturatingAdd(board.m_nScore, 1);
        }
        if (board.m_nAccuracyBonus > 0) {
            --board.m_nAccuracyBonus;
            board.m_nScore = SaturatingAdd(board.m_nScore, 1);
        }
        DrawBalls(board, pDC);
        if (!PumpWindowSystem()) {
            SettleBonuses(board);
        }
    }
}

// The level as it stood when its last bug was eaten, before the tally moved its bonuses.
LevelRecord RecordOfLevel(const CGameBoard& board) {
    LevelRecord record;
    record.nLevel = board.m_nLevel;
    record.nFrogs = board.m_nFrogs;
    record.nBugs = board.m_nBugs;
    const std::int64_t nWrong = std::int64_t{board.m_nBugs} - board.m_nNetRight;
    record.nWrongClicks = static_cast<int>(std::clamp<std::int64_t>(nWrong, 0, INT_MAX));
    record.nPlayTenths = board.m_nLevelTenths;
    record.nPoints = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{board.m_nScore} - board.m_nLevelStartScore, INT_MIN, INT_MAX));
    record.nTimeBonus = std::max(board.m_nBonus, 0);
    record.nAccuracyBonus = std::max(board.m_nAccuracyBonus, 0);
    const std::vector<Mistake>& all = board.m_Mistakes.Mistakes();
    const std::size_t nFirst = std::min(board.m_nLevelFirstMistake, all.size());
    record.mistakes.assign(all.begin() + static_cast<std::ptrdiff_t>(nFirst), all.end());
    const int nBugs = std::clamp(board.m_nBugs, 0, CGameBoard::kBugSlots);
    for (int i = 0; i < nBugs; ++i) {
        if (const auto& pBug = board.m_pBugs[static_cast<std::size_t>(i)]) {
            record.equations.push_back(pBug->m_strLabel);
        }
    }
    return record;
}

void TellLevelFinished(const CGameBoard& board, const LevelRecord& record) {
    if (board.m_pLevelListener != nullptr) {
        board.m_pLevelListener->LevelFinished(record);
    }
}

// The smallest whole number of draws not below nCount times the share, both in single
// precision; the count is at most kMaxDrawingPasses, so the product converts safely.
int DrawsFor(int nCount, float fShare) {
    return static_cast<int>(std::ceil(static_cast<float>(nCount) * fShare));
}

void DrawMessage(CDC* pDC, const std::string& strMessage) {
    DrawCentredLines(pDC, strMessage, kMessageBand);
}

// At most f wrong clicks move up and add a frog; more than 2f move down (never below level 1)
// and take a frog away; anything between keeps level and frogs.
LevelOutcome DecidePromotion(CGameBoard& board, CDC* pDC) {
    const std::int64_t d = std::int64_t{board.m_nNetRight} - board.m_nBugs;
    const int f = board.m_nFrogs;
    if (d >= -std::int64_t{f}) {
        board.SetDiduCount(SaturatingAdd(f, 1));
        board.m_nLevel = SaturatingAdd(board.m_nLevel, 1);
        DrawMessage(pDC,
                    WithArgs(MUNCHY_TR("Level screens", "YIPPEEEEEE!\nGet ready for Level %1 ..."),
                             {std::to_string(board.m_nLevel)}));
        CGameBoard::PlaySound(kSoundPromoted);
        return LevelOutcome::kPromoted;
    }
    if (d < -2 * std::int64_t{f}) {
        CGameBoard::PlaySound(kSoundDemoted);
        board.SetDiduCount(SaturatingAdd(f, -1));
        if (board.m_nLevel > 1) {
            --board.m_nLevel;
            DrawMessage(pDC, MUNCHY_TR("Level screens", "OH NO!\nYou lost a level."));
        } else {
            DrawMessage(pDC, MUNCHY_TR("Level screens", "OH NO!\nYou stay on level 1."));
        }
        return LevelOutcome::kDemoted;
    }
    CGameBoard::PlaySound(kSoundJustMissed);
    board.SetDiduCount(f);
    DrawMessage(pDC, WithArgs(MUNCHY_TR("Level screens", "ARGH!\nYou just missed Level %1..."),
                              {std::to_string(SaturatingAdd(board.m_nLevel, 1))}));
    return LevelOutcome::kStayed;
}

// Turns 1 to 18: the tadpoles still to grow, the swimming tadpole paced by the count, the
// promotion decision, the level's record handed on and the next level dealt.
void ShowTadpolesAndMoveOn(CGameBoard& board, CDC* pDC, int nCount, LevelRecord& record) {
    const std::string strTadpoles = TadpoleText(board.m_nTadpolesLeft);
    DrawCentredText(pDC, strTadpoles, kMessageBand);
    CClockWait twoSeconds(2);
    const auto pStrip = MakeTadpoleSwimStrip();
    DrawFrameRepeatedly(*pStrip, pDC, kTadpoleAt, DrawsFor(nCount, kFirstSwimShare));
    SwimTadpoleUnderBlinkingText(*pStrip, pDC, kTadpoleAt, DrawsFor(nCount, kSwimStepShare),
                                 strTadpoles, kMessageBand);
    pDC->FillSolidRect(kMessageBand, kBlack);
    record.outcome = DecidePromotion(board, pDC);
    TellLevelFinished(board, record);
    board.StartLevel();
    twoSeconds.Finish();
}

// Turn 19: no decision and no next level; the view starts a new game at its next frame.
void EndGame(CGameBoard& board, CDC* pDC, LevelRecord& record) {
    record.outcome = LevelOutcome::kGameOver;
    TellLevelFinished(board, record);
    board.m_bNewGamePending = 1;
    CGameBoard::PlaySound(kSoundGameOver);
    pDC->FillSolidRect(kMessageBand, kBlack);
    DrawCentredText(pDC,
                    MUNCHY_TR("Level screens", "Congratulations! All your tadpoles are now frogs!"),
                    kMessageBand);
    WaitClockSeconds(3);
    if (board.m_nLevel >= kLastLevel) {
        board.ShowPerfectGame(pDC);
    }
}

}  // namespace

void CGameBoard::ShowLevelScore(CDC* pDC) {
    const bool bTimeBonus = m_nBonus > 0;
    LevelRecord record = RecordOfLevel(*this);
    DrawScoreScreen(*this, pDC);
    // The count is shown and paces the tadpole, but no longer sets the bug bonus base: grown
    // with the machine's drawing speed, it made the time bonus measure the computer, not the
    // child (300 on one level, 30,000 on the next). The base stays at 80 on every machine.
    const int nCount = CountDrawingRate(*this, pDC);

    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    TallyBonuses(*this, pDC);
    record.nScore = m_nScore;
    if (bTimeBonus) {
        WaitClockSeconds(1);
    }
    CFont* pOldFont = pDC->SelectObject(&m_fontLarge);
    if (m_nTadpolesLeft > 0) {
        ShowTadpolesAndMoveOn(*this, pDC, nCount, record);
    } else {
        EndGame(*this, pDC, record);
    }
    pDC->SelectObject(pOldFont);
    WaitClockSeconds(1);
    pDC->SetBkMode(nOldMode);
}
