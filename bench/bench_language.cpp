// What a translation adds to the start: putting the language in use (its compiled
// translation read from the program's resources) and a first pond frame whose texts are looked
// up in it, against the same start in English.
#include <benchmark/benchmark.h>

#include "app/shell/language.h"
#include "board/gameboard.h"
#include "board/globals.h"
#include "equations/random.h"
#include "platform/drawing/bitmap.h"
#include "platform/drawing/dc.h"
#include "sound/soundplayer.h"

namespace {

void StartToFirstFrame(benchmark::State& state, const char* code) {
    g_bSoundOn = 0;
    CBitmap picture;
    picture.CreateCompatibleBitmap(nullptr, 640, 422);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
    for (auto _ : state) {
        g_random.m_nState = 71;
        g_fGameClock = 0.0f;
        UseLanguage(code);
        CGameBoard board;
        board.NewGame();
        board.StartLevel();
        board.m_bQuiet = 1;
        board.DrawFrame(&dc);
        benchmark::DoNotOptimize(picture.Bits());
        state.PauseTiming();
        UseLanguage(kEnglish);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(StartToFirstFrame, English, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, German, "de")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstFrame, French, "fr")->Unit(benchmark::kMillisecond);

}  // namespace
