// The drawing surface: scale modes and conversions, lines, boxes, circles and arcs, points, pen
// styles, text and rotated text, flood fill, pixel reads, Cls, colours and refused input.

#include "picture_test_support.h"
#include "testsupport.h"

#include "platform/errors/errors.h"

#include <QFontMetrics>
#include <QTransform>

#include <cmath>
#include <functional>
#include <limits>

using picturetest::inkBounds;
using picturetest::PictureTest;
using picturetest::qrgb;
using platform::BoxStyle;
using platform::Color;
using platform::DrawingSurface;
using platform::DrawnKind;
using platform::rgb;
using platform::ScaleMode;
using platform::Step;
namespace ErrorNumber = platform::ErrorNumber;

namespace {

constexpr Color black = rgb(0, 0, 0);
constexpr Color white = rgb(255, 255, 255);
constexpr Color red = rgb(255, 0, 0);
constexpr Color green = rgb(0, 255, 0);
constexpr Color blue = rgb(0, 0, 255);
constexpr float singlePi = 3.1415925f; // the sketches' own single-precision pi

using testsupport::errorOf;

bool isInk(const DrawingSurface& s, int x, int y, Color c) {
    return s.pixel(x, y) == c;
}

// Runs of ink pixels along row y from x0 to x1.
int inkRuns(const QImage& image, int y, int x0, int x1) {
    int runs = 0;
    bool inRun = false;
    for (int x = x0; x <= x1; ++x) {
        bool ink = (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        if (ink && !inRun)
            ++runs;
        inRun = ink;
    }
    return runs;
}

} // namespace

// One drawing given in inches, in twips and in a user scale whose y points up. On a 200 x 150
// pixel surface at 96 pixels to the inch (1440 twips to the inch):
//   line (0.5, 0.25)-(1.5, 1) in  -> pixels (48, 24)-(144, 96)
//   box  (0.25, 0.5)-(0.75, 1.25) -> pixels (24, 48)-(72, 120)
//   circle at (1.5, 1), r 0.25    -> centre (144, 96), radius 24
//   point (0.125, 0.125)          -> pixel (12, 12)
// User scale (-10, 10)-(10, -5): x = px / 10 - 10, y = 10 - py / 10.
TEST_F(PictureTest, SameDrawingInInchesTwipsAndUserScaleLandsOnSamePixels) {
    struct Drawing {
        double lx1, ly1, lx2, ly2, bx1, by1, bx2, by2, cx, cy, r, px, py;
    };
    const Drawing inches{0.5, 0.25, 1.5, 1.0, 0.25, 0.5, 0.75, 1.25, 1.5, 1.0, 0.25, 0.125, 0.125};
    const Drawing twips{720, 360, 2160, 1440, 360, 720, 1080, 1800, 2160, 1440, 360, 180, 180};
    const Drawing user{-5.2, 7.6, 4.4, 0.4, -7.6, 5.2, -2.8, -2.0, 4.4, 0.4, 2.4, -8.8, 8.8};

    auto draw = [](DrawingSurface& s, const Drawing& d) {
        s.FillStyle = platform::FillStyle::Solid;
        s.FillColor = green;
        s.Line({d.lx1, d.ly1}, {d.lx2, d.ly2}, blue);
        s.Line({d.bx1, d.by1}, {d.bx2, d.by2}, {}, BoxStyle::Box);
        s.Circle({d.cx, d.cy}, d.r, red);
        s.PSet({d.px, d.py});
    };
    DrawingSurface a(QSize(200, 150)), b(QSize(200, 150)), c(QSize(200, 150));
    a.setScaleMode(ScaleMode::Inches);
    b.setScaleMode(ScaleMode::Twips);
    c.Scale(-10, 10, 10, -5);
    draw(a, inches);
    draw(b, twips);
    draw(c, user);

    for (const DrawingSurface* s : {&a, &b, &c}) {
        const auto& list = s->displayList();
        ASSERT_EQ(list.size(), 4u);
        EXPECT_EQ(list[0].pixel1, QPoint(48, 24));
        EXPECT_EQ(list[0].pixel2, QPoint(144, 96));
        EXPECT_EQ(list[1].pixel1, QPoint(24, 48));
        EXPECT_EQ(list[1].pixel2, QPoint(72, 120));
        EXPECT_EQ(list[2].pixel1, QPoint(144, 96));
        EXPECT_EQ(list[2].pixelRadius, 24);
        EXPECT_EQ(list[3].pixel1, QPoint(12, 12));
    }
    EXPECT_EQ(a.image(), b.image());
    EXPECT_EQ(a.image(), c.image());
    EXPECT_EQ(a.pixel(48, 24), blue);
    EXPECT_EQ(a.pixel(144 + 24, 96), red);
    EXPECT_EQ(a.pixel(48, 84), green); // inside the box
}

// Scale sizes and conversions on a 200 x 150 pixel surface (96 pixels to the inch).
TEST_F(PictureTest, ScaleSizesAndConversions) {
    DrawingSurface s(QSize(200, 150));
    EXPECT_EQ(s.ScaleMode(), ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 2250);
    s.setScaleMode(ScaleMode::Inches);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 200.0 / 96);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), 150.0 / 96);
    s.setScaleMode(ScaleMode::Pixels);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 200);

    s.Scale(-10, 10, 10, -5);
    EXPECT_EQ(s.ScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), -10);
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 10);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 20);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -15);
    EXPECT_DOUBLE_EQ(s.ScaleX(1, ScaleMode::Inches, ScaleMode::Twips), 1440);
    EXPECT_DOUBLE_EQ(s.ScaleX(96, ScaleMode::Pixels, ScaleMode::Inches), 1);
    EXPECT_DOUBLE_EQ(s.ScaleX(20, ScaleMode::User, ScaleMode::Pixels), 200);
    EXPECT_DOUBLE_EQ(s.ScaleY(-15, ScaleMode::User, ScaleMode::Inches), 150.0 / 96);
    EXPECT_NEAR(s.fromPixelX(48), -5.2, 1e-12);
    EXPECT_NEAR(s.fromPixelY(24), 7.6, 1e-12);
    EXPECT_NEAR(s.toPixelY(-5), 150, 1e-12);

    // Moving the origin of a fixed scale turns it into a user scale of the same size.
    s.Scale();
    s.setScaleLeft(100);
    EXPECT_EQ(s.ScaleMode(), ScaleMode::User);
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 3000);
    EXPECT_NEAR(s.toPixelX(115), 1, 1e-12);
    s.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
}

