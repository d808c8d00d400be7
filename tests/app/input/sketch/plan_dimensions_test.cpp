// The sketch page's dimensions of the last run: edge distances and first spacings with their
// lines, ticks and texts for grids of two and three, offsets from the larger half extent, no
// dimensions before a run, after a failed run or on another page, a bolt circle's diameter,
// spacings only on a round member, and the captions.

#include "sketch_fixtures.h"
#include "tests/app/design/project_builder.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"

#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/sketch/plan_dimensions.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "engine/model/anchor_group.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace sketch_fixtures;
using namespace kelvarin::input;
using kelvarin::projectData;

namespace {

constexpr double tolerance = 1e-3; // single precision through the strips

struct PlacedText {
    std::string text;
    double x, y;
    platform::SurfaceFont font;
};

// The texts of the run's dimensions: those above the member's top face, left to right, and
// those left of its left face, top to bottom.
std::vector<PlacedText> textsAbove(const DrawingSurface& s, double hZ) {
    std::vector<PlacedText> found;
    for (const auto& t : itemsOf(s, DrawnKind::Text))
        if (t.y1 > hZ)
            found.push_back({t.text, t.x1, t.y1, t.font});
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.x < b.x; });
    return found;
}

std::vector<PlacedText> textsLeft(const DrawingSurface& s, double hX) {
    std::vector<PlacedText> found;
    for (const auto& t : itemsOf(s, DrawnKind::Text))
        if (t.x1 < -hX)
            found.push_back({t.text, t.x1, t.y1, t.font});
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.y > b.y; });
    return found;
}

std::vector<std::string> textsOf(const std::vector<PlacedText>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back(t.text);
    return out;
}

// A tick through (x, y) of half size b.
bool hasTick(const DrawingSurface& s, double x, double y, double b) {
    return hasLineBetween(s, x - b, y - b, x + b, y + b, {0, 0, 0}, tolerance);
}

bool hasLine(const DrawingSurface& s, double x1, double y1, double x2, double y2) {
    return hasLineBetween(s, x1, y1, x2, y2, {0, 0, 0}, tolerance);
}

class PlanDimensions : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    void TearDown() override { testsupport::freshProgram(); }

    // A pedestal width x length x 48 with 3/4 in headed bolts at the points (the user's own
    // pattern), designed for one combination.
    void project(float width, float length, const std::vector<designtest::AnchorSpec>& anchors) {
        designtest::newCastInProject(anchors);
        auto& concrete = projectData().AnchorData.Concrete;
        concrete.Width = width;
        concrete.Length = length;
        designtest::addLoads(-10, 2);
    }
    void run() { ASSERT_TRUE(kelvarin::design::RunDesign()); }

    void draw(TestHost& host) { DrawAnchorRebarSketch(host, projectData(), conflicts); }

    kelvarin::geometry::AnchorConflictRecord conflicts;
    designtest::Shell shell;
};

// The sketch page as the sketches see it.
#define SKETCH_PAGE(name)                                                                          \
    TestHost name("Sketch");                                                                       \
    name.withElevation().withSketchPageLabels()

} // namespace

