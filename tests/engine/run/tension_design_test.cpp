// Design tensile strengths: phi per mode, the governing concrete mode and its tie rule, anchor
// reinforcement, the seismic strength factor by seismic risk and on steel by code edition, the
// steel element load factor, and
// the post-installed and bonded phi choices.

#include "tension_test_model.h"

#include <string>

using namespace grendolt;
using grendolt::testing::postInstalledAnchor;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

struct Nominal {
    float steel, breakout, pullout, sideFace;
};

// One resolved combination with the given nominal group strengths, designed.
cAnchorCapacity& design(RunModel& model, const Nominal& nominal,
                        const std::string& description = "1.2D + 1.6L") {
    cLoads& combination = *model.resolved().Add(1, -10, 0, 0, 0, 0, description);
    AnchorGroupRunFields& fields = model.fields();
    fields.CombIsSeismic.assign(2, false);
    fields.CombIsShortTerm.assign(2, false);
    AnchorGroupTensionRun tension(model.group());
    tension.IsSeismicCombination(combination);
    cAnchorCapacity& gc = *combination.GroupCapacity;
    gc.TensileSteelStrength = nominal.steel;
    gc.TensileConcBreakOutStrength = nominal.breakout;
    gc.TensilePullOutStrength = nominal.pullout;
    gc.TensileConcSideFaceBlowoutStrength = nominal.sideFace;
    tension.ComputeDesignTensileStrengths(model.resolved());
    return gc;
}

} // namespace

TEST(DesignTension, GoverningModeOfCastInAnchors) {
    // Cast-in, condition B: steel phi 0.75, concrete phi 0.70 for every concrete mode.
    struct Case {
        const char* what;
        Nominal nominal;
        bool reinforced;
        const char* keyword;
        float capacity;
        float phi;
    };
    const Case cases[] = {
        // Pullout 0.7 x 10 = 7 ties with breakout 7: pullout is the mode named.
        {"tie", {40, 10, 10, 0}, false, "PULLOUT", 7, 0.7f},
        // Breakout 7 below pullout 14 and side-face 8.4.
        {"breakout", {40, 10, 20, 12}, false, "TENSILECONCBREAKOUT", 7, 0.7f},
        // Side-face 0.7 x 9 = 6.3 below breakout 7.
        {"side-face", {40, 10, 20, 9}, false, "SIDEFACEBLOWOUT", 6.3f, 0.7f},
        // Steel 0.75 x 8 = 6 below every concrete mode.
        {"steel", {8, 10, 20, 0}, false, "TENSILESTEEL", 6, 0.75f},
        // Anchor reinforcement (condition A): breakout never counts, pullout 0.7 x 20 = 14.
        {"reinforced", {40, 10, 20, 0}, true, "PULLOUT", 14, 0.7f},
        // ... and side-face 0.75 x 12 = 9 (condition A) below pullout.
        {"reinforced side-face", {40, 10, 20, 12}, true, "SIDEFACEBLOWOUT", 9, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 100, 100);
        model.anchor(1, 0, 0);
        model.group().ConsiderTensileReinf = c.reinforced;
        const cAnchorCapacity& gc = design(model, c.nominal);
        EXPECT_EQ(gc.GovernTensileConcStrength, c.keyword);
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, c.capacity));
        EXPECT_FLOAT_EQ(gc.GoverningPhiForTension, c.phi);
        EXPECT_FLOAT_EQ(gc.GroupTensileSteelStrength, 0.75f * c.nominal.steel);
        EXPECT_EQ(model.fields().CombDesignConcreteTension[0], 0);
        EXPECT_TRUE(
            withinHalfPercent(model.fields().CombDesignSteelTension[1], 0.75 * c.nominal.steel));
    }
}

TEST(DesignTension, SeismicStrengthFactor) {
    // Breakout 10 (phi 0.7) governs; pullout and steel are large.
    struct Case {
        const char* what;
        const char* description;
        float risk;
        bool forDuctility;
        float factor;
    };
    const Case cases[] = {
        {"risk 2, ductility", "Dead + 0.7 EQ", 2, true, 0.3f},
        {"risk 1", "1.2D+1.0EQ", 1, false, 0.75f},
        {"risk 0", "Dead + 0.7 EQ", 0, true, 1},
        // No seismic risk chosen (-1) leaves the strengths whole, as risk 0 does.
        {"risk unset", "Dead + 0.7 EQ", -1, false, 1},
        {"not seismic", "Frequent live", 2, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 100, 100);
        model.anchor(1, 0, 0);
        model.group().SeismicRiskFactor = c.risk;
        model.group().ConsiderSeismicFactorForDuctility = c.forDuctility;
        const cAnchorCapacity& gc = design(model, {100, 10, 100, 0}, c.description);
        EXPECT_FLOAT_EQ(gc.SeismicRiskFactor, c.factor);
        EXPECT_TRUE(withinHalfPercent(gc.GroupTensileConcBreakoutStrength, 7 * c.factor));
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 7 * c.factor));
        // The governing mode is chosen without the seismic factor.
        EXPECT_TRUE(withinHalfPercent(gc.GroupTensileConcStrengthForDuctility, 7));
    }
}