// Line from a point or the current point, absolute or by Step, and where it leaves the point.
TEST_F(PictureTest, LineFormsAndCurrentPoint) {
    DrawingSurface s(QSize(100, 100));
    s.setScaleMode(ScaleMode::Pixels);
    s.ForeColor = blue;
    s.Line({10, 10}, {20, 30});
    s.Line(Step(5, 5), red);        // from the current point (20, 30)
    s.Line(Step(1, 1), Step(2, 2)); // start relative to (25, 35), end relative to the start
    s.Line({40, 40});               // from the current point to an absolute point

    struct Expected {
        QPoint from, to;
        Color color;
    };
    const Expected expected[] = {{{10, 10}, {20, 30}, blue},
                                 {{20, 30}, {25, 35}, red},
                                 {{26, 36}, {28, 38}, blue},
                                 {{28, 38}, {40, 40}, blue}};
    const auto& list = s.displayList();
    ASSERT_EQ(list.size(), std::size(expected));
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].kind, DrawnKind::Line);
        EXPECT_EQ(list[i].pixel1, expected[i].from);
        EXPECT_EQ(list[i].pixel2, expected[i].to);
        EXPECT_EQ(list[i].color, expected[i].color);
    }
    EXPECT_DOUBLE_EQ(s.CurrentX, 40);
    EXPECT_DOUBLE_EQ(s.CurrentY, 40);
    EXPECT_TRUE(isInk(s, 15, 20, blue)); // midpoint of the first line
    EXPECT_TRUE(isInk(s, 20, 30, blue) || isInk(s, 20, 30, red));
}

