// The "Failure Mode" pages of both sketch panes: the force arrows where they stand, the page for
// each governing keyword (bolt, surface, arrow and text block), the OK page that replaces it when
// the side passes, the bolt drawn whole on an OK page, a bonded anchor drawn in its hole, and
// pictures of the pages for a person to look at.

#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/design/design_results.h"
#include "app/results/sketches/failure_mode_pages.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/sketches/sketch_texts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvarin::results;
using namespace sketchfixtures;
using platform::DrawnItem;
using platform::DrawnKind;

namespace {

bool hasLine(const DrawingSurface& s, double x1, double y1, double x2, double y2) {
    for (const auto& l : itemsOf(s, DrawnKind::Line))
        if (std::fabs(l.x1 - x1) < tolerance && std::fabs(l.y1 - y1) < tolerance &&
            std::fabs(l.x2 - x2) < tolerance && std::fabs(l.y2 - y2) < tolerance)
            return true;
    return false;
}

const DrawnItem* textItem(const DrawingSurface& s, const std::string& text) {
    for (const auto& item : s.displayList())
        if (item.kind == DrawnKind::Text && item.text == text)
            return &item;
    return nullptr;
}

std::vector<std::string> texts(const DrawingSurface& s) {
    std::vector<std::string> out;
    for (const auto& item : itemsOf(s, DrawnKind::Text))
        out.push_back(item.text);
    return out;
}

// The measures of a label as the arrows print it: Arial 10 bold.
struct LabelSize {
    double width, height;
};
LabelSize arrowLabel(const DrawingSurface& s, const std::string& text) {
    auto probe = surfaceOf(s.ScaleWidth(), s.ScaleHeight());
    probe->Font.Name = "Arial";
    probe->Font.Size = 10;
    probe->Font.Bold = true;
    return {probe->TextWidth(text), probe->TextHeight(text)};
}

class FailureModePages : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        // The pages read the results a run leaves; each test writes those it needs.
        kelvarin::programState().ResultsAvailable = kelvarin::flagTrue;
    }
    testsupport::FakeShell shell;
    InjectedRandom random{{0.5f}};
};

} // namespace

TEST_F(FailureModePages, TensionArrowStandsOnTheBoltAxisAboveTheShaft) {
    // Top pane, 1600 x 800: x0 = 640, d = 80, L = 355, shaft top 200 - 60/4 = 185. The foot is
    // 0.05L = 17.75 above it (167.25), the tip 0.2L = 71 higher (96.25): 0.25L above the shaft
    // top. The head's sides reach 0.2d = 16 aside and 0.075L = 26.625 down.
    Elevation top;
    top.drawBolt(modes::tensileBreakout);
    DrawTensileForce(*top.picture, top.state, SketchPane::Top, 640, 200);
    const auto& p = *top.picture;
    EXPECT_TRUE(hasLine(p, 640, 167.25, 640, 96.25));
    EXPECT_TRUE(hasLine(p, 640, 96.25, 624, 122.875));
    EXPECT_TRUE(hasLine(p, 640, 96.25, 656, 122.875));
    const auto* nu = textItem(p, "Nu");
    ASSERT_NE(nu, nullptr);
    const auto label = arrowLabel(p, "Nu");
    EXPECT_NEAR(nu->x1, 640 - label.width / 2, tolerance); // centred on the axis
    EXPECT_NEAR(nu->y1, 96.25 - 1.5 * label.height, tolerance);
    EXPECT_TRUE(nu->font.Bold);
    EXPECT_EQ(nu->font.Name, "Arial");
    EXPECT_FLOAT_EQ(nu->font.Size, 10);
    EXPECT_EQ(p.DrawWidth(), 2);
    EXPECT_FALSE(p.Font.Bold);

    // The bottom pane takes the shaft top from the nut top it is given, without a bolt drawn:
    // y0 = 180, L = 335, shaft top 165, foot 165 - 16.75 = 148.25, tip 148.25 - 67 = 81.25.
    Elevation bottom(SketchPane::Bottom);
    DrawTensileForce(*bottom.picture, bottom.state, SketchPane::Bottom, 640, 180);
    EXPECT_TRUE(hasLine(*bottom.picture, 640, 148.25, 640, 81.25));
    bottom.drawBolt(modes::tensileBreakout);
    EXPECT_FLOAT_EQ(bottom.state.rShaftBottom - bottom.state.rShaftLength, 165);
}

