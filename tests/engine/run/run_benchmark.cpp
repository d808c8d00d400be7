// Timing of the whole design run (ComputeGroupCapacity) for square grids of anchors under many
// factored combinations: 4 anchors with 10 combinations, 16 with 100 and 36 with 50, 500 and 1000,
// and 1,024 with 200, every anchor resisting tension or every other one (the third argument).
// Built, not run by CI; the cost should grow about linearly with the number of combinations.
// Then the sharing of one combination over grids of 100 to 1,000 anchors of which some do not
// resist tension (every other anchor, or all but the two outer rows), which should grow about
// linearly with the anchors.

#include "engine/run/load_distribution.h"
#include "grid_model.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace grendolt;
using grendolt::testing::buildGridModel;

void computeGroupCapacity(benchmark::State& state) {
    Main main;
    buildGridModel(main, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   state.range(2) != 0);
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
    ->Args({2, 10, 0})
    ->Args({4, 100, 0})
    ->Args({6, 50, 0})
    ->Args({6, 500, 0})
    ->Args({6, 1000, 0})
    ->Args({32, 200, 0})
    ->Args({32, 200, 1})
    ->Unit(benchmark::kMillisecond);

// A grid of 40 anchors along X at 6 in, as many rows along Z as the anchors need; pattern 0
// leaves every other anchor not resisting tension, pattern 1 all but the first and last rows.
void shareOverUntickedAnchors(benchmark::State& state) {
    const int anchors = static_cast<int>(state.range(0));
    const int rows = anchors / 40;
    std::vector<AnchorSupport> supports;
    for (int i = 0; i < anchors; ++i) {
        const int row = i / 40;
        const bool resists =
            state.range(1) == 0 ? i % 2 == 0 : row == 0 || row == rows - 1;
        supports.push_back({6.0 * (i % 40), 6.0 * row, resists});
    }
    const LoadSharing sharing(supports);
    for (auto _ : state) {
        CombinationSharing shared = sharing.share(-100, 50, -80);
        benchmark::DoNotOptimize(shared);
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(shareOverUntickedAnchors)
    ->ArgsProduct({{120, 400, 1000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