// B outlines in the line colour and fills by the fill settings; BF fills with the line colour.
TEST_F(PictureTest, OutlinedAndFilledBoxes) {
    DrawingSurface s(QSize(60, 60));
    s.setScaleMode(ScaleMode::Pixels);
    s.Line({0, 0}, {59, 59}, rgb(255, 255, 0), BoxStyle::BoxFilled);
    EXPECT_EQ(inkBounds(s.image(), s.image().rect(), qRgb(255, 255, 0)), QRect());

    s.FillStyle = platform::FillStyle::Transparent;
    s.Line({10, 30}, {30, 50}, {}, BoxStyle::Box);
    EXPECT_EQ(s.pixel(10, 40), black);
    EXPECT_EQ(s.pixel(30, 50), black);
    EXPECT_EQ(s.pixel(20, 40), rgb(255, 255, 0)); // inside left as it was

    s.FillStyle = platform::FillStyle::Solid;
    s.FillColor = green;
    s.Line({30, 20}, {10, 10}, {}, BoxStyle::Box); // corners in any order
    EXPECT_EQ(s.pixel(10, 10), black);
    EXPECT_EQ(s.pixel(30, 20), black);
    EXPECT_EQ(s.pixel(20, 15), green);
    EXPECT_EQ(s.pixel(31, 21), rgb(255, 255, 0));

    s.Line({40, 10}, {50, 20}, red, BoxStyle::BoxFilled); // fill settings do not matter
    EXPECT_EQ(inkBounds(s.image(), QRect(35, 5, 20, 20), qRgb(255, 255, 0)), QRect(40, 10, 11, 11));
    EXPECT_EQ(s.pixel(45, 15), red);

    const auto& list = s.displayList();
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].kind, DrawnKind::Box);
    EXPECT_FALSE(list[1].fill.has_value());
    EXPECT_EQ(list[2].fill, green);
    EXPECT_EQ(list[3].kind, DrawnKind::FilledBox);
    EXPECT_EQ(list[3].fill, red);
}

