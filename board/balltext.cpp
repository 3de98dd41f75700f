/*
 * Draws a value centred in a score ball's rectangle, and shrinks the font only when the text has
 * at least kWideDigits digits and is wider than the ball's room inside its side margins. The
 * shrink selects a temporary font, rebuilds it one pixel smaller per pass until the text fits or
 * kSmallestPixels is reached, then draws and reselects the old font.
 */
#include "board/balltext.h"

#include <algorithm>
#include <cctype>

#include "board/centredtext.h"
#include "platform/drawing/dc.h"
#include "platform/drawing/font.h"

namespace {

constexpr int kWideDigits = 6;
// The ball's picture is round: its text keeps this far from the rectangle's sides.
constexpr int kSideMargin = 6;
constexpr int kSmallestPixels = 6;

bool IsWide(CDC* pDC, const std::string& strText, int nRoom) {
    const auto nDigits = std::count_if(strText.begin(), strText.end(),
                                       [](unsigned char c) { return std::isdigit(c) != 0; });
    return nDigits >= kWideDigits && pDC->GetTextWidth(strText) > nRoom;
}

}  // namespace

void DrawBallText(CDC* pDC, const std::string& strText, const CRect& rc) {
    const int nRoom = rc.Width() - 2 * kSideMargin;
    if (!IsWide(pDC, strText, nRoom)) {
        DrawCentredText(pDC, strText, rc);
        return;
    }
    const CFont* pFont = pDC->GetCurrentFont();
    // With no font selected, or a null one, the stock size is taken as the starting size.
    const int nPixels =
        pFont != nullptr && !pFont->IsNull() ? pFont->PixelSize() : CFont::kStockPixels;
    CFont smaller;
    CFont* pOld = pDC->SelectObject(&smaller);
    // For a 20-pixel font this tries 19 down to 6; when none fits, the text is drawn at 6 pixels.
    for (int n = nPixels - 1; n >= kSmallestPixels; --n) {
        smaller.CreateSizedLike(pFont, n);
        if (pDC->GetTextWidth(strText) <= nRoom) {
            break;
        }
    }
    DrawCentredText(pDC, strText, rc);
    pDC->SelectObject(pOld);
}
