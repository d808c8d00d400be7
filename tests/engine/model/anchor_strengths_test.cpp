// Single-anchor strengths of cAnchor: steel, basic breakout, pullout and bond, side-face blowout,
// steel shear and pryout, for every anchor kind, with the data check and failing steps.

#include "engine/model/anchor_group.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grendolt {
namespace {

// Hand values below are written to six significant figures.
constexpr double kRelativeTolerance = 1e-5;

#define EXPECT_WITHIN(actual, expected)                                                            \
    EXPECT_NEAR((actual), (expected), kRelativeTolerance* std::fabs(expected) + 1e-6)

// f'c = 4000 psi, normal-weight concrete: sqrt(f'c) = 63.2456.
class AnchorStrengths : public ::testing::Test {
protected:
    AnchorStrengths() {
        main.Concrete()->CompressiveStrength = 4000;
        main.Concrete()->setLightWeightConcreteModFactor(1);
    }

    std::shared_ptr<cAnchor> addHeadedBolt(bool hasTension = true, bool hasShear = true,
                                           float hef = 8) {
        // 3/4 in headed bolt: futa 58 ksi, Ase 0.334 sq in, Abrg 0.654 sq in, 10 threads/in.
        return group().Add(1, 0, 0, 58, 36, 1, 10, "F1554 Gr. 36", 0.334f, cvInstallMethod::CastIn,
                           0, hasTension, hasShear, hef, 0.75f, 0.654f, cvAnchorType::HeadedBolt);
    }

    collAnchors& group() { return *main.Anchors(); }
    clsPostInstalledAnchors& product() { return *main.PostInstalledAnchorProperties(); }
    cAnchorCapacity& capacityOf(const std::shared_ptr<cAnchor>& anchor) {
        return *anchor->Capacity;
    }

