// Timing of the whole design run (ComputeGroupCapacity) for square grids of anchors under many
// factored combinations: 4 anchors with 10 combinations, 16 with 100 and 36 with 50, 500 and 1000.
// Built, not run by CI; the cost should grow about linearly with the number of combinations.

#include "grid_model.h"

#include <benchmark/benchmark.h>

namespace {

using namespace grendolt;
using grendolt::testing::buildGridModel;

void computeGroupCapacity(benchmark::State& state) {
    Main main;
    buildGridModel(main, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        float shearArea = 0;
        float tensileArea = 0;
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
        benchmark::DoNotOptimize(shearArea);
        benchmark::DoNotOptimize(tensileArea);
    }
    state.SetComplexityN(state.range(1));
}

BENCHMARK(computeGroupCapacity)
    ->Args({2, 10})
    ->Args({4, 100})
    ->Args({6, 50})
    ->Args({6, 500})
    ->Args({6, 1000})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
