// Load resolution of bolt circles: the moment tension handed to the anchors on the far side of
// the circle, the axial share of the anchors that resist tension, the resolved combinations and
// their tension anchors, and the pattern dispatch.

#include "run_model.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace grendolt;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// n anchors evenly on a circle of the given diameter, anchor 1 on +X, numbered around it, in a
// circular member 24 across. Anchors listed in noTension take no tension.
void addCircle(RunModel& model, int n, float diameter, std::vector<int> noTension = {}) {
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = static_cast<std::int16_t>(n);
    model.group().NumAnchorsZ = static_cast<std::int16_t>(n);
    model.geometry().BoltCircleDiameter = diameter;
    for (int k = 1; k <= n; ++k) {
        const double angle = (k - 1) * 360.0 / n * kDegree;
        const bool tension = std::find(noTension.begin(), noTension.end(), k) == noTension.end();
        model.anchor(static_cast<std::int16_t>(k), float(diameter / 2 * std::cos(angle)),
                     float(diameter / 2 * std::sin(angle)), 4, tension);
    }
}

} // namespace

TEST(BoltCircleLoads, EightAnchorsUnderMomentsAndAxialLoad) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    // 1: MomentZ 10; 2: MomentZ 10 and MomentX 10; 3: Axial -16; 4: Axial +16; 5: MomentZ -10.
    model.combination(1, 0, 0, 10);
    model.combination(2, 0, 10, 10);
    model.combination(3, -16);
    model.combination(4, 16);
    model.combination(5, 0, 0, -10);
    const auto [shearArea, tensileArea] = model.compute(7, 9);

    ASSERT_EQ(model.resolved().Count(), 5);
    // 4 x 10 / (8 x 12/12) = 5 kips to anchors 3..6 (MomentZ >= 0): total -20.
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -20);
    for (long anchor = 1; anchor <= 8; ++anchor)
        EXPECT_EQ(model.inTension(1, anchor), anchor >= 3 && anchor <= 6) << anchor;
    // MomentX >= 0 adds 5 kips to anchors 5..8; anchors 5 and 6 carry sqrt(50) = 7.071:
    // total 4 x -5 + 2 x -7.071 = -34.142.
    EXPECT_TRUE(withinHalfPercent(model.resolved().Item(2)->Axial, -34.142));
    EXPECT_FALSE(model.inTension(2, 1));
    EXPECT_TRUE(model.inTension(2, 8));
    // -16 / 8 = -2 on every anchor.
    EXPECT_FLOAT_EQ(model.resolved().Item(3)->Axial, -16);
    for (long anchor = 1; anchor <= 8; ++anchor) {
        EXPECT_TRUE(model.inTension(3, anchor));
        EXPECT_FALSE(model.inTension(4, anchor));
    }
    EXPECT_EQ(model.resolved().Item(4)->Axial, 0);
    // MomentZ < 0: anchors 1, 2, 7, 8.
    for (long anchor = 1; anchor <= 8; ++anchor)
        EXPECT_EQ(model.inTension(5, anchor), anchor <= 2 || anchor >= 7) << anchor;
    EXPECT_FLOAT_EQ(model.fields().CombResolvedAxialLoad[5], -20);
    // Moments and descriptions come through.
    EXPECT_EQ(model.resolved().Item(2)->MomentX, 10);
    EXPECT_EQ(model.fields().CombsWithAnchors->Item(5)->CombID, 5);

    // The bolt-circle run sets no centroid loads of its own.
    EXPECT_EQ(model.group().oCentroidAnchorLoads(), nullptr);
    // Areas: member radius 12, anchors at R = 6, so TensileC1 = C3 = 6 and C2 = C4 =
    // sqrt(144 - 36) = 10.39; none below 1.5 hef = 6, so hef stays 4. Tension: ri = 6 - 6 = 0,
    // chord 2 x 6 x sin(22.5 deg) = 4.59 <= 3 hef = 12, so each anchor's segment is the sector
    // 12^2 x pi / 8 = 56.549 and the eight anchors in tension hold the whole member,
    // 8 x 56.549 = 452.389 (= pi x 12^2), capped at 4 ANco = 4 x 9 x 4^2 = 576 for no
    // combination. The four anchors in tension of combinations 1 and 5 hold no more than their
    // squares of side 12 cut by the member: for combination 1, anchors 3 to 6 at (0, 6),
    // (-4.243, 4.243), (-6, 0), (-4.243, -4.243), the union is z in [-6, 6] for x in [-12,
    // -10.243], [-10.243, 10.243] to x = -6, [-10.243, 12] to x = 1.757 and [0, 12] to x = 6,
    // each cut by the circle of radius 12: 305.57 (the sum, over x steps of 0.0003 in, of the
    // covered chord lengths), the smallest of the combinations.
    // Shear: 1.5 x ca1 x D = 1.5 x 6 x 24 = 216, below 4.5 x 8 x 6^2 = 1296 and the member.
    EXPECT_TRUE(withinHalfPercent(tensileArea, 305.57));
    EXPECT_TRUE(withinHalfPercent(shearArea, 216));
}

