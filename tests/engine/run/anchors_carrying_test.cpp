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

TEST(LoadSharing, AnAnchorLeftOutComesBackWhereTheOthersWouldPressIt) {
    // A 2 x 2 grid at 6 in: anchors 1 (-3, 3), 2 (3, 3), 3 (-3, -3), 4 (3, -3); 2 and 3 (the
    // diagonal) set not to resist tension; N -5, Mx -1.6, Mz 2.8 (-19.2 and 33.6 kip-in).
    // Over all four: -1.25 + 33.6 x / 36 - 19.2 z / 36 = -5.65, -0.05, -2.45, +3.15: both 2 and
    // 3 pulled. Anchor 3 (the most pulled) alone left out: the others about their centroid (1,
    // 1) at (-4, 2), (2, 2), (2, -4): xx = zz = 24, xz = -12; rz = 33.6 + 5 x 1 = 38.6, rx =
    // -19.2 + 5 = -14.2; determinant 432: b = (38.6 x 24 - 12 x 14.2) / 432 = 1.75, c = (24 x
    // -14.2 + 12 x 38.6) / 432 = 0.283333; shares -5/3: -8.1, +2.4 (pressed, as it may be),
    // +0.7; anchor 3 at (-4, -4) would take -9.8: pulled. (Both 2 and 3 left out at once, 1 and
    // 4 stood on one line across the moments: not carried.)
    const LoadSharing sharing({{-3, 3, true}, {3, 3, false}, {-3, -3, false}, {3, -3, true}});
    const CombinationSharing s = sharing.share(-5, -1.6f, 2.8f);
    const double expected[4] = {-8.1, 2.4, 0, 0.7};
    const double x[4] = {-3, 3, -3, 3}, z[4] = {3, 3, -3, -3};
    double sum = 0, aboutZ = 0, aboutX = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(s.force(i), expected[i], 1e-5) << i;
        sum += s.force(i);
        aboutZ += s.force(i) * x[i];
        aboutX += s.force(i) * z[i];
    }
    EXPECT_NEAR(sum, -5, 1e-5);
    EXPECT_NEAR(aboutZ, 33.6, 1e-4);
    EXPECT_NEAR(aboutX, -19.2, 1e-4);
    EXPECT_TRUE(s.carried);
    EXPECT_EQ(s.leftOut, (std::vector<char>{0, 0, 1, 0}));
}

TEST(LoadSharing, ManyAnchorsLeftOutAtOnceLeaveTheOuterRowsTheLoads) {
    // 1,000 anchors, 40 along X and 25 rows along Z at 6 in (Z 0 to 144); only the first and the
    // last rows resist tension. N -80 kips, Mx 240 kip-ft (2,880 kip-in). The 80 anchors of the
    // outer rows about their centroid (Z 72): -80 / 80 = -1 each, and 2,880 z / (80 x 72^2) =
    // 0.0069444 z: -1.5 at Z 0, -0.5 at Z 144. Every anchor between would take -1 + 0.0069444 z,
    // -1.458 to -0.542: pulled, left out.
    std::vector<AnchorSupport> anchors;
    for (int i = 0; i < 1000; ++i) {
        const int row = i / 40;
        anchors.push_back({6.0 * (i % 40), 6.0 * row, row == 0 || row == 24});
    }
    const CombinationSharing s = LoadSharing(anchors).share(-80, 240, 0);
    ASSERT_TRUE(s.carried);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const double expected = i < 40 ? -1.5 : i >= 960 ? -0.5 : 0;
        ASSERT_NEAR(s.force(i), expected, 1e-5) << i;
        ASSERT_EQ(s.leftOut[i] != 0, i >= 40 && i < 960) << i;
    }
}

