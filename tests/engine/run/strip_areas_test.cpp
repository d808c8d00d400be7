// Projected tension areas from strips and bolt-circle segments: extents cut by neighbours and
// edges, the sum over the anchors, tension-only strips, strip spacing and spread, and the caps;
// the union of the anchors' squares cut by a rectangular, circular or octagonal member.

#include "engine/run/strip_areas.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace grendolt;
using skelmar::clsStripInfo;
using skelmar::collMembers;
using skelmar::collStrips;

namespace {

using testsupport::withinHalfPercent;

struct Anchor {
    float x, z; // from the member centre
};

// The strips of a group of anchors (IDs 1..n) in a member of the given plan size.
std::shared_ptr<clsStripInfo> stripsOf(const std::vector<Anchor>& anchors, float width,
                                       float length) {
    auto info = std::make_shared<clsStripInfo>();
    info->HostMemberXDim = width;
    info->HostMemberZDim = length;
    auto members = std::make_shared<collMembers>();
    std::int16_t id = 0;
    for (const Anchor& a : anchors) {
        ++id;
        members->Add(id, "", a.x, a.z, 0.75f, 0.75f, std::to_string(id));
    }
    info->setoMembersInfo(members);
    return info;
}

// ANc of the anchors: X extents on the Z-strips, Z extents on the X-strips.
float areaOf(const clsStripInfo& info, float hef, float width, float length) {
    setStripExtents(*info.oZStripsInfo(), hef, width, StripAxis::X);
    setStripExtents(*info.oXStripsInfo(), hef, length, StripAxis::Z);
    return sumStripMemberAreas(*info.oZStripsInfo(), *info.oXStripsInfo());
}

// The union of squares of half side `reach` about the centres in a rectangular member width x
// length: slab by slab between neighbouring vertical edges, every square tried in each, its Z
// spans sorted and those that overlap or touch taken as one box; each box's area within the
// member by inclusion and exclusion of the member's area within [0, x] x [0, z] (negative where
// x and z lie on opposite sides of the centre), the boxes summed in that order.
double slabBySlabUnion(const std::vector<PlanPoint>& centres, double reach, float width,
                       float length) {
    const auto quadrant = [&](double x, double z) {
        const double sign = (x < 0) != (z < 0) ? -1.0 : 1.0;
        return sign * std::min(std::fabs(x), width / 2.0) * std::min(std::fabs(z), length / 2.0);
    };
    std::vector<double> edges;
    for (const PlanPoint& p : centres) {
        edges.push_back(p.x - reach);
        edges.push_back(p.x + reach);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    double union_ = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double x1 = edges[i], x2 = edges[i + 1];
        std::vector<std::pair<double, double>> spans;
        for (const PlanPoint& p : centres)
            if (p.x - reach <= x1 && p.x + reach >= x2)
                spans.emplace_back(p.z - reach, p.z + reach);
        std::sort(spans.begin(), spans.end());
        for (std::size_t j = 0; j < spans.size();) {
            double z1 = spans[j].first, z2 = spans[j].second;
            for (++j; j < spans.size() && spans[j].first <= z2; ++j)
                z2 = std::max(z2, spans[j].second);
            union_ += quadrant(x2, z2) - quadrant(x1, z2) - quadrant(x2, z1) + quadrant(x1, z1);
        }
    }
    return union_;
}

} // namespace

TEST(StripAreas, AnchorsFarFromEdges) {
    // One anchor, hef 4: 6 + 6 each way, 144 = 9 hef^2.
    EXPECT_FLOAT_EQ(areaOf(*stripsOf({{0, 0}}, 100, 100), 4, 100, 100), 144);
    // Two anchors 4 apart in a row: (6 + 2) x 12 each, 192 = (6 + 4 + 6) x 12.
    auto row = stripsOf({{-2, 0}, {2, 0}}, 100, 100);
    EXPECT_FLOAT_EQ(areaOf(*row, 4, 100, 100), 192);
    for (const auto& member : *row->oZStripsInfo()->Item(1)->oMembers) {
        EXPECT_FLOAT_EQ(member->XLengthArea, 8);
    }
    // Staggered (0, 0) and (4, 4): neither cuts the other, 2 x 144 = 288 (the union is 224).
    EXPECT_FLOAT_EQ(areaOf(*stripsOf({{0, 0}, {4, 4}}, 100, 100), 4, 100, 100), 288);
}

