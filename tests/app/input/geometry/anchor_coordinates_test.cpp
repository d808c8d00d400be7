// Anchor coordinates from the pattern: positions of one row, single rows and columns, grids and
// their perimeters with the anchor count, bolt circles, and counts that do not match the array.

#include "app/input/geometry/anchor_coordinates.h"
#include "geometry_fixtures.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace kelvarin::geometry {
namespace {

using namespace geometry_fixtures;

TEST(ComputeSingleRowAnchorSpacing, SymmetricPositionsFromTheLargest) {
    struct Case {
        std::int32_t n;
        float spacing;
        std::vector<float> expected;
    };
    const std::vector<Case> cases = {
        {4, 5, {7.5f, 2.5f, -2.5f, -7.5f}}, // even: (h - i + 1) s - s / 2
        {3, 4, {4, 0, -4}},                 // odd: the middle keeps 0
        {1, 9, {0}},
        {2, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<float> positions;
        ASSERT_EQ(ComputeSingleRowAnchorSpacing(c.n, c.spacing, positions), 0);
        ASSERT_EQ(positions.size(), c.expected.size() + 1);
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(positions[i + 1], c.expected[i]) << "n " << c.n << ", position " << i + 1;
    }
    std::vector<float> untouched = {1, 2};
    EXPECT_EQ(ComputeSingleRowAnchorSpacing(3, -1, untouched), -1);
    EXPECT_EQ(ComputeSingleRowAnchorSpacing(0, 4, untouched), -1);
    EXPECT_EQ(untouched, (std::vector<float>{1, 2}));
}

// nx, nz, stored NumAnchors (the page's count; a grid recounts it), AllGridNodes, spacings and
// group centre.
struct Pattern {
    std::int16_t alongX, alongZ, numAnchors, gridNodes;
    float spacingX, spacingZ, centreX, centreZ;
};

AnchorStruct rectangularPattern(const Pattern& p) {
    AnchorStruct a;
    a.AnchorPattern = 0;
    a.AnchorsAlongX = p.alongX;
    a.AnchorsAlongZ = p.alongZ;
    a.NumAnchors = p.numAnchors;
    a.SpacingX = p.spacingX;
    a.SpacingZ = p.spacingZ;
    redim(a.AnchorCoords, static_cast<std::size_t>(std::max<int>(p.numAnchors, 0)));
    return a;
}

TEST(ComputeAnchorCoordinates, RectangularPatterns) {
    struct Case {
        std::string name;
        Pattern pattern;
        std::vector<PlanPoint> expected;
    };
    const std::vector<Case> cases = {
        {"one anchor", {1, 1, 1, 0, 5, 5, 2, 1}, {{2, 1}}},
        {"column of 3, topmost first", {1, 3, 3, 0, 0, 4, 2, 1}, {{2, 5}, {2, 1}, {2, -3}}},
        // X = 2 - (7.5, 2.5, -2.5, -7.5)
        {"row of 4, leftmost first",
         {4, 1, 4, 0, 5, 0, 2, 1},
         {{-5.5f, 1}, {-0.5f, 1}, {4.5f, 1}, {9.5f, 1}}},
        {"row with spacing 0", {3, 0, 3, 0, 0, 0, 2, 1}, {{2, 1}, {2, 1}, {2, 1}}},
        {"perimeter 3 x 4",
         {3, 4, 1, 0, 6, 4, 0, 0},
         {{-6, 6}, {0, 6}, {6, 6}, {-6, 2}, {6, 2}, {-6, -2}, {6, -2}, {-6, -6}, {0, -6}, {6, -6}}},
        {"every node of 3 x 4",
         {3, 4, 1, 1, 6, 4, 0, 0},
         {{-6, 6},
          {0, 6},
          {6, 6},
          {-6, 2},
          {0, 2},
          {6, 2},
          {-6, -2},
          {0, -2},
          {6, -2},
          {-6, -6},
          {0, -6},
          {6, -6}}},
        // Offsets move the whole grid: centre (1, -2), half extents 3 and 2.
        {"perimeter 2 x 2, offset",
         {2, 2, 1, 0, 6, 4, 1, -2},
         {{-2, 0}, {4, 0}, {-2, -4}, {4, -4}}},
        {"every node of 2 x 2", {2, 2, 1, 1, 6, 4, 0, 0}, {{-3, 2}, {3, 2}, {-3, -2}, {3, -2}}},
        // Middle rows: 3/4, 5/6, 7/8; the bottom row 9 and 10 at 8 - 4 x 4.
        {"perimeter 2 x 5",
         {2, 5, 1, 0, 6, 4, 0, 0},
         {{-3, 8}, {3, 8}, {-3, 4}, {3, 4}, {-3, 0}, {3, 0}, {-3, -4}, {3, -4}, {-3, -8}, {3, -8}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a = rectangularPattern(c.pattern);
        const GroupCentreRecord centre{c.pattern.gridNodes, c.pattern.centreX, c.pattern.centreZ};
        ASSERT_EQ(ComputeAnchorCoordinates(a, centre), 0);
        ASSERT_EQ(a.NumAnchors, static_cast<std::int16_t>(c.expected.size()));
        ASSERT_EQ(a.AnchorCoords.size(), c.expected.size() + 1);
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(a.AnchorCoords[i + 1].X, c.expected[i].X) << "anchor " << i + 1;
            EXPECT_FLOAT_EQ(a.AnchorCoords[i + 1].Z, c.expected[i].Z) << "anchor " << i + 1;
        }
    }
}

// The count of a grid: 2 nz + 2 nx - 4 on the perimeter, nz nx on every node; any other choice
// keeps the stored count and places the top row only.
TEST(ComputeAnchorCoordinates, GridCounts) {
    struct Case {
        std::int16_t nx, nz, gridNodes, stored, expected;
    };
    const std::vector<Case> cases = {
        {2, 2, 0, 1, 4},  {2, 2, 1, 1, 4},  {3, 4, 0, 1, 10}, {3, 4, 1, 1, 12}, {4, 4, 0, 1, 12},
        {4, 4, 1, 1, 16}, {2, 5, 0, 1, 10}, {5, 2, 1, 1, 10}, {3, 3, 2, 5, 5},  {10, 10, 0, 1, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nx) + " x " + std::to_string(c.nz) + ", nodes " +
                     std::to_string(c.gridNodes));
        AnchorStruct a = rectangularPattern({c.nx, c.nz, c.stored, 0, 2, 2, 0, 0});
        EXPECT_EQ(ComputeAnchorCoordinates(a, {c.gridNodes, 0, 0}), 0);
        EXPECT_EQ(a.NumAnchors, c.expected);
        EXPECT_EQ(a.AnchorCoords.size(), static_cast<std::size_t>(c.expected) + 1);
    }
    // The top row of a grid whose node choice is unknown; the rest stay cleared.
    AnchorStruct a = rectangularPattern({3, 3, 5, 0, 2, 2, 0, 0});
    ComputeAnchorCoordinates(a, {2, 0, 0});
    EXPECT_EQ(a.AnchorCoords[3].X, 2);
    EXPECT_EQ(a.AnchorCoords[3].Z, 2);
    EXPECT_EQ(a.AnchorCoords[4].Z, 0);
}

TEST(ComputeAnchorCoordinates, BoltCircles) {
    AnchorStruct a;
    a.AnchorPattern = 1;
    a.NumAnchors = 4;
    a.BoltCircleDiameter = 10;
    redim(a.AnchorCoords, 4);
    // The group offsets never move a bolt circle.
    const GroupCentreRecord offset{0, 3, 4};
    ASSERT_EQ(ComputeAnchorCoordinates(a, offset), 0);
    EXPECT_NEAR(a.BoltCircleSpacing, 5.0, 1e-5); // (10 / 2) sin(90 deg)
    const std::vector<PlanPoint> quarter = {{5, 0}, {0, 5}, {-5, 0}, {0, -5}};
    for (std::size_t i = 0; i < quarter.size(); ++i) {
        EXPECT_NEAR(a.AnchorCoords[i + 1].X, quarter[i].X, 1e-4) << "anchor " << i + 1;
        EXPECT_NEAR(a.AnchorCoords[i + 1].Z, quarter[i].Z, 1e-4) << "anchor " << i + 1;
    }
    // Start angle 30: anchor 1 at (5 cos 30, 5 sin 30), then on with increasing angle.
    a.BoltCircleStartAngle = 30;
    ASSERT_EQ(ComputeAnchorCoordinates(a, offset), 0);
    EXPECT_NEAR(a.AnchorCoords[1].X, 4.330127, 1e-4);
    EXPECT_NEAR(a.AnchorCoords[1].Z, 2.5, 1e-4);
    EXPECT_NEAR(a.AnchorCoords[2].X, -2.5, 1e-4);
    EXPECT_NEAR(a.AnchorCoords[2].Z, 4.330127, 1e-4);
}

// A circle placed again from the same inputs keeps each anchor that stands within a last digit
// of its place: a file of another build holds anchor 3 of a 1 in. circle of four at x = -0.5
// plus two single-precision steps (about 1.2e-7), which the page shown again must not move.
// An anchor a real length away (0.01 in.) is placed anew at 0.5 cos(180 deg) = -0.5.
TEST(ComputeAnchorCoordinates, ACirclePlacedAgainKeepsAnchorsWithinALastDigit) {
    AnchorStruct a;
    a.AnchorPattern = 1;
    a.NumAnchors = 4;
    a.BoltCircleDiameter = 1;
    redim(a.AnchorCoords, 4);
    ASSERT_EQ(ComputeAnchorCoordinates(a, {}), 0);
    const float placed = a.AnchorCoords[3].X;
    ASSERT_NEAR(placed, -0.5, 1e-6);
    const float nearby = std::nextafter(std::nextafter(placed, 0.0f), 0.0f);
    const std::vector<float> stored = {nearby, placed - 0.01f};
    for (float x : stored) {
        a.AnchorCoords[3].X = x;
        ASSERT_EQ(ComputeAnchorCoordinates(a, {}), 0);
        EXPECT_EQ(a.AnchorCoords[3].X, x == nearby ? nearby : placed) << x;
    }
}

// One anchor on a circle: sin(6.28318) is slightly below 0, so the stored spacing is negative
// and the input check keeps counting the circular layout as incomplete; two give a spacing just
// above 0.
TEST(ComputeAnchorCoordinates, BoltCircleSpacingOfOneAndTwoAnchors) {
    AnchorStruct a;
    a.AnchorPattern = 1;
    a.NumAnchors = 1;
    a.BoltCircleDiameter = 10;
    redim(a.AnchorCoords, 1);
    ASSERT_EQ(ComputeAnchorCoordinates(a, {}), 0);
    EXPECT_LT(a.BoltCircleSpacing, 0);
    EXPECT_NEAR(a.AnchorCoords[1].X, 5, 1e-5);
    a.NumAnchors = 2;
    redim(a.AnchorCoords, 2);
    ASSERT_EQ(ComputeAnchorCoordinates(a, {}), 0);
    EXPECT_GT(a.BoltCircleSpacing, 0);
    EXPECT_LT(a.BoltCircleSpacing, 1e-4);
}

// Nothing placed: no anchors, no bolt-circle diameter, a negative spacing of a single line. The
// stored values stay; a user pattern succeeds and changes nothing.
TEST(ComputeAnchorCoordinates, NothingPlacedKeepsTheStoredCoordinates) {
    struct Case {
        std::string name;
        std::int16_t pattern, alongX, alongZ, numAnchors;
        float diameter, spacingX, spacingZ;
        std::int16_t result;
    };
    const std::vector<Case> cases = {
        {"no anchors", 0, 2, 2, 0, 0, 2, 2, anchorsNotPlaced},
        {"negative anchor count", 1, 0, 0, -3, 10, 0, 0, anchorsNotPlaced},
        {"circle without diameter", 1, 0, 0, 2, 0, 0, 0, anchorsNotPlaced},
        {"column with negative spacing", 0, 1, 2, 2, 0, 0, -2, anchorsNotPlaced},
        {"row with negative spacing", 0, 2, 1, 2, 0, -2, 0, anchorsNotPlaced},
        {"user pattern", 2, 3, 3, 2, 10, 2, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a;
        a.AnchorPattern = c.pattern;
        a.AnchorsAlongX = c.alongX;
        a.AnchorsAlongZ = c.alongZ;
        a.NumAnchors = c.numAnchors;
        a.BoltCircleDiameter = c.diameter;
        a.BoltCircleSpacing = 7;
        a.SpacingX = c.spacingX;
        a.SpacingZ = c.spacingZ;
        redim(a.AnchorCoords, 2);
        a.AnchorCoords[1] = {11, 12};
        EXPECT_EQ(ComputeAnchorCoordinates(a, {1, 0, 0}), c.result);
        EXPECT_EQ(a.NumAnchors, c.numAnchors);
        EXPECT_EQ(a.BoltCircleSpacing, 7);
        ASSERT_EQ(a.AnchorCoords.size(), 3u);
        EXPECT_EQ(a.AnchorCoords[1].X, 11);
        EXPECT_EQ(a.AnchorCoords[1].Z, 12);
    }
}

// Counts changed apart from the array, and grids whose count does not fit 16 bits, are reported
// and place nothing beyond the array.
TEST(ComputeAnchorCoordinates, CountsBeyondTheArrayAreReported) {
    RecordedErrors errors;
    AnchorStruct column;
    column.AnchorPattern = 0;
    column.AnchorsAlongX = 1;
    column.NumAnchors = 4;
    column.SpacingZ = 2;
    redim(column.AnchorCoords, 2);
    EXPECT_EQ(ComputeAnchorCoordinates(column, {}), anchorsNotPlaced);
    EXPECT_EQ(column.AnchorCoords.size(), 3u);
    EXPECT_EQ(column.AnchorCoords[1].Z, 3); // what was written before stays

    AnchorStruct circle;
    circle.AnchorPattern = 1;
    circle.NumAnchors = 6;
    circle.BoltCircleDiameter = 10;
    redim(circle.AnchorCoords, 0);
    EXPECT_EQ(ComputeAnchorCoordinates(circle, {}), anchorsNotPlaced);

    AnchorStruct grid;
    grid.AnchorPattern = 0;
    grid.AnchorsAlongX = 200;
    grid.AnchorsAlongZ = 200;
    grid.NumAnchors = 3;
    redim(grid.AnchorCoords, 3);
    EXPECT_EQ(ComputeAnchorCoordinates(grid, {1, 0, 0}), anchorsNotPlaced); // 40000 nodes
    EXPECT_EQ(grid.NumAnchors, 3);
    EXPECT_EQ(grid.AnchorCoords.size(), 4u);

    ASSERT_EQ(errors.reports.size(), 3u);
    EXPECT_EQ(errors.reports[0].number, platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errors.reports[0].procedureName, "ComputeAnchorCoordinates");
    EXPECT_EQ(errors.reports[0].moduleName, "modAnchorDesign");
    EXPECT_EQ(errors.reports[2].number, platform::ErrorNumber::Overflow);
}

} // namespace
} // namespace kelvarin::geometry
