// The load display: drawn sizes and placement of the member, the three outlines, the load symbols
// with their values and axis letters (top face and side face), failures that end or thin the
// drawing, and the sign-convention picture; pictures of each view for a person to look at.

#include "tests/support/qt_application.h"
#include "testsupport.h"
#include "window_picture.h"

#include "app/input/load_sign_convention.h"
#include "app/input/pier_load_display.h"
#include "platform/picture/picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using kelvarin::DesignList;
using kelvarin::input::clsPierLoadDisplay;
using platform::Color;
using platform::DrawingSurface;
using platform::DrawnItem;
using platform::DrawnKind;

namespace {

constexpr int pixelsPerInch = 96;
constexpr double tolerance = 1e-5; // the drawing computes in single precision
constexpr float singlePi = 3.1415925f;
const Color magenta{255, 0, 255};
const Color black{0, 0, 0};

// A surface of the given inner size in inches.
QSize inches(double width, double height) {
    return QSize(static_cast<int>(std::lround(width * pixelsPerInch)),
                 static_cast<int>(std::lround(height * pixelsPerInch)));
}

std::vector<DrawnItem> itemsOf(const DrawingSurface& s, DrawnKind kind) {
    std::vector<DrawnItem> found;
    for (const auto& item : s.displayList())
        if (item.kind == kind)
            found.push_back(item);
    return found;
}

std::vector<std::string> textsOf(const DrawingSurface& s) {
    std::vector<std::string> texts;
    for (const auto& item : itemsOf(s, DrawnKind::Text))
        texts.push_back(item.text);
    return texts;
}

double lengthOf(const DrawnItem& line) {
    return std::hypot(line.x2 - line.x1, line.y2 - line.y1);
}

// Every value of a design list given its own number, so a crossed field shows: load case 2 and
// factored combination 1 of design 1.
DesignList designsWithLoads() {
    DesignList designs;
    designs.Count = 1;
    designs.Items.resize(2);
    auto& design = designs.Items[1];
    design.LoadCases.resize(3);
    auto& loads = design.LoadCases[2];
    loads.Axial = -3.456f;
    loads.ShearX = 0;
    loads.ShearZ = 123.5f;
    loads.MomentX = 1234.5f; // no digit grouping
    loads.MomentZ = 7;
    design.UltimateCombs.resize(2);
    auto& combination = design.UltimateCombs[1];
    combination.Axial = 11.111f;
    combination.ShearX = 22.225f;
    combination.ShearZ = -33.3f;
    combination.MomentX = 44;
    combination.MomentZ = 0.004f;
    return designs;
}

clsPierLoadDisplay rectangular(float ew, float ns, float thickness) {
    clsPierLoadDisplay display;
    display.cvOuterDwgPattern = 0;
    display.cvOuterEWDim = ew;
    display.cvOuterNSDim = ns;
    display.cvMemberThickness = thickness;
    return display;
}

bool hasInk(const QImage& image, Color c) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (qRgb(c.red, c.green, c.blue) & 0xFFFFFF))
                return true;
    return false;
}

} // namespace

// Box lines in order: C1-C4, C1-C2, C2-C3, C4-C3, the verticals under C1, C2, C3, then the
// bottom edges C5-C6, C6-C7; the top face is turned 45 degrees.
TEST(PierLoadDisplay, RectangularBoxIsScaledOnTheLargerPlanDimension) {
    struct Case {
        float ew, ns, thickness, W, D, T;
    } cases[] = {
        {24, 12, 36, 1.0f, 0.5f, 1.0f}, // r = 2: T = 36/24 = 1.5 is capped at MaxDim
        {12, 24, 12, 0.5f, 1.0f, 0.5f}, // r = 0.5: T = 12/24
        {20, 20, 0, 1.0f, 1.0f, 0.0f},  // no thickness: a box without height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ew << " x " << c.ns << " x " << c.thickness);
        DrawingSurface s(inches(2, 2));
        auto display = rectangular(c.ew, c.ns, c.thickness);
        display.DrawPierLoads(1, s, {});
        const auto lines = itemsOf(s, DrawnKind::Line);
        ASSERT_GE(lines.size(), 9u);
        EXPECT_NEAR(lengthOf(lines[0]), c.W, tolerance);
        EXPECT_NEAR(lengthOf(lines[1]), c.D, tolerance);
        EXPECT_NEAR(lengthOf(lines[4]), c.T, tolerance);
        // Origin: X0 = (SW - W) x 0.25, Y0 = (SH - D) x 0.75 with SW = SH = 2.
        EXPECT_NEAR(lines[0].x1, (2 - c.W) * 0.25, tolerance);
        EXPECT_NEAR(lines[0].y1, (2 - c.D) * 0.75, tolerance);
        // C4 rises at 45 degrees, C2 falls at 45 degrees from C1.
        EXPECT_NEAR(lines[0].x2 - lines[0].x1, c.W * std::cos(singlePi / 4), tolerance);
        EXPECT_NEAR(lines[0].y2 - lines[0].y1, -c.W * std::sin(singlePi / 4), tolerance);
        EXPECT_NEAR(lines[1].y2 - lines[1].y1, c.D * std::cos(singlePi / 4), tolerance);
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(lines[i].color, black) << "outline in the fore colour";
            EXPECT_EQ(lines[i].width, 3);
        }
    }
}