    Main main;
};

struct AnchorCase {
    std::string name;
    cvInstallMethod method;
    cvAnchorType type;
    float diameter, futa, fy, rootArea, bearingArea, threads, hookLength, hef;
    std::function<void(clsPostInstalledAnchors&)> productData;
    double nsa, np, seismicNp, vsa, seismicVsa, nb, vcp;
};

TEST_F(AnchorStrengths, EveryAnchorKind) {
    const std::vector<AnchorCase> cases = {
        // Nsa = 58 x 0.334 = 19.372; Np = 8 x 0.654 x 4000 / 1000 = 20.928;
        // Vsa = 0.6 x 0.334 x 58 = 11.6232;
        // Nb = 24 x 63.2456 x 8^1.5 / 1000 = 24 x 63.2456 x 22.6274 / 1000 = 34.3460;
        // Vcp = 2 x Nb (hef >= 2.5) = 68.6920.
        {"headed bolt", cvInstallMethod::CastIn, cvAnchorType::HeadedBolt, 0.75f, 58, 36, 0.334f,
         0.654f, 10, 0, 8, nullptr, 19.372, 20.928, 20.928, 11.6232, 11.6232, 34.3460, 68.6920},
        // Nsa = 65 x 0.196 = 12.74; Np = 8 x 0.589 x 4 = 18.848; Vsa = Ase futa = 12.74;
        // 11 < hef = 12 < 25: Nb = 16 x 63.2456 x 12^(5/3) / 1000 = 16 x 63.2456 x 62.8966 / 1000
        // = 63.6481; Vcp = 127.296.
        {"headed stud", cvInstallMethod::CastIn, cvAnchorType::HeadedStud, 0.5f, 65, 51, 0.196f,
         0.589f, 13, 0, 12, nullptr, 12.74, 18.848, 18.848, 12.74, 12.74, 63.6481, 127.296},
        // Hook 6 in > 4.5 da, so eh = 4.5: Np = 0.9 x 4000 x 4.5 x 1.0 / 1000 = 16.2;
        // Nsa = 58 x 0.606 = 35.148; Vsa = 0.6 x 0.606 x 58 = 21.0888;
        // a hooked bolt keeps kc = 24 at hef = 12: Nb = 24 x 63.2456 x 41.5692 / 1000 = 63.0976;
        // Vcp = 126.195.
        {"hooked bolt", cvInstallMethod::CastIn, cvAnchorType::HookedBolt, 1.0f, 58, 36, 0.606f,
         1.0f, 8, 6, 12, nullptr, 35.148, 16.2, 16.2, 21.0888, 21.0888, 63.0976, 126.195},
        // The product's values: Nsa 16.0, Np 5.5 (seismic 4.2), Vsa 7.0 (seismic 5.0);
        // kc = 17: Nb = 17 x 63.2456 x 3.25^1.5 / 1000 = 17 x 63.2456 x 5.85902 / 1000 = 6.29947;
        // Vcp = 12.5989.
        {"post-installed mechanical", cvInstallMethod::PostInstalled,
         cvAnchorType::PostInstalledMechanical, 0.5f, 125, 105, 0.142f, 0, 0, 0, 3.25f,
         [](clsPostInstalledAnchors& p) {
             p.TensionSteelStrength = 16.0f;
             p.PullOutStrength = 5.5f;
             p.SeismicTensionPullOutStrength = 4.2f;
             p.ShearSteelStrength = 7.0f;
             p.SeismicShearSteelStrength = 5.0f;
         },
         16.0, 5.5, 4.2, 7.0, 5.0, 6.29947, 12.5989},
        // Steel computed: Nsa = 58 x 0.226 = 13.108; Vsa = 0.6 x 0.226 x 58 = 7.8648, seismic
        // 0.8 x 7.8648 = 6.29184; bond with tau 0.9 ksi (seismic 0.7) raised 10 percent:
        // Na = 0.9 x 3.14159 x 0.625 x 5 x 1.1 = 9.71929, seismic 7.55945;
        // Nb = 17 x 63.2456 x 5^1.5 / 1000 = 12.0208; Vcp = 2 x min(Na, Nb) = 19.4386.
        {"post-installed bonded", cvInstallMethod::PostInstalled, cvAnchorType::PostInstalledBonded,
         0.625f, 58, 36, 0.226f, 0, 0, 0, 5,
         [](clsPostInstalledAnchors& p) {
             p.ComputeTensileSteelStrength = true;
             p.ComputeShearSteelStrength = true;
             p.PullOutStrength = 0.9f;
             p.SeismicTensionPullOutStrength = 0.7f; // the product's own
             p.ConsiderSeismicTensilePullOutStrength = true;
             p.PercentIncreaseBondStrengthCompStrength = 10;
             p.ReductionFactorBondStrengthSeismicShearLoads = 0.8f;
         },
         13.108, 9.71929, 7.55945, 7.8648, 6.29184, 12.0208, 19.4386},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        main.setPostInstalledAnchorProperties(std::make_shared<clsPostInstalledAnchors>());
        if (c.productData)
            c.productData(product());
        auto anchor = group().Add(static_cast<std::int16_t>(group().Count() + 1), 0, 0, c.futa,
                                  c.fy, 1, c.threads, "steel", c.rootArea, c.method, c.hookLength,
                                  true, true, c.hef, c.diameter, c.bearingArea, c.type);
        const auto& capacity = capacityOf(anchor);
        EXPECT_WITHIN(capacity.TensileSteelStrength, c.nsa);
        EXPECT_WITHIN(capacity.TensilePullOutStrength, c.np);
        EXPECT_WITHIN(capacity.SeismicTensilePullOutStrength, c.seismicNp);
        EXPECT_WITHIN(capacity.ShearSteelStrength, c.vsa);
        EXPECT_WITHIN(capacity.SeismicShearSteelStrength, c.seismicVsa);

        anchor->setPostInstalledTensionBreakoutCoeffkc(17);
        EXPECT_EQ(anchor->ComputeBasicBreakoutStrength(c.hef), kStatusDone);
        EXPECT_WITHIN(capacity.TensileConcBreakOutStrength, c.nb);
        EXPECT_EQ(anchor->ComputePryOutStrength(), kStatusDone);
        EXPECT_WITHIN(capacity.ShearConcPryOutStrength, c.vcp);
    }
}

TEST_F(AnchorStrengths, AnchorWithoutTensionOrShearGetsZero) {
    auto anchor = addHeadedBolt(false, false);
    EXPECT_EQ(anchor->Capacity->TensileSteelStrength, 0);
    EXPECT_EQ(anchor->Capacity->TensilePullOutStrength, 0);
    EXPECT_EQ(anchor->Capacity->ShearSteelStrength, 0);
    anchor->ComputeBasicBreakoutStrength(8);
    anchor->ComputePryOutStrength();
    EXPECT_EQ(anchor->Capacity->ShearConcPryOutStrength, 0);
    // Without tension the side-face blowout strength is 0 too.
    anchor->Capacity->TensileConcSideFaceBlowoutStrength = 5;
    anchor->ComputeSideFaceBlowoutStrength();
    EXPECT_EQ(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 0);
}

TEST_F(AnchorStrengths, DataCheck) {
    // RootArea 0 fails the check: nothing is written, so the threaded-rod area is not used.
    auto noArea = group().Add(1, 0, 0, 58, 36, 1, 10, "", 0, cvInstallMethod::CastIn, 0, true, true,
                              8, 0.75f, 0.654f, cvAnchorType::HeadedBolt);
    EXPECT_EQ(group().Count(), 1);
    EXPECT_EQ(noArea->ComputeAnchorStrengths(), kStatusFailed);
    EXPECT_EQ(noArea->RootArea, 0);
    EXPECT_EQ(noArea->Capacity->TensileSteelStrength, 0);
    EXPECT_EQ(noArea->Capacity->TensilePullOutStrength, 0);

    cAnchor castIn;
    castIn.Diameter = 0.75f;
    castIn.EmbedmentDepth = 8;
    castIn.RootArea = 0.334f;
    castIn.TensileStrength = 58;
    castIn.YieldStrength = 36;
    castIn.BearingArea = 0.654f;
    castIn.Threads = 10;
    EXPECT_TRUE(castIn.IsAnchorDataValid());
    castIn.Threads = 0;
    EXPECT_FALSE(castIn.IsAnchorDataValid());
    castIn.InstallMethod = cvInstallMethod::PostInstalled;
    castIn.BearingArea = 0;
    EXPECT_TRUE(castIn.IsAnchorDataValid());
    castIn.Weight = -1;
    EXPECT_FALSE(castIn.IsAnchorDataValid());
}

TEST_F(AnchorStrengths, ThreadedRodAreaWhenRootAreaIsZero) {
    auto anchor = addHeadedBolt();
    anchor->RootArea = 0;
    // Ase = 3.14159/4 x (0.75 - 0.9743/10)^2 = 0.785398 x 0.652570^2 = 0.334460;
    // Nsa = 58 x 0.334460 = 19.3987.
    EXPECT_EQ(anchor->ComputeTensileSteelStrength(), kStatusDone);
    EXPECT_WITHIN(anchor->RootArea, 0.334460);
    EXPECT_WITHIN(anchor->Capacity->TensileSteelStrength, 19.3987);
    anchor->RootArea = 0;
    anchor->Threads = 0;
    anchor->Capacity->TensileSteelStrength = 0;
    EXPECT_EQ(anchor->ComputeTensileSteelStrength(), kStatusFailed);
    EXPECT_EQ(anchor->Capacity->TensileSteelStrength, 0);
}

TEST_F(AnchorStrengths, BasicBreakoutFollowsEveryChangeOfItsInputs) {
    // One anchor asked again and again, as the run asks once per combination: each answer is
    // Nb = kc lambda sqrt(f'c) hef^1.5 / 1000 (kc 24, cast-in) of the inputs at that moment, or
    // 16 lambda sqrt(f'c) hef^(5/3) / 1000 for a headed bolt with 11 < hef < 25 (D.5.2.2).
    struct Step {
        const char* what;
        float fc, lambda, hef;
        double nb;
    };
    const Step steps[] = {
        {"f'c 4000, hef 8: 24 x 63.2456 x 22.6274", 4000, 1, 8, 34.346},
        {"the same again", 4000, 1, 8, 34.346},
        {"hef 6: 24 x 63.2456 x 14.6969", 4000, 1, 6, 22.3084},
        {"f'c 5000: 24 x 70.7107 x 14.6969", 5000, 1, 6, 24.9415},
        {"lightweight, lambda 0.75", 5000, 0.75f, 6, 18.7061},
        {"normal weight again", 5000, 1, 6, 24.9415},
        {"hef 12: 16 x 70.7107 x 62.8978", 5000, 1, 12, 71.1607},
    };
    auto bolt = addHeadedBolt();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        main.Concrete()->CompressiveStrength = step.fc;
        main.Concrete()->setLightWeightConcreteModFactor(step.lambda);
        bolt->Capacity->TensileConcBreakOutStrength = 0;
        EXPECT_EQ(bolt->ComputeBasicBreakoutStrength(step.hef), kStatusDone);
        EXPECT_WITHIN(bolt->Capacity->TensileConcBreakOutStrength, step.nb);
    }
    // A post-installed anchor takes its own kc (17 here): 17 x 70.7107 x 14.6969 = 17.6669.
    bolt->InstallMethod = cvInstallMethod::PostInstalled;
    bolt->setPostInstalledTensionBreakoutCoeffkc(17);
    EXPECT_EQ(bolt->ComputeBasicBreakoutStrength(6), kStatusDone);
    EXPECT_WITHIN(bolt->Capacity->TensileConcBreakOutStrength, 17.6669);
    EXPECT_EQ(bolt->BasicConcBreakoutTensionCoeffKc(), 17);
}

