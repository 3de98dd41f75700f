#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/drawing/bitmap.h"
#include "platform/drawing/font.h"
#include "platform/drawing/gdi.h"
#include "platform/drawing/geometry.h"

class CMaskRuns;
class CWindowSurface;

// A drawing context: a selected bitmap to draw on, with a text colour, background colour and
// mode, a font and a pen. Block transfers are clipped to both surfaces. Drawing on a context
// with no usable bitmap does nothing.
// A context has a scale k (1 to kMaxScale): every coordinate, size, font size and pen width it
// is given is in the game's own units and is drawn k times as large on the selected bitmap,
// which is then k times the size of the picture it stands for. What a context reports back
// (text heights and widths, the areas it drew) is in the game's units again, the same at every
// scale; texts keep their layout and only their glyphs are sharper.
class CDC {
public:
    static constexpr int kMaxScale = 16;
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A memory context with the scale of `pDC` (1 for none). It starts with a 1 by 1
    // monochrome bitmap selected, as on the platform the game was made for.
    bool CreateCompatibleDC(CDC* pDC);
    void DeleteDC();

    int Scale() const { return m_nScale; }
    // A scale out of 1 to kMaxScale is clamped into it.
    void SetScale(int nScale);

    // Each returns the object selected before (nullptr for the context's own initial one).
    // Selecting nullptr puts the context's own bitmap back. A bitmap selected here leaves any
    // other memory context it was selected in, which gets its own bitmap back.
    CBitmap* SelectObject(CBitmap* pBitmap);
    CFont* SelectObject(CFont* pFont);
    // nullptr while the stock font is selected.
    CFont* GetCurrentFont() const { return m_pFont; }
    CPen* SelectObject(CPen* pPen);
    CBitmap* GetCurrentBitmap() const { return m_pBitmap; }

    // The source's coordinates are scaled by the source context's scale, the rest by this one's.
    // Raster operations: SRCCOPY, SRCAND, SRCINVERT, DSTANDNOTSRC. A monochrome source drawn
    // onto colour turns its black into this context's text colour and its white into this
    // context's background colour; a colour source drawn onto monochrome gives white where a
    // pixel equals the source context's background colour and black elsewhere.
    // False, drawing nothing, for another operation or a context without a usable bitmap.
    bool BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                std::uint32_t dwRop);
    // The result of SRCAND with the monochrome mask that `runs` were made from and then
    // SRCINVERT with `xorImage` (in pixels, already at this context's scale), both at (0, 0),
    // onto this context at (x, y) with the default
    // colours of a fresh memory context: where the mask is white the destination XOR the
    // picture, elsewhere the picture. Touches only the pixels the runs change; no allocation.
    // False when the two do not fit together or there is no target.
    bool BlitMasked(int x, int y, const CBitmap& xorImage, const CMaskRuns& runs);
    // Also makes `color` the background colour, as on the platform the game was made for.
    void FillSolidRect(const CRect& rc, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);

    // Halves the brightness of every colour pixel in the rectangle, clipped to the surface.
    void DarkenRect(const CRect& rc);

    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int nBkMode);

    // Formats: DT_CENTER, DT_VCENTER, DT_SINGLELINE. Without DT_SINGLELINE the lines are split
    // at '\n' and stacked from the top of the rectangle. Texts are Windows-1252. Drawn clipped
    // to the rectangle, on colour bitmaps only. Returns the height of the text drawn. Virtual so
    // that a context can also keep the texts it was given.
    virtual int DrawText(const std::string& text, CRect* lpRect, unsigned nFormat);
    // The width in pixels of one line of text in the selected font.
    int GetTextWidth(const std::string& text) const;

    CPoint MoveTo(int x, int y);
    bool LineTo(int x, int y);

    int GetMapMode() const { return m_nMapMode; }
    int SetMapMode(int nMapMode);

protected:
    // Called after every drawing operation with the area it may have changed, in the game's
    // units; a window context presents that area.
    virtual void Drawn(const CRect&) {}
    // After a fill of `rc` that changed the pixels within `changed` (empty when it changed
    // none). By default the whole fill counts as drawn.
    virtual void Filled(const CRect& rc, const CRect& changed);

    CBitmap* m_pBitmap = nullptr;
    // What SelectObject(nullptr) selects: the memory context's own bitmap, a window's picture.
    CBitmap* m_pHome = nullptr;

private:
    friend class CBitmap;

    void ReleaseBitmap(CBitmap* pBitmap);
    CBitmap* Target() const;
    // Both take and give pixels of the selected bitmap.
    void DrawnClipped(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom);
    void DrawnPixels(const CRect& rc);
    void FilledPixels(const CRect& rc, const CRect& changed);
    std::int64_t Scaled(std::int64_t value) const { return value * m_nScale; }
    CRect ToPixels(const CRect& rc) const;
    CRect ToUnits(const CRect& pixels) const;
    void DrawLine(CPoint from, CPoint to);
    // Both in the selected bitmap's pixels with a font already at this context's scale.
    void DrawTextPixels(const std::string& text, const CRect& rc, unsigned nFormat,
                        const CFont* pFont);
    void DrawTextDirect(const std::string& text, const CRect& rc, unsigned nFormat,
                        const CFont* pFont);

    CBitmap m_bmInitial;
    CFont* m_pFont = nullptr;
    CPen* m_pPen = nullptr;
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(255, 255, 255);
    int m_nBkMode = OPAQUE;
    int m_nMapMode = MM_TEXT;
    int m_nScale = 1;
    CPoint m_ptPen;
};

// The picture a window shows, width by height in the game's units and Scale() times that in
// pixels. Whoever owns the window sets the presenter, which is asked to show a changed area (in
// the game's units) at once. It must outlive the window contexts made on it.
class CWindowSurface {
public:
    CWindowSurface(int width, int height);

    CBitmap& Picture() { return m_picture; }
    const CBitmap& Picture() const { return m_picture; }
    int Scale() const { return m_nScale; }
    // A new picture at another scale, black. False, keeping the old picture and scale, when
    // the new one cannot be made.
    bool SetScale(int nScale);
    void SetPresenter(std::function<void(const CRect&)> presenter);
    void Present(const CRect& rc);

private:
    int m_nWidth;
    int m_nHeight;
    int m_nScale = 1;
    CBitmap m_picture;
    std::function<void(const CRect&)> m_presenter;
};

// A context that draws straight onto a window's surface, at its scale, and presents every
// drawing at once.
class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWindowSurface& surface);

protected:
    void Drawn(const CRect& rc) override;
    // Only what a fill changed is presented: the screen already shows the rest.
    void Filled(const CRect& rc, const CRect& changed) override;

private:
    CWindowSurface& m_surface;
};