// A full circle takes the solid fill; arcs run anticlockwise on the screen from start to end,
// through 0 when the end is the smaller angle, and are never filled.
TEST_F(PictureTest, CirclesAndArcsWithWrappingAngles) {
    auto fresh = [] {
        auto s = std::make_unique<DrawingSurface>(QSize(101, 101));
        s->setScaleMode(ScaleMode::Pixels);
        s->FillStyle = platform::FillStyle::Solid;
        s->FillColor = green;
        return s;
    };
    // Centre (50, 50), radius 20: right (70, 50) is angle 0, top (50, 30) is pi/2.
    const QPoint right(70, 50), top(50, 30), left(30, 50), bottom(50, 70), centre(50, 50);

    auto full = fresh();
    full->Circle({50, 50}, 20);
    for (QPoint p : {right, top, left, bottom})
        EXPECT_EQ(full->pixel(p.x(), p.y()), black) << p.x() << "," << p.y();
    EXPECT_EQ(full->pixel(centre.x(), centre.y()), green);
    EXPECT_EQ(full->pixel(72, 50), white);
    EXPECT_DOUBLE_EQ(full->CurrentX, 50);
    EXPECT_DOUBLE_EQ(full->CurrentY, 50);

    struct ArcCase {
        double start, end;
        bool right, top, left, bottom;
    };
    const ArcCase cases[] = {
        // 7 pi / 4.25 (about 296.5 degrees) through 0 to 2 pi / 3 (120 degrees)
        {7 * singlePi / 4.25f, 2 * singlePi / 3, true, true, false, false},
        // pi / 4 to 5 pi / 4: the upper-left half
        {singlePi / 4, 5 * singlePi / 4, false, true, true, false},
        // 3 pi / 2 to pi / 2: the right half, through 0
        {3 * singlePi / 2, singlePi / 2 - 0.3, true, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        auto s = fresh();
        s->Circle({50, 50}, 20, {}, c.start, c.end);
        EXPECT_EQ(s->pixel(right.x(), right.y()) == black, c.right);
        EXPECT_EQ(s->pixel(top.x(), top.y()) == black, c.top);
        EXPECT_EQ(s->pixel(left.x(), left.y()) == black, c.left);
        EXPECT_EQ(s->pixel(bottom.x(), bottom.y()) == black, c.bottom);
        EXPECT_EQ(s->pixel(centre.x(), centre.y()), white);
        ASSERT_EQ(s->displayList().size(), 1u);
        EXPECT_DOUBLE_EQ(*s->displayList()[0].startAngle, c.start);
        EXPECT_DOUBLE_EQ(*s->displayList()[0].endAngle, c.end);
    }

    // A negative angle draws the radius to that end as well.
    auto pie = fresh();
    pie->Circle({50, 50}, 20, {}, -singlePi / 2, 0.0);
    EXPECT_EQ(pie->pixel(50, 40), black); // the radius to the start, pi / 2 (the top)
    EXPECT_EQ(pie->pixel(60, 50), white); // angle 0 was not negative: no radius there

    // Radius is in horizontal units: a user scale 10 units wide over 100 pixels.
    DrawingSurface user(QSize(100, 50));
    user.Scale(0, 0, 10, 10);
    user.Circle({5, 5}, 2);
    EXPECT_EQ(user.displayList()[0].pixelRadius, 20);
}

// Dash-dot and dash-dot-dot show at width 1; wider pens draw solid. PSet is a dot of the pen.
TEST_F(PictureTest, PenStylesAndPoints) {
    DrawingSurface s(QSize(200, 40));
    s.setScaleMode(ScaleMode::Pixels);
    s.DrawStyle = platform::DrawStyle::DashDot;
    s.Line({0, 5}, {199, 5});
    s.DrawStyle = platform::DrawStyle::DashDotDot;
    s.Line({0, 15}, {199, 15});
    s.setDrawWidth(2);
    s.DrawStyle = platform::DrawStyle::DashDot;
    s.Line({0, 25}, {199, 25});

    QImage image = s.image();
    // One period of each pattern (24 pixels) holds a dash and one or two dots.
    EXPECT_EQ(inkRuns(image, 5, 0, 23), 2);
    EXPECT_EQ(inkRuns(image, 15, 0, 23), 3);
    EXPECT_GT(inkRuns(image, 5, 0, 199), 10);
    // The wide line is unbroken.
    for (int x = 1; x < 199; ++x)
        ASSERT_TRUE(s.pixel(x, 25) == black || s.pixel(x, 24) == black || s.pixel(x, 26) == black)
            << x;
    EXPECT_EQ(s.displayList()[2].style, platform::DrawStyle::DashDot);
    EXPECT_EQ(s.displayList()[2].width, 2);

    DrawingSurface dots(QSize(60, 30));
    dots.setScaleMode(ScaleMode::Pixels);
    dots.PSet({10, 10}, red);
    EXPECT_EQ(inkBounds(dots.image()), QRect(10, 10, 1, 1));
    EXPECT_EQ(dots.pixel(10, 10), red);
    dots.setDrawWidth(5);
    dots.PSet({40, 15});
    QRect dot = inkBounds(dots.image(), QRect(30, 0, 30, 30));
    EXPECT_GE(dot.width(), 4);
    EXPECT_LE(dot.width(), 6);
    EXPECT_LE(std::abs(dot.center().x() - 40), 1);
    EXPECT_LE(std::abs(dot.center().y() - 15), 1);
    EXPECT_DOUBLE_EQ(dots.CurrentX, 40);
}

// Print puts the text's top-left corner at the current point, then moves to the next line;
// the step is the font's height, negative in a scale whose y points up.
TEST_F(PictureTest, PrintPositionsAndNextLine) {
    DrawingSurface s(QSize(300, 200));
    s.setScaleMode(ScaleMode::Pixels);
    s.Font = {"Arial", 10, false};
    QFontMetrics metrics(platform::toQFont(s.Font));
    const int h = metrics.height();
    const int w = metrics.horizontalAdvance("Hello");
    EXPECT_DOUBLE_EQ(s.TextHeight("Hello"), h);
    EXPECT_DOUBLE_EQ(s.TextWidth("Hello"), w);

    s.CurrentX = 40;
    s.CurrentY = 30;
    s.Print("Hello");
    EXPECT_DOUBLE_EQ(s.CurrentX, 0);
    EXPECT_DOUBLE_EQ(s.CurrentY, 30 + h);
    s.Print("World");

    QRect first = inkBounds(s.image(), QRect(0, 0, 300, 30 + h));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_GE(first.left(), 40);
    EXPECT_LE(first.left(), 42);
    EXPECT_GE(first.top(), 30);
    EXPECT_LE(first.right(), 40 + w);
    QRect second = inkBounds(s.image(), QRect(0, 30 + h, 300, 200));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_LE(second.left(), 2);
    EXPECT_LT(second.bottom(), 30 + 2 * h);
    EXPECT_EQ(s.displayList()[1].pixel1, QPoint(0, 30 + h));
    EXPECT_EQ(s.displayList()[0].text, "Hello");

    // The same on a scale with y up: 0.1 unit per pixel, top at 10.
    DrawingSurface up(QSize(300, 200));
    up.Scale(0, 10, 30, -10);
    up.Font = s.Font;
    EXPECT_NEAR(up.TextHeight(), -0.1 * h, 1e-12);
    EXPECT_NEAR(up.TextWidth("Hello"), 0.1 * w, 1e-12);
    up.CurrentX = 4;
    up.CurrentY = 7;
    up.Print("Hello");
    up.Print("World");
    EXPECT_EQ(up.image(), s.image());
    EXPECT_NEAR(up.CurrentY, 7 - 0.2 * h, 1e-9);
}

// Text turned 90 degrees reads upwards from the current point, its letters to the right of it.
TEST_F(PictureTest, RotatedTextReadsUpwards) {
    DrawingSurface s(QSize(200, 200));
    s.setScaleMode(ScaleMode::Pixels);
    const platform::SurfaceFont font{"Arial", 7, false};
    QFontMetrics metrics(platform::toQFont(font));
    const int w = metrics.horizontalAdvance("Vertical");
    const int h = metrics.height();
    s.CurrentX = 100;
    s.CurrentY = 150;
    s.PrintRotated("Vertical", font, 90);

    QRect ink = inkBounds(s.image());
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), ink.width()); // tall, not wide
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.right(), 100 + h);
    EXPECT_LE(ink.bottom(), 150);
    EXPECT_GE(ink.top(), 150 - w);
    EXPECT_DOUBLE_EQ(s.displayList()[0].rotation, 90);
    EXPECT_EQ(s.Font.Name, "MS Sans Serif"); // the surface's own font is left alone
}

