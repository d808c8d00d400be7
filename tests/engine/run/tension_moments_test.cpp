// Group tension of grids under moments about both axes that leave some anchors out of tension,
// and of bolt circles under moments: the eccentricity e'N of the anchors' tension each way and
// psi ec,N (ACI 318 D.5.2.4), and the projected areas ANc and ANa of the anchors in tension, never
// above the union of their squares cut by the member (D.5.2.1, and the bond area of ACI 318-11
// D.5.5.1).

#include "tension_test_model.h"

using namespace grendolt;
using grendolt::testing::bondedProduct;
using grendolt::testing::groupCapacity;
using grendolt::testing::RunModel;
using grendolt::testing::runTension;
using testsupport::withinHalfPercent;

namespace {

// A combination's tension results as the pages and reports show them.
struct TensionSeen {
    float eX, eZ;   // e'N along X and Z (in)
    float psiEc;    // psi ec,N (and psi ec,Na)
    float area;     // ANc (sq in)
    float breakout; // Ncbg (kips)
    float bondArea; // ANa (sq in), 0 for anchors that are not bonded
    float bond;     // Nag (kips)
};

struct MomentCase {
    const char* what;
    void (*build)(RunModel&); // the member, the anchors and the combination
    TensionSeen expected;
};

// The member's width along X, length along Z and depth, and the grid's counts along X and Z.
void memberAndGrid(RunModel& model, float width, float length, float height, std::int16_t alongX,
                   std::int16_t alongZ) {
    model.geometry().setWidth(width);
    model.geometry().setLength(length);
    model.geometry().Height = height;
    model.group().NumAnchorsX = alongX;
    model.group().NumAnchorsZ = alongZ;
}

// The 2 x 2 of headed bolts at 6 in, hef 8, centred across an 18 in wide, 96 in long, 12 in deep
// footing, 40 in along Z from its centre: X = -3 and 3, Z = 37 and 43 (f'c 4000, cracked).
// One combination 1.6 x (axial -4 kips, 1 kip-ft about Z, 1 kip-ft about X).
void footingTwoByTwo(RunModel& model) {
    memberAndGrid(model, 18, 96, 12, 2, 2);
    model.anchor(1, -3, 37, 8);
    model.anchor(2, 3, 37, 8);
    model.anchor(3, -3, 43, 8);
    model.anchor(4, 3, 43, 8);
    model.combination(1, -6.4f, 1.6f, 1.6f);
}

// Bonded 5/8 in anchors (the factory sample adhesive: tau_cr 0.75 ksi, tau_uncr 1.65 ksi, kc 17,
// cracked), 2 along X at 6 in and 3 along Z at 5 in about (10, 7) in a 36 x 36 x 18 in pedestal,
// hef 5. One combination 1.6 x (axial -3 kips, 1.5 kip-ft about X, 1.0 kip-ft about Z).
void bondedTwoByThree(RunModel& model) {
    memberAndGrid(model, 36, 36, 18, 2, 3);
    auto& product = bondedProduct(model);
    product.UncrackedBondStrength = 1.65f;
    product.PullOutStrength = 0.75f;
    model.group().setPostInstallCategory(1);
    model.main.StrengthReductionFactors()->SpecificAnchorType = cvAnchorType::PostInstalledBonded;
    std::int16_t id = 0;
    for (float z : {2.0f, 7.0f, 12.0f})
        for (float x : {7.0f, 13.0f})
            model.group().Add(++id, x, z, 58, 36, 1, 11, "A193", 0.226f,
                              cvInstallMethod::PostInstalled, 0, true, true, 5, 0.625f, 0,
                              cvAnchorType::PostInstalledBonded);
    model.combination(1, -4.8f, 2.4f, 1.6f);
}

// Headed bolts, 3 along X at 6 in and 2 along Z at 16.5 in, centred in a 15 x 134.75 x 27.5 in
// pedestal, hef 10.75. One combination of axial -6 kips, 8.25 kip-ft about X and 8 about Z.
void narrowPedestalThreeByTwo(RunModel& model) {
    memberAndGrid(model, 15, 134.75f, 27.5f, 3, 2);
    std::int16_t id = 0;
    for (float z : {-8.25f, 8.25f})
        for (float x : {-6.0f, 0.0f, 6.0f})
            model.anchor(++id, x, z, 10.75f);
    model.combination(1, -6, 8.25f, 8);
}

} // namespace

