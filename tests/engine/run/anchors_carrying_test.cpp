// Which anchors carry a combination: the elastic sharing over the anchors that take a force, in
// equilibrium with the loads at the group's centroid; anchors set not to resist tension that
// only take compression, or that a moment would pull; a moment no anchor can carry; anchors on
// one line, whatever the digits of their coordinates. Each case worked by hand (ACI 318-08
// Appendix D, phi of D.4.4).

#include "engine/run/load_distribution.h"
#include "run_model.h"
#include "tests/fixtures/engine_fixtures.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace grendolt::testing {
namespace {

// ---- The sharing alone ----

TEST(LoadSharing, AnchorsOnASlantedLineCarryTheMomentAlongItOnly) {
    // Anchors at (0, 0), (3, 3), (6, 6): about their centroid (3, 3) they stand on the line
    // x' = z', arms along it -3 sqrt 2, 0, 3 sqrt 2 (sum of squares 36). MomentZ 1 kip-ft, 12
    // kip-in about the line's normal axis: half of it (12 / sqrt 2 along the line, over 36, at
    // the ends 3 sqrt 2) gives -1 and +1 kip; the other half, across the line, no anchor takes.
    const LoadSharing sharing({{0, 0, true}, {3, 3, true}, {6, 6, true}});
    const CombinationSharing s = sharing.share(0, 0, 1);
    EXPECT_NEAR(s.force(0), -1, 1e-6);
    EXPECT_NEAR(s.force(1), 0, 1e-6);
    EXPECT_NEAR(s.force(2), 1, 1e-6);
    EXPECT_TRUE(s.carried);
    EXPECT_TRUE(s.unheldAboutZ);
    EXPECT_TRUE(s.unheldAboutX);
}

TEST(LoadSharing, AnchorsOnOneLineHoldNoMomentAcrossItWhateverTheirDigits) {
    // Three anchors on a line along Z at X typed as 7.875 (a binary fraction), 7.88 and 200 mm
    // (neither is): the sum of their squared distances across the line is nil, not rounding
    // noise, so MomentZ loads no anchor; Axial -32 gives each -10.6667 whatever the moment.
    for (const float x : {7.875f, 7.88f, 200.0f / 25.4f}) {
        SCOPED_TRACE(x);
        const LoadSharing sharing({{x, -6, true}, {x, 0, true}, {x, 6, true}});
        for (const float moment : {0.8f, -0.8f}) {
            const CombinationSharing s = sharing.share(-32, 0, moment);
            for (std::size_t i = 0; i < 3; ++i)
                EXPECT_NEAR(s.force(i), -10.66667, 1e-4);
            EXPECT_TRUE(s.unheldAboutZ);
            EXPECT_FALSE(s.unheldAboutX);
        }
    }
}

// ---- Through the design run ----

// A 96 x 96 x 24 in footing, 4000 psi, cracked, ACI 318-08.
void footing(Main& main) {
    fixtures::setMember(main, cvShape::Rectangular, 96, 96, 24, 4000);
}

// A 1/2 in headed stud (AWS D1.1 Type B: futa 65 ksi, fya 51 ksi, Ase 0.1963 in^2, head bearing
// area 0.589 in^2) at (x, z).
void addStud(collAnchors& group, std::int16_t id, float x, float z, float hef, bool tension) {
    group.Add(id, x, z, 65, 51, 1, 13, "AWS D1.1 Type B", 0.1963f, cvInstallMethod::CastIn, 0,
              tension, true, hef, 0.5f, 0.589f, cvAnchorType::HeadedStud);
}

struct DesignRun {
    Main main;
    explicit DesignRun(const std::function<void(Main&)>& fill) {
        fill(main);
        float shearArea = -1, tensileArea = -1;
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    }
    collAnchors& group() { return *main.Anchors(); }
    const cLoads& resolved(long combination) {
        return *main.ResolvedUltimateLoads()->Item(combination);
    }
    float force(long combination, long anchor) {
        return AnchorGroupRun(group()).fields().CombAnchorAxialLoads[static_cast<std::size_t>(
            combination)][static_cast<std::size_t>(anchor)];
    }
};

// Two 1/2 in studs 6.5 in apart along X (X -3.25 and +3.25), hef 8, with the tension flags
// given; live load N +16 (compression), Mz -8: combination 2 is 1.6 x that, 25.6 kips of
// compression and -12.8 kip-ft.
void twoStuds(Main& main, bool firstResists, bool secondResists) {
    footing(main);
    collAnchors& group = *main.Anchors();
    group.PatternShape = cvShape::Rectangular;
    group.NumAnchorsX = 2;
    group.NumAnchorsZ = 1;
    group.SpacingX = 6.5f;
    addStud(group, 1, -3.25f, 0, 8, firstResists);
    addStud(group, 2, 3.25f, 0, 8, secondResists);
    main.UltimateLoads()->Add(1, 0, 0, 0, 0, 0, "1.4D");
    main.UltimateLoads()->Add(2, 25.6f, 0, 0, 0, -12.8f, "1.2D + 1.6L");
}

TEST(AnchorsCarrying, AnAnchorTheLoadsOnlyPressChangesNothingWhenItStopsResistingTension) {
    // Both anchors: shares +12.8; 12 x -12.8 x (-+3.25) / 21.125 = +-23.6308: anchor 1 is
    // pressed by 36.4308, anchor 2 pulled by -10.8308. Anchor 2 alone in tension: steel Nsa =
    // 0.1963 x 65 = 12.7595, x 0.75 = 9.5696; pullout 8 x 0.589 x 4000 = 18.848, x 0.70 =
    // 13.194; breakout of its square 24 x 24 = ANco: Nb = 24 x sqrt(4000) x 8^1.5 = 34.346, x
    // 0.70 = 24.042. Steel governs: 10.8308 / 9.5696 = 1.1318, "No Good". Anchor 1 set not to
    // resist tension takes only compression: nothing moves (it read 0, "OK", when anchor 2 took
    // all the compression).
    for (const bool firstResists : {true, false}) {
        SCOPED_TRACE(firstResists);
        DesignRun run([&](Main& main) { twoStuds(main, firstResists, true); });
        EXPECT_NEAR(run.force(2, 1), 36.4308, 1e-3);
        EXPECT_NEAR(run.force(2, 2), -10.8308, 1e-3);
        EXPECT_NEAR(run.resolved(2).Axial, -10.8308, 1e-3);
        const cAnchorCapacity& r = *run.resolved(2).GroupCapacity;
        EXPECT_EQ(r.GovernTensileConcStrength, "TENSILESTEEL");
        EXPECT_TRUE(withinHalfPercent(r.GovernTensileCapacity, 9.5696)) << r.GovernTensileCapacity;
        EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 1.1318))
            << r.TensileInteractionRatio();
        EXPECT_TRUE(run.group().CombinationCarried(2));
    }
}

