// Design shear strengths and the governing shear mode, the interaction ratios with the governing
// combinations, the failing ratio of a load on no strength, and the ductility of the connection.

#include "engine/model/strength_reduction.h"
#include "engine/run/shear_run.h"
#include "run_model.h"

#include <memory>

namespace grendolt::testing {
namespace {

// Phi of a cast-in anchor, condition B unless shear reinforcement is considered (D.4.4): steel
// in shear 0.65, concrete breakout 0.70 (0.75 in condition A), pryout 0.70.
struct DesignModel : RunModel {
    DesignModel() : RunModel(cvShape::Rectangular, 40, 40) {
        group().PatternShape = cvShape::Octagonal;
        anchor(1, 0, 0);
    }
    cAnchorCapacity& combination(std::int32_t id, float steel, float breakout, float pryout,
                                 const std::string& description = "1.2D + 1.6L") {
        auto& c = *resolved().Add(id, -10, 6, 0, 0, 0, description);
        cAnchorCapacity& gc = *c.GroupCapacity;
        gc.ShearSteelStrength = steel;
        gc.ShearConcBreakOutStrength = breakout;
        gc.ShearConcBreakOutStrengthX = breakout;
        gc.ShearParallelConcBreakOutStrengthX = 2 * breakout;
        gc.ShearConcPryOutStrength = pryout;
        fields().CombIsSeismic.resize(static_cast<std::size_t>(id + 1), false);
        fields().CombIsSeismic[static_cast<std::size_t>(id)] =
            description.find("EQ") != std::string::npos;
        return gc;
    }
    void design() { AnchorGroupShearRun(group()).ComputeDesignShearStrengths(resolved()); }
};

TEST(DesignShear, GoverningMode) {
    struct Case {
        bool breakoutFlag, parallelFlag, reinforcement;
        float steel, breakout, pryout;
        const char* mode;
        double capacity, phi;
    };
    const Case cases[] = {
        // Neither breakout flag: pryout 30 x 0.7 = 21 below steel 40 x 0.65 = 26.
        {false, false, false, 40, 20, 30, "PRYOUT", 21, 0.7},
        // Breakout 20 x 0.7 = 14 below pryout 21.
        {true, false, false, 40, 20, 30, "SHEARCONCBREAKOUT", 14, 0.7},
        {false, true, false, 40, 20, 30, "SHEARCONCBREAKOUT", 14, 0.7},
        // Equal breakout and pryout: breakout.
        {true, false, false, 40, 30, 30, "SHEARCONCBREAKOUT", 21, 0.7},
        // Shear reinforcement takes breakout: pryout 21 governs.
        {true, false, true, 40, 20, 30, "PRYOUT", 21, 0.7},
        // Steel 20 x 0.65 = 13 strictly below concrete 14.
        {true, false, false, 20, 20, 30, "SHEARSTEEL", 13, 0.65},
    };
    for (const auto& c : cases) {
        DesignModel model;
        model.group().ConsiderShearBreakOut = c.breakoutFlag;
        model.group().ConsiderParallelShearBreakOut = c.parallelFlag;
        model.group().ConsiderShearReinf = c.reinforcement;
        cAnchorCapacity& gc = model.combination(1, c.steel, c.breakout, c.pryout);
        model.design();
        EXPECT_EQ(gc.GovernShearConcStrength, c.mode) << c.steel << " " << c.breakout;
        EXPECT_TRUE(withinHalfPercent(gc.GovernShearCapacity, c.capacity)) << c.mode;
        EXPECT_TRUE(withinHalfPercent(gc.GoverningPhiForShear, c.phi)) << c.mode;
    }
    // Equal steel and concrete strengths (the user's steel phi 0.7: 20 x 0.7 both): concrete.
    DesignModel model;
    model.group().ConsiderShearBreakOut = true;
    model.main.StrengthReductionFactors()->ShearLoadDuctileSteelPhiFactor = 0.7f;
    cAnchorCapacity& gc = model.combination(1, 20, 20, 30);
    model.design();
    EXPECT_EQ(gc.GovernShearConcStrength, "SHEARCONCBREAKOUT");
    EXPECT_FLOAT_EQ(gc.GroupShearSteelStrength, gc.GovernShearCapacity);
}

TEST(DesignShear, SeismicAndSteelElementFactors) {
    DesignModel model;
    model.group().ConsiderShearBreakOut = true;
    model.group().SeismicRiskFactor = 2;
    model.group().SteelElementLoadFactor = 1.25f;
    cAnchorCapacity& plain = model.combination(1, 40, 20, 30);
    cAnchorCapacity& seismic = model.combination(2, 40, 20, 30, "0.9D + 1.0EQ");
    model.design();
    // Not seismic: steel 26 undivided, breakout 14, factor 1.
    EXPECT_TRUE(withinHalfPercent(plain.GroupShearSteelStrength, 26));
    EXPECT_FLOAT_EQ(plain.SeismicRiskFactor, 1);
    // Seismic: steel 26 / 1.25 = 20.8, its ductility value 26; breakout 14 x 0.75 = 10.5 and the
    // directional values carry phi and the factor (20 -> 10.5, parallel 40 -> 21); pryout 21 x
    // 0.75 = 15.75; the ductility value of concrete 14 has no seismic factor.
    EXPECT_TRUE(withinHalfPercent(seismic.GroupShearSteelStrength, 20.8));
    EXPECT_TRUE(withinHalfPercent(seismic.GroupShearSteelStrengthForDuctility, 26));
    EXPECT_TRUE(withinHalfPercent(seismic.GroupShearConcBreakOutStrength, 10.5));
    EXPECT_TRUE(withinHalfPercent(seismic.ShearConcBreakOutStrengthX, 10.5));
    EXPECT_TRUE(withinHalfPercent(seismic.ShearParallelConcBreakOutStrengthX, 21));
    EXPECT_TRUE(withinHalfPercent(seismic.GroupShearPryoutStrength, 15.75));
    EXPECT_TRUE(withinHalfPercent(seismic.GroupShearConcStrengthForDuctility, 14));
    EXPECT_TRUE(withinHalfPercent(seismic.GovernShearCapacity, 10.5));

    // ACI 318-05 D.3.3.3 takes the steel as 0.75 phi Vsa as well: 26 / 1.25 x 0.75 = 15.6; the
    // 0.4 alternative (D.3.3.5) 0.4 of that, 6.24. The ductility value keeps 26.
    for (const bool alternative : {false, true}) {
        DesignModel earlier;
        earlier.main.Concrete()->AnchorDesignCode = kAci318Edition2005;
        earlier.group().SeismicRiskFactor = 2;
        earlier.group().ConsiderSeismicFactorForDuctility = alternative;
        earlier.group().SteelElementLoadFactor = 1.25f;
        cAnchorCapacity& gravity = earlier.combination(1, 40, 20, 30);
        cAnchorCapacity& quake = earlier.combination(2, 40, 20, 30, "0.9D + 1.0EQ");
        earlier.design();
        const double factor = alternative ? 0.3 : 0.75;
        EXPECT_TRUE(withinHalfPercent(gravity.GroupShearSteelStrength, 26));
        EXPECT_FLOAT_EQ(gravity.SeismicSteelFactor, 1);
        EXPECT_TRUE(withinHalfPercent(quake.GroupShearSteelStrength, 20.8 * factor));
        EXPECT_FLOAT_EQ(quake.SeismicSteelFactor, static_cast<float>(factor));
        EXPECT_TRUE(withinHalfPercent(quake.GroupShearSteelStrengthForDuctility, 26));
    }

    // A factor below 1 never divides.
    DesignModel other;
    other.group().SteelElementLoadFactor = 0.9f;
    cAnchorCapacity& gc = other.combination(1, 40, 20, 30, "0.9D + 1.0EQ");
    other.design();
    EXPECT_TRUE(withinHalfPercent(gc.GroupShearSteelStrength, 26));
}

TEST(InteractionRatios, LoadRatioAndFailingRatio) {
    EXPECT_FLOAT_EQ(AnchorGroupShearRun::GetLoadRatio(20, -5), 0.25f);
    // A load on a capacity of zero or below fails; no load, no ratio.
    EXPECT_EQ(AnchorGroupShearRun::GetLoadRatio(0, 5), kFailingRatio);
    EXPECT_EQ(AnchorGroupShearRun::GetLoadRatio(-3, 5), kFailingRatio);
    EXPECT_EQ(AnchorGroupShearRun::GetLoadRatio(0, 0), 0);
}

TEST(InteractionRatios, RatiosAndGoverningCombinations) {
    DesignModel model;
    struct Comb {
        float axial, shearX, shearZ, tensionCapacity, shearCapacity;
    };
    // Tension ratios |axial| / capacity: 0.4, 0.2, 0.4; shear (X + Z) / capacity: 0.25,
    // 0.25 + 0.5 = 0.75, 0.75.
    const Comb combs[] = {{-8, 2.5f, 0, 20, 10}, {-4, 2.5f, 5, 20, 10}, {-8, 0, 7.5f, 20, 10}};
    std::int32_t id = 1;
    for (const auto& c : combs) {
        cLoads& combination = *model.resolved().Add(id++, c.axial, c.shearX, c.shearZ, 0, 0, "D");
        cAnchorCapacity& gc = *combination.GroupCapacity;
        gc.GovernShearConcStrength = "PRYOUT";
        gc.GovernShearCapacity = c.shearCapacity;
        gc.GoverningPhiForShear = 0.7f;
        gc.GovernTensileCapacity = c.tensionCapacity;
    }
    AnchorGroupShearRun(model.group()).ComputeInteractionRatios(model.resolved());
    const cAnchorCapacity& second = *model.resolved().Item(2)->GroupCapacity;
    EXPECT_FLOAT_EQ(second.GovernShearCapacityX, 10);
    EXPECT_FLOAT_EQ(second.GoverningPhiForShearZ, 0.7f);
    EXPECT_FLOAT_EQ(second.ShearInteractionRatioX, 0.25f);
    EXPECT_FLOAT_EQ(second.ShearInteractionRatioZ, 0.5f);
    EXPECT_FLOAT_EQ(second.ShearInteractionRatio(), 0.75f);
    EXPECT_FLOAT_EQ(second.TensileInteractionRatio(), 0.2f);
    // Of equal largest ratios the last combination governs.
    EXPECT_EQ(model.group().GoverningTensileLoadComb(), 3);
    EXPECT_EQ(model.group().GoverningShearLoadComb(), 3);

    // No capacity at all: the combination's shear fails its check.
    model.resolved().Item(1)->GroupCapacity->GovernShearCapacity = 0;
    AnchorGroupShearRun(model.group()).ComputeInteractionRatios(model.resolved());
    const cAnchorCapacity& first = *model.resolved().Item(1)->GroupCapacity;
    EXPECT_EQ(first.ShearInteractionRatioX, kFailingRatio);
    EXPECT_EQ(first.ShearInteractionRatioZ, 0);
    EXPECT_EQ(model.group().GoverningShearLoadComb(), 1);
}

TEST(InteractionRatios, EachDirectionTakesTheLeastOfItsBreakoutAndTheGroupSteel) {
    // Two 3/4 in headed bolts, hef 4, at (24, -3) and (24, 3) in a 60 x 60 x 12 in member: 6 in
    // from the edge at X = 30, far from the others. Ase 0.2 sq in, futa 58 ksi.
    //   Steel (D.6.1.2(b)): 2 x 0.6 x 0.2 x 58 = 13.92 kips, phi 0.65: 9.048.
    //   Breakout along X (D.6.2): ca1 = 6, le = hef = 4, Vb = 7 (4 / 0.75)^0.2 sqrt(0.75)
    //   sqrt(4000) 6^1.5 = 7.876 kips; Av = (9 + 6 + 9) x 9 = 216, Avo = 4.5 x 6^2 = 162; every
    //   psi 1: Vcbg = 216 / 162 x 7.876 = 10.501, phi 0.70: 7.351.
    // Along Z the edges are far: its breakout is above the steel, and the group's pryout is too.
    const auto designed = [](bool withShearAlongZ) {
        auto model = std::make_unique<RunModel>(cvShape::Rectangular, 60, 60);
        model->geometry().Height = 12;
        model->group().ConsiderShearBreakOut = true;
        model->group().ConsiderParallelShearBreakOut = true;
        for (std::int16_t id = 1; id <= 2; ++id)
            model->group().Add(id, 24, id == 1 ? -3 : 3, 58, 36, 1, 10, "F1554", 0.2f,
                               cvInstallMethod::CastIn, 0, true, true, 4, 0.75f, 0.5f,
                               cvAnchorType::HeadedBolt);
        model->combinations().Add(1, 0, 3, 0, 0, 0, "1.2D + 1.6L");
        if (withShearAlongZ)
            model->combinations().Add(2, 0, 3, 10, 0, 0, "1.2D + 1.6L");
        model->compute();
        return model;
    };

    // Shear along X alone: breakout governs. Z takes the steel, not its breakout strip.
    {
        auto alone = designed(false);
        const cAnchorCapacity& x = *alone->resolved().Item(1)->GroupCapacity;
        ASSERT_EQ(x.GovernShearConcStrength, "SHEARCONCBREAKOUT");
        ASSERT_GT(x.ShearConcBreakOutStrengthZ, 9.048f);
        ASSERT_GT(x.GroupShearPryoutStrength, 9.048f);
        EXPECT_TRUE(withinHalfPercent(x.GovernShearCapacityX, 7.351));
        EXPECT_EQ(x.GovernShearModeX, "SHEARCONCBREAKOUT");
        EXPECT_TRUE(withinHalfPercent(x.ShearInteractionRatioX, 3 / 7.351));
        EXPECT_TRUE(withinHalfPercent(x.GovernShearCapacityZ, 9.048));
        EXPECT_FLOAT_EQ(x.GoverningPhiForShearZ, 0.65f);
        EXPECT_EQ(x.GovernShearModeZ, "SHEARSTEEL");
        EXPECT_EQ(x.ShearInteractionRatioZ, 0);
    }

    // A second combination with 10 kips along Z makes Z the controlling direction and steel the
    // mode of both combinations; X still takes its own breakout in each.
    auto both = designed(true);
    for (long id : {1, 2}) {
        SCOPED_TRACE(id);
        const cAnchorCapacity& gc = *both->resolved().Item(id)->GroupCapacity;
        ASSERT_EQ(gc.GovernShearConcStrength, "SHEARSTEEL");
        EXPECT_TRUE(withinHalfPercent(gc.GovernShearCapacityX, 7.351));
        EXPECT_FLOAT_EQ(gc.GoverningPhiForShearX, 0.7f);
        EXPECT_TRUE(withinHalfPercent(gc.ShearInteractionRatioX, 3 / 7.351));
        EXPECT_TRUE(withinHalfPercent(gc.GovernShearCapacityZ, 9.048));
    }
    const cAnchorCapacity& z = *both->resolved().Item(2)->GroupCapacity;
    // 3 / 7.351 + 10 / 9.048 = 0.408 + 1.105 = 1.513.
    EXPECT_TRUE(withinHalfPercent(z.ShearInteractionRatioZ, 10 / 9.048));
    EXPECT_TRUE(withinHalfPercent(z.ShearInteractionRatio(), 3 / 7.351 + 10 / 9.048));
}

TEST(Ductility, EveryCombinationMustBeDuctile) {
    struct Case {
        std::vector<std::pair<float, float>> tension; // steel, concrete per combination
        bool consider, reinforcement, expected;
    };
    const Case cases[] = {
        {{{20, 25}}, true, false, true},
        {{{25, 25}}, true, false, false},
        {{{30, 25}}, true, false, false},
        // One combination that is not ductile makes the connection not ductile, wherever it is.
        {{{30, 25}, {20, 25}}, true, false, false},
        {{{20, 25}, {30, 25}}, true, false, false},
        {{{20, 25}, {10, 25}}, true, false, true},
        // Reinforcement takes the concrete failure.
        {{{30, 25}}, true, true, true},
        // Not considered: never ductile.
        {{{20, 25}}, false, false, false},
        // No combination: not ductile.
        {{}, true, false, false},
    };
    for (const auto& c : cases) {
        DesignModel model;
        model.group().ConsiderTensileDuctility = c.consider;
        model.group().ConsiderTensileReinf = c.reinforcement;
        model.group().ConsiderShearDuctility = c.consider;
        model.group().ConsiderShearReinf = c.reinforcement;
        std::int32_t id = 1;
        for (const auto& [steel, concrete] : c.tension) {
            cAnchorCapacity& gc = *model.resolved().Add(id++)->GroupCapacity;
            gc.GroupTensileSteelStrengthForDuctility = steel;
            gc.GroupTensileConcStrengthForDuctility = concrete;
            gc.GroupShearSteelStrengthForDuctility = steel;
            gc.GroupShearConcStrengthForDuctility = concrete;
        }
        EXPECT_EQ(AnchorGroupShearRun(model.group()).CheckConnectionDuctility(model.resolved()), 0);
        EXPECT_EQ(model.group().IsConnectionDuctileInTension(), c.expected) << c.tension.size();
        EXPECT_EQ(model.group().IsConnectionDuctileInShear(), c.expected) << c.tension.size();
    }
}

} // namespace
} // namespace grendolt::testing