TEST(StripAreas, ExtentsAtEdgesAndAtExactlyTwiceTheReach) {
    // Width 100: an anchor 3 from the -X face (X = -47) gets 3 to the left; 6 from it gets 6.
    auto nearEdge = stripsOf({{-47, 0}}, 100, 100);
    areaOf(*nearEdge, 4, 100, 100);
    EXPECT_FLOAT_EQ(nearEdge->oZStripsInfo()->Item(1)->oMembers->Item(1)->XLengthArea, 3 + 6);
    auto atReach = stripsOf({{-44, 0}}, 100, 100);
    areaOf(*atReach, 4, 100, 100);
    EXPECT_FLOAT_EQ(atReach->oZStripsInfo()->Item(1)->oMembers->Item(1)->XLengthArea, 12);
    // Anchor 3 from the +Z face (Z = 47): 6 + 3 along Z.
    auto nearTop = stripsOf({{0, 47}}, 100, 100);
    areaOf(*nearTop, 4, 100, 100);
    EXPECT_FLOAT_EQ(nearTop->oXStripsInfo()->Item(1)->oMembers->Item(1)->ZLengthArea, 9);
    // Neighbours exactly 2e = 12 apart: e toward each other, 12 each.
    auto apart = stripsOf({{-6, 0}, {6, 0}}, 100, 100);
    EXPECT_FLOAT_EQ(areaOf(*apart, 4, 100, 100), 2 * 12 * 12);
}

TEST(StripAreas, TensionStripsKeepOnlyFlaggedAnchors) {
    // 2 x 2 grid at X = +-2, Z = +-2 (hef 4). Anchors 1 and 2 (Z = -2) flagged: one Z-strip left,
    // rectangle (6 + 4 + 6) x (6 + 6) = 192 since their Z neighbours are gone.
    auto grid = stripsOf({{-2, -2}, {2, -2}, {-2, 2}, {2, 2}}, 100, 100);
    auto zt = buildTensionStrips(*grid->oZStripsInfo(), {false, true, true, false, false});
    auto xt = buildTensionStrips(*grid->oXStripsInfo(), {false, true, true, false, false});
    EXPECT_EQ(zt->Count(), 1);
    EXPECT_EQ(xt->Count(), 2);
    setStripExtents(*zt, 4, 100, StripAxis::X);
    setStripExtents(*xt, 4, 100, StripAxis::Z);
    EXPECT_FLOAT_EQ(sumStripMemberAreas(*zt, *xt), 192);
    // The run's own strips are untouched: all four give (16 x 16) = 256.
    EXPECT_EQ(grid->oZStripsInfo()->Item(1)->oMembers->Count(), 2);
    EXPECT_FLOAT_EQ(areaOf(*grid, 4, 100, 100), 256);
    // Nothing flagged: no strips, area 0.
    auto none = buildTensionStrips(*grid->oZStripsInfo(), std::vector<bool>(5, false));
    EXPECT_EQ(none->Count(), 0);
    EXPECT_EQ(sumStripMemberAreas(*none, *none), 0);
}

TEST(StripAreas, SpacingAndSpread) {
    // Strips at offsets 2, 6 and 14 from the corner: gaps 4 and 8; spread 12.
    collStrips strips;
    for (float offset : {2.0f, 6.0f, 14.0f})
        strips.Add(std::int16_t(strips.Count() + 1), "", offset,
                   skelmar::cvStripDirection::enZDirection, std::make_shared<collMembers>());
    EXPECT_FLOAT_EQ(stripSpacing(strips), 4);
    EXPECT_FLOAT_EQ(stripSpread(strips), 12);
    collStrips one;
    one.Add(1, "", 5, skelmar::cvStripDirection::enZDirection, std::make_shared<collMembers>());
    EXPECT_EQ(stripSpacing(one), 0);
    EXPECT_EQ(stripSpread(one), 0);
}

