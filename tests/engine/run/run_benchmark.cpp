// Timing of the whole design run (ComputeGroupCapacity) for square grids of anchors under many
// factored combinations: 4 anchors with 10 combinations, 16 with 100 and 36 with 50, 500 and 1000,
// and 1,024 with 200, every anchor resisting tension or every other one (the third argument);
// then 1,000 anchors (a 40 x 25 grid) under 200, all of them or every other one resisting.
// Built, not run by CI; the cost should grow about linearly with the number of combinations.
// Then the sharing of one combination over grids of 100 to 1,000 anchors of which some do not
// resist tension (every other anchor, or all but the two outer rows), which should grow about
// linearly with the anchors; and the run of a row of 4 anchors beside 12 or 16 that do not
// resist tension, against the same with every anchor resisting. Last, bonded anchors of 2,000
// and 10,000 as a grid and as a user layout, whose run's time per anchor should not grow with the
// anchors.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/run/load_distribution.h"
#include "grid_model.h"

#include "tests/fixtures/engine_fixtures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

namespace {

using namespace grendolt;
using grendolt::testing::addCombinations;
using grendolt::testing::buildGridModel;
using grendolt::testing::setRectangularMember;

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

// alongX x alongZ anchors of the sample adhesive (1 in, hef 8) at 6 in, as a grid or with each
// position moved by up to 1.5 in along X and Z (a user layout), in 4,000 psi concrete 27 in
// beyond the outer anchors, under addCombinations' 200 combinations, whose moments leave many
// different sets of anchors in tension.
void buildBondedModel(Main& main, int alongX, int alongZ, bool userLayout) {
    setRectangularMember(main, 6.0f * (alongX - 1) + 54, 6.0f * (alongZ - 1) + 54, 36);
    grendolt::fixtures::setSampleAdhesive(main).TotalNumberOfAnchors =
        static_cast<std::int16_t>(alongX * alongZ);
    collAnchors& group = *main.Anchors();
    group.PatternShape = userLayout ? cvShape::Other : cvShape::Rectangular;
    group.NumAnchorsX = static_cast<std::int16_t>(alongX);
    group.NumAnchorsZ = static_cast<std::int16_t>(alongZ);
    group.SpacingX = 6;
    group.SpacingZ = 6;
    std::uint32_t state = 12345;
    const auto move = [&state, userLayout] {
        state = static_cast<std::uint32_t>((std::uint64_t{state} * 48271u) % 2147483647u);
        return userLayout ? 1.5f * (2.0f * static_cast<float>(state) / 2147483647.0f - 1.0f) : 0.0f;
    };
    std::int16_t id = 1;
    for (int row = 0; row < alongZ; ++row)
        for (int column = 0; column < alongX; ++column, ++id) {
            const float x = 6.0f * column - 3.0f * (alongX - 1) + move();
            const float z = 6.0f * row - 3.0f * (alongZ - 1) + move();
            grendolt::fixtures::addSampleAdhesiveAnchor(group, id, x, z, 8);
        }
    addCombinations(main, 200);
}

// The bonded run's CPU time per anchor, the least of three runs (the machine's other work only
// adds to a run), and that of 10,000 anchors against 2,000 of the same layout where both ran,
// which should stay within 1.5: the run in proportion to its anchors. Beyond it the benchmark
// reports an error.
std::map<bool, double> bondedPerAnchorOf2000;

void bondedRunPerAnchor(benchmark::State& state) {
    const bool userLayout = state.range(2) != 0;
    Main main;
    buildBondedModel(main, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     userLayout);
    const long anchors = main.Anchors()->Count();
    double least = 0; // seconds of CPU time
    for (auto _ : state) {
        const std::clock_t started = std::clock();
        float shearArea = 0;
        float tensileArea = 0;
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
        benchmark::DoNotOptimize(tensileArea);
        const double spent = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        least = least == 0 ? spent : std::min(least, spent);
    }
    const double perAnchor = least / static_cast<double>(anchors);
    state.counters["ms per anchor"] = 1000 * perAnchor;
    if (anchors == 2000) {
        bondedPerAnchorOf2000[userLayout] = perAnchor;
    } else if (bondedPerAnchorOf2000[userLayout] > 0) {
        const double growth = perAnchor / bondedPerAnchorOf2000[userLayout];
        state.counters["against 2,000"] = growth;
        if (growth > 1.5)
            state.SkipWithError("the bonded run grows faster than its anchors");
    }
}

// 2,000 anchors (50 x 40) and 10,000 (100 x 100), each as a grid (0) and a user layout (1).
BENCHMARK(bondedRunPerAnchor)
    ->Args({50, 40, 0})
    ->Args({50, 40, 1})
    ->Args({100, 100, 0})
    ->Args({100, 100, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
