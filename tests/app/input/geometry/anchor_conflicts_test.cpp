// The conflict distance from the criterion and the conflict state of every anchor: bars within
// the conflict distance, the cover zone of rectangular and circular members, members without
// bars with coordinates, and the entry that brings the coordinates up to date first.

#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/geometry/bar_layout.h"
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

// Anchor diameter 0.75 and bar diameter 1.0, as in the criterion's worked values.
AnchorStruct withDiameters() {
    AnchorStruct a;
    redim(a.AnchorProps, 1);
    a.AnchorProps[1].Diameter = 0.75f;
    a.Reinforcement.LongBarDiameter = 1.0f;
    a.ConflictDistance = 99;
    a.ConflictMultiplier = 99;
    a.ConflictBasis = 5;
    a.ConflictBasisText = "before";
    return a;
}

TEST(GetConflictDistance, FromTheCriterion) {
    struct Case {
        std::string name;
        ConflictCriterionInput input;
        std::int16_t set;
        float distance, multiplier;
        std::int16_t basis;
        std::string basisText;
    };
    const std::vector<Case> cases = {
        // 2 x 0.75 + (1.0 + 0.75) x 0.5
        {"2 anchor diameters", {true, false, "", "2", 0}, -1, 2.375f, 2, 0, "Anchor Diameters"},
        // 2 x 1.0 + 0.875
        {"2 rebar diameters", {true, false, "", "2", 1}, -1, 2.875f, 2, 0, "Rebar Diameters"},
        // 12 x 0.75 + 0.875: a multiplier outside the list is taken as typed
        {"12 anchor diameters", {true, false, "", "12", 0}, -1, 9.875f, 12, 0, "Anchor Diameters"},
        {"typed distance, nothing added", {true, true, "1.5", "2", 0}, -1, 1.5f, 99, 1, "before"},
        {"no basis chosen keeps the distance", {true, false, "", "3", -1}, -1, 99, 3, 0, "before"},
        {"check off", {false, false, "", "2", 0}, 0, 99, 99, 5, "before"},
        {"typed distance, empty box", {true, true, "", "2", 0}, 0, 99, 99, 5, "before"},
        {"empty multiplier", {true, false, "", "", 0}, 0, 99, 99, 5, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a = withDiameters();
        std::int16_t set = 7;
        EXPECT_EQ(GetConflictDistance(a, c.input, set), 0);
        EXPECT_EQ(set, c.set);
        EXPECT_EQ(a.ConflictDistance, c.distance);
        EXPECT_EQ(a.ConflictMultiplier, c.multiplier);
        EXPECT_EQ(a.ConflictBasis, c.basis);
        EXPECT_EQ(a.ConflictBasisText, c.basisText);
    }
}

// A text that is not a number is reported, changes nothing and obtains no distance.
TEST(GetConflictDistance, TextsThatAreNotNumbersChangeNothing) {
    for (const ConflictCriterionInput& input : {ConflictCriterionInput{true, true, "1.2.5", "2", 0},
                                                ConflictCriterionInput{true, false, "", "-", 1}}) {
        RecordedErrors errors;
        AnchorStruct a = withDiameters();
        std::int16_t set = 7;
        EXPECT_EQ(GetConflictDistance(a, input, set), 0);
        EXPECT_EQ(set, 0);
        EXPECT_EQ(a.ConflictDistance, 99);
        EXPECT_EQ(a.ConflictMultiplier, 99);
        EXPECT_EQ(a.ConflictBasis, 5);
        ASSERT_EQ(errors.reports.size(), 1u);
        EXPECT_EQ(errors.reports[0].procedureName, "GetConflictDistance");
        EXPECT_EQ(errors.reports[0].moduleName, "frmAnchorInput");
    }
    // The multiplier criterion without the group's anchor diameter.
    RecordedErrors errors;
    AnchorStruct a = withDiameters();
    a.AnchorProps.clear();
    std::int16_t set = 7;
    GetConflictDistance(a, {true, false, "", "2", 0}, set);
    EXPECT_EQ(set, 0);
    EXPECT_EQ(a.ConflictDistance, 99);
    EXPECT_EQ(errors.reports.size(), 1u);
}

// A 20 x 20 member, cover 3, tie 0.5, bar 1.0: bar centres d = 4 in, at (+-6, +-6), numbered
// (-6, 6), (6, 6), (-6, -6), (6, -6). The cover zone is 3 - 0.5 = 2.5 deep.
AnchorStruct barredSquare(const std::vector<PlanPoint>& anchors, float anchorDiameter = 0.75f) {
    AnchorStruct a = rectangularMember(20, 20);
    setBars(a.Reinforcement, 3, 0.5f, 1.0f);
    MemberRecord member = memberOfType("Pedestal");
    ChangeNumberRebars(member, a, BarCountBox::XFace, 2);
    ChangeNumberRebars(member, a, BarCountBox::ZFace, 2);
    a.ConsiderRebarConflict = flagTrue;
    a.AnchorCoordsEdited = flagTrue;
    a.NumAnchors = static_cast<std::int16_t>(anchors.size());
    redim(a.AnchorCoords, anchors.size());
    redim(a.AnchorProps, anchors.size());
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        a.AnchorCoords[i + 1] = anchors[i];
        a.AnchorProps[i + 1].Diameter = anchorDiameter;
    }
    return a;
}

