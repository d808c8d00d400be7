// Group strip results: the governing strip, parallel shear breakout, the governing combination,
// shear case and direction, and the design ratios of the group entry.

#include "engine/model/breakout.h"
#include "engine/run/shear_run.h"
#include "run_model.h"

#include <utility>
#include <vector>

namespace grendolt::testing {
namespace {

struct Strip {
    float strength;
    float load;
};

std::shared_ptr<collStripResults> stripList(const std::vector<Strip>& strips,
                                            const std::string& direction, float psi6 = 1) {
    auto list = std::make_shared<collStripResults>();
    std::int16_t id = 1;
    for (const auto& s : strips) {
        const float ratio = s.strength > 0 ? s.load / s.strength : 0;
        list->Add(id, direction, s.strength / 2, s.strength, 1, psi6, 1, 1, 100, 150 + id, s.load,
                  ratio, 10, 8, 12, 0, std::to_string(id));
        ++id;
    }
    return list;
}

struct GroupStripModel : RunModel {
    GroupStripModel() : RunModel(cvShape::Rectangular, 30, 30) {
        engineState().gShearBreakOutLoads = std::make_shared<collShearBreakOutLoads>();
    }
    // A resolved combination and its record with the given single-strip lists.
    clsShearBreakOutLoad& record(std::int32_t id, std::shared_ptr<collStripResults> alongX,
                                 std::shared_ptr<collStripResults> alongZ, float shearX = 0,
                                 float shearZ = 0) {
        resolved().Add(id, 0, shearX, shearZ, 0, 0, "1.2D + 1.6L");
        fields().CombIsSeismic.assign(static_cast<std::size_t>(id + 1), false);
        engineState().gShearBreakOutLoads->Add(static_cast<std::int16_t>(id), alongX, alongZ,
                                               std::make_shared<collStripResults>(),
                                               std::make_shared<collStripResults>(), 0, 0);
        return *engineState().gShearBreakOutLoads->Item(id);
    }
    AnchorGroupShearRun shear() { return AnchorGroupShearRun(group()); }
};

clsStripResult& last(const std::shared_ptr<collStripResults>& list) {
    return *list->Item(list->Count());
}

TEST(GroupStrips, GoverningStrip) {
    struct Case {
        const char* direction;
        bool rigid;
        std::vector<Strip> strips;
        float governingStrength; // identifies the strip copied
    };
    const Case cases[] = {
        // The weakest loaded strip; the first of equals.
        {"X", false, {{30, 1}, {20, 1}, {20, 1}}, 20},
        {"X", false, {{30, 1}, {21, 0}, {22, 1}}, 22},
        {"X", false, {{30, 0}, {20, 0}, {25, 0}}, 30},
        // Rigidly connected: the first loaded strip from the back of the shear.
        {"X", true, {{30, 0}, {21, 1}, {22, 1}}, 21},
        {"-X", true, {{30, 0}, {21, 1}, {22, 1}}, 22},
        {"X", true, {{30, 0}, {21, 0}, {22, 0}}, 30},
        {"-X", true, {{30, 0}, {21, 0}, {22, 0}}, 22},
    };
    for (const auto& c : cases) {
        GroupStripModel model;
        model.group().AnchorsRigidlyConnected = c.rigid;
        auto& r = model.record(1, stripList(c.strips, c.direction), stripList({}, "Z"));
        model.shear().BuildGroupStripResults(r, ShearAxis::X);
        ASSERT_EQ(r.GroupStripXResults->Count(), 4);
        const clsStripResult& entry = last(r.GroupStripXResults);
        EXPECT_EQ(entry.ID, 4);
        EXPECT_EQ(entry.ShearDirection, c.direction);
        EXPECT_FLOAT_EQ(entry.GroupStrengthVcbg, c.governingStrength)
            << c.direction << (c.rigid ? " rigid" : "");
        EXPECT_FLOAT_EQ(entry.BasicStrengthVb, c.governingStrength / 2);
        // The copies keep the single values and key.
        EXPECT_FLOAT_EQ(r.GroupStripXResults->Item("2")->GroupStrengthVcbg, c.strips[1].strength);
    }

    // Without strips the group entry stays all zero.
    GroupStripModel model;
    auto& r = model.record(1, stripList({}, "X"), stripList({}, "Z"));
    model.shear().BuildGroupStripResults(r, ShearAxis::X);
    ASSERT_EQ(r.GroupStripXResults->Count(), 1);
    EXPECT_EQ(last(r.GroupStripXResults).GroupStrengthVcbg, 0);
}

TEST(GroupStrips, GroupEntryComparesItsStrengthWithTheWholeShear) {
    // A front strip of strength 21 (as total shear) with its share of 5 of 10 kips: the group
    // entry carries 10 kips and the ratio 10 / 21.
    GroupStripModel model;
    auto& r = model.record(1, stripList({{24, 10}, {21, 5}}, "X"), stripList({}, "Z"), 10);
    model.shear().BuildGroupStripResults(r, ShearAxis::X);
    EXPECT_FLOAT_EQ(last(r.GroupStripXResults).AppliedShearLoad, 10);
    EXPECT_FLOAT_EQ(last(r.GroupStripXResults).AppliedToGroupLoadRatio, 10.0f / 21);
}

TEST(GroupStrips, ParallelBreakout) {
    struct Case {
        bool perpendicular, parallel;
        float otherStrength, otherPsi6;
        float expectedParallel, expectedRatio;
    };
    // Own group entry: strength 20, load 4, ratio 0.2. Parallel = 2 x other / Psi6 (D.6.2.1(c)).
    const Case cases[] = {
        // Only perpendicular: the capacity is written, the ratio stays.
        {true, false, 8, 0.8f, 20, 0.2f},
        // Both: the parallel value only when strictly below 20.
        {true, true, 8, 0.8f, 20, 0.2f},
        {true, true, 8, 1, 16, 0.25f},
        // Only parallel: whenever positive.
        {false, true, 12, 1, 24, 4.0f / 24},
        // A Psi6 of 0 counts as 1.
        {false, true, 5, 0, 10, 0.4f},
    };
    for (const auto& c : cases) {
        GroupStripModel model;
        model.group().ConsiderShearBreakOut = c.perpendicular;
        model.group().ConsiderParallelShearBreakOut = c.parallel;
        auto& r =
            model.record(1, stripList({{20, 4}}, "X"), stripList({{c.otherStrength, 1}}, "Z"));
        model.shear().BuildGroupStripResults(r, ShearAxis::X);
        model.shear().BuildGroupStripResults(r, ShearAxis::Z);
        last(r.GroupStripZResults).ModFactorPsi6 = c.otherPsi6;
        model.shear().ComputeParallelShearBreakout(r, ShearAxis::X);
        const clsStripResult& own = last(r.GroupStripXResults);
        EXPECT_FLOAT_EQ(own.ParallelGroupShearBreakOutCapacity, c.expectedParallel);
        EXPECT_FLOAT_EQ(own.AppliedToGroupLoadRatio, c.expectedRatio);
    }
}

TEST(GroupStrips, ParallelBreakoutChoosesItsStripWithoutEdgeFactors) {
    struct Case {
        float psi6Front, psi6Back;
        float expectedParallel;
    };
    // Other direction: a front strip of strength 20 and a back one of 18 (the group entry's),
    // both loaded, and an unloaded weak strip that never governs. With psi_ed,V = 1.0 the front
    // strip is the weaker (20 < 18 / 0.8 = 22.5): 2 x 20 = 40, not 2 x 18 / 0.8 = 45. With equal
    // factors the group entry's strip stays: 2 x 18 / 0.8 = 45 and 2 x 18 = 36 as before.
    const Case cases[] = {{1, 0.8f, 40}, {0.8f, 0.8f, 45}, {1, 1, 36}};
    for (const auto& c : cases) {
        GroupStripModel model;
        model.group().ConsiderShearBreakOut = true;
        model.group().ConsiderParallelShearBreakOut = true;
        auto other = std::make_shared<collStripResults>();
        const struct {
            float strength, load, psi6;
        } strips[] = {{20, 1, c.psi6Front}, {18, 2, c.psi6Back}, {5, 0, 0.5f}};
        std::int16_t id = 1;
        for (const auto& s : strips) {
            other->Add(id, "Z", 1, s.strength, 1, s.psi6, 1, 1, 100, 150, s.load, 0.1f, 10, 8, 12,
                       0, std::to_string(id));
            ++id;
        }
        auto& r = model.record(1, stripList({{100, 4}}, "X"), other);
        auto shear = model.shear();
        shear.BuildGroupStripResults(r, ShearAxis::X);
        shear.BuildGroupStripResults(r, ShearAxis::Z);
        ASSERT_FLOAT_EQ(last(r.GroupStripZResults).GroupStrengthVcbg, 18);
        shear.ComputeParallelShearBreakout(r, ShearAxis::X);
        EXPECT_FLOAT_EQ(last(r.GroupStripXResults).ParallelGroupShearBreakOutCapacity,
                        c.expectedParallel)
            << c.psi6Front << " " << c.psi6Back;
        EXPECT_FLOAT_EQ(last(r.GroupStripXResults).AppliedToGroupLoadRatio, 4 / c.expectedParallel);

        // The design value of the group entry takes the same strip: x phi 0.7.
        cAnchorCapacity& gc = *model.resolved().Item(1)->GroupCapacity;
        gc.PhiShearBreakoutConcrete = 0.7f;
        gc.SeismicRiskFactor = 1;
        float load = -1, capacity = -1, phi = -1, ratio = -1, parallel = -1;
        shear.ComputeStripInteractionRatios(1, ShearAxis::X, load, capacity, phi, ratio, parallel);
        EXPECT_TRUE(withinHalfPercent(parallel, c.expectedParallel * 0.7));
        EXPECT_TRUE(withinHalfPercent(capacity, c.expectedParallel * 0.7));
    }
}

TEST(GroupStrips, GoverningCombinationCaseAndDirection) {
    // Group ratios over 0.7: combination 1 X 0.35 / 0.7 = 0.5, Z 0.14 / 0.7 = 0.2; combination 2
    // X 0.35 -> 0.5 (equal: the later wins), Z 0.49 -> 0.7.
    GroupStripModel model;
    auto& first = model.record(1, stripList({{20, 7}}, "X"), stripList({{50, 7}}, "Z"));
    auto& second = model.record(2, stripList({{20, 7}}, "X"), stripList({{10, 4.9f}}, "Z"));
    auto shear = model.shear();
    for (auto* r : {&first, &second}) {
        shear.BuildGroupStripResults(*r, ShearAxis::X);
        shear.BuildGroupStripResults(*r, ShearAxis::Z);
    }
    shear.FindMaxStripLoadRatio(ShearAxis::X);
    shear.FindMaxStripLoadRatio(ShearAxis::Z);
    EXPECT_TRUE(withinHalfPercent(first.MaxXShearRatio, 0.5));
    EXPECT_TRUE(withinHalfPercent(first.MaxZShearRatio, 0.2));
    EXPECT_EQ(first.MaxShearRatioXStrip, 2);
    EXPECT_EQ(first.GroupStripXResults->CombWithMaxShearLoadRatio, 2);
    EXPECT_EQ(first.GroupStripXResults->StripWithMaxShearLoadRatio, 2);
    EXPECT_TRUE(withinHalfPercent(first.GroupStripZResults->MaxShearLoadRatioComb, 0.7));
    // The other records' lists keep no group-wide values.
    EXPECT_EQ(second.GroupStripXResults->CombWithMaxShearLoadRatio, 0);

    shear.SetShearDirectionForCombination(model.resolved());
    EXPECT_TRUE(model.resolved().Item(1)->GroupCapacity->UseXEccentricity);
    EXPECT_FALSE(model.resolved().Item(2)->GroupCapacity->UseXEccentricity);

    EXPECT_EQ(shear.FindGoverningStrip(), "Z");
    const auto& loads = *engineState().gShearBreakOutLoads;
    EXPECT_EQ(loads.GoverningLoadCombination, 2);
    EXPECT_EQ(loads.GoverningStrip, 2);
    EXPECT_TRUE(withinHalfPercent(loads.MaxShearLoadRatio, 0.7));

    // A seismic combination (factor 0.75) raises its ratio: 0.35 / (0.7 x 0.75) = 0.666667.
    model.group().SeismicRiskFactor = 2;
    model.resolved().Item(1)->Description = "0.9D + 1.0E (Seismic)";
    model.fields().CombIsSeismic[1] = true;
    shear.FindMaxStripLoadRatio(ShearAxis::X);
    EXPECT_TRUE(withinHalfPercent(first.MaxXShearRatio, 0.666667));
    EXPECT_EQ(first.GroupStripXResults->CombWithMaxShearLoadRatio, 1);
}

TEST(GroupStrips, TiesAndEmptyRuns) {
    // All ratios 0: the last combination and strip 1; equal X and Z: X.
    GroupStripModel model;
    auto& first = model.record(1, stripList({{20, 0}}, "X"), stripList({{20, 0}}, "Z"));
    model.record(2, stripList({{20, 0}}, "X"), stripList({{20, 0}}, "Z"));
    auto shear = model.shear();
    for (long id = 1; id <= 2; ++id) {
        shear.BuildGroupStripResults(*engineState().gShearBreakOutLoads->Item(id), ShearAxis::X);
        shear.BuildGroupStripResults(*engineState().gShearBreakOutLoads->Item(id), ShearAxis::Z);
    }
    shear.FindMaxStripLoadRatio(ShearAxis::X);
    shear.FindMaxStripLoadRatio(ShearAxis::Z);
    EXPECT_EQ(first.GroupStripXResults->CombWithMaxShearLoadRatio, 2);
    EXPECT_EQ(first.GroupStripXResults->StripWithMaxShearLoadRatio, 1);
    shear.SetShearDirectionForCombination(model.resolved());
    EXPECT_TRUE(model.resolved().Item(1)->GroupCapacity->UseXEccentricity);
    EXPECT_EQ(shear.FindGoverningStrip(), "X");

    // No records: nothing is governing.
    engineState().gShearBreakOutLoads = std::make_shared<collShearBreakOutLoads>();
    EXPECT_EQ(shear.FindGoverningStrip(), "");
    EXPECT_EQ(engineState().gShearBreakOutLoads->GoverningLoadCombination, 0);
}

TEST(GroupStrips, DesignRatiosOfTheGroupEntry) {
    struct Case {
        bool perpendicular, parallel;
        float strength, load, otherStrength;
        float capacity, ratio;
    };
    // phi 0.7, seismic factor 1. Own capacity 20 x 0.7 = 14; parallel = 2 x other x 0.7.
    const Case cases[] = {
        {true, false, 20, 7, 5, 14, 0.5f},
        // Parallel 2 x 5 x 0.7 = 7 < 14: governs with both flags.
        {true, true, 20, 7, 5, 7, 1},
        // Parallel 2 x 15 x 0.7 = 21 > 14: the perpendicular value stays.
        {true, true, 20, 7, 15, 14, 0.5f},
        {false, true, 20, 7, 15, 21, 7.0f / 21},
        // No strength at all under a load: the failing ratio.
        {true, false, 0, 7, 5, 0, kFailingRatio},
        {true, false, 0, 0, 5, 0, 0},
    };
    for (const auto& c : cases) {
        GroupStripModel model;
        model.group().ConsiderShearBreakOut = c.perpendicular;
        model.group().ConsiderParallelShearBreakOut = c.parallel;
        auto& r = model.record(1, stripList({{c.strength, c.load}}, "X"),
                               stripList({{c.otherStrength, 1}}, "Z"));
        model.shear().BuildGroupStripResults(r, ShearAxis::X);
        model.shear().BuildGroupStripResults(r, ShearAxis::Z);
        cAnchorCapacity& gc = *model.resolved().Item(1)->GroupCapacity;
        gc.PhiShearBreakoutConcrete = 0.7f;
        gc.SeismicRiskFactor = 1;
        float load = -1, capacity = -1, phi = -1, ratio = -1, parallel = -1;
        model.shear().ComputeStripInteractionRatios(1, ShearAxis::X, load, capacity, phi, ratio,
                                                    parallel);
        EXPECT_FLOAT_EQ(load, c.load);
        EXPECT_FLOAT_EQ(phi, 0.7f);
        EXPECT_TRUE(withinHalfPercent(capacity, c.capacity))
            << c.strength << " " << c.otherStrength;
        EXPECT_TRUE(withinHalfPercent(ratio, c.ratio)) << c.strength << " " << c.otherStrength;
    }
}

} // namespace
} // namespace grendolt::testing