TEST(AnchorsCarrying, TensionFallingOnlyOnAnAnchorNotResistingItIsCarriedByNone) {
    // Anchor 2, the one the moment pulls, set not to resist tension: it takes -10.8308 and
    // leaves; anchor 1 alone cannot carry the moment about its own position, -153.6 - 25.6 x
    // -3.25 = -70.4 kip-in. The combination is not carried: no tension capacity, ratio 999, and
    // the notes say why. (Anchor 1 took all 25.6 kips of compression and the ratio read 0.)
    DesignRun run([](Main& main) { twoStuds(main, true, false); });
    EXPECT_NEAR(run.force(2, 2), -10.8308, 1e-3);
    EXPECT_FALSE(run.group().CombinationCarried(2));
    EXPECT_TRUE(run.group().CombinationCarried(1));
    const cAnchorCapacity& r = *run.resolved(2).GroupCapacity;
    EXPECT_EQ(r.GovernTensileCapacity, 0);
    EXPECT_EQ(r.TensileInteractionRatio(), kFailingRatio);
    EXPECT_EQ(run.group().LoadSharingNotes(),
              std::vector<std::string>{
                  "Combination 2: the tension of the moment about Z falls on anchor 2, which is "
                  "set not to resist tension, and no other anchor can carry it (no tension "
                  "capacity)."});
}

