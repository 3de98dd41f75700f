#include <benchmark/benchmark.h>

#include <string>

#include "equations/eqngen.h"
#include "equations/random.h"

namespace {

// Targets cycle through the frog numbers a level deals (1 to 81 with the default terms).
void BM_MakeEquation(benchmark::State& state) {
    CEqnGen gen;
    gen.m_bThreeTerm = static_cast<int>(state.range(0));
    g_random.m_nState = 1;
    std::string text;
    int target = 0;
    for (auto _ : state) {
        target = target % 81 + 1;
        benchmark::DoNotOptimize(gen.MakeEquation(target, text));
    }
}
BENCHMARK(BM_MakeEquation)->ArgName("threeTerm")->Arg(0)->Arg(1);

// The slowest search: 79 passes the bounds for a product but has no factors within 1..9, so
// every try runs out of draws.
void BM_MakeEquationUnreachable(benchmark::State& state) {
    CEqnGen gen;
    gen.m_bThreeTerm = static_cast<int>(state.range(0));
    g_random.m_nState = 1;
    std::string text;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gen.MakeEquation(79, text));
    }
}
BENCHMARK(BM_MakeEquationUnreachable)->ArgName("threeTerm")->Arg(0)->Arg(1);

// Three-term equations do not change random problems; the flag shows that it costs nothing.
void BM_MakeProblem(benchmark::State& state) {
    CEqnGen gen;
    gen.m_bThreeTerm = static_cast<int>(state.range(0));
    g_random.m_nState = 1;
    std::string text;
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(gen.MakeProblem(value, text));
    }
}
BENCHMARK(BM_MakeProblem)->ArgName("threeTerm")->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