TEST(PierLoadDisplay, LongNarrowPlanMovesTheBoxRight) {
    // On a 3-inch surface with MaxDim 1: W = 1, so X0 = 2 x 0.25 up to a ratio of 2.5 and
    // 2 x 0.35 beyond it.
    struct Case {
        float ew, ns;
        double x0;
    } cases[] = {{25, 10, 0.5}, {26, 10, 0.7}};
    for (const auto& c : cases) {
        DrawingSurface s(inches(3, 3));
        auto display = rectangular(c.ew, c.ns, 10);
        display.DrawPierLoads(1, s, {});
        const auto lines = itemsOf(s, DrawnKind::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines[0].x1, c.x0, tolerance) << "ratio " << c.ew / c.ns;
    }
}

TEST(PierLoadDisplay, PatternsOneFourAndFiveDrawTheBoxAndOtherPatternsNothing) {
    auto draw = [](std::int16_t pattern) {
        auto s = std::make_unique<DrawingSurface>(inches(2, 2));
        auto display = rectangular(24, 12, 36);
        display.cvOuterDwgPattern = pattern;
        display.DrawPierLoads(1, *s, {});
        return s;
    };
    const auto box = draw(0);
    for (std::int16_t pattern : {1, 4, 5}) {
        const auto s = draw(pattern);
        ASSERT_EQ(s->displayList().size(), box->displayList().size()) << pattern;
        for (std::size_t i = 0; i < box->displayList().size(); ++i) {
            EXPECT_EQ(s->displayList()[i].x1, box->displayList()[i].x1);
            EXPECT_EQ(s->displayList()[i].y2, box->displayList()[i].y2);
        }
    }
    const auto other = draw(6);
    EXPECT_TRUE(other->displayList().empty());
    EXPECT_EQ(other->ScaleMode(), platform::ScaleMode::Inches);
    EXPECT_EQ(other->DrawWidth(), 3);
}

