#include <benchmark/benchmark.h>

#include "board/gameboard.h"
#include "equations/random.h"

namespace {

// The biggest deal of a game: twenty bugs over ten frogs, as at level 19 and above.
void BM_MakeLevelEquationsTwentyBugs(benchmark::State& state) {
    g_random.m_nState = 42;
    CGameBoard board;
    board.m_nLevel = 19;
    board.SetDiduCount(CGameBoard::kMaxFrogs);
    for (auto _ : state) {
        board.m_nBugs = CGameBoard::kMaxBugs;
        board.MakeLevelEquations();
        benchmark::DoNotOptimize(board.m_nBugsToEat);
    }
}
BENCHMARK(BM_MakeLevelEquationsTwentyBugs);

}  // namespace

BENCHMARK_MAIN();
