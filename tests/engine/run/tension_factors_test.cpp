// Single-anchor tension factors, breakout and bond: the per-anchor breakout share and its area
// limit, psi_ed,N, psi_cp,N, the bonded product's parameters, the bond strength per anchor, the
// bond group factor and its spacing.

#include "tension_test_model.h"

#include "platform/errors/errors.h"

#include <cmath>
#include <string>
#include <vector>

using namespace grendolt;
using grendolt::testing::bondedProduct;
using grendolt::testing::castInAnchor;
using grendolt::testing::postInstalledAnchor;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

void setEdges(collAnchors& group, float c1, float others = 50) {
    group.setTensileC1(c1);
    group.setTensileC2(others);
    group.setTensileC3(others);
    group.setTensileC4(others);
}

} // namespace

TEST(TensionFactors, BreakoutShareAndAreaLimit) {
    RunModel model(cvShape::Rectangular, 100, 100);
    for (std::int16_t id = 1; id <= 4; ++id)
        model.anchor(id, id * 10.0f, 0);
    setEdges(model.group(), 50);
    model.fields().EmbedmentDepthInUse = 6;
    AnchorGroupTensionRun tension(model.group());

    // Nb = 24 sqrt(4000) 6^1.5 = 22308 lb = 22.308 kips; ANco = 9 x 36 = 324; psi factors 1.
    // ANc 2000 is limited to 4 x 324 = 1296: Ncb = 1296 / 324 x 22.308 = 89.234.
    float area = 2000;
    std::vector<float> results;
    tension.ComputeAnchorTensionBreakout(area, results, 4);
    EXPECT_FLOAT_EQ(area, 1296);
    EXPECT_FLOAT_EQ(model.group().SingleAnchorTensionArea(), 324);
    ASSERT_EQ(results.size(), 5u);
    EXPECT_EQ(results[0], 0);
    for (std::size_t id = 1; id <= 4; ++id)
        EXPECT_TRUE(withinHalfPercent(results[id], 89.234));

    // ANc 1000 stands: 1000 / 324 x 22.308 = 68.853.
    area = 1000;
    tension.ComputeAnchorTensionBreakout(area, results, 4);
    EXPECT_FLOAT_EQ(area, 1000);
    EXPECT_TRUE(withinHalfPercent(results[2], 68.853));

    // A combination's area counts only its anchors in tension: the 223.01 that the segments of
    // two of four anchors on a bolt circle give with hef 3 (2.75 ANco) becomes 2 x 81 = 162.
    model.fields().EmbedmentDepthInUse = 3;
    area = 223.01f;
    tension.ComputeAnchorTensionBreakout(area, results, 2);
    EXPECT_FLOAT_EQ(area, 162);

    // No embedment: nothing but the cleared array, and the area as it was.
    model.fields().EmbedmentDepthInUse = 0;
    area = 2000;
    tension.ComputeAnchorTensionBreakout(area, results, 4);
    EXPECT_EQ(area, 2000);
    EXPECT_EQ(results, std::vector<float>(5, 0.0f));
}

