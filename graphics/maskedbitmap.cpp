#include "graphics/maskedbitmap.h"

#include "platform/drawing/scaledpicture.h"

bool CMaskedBitmap::LoadFromResource(int id) {
    m_bMaskReady = 0;
    m_bmXor.DeleteObject();
    m_runs = CMaskRuns();
    m_pScaled.reset();
    m_nScaledAt = 0;
    m_nId = id;
    return LoadBitmap(id);
}

CBitmap* CMaskedBitmap::PictureAt(int nScale) {
    if (nScale == 1) {
        m_pScaled.reset();
        m_nScaledAt = 0;
        return this;
    }
    if (m_nScaledAt != nScale) {
        m_pScaled = ScaledPicture(m_nId, nScale);
        m_nScaledAt = nScale;
    }
    return m_pScaled.get();
}

void CMaskedBitmap::DrawOpaque(CDC* pDC, int x, int y) {
    DrawOpaquePart(pDC, x, y, CRect(x, y, x + Width(), y + Height()));
}

void CMaskedBitmap::DrawOpaquePart(CDC* pDC, int x, int y, const CRect& rcPart) {
    if (pDC == nullptr || IsNull()) {
        return;
    }
    CBitmap* pPicture = PictureAt(pDC->Scale());
    if (pPicture == nullptr) {
        return;
    }
    if (m_bOpaqueReady == 0) {
        m_dcOpaque.CreateCompatibleDC(pDC);
        m_bOpaqueReady = 1;
    }
    m_dcOpaque.SetScale(pDC->Scale());
    // The block transfer clips the part to the picture, so no pixel outside it is touched.
    CBitmap* pOldOpaque = m_dcOpaque.SelectObject(pPicture);
    pDC->BitBlt(rcPart.left, rcPart.top, rcPart.Width(), rcPart.Height(), &m_dcOpaque,
                rcPart.left - x, rcPart.top - y, SRCCOPY);
    m_dcOpaque.SelectObject(pOldOpaque);
}

void CMaskedBitmap::DrawTransparent(CDC* pDC, int x, int y, COLORREF crKey) {
    if (pDC == nullptr || IsNull()) {
        return;
    }
    if (m_bMaskReady == 0) {
        m_crMaskKey = crKey;
    }
    if (m_bMaskReady == 0 || m_nMaskScale != pDC->Scale()) {
        CBitmap* pPicture = PictureAt(pDC->Scale());
        if (pPicture == nullptr) {
            return;
        }
        BuildMask(*pPicture, m_crMaskKey);
        m_bMaskReady = 1;
        m_nMaskScale = pDC->Scale();
        // A picture only ever drawn through its mask keeps no copy of its own at a scale.
        if (m_bOpaqueReady == 0) {
            m_pScaled.reset();
            m_nScaledAt = 0;
        }
    }
    pDC->BlitMasked(x, y, m_bmXor, m_runs);
}

// Once per frame and scale: the mask by colour-to-monochrome conversion against the key, then
// the picture with the mask's white cleared to black, and the runs the mask leaves to draw, all
// in the picture's own pixels. The contexts go with this call, so nothing stays selected.
void CMaskedBitmap::BuildMask(CBitmap& picture, COLORREF crKey) {
    const int nWidth = picture.Width();
    const int nHeight = picture.Height();
    CDC dcImage;
    CDC dcMask;
    CDC dcXor;
    CBitmap bmMask;
    dcImage.CreateCompatibleDC(nullptr);
    dcMask.CreateCompatibleDC(nullptr);
    dcXor.CreateCompatibleDC(nullptr);
    CBitmap* pOldImage = dcImage.SelectObject(&picture);

    bmMask.CreateBitmap(nWidth, nHeight, 1, 1);
    CBitmap* pOldMask = dcMask.SelectObject(&bmMask);
    dcImage.SetBkColor(crKey);
    dcMask.BitBlt(0, 0, nWidth, nHeight, &dcImage, 0, 0, SRCCOPY);

    m_bmXor.CreateCompatibleBitmap(&dcImage, nWidth, nHeight);
    CBitmap* pOldXor = dcXor.SelectObject(&m_bmXor);
    dcXor.BitBlt(0, 0, nWidth, nHeight, &dcImage, 0, 0, SRCCOPY);
    dcXor.BitBlt(0, 0, nWidth, nHeight, &dcMask, 0, 0, DSTANDNOTSRC);

    dcXor.SelectObject(pOldXor);
    dcMask.SelectObject(pOldMask);
    dcImage.SelectObject(pOldImage);
    m_runs = CMaskRuns(m_bmXor, bmMask);
}
