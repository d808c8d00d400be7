// The member elevation: the view table (sizes, labels, scale and reinforcement by member type
// and anchor location), members that leave the picture alone, the anchor positions seen from the
// side, heads and hooks, the embedment held to the member height, the redraw from the plan
// routines, and pictures of elevations for a person to look at.

#include "sketch_fixtures.h"
#include "tests/support/qt_application.h"

#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/sketch/elevation_sketch.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/reinforcement_sketch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace sketch_fixtures;
using namespace kelvarin::input;
using platform::Color;

namespace {

constexpr double tolerance = 1e-4;
const Color black{0, 0, 0};
const Color memberGrey{207, 207, 207};
const Color hookGrey{200, 200, 200};

// Anchor 1's record and properties, which the elevation draws every anchor with: its own
// embedment, not the layout page's default (here half of it).
void anchorRecord(kelvarin::ProjectData& p, const std::string& kind, float embedment,
                  float diameter = 1.0f) {
    auto& a = p.AnchorData;
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(a.NumAnchors));
    if (a.AnchorProps.size() < n + 1)
        kelvarin::redim(a.AnchorProps, n);
    kelvarin::redim(a.Anchors, n);
    a.AnchorProps[1].AnchorKind = kind;
    a.AnchorProps[1].Diameter = diameter;
    a.Anchors[1].Embedment = embedment;
    a.Anchors[1].DefaultEmbedment = embedment / 2;
}

// The boxes drawn, in order (member first, then shanks and heads).
std::vector<DrawnItem> boxes(const DrawingSurface& s) {
    return itemsOf(s, DrawnKind::Box);
}

bool sameItem(const DrawnItem& a, const DrawnItem& b) {
    auto near = [](double x, double y) { return std::fabs(x - y) < tolerance; };
    return a.kind == b.kind && near(a.x1, b.x1) && near(a.y1, b.y1) && near(a.x2, b.x2) &&
           near(a.y2, b.y2) && near(a.radius, b.radius) && a.color == b.color && a.text == b.text;
}

} // namespace

