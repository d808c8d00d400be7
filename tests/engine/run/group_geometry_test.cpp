// Number rules of the group geometry: the effective embedment near three or more edges, the
// narrow-member limit on ca1, grid rows and columns, the group's largest spacing, the edge
// distances of a bolt circle, and the shear breakout area a round or octagonal outline holds.

#include "engine/run/group_geometry.h"
#include "testsupport.h"

#include "engine/model/member.h"
#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace grendolt;

namespace {

using testsupport::withinHalfPercent;

const std::string code2002 = kAci318Edition2002;
const std::string code2005 = kAci318Edition2005;
const std::string code2008 = kAci318Edition2008;

} // namespace

TEST(EffectiveEmbedment, ThreeOrMoreNearEdgesReduceByEdition) {
    // 24 x 18 member, 2 x 2 grid at X = +-4, Z = +-3: edges 8, 6, 8, 6. hef 10 reaches 15, beyond
    // all four, cmax = 8: 8/1.5 = 5.333.
    EXPECT_TRUE(withinHalfPercent(effectiveEmbedment(10, {8, 6, 8, 6}, code2002, 0, 0), 5.3333));
    // 2005: the larger of 8/1.5, 8/3 and 6/3 is still 5.333.
    EXPECT_TRUE(withinHalfPercent(effectiveEmbedment(10, {8, 6, 8, 6}, code2005, 8, 6), 5.3333));
    // 30 x 10 member, row at X = -12, 0, 12: edges 3, 5, 3, 5 all within 12 (hef 8), cmax 5:
    // 5/1.5 = 3.333 before the spacings are known, 12/3 = 4 after.
    EXPECT_TRUE(withinHalfPercent(effectiveEmbedment(8, {3, 5, 3, 5}, code2008, 0, 0), 3.3333));
    EXPECT_FLOAT_EQ(effectiveEmbedment(8, {3, 5, 3, 5}, code2008, 12, 0), 4);
    EXPECT_TRUE(withinHalfPercent(effectiveEmbedment(8, {3, 5, 3, 5}, code2002, 12, 0), 3.3333));
}

TEST(EffectiveEmbedment, NoReductionCases) {
    // An edge exactly at 1.5 hef (12 for hef 8) does not count: only two near edges.
    EXPECT_EQ(effectiveEmbedment(8, {3, 12, 3, 20}, code2008, 0, 0), 8);
    // Edition text that differs in case or spacing.
    EXPECT_EQ(effectiveEmbedment(8, {3, 5, 3, 5}, "aci 318 - 2008", 0, 0), 8);
    EXPECT_EQ(effectiveEmbedment(8, {3, 5, 3, 5}, "ACI 318-2008", 0, 0), 8);
}

TEST(EffectiveEmbedment, SpacingNeverRaisesTheDepth) {
    // Two near edges (3 and 3) and a 30 in spacing: D.5.2.3 does not apply; 30/3 = 10 must not
    // replace the anchors' 8.
    EXPECT_EQ(effectiveEmbedment(8, {3, 20, 3, 20}, code2008, 30, 0), 8);
    // Nor may a narrower spacing reduce it there: 18/3 = 6 and 3/1.5 = 2 both stay unused.
    EXPECT_EQ(effectiveEmbedment(8, {3, 20, 3, 20}, code2008, 18, 0), 8);
    // Three near edges (3, 5, 3) with a 30 in spacing: max(5/1.5, 30/3) = 10 exceeds hef 8, which
    // stands.
    EXPECT_EQ(effectiveEmbedment(8, {3, 5, 3, 20}, code2005, 30, 0), 8);
}