// Small text turned a quarter reads as the same text upright does, letter for letter and space for
// space: the length caption of a sketch, "L= 96 in" in 6.75 point Arial, turned on its own pixel
// grid, lost the space between "96" and "in".
TEST_F(PictureTest, TextTurnedAQuarterIsTheUprightTextTurned) {
    const platform::SurfaceFont font{"Arial", 6.75f, false};
    for (const char* caption : {"L= 96 in", "L= 48 in", "T= 24 in"}) {
        SCOPED_TRACE(caption);
        DrawingSurface upright(QSize(120, 120)), turned(QSize(120, 120));
        upright.setScaleMode(ScaleMode::Pixels);
        turned.setScaleMode(ScaleMode::Pixels);
        upright.CurrentX = 10;
        upright.CurrentY = 10;
        upright.PrintRotated(caption, font, 0);
        turned.CurrentX = 10;
        turned.CurrentY = 110;
        turned.PrintRotated(caption, font, 90);
        const QRect a = inkBounds(upright.image());
        const QRect b = inkBounds(turned.image());
        ASSERT_FALSE(a.isEmpty());
        // The upright ink turned a quarter anticlockwise is the turned ink, pixel for pixel.
        const QImage expected = upright.image()
                                    .copy(a)
                                    .transformed(QTransform().rotate(-90))
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(b.size(), expected.size());
        EXPECT_TRUE(turned.image().copy(b).convertToFormat(QImage::Format_RGB32) == expected);
    }
}