TEST_F(AnchorStrengths, BasicBreakoutBoundsAndKc) {
    auto stud = addHeadedBolt();
    stud->AnchorType = cvAnchorType::HeadedStud;
    // At exactly 11 and 25 in the kc formula stands: 24 x 63.2456 x 11^1.5 / 1000 = 55.3771 and
    // 24 x 63.2456 x 125 / 1000 = 189.737.
    stud->ComputeBasicBreakoutStrength(11);
    EXPECT_WITHIN(stud->Capacity->TensileConcBreakOutStrength, 55.3771);
    stud->ComputeBasicBreakoutStrength(25);
    EXPECT_WITHIN(stud->Capacity->TensileConcBreakOutStrength, 189.737);
    EXPECT_EQ(stud->BasicConcBreakoutTensionCoeffKc(), 24);
    stud->Capacity->TensileConcBreakOutStrength = 1;
    EXPECT_EQ(stud->ComputeBasicBreakoutStrength(0), kStatusFailed);
    EXPECT_EQ(stud->Capacity->TensileConcBreakOutStrength, 1);

    // Lightweight concrete: lambda multiplies sqrt(f'c); 0.75 x 34.3460 = 25.7595.
    main.Concrete()->setLightWeightConcreteModFactor(0.75f);
    auto bolt = addHeadedBolt();
    bolt->ComputeBasicBreakoutStrength(8);
    EXPECT_WITHIN(bolt->Capacity->TensileConcBreakOutStrength, 25.7595);
    // ... but not the pullout strength: 8 x 0.654 x 4 = 20.928.
    EXPECT_WITHIN(bolt->Capacity->TensilePullOutStrength, 20.928);

    // A post-installed anchor whose kc was never written has kc 0; writing 0 stores 17.
    cAnchor postInstalled;
    postInstalled.InstallMethod = cvInstallMethod::PostInstalled;
    postInstalled.ComputeBasicBreakoutStrength(4);
    EXPECT_EQ(postInstalled.Capacity->TensileConcBreakOutStrength, 0);
    postInstalled.setPostInstalledTensionBreakoutCoeffkc(0);
    EXPECT_EQ(postInstalled.PostInstalledTensionBreakoutCoeffkc(), 17);
    EXPECT_EQ(postInstalled.PostInstalledTensionBreakoutCoeffkc(), 17);
}

