// The member geometry page: loading a new and a saved project, the checks and the message when
// it is left, the write-back into the project and the settings, the key filters, the member
// type and shape switches with their captions and panel places, and the field handlers.

#include "app/input/member/frmpierinput.h"

#include "app/data/bar_tables.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/input/geometry/bar_layout.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "tests/fixtures/member_fixtures.h"
#include "testsupport.h"
#include "window_picture.h"

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using kelvarin::flagTrue;
using kelvarin::programState;
using kelvarin::input::frmPierInput;
using kelvarin::input::invalidFieldColour;
using kelvarin::input::validFieldColour;

using testsupport::setting;

namespace {

void remember(const char* section, const char* key, const std::string& value) {
    platform::SaveSetting(platform::applicationTitle, section, key, value);
}

std::vector<std::string> listOf(const platform::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i)
        items.push_back(box.List(i));
    return items;
}

// An entry picked from the list, as the person picks it.
void pick(platform::ComboBox* box, const std::string& entry) {
    const int index = box->findText(QString::fromStdString(entry));
    ASSERT_GE(index, 0) << entry;
    box->setListIndex(index);
}
void pick(platform::ListBox* list, const std::string& entry) {
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->List(i) == entry)
            return list->setListIndex(i);
    ADD_FAILURE() << entry;
}

// Keys typed into a box.
void type(platform::ComboBox* box, const char* keys) {
    QTest::keyClicks(box->lineEdit(), keys);
}

// Keys as a person presses them: to the widget that holds the page's focus.
void press(QWidget& page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focused = page.focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, key, modifiers);
}
void typeKeys(QWidget& page, const char* keys) {
    QWidget* focused = page.focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, keys);
}
// Whether the focus is in the box (the box or its text field).
bool hasFocus(QWidget& page, QWidget* box) {
    QWidget* focused = page.focusWidget();
    return focused && (focused == box || box->isAncestorOf(focused));
}

class PierInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        project.Designs.Count = 1;
        project.Designs.Items.resize(2);
        project.MemberData.EnableReinfParameters = flagTrue; // as a new project has it
    }

    kelvarin::DesignSettings& settings() { return project.Designs.Items[1].Settings; }
    kelvarin::ConcreteMemberRecord& concrete() { return project.AnchorData.Concrete; }
    kelvarin::ReinforcementRecord& bars() { return project.AnchorData.Reinforcement; }

    // The factory bar tables, loaded into the page's own project.
    void buildBarTables() {
        std::int16_t eng = 0, met = 0;
        ASSERT_TRUE(kelvarin::SetRebarSizes(eng, met));
        ASSERT_TRUE(kelvarin::AddRebarsToCollection(project, eng, met));
    }

    // A pedestal saved before: 24 x 30 x 36 in, 4 bars #8 in each X face, 3 in each Z face,
    // ties #4 at 12 in, f'c 4000 psi, 145 pcf, cover 2 in, fy 60000 psi.
    void savedPedestal() {
        buildBarTables();
        auto& s = settings();
        s.ConcreteStrength = 4000;
        s.ConcreteUnitWeight = 145;
        s.ClearCover = 2;
        s.RebarYieldStrength = 60000;
        project.MemberData.MemberType = "Pedestal";
        project.MemberData.ReinfParametersSet = flagTrue;
        concrete().MemberShape = 0;
        concrete().Height = 36;
        concrete().Width = 24;
        concrete().Length = 30;
        auto& r = bars();
        r.BarsXFace = 4;
        r.BarsZFace = 3;
        r.TotalBars = 10; // 2 x 3 + 2 x (4 - 2)
        r.LongBarSize = 8;
        r.TieBarSize = 4;
        r.LongBarDiameter = 1.0f;
        r.TieBarDiameter = 0.5f;
        r.ClearCover = 2;
        r.DevelopmentLength = 18;
        r.TopClearCover = 2.5f;
        kelvarin::redim(r.BarCoords, 10);
        kelvarin::geometry::ComputeRebarCoordinates(project.AnchorData);
        project.TieSpacing = 12;
        project.AnchorLocation = 5; // out of range: loads as the top face
        project.LightweightConcreteFactor = 0.85f;
    }

    testsupport::FakeShell shell;
    // The page's own project: the program's stays untouched.
    kelvarin::ProjectData project;
    frmPierInput page{project};
};

using Marks = std::vector<std::pair<std::string, bool>>;
const std::string invalidInput = "The highlighted input values are invalid or incomplete.";