// Flood fill paints the region of the surface colour around the start with the fill colour.
TEST_F(PictureTest, FloodFillOfAnOutlinedRegion) {
    DrawingSurface s(QSize(50, 50));
    s.setScaleMode(ScaleMode::Pixels);
    s.Line({10, 10}, {30, 30}, {}, BoxStyle::Box);

    s.FloodFill(20, 20, white); // transparent fill: nothing changes
    EXPECT_EQ(s.pixel(20, 20), white);

    s.FillStyle = platform::FillStyle::Solid;
    s.FillColor = red;
    s.FloodFill(5, 5, black); // the start pixel is not black: nothing changes
    EXPECT_EQ(s.pixel(5, 5), white);

    s.FloodFill(20, 20, white);
    EXPECT_EQ(inkBounds(s.image(), QRect(11, 11, 19, 19), qrgb(red)), QRect());
    EXPECT_EQ(s.pixel(10, 10), black);
    EXPECT_EQ(s.pixel(5, 5), white);
    EXPECT_EQ(s.pixel(31, 31), white);
    EXPECT_EQ(s.displayList().back().kind, DrawnKind::FloodFill);
    EXPECT_EQ(s.displayList().back().fill, red);
}

// Reading pixels, and Cls back to the back colour with the text position at (0, 0).
TEST_F(PictureTest, PointReadsAndCls) {
    DrawingSurface s(QSize(100, 100));
    s.Scale(0, 10, 10, 0); // y up
    s.Line({0, 10}, {5, 5}, blue, BoxStyle::BoxFilled);
    EXPECT_EQ(s.Point(2, 8), blue);
    EXPECT_EQ(s.Point(8, 2), white);
    EXPECT_EQ(s.Point(11, 5), std::nullopt);
    EXPECT_EQ(s.pixel(-1, 0), std::nullopt);

    s.CurrentX = 3;
    s.CurrentY = 4;
    s.Cls();
    EXPECT_EQ(inkBounds(s.image()), QRect());
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_DOUBLE_EQ(s.CurrentX, 0);
    EXPECT_DOUBLE_EQ(s.CurrentY, 0);

    s.Line({0, 10}, {5, 5});
    s.setBackColor(rgb(207, 207, 207));
    EXPECT_EQ(inkBounds(s.image(), s.image().rect(), qRgb(207, 207, 207)), QRect());
}

// Drawn as shapes, a drawing leaves the pixels and the display list it leaves drawn plainly:
// shapes a fraction of a pixel apart (painted once), a shape over the last with other ink between
// them (a plain line, another shape, a circle or a point read inside a shape), and a shape left
// open when the picture is read.
TEST_F(PictureTest, ShapesLeaveThePixelsOfTheirCalls) {
    // An anchor of the elevation: a shank box, a head box and a line, thickened, at x.
    const auto anchor = [](DrawingSurface& s, double x, Color ink) {
        s.setDrawWidth(2);
        s.Line({x - 1, 9}, {x + 1, 2}, ink, BoxStyle::Box);
        s.Line({x - 2, 2}, {x + 2, 1}, ink, BoxStyle::Box);
        s.Line({x, 2}, {x, 1});
        s.setDrawWidth(1);
    };
    const auto draw = [&](DrawingSurface& s, bool shapes) {
        s.Scale(0, 10, 40, 0); // 5 pixels a unit
        s.FillStyle = platform::FillStyle::Solid;
        s.FillColor = green;
        const auto shape = [&](double x, Color ink, const std::function<void()>& inside = {}) {
            if (shapes)
                s.beginShape();
            anchor(s, x, ink);
            if (inside)
                inside();
            if (shapes)
                s.endShape();
        };
        for (const double x : {5.0, 5.03, 5.06, 5.1, 5.2, 5.3})
            shape(x, black);
        shape(6, red); // over the last, in another colour
        shape(5.3, black);
        s.Line({0, 5}, {40, 6}, blue); // across them
        shape(5.3, black);
        shape(5.3, black, [&] { s.Circle({5.3, 5}, 0.5, blue); });
        shape(5.3, black);
        shape(5.3, black, [&] { EXPECT_EQ(s.Point(5.3, 3), green); });
        shape(5.3, black);
        s.PSet({5.3, 5}, red);
        shape(5.3, black);
        if (shapes)
            s.beginShape();
        anchor(s, 20, red); // left open
    };
    DrawingSurface plain(QSize(200, 50));
    DrawingSurface shaped(QSize(200, 50));
    draw(plain, false);
    draw(shaped, true);
    EXPECT_EQ(shaped.image(), plain.image());
    EXPECT_EQ(shaped.displayList().size(), plain.displayList().size());
    shaped.endShape();
    EXPECT_EQ(shaped.image(), plain.image());
}