std::vector<std::int16_t> statesOf(AnchorStruct& a) {
    std::vector<std::int16_t> states;
    EXPECT_EQ(CheckAnchorRebarConflict(a, {}, states), 0);
    return states;
}

TEST(AnchorRebarConflict, RectangularMemberStates) {
    struct Case {
        std::string name;
        PlanPoint anchor;
        float conflictDistance;
        std::int16_t state;
    };
    // Clear distance to bar (-6, 6) from an anchor at (x, 6): (x + 6) - 0.5 - 0.375.
    const std::vector<Case> cases = {
        {"clear 2.375 equals 2.375", {-2.75f, 6}, 2.375f, ConflictState::ConflictsWithBar},
        {"clear 2.425 above 2.375", {-2.70f, 6}, 2.375f, ConflictState::Valid},
        {"clear 2.425 below 2.875", {-2.70f, 6}, 2.875f, ConflictState::ConflictsWithBar},
        {"clear 2.875 equals 2.875", {-2.25f, 6}, 2.875f, ConflictState::ConflictsWithBar},
        {"clear 2.925 above 2.875", {-2.20f, 6}, 2.875f, ConflictState::Valid},
        {"centre 2.4 from the face", {7.6f, 0}, 2.375f, ConflictState::OutsideCage},
        {"centre 2.5 from the face", {7.5f, 0}, 2.375f, ConflictState::Valid},
        {"centre 2.4 from a Z face", {0, -7.6f}, 2.375f, ConflictState::OutsideCage},
        {"near a bar and in the cover zone", {-9, 6}, 2.375f, ConflictState::ConflictsWithBar},
        // In the cover zone at bar 1, within the conflict distance of bar 4.
        {"a later bar replaces the zone", {8.5f, -6}, 2.375f, ConflictState::ConflictsWithBar},
        {"member centre", {0, 0}, 2.375f, ConflictState::Valid},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a = barredSquare({c.anchor});
        a.ConflictDistance = c.conflictDistance;
        const auto states = statesOf(a);
        ASSERT_EQ(states.size(), 2u);
        EXPECT_EQ(states[1], c.state);
    }
}

// Diameter 24, cover 3, tie 0.5, bar 1.0: four bars on a radius of 8 at 45, 135, 225 and 315
// degrees, far from the X axis. Anchor diameter 1: e = 12 - (0.5 + distance from the centre).
TEST(AnchorRebarConflict, CircularMemberStates) {
    AnchorStruct a = circularMember(24);
    setBars(a.Reinforcement, 3, 0.5f, 1.0f);
    a.Reinforcement.BarOffsetAngle = 45;
    MemberRecord member = memberOfType("Pedestal");
    ChangeNumberRebars(member, a, BarCountBox::Circular, 4);
    a.ConsiderRebarConflict = flagTrue;
    a.AnchorCoordsEdited = flagTrue;
    a.ConflictDistance = 1;
    a.NumAnchors = 3;
    redim(a.AnchorCoords, 3);
    redim(a.AnchorProps, 3);
    a.AnchorCoords[1] = {10, 0};    // e = 1.5 < 2.5
    a.AnchorCoords[2] = {11.8f, 0}; // e = -0.3: beyond the face
    a.AnchorCoords[3] = {0, -9};    // e = 2.5: valid
    for (int i = 1; i <= 3; ++i)
        a.AnchorProps[static_cast<std::size_t>(i)].Diameter = 1;
    EXPECT_EQ(statesOf(a),
              (std::vector<std::int16_t>{0, ConflictState::OutsideCage, ConflictState::BeyondFace,
                                         ConflictState::Valid}));
}