TEST(BoltCircleArea, SegmentsOfFourAnchors) {
    // R = 6, D = 24, four anchors. hef 2: ri = 6 - 3 = 3, chord 2 x 6 x sin 45 = 8.485 > 6, so a
    // rectangle 6 x (12 - 3) = 54; all anchors 216.
    const float a2 = boltCircleSegmentArea(6, 2, 4, 24);
    EXPECT_TRUE(withinHalfPercent(a2, 54));
    EXPECT_TRUE(withinHalfPercent(cappedArea(a2, 4, 1000), 216));
    // hef 3: ri = 1.5, 9 >= 8.485: sector 144 pi / 4 = 113.097 less (0.75)(3 sin 45) = 1.591,
    // 111.506; all 446.03; two in tension 223.01.
    const float a3 = boltCircleSegmentArea(6, 3, 4, 24);
    EXPECT_TRUE(withinHalfPercent(a3, 111.506));
    EXPECT_TRUE(withinHalfPercent(cappedArea(a3, 4, 1000), 446.03));
    EXPECT_TRUE(withinHalfPercent(cappedArea(a3, 2, 1000), 223.01));
    // Capped by the member's plan area (pi 12^2 = 452.39 on a 24 in circle is not reached; a 400
    // cap is).
    EXPECT_FLOAT_EQ(cappedArea(a3, 4, 400), 400);
}

TEST(BoltCircleArea, InnerRadiusAndEmptyCircle) {
    // 1.5 hef = 9 > R = 6: ri = R, not 0. Chord 8.485 < 3 hef = 18: sector 113.097 less
    // (6/2)(2 x 6 x sin 45 = 8.485) = 25.456, giving 87.64.
    EXPECT_TRUE(withinHalfPercent(boltCircleSegmentArea(6, 6, 4, 24), 113.097 - 25.456));
    // No anchors: no angle, no area.
    EXPECT_EQ(boltCircleSegmentArea(6, 3, 0, 24), 0);
}

TEST(SquaresUnionArea, OverlapsCountOnceAndTheMemberCutsThem) {
    struct Case {
        const char* name;
        cvShape shape;
        float width, length;
        std::vector<PlanPoint> centres;
        double reach;
        double expected;
    };
    const std::vector<PlanPoint> alongZ15 = {{1.5, 1.5}, {4.5, 1.5}, {7.5, 1.5}, {8.5, 1.5}};
    const std::vector<Case> cases = {
        // Four squares of side 18 about (+-9, 0), (0, +-9): neighbours share [0, 9]^2 = 81, the
        // opposite ones only an edge: 4 x 324 - 4 x 81 = 972, inside a 48 in footing.
        {"bolt circle, 48 footing",
         cvShape::Rectangular,
         48,
         48,
         {{9, 0}, {0, 9}, {-9, 0}, {0, -9}},
         9,
         972},
        // The same in 24 x 24: each square keeps x in [0, 12], 12 x 18 = 216; 4 x 216 - 4 x 81.
        {"bolt circle, 24 footing",
         cvShape::Rectangular,
         24,
         24,
         {{9, 0}, {0, 9}, {-9, 0}, {0, -9}},
         9,
         540},
        // A member narrower along Z: [-5, 5] x [-2, 2] of one square, 40.
        {"rectangle, Z cut", cvShape::Rectangular, 40, 4, {{0, 0}}, 5, 40},
        // Two squares of side 4 about (-1, 0) and (1, 0): the box [-3, 3] x [-2, 2] = 24, its
        // corners 3.61 from the centre, inside a circle of radius 5.
        {"circle, overlap inside", cvShape::Circular, 10, 10, {{-1, 0}, {1, 0}}, 2, 24},
        // A square wider than the circle: the whole circle, pi 5^2 = 78.540.
        {"circle, whole", cvShape::Circular, 10, 10, {{0, 0}}, 5, 78.540},
        // Squares of side 3 along z = 1.5 from x = 0 to 10 (the last two overlapping) make the
        // box [0, 10] x [0, 3]; in a circle of radius 5 it is the quarter circle 19.635 less half
        // the segment above the chord z = 3, (25 acos 0.6 - 3 x 4) / 2 = 5.591: 14.044.
        {"circle, chord", cvShape::Circular, 10, 10, alongZ15, 1.5, 14.044},
        // An octagon 10 across flats, 2 (sqrt 2 - 1) 10^2 = 82.843, and its quarter 20.711.
        {"octagon, whole", cvShape::Octagonal, 10, 10, {{0, 0}}, 6, 82.843},
        {"octagon, quarter", cvShape::Octagonal, 10, 10, {{3, 3}}, 3, 20.711},
        // The box [0, 10] x [0, 3]: the diagonal flat runs from (2.071, 5) to (5, 2.071), so the
        // member is 5 wide up to z = 2.071 and 7.071 - z above: 10.355 + 0.929 x 7.071 -
        // (3^2 - 2.071^2) / 2 = 14.569.
        {"octagon, diagonal flat", cvShape::Octagonal, 10, 10, alongZ15, 1.5, 14.569},
    };
    for (const Case& c : cases) {
        cGeometry member;
        member.setShape(c.shape);
        member.setWidth(c.width);
        member.setLength(c.length);
        EXPECT_TRUE(withinHalfPercent(squaresUnionArea(c.centres, c.reach, member), c.expected))
            << c.name;
    }
    // No squares, or squares of no size: no area.
    cGeometry member;
    member.setWidth(48);
    member.setLength(48);
    EXPECT_EQ(squaresUnionArea({}, 9, member), 0);
    EXPECT_EQ(squaresUnionArea({{0, 0}}, 0, member), 0);
}