TEST_F(FailureModePages, ShearArrowPointsRightBesideTheBolt) {
    // Starts 1.1d = 88 right of the axis (728) at 0.4L = 142 below the nut top (342); 0.2L = 71
    // long, tip at 799; the head's sides 0.075L = 26.625 back and 0.2d = 16 up and down.
    Elevation e;
    DrawShearForce(*e.picture, e.state, SketchPane::Top, 640, 200);
    const auto& p = *e.picture;
    EXPECT_TRUE(hasLine(p, 728, 342, 799, 342));
    EXPECT_TRUE(hasLine(p, 799, 342, 772.375, 358));
    EXPECT_TRUE(hasLine(p, 799, 342, 772.375, 326));
    const auto* vu = textItem(p, "Vu");
    ASSERT_NE(vu, nullptr);
    const auto label = arrowLabel(p, "Vu");
    EXPECT_NEAR(vu->x1, 799 + label.width / 2, tolerance);
    EXPECT_NEAR(vu->y1, 342 - label.height / 2, tolerance); // centred on the arrow
    EXPECT_TRUE(vu->font.Bold);
    for (const auto& l : itemsOf(p, DrawnKind::Line))
        EXPECT_EQ(l.width, 2);
}

TEST_F(FailureModePages, EachKeywordDrawsItsSurfaceArrowAndTextsInEitherPane) {
    // Each pane draws any keyword's surface and arrow, but names only its own side's modes.
    struct Case {
        const char* mode;
        const char* arrow; // none: no bolt either
        const char* topName;
        const char* bottomName;
    };
    const Case cases[] = {
        {modes::tensileSteel, "Nu", "Bolt Steel Failure", "None"},
        {modes::tensileBreakout, "Nu", "Concrete Breakout", "None"},
        {modes::pullout, "Nu", "Pullout", "None"},
        {modes::sideFaceBlowout, "Nu", "Side-face Blowout", "None"},
        {modes::shearSteel, "Vu", "None", "Bolt Steel Failure"},
        {modes::shearBreakout, "Vu", "None", "Concrete Breakout"},
        {modes::pryout, "Vu", "None", "Pryout"},
        {"", nullptr, "None", "None"},
        {"pryout", nullptr, "None", "None"}, // compared exactly
    };
    for (const auto& c : cases) {
        for (const SketchPane pane : {SketchPane::Top, SketchPane::Bottom}) {
            SCOPED_TRACE(std::string(c.mode) + (pane == SketchPane::Top ? " top" : " bottom"));
            Elevation e(pane);
            e.state.sFailureMode = c.mode;
            e.state.lFailureColor = black; // the page sets the failure colour itself
            if (pane == SketchPane::Top)
                SetTensionFailureMode(*e.picture, e.state, e.context);
            else
                SetShearFailureMode(*e.picture, e.state, e.context);
            const auto& p = *e.picture;
            EXPECT_EQ(e.state.lFailureColor, failureColour);
            const bool drawn = c.arrow != nullptr;
            EXPECT_EQ(!itemsOf(p, DrawnKind::Box).empty(), drawn); // the bolt's parts
            EXPECT_EQ(textItem(p, "Nu") != nullptr, drawn && std::string(c.arrow) == "Nu");
            EXPECT_EQ(textItem(p, "Vu") != nullptr, drawn && std::string(c.arrow) == "Vu");
            const std::string name = pane == SketchPane::Top ? c.topName : c.bottomName;
            const auto* header =
                textItem(p, pane == SketchPane::Top ? tensileModeHeader : shearModeHeader);
            ASSERT_NE(header, nullptr);
            // The block stands 6d right of the bolt axis, level with the nut top.
            EXPECT_NEAR(header->x1, e.state.rBoltX + 6 * e.state.rBoltDia, tolerance);
            EXPECT_NEAR(header->y1, e.state.rNutTop, tolerance);
            EXPECT_FLOAT_EQ(header->font.Size, 8);
            const auto* named = textItem(p, name);
            ASSERT_NE(named, nullptr);
            EXPECT_EQ(named->color, name == "None" ? black : failureColour);
            EXPECT_EQ(named->font.Bold, name != "None");
            EXPECT_TRUE(shell.reports.empty());
        }
    }
}

