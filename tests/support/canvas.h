#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/drawing/dc.h"

// A memory context with its own bitmap, for tests that draw.
struct Canvas {
    CBitmap bitmap;
    CDC dc;

    // Colour pixels 0xFFRRGGBB, or monochrome 0/1, all `fill`.
    Canvas(int width, int height, std::uint32_t fill, bool bMonochrome = false) {
        if (bMonochrome) {
            bitmap.CreateBitmap(width, height, 1, 1);
        } else {
            bitmap.CreateCompatibleBitmap(nullptr, width, height);
        }
        std::fill(bitmap.Bits(), bitmap.Bits() + width * height, fill);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
    }

    // One row of pixels, left to right.
    void SetRow(int y, std::initializer_list<std::uint32_t> pixels) {
        int x = 0;
        for (const std::uint32_t p : pixels) {
            bitmap.SetPixel(x++, y, p);
        }
    }
    std::vector<std::uint32_t> Row(int y) const {
        return {bitmap.Bits() + y * bitmap.Width(), bitmap.Bits() + (y + 1) * bitmap.Width()};
    }
};
