// A design run leaves the same results, bit for bit, however many runs came before it in the
// process and whatever they designed: the three end-to-end fixtures and a 36-anchor grid under 500
// combinations, each run twice on its model, in one order and then the other, against a run of
// the same model on a fresh engine (a new thread, whose engine state is its own).

#include "grid_model.h"
#include "run_snapshot.h"
#include "tests/fixtures/engine_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace grendolt::testing {
namespace {

struct NamedModel {
    const char* name;
    std::function<void(Main&)> build;
};

std::vector<NamedModel> models() {
    return {{"fourAnchorPedestal", fixtures::fourAnchorPedestal},
            {"eightAnchorBoltCircle", fixtures::eightAnchorBoltCircle},
            {"bondedGrid", fixtures::bondedGrid},
            {"grid36x500", [](Main& main) { buildGridModel(main, 6, 500); }}};
}

std::string runOnce(Main& main) {
    float shearArea = -1;
    float tensileArea = -1;
    main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    return snapshotOfRun(main, shearArea, tensileArea);
}

// The first line at which two snapshots part, for the failure message.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t at = 0;
    while (at < expected.size() && at < actual.size() && expected[at] == actual[at])
        ++at;
    const std::size_t line = expected.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "expected " + expected.substr(from, expected.find('\n', from) - from) + ", got " +
           actual.substr(from, actual.find('\n', from) - from);
}

TEST(RunRepeat, EveryRunEqualsARunOnAFreshEngine) {
    const std::vector<NamedModel> all = models();
    std::vector<std::string> fresh(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        std::thread([&] {
            Main main;
            all[i].build(main);
            fresh[i] = runOnce(main);
        }).join();

    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < all.size(); ++i)
        order.push_back(i);
    for (const bool reversed : {false, true}) {
        for (std::size_t step = 0; step < order.size(); ++step) {
            const std::size_t i = reversed ? order[order.size() - 1 - step] : order[step];
            Main main;
            all[i].build(main);
            for (int run = 1; run <= 2; ++run) {
                const std::string snapshot = runOnce(main);
                EXPECT_TRUE(snapshot == fresh[i])
                    << all[i].name << (reversed ? " (reversed order)" : "") << " run " << run
                    << ": " << firstDifference(fresh[i], snapshot);
            }
        }
    }
}

} // namespace
} // namespace grendolt::testing
