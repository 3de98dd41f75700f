#pragma once

#include <string>

#include "platform/drawing/dc.h"
#include "platform/drawing/geometry.h"

// Every text of the pond: one line, centred both ways in its rectangle, in the context's font,
// colour and background mode.
inline void DrawCentredText(CDC* pDC, const std::string& strText, CRect rc) {
    pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Lines split at '\n', each centred across the rectangle, stacked from its top.
inline void DrawCentredLines(CDC* pDC, const std::string& strText, CRect rc) {
    pDC->DrawText(strText, &rc, DT_CENTER | DT_VCENTER);
}