// However many calls a drawing makes, the display list keeps a bounded number of them; the image
// still shows every one, and Cls starts the count again.
TEST_F(PictureTest, DisplayListIsBoundedWhateverIsDrawn) {
    DrawingSurface s(QSize(200, 150));
    s.setScaleMode(ScaleMode::Pixels);
    const std::size_t calls = DrawingSurface::maxDisplayItems + 5;
    for (std::size_t i = 0; i < calls; ++i)
        s.PSet({static_cast<double>(i % 200), static_cast<double>(i / 200)}, blue);
    EXPECT_EQ(s.displayList().size(), DrawingSurface::maxDisplayItems);
    EXPECT_EQ(s.itemsLeftOut(), 5u);
    const auto last = static_cast<int>(calls - 1);
    EXPECT_TRUE(isInk(s, last % 200, last / 200, blue)) << "the last call is drawn";
    EXPECT_EQ(s.displayList().back().pixel1,
              QPoint(static_cast<int>(calls - 6) % 200, static_cast<int>(calls - 6) / 200));
    s.Cls();
    EXPECT_EQ(s.itemsLeftOut(), 0u);
    s.PSet({1, 1});
    EXPECT_EQ(s.displayList().size(), 1u);
}

// Blue-green-red literals of the original code, and the sixteen-colour palette.
TEST(PictureColours, LiteralsAndPalette) {
    EXPECT_EQ(platform::fromBgr(0x0000FF00), rgb(0, 255, 0));   // green
    EXPECT_EQ(platform::fromBgr(0x000000FF), rgb(255, 0, 0));   // red
    EXPECT_EQ(platform::fromBgr(0x0000FFFF), rgb(255, 255, 0)); // yellow
    EXPECT_EQ(platform::fromBgr(0x00FF0000), rgb(0, 0, 255));   // blue
    EXPECT_EQ(platform::fromBgr(0x00000080), rgb(128, 0, 0));   // dark red
    EXPECT_EQ(platform::toBgr(rgb(1, 13, 233)), 0xE90D01u);
    EXPECT_EQ(rgb(300, -4, 7), (Color{255, 0, 7}));
    EXPECT_EQ(platform::qbColor(0), rgb(0, 0, 0));
    EXPECT_EQ(platform::qbColor(10), platform::fromBgr(0x0000FF00));
    EXPECT_EQ(platform::qbColor(13), rgb(255, 0, 255));
    EXPECT_EQ(errorOf([] { platform::qbColor(16); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { platform::qbColor(-1); }), ErrorNumber::InvalidProcedureCall);
}

// Bad values raise the platform's error and change nothing.
TEST_F(PictureTest, RefusedValuesChangeNothing) {
    DrawingSurface s(QSize(50, 50));
    s.setDrawWidth(3);
    EXPECT_EQ(errorOf([&] { s.setDrawWidth(0); }), ErrorNumber::InvalidPropertyValue);
    EXPECT_EQ(s.DrawWidth(), 3);
    EXPECT_EQ(errorOf([&] { s.setScaleWidth(0); }), ErrorNumber::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { s.setScaleHeight(0); }), ErrorNumber::InvalidPropertyValue);
    EXPECT_EQ(errorOf([&] { s.Scale(1, 1, 1, 2); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(s.ScaleMode(), ScaleMode::Twips);

    s.CurrentX = 5;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(errorOf([&] { s.Line({0, 0}, {nan, 1}); }), ErrorNumber::Overflow);
    EXPECT_EQ(errorOf([&] {
                  s.Circle({100, 100}, 50, {}, 0.0, 7.0);
              }),
              ErrorNumber::InvalidProcedureCall);
    EXPECT_TRUE(s.displayList().empty());
    EXPECT_EQ(inkBounds(s.image()), QRect());
    EXPECT_DOUBLE_EQ(s.CurrentX, 5);
}