TEST_F(FailureModePages, OkPageShowsTheBoltTheArrowAndTheMessageOnly) {
    struct Case {
        SketchPane pane;
        const char* arrow;
        const char* message;
    };
    for (const Case c : {Case{SketchPane::Top, "Nu", "Anchors OK in tension"},
                         Case{SketchPane::Bottom, "Vu", "Anchors OK in shear"}}) {
        SCOPED_TRACE(c.message);
        Elevation e(c.pane);
        e.context.anchorsOkInTension = c.pane == SketchPane::Top;
        e.context.anchorsOkInShear = c.pane == SketchPane::Bottom;
        e.state.sFailureMode = modes::pryout; // passing: no surface, whatever governs
        if (c.pane == SketchPane::Top)
            SetTensionFailureMode(*e.picture, e.state, e.context);
        else
            SetShearFailureMode(*e.picture, e.state, e.context);
        const auto& p = *e.picture;
        EXPECT_TRUE(failureBoxes(p).empty());
        EXPECT_EQ(texts(p), (std::vector<std::string>{c.arrow, c.message}));
        const auto* message = textItem(p, c.message);
        // At x0 + 5.5d = 640 + 440, half the picture's height, in the arrow's font unbolded.
        EXPECT_NEAR(message->x1, 1080, tolerance);
        EXPECT_NEAR(message->y1, 400, tolerance);
        EXPECT_EQ(message->font.Name, "Arial");
        EXPECT_FLOAT_EQ(message->font.Size, 10);
        EXPECT_FALSE(message->font.Bold);
        EXPECT_TRUE(
            hasBox(p, 600, e.state.rNutTop - 15, 680, e.state.rNutTop - 15 + e.state.rShaftLength));
    }
    // Not passing: ShowAnchorsOK draws nothing and says so.
    Elevation e;
    EXPECT_FALSE(ShowAnchorsOK(*e.picture, e.state, e.context, false, "tension"));
    EXPECT_TRUE(e.picture->displayList().empty());
}

