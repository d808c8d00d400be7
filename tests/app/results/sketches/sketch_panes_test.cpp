// The two result sketch panes: which page each draws for the selected node and with which
// governing mode, how the picture is placed in the pane, the redraw on resize, the legend and
// notes cleared on every redraw, and a picture of both panes for a person to look at.

#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/results/sketches/sketch_panes.h"
#include "engine/model/anchor_group.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvarin::results;
using platform::DrawnKind;

namespace {

// A pixel is 15 twips; a placed picture is within a pixel of its share.
constexpr double onePixel = 15;

class SketchPanes : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        kelvarin::programState().ResultsAvailable = kelvarin::flagTrue; // as after a run
        auto& group = kelvarin::designResults().GroupCapacityResults;
        group.GoverningTensionMode = "TENSILECONCBREAKOUT";
        group.GoverningShearMode = "PRYOUT";
        auto& props = kelvarin::projectData().AnchorData.AnchorProps;
        props.resize(2);
        props[1].AnchorKind = "Headed Bolt";
        for (ResultSketchPane* pane :
             {static_cast<ResultSketchPane*>(&top), static_cast<ResultSketchPane*>(&bottom)}) {
            pane->SelectedNodeCaption = [this] { return node; };
            pane->resize(760, 257);
        }
    }
    void TearDown() override { testsupport::freshProgram(); }

    testsupport::FakeShell shell;
    std::string node = failureModeNode;
    frmGraphicalResults top{kelvarin::projectData()};
    frmShearResult bottom{kelvarin::projectData()};
};

} // namespace