TEST_F(PierInputTest, NewProjectStartsFromTheSettingsAndLeavingAtOnceWarns) {
    remember("ConcOptions", "ConcCompStrength", "4000");
    page.hWnd();

    EXPECT_EQ(page.cboConcreteCompressiveStrength->Text(), "4000");
    EXPECT_EQ(page.cboConcreteUnitWeight->Text(), "150");
    EXPECT_EQ(page.cboClearCover->Text(), "3");
    EXPECT_EQ(page.cboRebarYieldStrength->Text(), "60000");
    EXPECT_EQ(page.lstMemberType->ListIndex(), 0);
    EXPECT_EQ(page.lstMemberType->List(0), "Pedestal");
    EXPECT_EQ(page.chkEnableReinfParam->Value(), 1);
    EXPECT_EQ(page.cboPierHeight->Text(), "");
    EXPECT_EQ(page.cboNumberRebars[0]->Text(), "");
    EXPECT_EQ(project.BarTables.EngBarCount, 11) << "the bar tables were built";
    EXPECT_EQ(kelvarin::projectData().BarTables.EngBarCount, 0)
        << "into the page's own project, not the program's";
    // The value lists: start + i x step.
    EXPECT_EQ(listOf(*page.cboPierDimX), (std::vector<std::string>{"12", "18", "24", "30", "36",
                                                                   "42", "48", "54", "60", "66"}));
    EXPECT_EQ(listOf(*page.cboRebarYieldStrength),
              (std::vector<std::string>{"40000", "50000", "60000", "70000", "80000"}));
    EXPECT_EQ(page.cboRebarOffsetAngle->ListCount(), 19);
    EXPECT_EQ(page.cboPierDiameter->List(10), "42");
    const std::vector<std::string> barNumbers{"3", "4",  "5",  "6",  "7", "8",
                                              "9", "10", "11", "14", "18"};
    EXPECT_EQ(listOf(*page.cboRebarSize[0]), barNumbers);
    EXPECT_EQ(listOf(*page.cboRebarSize[1]), barNumbers);
    EXPECT_EQ(page.lblLengthUnit[0]->Caption(), "(in.)");
    EXPECT_EQ(page.lblPressureUnit[1]->Caption(), "(psi)");
    EXPECT_EQ(page.lblUnitWeight->Caption(), "(pcf)");
    // A new project stores 0 for the lightweight factor, which stands for 1.
    EXPECT_EQ(project.LightweightConcreteFactor, 0.0f);
    EXPECT_EQ(page.txtLightWtConcFactor->Text(), "1");
    EXPECT_EQ(page.lblPicture[0]->text(), "PLAN");
    EXPECT_EQ(page.lblPicture[1]->text(), "ELEVATION");
    // The starting f'c is the design's now, and the settings keep what the page shows.
    EXPECT_EQ(settings().ConcreteStrength, 4000.0f);
    EXPECT_EQ(setting("RebarOptions", "YieldStrength"), "60000");

    // Left at once: each box the design lacks is named, the page being out of sight.
    EXPECT_TRUE(page.Unload());
    const auto empty = [](const std::string& caption, const char* advice) {
        return "\r\r" + caption + " is empty, which the design cannot use: " + advice;
    };
    const char* number = "enter a number above 0.";
    const char* count = "enter a whole number above 0.";
    const char* listed = "choose one in the list.";
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  invalidInput + empty("Member Shape", "choose a shape in the list.") +
                  empty("Member Height (H) or Thickness (T)", number) +
                  empty("Member Width (W)", number) + empty("Member Length (L)", number) +
                  empty("Longitudinal Rebar Size", listed) +
                  empty("No. of Bars in X-Face", count) + empty("No. of Bars in Z-Face", count) +
                  empty("Tiebar Size", listed) + empty("Tie Spacing", number) +
                  empty("Development Length", number) +
                  empty("Top Concrete Clear Cover", number)});
    EXPECT_EQ(shell.titles, std::vector<std::string>{"Invalid Input"});
    EXPECT_EQ(shell.pagesLeft, (Marks{{"Member Geometry", false}}));
    EXPECT_EQ(page.cboPierHeight->BackColor(), invalidFieldColour);
    EXPECT_EQ(page.cboPierDimX->BackColor(), invalidFieldColour) << "the shape's dimensions";
    EXPECT_EQ(page.cboRebarSize[0]->BackColor(), invalidFieldColour);
    EXPECT_EQ(page.cboConcreteCompressiveStrength->BackColor(), validFieldColour);
    EXPECT_EQ(page.cboPierDiameter->BackColor(), validFieldColour) << "another shape's";
    EXPECT_EQ(page.cboRebarOffsetAngle->Text(), "") << "a circle's angle is not checked";
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-new-invalid.png"));

    // The next visit builds fresh fields, from the design's own values.
    page.hWnd();
    EXPECT_EQ(page.cboPierHeight->BackColor(), validFieldColour);
    EXPECT_EQ(page.cboConcreteCompressiveStrength->Text(), "4000");
}

