// A design run leaves the same results, bit for bit, however many runs came before it in the
// process and whatever they designed: the three end-to-end fixtures and a 36-anchor grid under 500
// combinations, each run twice on its model, in one order and then the other, against a run of
// the same model on a fresh engine (a new thread, whose engine state is its own).

#include "engine/model/breakout.h"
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

std::string stripValues(const collStripResults& list) {
    std::string text;
    for (const auto& strip : list)
        text += std::to_string(strip->ID) + " " + strip->ShearDirection + " " +
                std::to_string(strip->GroupStrengthVcbg) + " " +
                std::to_string(strip->AppliedShearLoad) + ";";
    return text;
}

// The shear breakout values of a record's strip results, in order.
std::string recordValues(const clsShearBreakOutLoad& record) {
    std::string text;
    for (const auto* list : {&record.StripXResults, &record.StripZResults,
                             &record.GroupStripXResults, &record.GroupStripZResults})
        text += stripValues(**list) + "|";
    return text;
}

std::string breakoutValues(const collShearBreakOutLoads& loads) {
    std::string text;
    for (const auto& record : loads)
        text += recordValues(*record);
    return text;
}

// A run fills the breakout records of the run before again only where nobody holds them: what a
// result still holds (all the records, one record or one list of one) keeps its values through
// the next run of other loads, and that run still equals one on a fresh engine.
TEST(RunRepeat, BreakoutRecordsStillHeldKeepTheirValuesThroughTheNextRun) {
    auto doubleTheShears = [](Main& main) {
        for (const auto& combination : *main.UltimateLoads()) {
            combination->ShearX *= 2;
            combination->ShearZ *= 2;
        }
    };
    std::string fresh;
    std::thread([&] {
        Main main;
        buildGridModel(main, 3, 12);
        doubleTheShears(main);
        fresh = runOnce(main);
    }).join();

    enum class Held { AllRecords, OneRecord, OneList };
    for (const Held held : {Held::AllRecords, Held::OneRecord, Held::OneList}) {
        Main main;
        buildGridModel(main, 3, 12);
        runOnce(main);
        std::shared_ptr<collShearBreakOutLoads> loads = main.Anchors()->oShearBreakOutObject();
        ASSERT_TRUE(loads);
        std::shared_ptr<clsShearBreakOutLoad> record = loads->Item(5);
        std::shared_ptr<collStripResults> list = record->GroupStripXResults;
        const std::string allBefore = breakoutValues(*loads);
        const std::string recordBefore = recordValues(*record);
        const std::string listBefore = stripValues(*list);
        if (held != Held::AllRecords)
            loads.reset();
        if (held == Held::OneList)
            record.reset();

        doubleTheShears(main);
        const std::string snapshot = runOnce(main);
        EXPECT_TRUE(snapshot == fresh) << firstDifference(fresh, snapshot);
        EXPECT_NE(breakoutValues(*main.Anchors()->oShearBreakOutObject()), allBefore);
        if (loads) {
            EXPECT_EQ(breakoutValues(*loads), allBefore);
        }
        if (record) {
            EXPECT_EQ(recordValues(*record), recordBefore);
        }
        EXPECT_EQ(stripValues(*list), listBefore);
    }
}

} // namespace
} // namespace grendolt::testing