// Top face: the symbols start at the centre of the diamond; the shears run 1.25 L at 45 degrees
// to the upper left (Z) and upper right (X); the axial arrow is solid, 0.85 L long, its head
// 0.15 L above the load point pointing down; the moments are arcs of radius L/4.
TEST(PierLoadDisplay, TopFaceSymbolsValuesAndLetters) {
    DrawingSurface s(inches(2.5, 2.5));
    const auto designs = designsWithLoads();
    auto display = rectangular(24, 12, 36);
    display.setPierIndex(1);
    display.setLoadNumber(2);
    display.setFormName("Loads");
    const float L = 0.8f;
    display.DrawPierLoads(L, s, designs);

    const auto lines = itemsOf(s, DrawnKind::Line);
    ASSERT_EQ(lines.size(), 9u + 3 * 3 + 2 * 2); // box, three arrows and two arc heads
    // The centre of the top face is halfway from C1 (left) to C3 (right).
    const double px = (lines[0].x1 + lines[2].x2) / 2, py = (lines[0].y1 + lines[2].y2) / 2;
    const double c45 = std::cos(singlePi / 4);
    const auto& shearZ = lines[9];
    EXPECT_NEAR(shearZ.x1, px, tolerance);
    EXPECT_NEAR(shearZ.y1, py, tolerance);
    EXPECT_NEAR(shearZ.x2, px - 1.25 * L * c45, tolerance);
    EXPECT_NEAR(shearZ.y2, py - 1.25 * L * c45, tolerance);
    EXPECT_EQ(shearZ.style, platform::DrawStyle::DashDot);
    EXPECT_EQ(shearZ.width, 1);
    const auto& shearX = lines[12];
    EXPECT_NEAR(shearX.x2, px + 1.25 * L * c45, tolerance);
    EXPECT_NEAR(shearX.y2, py - 1.25 * L * c45, tolerance);
    const auto& axial = lines[15];
    EXPECT_NEAR(axial.x2, px, tolerance);
    EXPECT_NEAR(axial.y2, py - 0.85 * L, tolerance);
    EXPECT_EQ(axial.style, platform::DrawStyle::Solid);
    EXPECT_NEAR(lines[16].y1, py - 0.15 * L, tolerance); // head near the load point
    EXPECT_LT(lines[16].y2, lines[16].y1);               // strokes rise from the tip: pointing down
    for (std::size_t i = 9; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].color, magenta) << i;

    const auto arcs = itemsOf(s, DrawnKind::Circle);
    ASSERT_EQ(arcs.size(), 2u);
    // MomentZ about (X - 0.75 L cos 45, Y - 0.75 L sin 45) from 45 to 225 degrees.
    EXPECT_NEAR(arcs[0].x1, px - 0.75 * L * c45, tolerance);
    EXPECT_NEAR(arcs[0].y1, py - 0.75 * L * c45, tolerance);
    EXPECT_NEAR(arcs[0].radius, 0.25 * L, tolerance);
    EXPECT_NEAR(*arcs[0].startAngle, singlePi / 4, tolerance);
    EXPECT_NEAR(*arcs[0].endAngle, 5 * singlePi / 4, tolerance);
    // MomentX about (X + 0.65 L cos 45, Y - 0.7 L sin 45) from 7 pi / 4.25 through 0 to 2 pi / 3.
    EXPECT_NEAR(arcs[1].x1, px + 0.65 * L * c45, tolerance);
    EXPECT_NEAR(arcs[1].y1, py - 0.7 * L * c45, tolerance);
    EXPECT_NEAR(*arcs[1].startAngle, 7 * singlePi / 4.25f, tolerance);
    EXPECT_NEAR(*arcs[1].endAngle, 2 * singlePi / 3, tolerance);

    // Values in "###0.00" in light magenta, letters in the fore colour, in drawing order.
    const std::vector<std::string> expected = {"123.50", "Z", "0.00", "X",
                                               "-3.46",  "Y", "7.00", "1234.50"};
    EXPECT_EQ(textsOf(s), expected);
    const auto texts = itemsOf(s, DrawnKind::Text);
    ASSERT_EQ(texts.size(), expected.size());
    for (const auto& text : texts)
        EXPECT_EQ(text.color, text.text.size() == 1 ? black : magenta) << text.text;
    EXPECT_EQ(s.ForeColor, black) << "the surface keeps its own fore colour";
    // The shear-Z value sits at (Ex - 0.15, Ey - 0.2) and its letter at (Ex - 0.15, Ey + 0.05).
    EXPECT_NEAR(texts[0].x1, shearZ.x2 - 0.15, tolerance);
    EXPECT_NEAR(texts[0].y1, shearZ.y2 - 0.2, tolerance);
    EXPECT_NEAR(texts[1].y1, shearZ.y2 + 0.05, tolerance);
}

// A load of ten million or more (no anchor carries one; a person may type one) is printed in the
// program's short form: -1e30 once ran as 31 digits and a fraction across the picture. Below, the
// hundredth as before.
TEST(PierLoadDisplay, ALoadOfTenMillionOrMoreIsPrintedShort) {
    DrawingSurface s(inches(2.5, 2.5));
    auto designs = designsWithLoads();
    auto& loads = designs.Items[1].LoadCases[2];
    loads.Axial = -1e30f;
    loads.ShearX = 1e7f;
    loads.ShearZ = 9999999; // the largest whole load below ten million
    auto display = rectangular(24, 12, 36);
    display.setPierIndex(1);
    display.setLoadNumber(2);
    display.setFormName("Loads");
    display.DrawPierLoads(0.8f, s, designs);
    const std::vector<std::string> expected = {"9999999.00", "Z", "1E+07", "X",
                                               "-1E+30",     "Y", "7.00",  "1234.50"};
    EXPECT_EQ(textsOf(s), expected);
}