TEST_F(PierInputTest, SavedProjectShowsItsOwnValuesAndIsWrittenBackWhenLeft) {
    savedPedestal();
    remember("ConcOptions", "ConcCompStrength", "5000");
    remember("RebarOptions", "YieldStrength", "40000");
    page.hWnd();

    EXPECT_EQ(page.lstMemberType->ListIndex(), 0);
    EXPECT_EQ(page.cbopiershape->Text(), "Rectangular");
    EXPECT_EQ(page.chkEnableReinfParam->Value(), 1);
    const std::pair<platform::ComboBox*, const char*> shown[] = {
        {page.cboPierHeight, "36"},
        {page.cboPierDimX, "24"},
        {page.cboPierDimZ, "30"},
        {page.cboConcreteCompressiveStrength, "4000"},
        {page.cboConcreteUnitWeight, "145"},
        {page.cboClearCover, "2"},
        {page.cboRebarYieldStrength, "60000"},
        {page.cboRebarSize[0], "8"},
        {page.cboRebarSize[1], "4"},
        {page.cboNumberRebars[0], "4"},
        {page.cboNumberRebars[1], "3"},
        {page.cboNumberRebars[2], "2.25"}, // 10 / 8 + 1
        {page.cboNumberRebars[3], "10"},
        {page.cboTieSpacing, "12"},
        {page.cboDevelopmentLength, "18"},
        {page.cboTopClearCover, "2.5"},
        {page.cboRebarOffsetAngle, "0"}};
    for (auto [box, text] : shown)
        EXPECT_EQ(box->Text(), text) << text;
    EXPECT_EQ(page.txtLightWtConcFactor->Text(), "0.85");
    EXPECT_TRUE(page.optAnchLocation[0]->Value());
    EXPECT_EQ(project.AnchorLocation, 0);
    EXPECT_TRUE(page.bDirty) << "the length box's Change marks the page";
    // Loaded out of sight, the page draws the saved member as it is shown.
    EXPECT_TRUE(page.Picture1->displayList().empty());
    page.Show();
    EXPECT_FALSE(page.Picture1->displayList().empty()) << "the saved member is drawn";
    EXPECT_FALSE(page.picElev->displayList().empty());
    EXPECT_EQ(bars().LongBarDiameter, 1.0f) << "the load changes no bar diameter";
    // Loading the project's values makes them the settings' values.
    EXPECT_EQ(setting("ConcOptions", "ConcCompStrength"), "4000");
    EXPECT_EQ(setting("RebarOptions", "YieldStrength"), "60000");
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-saved-pedestal.png"));

    page.txtLightWtConcFactor->setText("0.75");
    programState().ProjectChanged = 0;
    EXPECT_TRUE(page.Unload());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(shell.pagesLeft, (Marks{{"Member Geometry", true}}));
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_EQ(project.MemberData.ReinfParametersSet, flagTrue);
    EXPECT_EQ(project.MemberData.MemberType.str(), "Pedestal  ");
    // Bars #8 and #4 are rows 6 and 2 of the built-in English table (#3 is row 1).
    EXPECT_EQ(programState().LongBarTableIndex, 6);
    EXPECT_EQ(programState().TieBarTableIndex, 2);
    EXPECT_EQ(bars().LongBarDiameter, project.BarTables.EngBars[6].Diameter);
    EXPECT_EQ(bars().TieBarDiameter, project.BarTables.EngBars[2].Diameter);
    EXPECT_EQ(bars().DevelopmentLength, 18.0f);
    EXPECT_EQ(bars().TopClearCover, 2.5f);
    EXPECT_EQ(bars().BarsXFace, 4);
    EXPECT_EQ(bars().BarsZFace, 3);
    EXPECT_EQ(project.LightweightConcreteFactor, 0.75f);
    EXPECT_EQ(project.AnchorLocation, 0);
    EXPECT_EQ(settings().ConcreteStrength, 4000.0f);
    EXPECT_EQ(setting("ConcOptions", "ConcUnitWt"), "145");
    EXPECT_EQ(setting("ConcOptions", "ConcCover"), "2");
}

TEST_F(PierInputTest, NumericBoxesTakeEveryKeyAndMarkWhatIsNoNumber) {
    page.hWnd();
    // A letter reaches the text (dropped, "1e300" would read 1300): the box is marked while it
    // holds no number, and the design keeps the height it had before the entry, not the 12.5
    // passed on the way.
    const float before = concrete().Height;
    type(page.cboPierHeight, "12.5");
    EXPECT_EQ(concrete().Height, 12.5f);
    type(page.cboPierHeight, "x");
    EXPECT_EQ(page.cboPierHeight->Text(), "12.5x");
    EXPECT_EQ(page.cboPierHeight->BackColor(), invalidFieldColour);
    EXPECT_EQ(concrete().Height, before);
    page.cboPierHeight->setText("");
    type(page.cboPierHeight, "12.");
    EXPECT_EQ(concrete().Height, 12.0f);
    type(page.cboNumberRebars[0], "4.5");
    EXPECT_EQ(page.cboNumberRebars[0]->Text(), "4.5") << "a count shows the point it refuses";
    EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), invalidFieldColour);

    // Backspace in an empty, highlighted box turns it white though its text stays empty.
    page.cboTopClearCover->setText("");
    page.cboTopClearCover->setBackColor(invalidFieldColour);
    page.bDirty = false;
    QTest::keyClick(page.cboTopClearCover->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(page.cboTopClearCover->BackColor(), validFieldColour);
    EXPECT_TRUE(page.bDirty);
}

