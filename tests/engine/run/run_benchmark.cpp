// Timing of the whole design run (ComputeGroupCapacity) for square grids of anchors under many
// factored combinations: 4 anchors with 10 combinations, 16 with 100 and 36 with 50, 500 and 1000,
// and 1,024 with 200, every anchor resisting tension or every other one (the third argument);
// then 1,000 anchors (a 40 x 25 grid) under 200, all of them or every other one resisting.
// Built, not run by CI; the cost should grow about linearly with the number of combinations.
// Then the sharing of one combination over grids of 100 to 1,000 anchors of which some do not
// resist tension (every other anchor, or all but the two outer rows), which should grow about
// linearly with the anchors; and the run of a row of 4 anchors beside 12 or 16 that do not
// resist tension, against the same with every anchor resisting.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/run/load_distribution.h"
#include "grid_model.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace grendolt;
using grendolt::testing::buildGridModel;

void timeDesignRuns(benchmark::State& state, Main& main) {
    for (auto _ : state) {
        float shearArea = 0;
        float tensileArea = 0;
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
        benchmark::DoNotOptimize(shearArea);
        benchmark::DoNotOptimize(tensileArea);
    }
}

void computeGroupCapacity(benchmark::State& state) {
    Main main;
    buildGridModel(main, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   state.range(2) != 0);
    timeDesignRuns(state, main);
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

// 1,000 anchors, a 40 x 25 grid at 6 in in a footing 27 in beyond the outer anchors, under 200
// combinations: every anchor resisting tension (0) or every other one (1), which should take no
// more than twice the first.
void thousandAnchors(benchmark::State& state) {
    Main main;
    grendolt::testing::buildGridModel(main, 40, 25, 6 * 39 + 54, 6 * 24 + 54, 200,
                                      state.range(0) != 0);
    timeDesignRuns(state, main);
}

BENCHMARK(thousandAnchors)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A grid of 40 anchors along X at 6 in, as many rows along Z as the anchors need; pattern 0
// leaves every other anchor not resisting tension, pattern 1 all but the first and last rows.
void shareOverUntickedAnchors(benchmark::State& state) {
    const int anchors = static_cast<int>(state.range(0));
    const int rows = anchors / 40;
    std::vector<AnchorSupport> supports;
    for (int i = 0; i < anchors; ++i) {
        const int row = i / 40;
        const bool resists = state.range(1) == 0 ? i % 2 == 0 : row == 0 || row == rows - 1;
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

// A row of 4 resisting anchors at 6 in along X with rows of 4 more above it (Z 6, 12, ...), none
// of which resists tension (the second argument 0) or every one of them (1), in a 96 x 96 in
// footing, under 200 combinations of tension at the centroid, above the row, and a moment that
// pulls the far rows: no set of the anchors carries any of them, and the run should take no more
// than twice the same design with every anchor ticked.
void rowBesideUntickedAnchors(benchmark::State& state) {
    Main main;
    grendolt::testing::setRectangularMember(main, 96, 96, 24);
    collAnchors& group = *main.Anchors();
    group.PatternShape = cvShape::Other;
    const int anchors = 4 + static_cast<int>(state.range(0));
    for (int i = 0; i < anchors; ++i)
        group.Add(static_cast<std::int16_t>(i + 1), static_cast<float>(6 * (i % 4) - 9),
                  static_cast<float>(6 * (i / 4)), 58, 36, 1, 10, "F1554", 0.334f,
                  cvInstallMethod::CastIn, 0, i < 4 || state.range(1) != 0, true, 8, 0.75f, 0.5f,
                  cvAnchorType::HeadedBolt);
    for (int c = 1; c <= 200; ++c)
        main.UltimateLoads()->Add(c, -5.0f - 0.1f * static_cast<float>(c), 0, 0,
                                  -1.0f - 0.02f * static_cast<float>(c), 0, "1.2D + 1.6L");
    timeDesignRuns(state, main);
}

BENCHMARK(rowBesideUntickedAnchors)->ArgsProduct({{12, 16}, {0, 1}})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