// Nb is worked out once per anchor for the whole run; a changed f'c or anchor between two
// passes must still give the new strength, never the one kept from before.
TEST(TensionFactors, BreakoutFollowsConcreteAndAnchorChanges) {
    RunModel model(cvShape::Rectangular, 100, 100);
    cAnchor& first = model.anchor(1, 10, 0);
    model.anchor(2, 20, 0);
    setEdges(model.group(), 50);
    model.fields().EmbedmentDepthInUse = 6;
    AnchorGroupTensionRun tension(model.group());
    std::vector<float> results;
    float area = 324;
    tension.ComputeAnchorTensionBreakout(area, results, 2);
    // Nb = 24 sqrt(4000) 6^1.5 = 22.308 kips with ANc = ANco.
    EXPECT_TRUE(withinHalfPercent(results[1], 22.308));

    // f'c 6000: 24 sqrt(6000) 6^1.5 = 27.321 kips.
    model.main.Concrete()->CompressiveStrength = 6000;
    tension.ComputeAnchorTensionBreakout(area, results, 2);
    EXPECT_TRUE(withinHalfPercent(results[1], 27.321));
    EXPECT_TRUE(withinHalfPercent(results[2], 27.321));

    // A hooked bolt of the first anchor: kc 24, no deep-headed form, the same Nb here; a
    // light-weight factor of 0.75 scales it.
    first.AnchorType = cvAnchorType::HookedBolt;
    model.main.Concrete()->setLightWeightConcreteModFactor(0.75f);
    tension.ComputeAnchorTensionBreakout(area, results, 2);
    EXPECT_TRUE(withinHalfPercent(results[1], 0.75 * 27.321));
    EXPECT_FLOAT_EQ(results[1], results[2]);
}

TEST(TensionFactors, EdgeFactor) {
    RunModel model(cvShape::Rectangular, 100, 100);
    cAnchor& anchor = model.anchor(1, 0, 0);
    AnchorGroupTensionRun tension(model.group());
    // psi_ed,N = 1 when ca,min >= 1.5 hef, else 0.7 + 0.3 ca,min / 1.5 hef.
    const struct {
        float caMin, hef, expected;
    } cases[] = {{9, 6, 1}, {4.5f, 6, 0.85f}, {3, 4, 0.85f}, {0, 4, 0.7f}};
    for (const auto& c : cases) {
        setEdges(model.group(), c.caMin);
        tension.ComputeTensionEdgeFactor(anchor, c.hef);
        EXPECT_FLOAT_EQ(anchor.Psi2, c.expected) << "ca,min " << c.caMin;
    }
}

TEST(TensionFactors, SplittingFactor) {
    // Post-installed mechanical anchor, hef 4, product cac 0 unless given.
    struct Case {
        const char* what;
        const char* code;
        bool computed;
        bool reinforced;
        float productCac;
        float caMin;
        float userPsicp;
        float expected;
        bool uncracked = true;
        // Computed through the design options' override, psi cp,N left to the program.
        bool override = false;
    };
    const Case cases[] = {
        // cac = 4 hef = 16: r1 = 8/16 = 0.5 >= r2 = 6/16 = 0.375.
        {"r1", kAci318Edition2008, true, false, 0, 8, 0, 0.5f},
        // r1 = 0.25 < r2 = 0.375; anchor reinforcement takes it to 1.
        {"r2", kAci318Edition2008, true, false, 0, 4, 0, 0.375f},
        {"reinforced", kAci318Edition2008, true, true, 0, 4, 0, 1},
        {"beyond cac", kAci318Edition2005, true, false, 0, 16, 0, 1},
        // The product's cac 10: r1 = 0.4, r2 = 0.6.
        {"product cac", kAci318Edition2008, false, false, 10, 4, 0, 0.6f},
        // The override's computed path in uncracked concrete: 4 hef as above.
        {"r2, override", kAci318Edition2008, false, false, 0, 4, 0, 0.375f, true, true},
        // In cracked concrete no cac counts (D.5.2.7): the computed factor is 1, with or without
        // a cac of the product and on the override's path; the user's stands.
        {"cac, cracked", kAci318Edition2008, true, false, 10, 4, 0, 1, false},
        {"no cac, cracked", kAci318Edition2008, true, false, 0, 4, 0, 1, false},
        {"no cac, cracked, override", kAci318Edition2008, false, false, 0, 4, 0, 1, false, true},
        {"cac, cracked, user", kAci318Edition2008, false, false, 10, 4, 0, 1, false},
        {"cracked, user", kAci318Edition2008, false, false, 0, 4, 0.8f, 0.8f, false},
        // Without the computed flags the user's value; a written 0 reads 1.
        {"user", kAci318Edition2008, false, false, 0, 4, 0.8f, 0.8f},
        {"user zero", kAci318Edition2008, false, false, 0, 4, 0, 1},
        {"2002", kAci318Edition2002, true, false, 0, 4, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 100, 100, c.code);
        model.main.PostInstalledAnchorProperties()->CritEdgeDistanceCac = c.productCac;
        cAnchor& anchor =
            postInstalledAnchor(model, 1, 0, 0, 4, cvAnchorType::PostInstalledMechanical);
        collAnchors& group = model.group();
        group.UseComputedPsiValues = c.computed;
        group.UseComputedPsiForPostInstalledCracking = c.override;
        group.ConsiderTensileReinf = c.reinforced;
        group.IsConcreteUncracked = c.uncracked;
        group.setPostInstalledModificationFactorPsicpN(c.userPsicp);
        setEdges(group, c.caMin);
        AnchorGroupTensionRun(group).SetSplittingFactor(anchor);
        EXPECT_FLOAT_EQ(anchor.PsiCp, c.expected);
        EXPECT_FLOAT_EQ(group.PsiCpValue(), c.expected);
    }

    // Cast-in anchors: 1 under every edition.
    RunModel castIn(cvShape::Rectangular, 100, 100);
    cAnchor& anchor = castIn.anchor(1, 0, 0);
    setEdges(castIn.group(), 2);
    AnchorGroupTensionRun(castIn.group()).SetSplittingFactor(anchor);
    EXPECT_EQ(anchor.PsiCp, 1);
}