TEST(AnchorsCarrying, ABoltCircleShareOfAnAnchorNotResistingTensionGoesToTheOthers) {
    // Eight 2 in bolts on an 18 in circle from 0 degrees in the footing, hef 6; anchor 5 (180
    // degrees) set not to resist tension; 1.6 x (N -4, Mz 10): -6.4 kips and 192 kip-in. The
    // hand-out gives anchor 5 -0.8 - 4 x 16 / (8 x 1.5) = -6.1333: it leaves. The other seven
    // carry the loads about their centroid X = 9 / 7 = 1.285714 (sum of squares 243 - 7 x
    // 1.285714^2 = 231.4286, cross sum 0), 192 + 6.4 x 1.285714 = 200.2286 kip-in: b =
    // 0.865185 per inch; shares -0.914286. At 90 and 270 degrees (X 0): -0.914286 - 0.865185 x
    // 1.285714 = -2.026667; at 135 and 225 degrees (X -6.363961): -0.914286 - 0.865185 x
    // 7.649675 = -7.532672; the others pressed. Group tension 2 x (2.026667 + 7.532672) =
    // 19.118677 (the hand-out dropping anchor 5's share read 17.067, most stressed 6.248).
    // Statics: 7 x -0.914286 = -6.4 and sum f (x - 1.285714) = 200.2286.
    DesignRun run([](Main& main) {
        footing(main);
        fixtures::addBoltsOnACircle(main, 8, 18, 0, 6, fixtures::kTwoInchBolt);
        main.Anchors()->Item(5)->HasTension = false;
        main.UltimateLoads()->Add(1, -6.4f, 0, 0, 0, 16, "1.2D + 1.6L");
    });
    const double expected[9] = {0, 5.76,      3.479405,  -2.026667, -7.532672,
                                0, -7.532672, -2.026667, 3.479405};
    double sum = 0, moment = 0;
    for (long anchor = 1; anchor <= 8; ++anchor) {
        const double angle = (anchor - 1) * 45 * 3.14159265358979 / 180;
        EXPECT_NEAR(run.force(1, anchor), expected[anchor], 1e-4) << anchor;
        sum += run.force(1, anchor);
        moment += run.force(1, anchor) * 9 * std::cos(angle);
    }
    EXPECT_NEAR(sum, -6.4, 1e-4);
    EXPECT_NEAR(moment, 192, 1e-3);
    EXPECT_NEAR(run.resolved(1).Axial, -19.118677, 1e-4);
    EXPECT_TRUE(run.group().CombinationCarried(1));
}

TEST(AnchorsCarrying, AnchorsOnOneLineTakeTheSameWhateverTheDigitsOfTheirCoordinates) {
    // Three 1/2 in studs on a line along Z (Z -6, 0, 6) at X 7.875 or 7.88, hef 8, in a grid or
    // a user layout; 1.6 x (N -20, Mz +-0.5): -32 kips and +-0.8 kip-ft. The anchors have no
    // lever arm about Z: each takes -10.6667 (at 7.88 rounding noise once stood for the sum of
    // squares and every anchor took +6,710,886 kips, ratio 0). Steel governs: 32 / (3 x 9.5696)
    // = 1.1146, "No Good", and the notes say the anchors take none of the moment.
    for (const cvShape pattern : {cvShape::Rectangular, cvShape::Other})
        for (const float x : {7.875f, 7.88f})
            for (const float moment : {0.8f, -0.8f}) {
                SCOPED_TRACE(static_cast<int>(pattern));
                SCOPED_TRACE(x);
                SCOPED_TRACE(moment);
                DesignRun run([&](Main& main) {
                    footing(main);
                    collAnchors& group = *main.Anchors();
                    group.PatternShape = pattern;
                    group.NumAnchorsX = 1;
                    group.NumAnchorsZ = 3;
                    group.SpacingZ = 6;
                    for (std::int16_t id = 1; id <= 3; ++id)
                        addStud(group, id, x, -6.0f * static_cast<float>(2 - id), 8, true);
                    main.UltimateLoads()->Add(1, -32, 0, 0, 0, moment, "1.2D + 1.6L");
                });
                for (long anchor = 1; anchor <= 3; ++anchor)
                    EXPECT_NEAR(run.force(1, anchor), -10.66667, 1e-4);
                EXPECT_TRUE(withinHalfPercent(
                    run.resolved(1).GroupCapacity->TensileInteractionRatio(), 1.1146));
                EXPECT_EQ(run.group().LoadSharingNotes(),
                          std::vector<std::string>{"The anchors stand on one line across the "
                                                   "moment about Z and take none of it "
                                                   "(combination 1)."});
            }
}