TEST_F(PlanDimensions, SquarePedestalWithFourAnchors) {
    // 20 x 20, anchors at X, Z = +-5, so C1 = C2 = C3 = C4 = 5: hX = hZ = 10, o1 = 0.05 x 10 =
    // 0.5, o2 = 0.15 x 10 = 1.5, yDim = 10 + 0.5 + 0.75 = 11.25, xDim = -11.25.
    project(20, 20, {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}});
    run();
    const auto* group = kelvarin::design::lastRun().anchors();
    ASSERT_NE(group, nullptr);
    ASSERT_FLOAT_EQ(group->TensileC1(), 5);
    ASSERT_FLOAT_EQ(group->TensileC4(), 5);

    SKETCH_PAGE(page);
    draw(page);
    DrawingSurface& s = page.plan();
    EXPECT_TRUE(testsupport::savePicture(s.image(), "DrawPlanDimensions-pedestal-20x20.png"));

    // Along the top: C1 from -10 to -5, the spacing from -5 to 5, C3 from 5 to 10.
    EXPECT_TRUE(hasLine(s, -10, 11.25, -5, 11.25));
    EXPECT_TRUE(hasLine(s, -5, 11.25, 5, 11.25));
    EXPECT_TRUE(hasLine(s, 5, 11.25, 10, 11.25));
    // Face extension lines from o1 above the face up by o2; the columns' up to the same height.
    EXPECT_TRUE(hasLine(s, -10, 10.5, -10, 12));
    EXPECT_TRUE(hasLine(s, 10, 10.5, 10, 12));
    EXPECT_TRUE(hasLine(s, -5, 5.5, -5, 12));
    EXPECT_TRUE(hasLine(s, 5, 5.5, 5, 12));
    // Left: C4 from 10 to 5, the spacing from 5 to -5, C2 from -5 to -10.
    EXPECT_TRUE(hasLine(s, -11.25, 10, -11.25, 5));
    EXPECT_TRUE(hasLine(s, -11.25, 5, -11.25, -5));
    EXPECT_TRUE(hasLine(s, -11.25, -5, -11.25, -10));
    EXPECT_TRUE(hasLine(s, -10.5, 10, -12, 10));
    EXPECT_TRUE(hasLine(s, -10.5, -10, -12, -10));
    // The rows' extension lines from o1 left of their first anchor, Xs1 + o2 = 5 + 1.5 long.
    EXPECT_TRUE(hasLine(s, -5.5, 5, -12, 5));
    EXPECT_TRUE(hasLine(s, -5.5, -5, -12, -5));
    // Ticks of half size 0.01 x 20 at every end.
    for (const double x : {-10.0, -5.0, 5.0, 10.0})
        EXPECT_TRUE(hasTick(s, x, 11.25, 0.2)) << x;
    for (const double y : {10.0, 5.0, -5.0, -10.0})
        EXPECT_TRUE(hasTick(s, -11.25, y, 0.2)) << y;

    const auto above = textsAbove(s, 10.5);
    ASSERT_EQ(textsOf(above), (std::vector<std::string>{"5.00", "10.00", "5.00"}));
    s.Font = above[0].font;
    EXPECT_FALSE(above[0].font.Bold);
    const double w5 = std::fabs(s.TextWidth("5.00"));
    const double w10 = std::fabs(s.TextWidth("10.00"));
    const double yText = 11.25 + 1.005 * std::fabs(s.TextHeight("5.00"));
    EXPECT_NEAR(above[0].x, -10 + (5 - w5) / 2, tolerance);
    EXPECT_NEAR(above[1].x, -5 + 0.45 * (10 - w10), tolerance);
    EXPECT_NEAR(above[2].x, 5 + 0.45 * (5 - w5), tolerance);
    for (const auto& t : above)
        EXPECT_NEAR(t.y, yText, tolerance) << t.text;

    const auto left = textsLeft(s, 10);
    ASSERT_EQ(textsOf(left), (std::vector<std::string>{"5.00", "10.00", "5.00"}));
    const double xText = -11.25 - 1.01 * w5;
    EXPECT_NEAR(left[0].y, 7.5, tolerance);  // midway from 10 to 5
    EXPECT_NEAR(left[1].y, 0, tolerance);    // midway from 5 to -5
    EXPECT_NEAR(left[2].y, -7.5, tolerance); // midway from -5 to -10
    EXPECT_NEAR(left[0].x, xText, tolerance);
    EXPECT_NEAR(left[2].x, xText, tolerance);
    // "10.00", wider than the C4 text, would run into the dimension line from there: it ends a
    // pixel (28 / 265) clear of it instead, as far as the picture (from -14) allows.
    EXPECT_NEAR(left[1].x, std::max(-14.0, -11.25 - 28.0 / picturePixels - w10), tolerance);

    EXPECT_EQ(page.sketchCaption(0)->text(), "PLAN");
    EXPECT_EQ(page.sketchCaption(1)->text(), "ELEVATION");
    EXPECT_EQ(page.memberDimension()->text(), "20 in. x 20 in. Member");
}