TEST_F(SketchPanes, FailureModeDrawsEachSidesGoverningModeOnAPictureFillingThePane) {
    top.Load();
    bottom.Load();
    for (ResultSketchPane* pane :
         {static_cast<ResultSketchPane*>(&top), static_cast<ResultSketchPane*>(&bottom)}) {
        SCOPED_TRACE(pane->Caption());
        const auto& p = *pane->Picture1;
        EXPECT_NEAR(p.Width(), 0.975 * pane->ScaleWidth(), onePixel);
        EXPECT_NEAR(p.Height(), 0.975 * pane->ScaleHeight(), onePixel);
        EXPECT_NEAR(p.Left(), (pane->ScaleWidth() - p.Width()) / 2, onePixel);
        EXPECT_NEAR(p.Top(), (pane->ScaleHeight() - p.Height()) / 2, onePixel);
        // The sketch is sized from the picture it is drawn in.
        EXPECT_FLOAT_EQ(pane->sketchState().rBoltDia, static_cast<float>(0.05 * p.ScaleWidth()));
        EXPECT_FALSE(sketchfixtures::failureBoxes(p).empty());
        EXPECT_EQ(pane->sketchState().lFailureColor, failureColour);
    }
    EXPECT_EQ(top.sketchState().sFailureMode, "TENSILECONCBREAKOUT");
    EXPECT_EQ(bottom.sketchState().sFailureMode, "PRYOUT");
    EXPECT_FALSE(top.picLegend->isVisible());
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(SketchPanes, TensionNoAnchorCanCarryNamesNoModeAndDrawsNoFailure) {
    // The footing whose anchors 3 and 4 resist no tension: the live load's tension falls where
    // no anchor can carry it, in combinations 1 and 2, whose ratio (999) governs: the last of
    // them, as in the workbook's basis (it read combination 1 and note 1 here). No mode failed
    // there: the page says the combination is not carried and why, names no mode or equation,
    // and draws the bolt under its load without a failure surface.
    ASSERT_TRUE(resultfixtures::run(resultfixtures::notCarriedGrid()));
    top.Load();
    const auto& p = *top.Picture1;
    std::vector<std::string> printed;
    for (const auto& item : sketchfixtures::itemsOf(p, DrawnKind::Text))
        printed.push_back(item.text);
    EXPECT_EQ(printed, (std::vector<std::string>{"Nu", "Governing Tensile Failure Mode:",
                                                 "Not carried, see note 2",
                                                 "No anchor resists this tension",
                                                 "Load Combination 2: 1.2D + 1.0L + 1.6W"}));
    EXPECT_EQ(resultfixtures::engine().Anchors()->GoverningTensileLoadComb(), 2);
    for (const auto& item : p.displayList()) {
        if (item.kind != DrawnKind::Text) {
            EXPECT_NE(item.color, failureColour) << "a failure surface";
        }
    }
    EXPECT_TRUE(sketchfixtures::failureBoxes(p).empty());
    const QImage picture = top.grab().toImage();
    const auto path = testsupport::testOutputDir() / "frmGraphicalResults-not-carried.png";
    EXPECT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
}

TEST_F(SketchPanes, ResizingRedrawsAtTheNewSize) {
    top.Load();
    top.show(); // a hidden window gets its resize late
    const float before = top.sketchState().rBoltDia;
    const auto itemsBefore = top.Picture1->displayList().size();
    top.resize(1000, 300);
    const float after = top.sketchState().rBoltDia;
    EXPECT_GT(after, before);
    EXPECT_FLOAT_EQ(after, static_cast<float>(0.05 * top.Picture1->ScaleWidth()));
    // Drawn afresh, not over the old drawing.
    EXPECT_LT(top.Picture1->displayList().size(), 2 * itemsBefore);
}

TEST_F(SketchPanes, EachNodeChoosesItsModeAndPicture) {
    // The top pane's plans are square, as high as 0.975 of the pane; the bottom pane always
    // fills 0.975 of its width and height.
    struct Case {
        const char* node;
        const char* topMode;
        const char* bottomMode;
        bool topSquare;
    };
    for (const Case c :
         {Case{failureModeNode, "TENSILECONCBREAKOUT", "PRYOUT", false},
          Case{tensileCapacityNode, "TENSILECONCBREAKOUT", "TENSILECONCBREAKOUT", true},
          Case{shearCapacityNode, "PRYOUT", "PRYOUT", true}}) {
        SCOPED_TRACE(c.node);
        node = c.node;
        top.Unload();
        bottom.Unload();
        top.Load();
        bottom.Load();
        EXPECT_EQ(top.sketchState().sFailureMode, c.topMode);
        EXPECT_EQ(bottom.sketchState().sFailureMode, c.bottomMode);
        const double side = 0.975 * top.ScaleHeight();
        EXPECT_NEAR(top.Picture1->Height(), side, onePixel);
        EXPECT_NEAR(top.Picture1->Width(), c.topSquare ? side : 0.975 * top.ScaleWidth(), onePixel);
        EXPECT_NEAR(top.Picture1->Left(), (top.ScaleWidth() - top.Picture1->Width()) / 2, onePixel);
        EXPECT_NEAR(bottom.Picture1->Width(), 0.975 * bottom.ScaleWidth(), onePixel);
        EXPECT_NEAR(bottom.Picture1->Height(), 0.975 * bottom.ScaleHeight(), onePixel);
    }
}

TEST_F(SketchPanes, EveryRedrawClearsNotesLegendAndPicture) {
    top.Load();
    // What a plan page leaves beside the picture and in it.
    top.Surface().CurrentX = 100;
    top.Surface().Print("Notes:");
    top.picLegend->show();
    ASSERT_FALSE(top.Surface().displayList().empty());

    for (const char* other : {failureModeNode, "Anchor Layout"}) {
        SCOPED_TRACE(other);
        node = other;
        top.DrawSelectedResult();
        bottom.DrawSelectedResult();
        EXPECT_TRUE(top.Surface().displayList().empty());
        EXPECT_TRUE(top.picLegend->isHidden());
    }
    // Another node: both pictures stay cleared, the bottom one still placed.
    EXPECT_TRUE(top.Picture1->displayList().empty());
    EXPECT_TRUE(bottom.Picture1->displayList().empty());
    EXPECT_NEAR(bottom.Picture1->Width(), 0.975 * bottom.ScaleWidth(), onePixel);

    // Without a document window to ask there is no node: nothing drawn, nothing reported.
    top.SelectedNodeCaption = nullptr;
    top.DrawSelectedResult();
    EXPECT_TRUE(top.Picture1->displayList().empty());
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(SketchPanes, NoRunDrawsNoBoltOnlyTheTextBlock) {
    kelvarin::designResults() = kelvarin::DesignResults{};
    top.Load();
    bottom.Load();
    for (ResultSketchPane* pane :
         {static_cast<ResultSketchPane*>(&top), static_cast<ResultSketchPane*>(&bottom)}) {
        SCOPED_TRACE(pane->Caption());
        std::vector<std::string> texts;
        for (const auto& item : pane->Picture1->displayList()) {
            EXPECT_EQ(item.kind, DrawnKind::Text);
            texts.push_back(item.text);
        }
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[1], "None");
    }
}

TEST_F(SketchPanes, LegendHoldsItsThreeEntries) {
    const struct {
        std::size_t shape, label;
        platform::Color fill;
        const char* text;
    } entries[] = {
        {0, 3, {0, 255, 0}, "Anchors"},
        {2, 1, {255, 0, 0}, "Proposed rebar arrangement to transfer tensile/shear forces"},
        {3, 0, {0, 0, 0}, "Existing rebar arrangement"}};
    for (const auto& e : entries) {
        ASSERT_NE(top.Shape1[e.shape], nullptr);
        ASSERT_NE(top.Label5[e.label], nullptr);
        EXPECT_EQ(top.Shape1[e.shape]->Kind(), platform::ShapeKind::Circle);
        EXPECT_EQ(top.Shape1[e.shape]->FillColor(), e.fill);
        EXPECT_NEAR(top.Shape1[e.shape]->Width(), 135, onePixel);
        EXPECT_EQ(top.Label5[e.label]->text().toStdString(), e.text);
    }
    EXPECT_EQ(top.picLegend->BorderStyle(), platform::BorderStyle::None);
}

TEST_F(SketchPanes, PictureOfBothPanes) {
    // For a person to look at: the two panes one above the other, as the document shows them.
    kelvarin::designResults().GroupCapacityResults.GoverningShearMode = "SHEARCONCBREAKOUT";
    top.Load();
    bottom.Load();
    const QImage upper = top.grab().toImage();
    const QImage lower = bottom.grab().toImage();
    QImage both(std::max(upper.width(), lower.width()), upper.height() + lower.height(),
                QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, upper);
    painter.drawImage(0, upper.height(), lower);
    painter.end();
    const auto path = testsupport::testOutputDir() / "frmGraphicalResults-frmShearResult.png";
    ASSERT_TRUE(both.save(QString::fromStdString(path.string()), "PNG"));
}