TEST(TensionFactors, BondedProductParameters) {
    struct Case {
        const char* what;
        float diameter;
        float tau;
        float height;
        bool computeCac;
        bool userCac;
        float expectedSpacing;
        float expectedCac;
        bool uncracked = true;
    };
    // da = 0.5, hef 6, ca,min 4: the thick-member limit is 6 + 5 x 4^0.75 = 20.1 in.
    const Case cases[] = {
        // scr = 20 x 0.5 x sqrt(1450/1450) = 10; cac = hef^2 / 48 da + 1.33 hef = 1.5 + 7.98.
        {"thick", 0.5f, 1.45f, 100, true, false, 10, 9.48f},
        // scr = 20 x 0.5 x 2 = 20, limited to 3 hef = 18.
        {"spacing limit", 0.5f, 5.8f, 100, true, false, 18, 9.48f},
        {"no bond stress", 0.5f, 0, 100, true, false, 18, 9.48f},
        // hef <= 8 da: cac = 1.5 hef; scr = 20 x 1 x 1 = 20 -> 18.
        {"stocky", 1, 1.45f, 100, true, false, 18, 9},
        // A thin member: 2.5 hef.
        {"thin", 0.5f, 1.45f, 10, true, false, 10, 15},
        // The product's multiplier: 2 x 6.
        {"multiplier", 0.5f, 1.45f, 100, false, false, 10, 12},
        {"user", 0.5f, 1.45f, 100, true, true, 10, 7},
        // Cracked concrete has no cac, whatever the product or the person gives.
        {"multiplier, cracked", 0.5f, 1.45f, 100, false, false, 10, 0, false},
        {"user, cracked", 0.5f, 1.45f, 100, true, true, 10, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 100, 100);
        model.geometry().Height = c.height;
        auto& product = bondedProduct(model);
        product.UncrackedBondStrength = c.tau;
        product.ComputeCritEdgeDistCac = c.computeCac;
        product.UserSpecifiedCritEdgeDistCac = c.userCac;
        product.CritEdgeDistanceCac = 7;
        model.group().Add(1, 0, 0, 58, 36, 1, 13, "A193", 0.142f, cvInstallMethod::PostInstalled, 0,
                          true, true, 6, c.diameter, 0, cvAnchorType::PostInstalledBonded);
        setEdges(model.group(), 4);
        model.group().IsConcreteUncracked = c.uncracked;
        AnchorGroupTensionRun(model.group()).ComputeBondedAnchorParameters();
        EXPECT_TRUE(withinHalfPercent(product.CriticalBondedAnchorSpacing, c.expectedSpacing));
        EXPECT_TRUE(
            withinHalfPercent(product.CriticalBondedAnchorEdgeDistance, c.expectedSpacing / 2));
        EXPECT_TRUE(withinHalfPercent(product.TensionSingleAnchorBondStrengthArea,
                                      c.expectedSpacing * c.expectedSpacing));
        if (c.expectedCac == 0)
            EXPECT_EQ(product.CritEdgeDistanceCac, 0);
        else
            EXPECT_TRUE(withinHalfPercent(product.CritEdgeDistanceCac, c.expectedCac));
        // tau_k,max = 17 sqrt(4000 x 6) / (pi da) = 2633.6 / (pi da) psi.
        EXPECT_TRUE(withinHalfPercent(product.TensionMaxBondStress,
                                      17 * 154.9193 / (3.14159 * c.diameter)));
    }

    // No diameter: the error reaches the caller.
    RunModel model(cvShape::Rectangular, 100, 100);
    bondedProduct(model);
    model.group().Add(1, 0, 0, 58, 36, 1, 13, "A193", 0.142f, cvInstallMethod::PostInstalled, 0,
                      true, true, 6, 0.5f, 0, cvAnchorType::PostInstalledBonded);
    model.group().Item(1)->Diameter = 0;
    EXPECT_THROW(AnchorGroupTensionRun(model.group()).ComputeBondedAnchorParameters(),
                 platform::Error);
}