TEST_F(PlanDimensions, OffsetsComeFromTheLargerHalfExtent) {
    // 10 wide and 40 long: hZ = 20 governs, o1 = 1 and o2 = 3; yDim = 20 + 1 + 1.5 = 22.5 and
    // xDim = -5 - 1 - 1.5 = -7.5.
    project(10, 40, {{-2.5f, -10}, {2.5f, -10}, {-2.5f, 10}, {2.5f, 10}});
    run();
    SKETCH_PAGE(page);
    draw(page);
    const DrawingSurface& s = page.plan();
    EXPECT_TRUE(hasLine(s, -5, 21, -5, 24));
    EXPECT_TRUE(hasLine(s, 5, 21, 5, 24));
    EXPECT_TRUE(hasLine(s, -5, 22.5, -2.5, 22.5));
    EXPECT_TRUE(hasLine(s, -6, 20, -9, 20));
    EXPECT_TRUE(hasLine(s, -7.5, 20, -7.5, 10));
    EXPECT_TRUE(hasTick(s, -5, 22.5, 0.1)); // half size 0.01 x the width 10
    EXPECT_EQ(textsOf(textsAbove(s, 21)), (std::vector<std::string>{"2.50", "5.00", "2.50"}));
    // Left of the dimension line (the member's own label stands under it, nearer the centre).
    EXPECT_EQ(textsOf(textsLeft(s, 7.5)), (std::vector<std::string>{"10.00", "20.00", "10.00"}));
}

TEST_F(PlanDimensions, ThreeAnchorsARowShowOnlyTheFirstSpacing) {
    // A 3 x 3 grid spaced 6 in a 20 x 20 pedestal: C = 4. The spacing runs from the first
    // column to the second; C3 from the last column; C2 from the bottom row.
    project(20, 20, std::vector<designtest::AnchorSpec>(9, {0, 0}));
    auto& p = projectData();
    p.AnchorData.AnchorPattern = 0;
    p.AnchorData.AnchorsAlongX = p.AnchorData.AnchorsAlongZ = 3;
    p.AnchorData.SpacingX = p.AnchorData.SpacingZ = 6;
    p.GroupCentre.AllGridNodes = 1;
    ASSERT_EQ(kelvarin::geometry::ComputeAnchorCoordinates(p.AnchorData, p.GroupCentre), 0);
    run();
    SKETCH_PAGE(page);
    draw(page);
    const DrawingSurface& s = page.plan();
    EXPECT_EQ(textsOf(textsAbove(s, 10.5)), (std::vector<std::string>{"4.00", "6.00", "4.00"}));
    EXPECT_EQ(textsOf(textsLeft(s, 10)), (std::vector<std::string>{"4.00", "6.00", "4.00"}));
    EXPECT_TRUE(hasLine(s, -6, 11.25, 0, 11.25));
    EXPECT_FALSE(hasLine(s, 0, 11.25, 6, 11.25));
    EXPECT_TRUE(hasLine(s, 6, 11.25, 10, 11.25));
    EXPECT_TRUE(hasLine(s, 6, 6.5, 6, 12)); // the last column's extension line
    EXPECT_TRUE(hasLine(s, -11.25, 6, -11.25, 0));
    EXPECT_FALSE(hasLine(s, -11.25, 0, -11.25, -6));
    EXPECT_TRUE(hasLine(s, -11.25, -6, -11.25, -10));
    for (const double z : {6.0, 0.0, -6.0}) // every row's extension line, 4 + 1.5 long
        EXPECT_TRUE(hasLine(s, -6.5, z, -12, z)) << z;
}