TEST(BoltCircleLoads, PerAnchorLoads) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    AnchorGroupRun run = model.run();
    cLoads both;
    both.MomentX = 10;
    both.MomentZ = 10;
    // Tx = Tz = -5 kips, share 0: anchors 3, 4 get -5 (MomentZ), 7, 8 get -5 (MomentX), and 5, 6
    // both: -sqrt(25 + 25) = -7.071.
    const std::vector<float> loads = run.BoltCircleAnchorLoads(both, 0, -5, -5);
    ASSERT_EQ(loads.size(), 9u);
    EXPECT_EQ(loads[1], 0);
    EXPECT_EQ(loads[2], 0);
    EXPECT_FLOAT_EQ(loads[3], -5);
    EXPECT_FLOAT_EQ(loads[4], -5);
    EXPECT_TRUE(withinHalfPercent(loads[5], -7.0711));
    EXPECT_TRUE(withinHalfPercent(loads[6], -7.0711));
    EXPECT_FLOAT_EQ(loads[7], -5);
    EXPECT_FLOAT_EQ(loads[8], -5);
    // With an axial share of +3 kips (compression) anchor 1 carries +3 and anchor 5 3 - 7.071.
    const std::vector<float> withShare = run.BoltCircleAnchorLoads(both, 3, -5, -5);
    EXPECT_FLOAT_EQ(withShare[1], 3);
    EXPECT_TRUE(withinHalfPercent(withShare[5], 3 - 7.0711));
}

TEST(BoltCircleLoads, SixAnchorsShareAmongThoseResistingTension) {
    // Anchors 2 and 5 take no tension: the share -12 / 4 = -3 goes to the other four.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 6, 12, {2, 5});
    model.combination(1, -12);
    model.compute();
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -12);
    for (long anchor = 1; anchor <= 6; ++anchor)
        EXPECT_EQ(model.inTension(1, anchor), anchor != 2 && anchor != 5) << anchor;

    // MomentZ >= 0 picks anchors 3, 4, 5, MomentZ < 0 picks 1, 2, 5, 6, each only when it takes
    // tension.
    std::vector<float> perAnchor(7, 0.0f);
    AnchorGroupRun run = model.run();
    for (auto [first, end] : {std::pair<std::int16_t, std::int16_t>{3, 6}})
        run.MarkTensionAnchorsInRange(first, end, -5, perAnchor);
    EXPECT_EQ(perAnchor, (std::vector<float>{0, 0, 0, -5, -5, 0, 0}));
}

TEST(BoltCircleLoads, FourAnchorsTakeMomentTensionWhateverTheirFlag) {
    // Four anchors, anchor 1 takes no tension: MomentZ -10 still goes to anchor 1 and MomentX 10
    // to anchor 4. 4 x 10 / (4 x 12/12) = 10 kips each.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 4, 12, {1});
    model.combination(1, 0, 10, -10);
    model.combination(2, 0, -10, 10);
    model.compute();
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -20);
    EXPECT_TRUE(model.inTension(1, 1));
    EXPECT_FALSE(model.inTension(1, 2));
    EXPECT_FALSE(model.inTension(1, 3));
    EXPECT_TRUE(model.inTension(1, 4));
    // The opposite signs: anchors 3 and 2.
    EXPECT_TRUE(model.inTension(2, 2));
    EXPECT_TRUE(model.inTension(2, 3));
    EXPECT_FALSE(model.inTension(2, 1));
}

TEST(BoltCircleLoads, OctagonalPatternResolvesNothing) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 4, 12);
    model.group().PatternShape = cvShape::Octagonal;
    model.combination(1, -10);
    const auto [shearArea, tensileArea] = model.compute(7, 9);
    EXPECT_EQ(model.resolved().Count(), 0);
    EXPECT_EQ(shearArea, 7);
    EXPECT_EQ(tensileArea, 0);
}

TEST(BoltCircleLoads, MissingCircleDiameterStopsTheMomentTension) {
    // MomentZ with BoltCircleDiameter 0 divides by zero: no moment tension from that
    // combination on; the axial shares still resolve.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    model.geometry().BoltCircleDiameter = 0;
    model.combination(1, -16, 0, 10);
    model.compute();
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -16);
}
