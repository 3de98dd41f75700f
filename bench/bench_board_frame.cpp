// One whole composed frame as the view draws it ten times a second: the pond, 20 bugs with
// their labels, 10 frogs, 19 tadpoles, the score ball and the bonus ball; beside it a plain
// copy of a frame's pixels, the yardstick the frame is measured against.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "graphics/bitmapstrip.h"
#include "platform/bitmap.h"
#include "platform/dc.h"
#include "platform/resourceids.h"
#include "sound/soundplayer.h"

namespace {

void BM_ComposedFrame(benchmark::State& state) {
    g_bSoundOn = 0;
    g_random.m_nState = 71;
    CGameBoard board;
    board.NewGame();
    board.m_nLevel = 19;
    board.SetDiduCount(10);
    board.StartLevel();
    board.m_bQuiet = 1;

    CBitmap buffer;
    buffer.CreateCompatibleBitmap(nullptr, 640, 422);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&buffer);
    CBitmapStrip pond(kPondPicture);

    for (auto _ : state) {
        board.m_nBonus = 1'000'000;  // keeps the bonus ball on the pond
        g_fGameClock += 1.0f;
        pond.DrawFrame(&dc, 0, 0);
        board.DrawFrame(&dc);
        benchmark::DoNotOptimize(buffer.Bits());
    }
    state.counters["bugs"] = board.m_nBugs;
}
BENCHMARK(BM_ComposedFrame)->Unit(benchmark::kMicrosecond);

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