TEST(ElevationSketch, ViewTableGivesSizesLabelsScaleAndReinforcementOfEachView) {
    using Routine = std::function<void(DrawingSurface&, const kelvarin::ProjectData&)>;
    struct Case {
        const char* type;
        std::int32_t location;
        float W, L, H;
        float p, q;
        const char* horizontal;
        const char* vertical;
        Routine reinforcement;
    };
    const Routine wall0 = [](DrawingSurface& s, const kelvarin::ProjectData& p) {
        DrawWallRebarSection(s, p, 0);
    };
    const Routine wall1 = [](DrawingSurface& s, const kelvarin::ProjectData& p) {
        DrawWallRebarSection(s, p, 1);
    };
    const Routine beamFace = [](DrawingSurface& s, const kelvarin::ProjectData& p) {
        DrawBeamRebarFace(s, p, 0);
    };
    const Case cases[] = {
        {"Pedestal", 0, 24, 30, 48, 24, 48, "W= 24 in", "H= 48 in", DrawColumnRebarElevation},
        {"Column", 1, 24, 30, 48, 24, 30, "W= 24 in", "L= 30 in", DrawRebarInPlan},
        // A wall 8 thick, 120 long and 96 wide, anchors in its top face: scaled to 120.
        {"Wall", 0, 96, 120, 8, 8, 120, "T= 8 in", "L= 120 in", wall0},
        {"Wall", 1, 96, 120, 8, 8, 96, "T= 8 in", "W= 96 in", wall1},
        {"Beam", 0, 12, 240, 24, 12, 24, "W= 12 in", "T= 24 in", DrawBeamRebarSection},
        {"Beam", 1, 12, 240, 24, 12, 240, "W= 12 in", "L= 240 in", beamFace},
        {"  Footing ", 0, 60, 80, 30, 60, 30, "W= 60 in", "T= 30 in", DrawBeamRebarSection},
        {"Footing", 1, 60, 80, 30, 60, 80, "W= 60 in", "L= 80 in", DrawFootingRebarPlan},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " location " + std::to_string(c.location));
        auto project = rectangularMember(c.type, c.W, c.L, c.H);
        project.AnchorLocation = c.location;
        // Three bars a face for a pedestal or column; for the others bars and ties spaced 6.
        layOutFaceBars(project, 3, 3);
        project.AnchorData.Reinforcement.BarsXFace = 6;
        project.TieSpacing = 6;

        TestHost with;
        with.withElevation();
        DrawPierElevation(with, project);
        DrawingSurface& s = with.elevation();
        EXPECT_NEAR(s.ScaleWidth(), 1.4 * std::max(c.p, c.q), tolerance);
        const auto member = boxes(s);
        ASSERT_FALSE(member.empty());
        EXPECT_NEAR(member[0].x1, -c.p / 2, tolerance);
        EXPECT_NEAR(member[0].y1, -c.q / 2, tolerance);
        EXPECT_NEAR(member[0].x2, c.p / 2, tolerance);
        EXPECT_NEAR(member[0].y2, c.q / 2, tolerance);
        EXPECT_EQ(member[0].color, black);
        EXPECT_EQ(member[0].fill, memberGrey);
        ASSERT_EQ(textItems(s, c.horizontal).size(), 1u);
        ASSERT_EQ(textItems(s, c.vertical).size(), 1u);
        EXPECT_EQ(textItems(s, c.horizontal)[0].rotation, 0);
        EXPECT_EQ(textItems(s, c.vertical)[0].rotation, 90);
        // The dimension lines under the member and at its right.
        EXPECT_TRUE(hasLineBetween(s, -c.p / 2, -0.59 * c.q, c.p / 2, -0.59 * c.q));
        EXPECT_TRUE(hasLineBetween(s, 0.635 * c.p, c.q / 2, 0.635 * c.p, -c.q / 2));

        // The reinforcement of the table's routine, and none with the parameters disabled.
        project.MemberData.EnableReinfParameters = kelvarin::flagFalse;
        TestHost without;
        without.withElevation();
        DrawPierElevation(without, project);
        project.MemberData.EnableReinfParameters = kelvarin::flagTrue;
        const auto bare = without.elevation().displayList().size();
        c.reinforcement(without.elevation(), project);
        const auto& expected = without.elevation().displayList();
        const auto& drawn = s.displayList();
        ASSERT_GT(expected.size(), bare);
        ASSERT_EQ(drawn.size(), expected.size());
        for (std::size_t i = 0; i < drawn.size(); ++i)
            EXPECT_TRUE(sameItem(drawn[i], expected[i])) << "item " << i;
    }

    // A circular pedestal of diameter 30 (the member page sets W = L = 30), 48 high.
    auto round = projectWith("Pedestal", 1);
    round.AnchorData.Concrete.Diameter = 30;
    round.AnchorData.Concrete.Width = 30;
    round.AnchorData.Concrete.Length = 30;
    round.AnchorData.Concrete.Height = 48;
    TestHost host;
    host.withElevation();
    DrawPierElevation(host, round);
    ASSERT_FALSE(boxes(host.elevation()).empty());
    EXPECT_NEAR(boxes(host.elevation())[0].x2, 15, tolerance);
    EXPECT_NEAR(boxes(host.elevation())[0].y2, 24, tolerance);
    EXPECT_EQ(textItems(host.elevation(), "W= 30 in").size(), 1u);
    EXPECT_EQ(textItems(host.elevation(), "H= 48 in").size(), 1u);

    // An octagonal pedestal of 20 in sides is (1 + 2 sin 45 deg) x 20 = 48.28427 in across its
    // flats: printed to the thousandth as the member caption prints its sizes (once 48.28427).
    auto octagon = projectWith("Pedestal", 2);
    octagon.AnchorData.Concrete.OctSideLength = 20;
    octagon.AnchorData.Concrete.Width = octagon.AnchorData.Concrete.Length = 48.28427f;
    octagon.AnchorData.Concrete.Height = 48;
    TestHost octagonHost;
    octagonHost.withElevation();
    DrawPierElevation(octagonHost, octagon);
    EXPECT_EQ(textItems(octagonHost.elevation(), "W= 48.284 in").size(), 1u);
}