TEST(AnchorsCarrying, ASingleAnchorIsToldItTakesNoMoment) {
    // One 1/2 in stud at the footing's centre under 1.6 x (N -5, Mz 2, Mx -1): -8 kips on the
    // anchor, the moments held by no anchor (the anchor has no lever arm about either axis).
    DesignRun run([](Main& main) {
        footing(main);
        collAnchors& group = *main.Anchors();
        group.PatternShape = cvShape::Rectangular;
        group.NumAnchorsX = group.NumAnchorsZ = 1;
        addStud(group, 1, 0, 0, 8, true);
        main.UltimateLoads()->Add(1, -8, 0, 0, -1.6f, 3.2f, "1.2D + 1.6L");
    });
    EXPECT_NEAR(run.force(1, 1), -8, 1e-5);
    EXPECT_TRUE(run.group().CombinationCarried(1));
    EXPECT_EQ(run.group().LoadSharingNotes(),
              (std::vector<std::string>{
                  "The single anchor has no lever arm about X and takes none of the moment "
                  "(combination 1).",
                  "The single anchor has no lever arm about Z and takes none of the moment "
                  "(combination 1)."}));
}

TEST(AnchorsCarrying, PryoutTakesTheConcreteOfEveryAnchorWhateverItsTensionFlag) {
    // Footing 48 x 48 x 18, cracked; two 5/8 in bonded anchors 10 in apart (X +-5), hef 5;
    // tau cr 0.75 ksi, tau uncr 1.65 ksi, kc 17. Anchor 2 set not to resist tension, both
    // resisting shear. Pryout (D.6.3): kcp 2 on the lesser of the breakout and bond strengths
    // of the anchors, every one of them:
    //   Ncbg = 375 / 225 x 17 x sqrt(4000) x 5^1.5 = 1.6667 x 12.0208 = 20.035 (ANc (10 + 15) x
    //   15, ANco 9 x 25);
    //   Nag: scr = min(20 x 0.625 x sqrt(1650 / 1450), 3 x 5) = 13.3342, ANa = (10 + 13.3342) x
    //   13.3342 = 311.144, ANao = 13.3342^2 = 177.80, 1.75 of it; Na0 = 0.75 x 3.14159 x 0.625 x
    //   5 = 7.3631; tau k,max = 17 x sqrt(4000 x 5) / (3.14159 x 0.625) = 1224.4 psi,
    //   psi g,Na0 = sqrt 2 - (sqrt 2 - 1)(750 / 1224.4)^1.5 = 1.21564, psi g,Na = 1.21564 +
    //   (10 / 13.3342)^0.5 (1 - 1.21564) = 1.02889; Nag = 1.75 x 1.02889 x 7.3631 = 13.2576.
    // Vcpg = 2 x 13.2576 = 26.515 in both combinations (it read 2 x 3.682 = 7.363: the bond
    // strength of anchor 1 alone, anchor 2's taken as 0).
    DesignRun run([](Main& main) {
        fixtures::setMember(main, cvShape::Rectangular, 48, 48, 18, 4000);
        clsPostInstalledAnchors& product = *main.PostInstalledAnchorProperties();
        product.PullOutStrength = 0.75f;
        product.UncrackedBondStrength = 1.65f;
        product.ComputeTensileSteelStrength = true;
        product.ComputeShearSteelStrength = true;
        product.ComputeTensileBondStrength = true;
        product.ComputeCritEdgeDistCac = true;
        product.EffectivenessFactorK = 17;
        main.StrengthReductionFactors()->SpecificAnchorType = cvAnchorType::PostInstalledBonded;
        collAnchors& group = *main.Anchors();
        group.PatternShape = cvShape::Rectangular;
        group.NumAnchorsX = 2;
        group.NumAnchorsZ = 1;
        group.SpacingX = 10;
        group.ConsiderShearBreakOut = true;
        group.setPostInstallCategory(1);
        for (std::int16_t id = 1; id <= 2; ++id)
            group.Add(id, id == 1 ? -5.0f : 5.0f, 0, 125, 105, 1, 11, "ASTM A193 B7", 0.226f,
                      cvInstallMethod::PostInstalled, 0, id == 1, true, 5, 0.625f, 0,
                      cvAnchorType::PostInstalledBonded);
        main.UltimateLoads()->Add(1, -4.8f, 1.6f, -0.96f, 0, 0, "1.2D + 1.6L");
        main.UltimateLoads()->Add(2, 0, 1.6f, -0.96f, 0, 0, "0.9D + 1.6W");
    });
    for (long combination = 1; combination <= 2; ++combination) {
        SCOPED_TRACE(combination);
        const cAnchorCapacity& r = *run.resolved(combination).GroupCapacity;
        EXPECT_TRUE(withinHalfPercent(r.ShearConcPryOutStrength, 26.515))
            << r.ShearConcPryOutStrength;
    }
    EXPECT_EQ(run.group().PryoutBondGroupFactor().anchors, 2);
    EXPECT_TRUE(withinHalfPercent(run.group().PryoutBondArea(), 311.144));
    EXPECT_TRUE(withinHalfPercent(run.group().PryoutBondGroupFactor().factor, 1.02889));
}