// Forces: the axial load shared by all the anchors, and 12 M c / sum c^2 for each moment (a
// positive moment pressing the anchors on the + side), a negative sum in tension.
// e'N each way = | centroid of the anchors in tension - their resultant | (D.5.2.4);
// psi ec,N = 1 / (1 + 2 e'N / (3 hef)) each way, the two multiplied.
//
// Footing 2 x 2: edges 6 in from the columns (both X faces) and 5 in from the row Z = 43 (+Z
// face): three edges within 1.5 x 8 = 12 in, so hef' = max(ca,max / 1.5, s / 3) = max(6 / 1.5,
// 6 / 3) = 4 (D.5.2.3), squares of side 12.
//   Shares: -6.4 / 4 = -1.6; about Z 12 x 1.6 x 3 / (4 x 9) = 1.6, about X likewise 1.6.
//   Anchor 1 (-3, 37) -1.6 - 1.6 - 1.6 = -4.8; anchors 2 (3, 37) and 3 (-3, 43) -1.6; anchor 4
//   (3, 43) +1.6, in compression. Tension 8.0 kips.
//   Centroid of 1, 2, 3: X = -1, Z = 39; resultant X = (4.8 x -3 + 1.6 x 3 + 1.6 x -3) / 8 = -1.8,
//   Z = (4.8 x 37 + 1.6 x 37 + 1.6 x 43) / 8 = 38.2: e'N 0.8 and 0.8.
//   psi ec,N = (1 / (1 + 1.6 / 12))^2 = 0.88235^2 = 0.77855.
//   ANc: the squares of 1 and 2 span the width (X -9 to 9) from Z = 31 to 43, 18 x 12 = 216; that
//   of 3 reaches the +Z face from 43 to 48 over X -9 to 3, 12 x 5 = 60: 276 (the strips of the
//   three anchors gave 9 x 9 + 9 x 12 + 12 x 8 = 285).
//   Ncbg = ANc / ANco psi ec,N psi ed,N psi c,N Nb = 276 / 144 x 0.77855 x (0.7 + 0.3 x 5 / 6 =
//   0.95) x 1.0 x 24 sqrt(4000) 4^1.5 (12.143) = 17.214 kips (was 285 / 144 x 0.95 x 12.143 =
//   22.832 with e'N 0).
//
// Bonded 2 x 3: anchors at X 7, 13 and Z 2, 7, 12; edges 5 in (+X) and 6 in (+Z), 25 and 20 in
// the others: two within 7.5 in, hef stays 5.
//   Shares: -4.8 / 6 = -0.8; about Z 12 x 1.6 x 3 / (6 x 9) = 1.0667; about X 12 x 2.4 x 5 /
//   (2 x 50) = 1.44. In tension: (7, 2) -3.3067, (13, 2) -1.1733, (7, 7) -1.8667, (7, 12)
//   -0.4267, an L along the -X column and the -Z row; (13, 7) +0.2667 and (13, 12) +1.7067 press.
//   Tension 6.7733. Centroid X = 8.5, Z = 5.75. From the group's centre (10, 7): sum t x =
//   -3.3067 x -3 - 1.1733 x 3 - 1.8667 x -3 - 0.4267 x -3 = 13.28, the resultant at X = 10 -
//   13.28 / 6.7733 = 8.0394, e'N 0.4606; sum t z = -3.3067 x -5 - 1.1733 x -5 - 0.4267 x 5 =
//   20.2667, Z = 7 - 20.2667 / 6.7733 = 4.0079, e'N 1.7421 (the program read 0 and 1.1842).
//   psi ec,N = 1 / (1 + 0.9213 / 15) x 1 / (1 + 3.4843 / 15) = 0.94214 x 0.81150 = 0.76455
//   (was 1 / (1 + 2.3684 / 15) = 0.86364).
//   ANc, squares of side 15: the column X -0.5 to 14.5, Z -5.5 to the +Z face at 18, 15 x 23.5 =
//   352.5; (13, 2) adds X 14.5 to the +X face at 18 over Z -5.5 to 9.5, 3.5 x 15 = 52.5: 405 (the
//   strips: 105 + 120 + 75 + 127.5 = 427.5).
//   Ncbg = 405 / 225 x 0.76455 x (0.7 + 0.3 x 5 / 7.5 = 0.9) x 17 sqrt(4000) 5^1.5 (12.021) =
//   14.888 kips (was 427.5 / 225 x 0.86364 x 0.9 x 12.021 = 17.753).
//   Bond: scr,Na = 20 x 0.625 sqrt(1650 / 1450) = 13.3344 (< 3 hef), cNa = 6.6672, ANao =
//   177.81. ANa: the column X 0.3328 to 13.6672, Z -4.6672 to 18, 13.3344 x 22.6672 = 302.25;
//   (13, 2) adds X 13.6672 to 18 over 13.3344, 4.3328 x 13.3344 = 57.78: 360.03 (the strips
//   gave 375.31). psi ed,Na = 0.7 + 0.3 x 5 / 6.6672 = 0.92497; psi cp,Na = 1 (cracked);
//   tau k,max = 17 sqrt(4000 x 5) / (pi 0.625) = 1224.4 psi, psi g,Na0 = 2 - (750 / 1224.4)^1.5
//   = 1.5206 (four anchors in tension), s = 6 (the larger spacing of their rows and columns),
//   psi g,Na = 1.5206 - sqrt(6 / 13.3344) x 0.5206 = 1.1714; Nba = 0.75 pi 0.625 x 5 = 7.3631;
//   the bond's own psi ec,Na = 1 / (1 + 0.4606 / 6.6672) x 1 / (1 + 1.7421 / 6.6672) = 0.93538 x
//   0.79284 = 0.74160 (ccr,Na for the breakout's 1.5 hef).
//   Nag = 360.03 / 177.81 x 0.92497 x 1.1714 x 0.74160 x 7.3631 = 11.980 kips (was 12.350 with
//   the breakout's 0.76455, and before that 375.31 and 0.86364: 14.543).
//
// Narrow pedestal 3 x 2: anchors at X -6, 0, 6 and Z -8.25, 8.25; the X faces 1.5 in from the
// outer columns, the Z faces 59.1 in away: hef stays 10.75, squares of side 32.25.
//   Shares: -1; about Z 12 x 8 x 6 / (2 x 72) = 4; about X 12 x 8.25 x 8.25 / (6 x 68.0625) = 2.
//   In tension: (-6, -8.25) -7, (0, -8.25) -3, (-6, 8.25) -3; the others press.
//   Centroid X -4, Z -2.75; resultant X = (7 x -6 + 3 x -6) / 13 = -4.6154: e'N 0.6154,
//   Z = (7 x -8.25 + 3 x -8.25 + 3 x 8.25) / 13 = -4.4423: e'N 1.6923.
//   psi ec,N = 1 / (1 + 1.2308 / 32.25) x 1 / (1 + 3.3846 / 32.25) = 0.96324 x 0.90502 = 0.87175.
//   ANc: each square spans the member's 15 in width; Z -24.375 to 7.875 and -7.875 to 24.375:
//   15 x 48.75 = 731.25, all six anchors' union as well (the strips of the three gave
//   4.5 x 24.375 + 10.5 x 32.25 + 15 x 24.375 = 813.94).
//   Ncbg = 731.25 / (9 x 10.75^2 = 1040.06) x 0.87175 x (0.7 + 0.3 x 1.5 / 16.125 = 0.72791) x
//   24 sqrt(4000) 10.75^1.5 (53.500) = 23.869 kips.
TEST(TensionUnderMoments, EccentricityAndAreasOfTheAnchorsInTension) {
    const MomentCase cases[] = {
        {"footing 2 x 2", footingTwoByTwo, {0.8f, 0.8f, 0.77855f, 276, 17.214f, 0, 0}},
        {"bonded 2 x 3",
         bondedTwoByThree,
         {0.4606f, 1.7421f, 0.76455f, 405, 14.888f, 360.03f, 11.980f}},
        {"narrow pedestal 3 x 2",
         narrowPedestalThreeByTwo,
         {0.6154f, 1.6923f, 0.87175f, 731.25f, 23.869f, 0, 0}},
    };
    for (const MomentCase& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 0, 0);
        c.build(model);
        runTension(model);

        const cAnchorCapacity& gc = groupCapacity(model, 1);
        const TensionSeen& e = c.expected;
        EXPECT_TRUE(withinHalfPercent(gc.TensionEccentricityX, e.eX));
        EXPECT_TRUE(withinHalfPercent(gc.TensionEccentricityZ, e.eZ));
        EXPECT_TRUE(withinHalfPercent(gc.Psi1, e.psiEc));
        EXPECT_TRUE(withinHalfPercent(model.fields().CombTensionGroupArea[1], e.area));
        EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, e.breakout));
        if (e.bondArea > 0) {
            EXPECT_TRUE(withinHalfPercent(model.fields().CombBondGroupArea[1], e.bondArea));
            EXPECT_TRUE(withinHalfPercent(gc.TensilePullOutStrength, e.bond));
        }
    }
}