// A text too wide for its span stands outside it: no drawn line crosses any dimension text (a line
// through the first digit of "3.00" reads "8.00"), no two texts overlap, and all stay on the
// picture. On a 48 in member a 3 in span is 12 pixels, narrower than "3.00" and hardly higher
// than it.
TEST_F(PlanDimensions, TextsTooWideForTheirSpansStandClearOfEveryLine) {
    struct Case {
        const char* name;
        const char* picture;
        float size;
        std::vector<designtest::AnchorSpec> anchors;
        std::vector<std::string> texts; // the dimension texts drawn
    };
    const Case cases[] = {
        {"3 in from the top left",
         "short-top-left",
         48,
         {{-21, 15}, {-15, 15}, {-21, 21}, {-15, 21}},
         {"3.00", "6.00", "39.00", "3.00", "6.00", "39.00"}},
        {"3 in from the bottom right, 3 in apart",
         "short-bottom-right",
         48,
         {{18, -21}, {21, -21}, {18, -18}, {21, -18}},
         {"42.00", "3.00", "3.00", "42.00", "3.00", "3.00"}},
        {"0.25 in from the left",
         "short-left",
         20,
         {{-9.75f, -5}, {5, -5}, {-9.75f, 5}, {5, 5}},
         {"0.25", "14.75", "5.00", "5.00", "10.00", "5.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        project(c.size, c.size, c.anchors);
        run();
        SKETCH_PAGE(page);
        draw(page);
        DrawingSurface& s = page.plan();
        std::vector<std::string> drawn;
        for (const auto& t : dimensionTexts(s))
            drawn.push_back(t.text);
        EXPECT_EQ(drawn, c.texts);
        EXPECT_EQ(unreadableDimensionTexts(s), std::vector<std::string>{});
        EXPECT_TRUE(testsupport::savePicture(s.image(), std::string("DrawPlanDimensions-") +
                                                            c.picture + ".png"));
    }
}

TEST_F(PlanDimensions, NoDimensionsWithoutACompletedRunOrOnAnotherPage) {
    project(20, 20, {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}});
    {
        SCOPED_TRACE("before the first run");
        SKETCH_PAGE(page);
        draw(page);
        EXPECT_TRUE(textsAbove(page.plan(), 10.5).empty());
        EXPECT_TRUE(textsLeft(page.plan(), 10).empty());
        // The captions all the same.
        EXPECT_EQ(page.sketchCaption(0)->text(), "PLAN");
        EXPECT_EQ(page.memberDimension()->text(), "20 in. x 20 in. Member");
    }
    run();
    {
        SCOPED_TRACE("another page");
        TestHost layout("Anchor Layout");
        layout.withSketchPageLabels();
        draw(layout);
        EXPECT_TRUE(textItems(layout.plan(), "5.00").empty());
        EXPECT_TRUE(textItems(layout.plan(), "10.00").empty());
        EXPECT_TRUE(layout.sketchCaption(0)->text().isEmpty());
        EXPECT_TRUE(layout.memberDimension()->text().isEmpty());
    }
    {
        SCOPED_TRACE("after a run that failed");
        projectData().AnchorData.AnchorProps[1].MinTensile =
            std::numeric_limits<float>::quiet_NaN();
        EXPECT_FALSE(kelvarin::design::RunDesign());
        SKETCH_PAGE(page);
        draw(page);
        EXPECT_TRUE(textsAbove(page.plan(), 10.5).empty());
        EXPECT_TRUE(textsLeft(page.plan(), 10).empty());
    }
}

// A bolt circle gets its diameter, so that a checker finds the anchors: the circle drawn through
// their centres as the centre lines are, and above the member "20.00 DIA." over a dimension line
// between extension lines from the circle's ends (before, the plan gave neither). Eight bolts on a
// 20 in. circle in a 30 in. round pier, anchors 1 and 5 at the circle's ends: hX = hZ = 15, o1 =
// 0.05 x 15 = 0.75, o2 = 0.15 x 15 = 2.25, yDim = 15 + 0.75 + 2.25 / 2 = 16.875, and the lines
// rise from 0.75 above the circle's ends to 15 + 0.75 + 2.25 = 18. Six bolts on a 12 in. circle
// in a 96 in. footing, anchor 1 at 90 degrees: anchors 2 and 6 stand 6 x (1 - cos 30) = 0.8 in.
// from the lines' way up, where their numbers go, so the lines rise from over the member only,
// 48 + 2.4 = 50.4 to 48 + 2.4 + 7.2 = 57.6, the dimension line at 48 + 2.4 + 3.6 = 54. A round
// member with anchors of the person's own gets only the spacings.
TEST_F(PlanDimensions, BoltCirclesGetTheirDiameterAndRoundMembersOnlyTheSpacings) {
    struct Case {
        const char* picture;
        std::int16_t shape, count;
        float size, circle, start;
        double linesFrom, linesTo, yDim;
        const char* text;
    } cases[] = {{"pier-30-circle-of-8", 1, 8, 30, 20, 0, 0.75, 18, 16.875, "20.00 DIA."},
                 {"footing-96-circle-of-6-turned", 0, 6, 96, 12, 90, 50.4, 57.6, 54, "12.00 DIA."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        project(c.size, c.size, std::vector<designtest::AnchorSpec>(c.count, {0, 0}));
        auto& p = projectData();
        auto& a = p.AnchorData;
        p.MemberData.MemberType = c.shape == 1 ? "Pedestal" : "Footing";
        p.MemberData.EnableReinfParameters = kelvarin::flagFalse;
        a.Concrete.MemberShape = c.shape;
        a.Concrete.Diameter = c.size;
        a.AnchorPattern = 1;
        a.BoltCircleDiameter = c.circle;
        a.BoltCircleStartAngle = c.start;
        ASSERT_EQ(kelvarin::geometry::ComputeAnchorCoordinates(a, p.GroupCentre), 0);
        run();
        SKETCH_PAGE(page);
        draw(page);
        DrawingSurface& s = page.plan();
        EXPECT_TRUE(testsupport::savePicture(s.image(), std::string("DrawPlanDimensions-") +
                                                            c.picture + ".png"));
        const double r = c.circle / 2;
        const auto circles = itemsOf(s, DrawnKind::Circle);
        EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [&](const DrawnItem& d) {
            return std::fabs(d.x1) < tolerance && std::fabs(d.y1) < tolerance &&
                   std::fabs(d.radius - r) < tolerance && d.style != platform::DrawStyle::Solid;
        }));
        for (const double x : {-r, r}) {
            EXPECT_TRUE(hasLine(s, x, c.linesFrom, x, c.linesTo)) << x;
            EXPECT_TRUE(hasTick(s, x, c.yDim, 0.01 * c.size)) << x;
        }
        EXPECT_TRUE(hasLine(s, -r, c.yDim, r, c.yDim));
        const auto texts = dimensionTexts(s);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        const QRectF box = textBox(s, texts[0]);
        EXPECT_GT(box.center().x(), -r);
        EXPECT_LT(box.center().x(), r);
        EXPECT_GT(box.top(), c.yDim);
        EXPECT_EQ(unreadableDimensionTexts(s), std::vector<std::string>{});
    }
    project(20, 20, {{-5, -5}, {5, -5}, {-5, 5}, {5, 5}});
    run();
    {
        SCOPED_TRACE("round member");
        auto& concrete = projectData().AnchorData.Concrete;
        concrete.MemberShape = 1;
        concrete.Diameter = 20;
        SKETCH_PAGE(page);
        draw(page);
        const DrawingSurface& s = page.plan();
        EXPECT_EQ(textsOf(textsAbove(s, 10.5)), (std::vector<std::string>{"10.00"}));
        EXPECT_EQ(textsOf(textsLeft(s, 10)), (std::vector<std::string>{"10.00"}));
        EXPECT_TRUE(hasLine(s, -5, 11.25, 5, 11.25));
        EXPECT_TRUE(hasLine(s, -11.25, 5, -11.25, -5));
        EXPECT_TRUE(hasTick(s, -11.25, 5, 0.2));
        EXPECT_FALSE(hasLine(s, -10, 10.5, -10, 12));
        EXPECT_FALSE(hasLine(s, -11.25, 10, -11.25, 5));
        EXPECT_EQ(page.memberDimension()->text(), "20 in. Diameter Member");
    }
}

TEST_F(PlanDimensions, AnchorsInASideFaceCaptionTheUpperPictureTheElevation) {
    auto& p = projectData();
    p.MemberData.MemberType = "Beam";
    p.AnchorLocation = 1;
    p.AnchorData.Concrete.Width = 12;
    p.AnchorData.Concrete.Length = 240;
    p.AnchorData.Concrete.Height = 24;
    SKETCH_PAGE(page);
    DrawPlanDimensions(page, p);
    EXPECT_EQ(page.sketchCaption(0)->text(), "ELEVATION");
    EXPECT_EQ(page.sketchCaption(1)->text(), "PLAN");
    EXPECT_EQ(page.memberDimension()->text(), "240 in. x 24 in. Member");

    // A member type the sketches do not know leaves the captions as they were.
    p.MemberData.MemberType = "Slab";
    SKETCH_PAGE(other);
    other.sketchCaption(0)->setText("PLAN");
    DrawPlanDimensions(other, p);
    EXPECT_EQ(other.sketchCaption(0)->text(), "PLAN");
    EXPECT_TRUE(other.sketchCaption(1)->text().isEmpty());
}
