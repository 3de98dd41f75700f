// One whole composed frame as the view draws it ten times a second: the pond, 20 bugs with
// their labels, 10 frogs, 19 tadpoles, the score ball and the bonus ball; beside it a plain
// copy of a frame's pixels, the yardstick the frame is measured against.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "app/view/damagedc.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "board/pond.h"
#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "platform/services/resourceids.h"
#include "sound/soundplayer.h"

namespace {

// A board in the middle of level 19, drawn on `dc` once per frame after `putBack`.
template <class PutBack>
void ComposeFrames(benchmark::State& state, CDC& dc, PutBack putBack) {
    g_bSoundOn = 0;
    g_random.m_nState = 71;
    CGameBoard board;
    board.NewGame();
    board.m_nLevel = 19;
    board.SetDiduCount(10);
    board.StartLevel();
    board.m_bQuiet = 1;
    for (auto _ : state) {
        board.m_nBonus = 1'000'000;  // keeps the bonus ball on the pond
        g_fGameClock += 1.0f;
        putBack();
        board.DrawFrame(&dc);
        benchmark::DoNotOptimize(dc.GetCurrentBitmap()->Bits());
    }
    state.counters["bugs"] = board.m_nBugs;
}

struct Canvas {
    Canvas() {
        buffer.CreateCompatibleBitmap(nullptr, kPondWidth, kPondHeight);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&buffer);
    }
    CBitmap buffer;
    CDamageDC dc;
    CBitmapStrip pond{kPondPicture};
};

// As the view composes: the pond is put back only on the tiles the last frame drew.
void BM_ComposedFrame(benchmark::State& state) {
    Canvas canvas;
    canvas.pond.DrawFrame(&canvas.dc, 0, 0);
    canvas.dc.TakeDamage();
    ComposeFrames(state, canvas.dc, [&] {
        for (const CRect& rc : canvas.dc.TakeDamage().Rects()) {
            canvas.pond.DrawFramePart(&canvas.dc, 0, 0, rc);
        }
        canvas.dc.TakeDamage();
    });
}
BENCHMARK(BM_ComposedFrame)->Unit(benchmark::kMicrosecond);

// The whole pond drawn under every frame, for comparison.
void BM_ComposedFrameWholePond(benchmark::State& state) {
    Canvas canvas;
    ComposeFrames(state, canvas.dc, [&] { canvas.pond.DrawFrame(&canvas.dc, 0, 0); });
}
BENCHMARK(BM_ComposedFrameWholePond)->Unit(benchmark::kMicrosecond);

void BM_FrameMemcpy(benchmark::State& state) {
    const std::vector<std::uint32_t> from(640 * 422, 0x00336699);
    std::vector<std::uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof from[0]);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