TEST_F(PierInputTest, ShapeSwitchShowsItsPanelsAndStacksThePage) {
    page.hWnd();
    const auto top = [&](QWidget* w) { return page.placeOf(w).top; };
    const auto shown = [&](QWidget* w) { return w->isVisibleTo(&page); };
    EXPECT_EQ(top(page.fraRebarParameters), 5560) << "rectangular";
    EXPECT_EQ(top(page.fraTieBar), 1800);

    page.optAnchLocation[1]->setValue(true);
    EXPECT_EQ(project.AnchorLocation, 1);
    pick(page.cbopiershape, "Circular");
    EXPECT_EQ(concrete().MemberShape, 1);
    EXPECT_EQ(top(page.fraRebarParameters), 5105);
    EXPECT_EQ(top(page.fraTieBar), 1700);                          // 720 + 975 + 5
    EXPECT_EQ(page.placeOf(page.fraRebarParameters).height, 3735); // 1700 + 1935 + 100
    EXPECT_TRUE(shown(page.fraPierDimensions[1]));
    EXPECT_FALSE(shown(page.fraPierDimensions[0]));
    EXPECT_TRUE(shown(page.fraRebarLayout[1]));
    EXPECT_FALSE(shown(page.fraAnchorLocation));
    EXPECT_EQ(project.AnchorLocation, 0) << "a round member has its anchors on top";

    pick(page.cbopiershape, "Octagonal");
    EXPECT_EQ(top(page.fraRebarParameters), 5105);
    EXPECT_TRUE(shown(page.fraPierDimensions[2]));
    EXPECT_TRUE(shown(page.fraRebarLayout[2]));

    pick(page.cbopiershape, "Rectangular");
    EXPECT_EQ(top(page.fraRebarParameters), 5560);
    EXPECT_TRUE(shown(page.fraAnchorLocation));

    page.cbopiershape->setText("Square");
    EXPECT_EQ(concrete().MemberShape, -1);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(shown(page.fraPierDimensions[i])) << i;
        EXPECT_FALSE(shown(page.fraRebarLayout[i])) << i;
    }
}

TEST_F(PierInputTest, MemberTypeSetsCaptionsShapesAndTheFirstBarList) {
    page.hWnd();
    struct Case {
        const char* type;
        const char *flexure, *tie, *first, *second, *spacing;
    };
    const Case cases[] = {
        {"Wall", "Vertical Rebar Size:", "Horizontal Rebar Size:", "Vertical Rebar Spacing:", "",
         "Horizontal Rebar Spacing:"},
        {"Column", "Longitudinal Rebar Size:", "Tiebar Size:", "No. of Bars in X-Face:",
         "No. of Bars in Z-Face:", "Tie Spacing:"},
        {"Beam", "Flexure Rebar Size:", "Shear Rebar Size:", "Flexure Rebar Spacing:", "",
         "Shear Rebar Spacing:"},
        {"Footing", "Transverse Rebar Size:", "Longitudinal Rebar Size:",
         "Transverse Rebar Spacing:", "", "Longitudinal Rebar Spacing:"},
        {"Pedestal", "Longitudinal Rebar Size:", "Tiebar Size:", "No. of Bars in X-Face:",
         "No. of Bars in Z-Face:", "Tie Spacing:"},
    };
    page.cboNumberRebars[0]->setText("4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        pick(page.lstMemberType, c.type);
        EXPECT_EQ(project.MemberData.MemberType.str().substr(0, std::string(c.type).size()),
                  c.type);
        EXPECT_EQ(page.lblFlexureBarSize->Caption(), c.flexure);
        EXPECT_EQ(page.lblTieBarSize->Caption(), c.tie);
        EXPECT_EQ(page.Label12[0]->Caption(), c.first);
        EXPECT_EQ(page.Label13[0]->Caption(), c.second);
        EXPECT_EQ(page.lblTieSpacing->Caption(), c.spacing);
        const bool counts = std::string(c.second) != "";
        EXPECT_EQ(page.cboNumberRebars[1]->isVisibleTo(&page), counts);
        EXPECT_EQ(page.cboNumberRebars[0]->Text(), "4") << "the first bar box keeps its text";
        if (counts) {
            // All three shapes, none chosen; the rectangular panels stay until one is.
            EXPECT_EQ(listOf(*page.cbopiershape),
                      (std::vector<std::string>{"Rectangular", "Circular", "Octagonal"}));
            EXPECT_EQ(page.cbopiershape->ListIndex(), -1);
            EXPECT_TRUE(page.fraPierDimensions[0]->isVisibleTo(&page));
            EXPECT_EQ(page.cboNumberRebars[0]->List(0), "2");
            EXPECT_EQ(page.placeOf(page.fraTieBar).top, 1800); // 740 + 1055 + 5
            EXPECT_EQ(page.placeOf(page.Label12[0]).left, 420);
        } else {
            EXPECT_EQ(listOf(*page.cbopiershape), std::vector<std::string>{"Rectangular"});
            EXPECT_EQ(page.cbopiershape->ListIndex(), 0);
            EXPECT_EQ(concrete().MemberShape, 0);
            EXPECT_EQ(listOf(*page.cboNumberRebars[0]),
                      (std::vector<std::string>{"6", "12", "18", "24", "30", "36", "42"}));
            EXPECT_EQ(page.placeOf(page.Label12[0]).left, 70);
            EXPECT_EQ(page.placeOf(page.lblTieBarSize).left, 95);
        }
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-pedestal-after-footing.png"));
}

TEST_F(PierInputTest, FieldsWriteTheProjectAsTheyChange) {
    buildBarTables();
    page.hWnd();
    programState().ProjectChanged = 0;

    pick(page.cbopiershape, "Circular");
    page.cboPierDiameter->setText("24");
    EXPECT_EQ(concrete().Diameter, 24.0f);
    EXPECT_EQ(concrete().Width, 24.0f);
    EXPECT_EQ(concrete().Length, 24.0f);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);

    pick(page.cbopiershape, "Octagonal");
    page.cboPierOctSideLength->setText("10");
    // Across flats: 10 / tan(pi / 8) = 10 / 0.414214 = 24.142 in.
    EXPECT_TRUE(testsupport::withinHalfPercent(concrete().Width, 24.142));
    EXPECT_EQ(concrete().Length, concrete().Width);

    pick(page.cboRebarSize[0], "9");
    EXPECT_EQ(bars().LongBarDiameter, 1.125f) << "9 / 8 at once; the table's on leaving";

    // fr = 7.5 sqrt(f'c) x 0.75 for all-lightweight concrete below 115 pcf.
    concrete().ConcreteType = 1;
    page.cboConcreteCompressiveStrength->setText("4000");
    page.cboConcreteUnitWeight->setText("110");
    EXPECT_TRUE(testsupport::withinHalfPercent(concrete().CrackingStrength, 355.756));
    // A new f'c gives a new fr: 7.5 x sqrt(5000) x 0.75 = 397.748.
    page.cboConcreteCompressiveStrength->setText("5000");
    EXPECT_TRUE(testsupport::withinHalfPercent(concrete().CrackingStrength, 397.748));
    EXPECT_EQ(setting("ConcOptions", "ConcCompStrength"), "5000");
    EXPECT_EQ(settings().ConcreteStrength, 5000.0f);

    // The tie spacing: stored, but the project is not marked; an empty text changes nothing.
    programState().ProjectChanged = 0;
    page.cboTieSpacing->setText("18");
    EXPECT_EQ(project.TieSpacing, 18.0f);
    page.cboTieSpacing->setText("");
    EXPECT_EQ(project.TieSpacing, 18.0f);
    EXPECT_EQ(programState().ProjectChanged, 0);

    // An octagon of 3 bars a side has 16 bars, and shows 3 again on the next visit.
    page.cboPierHeight->setText("36");
    pick(page.cboRebarSize[1], "4");
    page.cboNumberRebars[2]->setText("3");
    page.cboTieSpacing->setText("12");
    page.cboDevelopmentLength->setText("12");
    page.cboTopClearCover->setText("2");
    ASSERT_TRUE(page.Unload());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(bars().TotalBars, 16);
    EXPECT_EQ(concrete().MemberShape, 2);
    EXPECT_EQ(bars().LongBarDiameter, project.BarTables.EngBars[7].Diameter);
    page.hWnd();
    EXPECT_EQ(page.cboNumberRebars[2]->Text(), "3");
    EXPECT_EQ(page.cbopiershape->Text(), "Octagonal");
}