TEST(LimitingShearEdgeDistance, NarrowThinMemberByEdition) {
    // ca1 = 10: 1.5 ca1 = 15 covers c2 = 6 and 8 and ha = 6. 2002: 6/1.5 = 4; 2005/2008: the
    // larger of 8/1.5 = 5.333 and 6/1.5 = 4.
    EXPECT_FLOAT_EQ(limitingShearEdgeDistance(10, 6, 8, 0, 6, true, code2002), 4);
    EXPECT_TRUE(
        withinHalfPercent(limitingShearEdgeDistance(10, 6, 8, 0, 6, true, code2005), 5.3333));
    EXPECT_TRUE(
        withinHalfPercent(limitingShearEdgeDistance(10, 6, 8, 0, 6, true, code2008), 5.3333));
    // A spacing of 24: 24/3 = 8 governs.
    EXPECT_FLOAT_EQ(limitingShearEdgeDistance(10, 6, 8, 24, 6, true, code2008), 8);
    // ha = 20: only two tests hold.
    EXPECT_EQ(limitingShearEdgeDistance(10, 6, 8, 0, 20, true, code2008), 10);
    // Bolt circles and unknown editions keep ca1.
    EXPECT_EQ(limitingShearEdgeDistance(10, 6, 8, 0, 6, false, code2008), 10);
    EXPECT_EQ(limitingShearEdgeDistance(10, 6, 8, 0, 6, true, "ACI 318 - 2011"), 10);
}

TEST(GridLines, FullGridRowsAndColumns) {
    // 3 x 2 grid numbered row by row: X offsets -4, 0, 4; Z offsets -3 (row 1), 3 (row 2).
    const OffsetList x{0, -4, 0, 4, -4, 0, 4};
    const OffsetList z{0, -3, -3, -3, 3, 3, 3};
    const GridLines lines = indexGridRowsAndColumns(x, z, 6, 3, 2);
    EXPECT_EQ(lines.top, (IdList{0, 1, 2, 3}));
    EXPECT_EQ(lines.bottom, (IdList{0, 4, 5, 6}));
    EXPECT_EQ(lines.left, (IdList{0, 1, 4}));
    EXPECT_EQ(lines.right, (IdList{0, 3, 6}));
    EXPECT_TRUE(lines.rowsIndexed);
    EXPECT_TRUE(lines.columnsIndexed);
}

TEST(GridLines, SingleRowOrColumnIsNotSearched) {
    // One column of three anchors: NX = 1, so the rows are not published and MaxSpacingX = 0.
    const OffsetList x{0, 0, 0, 0};
    const OffsetList z{0, -5, 0, 5};
    GridLines lines = indexGridRowsAndColumns(x, z, 3, 1, 3);
    EXPECT_FALSE(lines.rowsIndexed);
    EXPECT_TRUE(lines.columnsIndexed);
    EXPECT_EQ(lines.left, (IdList{0, 1, 2, 3}));
    EXPECT_EQ(lines.right, lines.left);
    // One row: the columns are not searched.
    lines = indexGridRowsAndColumns(z, x, 3, 3, 1);
    EXPECT_TRUE(lines.rowsIndexed);
    EXPECT_FALSE(lines.columnsIndexed);
    EXPECT_EQ(lines.bottom, lines.top);
}

TEST(GroupSpacing, LargestGapBetweenNeighbouringAnchors) {
    // Anchors at X -10, -2, 6: gaps 8 and 8, largest 8; at -10, -7, 6: 13.
    EXPECT_FLOAT_EQ(largestSpacing({-10, -2, 6}), 8);
    EXPECT_FLOAT_EQ(largestSpacing({-10, -7, 6}), 13);
    // A 3 x 2 grid as a user layout, listed in any order: the X coordinates -4, 0, 4 twice give
    // 4, the Z coordinates -3 and 3 give 6.
    EXPECT_FLOAT_EQ(largestSpacing({4, -4, 0, 0, 4, -4}), 4);
    EXPECT_FLOAT_EQ(largestSpacing({3, -3, -3, 3, 3, -3}), 6);
    // One anchor, or anchors in one line across the axis: no spacing.
    EXPECT_EQ(largestSpacing({5}), 0);
    EXPECT_EQ(largestSpacing({2, 2, 2}), 0);
    EXPECT_EQ(largestSpacing({}), 0);
}

