// The bolt elevation and the failure marks of the result sketches: the proportions taken from the
// picture's size, the shaft whole or broken, head or hook, the concrete speckles from the
// program's random generator, the staircases of the concrete surfaces with their step heights,
// the seven marks, and pictures of each mark for a person to look at.

#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/failure_surfaces.h"
#include "platform/picture/random.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace kelvarin::results;
using platform::Color;
using platform::DrawingSurface;
using platform::DrawnItem;
using platform::DrawnKind;

namespace {

using namespace sketchfixtures;

class FailureSketch : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    testsupport::FakeShell shell;
    InjectedRandom random{{0.5f}};
};

} // namespace

TEST_F(FailureSketch, PartsAreSizedFromThePicture) {
    // Top pane, 1600 x 800: d = 0.05 x 1600 = 80, x0 = 0.4 x 1600 = 640, y0 = 0.25 x 800 = 200,
    // washer 6d = 480 wide and d/4 = 20 thick, nut 3d = 240 wide and 3d/4 = 60 thick,
    // L = 0.425 x 800 + 60/4 = 340 + 15 = 355, head 2d = 160 wide and d/2 = 40 thick.
    Elevation top;
    const SketchState& s = top.state;
    EXPECT_FLOAT_EQ(s.rBoltDia, 80);
    EXPECT_FLOAT_EQ(s.rBoltX, 640);
    EXPECT_FLOAT_EQ(s.rNutTop, 200);
    EXPECT_FLOAT_EQ(s.rWasherWidth, 480);
    EXPECT_FLOAT_EQ(s.rWasherThick, 20);
    EXPECT_FLOAT_EQ(s.rNutWidth, 240);
    EXPECT_FLOAT_EQ(s.rNutThick, 60);
    EXPECT_FLOAT_EQ(s.rShaftLength, 355);
    EXPECT_FLOAT_EQ(s.rHeadWidth, 160);
    EXPECT_FLOAT_EQ(s.rHeadThick, 40);
    EXPECT_EQ(s.iBlockHalfWidth, 5);

    // Bottom pane: y0 = 0.225 x 800 = 180, L = 0.4 x 800 + 15 = 335.
    Elevation bottom(SketchPane::Bottom);
    EXPECT_FLOAT_EQ(bottom.state.rNutTop, 180);
    EXPECT_FLOAT_EQ(bottom.state.rShaftLength, 335);
    EXPECT_FLOAT_EQ(bottom.state.rBoltDia, 80);
}

TEST_F(FailureSketch, ElevationOfAHeadedBoltInTheTopPane) {
    Elevation e;
    e.drawBolt(modes::tensileBreakout);
    const auto& p = *e.picture;
    // Shaft: top = 200 - 60/4 = 185, bottom 185 + 355 = 540, x 640 +- 40.
    EXPECT_FLOAT_EQ(e.state.rShaftTop, 185);
    EXPECT_FLOAT_EQ(e.state.rShaftBottom, 540);
    EXPECT_TRUE(hasBox(p, 600, 185, 680, 540));
    // Block: x 640 -+ 5d = 240 to 1040, y 200 + 355/2 = 377.5 down 0.9L = 319.5 to 697.
    EXPECT_TRUE(hasBox(p, 240, 377.5, 1040, 697));
    // Nut 520..760 x 200..260, washer 400..880 x 260..280, head 560..720 x 540..580.
    EXPECT_TRUE(hasBox(p, 520, 200, 760, 260));
    EXPECT_TRUE(hasBox(p, 400, 260, 880, 280));
    EXPECT_TRUE(hasBox(p, 560, 540, 720, 580));

    // The block is outlined black and filled grey; the bolt's parts are drawn two pixels wide.
    for (const auto& b : itemsOf(p, DrawnKind::Box)) {
        if (std::fabs(b.x1 - 240) < tolerance) {
            EXPECT_EQ(b.color, black);
            ASSERT_TRUE(b.fill.has_value());
            EXPECT_EQ(*b.fill, concreteColour);
            EXPECT_EQ(b.width, 1);
        } else {
            EXPECT_EQ(b.width, 2);
            EXPECT_FALSE(b.fill.has_value());
        }
    }
    EXPECT_EQ(p.DrawWidth(), 1);
    EXPECT_EQ(p.FillStyle, platform::FillStyle::Transparent);

    // Thread lines run above the nut (from 185, 8.875 apart, past 200 after two) and between
    // the washer and the concrete (from 280 while y <= 377.5: 280 + 10 x 8.875 = 368.75 is the
    // last, 11 lines); none inside the nut, washer or block. Int(355 / 4) = 88 caps each run.
    int above = 0, below = 0;
    for (const auto& l : itemsOf(p, DrawnKind::Line)) {
        if (std::fabs(l.x1 - 600) > tolerance || std::fabs(l.x2 - 680) > tolerance ||
            std::fabs(l.y1 - l.y2) > tolerance)
            continue;
        if (l.y1 < 200)
            ++above;
        else if (l.y1 >= 280 && l.y1 <= 377.5)
            ++below;
        else
            ADD_FAILURE() << "thread line at " << l.y1;
    }
    EXPECT_EQ(above, 2);
    EXPECT_EQ(below, 11);
}