// With anchors in a side face the load point is on the front-right face, the arrow to the upper
// left carries the axial load with "Y" and the vertical arrow (pointing up, dash-dot, 1.25 L)
// the shear in Z with "Z".
TEST(PierLoadDisplay, SideFaceSwapsAxialAndShearZ) {
    DrawingSurface s(inches(2.5, 2.5));
    const auto designs = designsWithLoads();
    auto display = rectangular(24, 12, 12);
    display.AnchorLocation = 1;
    display.setPierIndex(1);
    display.setLoadNumber(1);
    display.setFormName("UltLoadCombs");
    const float L = 0.8f;
    display.DrawPierLoads(L, s, designs);

    const auto lines = itemsOf(s, DrawnKind::Line);
    ASSERT_EQ(lines.size(), 9u + 3 * 3 + 2 * 2);
    // W = 0.8, T = 12/24 x 0.8 = 0.4; P = C2 + h/2 (cos chi, sin chi), h = sqrt(W² + T²),
    // chi = pi/2 - (pi/4 + atan(W/T)).
    const double W = 0.8, T = 0.4;
    const double h = std::hypot(W, T);
    const double chi = singlePi / 2 - (singlePi / 4 + std::atan(W / T));
    const double px = lines[1].x2 + h / 2 * std::cos(chi);
    const double py = lines[1].y2 + h / 2 * std::sin(chi);
    EXPECT_NEAR(lines[9].x1, px, tolerance);
    EXPECT_NEAR(lines[9].y1, py, tolerance);
    const auto& vertical = lines[15];
    EXPECT_NEAR(vertical.x2, px, tolerance);
    EXPECT_NEAR(vertical.y2, py - 1.25 * L, tolerance);
    EXPECT_EQ(vertical.style, platform::DrawStyle::DashDot);
    EXPECT_NEAR(lines[16].y1, py - 1.25 * L, tolerance); // head at the top end
    EXPECT_GT(lines[16].y2, lines[16].y1);               // strokes fall from the tip: pointing up

    // MomentZ moves above the load point: C = (X + 0.15 L cos 45, Y - 1.05 L sin 45).
    const auto arcs = itemsOf(s, DrawnKind::Circle);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_NEAR(arcs[0].x1, px + 0.15 * L * std::cos(singlePi / 4), tolerance);
    EXPECT_NEAR(arcs[0].y1, py - 1.05 * L * std::sin(singlePi / 4), tolerance);

    const std::vector<std::string> expected = {"11.11",  "Y", "22.23", "X",
                                               "-33.30", "Z", "0.00",  "44.00"};
    EXPECT_EQ(textsOf(s), expected);
}

TEST(PierLoadDisplay, ValuesOnlyForTheTwoPageNamesSpelledExactly) {
    const auto designs = designsWithLoads();
    for (const char* page : {"loads", "LoadComb", ""}) {
        DrawingSurface s(inches(2.5, 2.5));
        auto display = rectangular(24, 12, 36);
        display.setPierIndex(1);
        display.setLoadNumber(2);
        display.setFormName(page);
        display.DrawPierLoads(0.8f, s, designs);
        EXPECT_EQ(textsOf(s), (std::vector<std::string>{"Z", "X", "Y"})) << page;
        EXPECT_EQ(itemsOf(s, DrawnKind::Circle).size(), 2u);
    }
}

// A record that does not exist: the rectangular view leaves out only the values, the octagonal
// and circular views end at the first value.
TEST(PierLoadDisplay, MissingRecordThinsOrEndsTheDrawing) {
    const auto designs = designsWithLoads();
    struct Case {
        std::int16_t pier, load;
    } missing[] = {{1, 3}, {2, 1}, {-1, 1}, {1, -1}};
    for (const auto& m : missing) {
        SCOPED_TRACE(testing::Message() << "design " << m.pier << ", case " << m.load);
        DrawingSurface box(inches(2.5, 2.5));
        auto display = rectangular(24, 12, 36);
        display.setPierIndex(m.pier);
        display.setLoadNumber(m.load);
        display.setFormName("Loads");
        display.DrawPierLoads(0.8f, box, designs);
        EXPECT_EQ(textsOf(box), (std::vector<std::string>{"Z", "X", "Y"}));
        EXPECT_EQ(itemsOf(box, DrawnKind::Circle).size(), 2u);

        DrawingSurface octagon(inches(2.5, 2.5));
        display.cvOuterDwgPattern = 2;
        display.DrawPierLoads(0.8f, octagon, designs);
        // The 17 outline edges, then the shear-Z line and its head.
        EXPECT_EQ(octagon.displayList().size(), 17u + 3);
        EXPECT_TRUE(itemsOf(octagon, DrawnKind::Text).empty());
    }
    // No design list at all.
    DrawingSurface s(inches(2.5, 2.5));
    auto display = rectangular(24, 12, 36);
    display.setFormName("UltLoadCombs");
    display.DrawPierLoads(0.8f, s, {});
    EXPECT_EQ(textsOf(s), (std::vector<std::string>{"Z", "X", "Y"}));
}