TEST(TensionFactors, BondedProductParametersTakeTheShallowestAnchorsEmbedment) {
    // Two 1/2 in adhesive anchors embedded 8 and 4 in, typed in either order, uncracked, f'c
    // 4000, ca,min 4: the group's hef is its shallowest anchor's, 4 in (as its breakout takes it).
    //   tau uncr 5.8 ksi: scr,Na = 20 x 0.5 x sqrt(5800 / 1450) = 20, at most 3 hef = 12 (24
    //   at 8 in would leave 20);
    //   tau k,max = 17 sqrt(4000 x 4) / (pi 0.5) = 17 x 126.49 / 1.5708 = 1368.9 psi (1935.9 at
    //   8 in);
    //   cac by the product's multiplier 2: 2 x 4 = 8 (16 at 8 in); computed in a thick member
    //   with hef 4 <= 8 da = 4: 1.5 x 4 = 6 (at 8 in the deep form hef^2 / (48 da) + 1.33 hef).
    for (const bool computedCac : {false, true})
        for (const bool deepFirst : {true, false}) {
            SCOPED_TRACE(std::string(computedCac ? "computed cac" : "multiplier") +
                         (deepFirst ? ", the 8 in anchor first" : ", the 4 in anchor first"));
            RunModel model(cvShape::Rectangular, 100, 100);
            auto& product = bondedProduct(model);
            product.UncrackedBondStrength = 5.8f;
            product.ComputeCritEdgeDistCac = computedCac;
            postInstalledAnchor(model, 1, -3, 0, deepFirst ? 8 : 4,
                                cvAnchorType::PostInstalledBonded);
            postInstalledAnchor(model, 2, 3, 0, deepFirst ? 4 : 8,
                                cvAnchorType::PostInstalledBonded);
            setEdges(model.group(), 4);
            model.group().IsConcreteUncracked = true;
            AnchorGroupTensionRun(model.group()).ComputeBondedAnchorParameters();
            EXPECT_TRUE(withinHalfPercent(product.CriticalBondedAnchorSpacing, 12));
            EXPECT_TRUE(withinHalfPercent(product.TensionMaxBondStress, 1368.9));
            EXPECT_TRUE(withinHalfPercent(product.CritEdgeDistanceCac, computedCac ? 6 : 8));
        }
}