TEST(DesignTension, SeismicFactorOnSteelByEdition) {
    // Steel 40 x phi 0.75 = 30 governs beside breakout 0.7 x 100 = 70. ACI 318-02 and -05 D.3.3.3
    // take every mode as 0.75 phi Nn; -08 D.3.3.3 reduces the concrete modes only. The 0.4
    // alternative (-05 D.3.3.5, -08 D.3.3.6) takes 0.4 times the strength of D.3.3.3: steel
    // 0.4 x 0.75 = 0.3 under -02 and -05, 0.4 under -08.
    struct Case {
        const char* code;
        bool forDuctility;
        float risk;
        const char* description;
        float steelFactor;
        float concreteFactor;
    };
    const Case cases[] = {
        {kAci318Edition2008, false, 2, "1.2D + 1.0EQ", 1, 0.75f},
        {kAci318Edition2005, false, 2, "1.2D + 1.0EQ", 0.75f, 0.75f},
        {kAci318Edition2002, false, 1, "1.2D + 1.0EQ", 0.75f, 0.75f},
        {kAci318Edition2008, true, 2, "1.2D + 1.0EQ", 0.4f, 0.3f},
        {kAci318Edition2005, true, 2, "1.2D + 1.0EQ", 0.3f, 0.3f},
        // Not seismic, or no seismic risk: nothing reduced under any edition.
        {kAci318Edition2005, true, 2, "1.2D + 1.6L", 1, 1},
        {kAci318Edition2005, false, 0, "1.2D + 1.0EQ", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.forDuctility ? " with 0.4 " : " ") + c.description);
        RunModel model(cvShape::Rectangular, 100, 100, c.code);
        model.anchor(1, 0, 0);
        model.group().SeismicRiskFactor = c.risk;
        model.group().ConsiderSeismicFactorForDuctility = c.forDuctility;
        const cAnchorCapacity& gc = design(model, {40, 100, 100, 0}, c.description);
        EXPECT_FLOAT_EQ(gc.SeismicSteelFactor, c.steelFactor);
        EXPECT_FLOAT_EQ(gc.SeismicRiskFactor, c.concreteFactor);
        EXPECT_TRUE(withinHalfPercent(gc.GroupTensileSteelStrength, 30 * c.steelFactor));
        EXPECT_TRUE(
            withinHalfPercent(model.fields().CombDesignSteelTension[1], 30 * c.steelFactor));
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 30 * c.steelFactor));
        // Ductility compares the strengths without the seismic factor (D.3.3.4).
        EXPECT_FLOAT_EQ(gc.GroupTensileSteelStrengthForDuctility, 30);
    }
}

TEST(DesignTension, SteelElementLoadFactor) {
    const struct {
        const char* description;
        float loadFactor;
        float expected;
        float risk;
    } cases[] = {
        {"Dead + EQ", 0.5f, 30, 2}, // below 1: never divides
        {"Dead + EQ", 2, 15, 2},    // 0.75 x 40 / 2 (318-08: no 0.75 on steel)
        {"1.2D + 1.6L", 2, 30, 2},  // not seismic
        {"Dead + EQ", 2, 30, 0},    // no seismic risk: no seismic combination
    };
    for (const auto& c : cases) {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.anchor(1, 0, 0);
        model.group().SteelElementLoadFactor = c.loadFactor;
        model.group().SeismicRiskFactor = c.risk;
        const cAnchorCapacity& gc = design(model, {40, 100, 100, 0}, c.description);
        EXPECT_FLOAT_EQ(gc.GroupTensileSteelStrength, c.expected) << c.description;
        EXPECT_FLOAT_EQ(gc.GroupTensileSteelStrengthForDuctility, 30);
    }
}

TEST(DesignTension, PostInstalledAnchors) {
    // Mechanical, category 1, condition B: breakout and pullout phi 0.65.
    {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.main.StrengthReductionFactors()->SpecificAnchorType =
            cvAnchorType::PostInstalledMechanical;
        postInstalledAnchor(model, 1, 0, 0, 4, cvAnchorType::PostInstalledMechanical);
        model.group().setPostInstallCategory(1);
        // Equal design pullout and breakout 6.5; side-face has no phi and no strength.
        const cAnchorCapacity& gc = design(model, {100, 10, 10, 5});
        EXPECT_EQ(gc.GovernTensileConcStrength, "PULLOUT");
        EXPECT_EQ(gc.GroupTensileSidefaceBlowoutStrength, 0);
        EXPECT_EQ(gc.PhiTensileConcreteSidefaceBlowout, 0);
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 6.5));
    }
    // A product without a pullout strength: pullout does not count.
    {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.main.StrengthReductionFactors()->SpecificAnchorType =
            cvAnchorType::PostInstalledMechanical;
        postInstalledAnchor(model, 1, 0, 0, 4, cvAnchorType::PostInstalledMechanical);
        model.group().setPostInstallCategory(2);
        // Category 2: breakout phi 0.55.
        const cAnchorCapacity& gc = design(model, {100, 10, 0, 0});
        EXPECT_EQ(gc.GovernTensileConcStrength, "TENSILECONCBREAKOUT");
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 5.5));
        EXPECT_FLOAT_EQ(gc.PhiTensileConcrete, 0.55f);
    }
    // Bonded, condition B, no user factors: pullout phi 0.55 x 0.45 = 0.2475.
    {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.main.StrengthReductionFactors()->SpecificAnchorType =
            cvAnchorType::PostInstalledBonded;
        postInstalledAnchor(model, 1, 0, 0, 4, cvAnchorType::PostInstalledBonded);
        const cAnchorCapacity& gc = design(model, {100, 10, 10, 0});
        EXPECT_TRUE(withinHalfPercent(gc.PhiTensileConcretePullout, 0.2475));
        EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 2.475));
    }
}
