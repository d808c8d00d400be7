// The plan sketch: outlines by shape with their scale, captions and reinforcement, the anchors
// with their numbers inside or beside (clear of the lines, the texts and one another) and their
// colours by conflict state, the "X" of a narrow member beyond its dimension, the legend, members
// that leave the picture alone, the page's conflict check that draws, reported errors, and
// pictures of each kind of member for a person to look at.

#include "sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/qt_application.h"

#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"

#include <gtest/gtest.h>

#include <QGridLayout>

#include <cmath>
#include <optional>

using namespace sketch_fixtures;
using namespace kelvarin::input;
using kelvarin::geometry::AnchorConflictRecord;
using platform::Color;

namespace {

constexpr double tolerance = 1e-4;
const Color green{0, 255, 0};
const Color red{255, 0, 0};
const Color yellow{255, 255, 0};
const Color blue{0, 0, 255};
const Color black{0, 0, 0};

// The last circle drawn about a point (the anchors are drawn again with their fills).
std::optional<DrawnItem> lastCircleAt(const DrawingSurface& s, double x, double y) {
    std::optional<DrawnItem> found;
    for (const auto& c : itemsOf(s, DrawnKind::Circle))
        if (std::fabs(c.x1 - x) < tolerance && std::fabs(c.y1 - y) < tolerance)
            found = c;
    return found;
}

AnchorConflictRecord statesOf(std::vector<std::int16_t> states, std::int16_t distanceSet) {
    AnchorConflictRecord r;
    r.AnchorConflictStatus = std::move(states);
    r.ConflictDistanceSet = distanceSet;
    return r;
}

class PlanSketch : public ::testing::Test {
protected:
    void SetUp() override { planSketch().MemberSketchDrawn = 0; }
    void TearDown() override { planSketch().MemberSketchDrawn = 0; }
    testsupport::FakeShell shell;
};

} // namespace

TEST_F(PlanSketch, AnchorNumbersGoInsideLargeAnchorsAndBesideSmallOnes) {
    // a = 20, so the picture is 28 wide: an anchor of radius 0.625 > 28 / 55 = 0.509 is numbered
    // inside, one of radius 0.5 beside it, up and to the right, two pixels clear of its mark:
    // its box from 5 + 0.5 + 2 x 28 / 265 = 5.711 across and up.
    auto project = rectangularMember("Pedestal", 20, 20, 30);
    placeAnchors(project, {{-5, 5}, {5, 5}}, 1.0f);
    project.AnchorData.AnchorProps[1].Diameter = 1.25f;
    TestHost host;
    DrawAnchorRebarSketch(host, project, statesOf({0, 0, 0}, 0));
    DrawingSurface& s = host.plan();
    EXPECT_NEAR(s.ScaleWidth(), 28, tolerance);

    const auto one = textItems(s, "1");
    const auto two = textItems(s, "2");
    // Each number once, with the fills: drawn again over the outline's own in another font, it
    // read as a blot.
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    const auto font = one.back().font;
    EXPECT_EQ(font.Name, sketchFont().Name);
    EXPECT_EQ(font.Size, 7);
    EXPECT_TRUE(font.Bold);
    s.Font = font;
    EXPECT_EQ(one.back().color, (Color{0, 13, 210}));
    EXPECT_NEAR(one.back().x1, -5 - s.TextWidth("1") / 2, tolerance);
    EXPECT_NEAR(one.back().y1, 5 - s.TextHeight("1") / 2, tolerance);
    EXPECT_GT(one.back().y1, 5); // the text's top above the centre
    EXPECT_EQ(two.back().color, (Color{1, 13, 233}));
    const double clear = 5 + 0.5 + 2 * 28.0 / 265;
    EXPECT_NEAR(two.back().x1, clear, tolerance);
    EXPECT_NEAR(two.back().y1, clear + std::fabs(s.TextHeight("2")), tolerance); // its top
}