TEST_F(AnchorStrengths, HookedBoltHookIsLimited) {
    // da = 1: eh between 3 and 4.5 in; Np = 0.9 x 4000 x eh x 1 / 1000.
    const std::vector<std::pair<float, double>> hooks = {{2, 10.8}, {4, 14.4}, {6, 16.2}};
    for (const auto& [hook, np] : hooks) {
        SCOPED_TRACE(hook);
        auto anchor = group().Add(1, 0, 0, 58, 36, 1, 8, "", 0.606f, cvInstallMethod::CastIn, hook,
                                  true, true, 12, 1.0f, 1.0f, cvAnchorType::HookedBolt);
        EXPECT_WITHIN(anchor->Capacity->TensilePullOutStrength, np);
    }
}

TEST_F(AnchorStrengths, DefaultHeadAreaWhenBearingAreaIsZero) {
    auto anchor = addHeadedBolt();
    anchor->BearingArea = 0;
    // Head of 1.6 da: 3.14159/4 x (1.2^2 - 0.75^2) = 0.689186; Np = 8 x 0.689186 x 4 = 22.0540.
    anchor->ComputePullOutStrength();
    EXPECT_WITHIN(anchor->BearingArea, 0.689186);
    EXPECT_WITHIN(anchor->Capacity->TensilePullOutStrength, 22.0540);
}