TEST(LoadSharing, SixteenUntickedAnchorsBesideARowCarryOnlyWhatThePlateCarries) {
    // A row of 4 resisting anchors at X -9, -3, 3, 9 on Z 0, and 16 not resisting in four rows
    // above it (Z 6 to 24); the loads at the centroid of the 20, (0, 12).
    //   N -8 alone: the row cannot turn about its own line, and the anchors above can only push
    //   down where the tension lifts the plate: no set carries it.
    //   N -8 with Mx 8 kip-ft (96 kip-in; about the row 96 - (-8)(-12) = 0): the row alone, -2
    //   each, every anchor above unloaded.
    //   N +40 at the centroid: every anchor pressed, +2 each.
    std::vector<AnchorSupport> anchors;
    for (int i = 0; i < 20; ++i)
        anchors.push_back({6.0 * (i % 4) - 9, 6.0 * (i / 4), i < 4});
    const LoadSharing sharing(anchors);
    const CombinationSharing lifted = sharing.share(-8, 0, 0);
    EXPECT_FALSE(lifted.carried);
    EXPECT_TRUE(lifted.notCarriedAboutX);
    const CombinationSharing row = sharing.share(-8, 8, 0);
    ASSERT_TRUE(row.carried);
    const CombinationSharing pressed = sharing.share(40, 0, 0);
    ASSERT_TRUE(pressed.carried);
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        EXPECT_NEAR(row.force(i), i < 4 ? -2 : 0, 1e-5) << i;
        EXPECT_NEAR(pressed.force(i), 2, 1e-5) << i;
    }
}

TEST(LoadSharing, NoAnchorSetToResistTensionCarriesOnlyWhatThePlatePresses) {
    // Two anchors at X -3.25 and +3.25, neither set to resist tension. N +25.6 (compression)
    // with Mz -12.8 kip-ft: the resultant 153.6 / 25.6 = 6 in off the centroid, beyond either
    // anchor: no set carries it (both in: anchor 2 takes -10.8308; either alone has no lever
    // arm; neither: nothing takes the loads). With Mz -2.56 (1.2 in off) both are pressed:
    // 12.8 -+ 30.72 x 3.25 / 21.125 = 8.0738 and 17.5262.
    const LoadSharing sharing({{-3.25, 0, false}, {3.25, 0, false}});
    const CombinationSharing pulled = sharing.share(25.6f, 0, -12.8f);
    EXPECT_FALSE(pulled.carried);
    EXPECT_TRUE(pulled.noAnchorResists);
    EXPECT_TRUE(pulled.notCarriedAboutZ);
    EXPECT_EQ(pulled.leftOut, (std::vector<char>{0, 1}));
    const CombinationSharing pressed = sharing.share(25.6f, 0, -2.56f);
    EXPECT_TRUE(pressed.carried);
    EXPECT_NEAR(pressed.force(0), 17.5262, 1e-4);
    EXPECT_NEAR(pressed.force(1), 8.0738, 1e-4);
}

