#include <benchmark/benchmark.h>

#include <algorithm>

#include "board/gameboard.h"
#include "equations/random.h"

namespace {

// A fair deal of level nLevel as a player who won every level before it meets it; the
// counters report the attempts the deals took, on average and at most.
void BM_FairDeal(benchmark::State& state) {
    const int nLevel = static_cast<int>(state.range(0));
    g_random.m_nState = 42;
    CGameBoard board;
    board.m_bFairDeal = 1;
    board.m_nLevel = nLevel;
    board.SetDiduCount(std::min(nLevel + 1, CGameBoard::kMaxFrogs));
    board.m_bPlayHard = 1;
    board.StartLevel();
    const int nBugs = board.m_nBugs;
    long nTries = 0;
    int nMostTries = 0;
    for (auto _ : state) {
        board.m_nBugs = nBugs;
        board.MakeLevelEquations();
        nTries += board.m_nFairDealTries;
        nMostTries = std::max(nMostTries, board.m_nFairDealTries);
    }
    state.counters["tries"] =
        benchmark::Counter(static_cast<double>(nTries), benchmark::Counter::kAvgIterations);
    state.counters["most_tries"] = nMostTries;
    state.counters["bugs"] = nBugs;
}
BENCHMARK(BM_FairDeal)->Arg(1)->Arg(5)->Arg(10)->Arg(19)->Unit(benchmark::kMicrosecond);

// The usual deal of the same biggest level, to compare.
void BM_UsualDeal(benchmark::State& state) {
    g_random.m_nState = 42;
    CGameBoard board;
    board.m_nLevel = 19;
    board.SetDiduCount(CGameBoard::kMaxFrogs);
    board.m_bPlayHard = 1;
    board.StartLevel();
    const int nBugs = board.m_nBugs;
    for (auto _ : state) {
        board.m_nBugs = nBugs;
        board.MakeLevelEquations();
        benchmark::DoNotOptimize(board.m_nBugsToEat);
    }
}
BENCHMARK(BM_UsualDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
