/*
 * Each id loads into a fixed slot, and drawing uses the slot that m_nCurrent indexes; StepFrame
 * moves that index by m_nStep and turns it back at either end.
 */
#include "graphics/bitmapstrip.h"

#include <cstdint>

CBitmapStrip::CBitmapStrip(std::initializer_list<int> ids) {
    int position = 0;
    for (const int id : ids) {
        AddFrame(position++, id);
    }
}

CBitmapStrip::CBitmapStrip(PictureRun run) {
    for (int position = 0; position < run.frames; ++position) {
        AddFrame(position, run.Frame(position));
    }
}

// Positions past 21 are dropped. An id of 0 leaves its slot empty and is not counted.
void CBitmapStrip::AddFrame(int position, int id) {
    if (position >= kMaxIds || id == 0) {
        return;
    }
    auto frame = std::make_unique<CMaskedBitmap>();
    frame->LoadFromResource(id);
    m_pFrames[static_cast<std::size_t>(position)] = std::move(frame);
    ++m_nFrames;
}

CBitmapStrip::~CBitmapStrip() = default;

CMaskedBitmap* CBitmapStrip::CurrentFrame() const {
    // An index outside the 30 slots, or an empty slot, gives null, so the draw methods draw
    // nothing.
    if (m_nCurrent < 0 || static_cast<std::size_t>(m_nCurrent) >= m_pFrames.size()) {
        return nullptr;
    }
    return m_pFrames[static_cast<std::size_t>(m_nCurrent)].get();
}

void CBitmapStrip::DrawFrameKeyed(CDC* pDC, int x, int y, COLORREF crKey) {
    if (CMaskedBitmap* pFrame = CurrentFrame()) {
        pFrame->DrawTransparent(pDC, x, y, crKey);
    }
}

void CBitmapStrip::DrawFrame(CDC* pDC, int x, int y) {
    if (CMaskedBitmap* pFrame = CurrentFrame()) {
        pFrame->DrawOpaque(pDC, x, y);
    }
}

void CBitmapStrip::DrawFramePart(CDC* pDC, int x, int y, const CRect& rcPart) {
    if (CMaskedBitmap* pFrame = CurrentFrame()) {
        pFrame->DrawOpaquePart(pDC, x, y, rcPart);
    }
}

// In unsigned arithmetic: the counter and step are public and may hold anything.
int CBitmapStrip::StepFrame() {
    // The sum wraps instead of overflowing.
    m_nCurrent = static_cast<int>(static_cast<std::uint32_t>(m_nCurrent) +
                                  static_cast<std::uint32_t>(m_nStep));
    // With 3 frames at 2 and a step of 1, the index reaches 3, is set back to 2 and the step
    // becomes -1, so frame 2 shows twice. With no frames, both tests fire and the index stays 0.
    if (m_nCurrent >= m_nFrames) {
        m_nCurrent = m_nFrames - 1;
        m_nStep = Reversed(m_nStep);
    }
    if (m_nCurrent < 0) {
        m_nCurrent = 0;
        m_nStep = Reversed(m_nStep);
    }
    return m_nCurrent;
}

// Going through unsigned, INT_MIN reverses to itself instead of overflowing.
int CBitmapStrip::Reversed(int nStep) {
    return static_cast<int>(0u - static_cast<std::uint32_t>(nStep));
}
