// Picture boxes and shapes in a window (twips placement, border, mouse position in drawing units,
// child labels, persistent drawing), a window drawing on itself, capture to a bitmap file and
// the clipboard, rendering a window that is not shown, and a sample sketch for a person to see.

#include "picture_test_support.h"

#include "platform/errors/errors.h"

#include "mouse_events.h"
#include "testsupport.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

using picturetest::inkBounds;
using picturetest::PictureTest;
using picturetest::qrgb;
using platform::BoxStyle;
using platform::Color;
using platform::DrawingSurface;
using platform::PictureBox;
using platform::rgb;
using platform::ScaleMode;
namespace ErrorNumber = platform::ErrorNumber;

namespace {

constexpr Color black = rgb(0, 0, 0);
constexpr Color red = rgb(255, 0, 0);
constexpr Color green = rgb(0, 255, 0);
constexpr Color blue = rgb(0, 0, 255);

// A page that redraws its own surface whenever it is resized, as the sketch pages do.
class SketchPage : public QWidget {
public:
    SketchPage() { surface.attachTo(this); }
    DrawingSurface surface;

protected:
    void resizeEvent(QResizeEvent*) override {
        surface.setScaleMode(ScaleMode::Pixels);
        surface.Cls();
        surface.Line({10, 10}, {surface.ScaleWidth() - 11, surface.ScaleHeight() - 11}, red,
                     BoxStyle::BoxFilled);
    }
};

int bitsPerPixel(const std::filesystem::path& bmp) {
    QFile file(QString::fromStdString(bmp.string()));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray header = file.read(30);
    return header.size() < 30 ? -1 : static_cast<unsigned char>(header[28]);
}

} // namespace

// Places in twips; the inner (scale) area leaves out the two-pixel border.
TEST_F(PictureTest, PictureBoxPlacedInTwipsWithItsInnerArea) {
    QWidget window;
    window.resize(800, 600);
    PictureBox pic(&window);
    pic.Move(2610, 240, 3750, 3750); // 174, 16, 250 x 250 pixels
    EXPECT_EQ(pic.geometry(), QRect(174, 16, 250, 250));
    EXPECT_DOUBLE_EQ(pic.Left(), 2610);
    EXPECT_DOUBLE_EQ(pic.Top(), 240);
    EXPECT_DOUBLE_EQ(pic.Width(), 3750);
    EXPECT_EQ(pic.clientSize(), QSize(246, 246));
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 246 * 15);

    pic.setBorderStyle(platform::BorderStyle::None);
    EXPECT_EQ(pic.clientSize(), QSize(250, 250));
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), 3750);

    // A fixed scale follows the size; a user scale keeps its extent and stretches.
    pic.setWidth(7500);
    EXPECT_DOUBLE_EQ(pic.ScaleWidth(), 7500);
    pic.Scale(-14, 14, 14, -14);
    pic.setHeight(1500);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), -28);
    EXPECT_NEAR(pic.toPixelY(0), 50, 1e-12);

    EXPECT_EQ(platform::ErrorNumber::InvalidPropertyValue,
              testsupport::errorOf([&] { pic.setWidth(-15); }));
    EXPECT_DOUBLE_EQ(pic.Width(), 7500);
}

// The mouse position over a picture comes in its own scale, and a child label is placed in it.
TEST_F(PictureTest, MousePositionAndChildLabelsInDrawingUnits) {
    QWidget window;
    PictureBox pic(&window);
    pic.setGeometry(0, 0, 250, 250); // inner 246 x 246 from (2, 2)
    pic.Scale(-14, 14, 14, -14);     // 28 units over 246 pixels, y up

    std::vector<std::array<double, 4>> seen;
    QObject::connect(&pic, &PictureBox::mouseMoved, [&](int button, int shift, double x, double y) {
        seen.push_back({double(button), double(shift), x, y});
    });
    testsupport::moveMouse(pic, QPoint(2 + 123, 2 + 123));
    testsupport::moveMouse(pic, QPoint(2, 2), Qt::LeftButton,
                           Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0][2], 0, 1e-9);
    EXPECT_NEAR(seen[0][3], 0, 1e-9);
    EXPECT_EQ(seen[1][0], 1);
    EXPECT_EQ(seen[1][1], 3);
    EXPECT_NEAR(seen[1][2], -14, 1e-9);
    EXPECT_NEAR(seen[1][3], 14, 1e-9);

    QLabel label("(12, -5)", &pic);
    pic.placeChild(&label, 7, -7); // 21 and 21 units from the top-left: 184.5 pixels
    EXPECT_EQ(label.pos(), QPoint(2 + 185, 2 + 185));
}