TEST_F(FailureSketch, HookedBoltGetsAHookAndEveryOtherKindAHead) {
    for (const std::string kind :
         {"Hooked Bolt", "Headed Bolt", "Headed Stud", "Post-Installed Mechanical", ""}) {
        SCOPED_TRACE(kind);
        Elevation e;
        e.anchor = anchorOfKind(kind);
        e.drawBolt(modes::tensileSteel);
        const bool head = hasBox(*e.picture, 560, 540, 720, 580);
        // The hook's seam paints the shaft's bottom edge grey: 600..680 at y = 540.
        bool seam = false;
        for (const auto& l : itemsOf(*e.picture, DrawnKind::Line))
            seam = seam || (l.color == concreteColour && std::fabs(l.y1 - 540) < tolerance &&
                            std::fabs(l.x1 - 600) < tolerance && std::fabs(l.x2 - 680) < tolerance);
        EXPECT_EQ(seam, kind == "Hooked Bolt");
        EXPECT_EQ(head, kind != "Hooked Bolt");
    }
}

TEST_F(FailureSketch, WithoutAnAnchorTheBoltHasNoEndAndTheErrorIsRecorded) {
    Elevation e;
    e.context.anchor = nullptr;
    e.drawBolt(modes::tensileSteel);
    EXPECT_TRUE(hasBox(*e.picture, 600, 185, 680, 540)); // the shaft is there
    EXPECT_FALSE(hasBox(*e.picture, 560, 540, 720, 580));
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_EQ(shell.reports[0].procedureName, "DrawBoltInElev");
    EXPECT_EQ(shell.reports[0].moduleName, "frmGraphicalResults");
    EXPECT_EQ(e.picture->DrawWidth(), 1);
}

TEST_F(FailureSketch, ShaftBreaksAtTheConcreteSurfaceInShear) {
    // Break level 185 + 355/2 + 15 = 377.5; the upper piece shifted right by d/4 = 20.
    struct Case {
        SketchPane pane;
        bool okTension, okShear;
        bool broken;
    };
    for (const Case c :
         {Case{SketchPane::Top, true, true, true}, Case{SketchPane::Bottom, false, true, true},
          Case{SketchPane::Bottom, true, true, false}}) {
        Elevation e(c.pane);
        e.context.anchorsOkInTension = c.okTension;
        e.context.anchorsOkInShear = c.okShear;
        e.drawBolt(modes::shearSteel);
        const float top = e.state.rNutTop - e.state.rNutThick / 4;
        const float bottom = top + e.state.rShaftLength;
        const float breakLevel = top + e.state.rShaftLength / 2 + 15;
        EXPECT_EQ(hasBox(*e.picture, 620, top, 700, breakLevel), c.broken);
        EXPECT_EQ(hasBox(*e.picture, 600, breakLevel, 680, bottom), c.broken);
        EXPECT_EQ(hasBox(*e.picture, 600, top, 680, bottom), !c.broken);
    }
}

