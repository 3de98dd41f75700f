#include "board/screenanimation.h"

#include <cstdio>

#include "board/centredtext.h"
#include "platform/dc.h"
#include "platform/windowsystem.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr int kSwimSteps = 20;
constexpr int kTextShownEvery = 5;

}  // namespace

std::unique_ptr<CBitmapStrip> MakeTadpoleSwimStrip() {
    return std::make_unique<CBitmapStrip>(
        std::initializer_list<int>{240, 241, 242, 243, 244, 245, 246, 247, 248, 249,
                                   250, 251, 252, 253, 254, 255, 256, 257, 258, 259});
}

std::unique_ptr<CBitmapStrip> MakeLeapingFrogStrip() {
    return std::make_unique<CBitmapStrip>(
        std::initializer_list<int>{334, 335, 336, 337, 338, 339, 340, 341, 342});
}

std::string TadpoleText(int nTadpoles) {
    char szText[48];
    std::snprintf(szText, sizeof szText,
                  nTadpoles == 1 ? "%d Tadpole left..." : "%d Tadpoles left...", nTadpoles);
    return szText;
}

void DrawFrameRepeatedly(CBitmapStrip& strip, CDC* pDC, CPoint at, int nDraws) {
    for (int i = 0; i < nDraws; ++i) {
        strip.DrawFrame(pDC, at.x, at.y);
        PumpWindowSystem();
    }
}

void SwimTadpoleUnderBlinkingText(CBitmapStrip& strip, CDC* pDC, CPoint at, int nDrawsPerStep,
                                  const std::string& strText, const CRect& rcBand) {
    for (int j = 0; j < kSwimSteps; ++j) {
        DrawFrameRepeatedly(strip, pDC, at, nDrawsPerStep);
        strip.StepFrame();
        if (j % kTextShownEvery == 0) {
            DrawCentredText(pDC, strText, rcBand);
        } else {
            pDC->FillSolidRect(rcBand, kBlack);
        }
    }
}