TEST(LoadSharing, AnchorsTypedOnASlantedLineStandOnIt) {
    // Three studs on a line at 120 degrees to X, typed to 0.01 in: (0.53, 0), (-2.54, 5.33),
    // (-5.62, 10.65), some 0.004 in off it; N -7.348, Mz 5.274 kip-ft (63.288 kip-in). Their
    // spread across the line is 0.06 % of that along it: one line. About their centroid
    // (-2.5433, 5.3267) they stand along (-0.5, 0.866) at s = -6.1497, 0.0012, 6.1485 (sum of
    // squares 75.6225); the moment's part along the line, 63.288 x -0.5 = -31.644, gives
    // -0.418446 per inch: -2.449333 + 2.5733 = +0.124, -2.450, -5.023 (the plate's lever arms of
    // thousandths of an inch once gave -4,010 / +8,022 / -4,018). Exactly on the line, at
    // (0.5, 0), (-2.5, 5), (-5.5, 10) (121.0 degrees, s = -+5.831, sum 68, the moment along
    // it 63.288 x -3 / 5.831): +0.343, -2.449, -5.241. The share of the moment about the line is
    // held by no anchor.
    const struct {
        std::vector<AnchorSupport> anchors;
        double expected[3];
        double degrees;
    } cases[] = {{{{0.53, 0, true}, {-2.54, 5.33, true}, {-5.62, 10.65, true}},
                  {0.1244, -2.4498, -5.0225},
                  120.0},
                 {{{0.5, 0, true}, {-2.5, 5, true}, {-5.5, 10, true}},
                  {0.3428, -2.4493, -5.2415},
                  120.96}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        const CombinationSharing s = LoadSharing(c.anchors).share(-7.348f, 0, 5.274f);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(s.force(i), c.expected[i], 2e-3) << i;
        EXPECT_TRUE(s.carried);
        EXPECT_TRUE(s.unheldAboutZ);
        EXPECT_TRUE(s.slantedLine);
        EXPECT_NEAR(s.lineDegrees, c.degrees, 0.01);
    }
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

TEST(AnchorsCarrying, NoAnchorSetToResistTensionCarriesNoTension) {
    // Both studs set not to resist tension, combination 2 as above: no set of them carries the
    // 153.6 kip-in about the centroid with the resultant 6 in off it, beyond either anchor. Not
    // carried, ratio 999, and the notes say why (anchor 2 read 10.831 kips of tension with steel
    // and pullout 0, ratio 999 and no note). Combination 1 (no load) is carried.
    DesignRun run([](Main& main) { twoStuds(main, false, false); });
    EXPECT_FALSE(run.group().CombinationCarried(2));
    EXPECT_TRUE(run.group().CombinationCarried(1));
    EXPECT_EQ(run.resolved(2).GroupCapacity->TensileInteractionRatio(), kFailingRatio);
    EXPECT_EQ(run.group().LoadSharingNotes(),
              std::vector<std::string>{
                  "Combination 2: the tension of the moment about Z falls on anchor 2, which is "
                  "set not to resist tension, and no anchor is set to resist it (no tension "
                  "capacity)."});
}

TEST(AnchorsCarrying, AGridCarriesWhatAnAnchorLeftOutAndBroughtBackLetsItCarry) {
    // Footing 48 x 48 x 24, a 2 x 2 grid of 3/4 in headed bolts at 6 in, hef 8, anchors 2 and 3
    // (the diagonal) set not to resist tension; 1.6 x (N -3.125, Mx -1, Mz 1.75) = N -5, Mx
    // -1.6, Mz 2.8. As the sharing alone above: -8.1, +2.4, 0, +0.7, carried (it read not
    // carried, 999). Only anchor 1 is in tension: steel 8.1 / (0.75 x 0.334 x 58 = 14.529) =
    // 0.5575 against breakout of its own square, 24 x sqrt(4000) x 8^1.5 = 34.346, psi ed 1 (the
    // edges are 21 in away, beyond 1.5 hef = 12), x 0.70 = 24.042 (ratio 0.337): steel governs.
    DesignRun run([](Main& main) {
        fixtures::setMember(main, cvShape::Rectangular, 48, 48, 24, 4000);
        collAnchors& group = *main.Anchors();
        fixtures::setTwoByTwoGrid(group, 6, 6);
        fixtures::addHeadedBolt(group, 1, -3, 3, 8);
        fixtures::addHeadedBolt(group, 2, 3, 3, 8);
        fixtures::addHeadedBolt(group, 3, -3, -3, 8);
        fixtures::addHeadedBolt(group, 4, 3, -3, 8);
        group.Item(2)->HasTension = false;
        group.Item(3)->HasTension = false;
        main.UltimateLoads()->Add(1, -5, 0, 0, -1.6f, 2.8f, "1.2D + 1.6L");
    });
    const double expected[5] = {0, -8.1, 2.4, 0, 0.7};
    for (long anchor = 1; anchor <= 4; ++anchor)
        EXPECT_NEAR(run.force(1, anchor), expected[anchor], 1e-4) << anchor;
    EXPECT_TRUE(run.group().CombinationCarried(1));
    EXPECT_NEAR(run.resolved(1).Axial, -8.1, 1e-4);
    const cAnchorCapacity& r = *run.resolved(1).GroupCapacity;
    EXPECT_EQ(r.GovernTensileConcStrength, "TENSILESTEEL");
    EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 0.5575))
        << r.TensileInteractionRatio();
    EXPECT_TRUE(run.group().LoadSharingNotes().empty());
}

// n 3/4 in (or 2 in) headed bolts on a circle in a 96 x 96 x 24 footing, the anchors listed not
// resisting tension, one combination.
struct CircleCase {
    int count;
    float diameter;
    double startDegrees;
    float hef;
    fixtures::HeadedBoltSize size;
    std::vector<std::int16_t> notResisting;
    float axial, momentZ;
};