// A member whose dimensions are still zero cannot be scaled and draws nothing; other degenerate
// members and surfaces draw what they can, always at finite places.
TEST(PierLoadDisplay, ZeroDimensionsDrawNothingAndNothingIsInfinite) {
    for (std::int16_t pattern : {0, 2, 3}) {
        for (float ew : {0.0f, 12.0f}) {
            DrawingSurface s(inches(2, 2));
            auto display = rectangular(ew, 0, 12);
            display.cvOuterDwgPattern = pattern;
            display.DrawPierLoads(0.8f, s, {});
            EXPECT_TRUE(s.displayList().empty()) << "pattern " << pattern << ", EW " << ew;
        }
    }

    struct Case {
        const char* what;
        std::int16_t pattern;
        float ew, ns, thickness, maxDim;
        std::int32_t location;
        QSize surface;
    } cases[] = {
        {"no east-west dimension", 0, 0, 12, 12, 0.8f, 0, inches(2, 2)},
        {"side face without thickness", 0, 24, 12, 0, 0.8f, 1, inches(2, 2)},
        {"no drawing size", 0, 24, 12, 12, 0, 0, inches(2, 2)},
        {"octagon without drawing size", 2, 24, 24, 12, 0, 0, inches(2, 2)},
        {"empty surface, box", 0, 24, 12, 12, 0, 0, QSize(0, 0)},
        {"empty surface, octagon", 2, 24, 24, 12, 0, 0, QSize(0, 0)},
        {"empty surface, circle", 3, 24, 24, 12, 0, 0, QSize(0, 0)},
    };
    for (const auto& c : cases) {
        DrawingSurface s(c.surface);
        auto display = rectangular(c.ew, c.ns, c.thickness);
        display.cvOuterDwgPattern = c.pattern;
        display.AnchorLocation = c.location;
        display.DrawPierLoads(c.maxDim, s, {});
        for (const auto& item : s.displayList())
            for (double v : {item.x1, item.y1, item.x2, item.y2, item.radius})
                ASSERT_TRUE(std::isfinite(v)) << c.what;
    }
}

// The octagon W across flats: eight top edges of s = W tan(pi/8), five visible vertical edges of
// 0.3 SH from the vertices 3 to 7, four bottom edges.
TEST(PierLoadDisplay, OctagonalPrismAndItsSymbols) {
    DrawingSurface s(inches(2, 2));
    auto display = rectangular(24, 24, 12);
    display.cvOuterDwgPattern = 2;
    const float L = 0.8f;
    display.DrawPierLoads(L, s, {});

    const auto lines = itemsOf(s, DrawnKind::Line);
    ASSERT_EQ(lines.size(), 17u + 3 * 3 + 2 * 2);
    const double side = L * std::tan(singlePi / 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(lengthOf(lines[i]), side, tolerance) << "top edge " << i;
    // V0 = (0.35 SW - s/2, 0.5 SH - W/2); the outline closes on it.
    EXPECT_NEAR(lines[0].x1, 0.35 * 2 - side / 2, tolerance);
    EXPECT_NEAR(lines[0].y1, 0.5 * 2 - L / 2, tolerance);
    EXPECT_NEAR(lines[7].x2, lines[0].x1, tolerance);
    EXPECT_NEAR(lines[7].y2, lines[0].y1, tolerance);
    for (int i = 8; i < 13; ++i) {
        EXPECT_NEAR(lines[i].x2 - lines[i].x1, 0, tolerance);
        EXPECT_NEAR(lines[i].y2 - lines[i].y1, 0.3 * 2, tolerance);
    }
    for (int i = 13; i < 17; ++i)
        EXPECT_NEAR(lengthOf(lines[i]), side, tolerance) << "bottom edge " << i;

    // Load point (0.35 SW + s/2, 0.5 SH - 0.1); shear Z runs L at 67.5 degrees to the upper left.
    const double px = 0.35 * 2 + side / 2, py = 0.5 * 2 - 0.1;
    const double psi = singlePi / 2 - singlePi / 8;
    EXPECT_NEAR(lines[17].x1, px, tolerance);
    EXPECT_NEAR(lines[17].y1, py, tolerance);
    EXPECT_NEAR(lines[17].x2, px - L * std::cos(psi), tolerance);
    EXPECT_NEAR(lines[17].y2, py - L * std::sin(psi), tolerance);
    // The octagonal shear-X head stands at its own point, not at the line's end.
    EXPECT_NEAR(lines[21].x1, px + 2.75 * L * std::cos(psi), tolerance);
    EXPECT_NEAR(lines[21].y1, py - 0.45 * L * std::sin(psi), tolerance);
    // The axial arrow switches to a solid pen of width 2, which the moments keep.
    EXPECT_EQ(lines[20].width, 1);
    EXPECT_EQ(lines[23].width, 2);
    EXPECT_EQ(lines[23].style, platform::DrawStyle::Solid);
    const auto arcs = itemsOf(s, DrawnKind::Circle);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[1].width, 2);
    EXPECT_NEAR(arcs[1].x1, px + 1.6 * L * std::cos(psi), tolerance);
    EXPECT_NEAR(*arcs[1].startAngle, 7 * singlePi / 4.25f, tolerance);
}