TEST(TensionFactors, BondStrengthPerAnchor) {
    RunModel model(cvShape::Rectangular, 100, 100);
    auto& product = bondedProduct(model);
    product.PercentIncreaseBondStrengthShortTermLoads = 20;
    postInstalledAnchor(model, 1, -2, 0, 6, cvAnchorType::PostInstalledBonded);
    postInstalledAnchor(model, 2, 2, 0, 6, cvAnchorType::PostInstalledBonded);
    setEdges(model.group(), 50);
    AnchorGroupTensionRun tension(model.group());
    tension.ComputeBondedAnchorParameters(); // ANao = 100, ccr,Na = 5

    // Nba = tau pi da hef = 0.8 x 3.14159 x 0.5 x 6 = 7.540; ca,min 50 >= ccr,Na so psi_ed,Na = 1,
    // and psi_cp,Na = 1 (cac = 12 <= ca,min). ANa 140: Na = 1.4 x 7.540 = 10.556.
    const struct {
        const char* what;
        bool seismic, shortTerm;
        float expected;
    } cases[] = {
        {"normal", false, false, 10.556f},
        {"short-term", false, true, 12.667f}, // 1.2 x 10.556
        // Seismic tau 0.6 with the product's short-term increase, as every seismic combination
        // takes it: 0.6 x 1.2 = 0.72 ksi, Nba = 0.72 x 3.14159 x 0.5 x 6 = 6.786, Na = 1.4 x
        // 6.786 = 9.500; a short-term seismic combination is not raised again.
        {"seismic", true, false, 9.500f},
        {"seismic short-term", true, true, 9.500f},
    };
    std::vector<float> results;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float area = 140;
        tension.ComputeAnchorBondStrength(area, results, c.seismic, c.shortTerm, 2);
        EXPECT_FLOAT_EQ(area, 140);
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[0], 0);
        EXPECT_TRUE(withinHalfPercent(results[1], c.expected));
        EXPECT_TRUE(withinHalfPercent(results[2], c.expected));
    }

    // ANa is limited to the anchors counted times ANao.
    float area = 500;
    tension.ComputeAnchorBondStrength(area, results, false, false, 2);
    EXPECT_FLOAT_EQ(area, 200);
    tension.ComputeAnchorBondStrength(area, results, false, false, 1);
    EXPECT_FLOAT_EQ(area, 100);

    // Without ccr,Na nothing is computed.
    product.CriticalBondedAnchorEdgeDistance = 0;
    area = 140;
    tension.ComputeAnchorBondStrength(area, results, false, false, 2);
    EXPECT_EQ(results, std::vector<float>(3, 0.0f));
}

