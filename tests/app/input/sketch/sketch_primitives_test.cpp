// The sketch drawing primitives: the scale of a sketch picture, the member outlines with their
// fill, the dimensioned rectangle and its labels, the axes, the upward text, the member-size and
// view captions, and the state each primitive leaves on the picture.

#include "sketch_fixtures.h"
#include "tests/support/qt_application.h"

#include "app/input/sketch/sketch_primitives.h"
#include "platform/fonts/fonts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace sketch_fixtures;
using kelvarin::input::DrawDimensionedRectangle;
using kelvarin::input::DrawOctagonOutline;
using kelvarin::input::DrawPierOutline;
using kelvarin::input::DrawPlanAxes;
using kelvarin::input::PierDimensionCaption;
using kelvarin::input::PrintSketchText;
using kelvarin::input::ScalePierPicture;
using kelvarin::input::ScalePierPlan;
using kelvarin::input::SketchPicture;
using platform::Color;

namespace {

constexpr double tolerance = 1e-4; // the sketches compute in single precision
const Color black{0, 0, 0};
const Color memberGrey{207, 207, 207};
const Color axisGrey{130, 130, 130};
const Color white{255, 255, 255};

// Half the picture across the member: 0.7 of its size.
void expectScale(const DrawingSurface& s, double left, double top, double right, double bottom) {
    EXPECT_NEAR(s.ScaleLeft(), left, tolerance);
    EXPECT_NEAR(s.ScaleTop(), top, tolerance);
    EXPECT_NEAR(s.ScaleLeft() + s.ScaleWidth(), right, tolerance);
    EXPECT_NEAR(s.ScaleTop() + s.ScaleHeight(), bottom, tolerance);
}

// A line with these ends, either way round.
bool hasLine(const DrawingSurface& s, double x1, double y1, double x2, double y2,
             Color colour = black) {
    auto near = [](double a, double b) { return std::fabs(a - b) < tolerance; };
    for (const auto& l : linesIn(s, colour))
        if ((near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) ||
            (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)))
            return true;
    return false;
}

} // namespace

TEST(SketchScale, SpansOnePointFourSizesWithEqualUnits) {
    DrawingSurface square(QSize(picturePixels, picturePixels));
    square.Line({0, 0}, {10, 10});
    ScalePierPicture(square, 24);
    EXPECT_TRUE(square.displayList().empty());     // cleared first
    expectScale(square, -16.8, 16.8, 16.8, -16.8); // 0.7 x 24

    // Twice as high as wide: 1.4 x 24 x 2 = 67.2 high, from 16.8 down to -50.4.
    DrawingSurface tall(QSize(200, 400));
    ScalePierPicture(tall, 24);
    expectScale(tall, -16.8, 16.8, 16.8, -50.4);
}

TEST(SketchScale, PlanScalesOnTheLargerSizeOfTheFaceDrawn) {
    DrawingSurface s(QSize(picturePixels, picturePixels));
    ScalePierPlan(s, 0, 36, 24, 18); // top face: the larger of 36 and 24
    expectScale(s, -25.2, 25.2, 25.2, -25.2);
    ScalePierPlan(s, 1, 36, 24, 18); // side face: the larger of 24 and 18
    expectScale(s, -16.8, 16.8, 16.8, -16.8);

    s.Line({0, 0}, {1, 1});
    ScalePierPlan(s, 2, 36, 24, 18); // no such face: neither cleared nor scaled
    EXPECT_EQ(s.displayList().size(), 1u);
    expectScale(s, -16.8, 16.8, 16.8, -16.8);
}

TEST(SketchScale, MemberOfNoSizeKeepsTheOldScale) {
    DrawingSurface s(QSize(picturePixels, picturePixels));
    ScalePierPicture(s, 10);
    ScalePierPicture(s, 0);
    expectScale(s, -7, 7, 7, -7);
}

