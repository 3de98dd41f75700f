// Costs of the drawing that every frame repeats: the pond background, each bug, each label.
#include <benchmark/benchmark.h>

#include "graphics/maskedbitmap.h"
#include "platform/drawing/dc.h"
#include "platform/services/resourceids.h"

namespace {

// Holds a 640 by 480 bitmap selected into a memory context; the bitmap is created before it is
// selected, and both live through the benchmark loop.
struct Screen {
    CBitmap bitmap;
    CDC dc;
    Screen() {
        bitmap.CreateCompatibleBitmap(nullptr, 640, 480);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
    }
};

void BM_OpaquePondBackground(benchmark::State& state) {
    Screen screen;
    CMaskedBitmap pond;
    // The picture is loaded once, outside the loop, so only the drawing is timed.
    pond.LoadFromResource(kPondPicture.first);
    for (auto _ : state) {
        pond.DrawOpaque(&screen.dc, 0, 0);
        benchmark::DoNotOptimize(screen.bitmap.Bits());
    }
}
BENCHMARK(BM_OpaquePondBackground);

void BM_TransparentBug140x102(benchmark::State& state) {
    Screen screen;
    CMaskedBitmap bug;
    bug.LoadFromResource(kLadybirdPictures.first);
    for (auto _ : state) {
        // White is the colour treated as transparent; the bug is drawn at the same place every
        // pass.
        bug.DrawTransparent(&screen.dc, 250, 180, RGB(255, 255, 255));
        benchmark::DoNotOptimize(screen.bitmap.Bits());
    }
}
BENCHMARK(BM_TransparentBug140x102);

void BM_BugLabel(benchmark::State& state) {
    Screen screen;
    CFont font;
    // 190 is in tenths of a point, so the font is 19 points; transparent mode leaves only the
    // glyphs to draw.
    font.CreatePointFont(190, "palatino bold");
    screen.dc.SelectObject(&font);
    screen.dc.SetBkMode(TRANSPARENT);
    for (auto _ : state) {
        CRect rc(250, 200, 390, 240);
        // DoNotOptimize keeps the height DrawText returns, so the call is not dropped.
        benchmark::DoNotOptimize(
            screen.dc.DrawText("7 x a", &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    }
}
BENCHMARK(BM_BugLabel);

}  // namespace