TEST(AnchorsCarrying, ACombinationWithoutTensionStandsForTheAnchorsResistingTension) {
    // 3/4 in headed bolts (Nsa = 0.334 x 58 = 19.372, Np = 8 x 0.654 x 4000 = 20.928), hef 6, in
    // the footing, under compression alone: the group's steel and pullout strengths sum those of
    // the anchors resisting tension, whichever they are (they read n times anchor 1's, 0 where
    // anchor 1 resists no tension).
    //   A 3 x 3 grid at 6 in with anchors 1 and 5 not resisting: 7 x 19.372 = 135.604 and 7 x
    //   20.928 = 146.496.
    //   Four bolts on a 12 in circle with anchor 1, or anchor 2, not resisting: 3 x 19.372 =
    //   58.116 and 3 x 20.928 = 62.784.
    const struct {
        bool circle;
        std::vector<std::int16_t> notResisting;
        double steel, pullout;
    } cases[] = {{false, {1, 5}, 135.604, 146.496},
                 {true, {1}, 58.116, 62.784},
                 {true, {2}, 58.116, 62.784}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circle);
        SCOPED_TRACE(c.notResisting.front());
        DesignRun run([&](Main& main) {
            footing(main);
            if (c.circle) {
                fixtures::addBoltsOnACircle(main, 4, 12, 0, 6);
            } else {
                collAnchors& group = *main.Anchors();
                group.PatternShape = cvShape::Rectangular;
                group.NumAnchorsX = group.NumAnchorsZ = 3;
                group.SpacingX = group.SpacingZ = 6;
                std::int16_t id = 0;
                for (const float z : {-6.0f, 0.0f, 6.0f})
                    for (const float x : {-6.0f, 0.0f, 6.0f})
                        fixtures::addHeadedBolt(group, ++id, x, z, 6);
            }
            for (const std::int16_t id : c.notResisting)
                main.Anchors()->Item(id)->HasTension = false;
            main.UltimateLoads()->Add(1, 10, 0, 0, 0, 0, "1.2D + 1.6L");
        });
        const cAnchorCapacity& r = *run.resolved(1).GroupCapacity;
        EXPECT_NEAR(r.TensileSteelStrength, c.steel, 1e-3);
        EXPECT_NEAR(r.TensilePullOutStrength, c.pullout, 1e-3);
        EXPECT_EQ(run.group().TensionAnchorCountOfCombination(1), c.circle ? 3 : 7);
    }
}

} // namespace
} // namespace grendolt::testing