// Areas of anchors all in tension that the strips overstate, under 10 kips of tension, hef 4
// (squares of side 12), each area the union of the anchors' squares cut by the member (D.5.2.1),
// for the combination and for the whole group (pryout's area):
// - two headed bolts of a user layout at (0, 0) and (4, 4), far from the faces of a 100 in
//   square: sharing no row or column, their strip rectangles do not cut each other, 2 x 144 =
//   288; the squares share X and Z from -2 to 6, 8 x 8 = 64: 224. Ncbg = 224 / 144 x 12.143 =
//   18.889 kips (was 288 / 144 x 12.143 = 24.286).
// - one headed bolt 6 in from the centre of a round pier 24 in across: the strips reach the
//   square about the pier, 12 x 12 = 144; the circle of radius 12 cuts the square's corners
//   beyond X = sqrt(144 - 36) = 10.392: 2 x (3 x 10.392 + 72 asin(0.5)) = 137.75. ca,min = 12 -
//   6 = 6 = 1.5 hef: psi ed,N 1; Ncb = 137.75 / 144 x 12.143 = 11.616 kips (was 12.143).
TEST(TensionUnderMoments, AreasOfAnchorsAllInTensionAreTheUnionOfTheirSquares) {
    struct Case {
        const char* what;
        cvShape member;
        float size;
        std::vector<std::pair<float, float>> anchors;
        float area, breakout;
    };
    const Case cases[] = {
        {"staggered pair", cvShape::Rectangular, 100, {{0, 0}, {4, 4}}, 224, 18.889f},
        {"round pier", cvShape::Circular, 24, {{6, 0}}, 137.75f, 11.616f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(c.member, c.size, c.size);
        model.group().PatternShape = cvShape::Other;
        model.group().NumAnchorsX = 1; // a round pier's edge distances from anchor 1
        model.group().NumAnchorsZ = 1;
        std::int16_t id = 0;
        for (const auto& [x, z] : c.anchors)
            model.anchor(++id, x, z);
        model.combination(1, -10);
        runTension(model);

        EXPECT_TRUE(withinHalfPercent(model.fields().CombTensionGroupArea[1], c.area));
        EXPECT_TRUE(withinHalfPercent(model.fields().TensionGroupAreaAllAnchors, c.area));
        EXPECT_TRUE(
            withinHalfPercent(groupCapacity(model, 1).TensileConcBreakOutStrength, c.breakout));
    }
}

namespace {

// Eight 3/4 in headed bolts on a circle of radius 9 (18 in across) about (x, z) from the member's
// centre, anchor 1 on +X and the others every 45 degrees counterclockwise, hef 8 (f'c 4000,
// cracked); one combination of the axial load and the moments given.
void boltCircleOfEight(RunModel& model, float x, float z, float axial, float momentX,
                       float momentZ) {
    model.geometry().Height = 36;
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = 8;
    model.group().NumAnchorsZ = 8;
    model.geometry().BoltCircleDiameter = 18;
    for (std::int16_t k = 1; k <= 8; ++k) {
        const double angle = (k - 1) * 3.14159265358979 / 4;
        model.anchor(k, x + float(9 * std::cos(angle)), z + float(9 * std::sin(angle)), 8);
    }
    model.combination(1, axial, momentX, momentZ);
}

} // namespace

// The circle of eight in the middle of a 96 x 96 x 36 in footing: edges 39 in away, beyond
// 1.5 hef = 12, so hef stays 8 and psi ed,N is 1. With c = 9 / sqrt(2) = 6.36396 the anchors
// stand at 1 (9, 0), 2 (c, c), 3 (0, 9), 4 (-c, c), 5 (-9, 0), 6 (-c, -c), 7 (0, -9), 8 (c, -c).
// The circle's forces: the axial load shared by the eight, and each moment's 4 M / (n D) =
// 4 x 6 / (8 x 18 / 12) = 2 kips of tension on the anchors on its tension side: 6 kip-ft about Z
// on the -X side, anchors 4, 5, 6; about X on the -Z side, anchors 6, 7, 8 (those on a moment's
// axis take none of it); anchor 6 of both takes sqrt(2^2 + 2^2) = 2.8284.
// e'N each way = | centroid of the anchors in tension - their resultant | (D.5.2.4); psi ec,N =
// 1 / (1 + 2 e'N / (3 x 8)) each way, the two multiplied.
//
// Axial -16, 6 kip-ft about Z: 1, 2, 3, 7, 8 take -2, 4, 5, 6 -4: all in tension, 22 kips.
//   Centroid (0, 0); the shares balance about it. Sum t x = -2 (-c - 9 - c) = 43.456: resultant
//   X = 43.456 / -22 = -1.97527, e'N 1.97527; sum t z = -2 (c + 0 - c) = 0: e'N 0.
//   psi ec,N = 1 / (1 + 3.95054 / 24) = 0.85866.
// Axial -16, 6 kip-ft about each axis: 1, 2, 3 -2; 4, 5 and 7, 8 -4; 6 -2 - 2.8284 = -4.8284:
//   26.8284 kips. Beyond the shares: sum t x = -2 (-c - 9 + 0 + c) - 2.8284 (-c) = 18 + 18 = 36:
//   X = -1.34186, e'N 1.34186; sum t z = -2 (c + 0 - 9 - c) - 2.8284 (-c) = 36: e'N 1.34186.
//   psi ec,N = (1 / (1 + 2.68372 / 24))^2 = 0.89943^2 = 0.80896.
// Axial +8 (pressing), 6 kip-ft about each axis: share +1, so 1, 2 and 3 press (+1); 4, 5, 7, 8
//   take -1 and 6 -1.8284: five in tension, 5.8284 kips. Their centroid X = (-c - 9 - c + 0 + c)
//   / 5 = -3.07279, Z = (c + 0 - c - 9 - c) / 5 = -3.07279. Sum t x = c + 9 + 11.636 - c =
//   20.636: X = -3.54058, e'N 0.46779; the same along Z. psi ec,N = (1 / (1 + 0.93558 / 24))^2 =
//   0.96248^2 = 0.92637.
// Axial +8, 6 kip-ft about Z alone: 4 to 6 take -1 each, the others press: equal forces, the
//   resultant at their centroid, e'N 0 and psi ec,N 1; and axial -16 alone: -2 on each, 0 and 1.
//
// ANc, squares of side 24 cut by nothing: in the quadrant x, z >= 0 the union reaches x = 21 for
// z to 12 (anchor 1), x = 12 + c = 18.364 for z to 18.364 (anchor 2) and x = 12 to z = 21
// (anchor 3): 21 x 12 + 18.364 x 6.364 + 12 x 2.636 = 400.50, four quadrants 1602.0. Anchors
// 4 to 8 alone: the half x <= 0 as all eight hold it, 801.0, less anchor 3's reach from z =
// 18.364 to 21 for x in -12 to 0, 12 x 2.636 = 31.63: 769.37; on x >= 0 z in -21 to 18.364 to
// x = 5.636 (anchors 4, 6, 7, 8), -21 to 5.636 to x = 12 (7, 8) and -18.364 to 5.636 to x =
// 18.364 (8): 39.364 x 5.636 + 26.636 x 6.364 + 24 x 6.364 = 544.11; 1313.48.
// Ncbg = ANc / ANco psi ec,N psi ed,N psi c,N Nb, Nb = 24 sqrt(4000) 8^1.5 = 34.346 kips and
// ANco = 9 x 64 = 576: all eight 1602.0 / 576 x 34.346 = 95.525 kips with psi ec,N 1 (it read
// that under every moment), x 0.85866 = 82.023, x 0.80896 = 77.276; five 1313.48 / 576 x
// 0.92637 x 34.346 = 72.553.
TEST(TensionUnderMoments, BoltCircleEccentricityOfTheAnchorsInTension) {
    struct Case {
        const char* what;
        float axial, momentX, momentZ;
        float eX, eZ, psiEc, area, breakout;
    };
    const Case cases[] = {
        {"about Z, all in tension", -16, 0, 6, 1.97527f, 0, 0.85866f, 1602.0f, 82.023f},
        {"about both, all in tension", -16, 6, 6, 1.34186f, 1.34186f, 0.80896f, 1602.0f, 77.276f},
        {"about both, three pressed", 8, 6, 6, 0.46779f, 0.46779f, 0.92637f, 1313.48f, 72.553f},
        {"about Z, four pressed", 8, 0, 6, 0, 0, 1, 0, 0},
        {"axial alone", -16, 0, 0, 0, 0, 1, 1602.0f, 95.525f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 96, 96);
        boltCircleOfEight(model, 0, 0, c.axial, c.momentX, c.momentZ);
        runTension(model);

        const cAnchorCapacity& gc = groupCapacity(model, 1);
        if (c.eX == 0) {
            // Equal forces: nothing of the sums' rounding, the numbers of a circle without e'N.
            EXPECT_EQ(gc.TensionEccentricityX, 0);
            EXPECT_EQ(gc.TensionEccentricityZ, 0);
            EXPECT_EQ(gc.Psi1, 1);
        } else {
            EXPECT_TRUE(withinHalfPercent(gc.TensionEccentricityX, c.eX))
                << gc.TensionEccentricityX;
            // The forces balance about X under a moment about Z alone: the rounded sums only.
            EXPECT_TRUE(c.eZ == 0 ? std::fabs(gc.TensionEccentricityZ) < 1e-4
                                  : withinHalfPercent(gc.TensionEccentricityZ, c.eZ))
                << gc.TensionEccentricityZ;
            EXPECT_TRUE(withinHalfPercent(gc.Psi1, c.psiEc)) << gc.Psi1;
        }
        if (c.area > 0) {
            EXPECT_TRUE(withinHalfPercent(model.fields().CombTensionGroupArea[1], c.area))
                << model.fields().CombTensionGroupArea[1];
            EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, c.breakout))
                << gc.TensileConcBreakOutStrength;
        }
    }
}

