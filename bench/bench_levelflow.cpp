// The level end and the level screens with the real clock on a window context, as a player
// sees them: how many drawing passes the level end counts, the bug bonus base that follows,
// and how long each screen holds the window. Each runs once: they take seconds by design.
#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <memory>
#include <string>

#include "board/gameboard.h"
#include "board/pond.h"
#include "equations/random.h"
#include "platform/drawing/dc.h"
#include "sound/soundplayer.h"

namespace {

// Keeps the count the level end writes on its total ball as "D: n".
class CountReadingDC : public CWindowDC {
public:
    using CWindowDC::CWindowDC;
    int DrawText(const std::string& text, CRect* lpRect, unsigned nFormat) override {
        if (text.starts_with("D: ")) {
            m_nCount = std::stoi(text.substr(3));
        }
        return CWindowDC::DrawText(text, lpRect, nFormat);
    }
    int m_nCount = 0;
};

// A window whose presenting copies each changed area to a screen image, as a window would.
struct OffscreenWindow {
    OffscreenWindow() : screen(kPondWidth, kPondHeight, QImage::Format_RGB32) {
        surface.SetPresenter([this](const CRect& rc) {
            const QImage picture(reinterpret_cast<const uchar*>(surface.Picture().Bits()),
                                 kPondWidth, kPondHeight, kPondWidth * 4, QImage::Format_RGB32);
            for (int y = rc.top; y < rc.bottom; ++y) {
                std::copy(picture.constScanLine(y) + rc.left * 4,
                          picture.constScanLine(y) + rc.right * 4,
                          screen.scanLine(y) + rc.left * 4);
            }
        });
    }
    CWindowSurface surface{kPondWidth, kPondHeight};
    QImage screen;
    CountReadingDC dc{surface};
};

std::unique_ptr<CGameBoard> NewBoard() {
    g_bSoundOn = 0;
    g_random.m_nState = 5;
    auto pBoard = std::make_unique<CGameBoard>();
    pBoard->NewGame();
    pBoard->SetupLevel(2, 2);
    return pBoard;
}

// A typical level end of turn 5: twelve bugs, two wrong clicks, the bonuses of a quick player.
void BM_LevelEnd(benchmark::State& state) {
    auto pBoard = NewBoard();
    OffscreenWindow window;
    for (auto _ : state) {
        pBoard->m_nLevel = 5;
        pBoard->SetDiduCount(6);
        pBoard->m_nBugs = 12;
        pBoard->m_nNetRight = 10;
        pBoard->m_nBonus = 600;
        pBoard->m_nAccuracyBonus = 45;
        pBoard->m_nTadpolesLeft = 14;
        pBoard->ShowLevelScore(&window.dc);
    }
    state.counters["count"] = window.dc.m_nCount;
    state.counters["bug_bonus_base"] = pBoard->m_nBugBonusBase;
}
BENCHMARK(BM_LevelEnd)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_Screen(benchmark::State& state, void (CGameBoard::*show)(CDC*)) {
    auto pBoard = NewBoard();
    OffscreenWindow window;
    for (auto _ : state) {
        (pBoard.get()->*show)(&window.dc);
    }
}
BENCHMARK_CAPTURE(BM_Screen, Intro, &CGameBoard::ShowLevelIntro)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Screen, Credits, &CGameBoard::ShowCredits)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Screen, PerfectGame, &CGameBoard::ShowPerfectGame)
    ->Iterations(1)
    ->Repetitions(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