DesignRun circleRun(const CircleCase& c) {
    return DesignRun([&](Main& main) {
        footing(main);
        fixtures::addBoltsOnACircle(main, c.count, c.diameter, c.startDegrees, c.hef, c.size);
        for (const std::int16_t id : c.notResisting)
            main.Anchors()->Item(id)->HasTension = false;
        main.UltimateLoads()->Add(1, c.axial, 0, 0, 0, c.momentZ, "1.2D + 1.6L");
    });
}

TEST(AnchorsCarrying, ACircleAnchorThePlatePressesLeavesTheCircleAsWhenItResists) {
    // Whether an unticked anchor of a circle is pulled is the plate's statics over every anchor;
    // where they press it, the circle reads as with every anchor ticked: the hand-out N / n and
    // 4 M / (n D) to the moment's tension side.
    //   Three 3/4 in bolts on a 14.5 in circle from 15 degrees, hef 8, anchor 1 unticked; 1.6 x
    //   (N -0.5, Mz 2) = -0.8 and 3.2 kip-ft. Statics: -0.266667 + 38.4 x 7.003 / (3 x 7.25^2
    //   / 2 = 78.84375) = +3.144 on anchor 1: pressed. Hand-out: 4 x 3.2 / (3 x 14.5 / 12) =
    //   3.531034 to anchors 2 and 3 (X < 0): -3.797701 each, anchor 1 -0.266667 (it read not
    //   carried).
    //   Six 2 in bolts on an 18 in circle from 30 degrees, hef 6, anchor 1 unticked; 1.6 x (N
    //   -4, Mz 10) = -6.4 and 16: statics give anchor 1 -1.066667 + 192 x 7.794 / 243 = +5.09.
    //   Hand-out 4 x 16 / (6 x 1.5) = 7.111111 to anchors 3 and 4 (150 and 210 degrees):
    //   -8.177778 (it read 7.225); the others -1.066667.
    const struct {
        CircleCase circle;
        std::vector<double> expected;
    } cases[] = {
        {{3, 14.5f, 15, 8, fixtures::kThreeQuarterInchBolt, {1}, -0.8f, 3.2f},
         {-0.266667, -3.797701, -3.797701}},
        {{6, 18, 30, 6, fixtures::kTwoInchBolt, {1}, -6.4f, 16},
         {-1.066667, -1.066667, -8.177778, -8.177778, -1.066667, -1.066667}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.circle.count);
        DesignRun run = circleRun(c.circle);
        CircleCase ticked = c.circle;
        ticked.notResisting.clear();
        DesignRun every = circleRun(ticked);
        for (long anchor = 1; anchor <= c.circle.count; ++anchor) {
            EXPECT_NEAR(run.force(1, anchor), c.expected[anchor - 1], 1e-4) << anchor;
            EXPECT_EQ(run.force(1, anchor), every.force(1, anchor)) << anchor;
        }
        EXPECT_TRUE(run.group().CombinationCarried(1));
        EXPECT_EQ(run.resolved(1).Axial, every.resolved(1).Axial);
        EXPECT_EQ(run.resolved(1).GroupCapacity->TensileInteractionRatio(),
                  every.resolved(1).GroupCapacity->TensileInteractionRatio());
    }
}

TEST(AnchorsCarrying, ACircleThePlatePullsAnUntickedAnchorOfIsTheRigidPlatesAnswer) {
    // Four 2 in bolts on an 18 in circle from 0 degrees, hef 6, anchors 1 (+X) and 2 (+Z)
    // unticked; 1.6 x (N -2.5, Mz 2.5) = -4 and 4 kip-ft (48 kip-in). Over every anchor: -1 +
    // 48 x / 162: anchor 1 +1.667, anchor 2 -1 (pulled). Anchor 2 left out, the others about
    // (0, -3) at (9, 3), (-9, 3), (0, -6): xx 162, zz 54, xz 0; rz 48, rx -4 x 3 = -12; b =
    // 0.296296, c = -0.222222; shares -1.333333: anchor 1 +0.666667 (bears), anchor 3 -4.666667,
    // anchor 4 0; anchor 2 at (0, 12) would take -4: pulled. Statics: -4 and 48 about Z (it read
    // not carried).
    DesignRun run = circleRun({4, 18, 0, 6, fixtures::kTwoInchBolt, {1, 2}, -4, 4});
    const double expected[5] = {0, 0.666667, 0, -4.666667, 0};
    for (long anchor = 1; anchor <= 4; ++anchor)
        EXPECT_NEAR(run.force(1, anchor), expected[anchor], 1e-4) << anchor;
    EXPECT_TRUE(run.group().CombinationCarried(1));
    EXPECT_NEAR(run.resolved(1).Axial, -4.666667, 1e-4);
}