// e'N depends only on where the anchors stand from one another: the circle of eight under -16
// kips and 6 kip-ft about Z reads 1.97527 / 0 wherever it stands, here 6 in along X and -4 in
// along Z from the centre of a 60 in round pier, and centred in a 30 in one whose edge stands 6 in
// from the anchors. psi ec,N follows; every strength of the run stays a number.
TEST(TensionUnderMoments, BoltCircleOffsetOrInARoundPierKeepsItsEccentricity) {
    struct Case {
        const char* what;
        float diameter, x, z;
    };
    for (const Case& c :
         {Case{"offset in a 60 in pier", 60, 6, -4}, Case{"centred in a 30 in pier", 30, 0, 0}}) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Circular, c.diameter, c.diameter);
        boltCircleOfEight(model, c.x, c.z, -16, 0, 6);
        model.combinations().Item(1)->ShearX = 4;
        runTension(model);

        const cAnchorCapacity& gc = groupCapacity(model, 1);
        EXPECT_TRUE(withinHalfPercent(gc.TensionEccentricityX, 1.97527f))
            << gc.TensionEccentricityX;
        EXPECT_LT(std::fabs(gc.TensionEccentricityZ), 1e-4) << gc.TensionEccentricityZ;
        EXPECT_GT(gc.Psi1, 0);
        EXPECT_LT(gc.Psi1, 0.86f);
        // The run keeps hef 8 for a circle in a round pier, also in the 30 in one (no hef' of
        // D.5.2.3, which R.D.5.2.3 gives to lessen the over-conservatism of hef with the area cut
        // by the edges): psi ec,N = 1 / (1 + 2 x 1.97527 / 24) = 0.85866 in both piers.
        EXPECT_TRUE(withinHalfPercent(gc.Psi1, 0.85866f)) << gc.Psi1;
        for (const float value :
             {gc.TensileConcBreakOutStrength, gc.GroupTensileConcBreakoutStrength,
              gc.GroupTensileSteelStrength, gc.GroupTensilePulloutStrength,
              gc.ShearConcBreakOutStrengthX, gc.ShearConcPryOutStrength,
              gc.GroupShearPryoutStrength, model.fields().CombTensionGroupArea[1]}) {
            EXPECT_TRUE(std::isfinite(value));
            EXPECT_GT(value, 0);
        }
    }
}
