/*
 * Animation pieces for the level screens: the strip factories, the plural-aware tadpole count text
 * and the paced drawing loops. DrawFrameRepeatedly spends time by drawing one frame several times,
 * and SwimTadpoleUnderBlinkingText steps the strip through a fixed twenty steps.
 */
#include "board/screenanimation.h"

#include <cstdio>

#include "board/centredtext.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"
#include "platform/services/resourceids.h"
#include "platform/services/windowsystem.h"
#include "platform/translation/translation.h"

namespace {

constexpr int kSwimSteps = 20;
constexpr int kTextShownEvery = 5;

}  // namespace

std::unique_ptr<CBitmapStrip> MakeTadpoleSwimStrip() {
    return std::make_unique<CBitmapStrip>(kSwimmingTadpolePictures);
}

std::unique_ptr<CBitmapStrip> MakeLeapingFrogStrip() {
    return std::make_unique<CBitmapStrip>(kLeapingFrogPictures);
}

std::string TadpoleText(int nTadpoles) {
    std::string strText =
        MUNCHY_TR_N("Level screens", "%d Tadpoles left...", "%d Tadpole left...", nTadpoles);
    // Only the first %d in the translated form is replaced, and a form without one is kept as it
    // is; 3 gives "3 Tadpoles left...".
    if (const auto at = strText.find("%d"); at != std::string::npos) {
        strText.replace(at, 2, std::to_string(nTadpoles));
    }
    return strText;
}

void DrawFrameRepeatedly(CBitmapStrip& strip, CDC* pDC, CPoint at, int nDraws) {
    for (int i = 0; i < nDraws; ++i) {
        strip.DrawFrame(pDC, at.x, at.y);
        // A false pump ends only this call: SwimTadpoleUnderBlinkingText still runs its remaining
        // steps, drawing once per step.
        if (!PumpWindowSystem()) {
            return;
        }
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