// Without bars with coordinates the cover zone is not examined, and nothing conflicts: no bars
// at all, the spacing-based bars of a wall, and an octagon, which has no cover-zone test.
TEST(AnchorRebarConflict, MembersWithoutCageGiveValidAnchors) {
    AnchorStruct none = barredSquare({{9.9f, 0}, {0, 0}});
    none.Reinforcement.TotalBars = 0;
    redim(none.Reinforcement.BarCoords, 0);
    EXPECT_EQ(statesOf(none), (std::vector<std::int16_t>{0, 0, 0}));

    // A wall's spacing of 12 places no bars, also with a Z-face count of 3 kept from a pedestal
    // (once 2 x (12 + 3) - 4 = 26 bars laid out over the plan, which marked anchors with no
    // bar near).
    MemberRecord member = memberOfType("Wall");
    for (std::int16_t zFace : {0, 3}) {
        SCOPED_TRACE(zFace);
        AnchorStruct wall = barredSquare({{9.9f, 0}, {0, 0}});
        wall.Reinforcement.BarsZFace = zFace;
        ChangeNumberRebars(member, wall, BarCountBox::XFace, 12);
        ASSERT_EQ(wall.Reinforcement.TotalBars, 0);
        EXPECT_EQ(statesOf(wall), (std::vector<std::int16_t>{0, 0, 0}));
    }

    AnchorStruct octagon = barredSquare({{9.9f, 0}, {0, 0}});
    octagon.Concrete.MemberShape = 2;
    octagon.Concrete.OctSideLength = 10;
    ChangeNumberRebars(member, octagon, BarCountBox::PerSide, 2);
    ASSERT_GT(PlacedBarCount(octagon), 0);
    EXPECT_EQ(statesOf(octagon), (std::vector<std::int16_t>{0, 0, 0}));
}

// Typed bar coordinates in a large member: every anchor is checked against every bar near it,
// whatever the counts. The states agree with a plain pair-by-pair reading of the rule, at
// conflict distances that take no bar, some bars and every bar, and with an anchor far away.
TEST(AnchorRebarConflict, ManyAnchorsAgainstManyBarsAsEachPairWouldGive) {
    std::vector<PlanPoint> anchors;
    for (int i = 0; i < 60; ++i)
        for (int k = 0; k < 60; ++k)
            anchors.push_back({-30.f + i * 1.013f, -30.f + k * 0.987f});
    anchors.push_back({3.0e7f, -2.0e7f});
    AnchorStruct a = barredSquare(anchors, 0.5f);
    a.Concrete.Width = a.Concrete.Length = 1.0e8f;
    a.RebarCoordsEdited = flagTrue;
    const int barCount = 3000;
    a.Reinforcement.TotalBars = barCount;
    redim(a.Reinforcement.BarCoords, barCount);
    for (int j = 1; j <= barCount; ++j) // a spiral through the anchors and beyond them
        a.Reinforcement.BarCoords[j] = {static_cast<float>(j * 0.015 * std::cos(j * 0.7)),
                                         static_cast<float>(j * 0.015 * std::sin(j * 0.7))};
    for (const float distance : {-5.f, 0.f, 0.3f, 2.375f, 1.0e9f}) {
        SCOPED_TRACE(distance);
        a.ConflictDistance = distance;
        const auto states = statesOf(a);
        ASSERT_EQ(states.size(), anchors.size() + 1);
        int conflicts = 0;
        for (std::size_t i = 1; i <= anchors.size(); ++i) {
            bool near = false;
            for (int j = 1; j <= barCount && !near; ++j) {
                const PlanPoint& bar = a.Reinforcement.BarCoords[j];
                const double dx = double{bar.X} - anchors[i - 1].X;
                const double dz = double{bar.Z} - anchors[i - 1].Z;
                near = static_cast<float>(std::sqrt(dz * dz + dx * dx) - 0.5 - 0.25) <= distance;
            }
            conflicts += near;
            ASSERT_EQ(states[i], near ? ConflictState::ConflictsWithBar : ConflictState::Valid)
                << "anchor " << i;
        }
        if (distance == 0.3f) {
            EXPECT_GT(conflicts, 0); // the case tells near bars from far ones
        }
    }
}

// The largest layout the counts allow, 181 x 181 anchors against 32,000 bars, none near: a check
// pair by pair (over a billion pairs) would keep the page from answering.
TEST(AnchorRebarConflict, TheLargestLayoutIsCheckedAtOnce) {
    std::vector<PlanPoint> anchors;
    for (int i = 0; i < 181; ++i)
        for (int k = 0; k < 181; ++k)
            anchors.push_back({i * 10.f, k * 10.f});
    AnchorStruct a = barredSquare(anchors, 0.5f);
    a.Concrete.Width = a.Concrete.Length = 10000;
    a.RebarCoordsEdited = flagTrue;
    a.Reinforcement.TotalBars = 32000;
    redim(a.Reinforcement.BarCoords, 32000);
    for (int j = 1; j <= 32000; ++j)
        a.Reinforcement.BarCoords[j] = {(j % 200) * 10.f + 5, (j / 200) * 10.f + 5};
    a.ConflictDistance = 2.375f;
    const auto states = statesOf(a);
    EXPECT_EQ(std::count(states.begin() + 1, states.end(), ConflictState::Valid), 181 * 181);
}

