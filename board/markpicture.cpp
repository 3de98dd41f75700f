/*
 * Builds the strips for the right and wrong marks. Each look names a picture, its English words,
 * the rectangle they cover and two colours. MakeMarkStrip paints the translated words over the
 * English ones on the first frame only.
 */
#include "board/markpicture.h"

#include <string>

#include "board/centredtext.h"
#include "platform/drawing/dc.h"
#include "platform/translation/translation.h"

const MarkLook kRightMarkLook = {kRightMarkPicture, MUNCHY_TR_NOOP("Pond", "+5 Pts"),
                                 CRect(10, 34, 114, 70), RGB(255, 244, 170), RGB(226, 36, 36)};
const MarkLook kWrongMarkLook = {kWrongMarkPicture, MUNCHY_TR_NOOP("Pond", "-3 Pts"),
                                 CRect(14, 36, 118, 72), RGB(218, 232, 250), RGB(40, 84, 220)};

std::unique_ptr<CBitmapStrip> MakeMarkStrip(const MarkLook& look, CFont* pFont) {
    auto pStrip = std::make_unique<CBitmapStrip>(look.picture);
    const std::string strWords = TranslatedText("Pond", look.pszWords);
    CBitmap* pPicture = pStrip->m_pFrames[0].get();
    // The strip is returned untouched when the translation equals the English text or the first
    // frame has no picture to paint on.
    if (strWords == look.pszWords || pPicture == nullptr || pPicture->IsNull()) {
        return pStrip;
    }
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* pOldBitmap = dc.SelectObject(pPicture);
    dc.FillSolidRect(look.rcWords, look.crPatch);
    CFont* pOldFont = dc.SelectObject(pFont);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(look.crWords);
    DrawCentredText(&dc, strWords, look.rcWords);
    dc.SelectObject(pOldFont);
    // Putting the old bitmap back takes the picture out of the memory context before the strip is
    // returned.
    dc.SelectObject(pOldBitmap);
    return pStrip;
}
