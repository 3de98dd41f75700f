#include "board/wrongbugnote.h"

#include <algorithm>

#include "board/centredtext.h"
#include "board/labelsprite.h"
#include "board/pond.h"
#include "platform/drawing/colours.h"
#include "platform/drawing/dc.h"

namespace {

// The cloud fills its 128-pixel picture from the left; its middle is 50 pixels down.
constexpr int kCloudRight = 124;
constexpr int kCloudMiddle = 50;
constexpr int kGap = 4;
constexpr int kNoteHeight = 40;
// The ink the pictures are outlined in: the note reads on sky, water and bugs alike.
constexpr COLORREF kInk = RGB(48, 34, 26);
constexpr int kOutline = 2;

// Right of the cloud where it fits, else left of it; never outside the pond.
CRect NoteRect(CPoint ptMark, int nWidth) {
    int nLeft = ptMark.x + kCloudRight + kGap;
    if (nLeft + nWidth > kPondRect.right) {
        nLeft = ptMark.x - kGap - nWidth;
    }
    nLeft = std::clamp(nLeft, kPondRect.left, std::max(kPondRect.left, kPondRect.right - nWidth));
    const int nTop = std::clamp(ptMark.y + kCloudMiddle - kNoteHeight / 2, kPondRect.top,
                                kPondRect.bottom - kNoteHeight);
    return CRect(nLeft, nTop, nLeft + nWidth, nTop + kNoteHeight);
}

}  // namespace

void CWrongBugNote::Show(const CLabelSprite& bug, CPoint ptMark) {
    m_strText = bug.m_strLabel + " = " + std::to_string(bug.m_nValue);
    m_ptMark = ptMark;
    m_nFrames = kFrames;
}

bool CWrongBugNote::CountFrame() {
    if (m_nFrames <= 0) {
        return false;
    }
    --m_nFrames;
    return true;
}

void CWrongBugNote::Draw(CDC* pDC) const {
    const CRect rc = NoteRect(m_ptMark, pDC->GetTextWidth(m_strText) + 2 * kGap);
    pDC->SetTextColor(kInk);
    for (int dy = -kOutline; dy <= kOutline; dy += kOutline) {
        for (int dx = -kOutline; dx <= kOutline; dx += kOutline) {
            DrawCentredText(pDC, m_strText,
                            CRect(rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy));
        }
    }
    pDC->SetTextColor(kWhite);
    DrawCentredText(pDC, m_strText, rc);
}