TEST_F(PierInputTest, BarCountsLayTheBarsOutAndReapplyTheirBarSize) {
    savedPedestal();
    page.hWnd();
    bars().LongBarDiameter = 0;
    bars().TieBarDiameter = 0;
    page.cboNumberRebars[0]->setText("5");
    EXPECT_EQ(bars().BarsXFace, 5);
    EXPECT_EQ(bars().TotalBars, 12); // 2 x 3 in the Z faces + 2 x (5 - 2) between the corners
    EXPECT_EQ(bars().LongBarDiameter, 1.0f) << "the X-face count re-applies bar #8";
    EXPECT_EQ(bars().TieBarDiameter, 0.0f);
    page.cboNumberRebars[1]->setText("4");
    EXPECT_EQ(bars().TotalBars, 14); // 2 x 4 + 2 x 3
    EXPECT_EQ(bars().TieBarDiameter, 0.5f) << "the Z-face count re-applies tie #4";
}

TEST_F(PierInputTest, BarMissingFromTheTableAndMemberWithoutShapeAreRefused) {
    savedPedestal();
    page.hWnd();
    // Bar 18 leaves the English table (a customised table): it has no diameter to store.
    project.BarTables.EngBars[11].Size = 20;
    pick(page.cboRebarSize[0], "18");
    ASSERT_TRUE(page.Unload());
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{invalidInput +
                                       "\r\rLongitudinal Rebar Size is 18, which the design "
                                       "cannot use: choose a bar the English bar table holds."});
    EXPECT_EQ(page.cboRebarSize[0]->BackColor(), invalidFieldColour);
    EXPECT_EQ(page.cboRebarSize[1]->BackColor(), validFieldColour);
    EXPECT_EQ(bars().LongBarDiameter, 2.25f) << "never 0; 18 / 8 from the field itself";
    EXPECT_EQ(bars().LongBarSize, 8);

    // A column whose shape was never chosen again is not stored as shape -1.
    shell.messages.clear();
    page.hWnd();
    pick(page.lstMemberType, "Wall");
    pick(page.lstMemberType, "Column");
    ASSERT_TRUE(page.Unload());
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{invalidInput +
                                       "\r\rMember Shape is empty, which the design cannot use: "
                                       "choose a shape in the list."});
    EXPECT_EQ(page.cbopiershape->BackColor(), invalidFieldColour);
    EXPECT_EQ(concrete().MemberShape, 0);
    EXPECT_EQ(shell.pagesLeft, (Marks{{"Member Geometry", false}, {"Member Geometry", false}}));
}