TEST_F(AnchorStrengths, SideFaceBlowout) {
    auto anchor = addHeadedBolt(true, true, 12);
    // ca1 = 4 (the -X face), ca2 = 8 (the nearer Z face); 0.4 hef = 4.8 > 4:
    // Nsb = 160 x 4 x sqrt(0.654) x 63.2456 / 1000 = 32.7340; r = 2, factor (1 + 2)/4 = 0.75,
    // Nsb = 24.5505.
    group().setTensileC1(4);
    group().setTensileC3(20);
    group().setTensileC2(8);
    group().setTensileC4(20);
    EXPECT_EQ(anchor->ComputeSideFaceBlowoutStrength(), kStatusDone);
    EXPECT_WITHIN(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 24.5505);
    EXPECT_EQ(anchor->C2CRatioForSideFaceBlowout(), 0.75f);

    // ca2 = 12 = 3 ca1: no corner factor.
    group().setTensileC2(12);
    anchor->ComputeSideFaceBlowoutStrength();
    EXPECT_WITHIN(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 32.7340);
    EXPECT_EQ(anchor->C2CRatioForSideFaceBlowout(), 1.0f);

    // ca1 = 5 > 0.4 hef = 4.8: no side-face blowout.
    group().setTensileC1(5);
    anchor->ComputeSideFaceBlowoutStrength();
    EXPECT_EQ(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 0);

    // ca1 = 0: the ratio cannot be formed; the step fails and the old value stays.
    group().setTensileC1(0);
    anchor->Capacity->TensileConcSideFaceBlowoutStrength = 7;
    EXPECT_THROW(anchor->ComputeSideFaceBlowoutStrength(), platform::Error);
    EXPECT_EQ(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 7);

    // A post-installed anchor has none.
    anchor->InstallMethod = cvInstallMethod::PostInstalled;
    anchor->ComputeSideFaceBlowoutStrength();
    EXPECT_EQ(anchor->Capacity->TensileConcSideFaceBlowoutStrength, 0);
}

TEST_F(AnchorStrengths, GroutPadReducesSteelShear) {
    group().BuiltUpGroutPadUsed = true;
    // 0.8 x 0.6 x 0.334 x 58 = 9.29856.
    auto bolt = addHeadedBolt();
    EXPECT_WITHIN(bolt->Capacity->ShearSteelStrength, 9.29856);
    EXPECT_WITHIN(bolt->Capacity->SeismicShearSteelStrength, 9.29856);

    // The product's seismic value is replaced too: both 0.8 x 7.0 = 5.6.
    product().ShearSteelStrength = 7.0f;
    product().SeismicShearSteelStrength = 5.0f;
    auto mechanical =
        group().Add(2, 0, 0, 125, 105, 1, 0, "", 0.142f, cvInstallMethod::PostInstalled, 0, true,
                    true, 3.25f, 0.5f, 0, cvAnchorType::PostInstalledMechanical);
    EXPECT_WITHIN(mechanical->Capacity->ShearSteelStrength, 5.6);
    EXPECT_WITHIN(mechanical->Capacity->SeismicShearSteelStrength, 5.6);
}