// What is drawn stays through a resize and shows inside the border; the window's own surface
// shows behind its pictures.
TEST_F(PictureTest, PersistentDrawingOnPicturesAndOnTheWindow) {
    QWidget window;
    window.resize(300, 200);
    DrawingSurface form;
    form.attachTo(&window);
    PictureBox pic(&window);
    pic.setGeometry(150, 50, 104, 104);
    pic.setScaleMode(ScaleMode::Pixels);
    pic.Line({0, 0}, {99, 99}, red, BoxStyle::BoxFilled);
    pic.setGeometry(150, 50, 124, 124); // bigger: the drawing stays
    EXPECT_EQ(pic.pixel(50, 50), red);
    EXPECT_EQ(pic.pixel(110, 110), rgb(255, 255, 255));

    form.setScaleMode(ScaleMode::Pixels);
    form.Line({10, 10}, {40, 40}, blue, BoxStyle::BoxFilled);
    form.CurrentX = 20;
    form.CurrentY = 120;
    form.Print("Notes:");

    QImage shot = platform::captureWindowArea(&window, 0, 0, 300, 200);
    EXPECT_EQ(form.clientSize(), QSize(300, 200));
    EXPECT_EQ(shot.pixel(25, 25), qrgb(blue));
    EXPECT_EQ(shot.pixel(150 + 2 + 50, 50 + 2 + 50), qrgb(red));
    EXPECT_NE(shot.pixel(150, 50), qrgb(red)); // the border
    EXPECT_FALSE(inkBounds(shot, QRect(0, 110, 140, 40), shot.pixel(5, 150)).isEmpty());
}

// A legend circle: the largest circle in the shape's box, filled solid.
TEST_F(PictureTest, ShapeDrawsASolidCircle) {
    QWidget legend;
    legend.resize(100, 60);
    platform::Shape dot(&legend);
    dot.setKind(platform::ShapeKind::Circle);
    dot.setFillStyle(platform::FillStyle::Solid);
    dot.setFillColor(green);
    dot.Move(60, 120, 135, 135); // 4, 8; 9 x 9 pixels
    EXPECT_EQ(dot.geometry(), QRect(4, 8, 9, 9));
    QImage shot = platform::captureWindowArea(&legend, 0, 0, 100, 60);
    EXPECT_EQ(shot.pixel(8, 12), qrgb(green));
    EXPECT_NE(shot.pixel(4, 8), qrgb(green));
    EXPECT_EQ(inkBounds(shot, QRect(0, 0, 30, 30), shot.pixel(50, 50)), QRect(4, 8, 9, 9));
}

// An area of a window saved as a 24-bit bitmap that loads back with its size and colours; a
// failed save leaves the old file; the clipboard gets the image.
TEST_F(PictureTest, CaptureToBitmapFileAndClipboard) {
    QWidget window;
    window.resize(300, 200);
    DrawingSurface form;
    form.attachTo(&window);
    form.setScaleMode(ScaleMode::Pixels);
    form.Line({20, 30}, {60, 60}, blue, BoxStyle::BoxFilled);

    QImage area = platform::captureWindowArea(&window, 10, 20, 100, 50);
    ASSERT_EQ(area.size(), QSize(100, 50));
    EXPECT_EQ(area.pixel(10, 10), qrgb(blue)); // window pixel (20, 30)
    QImage beyond = platform::captureWindowArea(&window, 250, 150, 100, 100);
    EXPECT_EQ(beyond.pixel(90, 90), qRgb(255, 255, 255)); // outside the window
    EXPECT_TRUE(platform::captureWindowArea(&window, 0, 0, 0, 10).isNull());

    const auto file = testsupport::testHome() / "Plansketch.bmp";
    platform::saveBitmapFile(area, file);
    EXPECT_EQ(bitsPerPixel(file), 24);
    QImage loaded(QString::fromStdString(file.string()));
    ASSERT_EQ(loaded.size(), QSize(100, 50));
    EXPECT_EQ(loaded.pixel(10, 10) & 0xFFFFFF, qrgb(blue) & 0xFFFFFF);

    // A second capture replaces the file.
    platform::saveBitmapFile(beyond, file);
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(100, 100));

    auto failing = [](const QImage& image, const std::filesystem::path& path) {
        return testsupport::errorOf([&] { platform::saveBitmapFile(image, path); });
    };
    const auto nowhere = testsupport::testHome() / "missing" / "KelvarinPlan.bmp";
    EXPECT_EQ(failing(area, nowhere), ErrorNumber::PathFileAccessError);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
    EXPECT_EQ(failing(QImage(), file), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(QImage(QString::fromStdString(file.string())).size(), QSize(100, 100));

    platform::copyImageToClipboard(area);
    QImage clip = QApplication::clipboard()->image();
    EXPECT_EQ(clip.size(), QSize(100, 50));
}

// A page that was never shown is rendered at a given size after it has redrawn for that size.
TEST_F(PictureTest, RenderWindowNotShown) {
    SketchPage page;
    QImage image = platform::renderWindow(&page, QSize(120, 80));
    EXPECT_FALSE(page.isVisible());
    ASSERT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(page.size(), QSize(120, 80));
    EXPECT_EQ(image.pixel(60, 40), qrgb(red));
    EXPECT_EQ(inkBounds(image), QRect(10, 10, 100, 60));
}