TEST_F(PierInputTest, WithoutReinforcementTheBarsAreLeftAsTheyWere) {
    savedPedestal();
    page.hWnd();
    page.chkEnableReinfParam->setValue(0);
    EXPECT_EQ(project.MemberData.EnableReinfParameters, 0);
    EXPECT_FALSE(page.cboRebarSize[0]->isEnabled());
    page.cboTieSpacing->setText("");
    page.cboDevelopmentLength->setText("0");
    page.optAnchLocation[1]->setValue(true);
    ASSERT_TRUE(page.Unload());
    EXPECT_EQ(project.AnchorLocation, 1) << "Side";
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(project.TieSpacing, 12.0f);
    EXPECT_EQ(bars().DevelopmentLength, 0.0f) << "the field's own 0, not checked";
    EXPECT_EQ(bars().LongBarDiameter, 1.0f);
    EXPECT_EQ(programState().LongBarTableIndex, 0);
    EXPECT_EQ(project.MemberData.ReinfParametersSet, flagTrue);
}

TEST_F(PierInputTest, WriteBackNowIsQuiet) {
    savedPedestal();
    page.hWnd();
    page.cboPierHeight->setText("40");
    page.txtLightWtConcFactor->setText("0.75");
    page.writeBackNow();
    EXPECT_EQ(project.LightweightConcreteFactor, 0.75f);
    EXPECT_EQ(programState().LongBarTableIndex, 6);
    EXPECT_EQ(concrete().Height, 40.0f);

    // A bad field: nothing said, nothing painted, the rest stays as the fields stored it.
    page.cboPierHeight->setText("");
    page.txtLightWtConcFactor->setText("0.5");
    page.writeBackNow();
    EXPECT_EQ(project.LightweightConcreteFactor, 0.75f);
    EXPECT_EQ(page.cboPierHeight->BackColor(), validFieldColour);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.pagesLeft.empty());
    EXPECT_TRUE(page.isLoaded());
}

TEST_F(PierInputTest, OtherUnitSystemsCaptionTheirUnitsAndFillNoLists) {
    savedPedestal();
    project.AnchorData.UnitSystem = 1;
    settings().InputUnits = 1;
    page.hWnd();
    EXPECT_EQ(page.lblLengthUnit[3]->Caption(), "(mm)");
    EXPECT_EQ(page.lblPressureUnit[0]->Caption(), "(kg/sq. cm)");
    EXPECT_EQ(page.lblUnitWeight->Caption(), "(kg/cu. m)");
    EXPECT_EQ(page.cboPierDimX->ListCount(), 0);
    EXPECT_EQ(page.cboRebarSize[0]->ListCount(), 0);
    EXPECT_EQ(page.cboPierDimX->Text(), "24");
}

} // namespace

namespace {

TEST_F(PierInputTest, TabMovesTheFocusAndTheEditingKeysWorkInEveryNumberBox) {
    page.Show();
    page.cboConcreteCompressiveStrength->setFocus();
    ASSERT_TRUE(hasFocus(page, page.cboConcreteCompressiveStrength));
    // Ctrl+A selects the old value, so retyping replaces it (it once gave 30004000).
    press(page, Qt::Key_A, Qt::ControlModifier);
    typeKeys(page, "4000");
    EXPECT_EQ(page.cboConcreteCompressiveStrength->Text(), "4000");
    EXPECT_EQ(concrete().CompressiveStrength, 4000.0f);
    // "48", Tab, "7": the 7 goes to the next box in the page's order.
    press(page, Qt::Key_End);
    press(page, Qt::Key_Backspace);
    press(page, Qt::Key_Backspace);
    typeKeys(page, "48");
    press(page, Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(page, page.cboClearCover));
    press(page, Qt::Key_A, Qt::ControlModifier);
    typeKeys(page, "7");
    EXPECT_EQ(page.cboConcreteCompressiveStrength->Text(), "4048");
    EXPECT_EQ(page.cboClearCover->Text(), "7");
    press(page, Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(page, page.cboConcreteUnitWeight));
    press(page, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(hasFocus(page, page.cboClearCover));

    // Cut, paste, Home, Delete and the arrows, as in any text box.
    page.cboPierHeight->setFocus();
    typeKeys(page, "36");
    press(page, Qt::Key_A, Qt::ControlModifier);
    press(page, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(page.cboPierHeight->Text(), "");
    EXPECT_EQ(QApplication::clipboard()->text(), "36");
    press(page, Qt::Key_V, Qt::ControlModifier);
    press(page, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.cboPierHeight->Text(), "3636");
    press(page, Qt::Key_Home);
    press(page, Qt::Key_Delete);
    press(page, Qt::Key_Right);
    press(page, Qt::Key_Delete);
    EXPECT_EQ(page.cboPierHeight->Text(), "66");
    EXPECT_EQ(concrete().Height, 66.0f);
    // A bar count takes Tab and Ctrl+A too; a point typed into it is refused in sight until the
    // count is typed again.
    page.cboNumberRebars[0]->setFocus();
    typeKeys(page, "4.5");
    EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), invalidFieldColour);
    press(page, Qt::Key_A, Qt::ControlModifier);
    typeKeys(page, "3");
    EXPECT_EQ(page.cboNumberRebars[0]->Text(), "3");
    EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), validFieldColour);
    press(page, Qt::Key_Tab);
    EXPECT_TRUE(hasFocus(page, page.cboNumberRebars[1]));
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-keys.png"));
}

