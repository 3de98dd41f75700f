#pragma once

#include <cstdint>

#include "platform/drawing/geometry.h"

// A colour as a stored colour pixel: 0xFFRRGGBB, always opaque.
constexpr std::uint32_t ToPixel(COLORREF color) {
    return 0xFF000000 | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}