TEST(GroupSpacing, LinkingSpacingIsTheLongestStepJoiningTheAnchors) {
    const struct {
        const char* what;
        std::vector<PlanPoint> points;
        double expected;
    } cases[] = {
        // A row of one spacing, in any order: 5.
        {"row", {{10, 0}, {0, 0}, {5, 0}}, 5},
        // A 2 x 2 grid 4 apart along X and 6 along Z: steps 4, 4 and 6, the larger spacing.
        {"grid of two spacings", {{-2, -3}, {2, -3}, {-2, 3}, {2, 3}}, 6},
        // Three anchors at (-4, 2), (4, 2), (0, -5): 1 to 2 is 8, 1 to 3 and 2 to 3 are
        // sqrt(4^2 + 7^2) = 8.0623; the chain 1-2, then 3 at 8.0623.
        {"triangle", {{-4, 2}, {4, 2}, {0, -5}}, 8.0623},
        // Anchor 1 0.005 in. out of the row: 1 to 2 is sqrt(8^2 + 0.005^2) = 8.0000, 2 to 3
        // still 8.0623 (1 to 3 sqrt(4^2 + 7.005^2) = 8.0666 is longer): s stays 8.0623, where
        // the rows' spacings dropped from 7 to 4.
        {"triangle, anchor 1 moved", {{-4, 2.005}, {4, 2}, {0, -5}}, 8.0623},
        // Two pairs 3 apart whose nearer anchors stand 17 apart: 17 joins them.
        {"two pairs", {{0, 0}, {3, 0}, {20, 0}, {23, 0}}, 17},
        // One anchor, or none: no spacing.
        {"one", {{1, 1}}, 0},
        {"none", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(linkingSpacing(c.points), c.expected, 0.0001);
    }
}

namespace {

// The longest step of Prim's tree, each step to the nearest anchor not yet joined, looking at
// every anchor at every step: the plain rule, n^2 steps measured.
double primsLongestStep(const std::vector<PlanPoint>& points) {
    const std::size_t n = points.size();
    std::vector<double> reach(n, INFINITY);
    std::vector<bool> joined(n, false);
    double longest = 0;
    std::size_t at = 0;
    for (std::size_t step = 1; step < n; ++step) {
        joined[at] = true;
        std::size_t next = n;
        for (std::size_t k = 0; k < n; ++k) {
            if (joined[k])
                continue;
            reach[k] = std::min(reach[k],
                                std::hypot(points[k].x - points[at].x, points[k].z - points[at].z));
            if (next == n || reach[k] < reach[next])
                next = k;
        }
        longest = std::max(longest, reach[next]);
        at = next;
    }
    return longest;
}

// Layouts of a few hundred anchors at single-precision coordinates, as the run reads them.
struct Layout {
    std::uint32_t state = 2024;
    std::vector<PlanPoint> points;
    // A number from -1 to 1.
    float next() {
        state = static_cast<std::uint32_t>((std::uint64_t{state} * 48271u) % 2147483647u);
        return 2.0f * static_cast<float>(state) / 2147483647.0f - 1.0f;
    }
    void add(float x, float z) { points.push_back({x, z}); }
};

} // namespace

TEST(GroupSpacing, LinkingSpacingIsThatOfPrimsTreeForAnyLayout) {
    const struct {
        const char* what;
        void (*make)(Layout&);
    } cases[] = {
        {"scattered",
         [](Layout& l) {
             for (int i = 0; i < 400; ++i)
                 l.add(60 * l.next(), 40 * l.next());
         }},
        {"grid of one spacing, every step a tie",
         [](Layout& l) {
             for (int i = 0; i < 300; ++i)
                 l.add(6.0f * (i % 20), 6.0f * (i / 20));
         }},
        {"grid of 4 and 7, moved by up to 1.5",
         [](Layout& l) {
             for (int i = 0; i < 300; ++i)
                 l.add(4.0f * (i % 15) + 1.5f * l.next(), 7.0f * (i / 15) + 1.5f * l.next());
         }},
        {"three rows 3 apart, 40 between rows",
         [](Layout& l) {
             for (int i = 0; i < 300; ++i)
                 l.add(3.0f * (i % 100), 40.0f * (i / 100));
         }},
        {"clusters far apart",
         [](Layout& l) {
             for (int i = 0; i < 300; ++i)
                 l.add(1000.0f * (i % 4) + 10 * l.next(), 700.0f * (i % 3) + 10 * l.next());
         }},
        {"each anchor twice, and fifty at one point",
         [](Layout& l) {
             for (int i = 0; i < 150; ++i) {
                 const float x = 30 * l.next(), z = 30 * l.next();
                 l.add(x, z);
                 l.add(x, z);
             }
             for (int i = 0; i < 50; ++i)
                 l.add(-45, 45);
         }},
        {"every anchor at one point",
         [](Layout& l) {
             for (int i = 0; i < 200; ++i)
                 l.add(2.5f, -1);
         }},
        {"on one slanting line",
         [](Layout& l) {
             for (int i = 0; i < 300; ++i) {
                 const float t = 100 * l.next();
                 l.add(t, 0.5f * t);
             }
         }},
        {"bolt circle",
         [](Layout& l) {
             for (int i = 0; i < 360; ++i)
                 l.add(static_cast<float>(80 * std::cos(i * M_PI / 180)),
                       static_cast<float>(80 * std::sin(i * M_PI / 180)));
         }},
        {"two",
         [](Layout& l) {
             l.add(-1.25f, 3);
             l.add(7, -0.5f);
         }},
        {"three in a line",
         [](Layout& l) {
             l.add(0, 0);
             l.add(0, 9);
             l.add(0, 4);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Layout layout;
        c.make(layout);
        // The same single-precision s, to the last bit.
        EXPECT_EQ(linkingSpacing(layout.points),
                  static_cast<float>(primsLongestStep(layout.points)));
    }
    // An anchor at no finite place measures no step: s overflows.
    EXPECT_THROW(linkingSpacing({{0, 0}, {NAN, 1}, {3, 4}}), platform::Error);
}

TEST(BoltCircleEdges, DistancesToTheFaces) {
    // Member 20 x 16 (r = 8), anchor 6 from the centre: 8 - 6 = 2; sqrt(64 - 36) = 5.292.
    EXPECT_FLOAT_EQ(boltCircleEdgeToXFace(8, 6), 2);
    EXPECT_TRUE(withinHalfPercent(boltCircleEdgeToZFace(8, 6), std::sqrt(28.0)));
    // A circle outside the member: the root fails.
    EXPECT_THROW(boltCircleEdgeToZFace(8, 9), platform::Error);
}

namespace {

// The breakout area a round (or octagonal) outline of half-width r holds, worked apart by the
// midpoint rule from D.6.2.1's breakout: at each offset t across the shear the face stands f(t)
// = F(t) - along ahead of the anchors (F of a circle sqrt(r^2 - t^2), of an octagon min(r, r
// sqrt(2) - |t|)); the offset lies in an anchor's breakout where |t - t0| <= 1.5 f(t), min(1.5
// f(t), ha) deep.
double heldByMidpoints(bool octagon, double r, double along, const std::vector<double>& across,
                       double ha) {
    constexpr int steps = 100000;
    const double h = 2 * r / steps;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = -r + (i + 0.5) * h;
        const double face =
            octagon ? std::min(r, r * std::sqrt(2.0) - std::fabs(t)) : std::sqrt(r * r - t * t);
        const double f = std::max(face - along, 0.0);
        if (std::any_of(across.begin(), across.end(),
                        [&](double t0) { return std::fabs(t - t0) <= 1.5 * f; }))
            area += std::min(1.5 * f, ha) * h;
    }
    return area;
}

} // namespace

TEST(HeldShearArea, ACurvedFaceHoldsLessThanAFlatOne) {
    struct Case {
        const char* what;
        bool octagon;
        double along;
        std::vector<double> across;
        double ha, expected;
    };
    // A member of radius (or half-width across flats) 12 in.
    const Case cases[] = {
        // Circle, an anchor at 9 from the centre facing the curve head on: ca1 = 3, a flat face
        // 4.5 x 3^2 = 40.5. The breakout reaches t where t = 1.5 (sqrt(144 - t^2) - 9), i.e.
        // (1 + 1/2.25) t^2 + 12 t - 63 = 0: t = 3.6481; the integral of sqrt(144 - t^2) to it is
        // 3.6481 x 11.4320 / 2 + 72 asin(3.6481 / 12) = 20.853 + 22.240 = 43.093; Avc = 2 x 1.5 x
        // (43.093 - 9 x 3.6481) = 30.78 (0.76 of 40.5).
        {"circle, ca1 3", false, 9, {0}, 24, 30.78},
        // At 6 from the centre (ca1 6, flat 162): (1 + 1/2.25) t^2 + 8 t - 108 = 0, t = 6.3103;
        // 6.3103 x 10.2069 / 2 + 72 asin(0.52586) = 32.204 + 39.868 = 72.072; Avc = 3 x (72.072 -
        // 6 x 6.3103) = 102.63 (0.63).
        {"circle, ca1 6", false, 6, {0}, 24, 102.63},
        // The same in a member 6 in. thick: 1.5 f(t) >= 6 wherever sqrt(144 - t^2) >= 10, |t| <=
        // 6.633, which holds the whole reach: Avc = 6 x 2 x 6.3103 = 75.72.
        {"circle, ca1 6, ha 6", false, 6, {0}, 6, 75.72},
        // Anchors at t = -8 and +8, 6 from the centre: their breakouts meet at t = 0 (8 <= 1.5 x
        // (12 - 6)) and reach |t| where (t + 1)^2 / 2.25 + t^2 = 144, 3.25 t^2 + 2 t - 323 = 0:
        // t = 9.6662; the integral of sqrt(144 - t^2) over +-9.6662 is 2 x (9.6662 x 7.1108 / 2
        // + 72 x 0.93655) = 203.60; Avc = 1.5 x (203.60 - 6 x 19.332) = 131.41.
        {"circle, two anchors", false, 6, {-8, 8}, 24, 131.41},
        // Octagon: the flat face square to the shear spans |t| <= 12 (sqrt 2 - 1) = 4.971, past
        // the 4.5 an anchor at ca1 3 spreads: a flat face's 9 x 4.5 = 40.5.
        {"octagon, ca1 3", true, 9, {0}, 24, 40.5},
        // At ca1 6 the breakout passes onto the chamfers, f = 16.971 - |t| - 6 = 10.971 - |t|,
        // and ends where |t| = 1.5 (10.971 - |t|) = 6.5823: 2 x 4.971 x 9 = 89.470 on the flat,
        // 2 x 1.5 x ((10.971 - 4.971)^2 - (10.971 - 6.5823)^2) / 2 = 3 x (36 - 19.257) / 2 =
        // 25.114 on the chamfers: 114.58.
        {"octagon, ca1 6", true, 6, {0}, 24, 114.58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double numeric = heldByMidpoints(c.octagon, 12, c.along, c.across, c.ha);
        EXPECT_NEAR(numeric, c.expected, 0.01);
        const RoundOutline outline{c.octagon, 12};
        EXPECT_NEAR(outline.heldShearArea(c.along, c.across, c.ha), c.expected, 0.01);
    }
    // An anchor on the outline, or past it, has no breakout within it.
    EXPECT_EQ(RoundOutline({false, 12}).heldShearArea(12, {0}, 24), 0);
    EXPECT_EQ(RoundOutline({true, 12}).heldShearArea(3, {12.5}, 24), 0);
}

TEST(RoundOutlineDistances, SquareToTheLeastDistanceAlongTheTangent) {
    // A point at (8, 6), 10 from the centre of a circle of radius 12: 2 from it, and along the
    // tangent either way sqrt(144 - 100) = 6.633. An octagon of flats 12 from its centre takes
    // the circle they touch, as its least distance does.
    EXPECT_NEAR(RoundOutline({false, 12}).leastDistance(8, 6), 2, 1e-12);
    EXPECT_NEAR(RoundOutline({false, 12}).distanceSquareToLeast(8, 6), std::sqrt(44.0), 1e-12);
    EXPECT_NEAR(RoundOutline({true, 12}).distanceSquareToLeast(-6, 8), std::sqrt(44.0), 1e-12);
    // Past the outline across the travel there is no distance to go.
    EXPECT_EQ(RoundOutline({true, 12}).distanceAlong(0, 12.5), 0);
}
