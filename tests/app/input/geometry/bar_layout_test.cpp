// Longitudinal bar layout: totals from the count boxes, coordinates of rectangular, circular and
// octagonal members, the bars that have coordinates, and counts that do not match their arrays.

#include "app/input/geometry/bar_layout.h"
#include "geometry_fixtures.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kelvarin::geometry {
namespace {

using namespace geometry_fixtures;

// The five-decimal pi of the layout leaves angles within about 1e-5 rad of the exact ones.
constexpr float tolerance = 1e-4f;

PlanPoint polar(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {static_cast<float>(radius * std::cos(radians)),
            static_cast<float>(radius * std::sin(radians))};
}

void expectBars(const AnchorStruct& a, const std::vector<PlanPoint>& expected) {
    const auto& bars = a.Reinforcement.BarCoords;
    ASSERT_EQ(a.Reinforcement.TotalBars, static_cast<std::int16_t>(expected.size()));
    ASSERT_EQ(bars.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(bars[i + 1].X, expected[i].X, tolerance) << "bar " << i + 1;
        EXPECT_NEAR(bars[i + 1].Z, expected[i].Z, tolerance) << "bar " << i + 1;
    }
}

// Octagon of side 10: the distance from its centre to a flat is 10 / (2 tan 22.5 deg) =
// 12.0710678; with d = 2.5 the bar centres lie a = 9.5710678 from the centre on each flat's
// normal, and a / cos 22.5 deg = 10.3596491 from it at the corners.
constexpr double octagonFlat = 9.5710678;
constexpr double octagonCorner = 10.3596491;

struct LayoutCase {
    std::string name;
    AnchorStruct member;
    std::vector<std::pair<std::int16_t, std::int16_t>> counts; // (box, count) as typed
    std::vector<PlanPoint> expected;
};

std::vector<LayoutCase> layoutCases() {
    std::vector<LayoutCase> cases;
    // W = L = 24, d = 2.5: hx = hz = 9.5, sx = sz = 9.5.
    cases.push_back({"rectangle 3 x 3",
                     rectangularMember(24, 24),
                     {{BarCountBox::XFace, 3}, {BarCountBox::ZFace, 3}},
                     {{-9.5f, 9.5f},
                      {0, 9.5f},
                      {9.5f, 9.5f},
                      {-9.5f, 0},
                      {9.5f, 0},
                      {-9.5f, -9.5f},
                      {0, -9.5f},
                      {9.5f, -9.5f}}});
    // W = 24, L = 30: hx = 9.5, hz = 12.5; sx = 19 / 2 = 9.5, sz = 25 / 3 = 8.333333; the pairs
    // of the X faces stand at 12.5 - 8.333333 and 12.5 - 2 x 8.333333.
    cases.push_back({"rectangle nx 4, nz 3",
                     rectangularMember(24, 30),
                     {{BarCountBox::XFace, 4}, {BarCountBox::ZFace, 3}},
                     {{-9.5f, 12.5f},
                      {0, 12.5f},
                      {9.5f, 12.5f},
                      {-9.5f, 4.166667f},
                      {9.5f, 4.166667f},
                      {-9.5f, -4.166667f},
                      {9.5f, -4.166667f},
                      {-9.5f, -12.5f},
                      {0, -12.5f},
                      {9.5f, -12.5f}}});
    // W = 20, L = 30: the four corners at hx = 7.5, hz = 12.5.
    cases.push_back({"rectangle 2 x 2",
                     rectangularMember(20, 30),
                     {{BarCountBox::XFace, 2}, {BarCountBox::ZFace, 2}},
                     {{-7.5f, 12.5f}, {7.5f, 12.5f}, {-7.5f, -12.5f}, {7.5f, -12.5f}}});
    // D = 24: R = 12 - 2.5 = 9.5, bars every 60 degrees from the offset angle.
    cases.push_back({"circle of 6, offset 0",
                     circularMember(24),
                     {{BarCountBox::Circular, 6}},
                     {polar(9.5, 0), polar(9.5, 60), polar(9.5, 120), polar(9.5, 180),
                      polar(9.5, 240), polar(9.5, 300)}});
    AnchorStruct turned = circularMember(24);
    turned.Reinforcement.BarOffsetAngle = 30;
    cases.push_back({"circle of 6, offset 30",
                     turned,
                     {{BarCountBox::Circular, 6}},
                     {polar(9.5, 30), polar(9.5, 90), polar(9.5, 150), polar(9.5, 210),
                      polar(9.5, 270), polar(9.5, 330)}});
    // Two per side: the eight corners, bar 1 at 22.5 degrees.
    std::vector<PlanPoint> corners;
    for (int flat = 0; flat < 8; ++flat)
        corners.push_back(polar(octagonCorner, 22.5 + 45 * flat));
    cases.push_back(
        {"octagon, 2 per side", octagonalMember(10), {{BarCountBox::PerSide, 2}}, corners});
    // Three per side: each flat's larger-angle corner, then its mid-point on the normal.
    std::vector<PlanPoint> cornersAndMiddles;
    for (int flat = 0; flat < 8; ++flat) {
        cornersAndMiddles.push_back(polar(octagonCorner, 22.5 + 45 * flat));
        cornersAndMiddles.push_back(polar(octagonFlat, 45 * flat));
    }
    cases.push_back({"octagon, 3 per side",
                     octagonalMember(10),
                     {{BarCountBox::PerSide, 3}},
                     cornersAndMiddles});
    return cases;
}

TEST(BarLayout, CoordinatesByShape) {
    for (auto& c : layoutCases()) {
        SCOPED_TRACE(c.name);
        MemberRecord member = memberOfType("Pedestal");
        for (const auto& [box, count] : c.counts)
            ChangeNumberRebars(member, c.member, box, count);
        expectBars(c.member, c.expected);
        EXPECT_EQ(PlacedBarCount(c.member), static_cast<std::int16_t>(c.expected.size()));
    }
}

// Every bar of an octagon stands at the inset d from the flats nearest to it: the largest
// projection of a bar onto the eight flat normals is the member's centre-to-flat distance less d.
TEST(BarLayout, OctagonBarsStandAtTheInsetFromEveryFlat) {
    for (float cover : {1.5f, 3.0f})
        for (std::int16_t perSide : {2, 3, 4, 5}) {
            SCOPED_TRACE("cover " + std::to_string(cover) + ", " + std::to_string(perSide));
            AnchorStruct a = octagonalMember(16);
            a.Reinforcement.ClearCover = cover;
            const double d = cover + 0.5 + 0.5;
            const double memberFlat = 16 / (2 * std::tan(std::numbers::pi / 8));
            MemberRecord member = memberOfType("Pedestal");
            ASSERT_TRUE(ChangeNumberRebars(member, a, BarCountBox::PerSide, perSide));
            ASSERT_EQ(a.Reinforcement.TotalBars, 8 * (perSide - 1));
            for (int i = 1; i <= a.Reinforcement.TotalBars; ++i) {
                const PlanPoint& p = a.Reinforcement.BarCoords[static_cast<std::size_t>(i)];
                double nearest = -1e9;
                for (int flat = 0; flat < 8; ++flat) {
                    const double normal = flat * std::numbers::pi / 4;
                    nearest = std::max(nearest, p.X * std::cos(normal) + p.Z * std::sin(normal));
                }
                EXPECT_NEAR(memberFlat - nearest, d, tolerance) << "bar " << i;
            }
        }
}

TEST(BarLayout, MembersTooSmallForTheirCoverGetNoCoordinates) {
    MemberRecord member = memberOfType("Pedestal");
    // D = 5 <= 2d: no bar circle.
    AnchorStruct circle = circularMember(5);
    ASSERT_TRUE(ChangeNumberRebars(member, circle, BarCountBox::Circular, 4));
    expectBars(circle, {{0, 0}, {0, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(PlacedBarCount(circle), 0);
    // Side 2 < 2 d tan 22.5 deg = 2.07: no bar octagon.
    AnchorStruct octagon = octagonalMember(2);
    ASSERT_TRUE(ChangeNumberRebars(member, octagon, BarCountBox::PerSide, 2));
    EXPECT_EQ(octagon.Reinforcement.TotalBars, 8);
    EXPECT_EQ(PlacedBarCount(octagon), 0);
    // A side of exactly 2 d tan 22.5 deg (d = 2.5) puts every bar at the centre and places them.
    AnchorStruct point = octagonalMember(static_cast<float>(5 * std::tan(std::numbers::pi / 8)));
    point.Concrete.OctSideLength += 1e-5f; // clear of the rounding of the five-decimal pi
    ASSERT_TRUE(ChangeNumberRebars(member, point, BarCountBox::PerSide, 2));
    EXPECT_EQ(PlacedBarCount(point), 8);
    EXPECT_NEAR(point.Reinforcement.BarCoords[1].X, 0, tolerance);
}

struct CountCase {
    std::string name;
    std::int16_t shape;
    std::string memberType;
    std::int16_t xFace, zFace; // stored before the change
    std::int16_t box, count;
    bool renewed;
    std::int16_t totalBars; // 3 when the total stays as stored
};

TEST(ChangeNumberRebars, TotalsByShapeAndMemberType) {
    const std::vector<CountCase> cases = {
        {"octagon: 8 (n - 1)", 2, "Pedestal", 0, 0, BarCountBox::PerSide, 3, true, 16},
        {"octagon, one per side", 2, "Pedestal", 0, 0, BarCountBox::PerSide, 1, true, 0},
        {"circle: the count", 1, "Column", 0, 0, BarCountBox::Circular, 6, true, 6},
        {"pedestal: 2 (nx + nz) - 4", 0, "Pedestal", 4, 0, BarCountBox::ZFace, 3, true, 10},
        {"pedestal waits for the Z-face count", 0, "Pedestal", 0, 0, BarCountBox::XFace, 4, false,
         3},
        {"column waits for the Z-face count", 0, "Column", 0, 0, BarCountBox::XFace, 4, false, 3},
        {"a Z-face count waits for the X-face count", 0, "Wall", 0, 0, BarCountBox::ZFace, 3, false,
         3},
        // A wall's X-face box holds the bar spacing, which counts no bars: once read as a count
        // it gave 2 x 12 - 4 = 20 bars at the centre, and with a Z-face count of 3 kept from a
        // pedestal 2 x (12 + 3) - 4 = 26 bars laid out over the plan.
        {"wall: a spacing places no bars", 0, "Wall", 0, 0, BarCountBox::XFace, 12, true, 0},
        {"beam with a pedestal's Z-face count", 0, "Beam", 0, 3, BarCountBox::XFace, 12, true, 0},
        {"footing", 0, "Footing", 0, 0, BarCountBox::XFace, 6, true, 0},
        {"wall spacing 1", 0, "Wall", 0, 0, BarCountBox::XFace, 1, true, 0},
        {"another box keeps the face counts", 0, "Pedestal", 3, 3, BarCountBox::Circular, 9, true,
         8},
        {"a count of 0 changes nothing", 2, "Pedestal", 0, 0, BarCountBox::PerSide, 0, false, 3},
        {"a negative count changes nothing", 1, "Pedestal", 0, 0, BarCountBox::Circular, -4, false,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a = rectangularMember(24, 24);
        a.Concrete.MemberShape = c.shape;
        a.Concrete.Diameter = 24;
        a.Concrete.OctSideLength = 10;
        a.Reinforcement.BarsXFace = c.xFace;
        a.Reinforcement.BarsZFace = c.zFace;
        a.Reinforcement.TotalBars = 3;
        redim(a.Reinforcement.BarCoords, 3);
        MemberRecord member = memberOfType(c.memberType);
        EXPECT_EQ(ChangeNumberRebars(member, a, c.box, c.count), c.renewed);
        EXPECT_EQ(a.Reinforcement.TotalBars, c.totalBars);
        EXPECT_EQ(a.Reinforcement.BarCoords.size(), static_cast<std::size_t>(c.totalBars) + 1);
    }
}

TEST(ChangeNumberRebars, BlankMemberTypeBecomesPedestal) {
    AnchorStruct a = rectangularMember(24, 24);
    MemberRecord member;
    EXPECT_FALSE(ChangeNumberRebars(member, a, BarCountBox::XFace, 3));
    EXPECT_EQ(member.MemberType.str(), "Pedestal  ");
    EXPECT_EQ(a.Reinforcement.BarsXFace, 3);
}

// Totals that do not fit 16 bits, or are negative, are reported and renew nothing; the
// negative total stays stored as computed.
TEST(ChangeNumberRebars, TotalsOutOfRangeAreReportedAndChangeNoCoordinates) {
    struct Case {
        std::string name;
        std::int16_t shape;
        std::string memberType;
        std::int16_t zFace, box, count;
        std::int16_t totalBars;
        long error;
    };
    const std::vector<Case> cases = {
        {"octagon 8 x 4999", 2, "Pedestal", 0, BarCountBox::PerSide, 5000, 3,
         platform::ErrorNumber::Overflow},
        {"pedestal 2 x (20000 + 20000)", 0, "Pedestal", 20000, BarCountBox::XFace, 20000, 3,
         platform::ErrorNumber::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedErrors errors;
        AnchorStruct a = rectangularMember(24, 24);
        a.Concrete.MemberShape = c.shape;
        a.Concrete.OctSideLength = 10;
        a.Reinforcement.BarsZFace = c.zFace;
        a.Reinforcement.TotalBars = 3;
        redim(a.Reinforcement.BarCoords, 3);
        a.Reinforcement.BarCoords[2] = {5, 6};
        MemberRecord member = memberOfType(c.memberType);
        EXPECT_FALSE(ChangeNumberRebars(member, a, c.box, c.count));
        EXPECT_EQ(a.Reinforcement.TotalBars, c.totalBars);
        ASSERT_EQ(a.Reinforcement.BarCoords.size(), 4u);
        EXPECT_EQ(a.Reinforcement.BarCoords[2].X, 5);
        ASSERT_EQ(errors.reports.size(), 1u);
        EXPECT_EQ(errors.reports[0].number, c.error);
        EXPECT_EQ(errors.reports[0].procedureName, "ChangeNumberRebars");
        EXPECT_EQ(errors.reports[0].moduleName, "frmPierInput");
    }
}

// A wall, beam or footing stores its bar spacing and no bars: the grid, the conflict check and
// the saved file see no bars, also where a pedestal's Z-face count and bars were kept.
TEST(BarLayout, SpacingCountsLeaveNoPhantomBars) {
    for (std::int16_t zFace : {0, 3}) {
        for (const char* type : {"Wall", "Beam", "Footing"}) {
            SCOPED_TRACE(std::string(type) + " after Z-face count " + std::to_string(zFace));
            AnchorStruct a = rectangularMember(24, 96);
            MemberRecord pedestal = memberOfType("Pedestal");
            if (zFace > 0) {
                ChangeNumberRebars(pedestal, a, BarCountBox::XFace, 4);
                ASSERT_TRUE(ChangeNumberRebars(pedestal, a, BarCountBox::ZFace, zFace));
                ASSERT_EQ(PlacedBarCount(a), 10);
            }
            MemberRecord member = memberOfType(type);
            ASSERT_TRUE(ChangeNumberRebars(member, a, BarCountBox::XFace, 12));
            EXPECT_EQ(a.Reinforcement.BarsXFace, 12);
            EXPECT_EQ(a.Reinforcement.BarsZFace, zFace) << "the pedestal's count is kept";
            EXPECT_EQ(a.Reinforcement.TotalBars, 0);
            EXPECT_EQ(a.Reinforcement.BarCoords.size(), 1u);
            EXPECT_EQ(PlacedBarCount(a), 0);
        }
    }
}

TEST(BarLayout, PlacedBarsNeverExceedTheArray) {
    AnchorStruct a = rectangularMember(24, 24);
    MemberRecord member = memberOfType("Pedestal");
    ChangeNumberRebars(member, a, BarCountBox::XFace, 3);
    ChangeNumberRebars(member, a, BarCountBox::ZFace, 3);
    ASSERT_EQ(PlacedBarCount(a), 8);
    a.Reinforcement.TotalBars = 12; // the page changed the count apart from the array
    EXPECT_EQ(PlacedBarCount(a), 8);
    a.Reinforcement.BarCoords.clear();
    EXPECT_EQ(PlacedBarCount(a), 0);
    a.Reinforcement.TotalBars = -2;
    redim(a.Reinforcement.BarCoords, 3);
    EXPECT_EQ(PlacedBarCount(a), 0);
    a.Concrete.MemberShape = 7; // no layout for an unknown shape
    a.Reinforcement.TotalBars = 3;
    EXPECT_EQ(PlacedBarCount(a), 0);
}

// A stored total larger than the array ends the layout at the first bar beyond it, reported.
TEST(BarLayout, BarsBeyondTheArrayEndTheLayout) {
    RecordedErrors errors;
    AnchorStruct a = rectangularMember(24, 24);
    a.Reinforcement.BarsXFace = 3;
    a.Reinforcement.BarsZFace = 3;
    a.Reinforcement.TotalBars = 8;
    redim(a.Reinforcement.BarCoords, 4);
    ComputeRebarCoordinates(a);
    ASSERT_EQ(a.Reinforcement.BarCoords.size(), 5u);
    EXPECT_EQ(a.Reinforcement.BarCoords[3].X, 9.5f);
    EXPECT_EQ(a.Reinforcement.BarCoords[4].X, -9.5f); // the first bar of the X faces
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].number, platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errors.reports[0].procedureName, "ComputeRebarCoordinates");

    AnchorStruct circle = circularMember(24);
    circle.Reinforcement.TotalBars = 6;
    redim(circle.Reinforcement.BarCoords, 2);
    ComputeRebarCoordinates(circle);
    EXPECT_EQ(errors.reports.size(), 2u);
    EXPECT_NEAR(circle.Reinforcement.BarCoords[2].X, 9.5 * 0.5, tolerance);
}

// Coordinates typed in the grid, or stored by an older program, stay while RebarCoordsEdited is
// set; a recompute otherwise lays the bars out afresh, and a new count clears the mark.
TEST(BarLayout, StoredCoordinatesStayWhileMarkedEdited) {
    AnchorStruct a = octagonalMember(10);
    a.Reinforcement.TotalBars = 8;
    redim(a.Reinforcement.BarCoords, 8);
    // The corner bars as an older file holds them: side 10 - 2 x 2.5 = 5 through the bars.
    const double oldCorner =
        5 / (2 * std::tan(std::numbers::pi / 8)) / std::cos(std::numbers::pi / 8);
    for (int i = 1; i <= 8; ++i)
        a.Reinforcement.BarCoords[static_cast<std::size_t>(i)] =
            polar(oldCorner, 22.5 + 45 * (i - 1));
    const auto stored = a.Reinforcement.BarCoords;
    a.RebarCoordsEdited = flagTrue;
    ComputeRebarCoordinates(a);
    EXPECT_EQ(a.Reinforcement.BarCoords[1].X, stored[1].X);
    EXPECT_EQ(PlacedBarCount(a), 8);

    a.RebarCoordsEdited = flagFalse;
    ComputeRebarCoordinates(a);
    EXPECT_NEAR(a.Reinforcement.BarCoords[1].X, polar(octagonCorner, 22.5).X, tolerance);

    a.RebarCoordsEdited = flagTrue;
    MemberRecord member = memberOfType("Pedestal");
    ASSERT_TRUE(ChangeNumberRebars(member, a, BarCountBox::PerSide, 3));
    EXPECT_EQ(a.RebarCoordsEdited, flagFalse);
    EXPECT_NEAR(a.Reinforcement.BarCoords[2].X, octagonFlat, tolerance);
}

} // namespace
} // namespace kelvarin::geometry