// The circle is a dotted ellipse (a = SW/4, b = 0.33 a, tilted 22.5 degrees) centred at
// (0.4 SW, 0.45 SH), with sides 0.4 SH long and a second ellipse at the bottom; the outline
// follows the surface alone.
TEST(PierLoadDisplay, CircularCylinderIsADottedEllipse) {
    auto draw = [](float ew, float maxDim) {
        auto s = std::make_unique<DrawingSurface>(inches(2, 2));
        auto display = rectangular(ew, ew, 12);
        display.cvOuterDwgPattern = 3;
        display.DrawPierLoads(maxDim, *s, {});
        return s;
    };
    const auto s = draw(24, 0.8f);
    const double cx = 0.8, cy = 0.45 * 2, a = 0.5, b = 0.165, Tc = 0.4 * 2;
    const double tilt = singlePi / 8;
    const auto dots = itemsOf(*s, DrawnKind::Point);
    ASSERT_GT(dots.size(), 400u);
    double farthest = 0;
    int top = 0, bottom = 0;
    for (const auto& dot : dots) {
        EXPECT_EQ(dot.color, black);
        EXPECT_EQ(dot.width, 3);
        const double centreY = dot.y1 < cy + Tc / 2 ? cy : cy + Tc;
        (centreY == cy ? top : bottom)++;
        // Turn back by the tilt (y up) and check the ellipse's equation.
        const double dx = dot.x1 - cx, dy = -(dot.y1 - centreY);
        const double x = dx * std::cos(tilt) + dy * std::sin(tilt);
        const double y = -dx * std::sin(tilt) + dy * std::cos(tilt);
        EXPECT_NEAR(x * x / (a * a) + y * y / (b * b), 1, 1e-3);
        farthest = std::max(farthest, std::hypot(dx, dy));
    }
    EXPECT_EQ(top, bottom);
    EXPECT_NEAR(farthest, a, 1e-3);

    const auto lines = itemsOf(*s, DrawnKind::Line);
    ASSERT_EQ(lines.size(), 3u * 3 + 2 * 2 + 2);
    const double k = a * std::cos(tilt);
    const auto& right = lines[lines.size() - 2];
    EXPECT_NEAR(right.x1, cx + k, tolerance);
    EXPECT_NEAR(right.y1, cy - k * std::sin(tilt), tolerance);
    EXPECT_NEAR(right.y2 - right.y1, Tc, tolerance);
    EXPECT_NEAR(lines.back().x1, cx - k, tolerance);
    // The symbols start at the ellipse centre.
    EXPECT_NEAR(lines[0].x1, cx, tolerance);
    EXPECT_NEAR(lines[0].y1, cy, tolerance);

    // Another member and MaxDim: the same outline.
    const auto other = draw(60, 0.5f);
    const auto otherDots = itemsOf(*other, DrawnKind::Point);
    ASSERT_EQ(otherDots.size(), dots.size());
    for (std::size_t i = 0; i < dots.size(); ++i)
        EXPECT_EQ(otherDots[i].x1, dots[i].x1);
}