TEST_F(FailureModePages, ShearPassingWithSteelGoverningShowsTheShaftWhole) {
    // Shear passes, tension fails and "SHEARSTEEL" governs shear: the lower pane says "Anchors OK
    // in shear", so its bolt must not be drawn sheared through at the concrete surface.
    kelvarin::designResults().GroupCapacityResults.GoverningShearMode = modes::shearSteel;
    auto& flags = kelvarin::design::loadInteractionFlags();
    flags.AnchorsOkInTension = 0;
    flags.AnchorsOkInShear = -1;
    auto& props = kelvarin::projectData().AnchorData.AnchorProps;
    props.resize(2);
    props[1].AnchorKind = "Headed Bolt";

    frmShearResult pane(kelvarin::projectData());
    pane.SelectedNodeCaption = [] { return std::string(failureModeNode); };
    pane.resize(760, 257);
    pane.Load();
    const auto& p = *pane.Picture1;
    const auto& s = pane.sketchState();
    const float left = s.rBoltX - s.rBoltDia / 2;
    const float top = s.rNutTop - s.rNutThick / 4;
    const float breakLevel = top + s.rShaftLength / 2 + s.rNutThick / 4;
    EXPECT_TRUE(hasBox(p, left, top, left + s.rBoltDia, top + s.rShaftLength));
    EXPECT_FALSE(hasBox(p, left + s.rBoltDia / 4, top, left + 1.25 * s.rBoltDia, breakLevel));
    ASSERT_NE(textItem(p, "Anchors OK in shear"), nullptr);
    EXPECT_TRUE(failureBoxes(p).empty());

    // Shear failing as well: the steel failure page, with the shaft broken.
    flags.AnchorsOkInShear = 0;
    pane.DrawSelectedResult();
    EXPECT_TRUE(hasBox(p, left + s.rBoltDia / 4, top, left + 1.25 * s.rBoltDia, breakLevel));
    EXPECT_NE(textItem(p, "Bolt Steel Failure"), nullptr);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(FailureModePages, ABondedAnchorIsDrawnInItsHoleWithoutAHead) {
    // The bolt of the page is the group's kind: a headed bolt ends in its head (two rod diameters
    // wide, two washer thicknesses deep); a bonded anchor's rod ends in the adhesive of a hole
    // 0.4 of a rod diameter wider each side and deeper than the rod, from the concrete's surface.
    kelvarin::designResults().GroupCapacityResults.GoverningTensionMode = modes::pullout;
    kelvarin::design::loadInteractionFlags().AnchorsOkInTension = 0;
    auto& props = kelvarin::projectData().AnchorData.AnchorProps;
    props.resize(2);
    for (const char* kind : {"Headed Bolt", "Post-installed Bonded Anchor"}) {
        SCOPED_TRACE(kind);
        props[1].AnchorKind = kind;
        frmGraphicalResults pane(kelvarin::projectData());
        pane.SelectedNodeCaption = [] { return std::string(failureModeNode); };
        pane.resize(760, 257);
        pane.Load();
        const auto& p = *pane.Picture1;
        const auto& s = pane.sketchState();
        const float d = s.rBoltDia;
        const float bottom = s.rNutTop - s.rNutThick / 4 + s.rShaftLength;
        const bool bonded = std::string(kind) != "Headed Bolt";
        EXPECT_EQ(hasBox(p, s.rBoltX - s.rHeadWidth / 2, bottom, s.rBoltX + s.rHeadWidth / 2,
                         bottom + s.rHeadThick),
                  !bonded);
        const float gap = 0.4f * d;
        EXPECT_EQ(hasBox(p, s.rBoltX - d / 2 - gap, s.rNutTop + s.rShaftLength / 2,
                         s.rBoltX + d / 2 + gap, bottom + gap),
                  bonded);
        if (bonded) {
            const auto path = testsupport::testOutputDir() / "frmGraphicalResults-bonded.png";
            EXPECT_TRUE(pane.grab().toImage().save(QString::fromStdString(path.string()), "PNG"));
        }
    }
}

TEST_F(FailureModePages, PicturesOfThePages) {
    // For a person to look at: each pane failing under one mode, and passing.
    auto& props = kelvarin::projectData().AnchorData.AnchorProps;
    props.resize(2);
    props[1].AnchorKind = "Headed Bolt";
    auto& group = kelvarin::designResults().GroupCapacityResults;
    auto& flags = kelvarin::design::loadInteractionFlags();
    struct Case {
        const char* name;
        const char* tension;
        const char* shear;
        bool ok;
    };
    for (const Case c : {Case{"breakout-pryout", modes::tensileBreakout, modes::pryout, false},
                         Case{"pullout-steel", modes::pullout, modes::shearSteel, false},
                         Case{"ok", modes::tensileSteel, modes::shearSteel, true}}) {
        group.GoverningTensionMode = c.tension;
        group.GoverningShearMode = c.shear;
        flags.AnchorsOkInTension = flags.AnchorsOkInShear = c.ok ? -1 : 0;
        frmGraphicalResults top(kelvarin::projectData());
        frmShearResult bottom(kelvarin::projectData());
        for (ResultSketchPane* pane :
             {static_cast<ResultSketchPane*>(&top), static_cast<ResultSketchPane*>(&bottom)}) {
            pane->SelectedNodeCaption = [] { return std::string(failureModeNode); };
            pane->resize(760, 257);
            pane->Load();
            const std::string file =
                std::string(pane == &top ? "frmGraphicalResults" : "frmShearResult") + "-" +
                c.name + ".png";
            const auto path = testsupport::testOutputDir() / file;
            EXPECT_TRUE(pane->grab().toImage().save(QString::fromStdString(path.string()), "PNG"));
        }
    }
}
