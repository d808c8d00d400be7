// The member sketches while a person types a member size key by key into the member page: every
// keystroke redraws the member, and however large the size typed, each picture's drawing stays
// within what the picture can show and still shows the member and its bars.

#include "app/data/project_data.h"
#include "app/input/member/frmpierinput.h"
#include "app/input/sketch/reinforcement_sketch.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "qt_application.h"
#include "tests/fixtures/member_fixtures.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>

using kelvarin::input::frmPierInput;
using kelvarin::input::reinforcementColour;
using platform::DrawingSurface;
using platform::DrawnKind;

namespace {

const platform::Color black{0, 0, 0};

// The items a picture may hold for a member whose bars run along its height: one mark a pixel in
// each of two bar columns (closer marks merge into a band), and no more than a hundred for the
// member itself, its axes, labels, dimension lines and anchors.
constexpr std::size_t memberItems = 100;
std::size_t boundFor(const DrawingSurface& picture, std::size_t barColumns) {
    return barColumns * static_cast<std::size_t>(picture.clientSize().height()) + memberItems;
}

bool drawsIn(const DrawingSurface& picture, platform::Color colour) {
    for (const auto& item : picture.displayList())
        if (item.color == colour && item.kind != DrawnKind::Text)
            return true;
    return false;
}

int pixelsOf(const DrawingSurface& picture, platform::Color colour) {
    const QImage image = picture.image();
    const QRgb wanted = qRgb(colour.red, colour.green, colour.blue);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF) ? 1 : 0;
    return n;
}

class TypedSizeSketch : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        ASSERT_TRUE(memberfixtures::reinforcedDesign(project));
    }

    // The box clicked, its text selected whole with Ctrl+A, then the digits typed one by one;
    // after each key the picture's drawing is checked.
    template <class Check>
    void typeDigits(platform::ComboBox* box, const std::string& digits, Check check) {
        testsupport::clickOn(*box->lineEdit());
        testsupport::keyToFocus(Qt::Key_A, Qt::ControlModifier);
        std::string typed;
        for (char digit : digits) {
            testsupport::keyToFocus(digit);
            typed += digit;
            SCOPED_TRACE(typed);
            check();
        }
        EXPECT_EQ(box->Text(), digits);
    }

    testsupport::FakeShell shell;
    kelvarin::ProjectData project;
    frmPierInput page{project};
};

const std::string trillion = "1000000000000";
const std::string digits42 = "123456789012345678901234567890123456789012";

TEST_F(TypedSizeSketch, AWallsWidthTypedKeyByKeyDrawsNoMoreThanItsPlanShows) {
    memberfixtures::wall(project);
    page.Show();
    ASSERT_TRUE(testsupport::activateWindow(page));
    DrawingSurface& plan = *page.Picture1; // the section across the wall, its width upwards
    const std::size_t bound = boundFor(plan, 2);
    auto check = [&] {
        EXPECT_LE(plan.displayList().size(), bound);
        EXPECT_LE(page.picElev->displayList().size(), bound);
        const float width = project.AnchorData.Concrete.Width;
        if (width >= 100) { // wide enough for bars at 12 in
            EXPECT_TRUE(drawsIn(plan, black)) << "the member";
            EXPECT_TRUE(drawsIn(plan, reinforcementColour)) << "its bars";
            EXPECT_GT(pixelsOf(plan, reinforcementColour), 0);
        }
    };
    const float before = project.AnchorData.Concrete.Width;
    typeDigits(page.cboPierDimX, trillion, check);
    EXPECT_EQ(project.AnchorData.Concrete.Width, 1e12f);
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-wall-width-1e12.png"));

    typeDigits(page.cboPierDimX, digits42, check);
    // Beyond a 32-bit float the design keeps the width it had as the box took the focus, not the
    // last width passed on the way (39 digits).
    EXPECT_EQ(project.AnchorData.Concrete.Width, before);
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-wall-width-42-digits.png"));
}

TEST_F(TypedSizeSketch, AColumnsHeightTypedKeyByKeyDrawsNoMoreThanItsElevationShows) {
    memberfixtures::column(project);
    page.Show();
    ASSERT_TRUE(testsupport::activateWindow(page));
    DrawingSurface& elevation = *page.picElev; // the column's face with its ties
    const std::size_t bound = boundFor(elevation, 1);
    auto check = [&] {
        EXPECT_LE(elevation.displayList().size(), bound);
        EXPECT_LE(page.Picture1->displayList().size(), bound);
        if (project.AnchorData.Concrete.Height >= 100) {
            EXPECT_TRUE(drawsIn(elevation, black)) << "the member";
            EXPECT_TRUE(drawsIn(elevation, reinforcementColour)) << "its bars and ties";
            EXPECT_GT(pixelsOf(elevation, reinforcementColour), 0);
        }
    };
    typeDigits(page.cboPierHeight, trillion, check);
    EXPECT_EQ(project.AnchorData.Concrete.Height, 1e12f);
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-column-height-1e12.png"));
    typeDigits(page.cboPierHeight, digits42, check);
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-column-height-42-digits.png"));
}

} // namespace