TEST_F(FailureSketch, SpecklesComeFromTheProgramsGeneratorAndAvoidTheBlocksEdge) {
    // Every draw 0.5: all hundred speckles at the block's centre (640, 537.25), nine points each;
    // the first fifty spread by 0.0015 x 800 = 1.2, the rest by 0.12.
    {
        Elevation e;
        e.drawBolt(modes::tensileSteel);
        const auto points = itemsOf(*e.picture, DrawnKind::Point);
        ASSERT_EQ(points.size(), 900u);
        EXPECT_NEAR(points[0].x1, 640, tolerance);
        EXPECT_NEAR(points[0].y1, 537.25, tolerance);
        EXPECT_NEAR(points[5].x1, 642.4, tolerance);
        EXPECT_NEAR(points[50 * 9 + 5].x1, 640.24, tolerance);
        EXPECT_EQ(points[0].color, black);
    }
    // A draw of 0 puts the speckle on the left or top edge, where it is left out; x is drawn
    // before y, so (0.5, 0) and (0, 0.5) are both out and (0.5, 0.5) is in.
    {
        InjectedRandom edge({0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f});
        Elevation e;
        e.drawBolt(modes::tensileSteel);
        EXPECT_EQ(itemsOf(*e.picture, DrawnKind::Point).size(), 9u);
    }
}

TEST_F(FailureSketch, ShearBreakoutStepsFlattenTowardTheRightFace) {
    // The reference lies at x0 + 5.999d + d, so with n = 5 the step height changes as a column's
    // far edge passes x0 + 2.249d (L/250), x0 + 3.499d (L/300) and x0 + 4.749d (L/400); it starts
    // at L/200. Columns are sx = 5 x 80 / 135 wide.
    Elevation e;
    e.drawMark(modes::shearBreakout);
    const auto boxes = failureBoxes(*e.picture);
    ASSERT_FALSE(boxes.empty());
    const double x0 = 640, d = 80, L = 355, y0 = 200;
    const double start = y0 + 0.5001 * L;
    double depth = start + L / 200; // the far corner before the first column
    double previousEdge = x0 + 0.515 * d;
    std::array<int, 4> seen{};
    for (const auto& b : boxes) {
        // Each column starts where the last ended, at the start level.
        EXPECT_NEAR(b.x1, previousEdge, tolerance);
        EXPECT_NEAR(b.y1, start, tolerance);
        // The test is made on the far edge of the column drawn before (of the first column, on
        // the first pass).
        const double tested = &b == &boxes.front() ? previousEdge + 5 * d / 135 : previousEdge;
        const double edge = tested - x0;
        int band = edge > 4.749 * d ? 3 : edge > 3.499 * d ? 2 : edge > 2.249 * d ? 1 : 0;
        ++seen[static_cast<std::size_t>(band)];
        const double step = L / std::array<double, 4>{200, 250, 300, 400}[band];
        EXPECT_NEAR(b.y2 - depth, step, 0.01) << "column ending at x0 + " << edge / d << "d";
        depth = b.y2;
        previousEdge = b.x2;
        EXPECT_GE(b.x1, x0); // nothing left of the bolt
    }
    for (int band : seen)
        EXPECT_GT(band, 0);
    // The wedge ends at the right face (its limit 0.001d inside it), deepest there, within a step
    // of y0 + 1.395L.
    EXPECT_NEAR(boxes.back().x2, x0 + 4.999 * d, 5 * d / 135 + tolerance);
    EXPECT_LT(boxes.back().y2, y0 + 1.395 * L + L / 200);
    EXPECT_EQ(e.picture->FillStyle, platform::FillStyle::Transparent);
}

TEST_F(FailureSketch, WithoutWidthNoStaircaseDrawsABox) {
    // d = 0 (a picture of no width): every staircase starts on its x limit.
    Elevation e;
    SizeBoltParts(e.state, SketchPane::Top, 0, 800);
    ASSERT_EQ(e.state.rBoltDia, 0);
    ASSERT_GT(e.state.rShaftLength, 0);
    for (const char* mode : {modes::tensileBreakout, modes::pullout, modes::sideFaceBlowout,
                             modes::shearBreakout, modes::pryout})
        e.drawMark(mode);
    EXPECT_TRUE(failureBoxes(*e.picture).empty());
}

