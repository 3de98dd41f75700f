#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/drawing/hugepages.h"

class CDC;

// The bitmap description of the platform's GetBitmap.
struct BITMAP {
    int bmType = 0;
    int bmWidth = 0;
    int bmHeight = 0;
    int bmWidthBytes = 0;
    std::uint16_t bmPlanes = 0;
    std::uint16_t bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// A pixel surface: colour (32 bits a pixel) or monochrome (1 bit a pixel, black or white).
// Colour pixels are stored as 0xFFRRGGBB, the layout of QImage::Format_RGB32, so the view and
// the picture tools can show a surface without converting it. A monochrome pixel is 0 (black)
// or 1 (white).
class CBitmap {
public:
    static constexpr int kMaxSide = 16384;

    CBitmap() = default;
    // A bitmap destroyed while selected leaves its context with the context's own bitmap.
    virtual ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    // Loads bitmap resource `id` of the program; false (and no picture) when there is none.
    // Sides above kMaxSide, and pictures the memory cannot hold, are refused by every
    // creating call.
    bool LoadBitmap(int id);
    // A colour bitmap of the given size, black. `pDC` is only for the platform's signature:
    // every context here is 32-bit colour.
    bool CreateCompatibleBitmap(CDC* pDC, int width, int height);
    // planes 1 and bitsPerPixel 1 give a monochrome bitmap; anything else a colour one.
    bool CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel);
    void DeleteObject();
    // Exchanges the two pictures; which contexts the bitmaps are selected in stays as it was.
    void Swap(CBitmap& other) noexcept;

    int GetBitmap(BITMAP* pBitmap) const;
    bool IsNull() const { return m_nWidth == 0 || m_nHeight == 0; }
    // True while a memory context has this bitmap selected.
    bool IsSelected() const { return m_pSelectedIn != nullptr; }
    bool IsMonochrome() const { return m_bMonochrome; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }

    std::uint32_t* Bits() { return m_pixels.data(); }
    const std::uint32_t* Bits() const { return m_pixels.data(); }
    std::uint32_t Pixel(int x, int y) const { return m_pixels[Index(x, y)]; }
    void SetPixel(int x, int y, std::uint32_t value) { m_pixels[Index(x, y)] = value; }

private:
    friend class CDC;

    bool Allocate(int width, int height, bool bMonochrome, std::uint32_t fill);
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) +
               static_cast<std::size_t>(x);
    }

    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bMonochrome = false;
    std::vector<std::uint32_t, CHugePageAllocator<std::uint32_t>> m_pixels;
    CDC* m_pSelectedIn = nullptr;
};