// Layouts of many anchors that share few rows or columns (a grid's positions moved by up to
// 1.5 in., anchors on one line, -0 and 0 as one coordinate): each strip holds the anchors of
// exactly one coordinate, ordered along it; the sum of the anchors' rectangles and the union of
// their squares equal the pairwise workings written out here, to the last bit.
TEST(StripAreas, ScatteredLayoutsWorkedAnchorByAnchor) {
    struct Case {
        const char* name;
        std::vector<Anchor> anchors;
    };
    std::vector<Anchor> moved;
    std::uint32_t state = 7;
    const auto move = [&state] {
        state = static_cast<std::uint32_t>((std::uint64_t{state} * 48271u) % 2147483647u);
        return 1.5f * (2.0f * static_cast<float>(state) / 2147483647.0f - 1.0f);
    };
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 11; ++column) {
            const float dx = column % 3 == 0 ? 0 : move(); // every third column stays a column
            moved.push_back({6.0f * static_cast<float>(column - 5) + dx,
                             6.0f * static_cast<float>(row - 4) + move()});
        }
    const std::vector<Case> cases = {
        {"moved grid", moved},
        {"one slanted line", {{-9, -6}, {-3, -2}, {3, 2}, {9, 6}, {0.0f, 0}}},
        {"zero and minus zero", {{0.0f, 3}, {-0.0f, -3}, {4, 3}, {4, -0.0f}}},
    };
    const float hef = 8, width = 96, length = 84;
    for (const Case& c : cases) {
        auto info = stripsOf(c.anchors, width, length);
        // X-strips hold the anchors of one X, ordered by Z, the strips in order of X.
        for (const auto* strips : {info->oXStripsInfo().get(), info->oZStripsInfo().get()}) {
            const bool byX = strips == info->oXStripsInfo().get();
            std::map<float, std::vector<float>> expected; // offset -> coordinates along
            for (const Anchor& a : c.anchors)
                expected[(byX ? a.x : a.z) + (byX ? width : length) / 2].push_back(
                    (byX ? a.z : a.x) + (byX ? length : width) / 2);
            ASSERT_EQ(strips->Count(), static_cast<long>(expected.size())) << c.name;
            auto strip = expected.begin();
            for (const auto& s : *strips) {
                EXPECT_EQ(s->OffsetFromAxis, strip->first) << c.name;
                std::sort(strip->second.begin(), strip->second.end());
                std::vector<float> along;
                for (const auto& m : *s->oMembers)
                    along.push_back(byX ? m->ZCoord : m->XCoord);
                EXPECT_EQ(along, strip->second) << c.name;
                ++strip;
            }
        }
        // The rectangles: every pair of members of the two strip sets, matched by anchor.
        const float area = areaOf(*info, hef, width, length);
        float pairwise = 0;
        for (const auto& a : *info->oZStripsInfo())
            for (const auto& ma : *a->oMembers)
                for (const auto& b : *info->oXStripsInfo())
                    for (const auto& mb : *b->oMembers)
                        if (ma->OriginalID == mb->OriginalID)
                            pairwise = static_cast<float>(pairwise + double(mb->ZLengthArea) *
                                                                         ma->XLengthArea);
        EXPECT_EQ(area, pairwise) << c.name;

        // The squares: slab by slab between neighbouring edges, every square tried in each.
        cGeometry member;
        member.setWidth(width);
        member.setLength(length);
        std::vector<PlanPoint> centres;
        for (const Anchor& a : c.anchors)
            centres.push_back({a.x, a.z});
        const double reach = 1.5 * hef;
        EXPECT_TRUE(withinHalfPercent(squaresUnionArea(centres, reach, member),
                                      slabBySlabUnion(centres, reach, width, length)))
            << c.name;
    }
}

