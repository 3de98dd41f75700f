#include <array>
#include <optional>
#include <string>

#include "board/centredtext.h"
#include "board/clockwait.h"
#include "board/gameboard.h"
#include "board/pond.h"
#include "board/screenanimation.h"
#include "equations/random.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"
#include "platform/translation/translation.h"
#include "sound/soundids.h"

namespace {

// Our web site, named by the credits and by every invitation.
constexpr const char* kSite = "https://munchydidu.example.org";

constexpr int kLeaps = 12;
constexpr int kFramesPerLeap = 9;
constexpr int kLeapStride = 12;  // pixels a frame on the leaps that move
constexpr int kFrogTop = 122;

// What sets the credits and the perfect-game screen apart; the leaping frog is the same.
struct LeapScreen {
    std::optional<int> nOpeningSound;
    const char* pszText;
    int nFramesPerThirdOfCount;
    int nLeapSound;
    int nLeapSoundEvery;  // on leaps 0, n, 2n, ...
    std::array<const char*, 5> closingLines;
    int nClosingSeconds;
};

const LeapScreen kCredits = {
    std::nullopt,
    MUNCHY_TR_NOOP("Level screens", "\n\nA free game from the Munchy Didu team\n\n%1"),
    35,
    kSoundCatch,
    2,
    {MUNCHY_TR_NOOP("Level screens", "Visit us at %1"),
     MUNCHY_TR_NOOP("Level screens", "More games at %1"),
     MUNCHY_TR_NOOP("Level screens", "Say hello at %1"),
     MUNCHY_TR_NOOP("Level screens", "Game news at %1"),
     MUNCHY_TR_NOOP("Level screens", "Find us at %1")},
    3,
};

const LeapScreen kPerfectGame = {
    kSoundGameOver,
    MUNCHY_TR_NOOP("Level screens", "\n\nA PERFECT GAME!\n\nYou passed every Level!"),
    20,
    kSoundPromoted,
    4,
    {MUNCHY_TR_NOOP("Level screens", "Fantastic!"), MUNCHY_TR_NOOP("Level screens", "Great job!"),
     MUNCHY_TR_NOOP("Level screens", "Superb!"), MUNCHY_TR_NOOP("Level screens", "Excellent!"),
     MUNCHY_TR_NOOP("Level screens", "Terrific!")},
    1,
};

// Twelve leaps of nine frames: in place on even leaps, 108 pixels right on odd ones, the
// frog ending just past the right edge.
void LeapAcross(CBitmapStrip& strip, CDC* pDC, int nDrawsPerFrame, const LeapScreen& screen) {
    int x = 0;
    for (int i = 0; i < kLeaps; ++i) {
        pDC->FillSolidRect(kPondRect, kBlack);
        for (int nFrame = 0; nFrame < kFramesPerLeap; ++nFrame) {
            DrawFrameRepeatedly(strip, pDC, CPoint(x, kFrogTop), nDrawsPerFrame);
            strip.StepFrame();
            if (i % 2 == 1) {
                x += kLeapStride;
            }
        }
        if (i % screen.nLeapSoundEvery == 0) {
            CGameBoard::PlaySound(screen.nLeapSound);
        }
    }
    // The frog has left; its last frames, drawn across the right edge, leave no trace.
    pDC->FillSolidRect(kPondRect, kBlack);
}

// The count covers three clock seconds; a third of it paces the given number of frames.
void ShowLeapingFrog(CGameBoard& board, CDC* pDC, const LeapScreen& screen) {
    board.WipeToBlack(pDC);
    if (screen.nOpeningSound) {
        CGameBoard::PlaySound(*screen.nOpeningSound);
    }
    const auto pStrip = MakeLeapingFrogStrip();
    pDC->SetTextColor(kWhite);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CFont* pOldFont = pDC->SelectObject(&board.m_fontLarge);
    DrawCentredLines(pDC, WithArgs(TranslatedText("Level screens", screen.pszText), {kSite}),
                     kPondRect);
    const int n = CountDrawingPasses(3, [&] { pStrip->DrawFrame(pDC, 0, kFrogTop); });
    LeapAcross(*pStrip, pDC, n / 3 / screen.nFramesPerThirdOfCount, screen);
    WaitClockSeconds(1);
    const int k = g_random.Next(1, 5);
    DrawCentredText(pDC,
                    WithArgs(TranslatedText("Level screens",
                                            screen.closingLines[static_cast<std::size_t>(k - 1)]),
                             {kSite}),
                    kPondRect);
    WaitClockSeconds(screen.nClosingSeconds);
    pDC->SelectObject(pOldFont);
    pDC->SetBkMode(nOldMode);
}

constexpr CRect kIntroBand(0, 191, 640, 231);
constexpr CPoint kIntroTadpoleAt(270, 242);
constexpr int kSwimFramesPerCount = 9;

// The tadpole swims under its blinking count, then holds its last frame about as long as the
// count took.
void SwimIntroTadpole(CDC* pDC) {
    const std::string strTadpoles = TadpoleText(CGameBoard::kTadpoles);
    pDC->FillSolidRect(kIntroBand, kBlack);
    DrawCentredText(pDC, strTadpoles, kIntroBand);
    const auto pStrip = MakeTadpoleSwimStrip();
    const int n = CountDrawingPasses(
        1, [&] { pStrip->DrawFrame(pDC, kIntroTadpoleAt.x, kIntroTadpoleAt.y); });
    SwimTadpoleUnderBlinkingText(*pStrip, pDC, kIntroTadpoleAt, n / kSwimFramesPerCount,
                                 strTadpoles, kIntroBand);
    DrawFrameRepeatedly(*pStrip, pDC, kIntroTadpoleAt, n);
}

}  // namespace

void CGameBoard::ShowCredits(CDC* pDC) {
    ShowLeapingFrog(*this, pDC, kCredits);
}

void CGameBoard::ShowPerfectGame(CDC* pDC) {
    ShowLeapingFrog(*this, pDC, kPerfectGame);
}

void CGameBoard::ShowLevelIntro(CDC* pDC) {
    ShowCredits(pDC);
    pDC->SetTextColor(kWhite);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    pDC->FillSolidRect(kPondRect, kBlack);
    CFont* pOldFont = pDC->SelectObject(&m_fontLarge);
    DrawCentredText(pDC, MUNCHY_TR("Level screens", "Help your tadpoles become frogs!"), kPondRect);
    WaitClockSeconds(2);
    SwimIntroTadpole(pDC);
    pDC->FillSolidRect(kIntroBand, kBlack);
    DrawCentredText(pDC,
                    WithArgs(MUNCHY_TR("Level screens", "Get ready for Level %1 ..."),
                             {std::to_string(m_nLevel)}),
                    kIntroBand);
    pDC->SelectObject(pOldFont);
    WaitClockSeconds(1);
    pDC->SetBkMode(nOldMode);
}