// The axes: Z 0.9 s to the upper left at 45 degrees, X s to the upper right at 22.5 degrees,
// Y 0.85 s down, with s = 0.4 x the smaller side; black, pen 2, bold letters.
TEST(PierLoadDisplay, SignConventionSizesOnTheSmallerSide) {
    struct Case {
        double width, height, size;
    } cases[] = {{2, 1, 0.4}, {1, 2, 0.4}, {2, 2, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        DrawingSurface s(inches(c.width, c.height));
        clsPierLoadDisplay display;
        display.DrawSignConvention(s);
        const auto lines = itemsOf(s, DrawnKind::Line);
        ASSERT_EQ(lines.size(), 9u);
        const double ox = 0.425 * c.width, oy = 0.425 * c.height;
        EXPECT_NEAR(lines[0].x1, ox, tolerance);
        EXPECT_NEAR(lines[0].y1, oy, tolerance);
        EXPECT_NEAR(lengthOf(lines[0]), 0.9 * c.size, tolerance);
        EXPECT_NEAR(lines[0].x2 - ox, -(oy - lines[0].y2), tolerance); // 45 degrees
        EXPECT_NEAR(lengthOf(lines[3]), c.size, tolerance);
        EXPECT_NEAR(lines[3].y2, oy - c.size * std::sin(singlePi / 8), tolerance);
        EXPECT_NEAR(lines[6].y2 - oy, 0.85 * c.size, tolerance);
        EXPECT_NEAR(lines[6].x2, ox, tolerance);
        for (const auto& line : lines) {
            EXPECT_EQ(line.color, black);
            EXPECT_EQ(line.width, 2);
            EXPECT_EQ(line.style, platform::DrawStyle::Solid);
        }
        EXPECT_EQ(textsOf(s), (std::vector<std::string>{"Z", "X", "Y"}));
        for (const auto& text : itemsOf(s, DrawnKind::Text))
            EXPECT_TRUE(text.font.Bold);
        EXPECT_TRUE(s.Font.Bold);
    }
}

TEST(PierLoadDisplay, SignConventionPictureIsRedrawnOnAClearedSurface) {
    DrawingSurface s(inches(1095.0 / 1440, 1095.0 / 1440));
    s.Line({0, 0}, {10, 10});
    kelvarin::input::DrawLoadSignConvention(s);
    const auto once = s.displayList().size();
    kelvarin::input::DrawLoadSignConvention(s);
    EXPECT_EQ(once, 9u + 3);
    EXPECT_EQ(s.displayList().size(), once);
}

// The three views and the sign convention as the load pages show them (3135-twip pictures,
// MaxDim 0.4 x the width), left in the test output folder for a person to look at.
TEST(PierLoadDisplay, PicturesOfEachView) {
    const auto designs = designsWithLoads();
    struct View {
        const char* name;
        std::int16_t pattern;
        float ew, ns, thickness;
        std::int32_t location;
    } views[] = {
        {"rectangular", 0, 24, 16, 30, 0},
        {"rectangular-side-face", 0, 24, 16, 30, 1},
        {"octagonal", 2, 24, 24, 30, 0},
        {"circular", 3, 24, 24, 30, 0},
    };
    for (const auto& v : views) {
        DrawingSurface s(QSize(209, 209));
        auto display = rectangular(v.ew, v.ns, v.thickness);
        display.cvOuterDwgPattern = v.pattern;
        display.AnchorLocation = v.location;
        display.setPierIndex(1);
        display.setLoadNumber(2);
        display.setFormName("Loads");
        s.setScaleMode(platform::ScaleMode::Inches);
        display.DrawPierLoads(static_cast<float>(0.4 * s.ScaleWidth()), s, designs);
        EXPECT_TRUE(hasInk(s.image(), magenta)) << v.name;
        EXPECT_EQ(itemsOf(s, DrawnKind::Text).size(), v.pattern == 0 ? 8u : 5u) << v.name;
        EXPECT_TRUE(testsupport::savePicture(s.image(),
                                             std::string("clsPierLoadDisplay-") + v.name + ".png"));
    }
    DrawingSurface s(QSize(73, 73));
    kelvarin::input::DrawLoadSignConvention(s);
    EXPECT_TRUE(testsupport::savePicture(s.image(), "clsPierLoadDisplay-sign-convention.png"));
}