TEST(ElevationSketch, UnknownMembersAndZeroSizesLeaveThePreviousPicture) {
    struct Case {
        const char* what;
        const char* type;
        std::int32_t location;
        float W;
        bool fillSet; // the fill settings come before the member type is looked at
    } cases[] = {
        {"zero width", "Pedestal", 0, 0, false},
        {"blank type", "", 0, 24, true},
        {"unknown type", "Slab", 0, 24, true},
        {"unknown location", "Pedestal", 2, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto project = rectangularMember(c.type, c.W, 30, 48);
        project.AnchorLocation = c.location;
        TestHost host;
        host.withElevation();
        DrawingSurface& s = host.elevation();
        s.Line({10, 10}, {200, 200});
        const auto before = s.displayList().size();
        DrawPierElevation(host, project);
        EXPECT_EQ(s.displayList().size(), before);
        EXPECT_EQ(s.FillStyle == platform::FillStyle::Solid, c.fillSet);
        EXPECT_EQ(s.DrawWidth() == 2, c.fillSet);
    }
    // A page without an elevation picture is passed over.
    auto project = rectangularMember("Pedestal", 24, 30, 48);
    TestHost plain;
    DrawPierElevation(plain, project);
    EXPECT_TRUE(plain.plan().displayList().empty());
}

TEST(ElevationSketch, AnchorPositionsSeenFromTheSide) {
    // A solid 3 x 3 grid spaced 6, anchor 1 top left, rows downwards: the first anchor of the
    // bottom row, then every anchor after the first of each row; seven positions, three columns.
    auto grid = rectangularMember("Pedestal", 30, 30, 48);
    anchorGrid(grid, 3, 3, 6, 6);
    ASSERT_EQ(kelvarin::geometry::ComputeAnchorCoordinates(grid.AnchorData, grid.GroupCentre), 0);
    const auto seen = GetElevationAnchorPositions(grid.AnchorData);
    EXPECT_EQ(seen.X, (std::vector<float>{-6, 0, 6, 0, 6, 0, 6}));
    EXPECT_EQ(seen.Z, (std::vector<float>{-6, 6, 6, 0, 0, -6, -6}));

    // One row of four: position 1 from anchor 1.
    auto row = rectangularMember("Pedestal", 30, 30, 48);
    placeAnchors(row, {{-9, 2}, {-3, 2}, {3, 2}, {9, 2}});
    row.AnchorData.AnchorPattern = 0;
    EXPECT_EQ(GetElevationAnchorPositions(row.AnchorData).X, (std::vector<float>{-9, -3, 3, 9}));

    // One column: seen once, at its bottom anchor.
    auto column = rectangularMember("Pedestal", 30, 30, 48);
    placeAnchors(column, {{4, 6}, {4, 0}, {4, -6}});
    column.AnchorData.AnchorPattern = 0;
    EXPECT_EQ(GetElevationAnchorPositions(column.AnchorData).X, (std::vector<float>{4}));

    auto single = rectangularMember("Pedestal", 30, 30, 48);
    placeAnchors(single, {{3, -2}});
    single.AnchorData.AnchorPattern = 0;
    EXPECT_EQ(GetElevationAnchorPositions(single.AnchorData).X, (std::vector<float>{3}));

    // A bolt circle of 20: its two ends, whatever the count.
    auto circle = projectWith("Pedestal", 1);
    boltCircle(circle, 6, 20);
    const auto ends = GetElevationAnchorPositions(circle.AnchorData);
    EXPECT_EQ(ends.X, (std::vector<float>{-10, 10}));
    EXPECT_EQ(ends.Z, (std::vector<float>{0, 0}));

    // The user's own coordinates: each X once, left to right, with the Z of the first anchor
    // there (before, none, and the report's elevation of such a layout showed no anchor).
    struct UserCase {
        std::vector<kelvarin::PlanPoint> anchors;
        std::vector<float> X, Z;
    } users[] = {{{{-5, 5}, {5, 5}}, {-5, 5}, {5, 5}},
                 {{{4, 6}, {4, 0}, {-3, -6}, {9, 2}}, {-3, 4, 9}, {-6, 6, 2}},
                 {{{std::nanf(""), 0}, {2, 0}}, {}, {}}};
    for (const auto& u : users) {
        auto user = rectangularMember("Pedestal", 30, 30, 48);
        placeAnchors(user, u.anchors);
        const auto seenOfUser = GetElevationAnchorPositions(user.AnchorData);
        EXPECT_EQ(seenOfUser.X, u.X);
        EXPECT_EQ(seenOfUser.Z, u.Z);
    }
    // No anchors: none.
    circle.AnchorData.NumAnchors = 0;
    EXPECT_TRUE(GetElevationAnchorPositions(circle.AnchorData).X.empty());
    // A count beyond the coordinates: nothing rather than a partial row.
    row.AnchorData.NumAnchors = 6;
    EXPECT_TRUE(GetElevationAnchorPositions(row.AnchorData).X.empty());

    // Drawn: a shank at each position, three columns seen.
    anchorRecord(grid, "Headed Bolt", 12);
    TestHost host;
    host.withElevation();
    DrawPierElevation(host, grid);
    const auto drawn = boxes(host.elevation());
    std::vector<double> shankCentres;
    for (const auto& b : drawn)
        if (std::fabs((b.x2 - b.x1) - 1) < tolerance) // one diameter wide
            shankCentres.push_back((b.x1 + b.x2) / 2);
    std::sort(shankCentres.begin(), shankCentres.end());
    const std::vector<double> expected{-6, 0, 0, 0, 6, 6, 6};
    ASSERT_EQ(shankCentres.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(shankCentres[i], expected[i], tolerance);

    // No anchor seen (a coordinate that is no number): the member alone, the dimension lines
    // all the same, with the member's pen width that no anchor set back.
    auto unseen = rectangularMember("Pedestal", 30, 30, 48);
    placeAnchors(unseen, {{std::nanf(""), 0}});
    anchorRecord(unseen, "Headed Bolt", 12);
    TestHost none;
    none.withElevation();
    DrawPierElevation(none, unseen);
    EXPECT_EQ(boxes(none.elevation()).size(), 1u); // the member alone
    EXPECT_TRUE(hasLineBetween(none.elevation(), -15, -0.59 * 48, 15, -0.59 * 48));
    EXPECT_EQ(linesIn(none.elevation(), black).back().width, 2);
}

TEST(ElevationSketch, HeadPlateOrHookAtTheFootOfEachShank) {
    // A pedestal 20 wide and 40 high, one anchor of diameter 1 at X = 2, embedment 10: the shank
    // hangs from y = 20 to 10.
    auto project = rectangularMember("Pedestal", 20, 20, 40);
    project.MemberData.EnableReinfParameters = kelvarin::flagFalse;
    placeAnchors(project, {{2, 0}});
    project.AnchorData.AnchorPattern = 0;

    for (const char* kind : {"Headed Bolt", "Post-installed Bonded Anchor"}) {
        SCOPED_TRACE(kind);
        anchorRecord(project, kind, 10);
        TestHost host;
        host.withElevation();
        DrawPierElevation(host, project);
        const DrawingSurface& s = host.elevation();
        const auto drawn = boxes(s);
        ASSERT_EQ(drawn.size(), 3u); // member, shank, head
        EXPECT_NEAR(drawn[1].x1, 1.5, tolerance);
        EXPECT_NEAR(drawn[1].y1, 20, tolerance);
        EXPECT_NEAR(drawn[1].x2, 2.5, tolerance);
        EXPECT_NEAR(drawn[1].y2, 10, tolerance);
        EXPECT_EQ(drawn[1].fill, memberGrey);
        EXPECT_EQ(drawn[1].width, 2);
        // Head plate two diameters wide, a quarter deep, with face lines at 1/5 and 4/5.
        EXPECT_NEAR(drawn[2].x1, 1, tolerance);
        EXPECT_NEAR(drawn[2].y1, 10, tolerance);
        EXPECT_NEAR(drawn[2].x2, 3, tolerance);
        EXPECT_NEAR(drawn[2].y2, 9.75, tolerance);
        EXPECT_TRUE(hasLineBetween(s, 1.4, 10, 1.4, 9.75));
        EXPECT_TRUE(hasLineBetween(s, 2.6, 10, 2.6, 9.75));
        EXPECT_EQ(s.DrawWidth(), 1);
        EXPECT_TRUE(linesIn(s, hookGrey).empty());
    }

    // A hooked bolt: the hook to the right at the foot, no head.
    anchorRecord(project, "Hooked Bolt", 10);
    TestHost hooked;
    hooked.withElevation();
    DrawPierElevation(hooked, project);
    const DrawingSurface& s = hooked.elevation();
    EXPECT_EQ(boxes(s).size(), 2u); // member, shank
    EXPECT_TRUE(hasLineBetween(s, 1.5, 10, 2.5, 10, hookGrey));
    EXPECT_TRUE(hasLineBetween(s, 1.5, 10, 1.5, 10.9));
    EXPECT_TRUE(hasLineBetween(s, 1.5, 10.9, 4, 10.9));
    EXPECT_TRUE(hasLineBetween(s, 2.5, 10, 4, 10));
    EXPECT_TRUE(hasLineBetween(s, 4, 10, 4, 10.9));
}

TEST(ElevationSketch, SideFaceAnchorsReachLeftWithAHeadOrAHookTurnedDown) {
    // A wall 10 thick with the anchors in a side face: anchors reach left from the face at
    // x = 5 at the height of their position, embedment 6, diameter 1.
    auto project = rectangularMember("Wall", 40, 30, 10);
    project.AnchorLocation = 1;
    placeAnchors(project, {{-4, 0}, {4, 0}});
    project.AnchorData.AnchorPattern = 0;
    anchorRecord(project, "Headed Bolt", 6);
    TestHost host;
    host.withElevation();
    DrawPierElevation(host, project);
    const auto drawn = boxes(host.elevation());
    ASSERT_EQ(drawn.size(), 5u);
    // Anchor at position -4: shank from (5, -4.5) to (-1, -3.5); head plate a quarter diameter
    // thick and two high at its inner end.
    EXPECT_NEAR(drawn[1].x1, 5, tolerance);
    EXPECT_NEAR(drawn[1].y1, -4.5, tolerance);
    EXPECT_NEAR(drawn[1].x2, -1, tolerance);
    EXPECT_NEAR(drawn[1].y2, -3.5, tolerance);
    EXPECT_NEAR(drawn[2].x1, -1, tolerance);
    EXPECT_NEAR(drawn[2].y1, -3, tolerance);
    EXPECT_NEAR(drawn[2].x2, -1.25, tolerance);
    EXPECT_NEAR(drawn[2].y2, -5, tolerance);

    // Hooked: the leg hangs from the inner end, 1.5 d below the shank and 0.9 d wide.
    anchorRecord(project, "Hooked Bolt", 6);
    TestHost hooked;
    hooked.withElevation();
    DrawPierElevation(hooked, project);
    const DrawingSurface& s = hooked.elevation();
    EXPECT_EQ(boxes(s).size(), 3u);
    EXPECT_TRUE(hasLineBetween(s, -1, -3.5, -1, -4.5, hookGrey));
    EXPECT_TRUE(hasLineBetween(s, -1, -3.5, -0.1, -3.5));
    EXPECT_TRUE(hasLineBetween(s, -0.1, -3.5, -0.1, -6));
    EXPECT_TRUE(hasLineBetween(s, -1, -4.5, -1, -6));
    EXPECT_TRUE(hasLineBetween(s, -1, -6, -0.1, -6));
}

TEST(ElevationSketch, EmbedmentIsHeldToTheMemberHeight) {
    // Embedment 30 in a pedestal 24 high: every shank 24 long; with the anchors in a side
    // face and L = 36 the view is 36 high and the shank 24 x 36 / 24 = 36 long.
    struct Case {
        std::int32_t location;
        float q;
        float length;
    } cases[] = {{0, 24, 24}, {1, 36, 36}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        auto project = rectangularMember("Pedestal", 20, 36, 24);
        project.AnchorLocation = c.location;
        placeAnchors(project, {{-5, 0}, {5, 0}});
        project.AnchorData.AnchorPattern = 0;
        anchorRecord(project, "Headed Bolt", 30);
        TestHost host;
        host.withElevation();
        DrawPierElevation(host, project);
        const auto drawn = boxes(host.elevation());
        ASSERT_EQ(drawn.size(), 5u);
        for (const std::size_t shank : {1u, 3u}) {
            EXPECT_NEAR(drawn[shank].y1, c.q / 2, tolerance);
            EXPECT_NEAR(drawn[shank].y1 - drawn[shank].y2, c.length, tolerance);
        }
    }
}

TEST(ElevationSketch, EveryPlanRedrawRedrawsTheElevation) {
    auto project = rectangularMember("Pedestal", 24, 24, 36);
    placeAnchors(project, {{-6, 6}, {6, 6}});
    anchorRecord(project, "Headed Bolt", 12);
    TestHost member;
    member.withElevation();
    DrawPier(member, project);
    EXPECT_EQ(textItems(member.elevation(), "H= 36 in").size(), 1u);

    TestHost layout;
    layout.withElevation();
    kelvarin::geometry::AnchorConflictRecord conflicts;
    DrawAnchorRebarSketch(layout, project, conflicts);
    // Cleared and drawn again after the anchors: one set of labels.
    EXPECT_EQ(textItems(layout.elevation(), "H= 36 in").size(), 1u);
    EXPECT_EQ(textItems(layout.elevation(), "W= 24 in").size(), 1u);
}

TEST(ElevationSketch, PicturesForAPerson) {
    // A reinforced pedestal with a 3 x 3 grid of headed bolts.
    auto pedestal = rectangularMember("Pedestal", 24, 24, 36);
    layOutFaceBars(pedestal, 3, 3);
    anchorGrid(pedestal, 3, 3, 6, 6, 1.0f);
    ASSERT_EQ(
        kelvarin::geometry::ComputeAnchorCoordinates(pedestal.AnchorData, pedestal.GroupCentre), 0);
    anchorRecord(pedestal, "Headed Bolt", 15);
    TestHost one;
    one.withElevation();
    DrawPierElevation(one, pedestal);
    EXPECT_TRUE(
        testsupport::savePicture(one.elevation().image(), "DrawPierElevation-pedestal.png"));

    // A beam with hooked bolts in its side face.
    auto beam = rectangularMember("Beam", 16, 48, 30);
    beam.AnchorLocation = 1;
    beam.AnchorData.Reinforcement.BarsXFace = 6;
    beam.TieSpacing = 6;
    anchorGrid(beam, 2, 2, 8, 8, 1.0f);
    ASSERT_EQ(kelvarin::geometry::ComputeAnchorCoordinates(beam.AnchorData, beam.GroupCentre), 0);
    anchorRecord(beam, "Hooked Bolt", 10);
    TestHost two;
    two.withElevation();
    DrawPierElevation(two, beam);
    EXPECT_TRUE(testsupport::savePicture(two.elevation().image(),
                                         "DrawPierElevation-beam-side-face-hooked.png"));
}