// A member sketch in the house manner, for a person to look at: a pedestal 20 wide and 24 long
// on a picture scaled for 24 (x from -16.8 to 16.8, y up), grey fill, dash-dot-dot centre axes,
// four anchors with numbers, dimension lines with ticks, the width label below and the length
// label turned upwards at the right, and a moment arrow.
TEST_F(PictureTest, SampleSketchWrittenForAPersonToSee) {
    PictureBox pic;
    pic.setBorderStyle(platform::BorderStyle::None);
    pic.resize(400, 400);
    const double p = 20, q = 24, t = 0.025 * q;
    pic.Scale(-0.7 * 24, 0.7 * 24, 0.7 * 24, -0.7 * 24);

    pic.FillStyle = platform::FillStyle::Solid;
    pic.FillColor = rgb(207, 207, 207);
    pic.setDrawWidth(2);
    pic.Line({-p / 2, -q / 2}, {p / 2, q / 2}, black, BoxStyle::Box);
    pic.FillStyle = platform::FillStyle::Transparent;
    pic.setDrawWidth(1);
    pic.DrawStyle = platform::DrawStyle::DashDotDot;
    pic.Line({-1.1 * p / 2, 0}, {1.1 * p / 2, 0}, rgb(130, 130, 130));
    pic.Line({0, -1.1 * q / 2}, {0, 1.1 * q / 2}, rgb(130, 130, 130));
    pic.DrawStyle = platform::DrawStyle::Solid;

    pic.FillStyle = platform::FillStyle::Solid;
    pic.FillColor = platform::fromBgr(0x0000FF00);
    pic.Font = {"Small Fonts", 7, true};
    int number = 1;
    for (double z : {6.0, -6.0})
        for (double x : {-5.0, 5.0}) {
            pic.Circle({x, z}, 0.625);
            pic.ForeColor = rgb(1, 13, 233);
            pic.CurrentX = x + pic.ScaleWidth() / 50;
            pic.CurrentY = z + pic.ScaleWidth() / 50;
            pic.Print(std::to_string(number++));
            pic.ForeColor = black;
        }
    pic.FillStyle = platform::FillStyle::Transparent;
    pic.Font.Bold = false;

    const double quarter = 3.14159 / 4;
    auto tick = [&](double x, double y) {
        pic.Line({x + t * std::cos(quarter), y + t * std::sin(quarter)},
                 {x - t * std::cos(quarter), y - t * std::sin(quarter)}, black);
    };
    pic.Line({-p / 2, -0.59 * q}, {p / 2, -0.59 * q}, black);
    pic.Line({0.635 * p, q / 2}, {0.635 * p, -q / 2}, black);
    tick(-p / 2, -0.59 * q);
    tick(p / 2, -0.59 * q);
    tick(0.635 * p, -q / 2);
    tick(0.635 * p, q / 2);
    const std::string width = "W= 20 in", length = "L= 24 in";
    pic.CurrentX = -pic.TextWidth(width) / 2;
    pic.CurrentY = -0.6 * q;
    pic.Print(width);
    pic.CurrentX = 0.64 * p;
    pic.CurrentY = -pic.TextWidth(length) / 2;
    pic.PrintRotated(length, {"Arial", 6.75f, false}, 90);

    pic.setDrawWidth(2);
    pic.Circle({-13, 13}, 1.5, rgb(255, 0, 255), std::numbers::pi / 4, 5 * std::numbers::pi / 4);
    pic.setDrawWidth(1);

    QImage image = pic.image();
    const auto out = testsupport::testOutputDir() / "picture_sample_sketch.png";
    ASSERT_TRUE(image.save(QString::fromStdString(out.string()), "PNG"));

    // The member spans pixels 81..319 across: x from -10 to 10 at 400 / 33.6 pixels a unit,
    // (16.8 - 10) x 11.905 = 80.95 and (16.8 + 10) x 11.905 = 319.05.
    const auto& list = pic.displayList();
    EXPECT_EQ(list[0].pixel1.x(), 81);
    EXPECT_EQ(list[0].pixel2.x(), 319);
    EXPECT_EQ(pic.pixel(100, 100), rgb(207, 207, 207));
    // The width label stands below the member, the length label right of the dimension line.
    auto textItem = [&](const std::string& text) {
        return *std::find_if(list.begin(), list.end(),
                             [&](const auto& i) { return i.text == text; });
    };
    const auto& widthLabel = textItem(width);
    const auto& lengthLabel = textItem(length);
    EXPECT_GT(widthLabel.pixel1.y(), list[0].pixel1.y());
    EXPECT_GT(lengthLabel.pixel1.x(), list[0].pixel2.x());
}