TEST_F(AnchorStrengths, SteelStrengthsTakeFutaNoGreaterThan1Point9FyaOr125Ksi) {
    struct Case {
        float futa, fya;
        double usedFuta;
    };
    const Case cases[] = {
        {75, 30, 57.0},    // stainless rod: 1.9 x 30 = 57 governs
        {150, 130, 125.0}, // 125 ksi governs over 1.9 x 130 = 247
        {58, 36, 58.0},    // F1554 Gr. 36: futa itself (1.9 x 36 = 68.4)
    };
    std::int16_t id = 0;
    for (const auto& c : cases) {
        ++id;
        // Headed bolt, Ase 0.334 sq in: Nsa = Ase futa, Vsa = 0.6 Ase futa.
        auto bolt = group().Add(id, 0, 0, c.futa, c.fya, 1, 10, "", 0.334f, cvInstallMethod::CastIn,
                                0, true, true, 8, 0.75f, 0.654f, cvAnchorType::HeadedBolt);
        EXPECT_WITHIN(bolt->Capacity->TensileSteelStrength, 0.334 * c.usedFuta) << c.futa;
        EXPECT_WITHIN(bolt->Capacity->ShearSteelStrength, 0.6 * 0.334 * c.usedFuta) << c.futa;
        EXPECT_EQ(bolt->TensileStrength, c.futa); // the stored value stays as given
    }
}

TEST_F(AnchorStrengths, PryoutCoefficientAndBondedMinimum) {
    auto anchor = addHeadedBolt(true, true, 2.5f);
    anchor->Capacity->TensileConcBreakOutStrength = 4;
    anchor->ComputePryOutStrength();
    EXPECT_EQ(anchor->Capacity->ShearConcPryOutStrength, 8); // kcp = 2 at exactly 2.5 in
    anchor->EmbedmentDepth = 2.4f;
    anchor->ComputePryOutStrength();
    EXPECT_EQ(anchor->Capacity->ShearConcPryOutStrength, 4); // kcp = 1 below 2.5 in

    // Bonded: Na = 5 and Ncb = 8 give 2 x 5 = 10.
    anchor->EmbedmentDepth = 6;
    anchor->AnchorType = cvAnchorType::PostInstalledBonded;
    anchor->Capacity->TensilePullOutStrength = 5;
    anchor->Capacity->TensileConcBreakOutStrength = 8;
    anchor->ComputePryOutStrength();
    EXPECT_EQ(anchor->Capacity->ShearConcPryOutStrength, 10);
}

TEST_F(AnchorStrengths, FailingStepsAndUnknownKinds) {
    // A steel strength beyond the range of a 32-bit float fails the Add, which adds nothing:
    // 58 ksi x 1e37 sq in.
    EXPECT_THROW(group().Add(1, 0, 0, 58, 36, 1, 10, "", 1e37f, cvInstallMethod::CastIn, 0, true,
                             true, 8, 0.75f, 0.654f, cvAnchorType::HeadedBolt),
                 platform::Error);
    EXPECT_EQ(group().Count(), 0);

    // An anchor type outside the enumeration: no pullout, no steel shear.
    auto anchor = addHeadedBolt();
    anchor->AnchorType = static_cast<cvAnchorType>(7);
    anchor->Capacity->ShearSteelStrength = 3;
    EXPECT_EQ(anchor->ComputeShearSteelStrength(), kStatusFailed);
    EXPECT_EQ(anchor->Capacity->ShearSteelStrength, 3);
    EXPECT_EQ(anchor->ComputePullOutStrength(), kStatusFailed);
    // An install method outside the enumeration writes nothing.
    anchor->InstallMethod = static_cast<cvInstallMethod>(5);
    anchor->Capacity->TensileSteelStrength = 2;
    EXPECT_EQ(anchor->ComputeTensileSteelStrength(), kStatusDone);
    EXPECT_EQ(anchor->Capacity->TensileSteelStrength, 2);
    EXPECT_EQ(anchor->ComputePullOutStrength(), kStatusFailed);
}

} // namespace
} // namespace grendolt