TEST(SketchOutline, PedestalIsADimensionedGreyRectangle) {
    auto project = rectangularMember("Pedestal", 24, 36, 48);
    project.AnchorData.UnitSystem = 2; // the labels say " in" all the same
    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture picture{s, "Anchor Layout"};
    ScalePierPicture(s, 36);
    DrawPierOutline(picture, project);

    const auto boxes = itemsOf(s, DrawnKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NEAR(boxes[0].x1, -12, tolerance);
    EXPECT_NEAR(boxes[0].y1, -18, tolerance);
    EXPECT_NEAR(boxes[0].x2, 12, tolerance);
    EXPECT_NEAR(boxes[0].y2, 18, tolerance);
    EXPECT_EQ(boxes[0].color, black);
    EXPECT_EQ(boxes[0].fill, memberGrey);
    EXPECT_EQ(boxes[0].width, 2);

    // The width under the member, its left edge half its width left of the centre, its top at
    // 0.6 q = 21.6 below; the length reading upwards, centred on y = 0, three pixels right of its
    // line at 0.635 p = 15.24 (a pixel is 1.4 x 36 / 265 = 0.190189): 15.8106, not 0.64 p =
    // 15.36, where the line touched the letters.
    const auto width = textItems(s, "W= 24 in");
    ASSERT_EQ(width.size(), 1u);
    EXPECT_NEAR(width[0].y1, -21.6, tolerance);
    EXPECT_LT(width[0].x1, 0);
    EXPECT_EQ(width[0].rotation, 0);
    EXPECT_EQ(width[0].font.Name, platform::mappedFamily("Small Fonts"));
    EXPECT_EQ(width[0].font.Size, 7);
    const auto length = textItems(s, "L= 36 in");
    ASSERT_EQ(length.size(), 1u);
    EXPECT_NEAR(length[0].x1, 15.24 + 3 * 50.4 / 265, tolerance);
    EXPECT_LT(length[0].y1, 0);
    EXPECT_EQ(length[0].rotation, 90);
    EXPECT_EQ(length[0].font.Name, platform::mappedFamily("Arial"));

    // Dimension lines at 0.59 q = 21.24 below and 0.635 p = 15.24 right; ticks of half-length
    // t cos 45 = 0.025 x 36 x 0.70711 = 0.63640 through their ends; marks at the faces.
    EXPECT_TRUE(hasLine(s, -12, -21.24, 12, -21.24));
    EXPECT_TRUE(hasLine(s, 15.24, 18, 15.24, -18));
    const double d = 0.9 * std::cos(3.14159 / 4);
    EXPECT_TRUE(hasLine(s, -12 + d, -21.24 + d, -12 - d, -21.24 - d));
    EXPECT_TRUE(hasLine(s, 15.24 + d, 18 + d, 15.24 - d, 18 - d));
    EXPECT_TRUE(hasLine(s, 12, -20.52, 12, -22.32)); // 0.57 q to 0.62 q
    EXPECT_TRUE(hasLine(s, 14.76, -18, 15.72, -18)); // 0.615 p to 0.655 p
    EXPECT_EQ(linesIn(s, black).size(), 10u);        // 2 lines, 4 ticks, 4 marks
    // The axes 1.1 times the member, grey dash-dot-dot.
    EXPECT_TRUE(hasLine(s, -13.2, 0, 13.2, 0, axisGrey));
    EXPECT_TRUE(hasLine(s, 0, -19.8, 0, 19.8, axisGrey));
    for (const auto& axis : linesIn(s, axisGrey))
        EXPECT_EQ(axis.style, platform::DrawStyle::DashDotDot);
}

TEST(SketchOutline, LabelsNameTheSizesOfTheFaceDrawn) {
    struct Case {
        const char* type;
        std::int32_t location;
        const char* horizontal;
        const char* vertical;
        const char* caption;
    } cases[] = {
        // W = 20, L = 30, H = 8.
        {"Pedestal", 0, "W= 20 in", "L= 30 in", "20 in. x 30 in. Member"},
        {"Column  ", 1, "W= 20 in", "H= 8 in", "20 in. x 8 in. Member"},
        {"Wall", 0, "T= 8 in", "W= 20 in", "8 in. x 20 in. Member"},
        {"Wall", 1, "W= 20 in", "L= 30 in", "20 in. x 30 in. Member"},
        {"Beam", 0, "W= 20 in", "L= 30 in", "20 in. x 30 in. Member"},
        {"Footing", 1, "L= 30 in", "T= 8 in", "30 in. x 8 in. Member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.location));
        auto project = rectangularMember(c.type, 20, 30, 8);
        project.AnchorLocation = c.location;
        DrawingSurface s(QSize(picturePixels, picturePixels));
        SketchPicture picture{s, "Anchor Layout"};
        ScalePierPicture(s, 30);
        DrawPierOutline(picture, project);
        EXPECT_EQ(textItems(s, c.horizontal).size(), 1u);
        EXPECT_EQ(textItems(s, c.vertical).size(), 1u);
        EXPECT_EQ(PierDimensionCaption(project), c.caption);
    }
}

TEST(SketchOutline, CaptionOfEachShapeAndUnit) {
    auto pedestal = rectangularMember("Pedestal", 24, 36, 48);
    EXPECT_EQ(PierDimensionCaption(pedestal), "24 in. x 36 in. Member");
    pedestal.AnchorData.UnitSystem = 2;
    EXPECT_EQ(PierDimensionCaption(pedestal), "24 mm x 36 mm Member");
    pedestal.AnchorData.UnitSystem = 7;
    EXPECT_EQ(PierDimensionCaption(pedestal), "24  x 36  Member");
    pedestal.AnchorData.UnitSystem = 0;
    pedestal.MemberData.MemberType = "Slab";
    EXPECT_EQ(PierDimensionCaption(pedestal), "");

    auto circle = projectWith("Column", 1);
    circle.AnchorData.Concrete.Diameter = 30.12345f; // three decimals
    EXPECT_EQ(PierDimensionCaption(circle), "30.123 in. Diameter Member");
    auto octagon = projectWith("Column", 2);
    octagon.AnchorData.Concrete.OctSideLength = 10;
    octagon.AnchorData.UnitSystem = 1;
    EXPECT_EQ(PierDimensionCaption(octagon), "10 mm Side-Length Member");
    auto other = projectWith("Column", 5);
    EXPECT_EQ(PierDimensionCaption(other), "");

    QLabel label("old");
    kelvarin::input::SetPierDimensionCaption(&label, octagon);
    EXPECT_EQ(label.text(), "10 mm Side-Length Member");
    kelvarin::input::SetPierDimensionCaption(nullptr, octagon); // a page without the label
}

TEST(SketchOutline, UnknownMemberTypeGetsNoRectangle) {
    auto project = rectangularMember("Slab", 24, 36, 48);
    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture picture{s, "Anchor Layout"};
    ScalePierPicture(s, 36);
    DrawPierOutline(picture, project);
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_EQ(s.FillStyle, platform::FillStyle::Transparent);
}

TEST(SketchOutline, OctagonHasItsFlatsAtHalfASidePlusSideSin45AndIsFilledFromTheCentre) {
    auto project = projectWith("Column", 2);
    project.AnchorData.Concrete.OctSideLength = 10;
    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture picture{s, "Anchor Layout"};
    ScalePierPicture(s, 24.142f);
    DrawPierOutline(picture, project);

    // 10/2 + 10 sin(pi/4) = 12.071: the extreme ends of the eight sides.
    const auto sides = itemsOf(s, DrawnKind::Line);
    ASSERT_EQ(sides.size(), 8u);
    double maxX = -1e9, minX = 1e9, maxY = -1e9, minY = 1e9;
    for (const auto& l : sides) {
        maxX = std::max({maxX, l.x1, l.x2});
        minX = std::min({minX, l.x1, l.x2});
        maxY = std::max({maxY, l.y1, l.y2});
        minY = std::min({minY, l.y1, l.y2});
    }
    EXPECT_NEAR(maxY, 12.071, 1e-3);
    EXPECT_NEAR(minY, -12.071, 1e-3);
    EXPECT_NEAR(maxX, 12.071, 1e-3);
    EXPECT_NEAR(minX, -12.071, 1e-3);
    EXPECT_NEAR(sides.back().x2, -5, tolerance); // closed where it began
    EXPECT_NEAR(sides.back().y2, 12.071, 1e-3);

    // The fill starts at the client centre (132, 132; 132.5 rounds to even) and takes the white
    // found a pixel right of and below it.
    const auto fills = itemsOf(s, DrawnKind::FloodFill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].pixel1, QPoint(132, 132));
    EXPECT_EQ(fills[0].color, white);
    EXPECT_EQ(fills[0].fill, memberGrey);
    EXPECT_EQ(s.pixel(132, 60), memberGrey); // inside, near the top flat
    EXPECT_EQ(s.pixel(5, 5), white);         // outside
    EXPECT_EQ(s.FillStyle, platform::FillStyle::Transparent);

    // With no fill set the outline stays empty.
    DrawingSurface plain(QSize(picturePixels, picturePixels));
    ScalePierPicture(plain, 24.142f);
    DrawOctagonOutline(plain, 10);
    EXPECT_TRUE(itemsOf(plain, DrawnKind::FloodFill).empty());
    EXPECT_EQ(plain.pixel(132, 132), white);
}

TEST(SketchOutline, CircleIsABlackDiscFilledGrey) {
    auto project = projectWith("Column", 1);
    project.AnchorData.Concrete.Diameter = 30;
    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture picture{s, "Anchor Layout"};
    ScalePierPicture(s, 30);
    DrawPierOutline(picture, project);
    const auto circles = itemsOf(s, DrawnKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radius, 15, tolerance);
    EXPECT_EQ(circles[0].color, black);
    EXPECT_EQ(circles[0].fill, memberGrey);
    EXPECT_EQ(circles[0].width, 2);
}

TEST(SketchPrimitives, LeaveThePictureAsTheNextRoutineExpects) {
    for (std::int16_t shape : {0, 1, 2, 9}) {
        SCOPED_TRACE(shape);
        auto project = rectangularMember("Pedestal", 24, 36, 48);
        project.AnchorData.Concrete.MemberShape = shape;
        project.AnchorData.Concrete.Diameter = 30;
        project.AnchorData.Concrete.OctSideLength = 10;
        DrawingSurface s(QSize(picturePixels, picturePixels));
        SketchPicture picture{s, "Anchor Layout"};
        ScalePierPicture(s, 36);
        s.ForeColor = Color{1, 2, 3};
        DrawPierOutline(picture, project);
        EXPECT_EQ(s.FillStyle, platform::FillStyle::Transparent);
        EXPECT_EQ(s.DrawWidth(), 1);
    }

    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture picture{s, "Anchor Layout"};
    ScalePierPicture(s, 20);
    s.DrawStyle = platform::DrawStyle::DashDot;
    s.setDrawWidth(2);
    s.ForeColor = Color{1, 2, 3};
    s.Font.Bold = true;
    DrawPlanAxes(picture, 20, 20);
    EXPECT_EQ(s.DrawStyle, platform::DrawStyle::Solid);
    EXPECT_EQ(s.DrawWidth(), 1);
    EXPECT_EQ(s.ForeColor, black);
    EXPECT_FALSE(s.Font.Bold);

    s.ForeColor = Color{1, 2, 3};
    s.Font.Bold = true;
    PrintSketchText(s, 1, 2, "text");
    EXPECT_EQ(s.ForeColor, black);
    EXPECT_EQ(s.Font.Name, platform::mappedFamily("Small Fonts"));
    EXPECT_EQ(s.Font.Size, 7);
    EXPECT_TRUE(s.Font.Bold); // bold as it was
    const auto printed = textItems(s, "text");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NEAR(printed[0].x1, 1, tolerance);
    EXPECT_NEAR(printed[0].y1, 2, tolerance);
}

TEST(SketchAxes, LettersInBoldExceptOnTheSketchPage) {
    DrawingSurface s(QSize(picturePixels, picturePixels));
    SketchPicture layout{s, "Anchor Layout"};
    ScalePierPicture(s, 20);
    DrawPlanAxes(layout, 20, 10);
    const auto z = textItems(s, "Z");
    const auto x = textItems(s, "X");
    ASSERT_EQ(z.size(), 1u);
    ASSERT_EQ(x.size(), 1u);
    EXPECT_TRUE(z[0].font.Bold);
    EXPECT_NEAR(z[0].y1, 1.35 * 10 / 2, tolerance); // above the end of the Z axis
    EXPECT_NEAR(z[0].x1, -s.TextWidth("Z") / 2, 1e-3);
    EXPECT_NEAR(x[0].x1, 1.15 * 20 / 2, tolerance); // beyond the end of the X axis
    EXPECT_GT(x[0].y1, 0); // half a text height above the axis, centring the letter on it

    DrawingSurface page(QSize(picturePixels, picturePixels));
    SketchPicture sketch{page, "Sketch"};
    ScalePierPicture(page, 20);
    DrawPlanAxes(sketch, 20, 10);
    EXPECT_TRUE(itemsOf(page, DrawnKind::Text).empty());
    EXPECT_EQ(linesIn(page, axisGrey).size(), 2u);
}

TEST(SketchText, UpwardTextIsSevenPointsAtTheScreensResolution) {
    EXPECT_EQ(kelvarin::input::verticalTextFontHeight(15), -9);  // 140 / 15 = 9.33
    EXPECT_EQ(kelvarin::input::verticalTextFontHeight(12), -12); // 140 / 12 = 11.67
    EXPECT_EQ(kelvarin::input::verticalTextFontHeight(56), -2);  // 2.5: half to even

    DrawingSurface s(QSize(picturePixels, picturePixels));
    ScalePierPicture(s, 20);
    s.Font.Name = "Courier New";
    kelvarin::input::PrintVerticalText(s, 3, -2, "L= 20 in");
    const auto upward = textItems(s, "L= 20 in");
    ASSERT_EQ(upward.size(), 1u);
    EXPECT_EQ(upward[0].rotation, 90);
    EXPECT_NEAR(upward[0].x1, 3, tolerance);
    EXPECT_NEAR(upward[0].y1, -2, tolerance);
    EXPECT_EQ(s.Font.Name, "Courier New"); // the surface's own font is kept
}

TEST(SketchCaptions, PlanAndElevationSwapForASideFace) {
    TestHost host;
    host.withViewCaptions();
    kelvarin::input::SetSketchCaptions(host, 0);
    EXPECT_EQ(host.view(0)->text(), "PLAN");
    EXPECT_EQ(host.view(1)->text(), "ELEVATION");
    EXPECT_TRUE(host.view(0)->font().bold());
    EXPECT_EQ(host.view(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
    kelvarin::input::SetSketchCaptions(host, 1);
    EXPECT_EQ(host.view(0)->text(), "ELEVATION");
    EXPECT_EQ(host.view(1)->text(), "PLAN");
    kelvarin::input::SetSketchCaptions(host, 3);
    EXPECT_EQ(host.view(0)->text(), "ELEVATION");

    TestHost bare; // a page without the labels
    kelvarin::input::SetSketchCaptions(bare, 0);
}