TEST(AnchorsCarrying, ACircleAreaCountsEveryAnchorWhateverItsTensionFlag) {
    // Four 3/4 in bolts on an 8.25 in circle from 0 degrees in an octagonal pedestal 40.25
    // across flats, hef 11.75, 2500 psi; 1.6 x (N +2, Mz 1.5): anchors 2 (0, 4.125) and 4 (0,
    // -4.125) in tension, anchor 3 unticked, anchor 1 (pressed, 6.982 kips) ticked or not. The
    // circle's segments count all four anchors, as when every anchor resists tension: r 4.125 <
    // 1.5 hef, so the inner radius is r; theta = pi / 2, chord 5.8336 < 3 hef; sector 20.125^2 x
    // pi / 4 = 318.10, less the triangle 4.125 / 2 x 5.8336 = 12.032: 306.07 each, 1224.27 in
    // all. The union of the squares of side 35.25 of anchors 2 and 4 caps it: X +-17.625, Z
    // -21.75 to 21.75, cut by the flats at Z +-20.125 (35.25 x 40.25 = 1418.81) and the four
    // slanted ones |X| + |Z| <= 20.125 sqrt 2 = 28.4620 (right triangles of legs 17.625 + 20.125
    // - 28.4620 = 9.2880, 43.133 each): 1246.28, the larger. ANc 1224.27 either way (it read
    // 918.2 with three anchors' segments, 612.1 with two once anchor 1 was unticked).
    for (const bool firstResists : {true, false}) {
        SCOPED_TRACE(firstResists);
        DesignRun run([&](Main& main) {
            fixtures::setMember(main, cvShape::Octagonal, 40.25f, 40.25f, 24, 2500);
            fixtures::addBoltsOnACircle(main, 4, 8.25f, 0, 11.75f);
            main.Anchors()->Item(3)->HasTension = false;
            main.Anchors()->Item(1)->HasTension = firstResists;
            main.UltimateLoads()->Add(1, 3.2f, 0, 0, 0, 2.4f, "1.2D + 1.6L");
        });
        EXPECT_TRUE(run.group().CombinationCarried(1));
        EXPECT_LT(run.force(1, 2), 0);
        EXPECT_LT(run.force(1, 4), 0);
        EXPECT_GT(run.force(1, 1), 0);
        const float area =
            AnchorGroupRun(run.group()).fields().CombTensionGroupArea[1];
        EXPECT_NEAR(area, 1224.27, 0.05);
        EXPECT_NEAR(run.force(1, 1), 6.982, 1e-3);
    }
}

TEST(AnchorsCarrying, AnchorsOnOneLineTakeTheSameWhateverTheDigitsOfTheirCoordinates) {
    // Three 1/2 in studs on a line along Z (Z -6, 0, 6) at X 7.875 or 7.88, hef 8, in a grid or
    // a user layout; 1.6 x (N -20, Mz +-0.5): -32 kips and +-0.8 kip-ft. The anchors have no
    // lever arm about Z: each takes -10.6667 (at 7.88 rounding noise once stood for the sum of
    // squares and every anchor took +6,710,886 kips, ratio 0). Steel governs: 32 / (3 x 9.5696)
    // = 1.1146, "No Good", and the notes say the anchors take none of the moment.
    for (const cvShape pattern : {cvShape::Rectangular, cvShape::Other})
        for (const float x : {7.875f, 7.88f, 0.0f})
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
                    // x 0: anchors 1 and 3 at 7.875 and anchor 2 at 7.88 (it read -970.6,
                    // +1,909.3, -970.6 kips, ratio 95.09).
                    for (std::int16_t id = 1; id <= 3; ++id)
                        addStud(group, id, x != 0 ? x : id == 2 ? 7.88f : 7.875f,
                                -6.0f * static_cast<float>(2 - id), 8, true);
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