namespace {

struct Extent {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
};

Extent extentOf(const std::vector<DrawnItem>& boxes) {
    Extent e;
    for (const auto& b : boxes) {
        e.left = std::min({e.left, b.x1, b.x2});
        e.right = std::max({e.right, b.x1, b.x2});
        e.top = std::min({e.top, b.y1, b.y2});
        e.bottom = std::max({e.bottom, b.y1, b.y2});
    }
    return e;
}

std::vector<DrawnItem> leftOf(const std::vector<DrawnItem>& boxes, double x) {
    std::vector<DrawnItem> out;
    for (const auto& b : boxes)
        if (std::max(b.x1, b.x2) <= x)
            out.push_back(b);
    return out;
}

std::vector<DrawnItem> rightOf(const std::vector<DrawnItem>& boxes, double x) {
    std::vector<DrawnItem> out;
    for (const auto& b : boxes)
        if (std::min(b.x1, b.x2) >= x)
            out.push_back(b);
    return out;
}

} // namespace

TEST_F(FailureSketch, TheSevenMarks) {
    // 1600 x 800, top pane: x0 = 640, y0 = 200, d = 80, L = 355; one step is at most L/200.
    const double x0 = 640, y0 = 200, d = 80, L = 355, step = L / 200, column = 5 * d / 135;
    const double surface = y0 + 0.5001 * L;

    {
        SCOPED_TRACE("steel in tension: a band 0.05L below the washer, 0.15L tall");
        Elevation e;
        e.drawMark(modes::tensileSteel);
        // 200 + 60 + 20 + 17.75 = 297.75, to 297.75 + 53.25 = 351.
        EXPECT_TRUE(hasBox(*e.picture, 600, 297.75, 680, 351));
        const auto marks = itemsOf(*e.picture, DrawnKind::Box);
        ASSERT_EQ(marks.size(), 1u);
        EXPECT_EQ(marks[0].color, black);
        EXPECT_EQ(marks[0].fill, std::optional<Color>(failureColour));
    }
    {
        SCOPED_TRACE("breakout in tension: a cone from both faces down to the head");
        Elevation e;
        e.drawMark(modes::tensileBreakout);
        const auto boxes = failureBoxes(*e.picture);
        const auto left = extentOf(leftOf(boxes, x0));
        const auto right = extentOf(rightOf(boxes, x0));
        EXPECT_EQ(leftOf(boxes, x0).size() + rightOf(boxes, x0).size(), boxes.size());
        EXPECT_NEAR(left.left, x0 - 4.999 * d, tolerance);
        EXPECT_NEAR(right.right, x0 + 4.999 * d, tolerance);
        EXPECT_LE(left.right, x0 - 0.515 * d + column);
        EXPECT_GE(right.left, x0 + 0.515 * d - column);
        EXPECT_NEAR(left.top, surface, tolerance);
        EXPECT_LT(left.bottom, y0 + 0.9675 * L + step);
        EXPECT_NEAR(left.bottom, right.bottom, tolerance); // the cone is symmetric
    }
    {
        SCOPED_TRACE("pullout: the zone around the head and a shallow cone");
        Elevation e;
        e.drawMark(modes::pullout);
        // 0.55 x 160 = 88 each side; from the surface 377.5 to 200 + 1.25L = 643.75.
        EXPECT_TRUE(hasBox(*e.picture, x0 - 88, 377.5, x0 + 88, 643.75));
        const auto boxes = failureBoxes(*e.picture);
        const auto all = extentOf(boxes);
        EXPECT_NEAR(all.left, x0 - 2.499 * d, tolerance);
        EXPECT_NEAR(all.right, x0 + 2.499 * d, tolerance);
        EXPECT_LT(all.bottom, y0 + 0.675 * L + step);
        EXPECT_TRUE(leftOf(boxes, x0 - 88 + column).size() +
                        rightOf(boxes, x0 + 88 - column).size() ==
                    boxes.size());
    }
    {
        SCOPED_TRACE("side-face blowout: the left side only");
        Elevation e;
        e.drawMark(modes::sideFaceBlowout);
        const auto boxes = failureBoxes(*e.picture);
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(rightOf(boxes, x0 - 0.55 * d + column).empty());
        const auto all = extentOf(boxes);
        EXPECT_GE(all.left, x0 - 4.999 * d - column - tolerance);
        EXPECT_LT(all.bottom, y0 + 1.4 * L + e.state.rHeadThick + step);
        // The band at the head: outlined and filled in the failure colour.
        bool band = false;
        for (const auto& b : itemsOf(*e.picture, DrawnKind::Box))
            band = band ||
                   (b.color == failureColour && b.fill == std::optional<Color>(failureColour) &&
                    std::fabs(b.y1 - (y0 + 0.95 * L)) < tolerance &&
                    std::fabs(b.y2 - (y0 + L + 30)) < tolerance);
        EXPECT_TRUE(band);
    }
    {
        SCOPED_TRACE("steel in shear: the two ends meet at the concrete surface");
        Elevation e;
        e.drawMark(modes::shearSteel);
        // Upper end shifted right by d/4: 620..700 x 324.25..377.5; lower 600..680 x 377.5..430.75.
        EXPECT_TRUE(hasBox(*e.picture, 620, 324.25, 700, 377.5));
        EXPECT_TRUE(hasBox(*e.picture, 600, 377.5, 680, 430.75));
    }
    {
        SCOPED_TRACE("breakout in shear: from the bolt to the right face");
        Elevation e;
        e.drawMark(modes::shearBreakout);
        const auto boxes = failureBoxes(*e.picture);
        EXPECT_TRUE(leftOf(boxes, x0).empty());
        const auto all = extentOf(boxes);
        EXPECT_NEAR(all.left, x0 + 0.515 * d, tolerance);
        EXPECT_LT(all.bottom, y0 + 1.395 * L + step);
        EXPECT_NEAR(boxes.back().y2, all.bottom, tolerance); // deepest at the face
    }
    {
        SCOPED_TRACE("pryout: a deep cone behind the bolt, a small one in front");
        Elevation e;
        e.drawMark(modes::pryout);
        const auto boxes = failureBoxes(*e.picture);
        const auto left = extentOf(leftOf(boxes, x0));
        const auto right = extentOf(rightOf(boxes, x0));
        EXPECT_NEAR(left.left, x0 - 4.999 * d, tolerance);
        EXPECT_NEAR(right.right, x0 + 1.999 * d, tolerance);
        EXPECT_LT(left.bottom, y0 + 1.1 * L + step);
        EXPECT_LT(right.bottom, y0 + 0.75 * L + step);
        EXPECT_GT(left.bottom, right.bottom);
    }
    {
        SCOPED_TRACE("a keyword without a mark");
        Elevation e;
        EXPECT_FALSE(DrawFailureMark(*e.picture, e.state, SketchPane::Top, "", x0, y0));
        EXPECT_TRUE(e.picture->displayList().empty());
    }
}