TEST(TensionFactors, BondGroupFactor) {
    RunModel model(cvShape::Rectangular, 100, 100);
    auto& product = bondedProduct(model);
    // Two anchors in tension, tau_k,max = 1676.6 psi, scr,Na = 10:
    // psi_g,Na0 = sqrt 2 - (sqrt 2 - 1)(800 / 1676.6)^1.5 = 1.27769.
    product.setNumberOfTensionAnchors(2);
    product.TensionMaxBondStress = 1676.62f;
    product.CriticalBondedAnchorSpacing = 10;
    AnchorGroupTensionRun tension(model.group());

    const struct {
        const char* what;
        float tauCr, spacing, expected;
    } cases[] = {
        // 1.27769 + sqrt(0.4)(1 - 1.27769) = 1.10206.
        {"s 4", 0.8f, 4, 1.10206f},
        // s / scr,Na is limited to 1: the factor falls to 1, not to 1.27769 - 2 x 0.27769.
        {"s 40", 0.8f, 40, 1},
        // A single anchor: no spacing, factor 1.
        {"single", 0.8f, 0, 1},
        // tau_cr above tau_k,max gives psi_g,Na0 = 0.42, and the factor is held at 1.
        {"weak group", 3, 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        product.PullOutStrength = c.tauCr;
        const float factor = tension.ComputeBondGroupFactor(c.spacing);
        EXPECT_TRUE(withinHalfPercent(factor, c.expected));
        EXPECT_EQ(model.group().BondStrengthGroupModificationFactorPsiG, factor);
    }
}

TEST(TensionFactors, BondGroupSpacing) {
    // A 2 x 2 grid, 4 apart along X and 6 along Z.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, -2, -3);
    model.anchor(2, 2, -3);
    model.anchor(3, -2, 3);
    model.anchor(4, 2, 3);
    AnchorGroupRun steps = model.run();
    steps.ComputeEdgeDistances();
    steps.BuildStripInfoAndAnchorLoads();
    AnchorGroupTensionRun tension(model.group());

    // Both directions: the larger spacing; one row: its spacing along X; one anchor: none.
    EXPECT_FLOAT_EQ(tension.BondGroupSpacing({false, true, true, true, true}), 6);
    EXPECT_FLOAT_EQ(tension.BondGroupSpacing({false, true, true, false, false}), 4);
    EXPECT_FLOAT_EQ(tension.BondGroupSpacing({false, false, true, false, true}), 6);
    EXPECT_EQ(tension.BondGroupSpacing({false, false, false, true, false}), 0);
}

TEST(TensionFactors, BondGroupSpacingOfABoltCircleIsTheChordBetweenNeighbours) {
    // Four 5/8 in adhesive anchors on a 14 in bolt circle, hef 6, cracked: tau_cr 0.75 ksi,
    // tau_uncr 1.65 ksi, kc 17, f'c 4000. s = 2 x 7 x sin(180 / 4) = 9.8995 in, whichever
    // anchors take tension.
    //   scr,Na = 20 x 0.625 sqrt(1650 / 1450) = 13.334 in; tau_k,max = 17 sqrt(4000 x 6) /
    //   (pi 0.625) = 1341.3 psi; psi_g,Na0 = 2 - (750 / 1341.3)^1.5 = 1.5819;
    //   psi_g,Na = 1.5819 + sqrt(9.8995 / 13.334)(1 - 1.5819) = 1.0805 (with s = 0 it stayed
    //   1.5819).
    RunModel model(cvShape::Circular, 24, 24);
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = model.group().NumAnchorsZ = 4;
    model.anchor(1, 7, 0);
    model.anchor(2, 0, 7);
    model.anchor(3, -7, 0);
    model.anchor(4, 0, -7);
    AnchorGroupTensionRun tension(model.group());
    EXPECT_NEAR(tension.BondGroupSpacing({false, true, true, true, true}), 9.8995, 0.0005);
    EXPECT_NEAR(tension.BondGroupSpacing({false, true, true, false, false}), 9.8995, 0.0005);

    auto& product = bondedProduct(model);
    product.setNumberOfTensionAnchors(4);
    product.PullOutStrength = 0.75f;
    product.TensionMaxBondStress = float(17 * std::sqrt(4000.0 * 6) / (3.14159 * 0.625));
    product.CriticalBondedAnchorSpacing = 13.334f;
    const float factor =
        tension.ComputeBondGroupFactor(tension.BondGroupSpacing({false, true, true, true, true}));
    EXPECT_NEAR(factor, 1.0805, 0.0005);

    // An octagonal pattern of eight on a 12 in circle: 2 x 6 x sin(22.5) = 4.5922 in.
    RunModel octagon(cvShape::Circular, 24, 24);
    octagon.group().PatternShape = cvShape::Octagonal;
    for (int k = 0; k < 8; ++k)
        octagon.anchor(static_cast<std::int16_t>(k + 1), float(6 * std::cos(k * 3.14159265 / 4)),
                       float(6 * std::sin(k * 3.14159265 / 4)));
    EXPECT_NEAR(AnchorGroupTensionRun(octagon.group()).BondGroupSpacing(std::vector<bool>(9, true)),
                4.5922, 0.0005);
}
