// Shear modification factors: psi_ec,V with its switches and cap, psi_ed,V, and psi_h,V by code
// edition.

#include "engine/run/shear_run.h"
#include "run_model.h"

namespace grendolt::testing {
namespace {

TEST(ShearFactors, EccentricityFactor) {
    RunModel model(cvShape::Rectangular, 30, 30);
    AnchorGroupShearRun shear(model.group());
    cLoads combination;
    cAnchorCapacity& gc = *combination.GroupCapacity;
    struct Case {
        float e, ca1, expected;
    };
    // psi_ec,V = 1 / (1 + 2 e / (3 ca1)): e = 0 -> 1; e = 1.5 ca1 -> 1 / 2; ca1 = 10, e = 3 ->
    // 1 / 1.2 = 0.833333.
    const Case cases[] = {{0, 10, 1}, {15, 10, 0.5f}, {3, 10, 0.833333f}};
    for (const auto& c : cases) {
        gc.ShearEccentricityX = c.e;
        shear.ComputeShearEccentricityFactor(combination, ShearAxis::X, c.ca1);
        EXPECT_TRUE(withinHalfPercent(gc.Psi5, c.expected)) << c.e;
    }
    // The Z eccentricity serves the Z shear.
    gc.ShearEccentricityZ = 15;
    shear.ComputeShearEccentricityFactor(combination, ShearAxis::Z, 10);
    EXPECT_FLOAT_EQ(gc.Psi5, 0.5f);

    // ca1 = 0 computes nothing: the value held stays.
    shear.ComputeShearEccentricityFactor(combination, ShearAxis::X, 0);
    EXPECT_FLOAT_EQ(gc.Psi5, 0.5f);

    // Its own switch computes it when the general one is off; with neither, the user's value
    // stands, lowered to 1 when above.
    model.group().UseComputedPsiValues = false;
    model.group().UseComputedPsi5 = true;
    gc.ShearEccentricityX = 0;
    shear.ComputeShearEccentricityFactor(combination, ShearAxis::X, 10);
    EXPECT_FLOAT_EQ(gc.Psi5, 1);
    model.group().UseComputedPsi5 = false;
    gc.Psi5 = 0.9f;
    shear.ComputeShearEccentricityFactor(combination, ShearAxis::X, 10);
    EXPECT_FLOAT_EQ(gc.Psi5, 0.9f);
    gc.Psi5 = 1.3f;
    shear.ComputeShearEccentricityFactor(combination, ShearAxis::X, 10);
    EXPECT_FLOAT_EQ(gc.Psi5, 1);
}

TEST(ShearFactors, EdgeFactor) {
    RunModel model(cvShape::Rectangular, 30, 30);
    AnchorGroupShearRun shear(model.group());
    cAnchor& anchor = model.anchor(1, 0, 0);
    struct Case {
        float ca2, expected;
    };
    // ca1 = 10: ca2 >= 15 -> 1; else 0.7 + 0.3 ca2 / 15: ca2 = 0 -> 0.7, 7.5 -> 0.85.
    const Case cases[] = {{15, 1}, {20, 1}, {0, 0.7f}, {7.5f, 0.85f}};
    for (const auto& c : cases) {
        float psi6 = -1;
        shear.ComputeShearEdgeFactor(anchor, 10, c.ca2, psi6);
        EXPECT_FLOAT_EQ(anchor.Psi6, c.expected) << c.ca2;
        EXPECT_FLOAT_EQ(psi6, c.expected) << c.ca2;
    }
}

TEST(ShearFactors, ThicknessFactorByEdition) {
    struct Case {
        const char* code;
        float ha, expected;
    };
    // 2008: sqrt(1.5 ca1 / ha), at least 1: ca1 = 10, ha = 7.5 -> sqrt(2); ha = 20 ->
    // sqrt(0.75), raised to 1; ha = 0 -> 1. Earlier editions have no such factor.
    const Case cases[] = {{kAci318Edition2008, 7.5f, 1.414214f},
                          {kAci318Edition2008, 20, 1},
                          {kAci318Edition2008, 0, 1},
                          {kAci318Edition2005, 7.5f, 1},
                          {kAci318Edition2002, 7.5f, 1}};
    for (const auto& c : cases) {
        RunModel model(cvShape::Rectangular, 30, 30, c.code);
        model.geometry().Height = c.ha;
        AnchorGroupShearRun shear(model.group());
        EXPECT_TRUE(withinHalfPercent(shear.ComputeShearThicknessFactor(10), c.expected))
            << c.code << " ha = " << c.ha;
    }
}

} // namespace
} // namespace grendolt::testing