TEST(CheckAnchorRebarConflict, CheckOffLeavesEveryAnchorValid) {
    AnchorStruct a = barredSquare({{-2.75f, 6}, {7.6f, 0}});
    a.ConflictDistance = 2.375f;
    a.ConsiderRebarConflict = flagFalse;
    std::vector<std::int16_t> states = {3, 3, 3, 3, 3};
    EXPECT_EQ(CheckAnchorRebarConflict(a, {}, states), 0);
    EXPECT_EQ(states, (std::vector<std::int16_t>{0, 0, 0}));
}

// The coordinates follow the pattern unless they were typed or kept by revised edge distances;
// when nothing can be placed the states stay as they were.
TEST(CheckAnchorRebarConflict, CoordinatesComeFromThePatternFirst) {
    AnchorStruct a = barredSquare({{0, 0}});
    a.AnchorCoordsEdited = flagFalse;
    a.AnchorPattern = 0;
    a.AnchorsAlongX = 2;
    a.AnchorsAlongZ = 1;
    a.SpacingX = 4;
    a.ConflictDistance = 2.375f;
    redim(a.AnchorProps, 2);
    a.AnchorProps[1].Diameter = a.AnchorProps[2].Diameter = 0.75f;
    a.NumAnchors = 2;
    redim(a.AnchorCoords, 2);
    const GroupCentreRecord centre{0, -3, 6}; // the row at Z 6 from X -5 to -1
    std::vector<std::int16_t> states;
    ASSERT_EQ(CheckAnchorRebarConflict(a, centre, states), 0);
    EXPECT_EQ(a.AnchorCoords[1].X, -5);
    // Anchor 1 is 1 from bar (-6, 6): clear 0.125; anchor 2 is 5 from it: clear 4.125.
    EXPECT_EQ(states, (std::vector<std::int16_t>{0, ConflictState::ConflictsWithBar, 0}));

    for (auto keep : {&AnchorStruct::AnchorCoordsEdited, &AnchorStruct::EdgeDistancesRevised}) {
        AnchorStruct kept = a;
        kept.*keep = flagTrue;
        kept.AnchorCoords[1] = {0, 0};
        ASSERT_EQ(CheckAnchorRebarConflict(kept, centre, states), 0);
        EXPECT_EQ(kept.AnchorCoords[1].X, 0);
        EXPECT_EQ(states[1], ConflictState::Valid);
    }

    a.NumAnchors = 0;
    states = {1, 2};
    EXPECT_EQ(CheckAnchorRebarConflict(a, centre, states), anchorsNotPlaced);
    EXPECT_EQ(states, (std::vector<std::int16_t>{1, 2}));
}

// Anchor arrays shorter than the count: the anchors that exist are checked, the error is
// reported, and the rest stay valid; a negative typed count is reported with its number.
TEST(CheckAnchorRebarConflict, CountsBeyondTheArraysAreReported) {
    RecordedErrors errors;
    AnchorStruct a = barredSquare({{-2.75f, 6}, {-2.75f, 6}, {-2.75f, 6}});
    a.ConflictDistance = 2.375f;
    redimPreserve(a.AnchorProps, 1);
    std::vector<std::int16_t> states;
    EXPECT_EQ(CheckAnchorRebarConflict(a, {}, states), 0);
    EXPECT_EQ(states, (std::vector<std::int16_t>{0, ConflictState::ConflictsWithBar, 0, 0}));
    ASSERT_EQ(errors.reports.size(), 1u);
    EXPECT_EQ(errors.reports[0].procedureName, "AnchorRebarConflict");
    EXPECT_EQ(errors.reports[0].number, platform::ErrorNumber::SubscriptOutOfRange);

    a.NumAnchors = -1;
    EXPECT_EQ(CheckAnchorRebarConflict(a, {}, states), platform::ErrorNumber::SubscriptOutOfRange);
    ASSERT_EQ(errors.reports.size(), 2u);
    EXPECT_EQ(errors.reports[1].procedureName, "CheckAnchorRebarConflict");
}

} // namespace
} // namespace kelvarin::geometry