TEST_F(FailureSketch, PicturesOfEachMark) {
    // For a person to look at: each mode over its bolt, in the pane that shows it.
    struct Case {
        const char* mode;
        SketchPane pane;
        const char* name;
    };
    // Speckles spread over the block by a small generator of the test's own.
    class Spread : public platform::RandomSource {
    public:
        float next() override {
            state_ = state_ * 1103515245u + 12345u;
            return static_cast<float>((state_ >> 8) & 0xFFFF) / 65536.0f;
        }

    private:
        std::uint32_t state_ = 1;
    };
    auto old = platform::replaceRandomSource(std::make_unique<Spread>());
    for (const Case c :
         {Case{modes::tensileSteel, SketchPane::Top, "frmGraphicalResults-steel"},
          Case{modes::tensileBreakout, SketchPane::Top, "frmGraphicalResults-breakout"},
          Case{modes::pullout, SketchPane::Top, "frmGraphicalResults-pullout"},
          Case{modes::sideFaceBlowout, SketchPane::Top, "frmGraphicalResults-sidefaceblowout"},
          Case{modes::shearSteel, SketchPane::Bottom, "frmShearResult-steel"},
          Case{modes::shearBreakout, SketchPane::Bottom, "frmShearResult-breakout"},
          Case{modes::pryout, SketchPane::Bottom, "frmShearResult-pryout"}}) {
        // The panes' pictures are about 10000 x 3600 twips; 667 x 240 pixels.
        Elevation e(c.pane, 10005, 3600);
        e.picture = std::make_unique<DrawingSurface>(QSize(667, 240));
        SizeBoltParts(e.state, c.pane, *e.picture);
        e.drawBolt(c.mode);
        e.drawMark(c.mode);
        const auto path = testsupport::testOutputDir() / (std::string(c.name) + ".png");
        EXPECT_TRUE(e.picture->image().save(QString::fromStdString(path.string()), "PNG"));
    }
    platform::replaceRandomSource(std::move(old));
}