// Large groups whose squares overlap in long runs, touch, leave gaps or lie on one another, about
// the centre of a member that cuts the outer ones: the union is that of the plain slab-by-slab
// sweep to the last bit.
TEST(SquaresUnionArea, LargeGroupsGiveThePlainSweepsArea) {
    const struct {
        const char* name;
        double reach;
        // The i-th of 180 centres, with a and b from -1 to 1 drawn for it.
        PlanPoint (*at)(int i, float a, float b);
    } cases[] = {
        // A 15 x 12 grid at 6 moved by up to 1.5: squares of 24 overlap in one run per slab.
        {"moved grid, overlapping", 12,
         [](int i, float a, float b) {
             return PlanPoint{6.0 * (i % 15 - 7) + 1.5f * a, 6.0 * (i / 15 - 6) + 1.5f * b};
         }},
        // The same with squares of 4: a gap between every two rows, slabs between the columns.
        {"moved grid, apart", 2,
         [](int i, float a, float b) {
             return PlanPoint{6.0 * (i % 15 - 7) + 1.5f * a, 6.0 * (i / 15 - 6) + 1.5f * b};
         }},
        // A grid at 6 with squares of 6: neighbours touch along whole sides.
        {"grid, touching", 3,
         [](int i, float, float) {
             return PlanPoint{6.0 * (i % 15 - 7), 6.0 * (i / 15 - 6)};
         }},
        // A column 4 apart moved along X by up to 0.5: a slab at its sides crosses some squares.
        {"moved column", 6,
         [](int i, float a, float) {
             return PlanPoint{0.5f * a, 0.5 * (i - 90)};
         }},
        // 5 x 5 points 4 apart, several anchors on each.
        {"stacked", 4,
         [](int i, float, float) {
             return PlanPoint{4.0 * (i % 5 - 2), 4.0 * (i / 5 % 5 - 2)};
         }},
    };
    cGeometry member;
    member.setWidth(90);
    member.setLength(80);
    std::uint32_t state = 11;
    const auto next = [&state] {
        state = static_cast<std::uint32_t>((std::uint64_t{state} * 48271u) % 2147483647u);
        return 2.0f * static_cast<float>(state) / 2147483647.0f - 1.0f;
    };
    for (const auto& c : cases) {
        std::vector<PlanPoint> centres;
        for (int i = 0; i < 180; ++i) {
            const float a = next();
            centres.push_back(c.at(i, a, next()));
        }
        EXPECT_EQ(squaresUnionArea(centres, c.reach, member),
                  static_cast<float>(slabBySlabUnion(centres, c.reach, 90, 80)))
            << c.name;
    }
}