TEST_F(PlanSketch, AnchorsAreColouredByConflictStateOnlyOnceADistanceIsSet) {
    auto project = rectangularMember("Pedestal", 24, 24, 30);
    const std::vector<kelvarin::PlanPoint> at{{-6, 6}, {6, 6}, {-6, -6}, {6, -6}};
    placeAnchors(project, at);
    struct Case {
        std::int16_t distanceSet;
        Color expected[4];
    } cases[] = {
        {kelvarin::flagTrue, {green, red, yellow, yellow}}, // states 0, 1, 2, 3
        {kelvarin::flagFalse, {green, green, green, green}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distanceSet);
        TestHost host;
        DrawAnchorRebarSketch(host, project, statesOf({0, 0, 1, 2, 3}, c.distanceSet));
        for (std::size_t i = 0; i < at.size(); ++i) {
            const auto circle = lastCircleAt(host.plan(), at[i].X, at[i].Z);
            ASSERT_TRUE(circle.has_value());
            EXPECT_EQ(circle->fill, c.expected[i]) << "anchor " << i + 1;
            EXPECT_NEAR(circle->radius, 0.5, tolerance);
            // Outlined in the colour the rectangular plan leaves after its own anchors.
            EXPECT_EQ(circle->color, blue);
        }
    }
    EXPECT_EQ(anchorFill(7, kelvarin::flagTrue), green);
}