TEST_F(PierInputTest, NumbersBeyondAFloatAreRefusedAtTheField) {
    savedPedestal();
    page.Show();
    // 42 digits and 1e44 lie beyond a 32-bit float, which would hold them as infinity ("INF").
    const std::string digits42(42, '9');
    for (const std::string& text : {digits42, std::string("1e44")}) {
        SCOPED_TRACE(text);
        page.Show();
        page.cboPierHeight->setFocus();
        press(page, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromStdString(text));
        press(page, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(page.cboPierHeight->Text(), text);
        EXPECT_EQ(concrete().Height, 36.0f) << "nothing stored";
        shell.messages.clear();
        ASSERT_TRUE(page.Unload());
        // Named with its box, as a height of 0 is (once the general line alone).
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      invalidInput + "\r\rMember Height (H) or Thickness (T) is " + text +
                      ", which the design cannot use: enter a number above 0."});
        EXPECT_EQ(page.cboPierHeight->BackColor(), invalidFieldColour);
        EXPECT_EQ(concrete().Height, 36.0f);
        EXPECT_TRUE(std::isfinite(concrete().Height));
        page.hWnd();
        EXPECT_EQ(page.cboPierHeight->Text(), "36") << "the stored height comes back";
    }
}

TEST_F(PierInputTest, OnlyAcceptedNumbersBecomeTheNewProjectsDefaults) {
    remember("ConcOptions", "ConcCover", "abc"); // an older version saved whatever was typed
    page.Show();
    EXPECT_EQ(page.cboClearCover->Text(), "3") << "a stored text that is no number";
    struct Case {
        platform::ComboBox* box;
        const char *section, *key;
    };
    const Case boxes[] = {{page.cboConcreteCompressiveStrength, "ConcOptions", "ConcCompStrength"},
                          {page.cboConcreteUnitWeight, "ConcOptions", "ConcUnitWt"},
                          {page.cboClearCover, "ConcOptions", "ConcCover"},
                          {page.cboRebarYieldStrength, "RebarOptions", "YieldStrength"}};
    for (const Case& c : boxes) {
        SCOPED_TRACE(c.key);
        const std::string before = c.box->Text();
        EXPECT_EQ(setting(c.section, c.key), before);
        for (const char* pasted : {"letters", "0", "1e44"}) {
            c.box->setFocus();
            press(page, Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(pasted);
            press(page, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(c.box->Text(), pasted);
            EXPECT_EQ(setting(c.section, c.key), before) << pasted;
        }
        press(page, Qt::Key_A, Qt::ControlModifier);
        typeKeys(page, "45");
        EXPECT_EQ(setting(c.section, c.key), "45");
        press(page, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText("letters");
        press(page, Qt::Key_V, Qt::ControlModifier);
    }
    // Leaving with letters in every box keeps the typed 45 as the defaults, and File > New
    // starts from them.
    EXPECT_TRUE(page.Unload());
    for (const Case& c : boxes)
        EXPECT_EQ(setting(c.section, c.key), "45") << c.key;
    project = kelvarin::ProjectData{};
    SetUp();
    page.hWnd();
    for (const Case& c : boxes)
        EXPECT_EQ(c.box->Text(), "45") << c.key;
    EXPECT_EQ(settings().ConcreteStrength, 45.0f);
}

TEST_F(PierInputTest, ViewCaptionsStartAsDesignedOnEveryLoad) {
    savedPedestal();
    project.AnchorLocation = 1; // anchors in a side face: the views swap
    page.hWnd();
    EXPECT_EQ(page.lblPicture[0]->text(), "ELEVATION");
    EXPECT_EQ(page.lblPicture[1]->text(), "PLAN");
    ASSERT_TRUE(page.Unload());
    // File > New: no member to draw yet, the anchors on top.
    project = kelvarin::ProjectData{};
    SetUp();
    page.hWnd();
    EXPECT_TRUE(page.optAnchLocation[0]->Value());
    EXPECT_EQ(page.lblPicture[0]->text(), "PLAN");
    EXPECT_EQ(page.lblPicture[1]->text(), "ELEVATION");
}

TEST_F(PierInputTest, BarsAndTiesAreDrawnAsANewMemberIsEntered) {
    buildBarTables();
    page.Show();
    const auto circles = [&] {
        int n = 0;
        for (const auto& item : page.Picture1->displayList())
            n += item.kind == platform::DrawnKind::Circle ? 1 : 0;
        return n;
    };
    for (auto [box, text] : {std::pair{page.cboPierHeight, "36"},
                             {page.cboPierDimX, "24"},
                             {page.cboPierDimZ, "24"}}) {
        box->setFocus();
        typeKeys(page, text);
    }
    const int withoutBars = circles();
    pick(page.cboRebarSize[0], "8");
    pick(page.cboRebarSize[1], "4");
    for (auto [box, text] :
         {std::pair{page.cboNumberRebars[0], "3"}, {page.cboNumberRebars[1], "3"}}) {
        box->setFocus();
        typeKeys(page, text);
    }
    // 2 x (3 + 3) - 4 = 8 bars, drawn before the page is ever left.
    EXPECT_EQ(bars().TotalBars, 8);
    EXPECT_EQ(bars().LongBarSize, 8);
    EXPECT_EQ(bars().TieBarSize, 4);
    EXPECT_EQ(circles(), withoutBars + 8);
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-new-member-bars.png"));
}

TEST_F(PierInputTest, AWallKeepsNoPhantomBarsOfAnEarlierPedestal) {
    savedPedestal(); // 4 and 3 bars a face: 10 bars
    page.Show();
    pick(page.lstMemberType, "Wall");
    page.cboNumberRebars[0]->setFocus();
    press(page, Qt::Key_A, Qt::ControlModifier);
    typeKeys(page, "12"); // the vertical bar spacing
    EXPECT_EQ(bars().BarsXFace, 12);
    EXPECT_EQ(bars().TotalBars, 0) << "a spacing places no bars; once 2 x (12 + 3) - 4 = 26";
    ASSERT_TRUE(page.Unload());
    EXPECT_EQ(bars().TotalBars, 0);
    EXPECT_EQ(bars().BarCoords.size(), 1u);
    EXPECT_EQ(kelvarin::geometry::PlacedBarCount(project.AnchorData), 0);
}

// A wall's vertical bar spacing is stored as a whole number (the project keeps it in the 16-bit
// count of the first bar box, and the sketches lay the bars out by it). Typed key by key, a
// decimal spacing shows its point in the refused colour and lays out nothing of what follows the
// point: "7.5" once became 75 and "0.0001" became 1. Leaving names the box and what it holds.
TEST_F(PierInputTest, ADecimalBarSpacingIsRefusedInSightNotReadWithoutItsPoint) {
    const std::string unusable = "Vertical Rebar Spacing is %, which the design cannot use: enter "
                                 "a whole number up to 32767.";
    struct Case {
        const char* typed;
        std::int16_t kept; // what the keys before the point laid out, or the wall's 12
    };
    const Case cases[] = {{"7.5", 7}, {"0.0001", 12}};
    ASSERT_TRUE(memberfixtures::reinforcedDesign(project));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        memberfixtures::wall(project); // spacing 12
        shell.messages.clear();
        page.Show();
        ASSERT_TRUE(testsupport::activateWindow(page));
        ASSERT_EQ(page.Label12[0]->Caption(), "Vertical Rebar Spacing:");
        page.cboNumberRebars[0]->setFocus();
        press(page, Qt::Key_A, Qt::ControlModifier);
        for (const char* key = c.typed; *key; ++key)
            QTest::keyClick(page.focusWidget(), *key);
        EXPECT_EQ(page.cboNumberRebars[0]->Text(), c.typed);
        EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), invalidFieldColour);
        EXPECT_EQ(bars().BarsXFace, c.kept);
        ASSERT_TRUE(page.Unload());
        std::string named = unusable;
        named.replace(named.find('%'), 1, c.typed);
        EXPECT_EQ(shell.messages, std::vector<std::string>{invalidInput + "\r\r" + named});
        EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), invalidFieldColour);
        EXPECT_EQ(bars().BarsXFace, c.kept) << "not rounded on leaving either";
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-wall-decimal-spacing.png"));
}

// A bar count beyond 16 bits is refused as it is entered and, on leaving, by its box's name and
// what it holds; once only "There was an error saving the structure" was told, naming nothing.
TEST_F(PierInputTest, ABarCountBeyondSixteenBitsIsNamedWithWhatItHolds) {
    savedPedestal();
    page.Show();
    ASSERT_TRUE(testsupport::activateWindow(page));
    page.cboNumberRebars[0]->setFocus();
    press(page, Qt::Key_A, Qt::ControlModifier);
    QApplication::clipboard()->setText("1000000000000");
    press(page, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(page.cboNumberRebars[0]->Text(), "1000000000000");
    EXPECT_EQ(page.cboNumberRebars[0]->BackColor(), invalidFieldColour);
    EXPECT_EQ(bars().BarsXFace, 4);
    ASSERT_TRUE(page.Unload());
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{invalidInput +
                                       "\r\rNo. of Bars in X-Face is 1000000000000, which the "
                                       "design cannot use: enter a whole number up to 32767."});
    EXPECT_EQ(shell.pagesLeft, (Marks{{"Member Geometry", false}}));
    EXPECT_EQ(bars().BarsXFace, 4);
}

} // namespace
