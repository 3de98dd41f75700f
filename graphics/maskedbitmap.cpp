#include "graphics/maskedbitmap.h"

bool CMaskedBitmap::LoadFromResource(int id) {
    m_bMaskReady = 0;
    m_bmXor.DeleteObject();
    m_runs = CMaskRuns();
    return LoadBitmap(id);
}

void CMaskedBitmap::DrawOpaque(CDC* pDC, int x, int y) {
    DrawOpaquePart(pDC, x, y, CRect(x, y, x + Width(), y + Height()));
}

void CMaskedBitmap::DrawOpaquePart(CDC* pDC, int x, int y, const CRect& rcPart) {
    if (pDC == nullptr || IsNull()) {
        return;
    }
    if (m_bOpaqueReady == 0) {
        m_dcOpaque.CreateCompatibleDC(pDC);
        m_bOpaqueReady = 1;
    }
    // The block transfer clips the part to the picture, so no pixel outside it is touched.
    CBitmap* pOldOpaque = m_dcOpaque.SelectObject(this);
    pDC->BitBlt(rcPart.left, rcPart.top, rcPart.Width(), rcPart.Height(), &m_dcOpaque,
                rcPart.left - x, rcPart.top - y, SRCCOPY);
    m_dcOpaque.SelectObject(pOldOpaque);
}

void CMaskedBitmap::DrawTransparent(CDC* pDC, int x, int y, COLORREF crKey) {
    if (pDC == nullptr || IsNull()) {
        return;
    }
    if (m_bMaskReady == 0) {
        BuildMask(pDC, crKey);
        m_bMaskReady = 1;
    }
    pDC->BlitMasked(x, y, m_bmXor, m_runs);
}

// Once per frame: the mask by colour-to-monochrome conversion against the key, then the
// picture with the mask's white cleared to black, and the runs the mask leaves to draw. The
// contexts go with this call, so nothing stays selected.
void CMaskedBitmap::BuildMask(CDC* pDC, COLORREF crKey) {
    CDC dcImage;
    CDC dcMask;
    CDC dcXor;
    CBitmap bmMask;
    dcImage.CreateCompatibleDC(pDC);
    dcMask.CreateCompatibleDC(pDC);
    dcXor.CreateCompatibleDC(pDC);
    CBitmap* pOldImage = dcImage.SelectObject(this);

    bmMask.CreateBitmap(Width(), Height(), 1, 1);
    CBitmap* pOldMask = dcMask.SelectObject(&bmMask);
    dcImage.SetBkColor(crKey);
    dcMask.BitBlt(0, 0, Width(), Height(), &dcImage, 0, 0, SRCCOPY);

    m_bmXor.CreateCompatibleBitmap(&dcImage, Width(), Height());
    CBitmap* pOldXor = dcXor.SelectObject(&m_bmXor);
    dcXor.BitBlt(0, 0, Width(), Height(), &dcImage, 0, 0, SRCCOPY);
    dcXor.BitBlt(0, 0, Width(), Height(), &dcMask, 0, 0, DSTANDNOTSRC);

    dcXor.SelectObject(pOldXor);
    dcMask.SelectObject(pOldMask);
    dcImage.SelectObject(pOldImage);
    m_runs = CMaskRuns(m_bmXor, bmMask);
}