TEST_F(PlanSketch, AnchorSketchKeepsTheFontAndColourAndLeavesBoldAndFillOff) {
    auto project = projectWith("Column", 1);
    project.AnchorData.Concrete.Diameter = 30;
    boltCircle(project, 4, 20);
    kelvarin::geometry::ComputeAnchorCoordinates(project.AnchorData, project.GroupCentre);
    TestHost host;
    DrawingSurface& s = host.plan();
    s.Font = platform::SurfaceFont{"Courier New", 12, false};
    DrawAnchorRebarSketch(host, project, statesOf({0, 0, 0, 0, 0}, 0));
    // The circular plan leaves black; its axis letters leave the font as it was.
    EXPECT_EQ(s.ForeColor, black);
    EXPECT_EQ(s.Font.Name, "Courier New");
    EXPECT_EQ(s.Font.Size, 12);
    EXPECT_FALSE(s.Font.Bold);
    EXPECT_EQ(s.FillStyle, platform::FillStyle::Transparent);
    EXPECT_TRUE(lastCircleAt(s, 10, 0).has_value());
    EXPECT_EQ(textItems(s, "4").size(), 1u); // the circular outline numbers no anchors itself
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(PlanSketch, AnchorAtTheEdgeOfThePictureIsNotDrawn) {
    // a = 20: the picture reaches 14 from the centre.
    auto project = rectangularMember("Pedestal", 20, 20, 30);
    placeAnchors(project, {{14, 0}, {0, -13.9f}});
    TestHost host;
    DrawAnchorRebarSketch(host, project, statesOf({0, 0, 0}, 0));
    EXPECT_FALSE(lastCircleAt(host.plan(), 14, 0).has_value());
    EXPECT_TRUE(textItems(host.plan(), "1").empty());
    EXPECT_TRUE(lastCircleAt(host.plan(), 0, -13.9).has_value());
}

TEST_F(PlanSketch, LegendShowsWhileTheConflictCheckIsOn) {
    auto project = rectangularMember("Pedestal", 20, 20, 30);
    placeAnchors(project, {{0, 0}});
    TestHost host;
    host.withLegend();
    project.AnchorData.ConsiderRebarConflict = kelvarin::flagTrue;
    DrawAnchorRebarSketch(host, project, statesOf({0, 0}, 0));
    EXPECT_FALSE(host.legend()->isHidden());
    project.AnchorData.ConsiderRebarConflict = 0;
    DrawAnchorRebarSketch(host, project, statesOf({0, 0}, 0));
    EXPECT_TRUE(host.legend()->isHidden());

    const auto* legend = host.legend();
    const char* texts[] = {"Valid anchor location", "Anchor conflicts with rebar",
                           "Anchor outside rebar cage", "Longitudinal Reinforcement"};
    const Color colours[] = {green, red, yellow, Color{128, 128, 128}};
    for (int i = 0; i < AnchorConflictLegend::entryCount; ++i) {
        EXPECT_EQ(legend->lblLegend[i]->text().toStdString(), texts[i]);
        EXPECT_EQ(legend->shpLegend[i]->FillColor(), colours[i]);
        EXPECT_EQ(legend->shpLegend[i]->Kind(), platform::ShapeKind::Circle);
    }

    TestHost withoutLegend; // the sketch page and the anchor parameters page
    EXPECT_EQ(DrawAnchorRebarSketch(withoutLegend, project, statesOf({0, 0}, 0)), 0);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(PlanSketch, MemberWithAZeroSizeLeavesThePictureAlone) {
    for (int zero = 0; zero < 3; ++zero) {
        auto project = rectangularMember("Pedestal", 20, 20, 30);
        (zero == 0   ? project.AnchorData.Concrete.Width
         : zero == 1 ? project.AnchorData.Concrete.Length
                     : project.AnchorData.Concrete.Height) = 0;
        TestHost host;
        host.plan().Line({0, 0}, {100, 100});
        EXPECT_EQ(DrawRectangularPier(host, project), 0);
        EXPECT_EQ(host.plan().displayList().size(), 1u);
        EXPECT_EQ(host.plan().ScaleMode(), platform::ScaleMode::Twips);
        EXPECT_EQ(planSketch().MemberSketchDrawn, 0);
    }
}

TEST_F(PlanSketch, RectangularPlanScalesOnTheFaceThatCarriesTheAnchors) {
    // A beam 240 long, 12 wide, 24 high with the anchors in a side face: the 240 x 24 face.
    auto project = rectangularMember("Beam", 12, 240, 24);
    project.AnchorLocation = 1;
    TestHost host;
    host.withViewCaptions();
    EXPECT_EQ(DrawRectangularPier(host, project), 0);
    EXPECT_NEAR(host.plan().ScaleWidth(), 336, 1e-3); // 1.4 x 240
    const auto boxes = itemsOf(host.plan(), DrawnKind::Box);
    ASSERT_FALSE(boxes.empty());
    EXPECT_NEAR(boxes[0].x2 - boxes[0].x1, 240, tolerance);
    EXPECT_NEAR(boxes[0].y2 - boxes[0].y1, 24, tolerance);
    EXPECT_EQ(host.view(0)->text(), "ELEVATION");
    EXPECT_EQ(planSketch().MemberSketchDrawn, kelvarin::flagTrue);

    // A member type the sketches do not know: no scale or outline, the anchors over the old
    // picture.
    auto slab = rectangularMember("Slab", 12, 240, 24);
    placeAnchors(slab, {{1, 1}});
    TestHost other;
    other.plan().Scale(-10, 10, 10, -10);
    DrawRectangularPier(other, slab);
    EXPECT_TRUE(itemsOf(other.plan(), DrawnKind::Box).empty());
    EXPECT_NEAR(other.plan().ScaleWidth(), 20, tolerance);
    EXPECT_TRUE(lastCircleAt(other.plan(), 1, 1).has_value());
}

TEST_F(PlanSketch, MemberPageShowsNumberedAnchorsOnlyOnARectangularMember) {
    auto rectangle = rectangularMember("Pedestal", 20, 20, 30);
    placeAnchors(rectangle, {{-5, 5}, {5, 5}});
    TestHost page("Member Geometry");
    DrawPier(page, rectangle);
    EXPECT_EQ(textsOf(page.plan()).size(), 2u + 4u); // two labels, "Z", "X", two numbers
    EXPECT_EQ(textItems(page.plan(), "2").size(), 1u);

    auto circle = projectWith("Column", 1);
    circle.AnchorData.Concrete.Diameter = 20;
    placeAnchors(circle, {{-5, 5}, {5, 5}});
    TestHost circlePage("Member Geometry");
    DrawPier(circlePage, circle);
    EXPECT_TRUE(textItems(circlePage.plan(), "1").empty());
    EXPECT_FALSE(lastCircleAt(circlePage.plan(), -5, 5).has_value());
}

TEST_F(PlanSketch, OtherShapeGivesAnEmptyPicture) {
    auto project = projectWith("Column", 4);
    TestHost host;
    host.plan().Line({0, 0}, {10, 10});
    DrawPier(host, project);
    EXPECT_TRUE(host.plan().displayList().empty());
}

TEST_F(PlanSketch, EveryDrawingCaptionsTheMemberItDraws) {
    // One page draws a 30 in circle with its anchors on top, then a 100 x 100 footing with its
    // anchors in a side face, then a new member with no size yet and its anchors on top.
    TestHost page("Anchor Layout");
    page.withMemberCaption().withViewCaptions();
    auto circle = projectWith("Column", 1);
    circle.AnchorData.Concrete.Diameter = 30;
    auto footing = rectangularMember("Footing", 100, 100, 24);
    footing.AnchorLocation = sideFace;
    auto fresh = projectWith("Pedestal", 0);
    struct Case {
        const kelvarin::ProjectData* project;
        const char *member, *plan, *elevation;
    };
    for (const Case c :
         {Case{&circle, "30 in. Diameter Member", "PLAN", "ELEVATION"},
          Case{&footing, "", "ELEVATION", "PLAN"}, Case{&fresh, "", "PLAN", "ELEVATION"}}) {
        SCOPED_TRACE(c.member);
        DrawPier(page, *c.project);
        EXPECT_EQ(page.memberCaption()->text().toStdString(), c.member);
        EXPECT_EQ(page.view(0)->text().toStdString(), c.plan);
        EXPECT_EQ(page.view(1)->text().toStdString(), c.elevation);
    }
}

TEST_F(PlanSketch, CircularPlanHasTheTieRingAndItsCaptionWhereThePageHasOne) {
    auto project = projectWith("Column", 1);
    project.AnchorData.Concrete.Diameter = 30;
    TestHost layout("Anchor Layout");
    layout.withMemberCaption();
    EXPECT_EQ(DrawCircularPier(layout, project), 0);
    EXPECT_EQ(layout.memberCaption()->text(), "30 in. Diameter Member");
    // The dark ring from 15 - 1.5 = 13.5 in to 15 - 2 = 13, outlined in the same grey.
    const auto circles = itemsOf(layout.plan(), DrawnKind::Circle);
    ASSERT_GE(circles.size(), 3u);
    EXPECT_NEAR(circles[1].radius, 13.5, tolerance);
    EXPECT_EQ(circles[1].fill, (Color{130, 130, 130}));
    EXPECT_NEAR(circles[2].radius, 13, tolerance);
    EXPECT_EQ(circles[2].fill, (Color{207, 207, 207}));
    EXPECT_EQ(circles[2].width, 1);
    EXPECT_EQ(planSketch().MemberSketchDrawn, kelvarin::flagTrue);

    // A page without the caption still gets the whole plan and counts as drawn.
    planSketch().MemberSketchDrawn = 0;
    auto octagon = projectWith("Column", 2);
    octagon.AnchorData.Concrete.OctSideLength = 10;
    TestHost parameters("Anchor Parameters");
    EXPECT_EQ(DrawOctagonalPier(parameters, octagon), 0);
    EXPECT_NEAR(parameters.plan().ScaleWidth(), 1.4 * 24.1421, 1e-3);
    EXPECT_EQ(planSketch().MemberSketchDrawn, kelvarin::flagTrue);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(PlanSketch, FailureWhileColouringIsReportedAndLeavesThePictureTidy) {
    auto project = rectangularMember("Pedestal", 20, 20, 30);
    placeAnchors(project, {{-5, 5}, {5, 5}});
    TestHost host;
    host.withLegend();
    project.AnchorData.ConsiderRebarConflict = kelvarin::flagTrue;
    // States for one anchor only, with a conflict distance set.
    EXPECT_EQ(DrawAnchorRebarSketch(host, project, statesOf({0, 0}, kelvarin::flagTrue)), 0);
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("DrawAnchorRebarSketch", "modAnchorDesign"));
    EXPECT_FALSE(host.plan().Font.Bold);
    EXPECT_EQ(host.plan().FillStyle, platform::FillStyle::Transparent);
    EXPECT_FALSE(host.legend()->isHidden());
}

TEST_F(PlanSketch, ConflictCheckOfThePageColoursTheAnchorsOrDrawsNothing) {
    // Pedestal 24 x 24 with 3 bars a face, centres 2.5 in: corner bars at +-9.5. A 2 x 2 grid at
    // 18 puts the anchors at +-9: 0.71 - 1 from the corner bars, within any conflict distance.
    auto project = rectangularMember("Pedestal", 24, 24, 30);
    layOutFaceBars(project, 3, 3);
    anchorGrid(project, 2, 2, 18, 18);
    project.AnchorData.ConsiderRebarConflict = kelvarin::flagTrue;
    project.AnchorData.ConflictDistance = 1;
    AnchorConflictRecord conflicts;
    conflicts.ConflictDistanceSet = kelvarin::flagTrue;
    TestHost host("Anchor Layout");
    EXPECT_EQ(CheckAnchorRebarConflict(host, project, conflicts), 0);
    for (float x : {-9.0f, 9.0f})
        for (float z : {-9.0f, 9.0f}) {
            const auto circle = lastCircleAt(host.plan(), x, z);
            ASSERT_TRUE(circle.has_value());
            EXPECT_EQ(circle->fill, red);
        }

    // No anchors: the coordinates' result comes back and the picture is not touched.
    auto none = rectangularMember("Pedestal", 24, 24, 30);
    TestHost empty;
    empty.plan().Line({0, 0}, {1, 1});
    EXPECT_EQ(CheckAnchorRebarConflict(empty, none, conflicts),
              kelvarin::geometry::anchorsNotPlaced);
    EXPECT_EQ(empty.plan().displayList().size(), 1u);
}

namespace {

// A page with its plan drawn through the conflict check, saved for a person to look at.
void drawAndSave(kelvarin::ProjectData project, const std::string& name,
                 std::int16_t distanceSet = kelvarin::flagTrue) {
    SCOPED_TRACE(name);
    project.AnchorData.ConsiderRebarConflict = kelvarin::flagTrue;
    project.AnchorData.ConflictDistance = 1;
    AnchorConflictRecord conflicts;
    conflicts.ConflictDistanceSet = distanceSet;
    TestHost host("Anchor Layout");
    ASSERT_EQ(CheckAnchorRebarConflict(host, project, conflicts), 0);
    EXPECT_TRUE(
        testsupport::savePicture(host.plan().image(), "DrawAnchorRebarSketch-" + name + ".png"));
}

} // namespace

TEST_F(PlanSketch, PicturesOfEachKindOfMember) {
    // Pedestal 24 x 36 with 4 bars in each X face and 3 in each Z face (centres at +-9.5 and
    // +-15.5): anchors clashing with the corner and middle bars, one in the cover zone of the
    // +X face (0.8 from it, less than the cover less the tie), the others valid.
    auto pedestal = rectangularMember("Pedestal", 24, 36, 48);
    layOutFaceBars(pedestal, 4, 3);
    placeAnchors(
        pedestal,
        {{-8.5f, 14.5f}, {0, 14.5f}, {8.5f, 14.5f}, {-6, 0}, {11.2f, 0}, {-6, -10}, {6, -10}},
        1.0f);
    drawAndSave(pedestal, "pedestal");

    // Circular column 30 across, 8 bars, 6 anchors on a 20 in. bolt circle.
    auto column = projectWith("Column", 1);
    column.AnchorData.Concrete.Diameter = 30;
    column.AnchorData.Reinforcement.BarOffsetAngle = 22.5f;
    kelvarin::geometry::ChangeNumberRebars(column.MemberData, column.AnchorData,
                                           kelvarin::geometry::BarCountBox::Circular, 8);
    boltCircle(column, 6, 20, 0, 1.25f);
    drawAndSave(column, "circular");

    // Octagon of side 12, 3 bars a flat, 4 anchors on a 16 in. circle.
    auto octagon = projectWith("Column", 2);
    octagon.AnchorData.Concrete.OctSideLength = 12;
    kelvarin::geometry::ChangeNumberRebars(octagon.MemberData, octagon.AnchorData,
                                           kelvarin::geometry::BarCountBox::PerSide, 3);
    boltCircle(octagon, 4, 16, 45, 1.0f);
    drawAndSave(octagon, "octagonal");

    // Wall 12 thick, 48 wide, 120 high, bars at 12 both ways; two anchors on top.
    auto wall = rectangularMember("Wall", 48, 120, 12);
    wall.AnchorData.Reinforcement.BarsXFace = 12;
    wall.TieSpacing = 12;
    anchorGrid(wall, 1, 2, 0, 24, 0.75f);
    drawAndSave(wall, "wall");

    // Beam 16 wide, 30 long on top, bars at 6 and stirrups at 8 (top cover 2); a 2 x 2 grid.
    auto beam = rectangularMember("Beam", 16, 30, 24);
    beam.AnchorData.Reinforcement.TopClearCover = 2;
    beam.AnchorData.Reinforcement.BarsXFace = 6;
    beam.TieSpacing = 8;
    anchorGrid(beam, 2, 2, 6, 10, 0.875f);
    drawAndSave(beam, "beam");

    // Footing 60 x 48 on top, bars at 11 and 14 (top cover 2), a 3 x 2 grid.
    auto footing = rectangularMember("Footing", 60, 48, 24);
    footing.AnchorData.Reinforcement.TopClearCover = 2;
    footing.AnchorData.Reinforcement.BarsXFace = 11;
    footing.TieSpacing = 14;
    anchorGrid(footing, 3, 2, 12, 12, 1.0f);
    drawAndSave(footing, "footing");

    // The legend as a page shows it.
    AnchorConflictLegend legend;
    const auto path = testsupport::testOutputDir() / "AnchorConflictLegend.png";
    ASSERT_TRUE(legend.grab().save(QString::fromStdString(path.string()), "PNG"));
}

TEST_F(PlanSketch, AnchorNumbersStayOffTheNeighboursMarks) {
    // Anchors 6 in apart in members 18 in wide, 3/4 in anchors numbered beside their marks: no
    // number's box reaches another anchor's circle, and every corner of the grid is numbered.
    struct Case {
        const char* name;
        const char* type;
        float length;
        std::int16_t n;
        float offsetZ;
    } cases[] = {{"pedestal-18x18-3x3", "Pedestal", 18, 3, 0},
                 {"footing-18x96-2x2", "Footing", 96, 2, 40},
                 {"footing-18x96-3x3", "Footing", 96, 3, 40},
                 {"footing-18x96-3x4", "Footing", 96, 3, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = rectangularMember(c.type, 18, c.length, 12);
        project.MemberData.EnableReinfParameters = 0;
        std::vector<kelvarin::PlanPoint> at;
        const float first = -(c.n - 1) * 3.0f;
        const int rows = std::string(c.name).find("3x4") != std::string::npos ? 4 : c.n;
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < c.n; ++i)
                at.push_back({first + 6.0f * i, c.offsetZ + first + 6.0f * j});
        placeAnchors(project, at, 0.75f);
        TestHost host;
        DrawAnchorRebarSketch(host, project,
                              statesOf(std::vector<std::int16_t>(at.size() + 1, 0), 0));
        DrawingSurface& s = host.plan();
        EXPECT_TRUE(
            testsupport::savePicture(s.image(), std::string("DrawAnchor-") + c.name + ".png"));
        for (std::size_t k = 0; k < at.size(); ++k) {
            const auto numbers = textItems(s, std::to_string(k + 1));
            // In the narrow footing, scaled on its 96 in, anchors 6 in apart stand 12 px apart:
            // a number that would stand as near a neighbour's mark as its own is left out, never
            // a corner's (before, each was drawn, the middle one's as near anchor 6 as its own).
            const bool corner = (k % c.n == 0 || k % c.n == static_cast<std::size_t>(c.n - 1)) &&
                                (k < static_cast<std::size_t>(c.n) || k >= at.size() - c.n);
            if (numbers.empty()) {
                EXPECT_FALSE(corner) << "number " << k + 1;
                continue;
            }
            const QRectF box = textBox(s, numbers.back());
            for (std::size_t other = 0; other < at.size(); ++other) {
                if (other == k)
                    continue;
                const QRectF mark(at[other].X - 0.375, at[other].Z - 0.375, 0.75, 0.75);
                EXPECT_FALSE(box.intersects(mark))
                    << "number " << k + 1 << " on anchor " << other + 1;
            }
        }
    }
}

TEST_F(PlanSketch, ABoltCircleShowsTheShearEdgesThePersonGave) {
    // Six anchors on a 12 in circle in the middle of a 96 x 96 x 6 in footing, 42 in from every
    // face, the person's shear edge distances C1 5, C2 20 and C4 20 in use: the shear breakout
    // takes ca1 = 5 in front of the circle and 20 either side of it while the circle stays
    // centred for tension. Anchor 1 at 0 degrees: the anchors reach X -6 to 6 and Z -5.196 to
    // 5.196 (6 sin 60), so the C1 edge stands at X = -6 - 5 = -11 and the side edges at
    // Z = -5.196 - 20 = -25.196 and 5.196 + 20 = 25.196, dash-dot in dark red with their values.
    const Color edge{176, 0, 0};
    const double z = 6 * std::sin(kelvarin::geometry::detail::pi / 3);
    struct Case {
        const char* name;
        const char* page;
        bool userDistances;
        std::int16_t pattern;
    } cases[] = {{"circle-user-shear-edges", "Anchor Layout", true, 1},
                 {"circle-user-shear-edges-sketch-page", "Sketch", true, 1},
                 {"circle-default-shear-edges", "Anchor Layout", false, 1},
                 {"grid-user-shear-edges", "Anchor Layout", true, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto footing = rectangularMember("Footing", 96, 96, 6);
        footing.MemberData.EnableReinfParameters = 0;
        if (k.pattern == 1)
            boltCircle(footing, 6, 12, 0, 0.75f);
        else
            anchorGrid(footing, 2, 2, 6, 6, 0.75f);
        auto& a = footing.AnchorData;
        a.UseDefaultShearEdgeDist = k.userDistances ? 0 : kelvarin::flagTrue;
        a.UserShearEdgeC1 = 5;
        a.UserShearEdgeC2 = 20;
        a.UserShearEdgeC4 = 20;
        AnchorConflictRecord conflicts;
        TestHost host(k.page);
        if (std::string(k.page) == "Sketch")
            host.withElevation().withSketchPageLabels();
        ASSERT_EQ(CheckAnchorRebarConflict(host, footing, conflicts), 0);
        const DrawingSurface& s = host.plan();
        EXPECT_TRUE(testsupport::savePicture(
            host.plan().image(), std::string("DrawAnchorRebarSketch-") + k.name + ".png"));
        const bool shown = k.userDistances && k.pattern == 1;
        if (k.pattern == 1) {
            ASSERT_NEAR(a.AnchorCoords[4].X, -6, 1e-4);
        }
        EXPECT_EQ(hasLineBetween(s, -11, -z - 20, -11, z + 20, edge, 1e-3), shown);
        EXPECT_EQ(hasLineBetween(s, -11, -z - 20, 6, -z - 20, edge, 1e-3), shown);
        EXPECT_EQ(hasLineBetween(s, -11, z + 20, 6, z + 20, edge, 1e-3), shown);
        for (const auto& line : linesIn(s, edge))
            EXPECT_EQ(line.style, platform::DrawStyle::DashDot);
        EXPECT_EQ(linesIn(s, edge).size(), shown ? 3u : 0u);
        for (const char* text : {"C1 = 5", "C2 = 20", "C4 = 20"})
            EXPECT_EQ(textItems(s, text).size(), shown ? 1u : 0u) << text;
    }
}

TEST_F(PlanSketch, AnchorNumbersStayOffTheLinesTheOtherTextsAndTheCircleCentre) {
    // 3/4 in anchors numbered beside their marks where there is room: a 3 x 3 grid at 6 in in an
    // 18 in pedestal, its middle row and column on the centre lines; a 2 x 2 grid 1 in from the
    // faces of a 24 in pedestal; six anchors on a 12 in circle about the centre of a 96 in
    // footing. No number is crossed by a line of the plan (the member's faces, the centre lines,
    // the dimension lines), lies on another text, or covers the circle's centre (before, numbers
    // stood on the faces and the centre lines, and the circle's fifth at its centre).
    struct Case {
        const char* name;
        const char* type;
        float size;
        std::vector<kelvarin::PlanPoint> anchors;
        bool circle;
    } cases[] = {{"pedestal-18x18-3x3-on-the-centre-lines",
                  "Pedestal",
                  18,
                  {{-6, -6}, {0, -6}, {6, -6}, {-6, 0}, {0, 0}, {6, 0}, {-6, 6}, {0, 6}, {6, 6}},
                  false},
                 {"pedestal-24x24-1in-from-the-faces",
                  "Pedestal",
                  24,
                  {{-11, -11}, {11, -11}, {-11, 11}, {11, 11}},
                  false},
                 {"footing-96x96-circle", "Footing", 96, {}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = rectangularMember(c.type, c.size, c.size, 12);
        project.MemberData.EnableReinfParameters = 0;
        if (c.circle)
            boltCircle(project, 6, 12, 0, 0.75f);
        else
            placeAnchors(project, c.anchors, 0.75f);
        project.AnchorData.UseDefaultShearEdgeDist = kelvarin::flagTrue;
        AnchorConflictRecord conflicts;
        TestHost host;
        ASSERT_EQ(CheckAnchorRebarConflict(host, project, conflicts), 0);
        DrawingSurface& s = host.plan();
        EXPECT_TRUE(
            testsupport::savePicture(s.image(), std::string("DrawAnchor-") + c.name + ".png"));
        const std::int16_t n = project.AnchorData.NumAnchors;
        std::vector<QRectF> numbers;
        for (std::int16_t k = 1; k <= n; ++k) {
            const auto drawn = textItems(s, std::to_string(k));
            ASSERT_FALSE(drawn.empty());
            numbers.push_back(textBox(s, drawn.back()));
        }
        std::vector<QRectF> others;
        for (const auto& item : s.displayList())
            if (item.kind == DrawnKind::Text && item.rotation == 0 &&
                item.text.find_first_not_of("0123456789") != std::string::npos)
                others.push_back(textBox(s, item));
        for (std::size_t k = 0; k < numbers.size(); ++k) {
            const QRectF& box = numbers[k];
            for (const auto& line : drawnLines(s))
                EXPECT_FALSE(crosses(line, box))
                    << "number " << k + 1 << " crossed by the line from (" << line.x1() << ", "
                    << line.y1() << ") to (" << line.x2() << ", " << line.y2() << ")";
            for (std::size_t other = 0; other < numbers.size(); ++other)
                EXPECT_FALSE(other != k && box.intersects(numbers[other]))
                    << "number " << k + 1 << " on number " << other + 1;
            for (const QRectF& text : others)
                EXPECT_FALSE(box.intersects(text)) << "number " << k + 1 << " on a text";
            EXPECT_FALSE(c.circle && box.contains(QPointF(0, 0)))
                << "number " << k + 1 << " at the circle's centre";
        }
    }
}

TEST_F(PlanSketch, TheXOfANarrowMemberStandsBeyondItsDimensionAtTheRight) {
    // An 18 in wide, 96 in long footing is scaled to its length: the "X" at the end of the X axis
    // would stand on the vertical dimension and its label "L= 96 in"; it stands beyond them. The
    // picture is the Anchor Layout page's, 3750 twips (250 pixels) square.
    auto project = rectangularMember("Footing", 18, 96, 12);
    project.MemberData.EnableReinfParameters = 0;
    placeAnchors(project, {{0, 0}}, 0.75f);
    TestHost host("Anchor Layout", QSize(250, 250));
    AnchorConflictRecord conflicts;
    ASSERT_EQ(CheckAnchorRebarConflict(host, project, conflicts), 0);
    DrawingSurface& s = host.plan();
    const auto x = textItems(s, "X");
    const auto label = textItems(s, "L= 96 in");
    ASSERT_FALSE(x.empty());
    ASSERT_FALSE(label.empty());
    const QRectF letter = textBox(s, x.back());
    // The label runs up from its corner, one text height deep to the right.
    s.Font = label.back().font;
    const QRectF upward(label.back().x1, label.back().y1,
                        std::fabs(s.TextHeight(label.back().text)),
                        std::fabs(s.TextWidth(label.back().text)));
    EXPECT_FALSE(letter.intersects(upward));
    // The label three pixels right of its dimension line at 0.635 x 18 = 11.43 (a pixel is
    // 1.4 x 96 / 250 = 0.5376): at 0.64 x 18 = 11.52 the line touched the letters and read as
    // striking them through.
    EXPECT_NEAR(label.back().x1, 11.43 + 3 * 0.5376, 1e-3);
    for (const auto& line : drawnLines(s))
        EXPECT_FALSE(crosses(line, letter));
    EXPECT_GT(letter.left(), upward.right());
    const QRectF picture =
        QRectF(QPointF(s.ScaleLeft(), s.ScaleTop()), QSizeF(s.ScaleWidth(), s.ScaleHeight()))
            .normalized();
    EXPECT_TRUE(picture.contains(letter));
    // The label under the member stays whole on the picture.
    const auto width = textItems(s, "W= 18 in");
    ASSERT_FALSE(width.empty());
    EXPECT_TRUE(picture.contains(textBox(s, width.back())));
    EXPECT_TRUE(testsupport::savePicture(s.image(), "DrawAnchor-footing-18x96-x-letter.png"));
}
