// The interaction ratios page over runs of the result fixtures: its rows, the strict "No Good"
// checks of tension, shear and the combined interaction, a failing combination, a shear across
// that leaves the breakout parallel to the near edge as it is, and the fill that stops before any
// run or at a combination the run did not have.

#include "app/results/tables/frmanchorgroup.h"

#include "app/data/project_data.h"
#include "app/design/design_results.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/grid/grid.h"
#include "platform/units/twips.h"
#include "platform/widgets/widgets.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_test.h"
#include "testsupport.h"
#include "window_picture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvarin {
namespace {

using namespace resultfixtures;
using platform::Grid;
using results::valueText;

constexpr platform::OleColour kRed = platform::rgb(255, 0, 0);
// A cell's text margins and grid line, in pixels.
constexpr int kCellMargins = 7;

class InteractionPage : public ResultPageTest {
protected:
    static Grid& tension(frmAnchorGroup& page) { return *page.vaSpreadComb[1]; }
    static Grid& shear(frmAnchorGroup& page) { return *page.vaSpreadComb[0]; }
};

// The axial load of factored combination id as the run resolved it onto the group.
float& resolvedCombinationLoad(long id) {
    return engine().ResolvedUltimateLoads()->Item(id)->Axial;
}

TEST_F(InteractionPage, RowsOfEveryCombination) {
    runOrFail(castInGrid());
    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    auto& r = groupCapacity(2);
    r.GovernTensileCapacity = 20.5f;
    r.GovernShearCapacityX = 3.25f;
    r.ShearInteractionRatioX = 0.125f;
    r.GovernShearCapacityZ = 4.75f;
    r.ShearInteractionRatioZ = 0.375f;
    designResults().UltimateTensionRatios.at(2) = 0.6875f;
    designResults().UltimateInteractionSums.at(2) = 1.1875f;
    auto page = loadedPage<frmAnchorGroup>();

    EXPECT_EQ(tension(*page).MaxRows(), 2);
    EXPECT_EQ(shear(*page).MaxRows(), 2);
    EXPECT_EQ(tension(*page).Text(1, 0), "Load Combination");
    EXPECT_EQ(shear(*page).Text(8, 0), "Tension Shear Combined Interaction Ratio");
    // The axial load with the engine's sign and the capacity negated beside it.
    EXPECT_EQ(rowTexts(tension(*page), 2),
              (std::vector<std::string>{"1.2D + 1.6L + 0.5S", "-14.000", "-20.500", "0.688", ""}));
    // The combination's own shears; the allowable ratio in the general format.
    EXPECT_EQ(rowTexts(shear(*page), 2),
              (std::vector<std::string>{"1.2D + 1.6L + 0.5S", "1.000", "3.250", "0.125", "1.000",
                                        "4.750", "0.375", "1.188", "1.2", ""}));
    EXPECT_EQ(shear(*page).Text(1, 1), "1.2D + 1.6L");
    // The tension grid sits under its heading.
    EXPECT_EQ(tension(*page).x(), shear(*page).x());
    EXPECT_GT(tension(*page).y(), page->lblLoadComb[1]->geometry().bottom());
    EXPECT_LT(tension(*page).y(), page->lblLoadComb[1]->geometry().bottom() + 12);
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorGroup.png"));

    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1;
    page->Unload();
    page->Load();
    EXPECT_EQ(shear(*page).Text(9, 1), "1");
}

TEST_F(InteractionPage, NoGoodOnlyWhereALoadStrictlyExceedsItsCapacity) {
    // Combination 1 of the grid: axial -10, shear X 2, shear Z 0.
    struct Case {
        const char* name;
        std::function<void()> edit;
        bool tensionFails, shearFails;
    } cases[] = {
        {"capacity equal to the tensile load", [] { groupCapacity(1).GovernTensileCapacity = 10; },
         false, false},
        {"capacity below the tensile load", [] { groupCapacity(1).GovernTensileCapacity = 8; },
         true, false},
        {"compression",
         [] {
             groupCapacity(1).GovernTensileCapacity = 1;
             groupCapacity(1).GovernShearCapacityX = 2;
             resolvedCombinationLoad(1) = 10;
         },
         false, false},
        {"shear X equal", [] { groupCapacity(1).GovernShearCapacityX = 2; }, false, false},
        {"shear X of -5 on 4",
         [] {
             projectData().Designs.Items[1].UltimateCombs[1].ShearX = -5;
             groupCapacity(1).GovernShearCapacityX = 4;
         },
         false, true},
        {"shear Z above",
         [] {
             projectData().Designs.Items[1].UltimateCombs[1].ShearZ = 3;
             groupCapacity(1).GovernShearCapacityZ = 2.5f;
         },
         false, true},
        {"interaction sum equal", [] { designResults().UltimateInteractionSums.at(1) = 1.2f; },
         false, false},
        {"interaction sum above", [] { designResults().UltimateInteractionSums.at(1) = 1.21f; },
         false, true},
        {"every check fails",
         [] {
             groupCapacity(1).GovernTensileCapacity = 1;
             groupCapacity(1).GovernShearCapacityX = 1;
             designResults().UltimateInteractionSums.at(1) = 5;
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runOrFail(castInGrid());
        projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        // Checks other than the one of the case pass.
        groupCapacity(1).GovernTensileCapacity = 50;
        groupCapacity(1).GovernShearCapacityX = 50;
        groupCapacity(1).GovernShearCapacityZ = 50;
        designResults().UltimateInteractionSums.at(1) = 0.5f;
        c.edit();
        auto page = loadedPage<frmAnchorGroup>();
        EXPECT_EQ(tension(*page).Text(5, 1), c.tensionFails ? "No Good" : "");
        EXPECT_EQ(shear(*page).Text(10, 1), c.shearFails ? "No Good" : "");
        if (c.tensionFails) {
            EXPECT_EQ(tension(*page).ForeColor(5, 1), kRed);
        }
        if (c.shearFails) {
            EXPECT_EQ(shear(*page).ForeColor(10, 1), kRed);
        }
    }
}

TEST_F(InteractionPage, FailingCombinationIsNoGoodAndALaterPassingLoadClearsIt) {
    runOrFail(castInGrid());
    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    failCombination(2);
    auto page = loadedPage<frmAnchorGroup>();
    EXPECT_EQ(tension(*page).Text(3, 2), "0.000");
    EXPECT_EQ(tension(*page).Text(4, 2), "999.000");
    EXPECT_EQ(tension(*page).Text(5, 2), "No Good");
    EXPECT_EQ(shear(*page).Text(10, 2), "No Good");

    // The same page after a run that passes: no remark stays from the load before.
    page->Unload();
    runOrFail(castInGrid());
    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    page->Load();
    ASSERT_LT(design::lastRun().interactionSum(2), 1.2f);
    EXPECT_EQ(tension(*page).Text(5, 2), "");
    EXPECT_EQ(shear(*page).Text(10, 2), "");
    EXPECT_EQ(shear(*page).ForeColor(10, 2), 0);
}

TEST_F(InteractionPage, AShearAcrossLeavesTheBreakoutParallelToTheNearEdge) {
    // Two 3/4 in headed bolts, hef 8, at X = -3 and +3, 2 in from the +Z face of a 60 x 21.5 x
    // 24 in pedestal, cracked; 6 kips of shear toward -X with 2 toward -Z, allowable ratio 1.2.
    // The X shear runs along the +Z edge 2 in away, whichever way the Z shear points
    // (D.6.2.1(c)): Avc = (3 + 6 + 3) x 3 = 36, Avco = 4.5 x 2^2 = 18, Vb = 7 (6/0.75)^0.2
    // sqrt(0.75) sqrt(4000) 2^1.5 / 1000 = 1.6437, Vcbg = 36/18 x 1.6437 = 3.2874, parallel
    // 2 x 3.2874 x 0.70 = 4.602 below the perpendicular 8.455: 6 / 4.602 = 1.304, "No Good".
    // Before, the Z shear toward the far face turned the parallel check there (65.087), the X
    // ratio read 6 / 8.455 = 0.710 and the row passed.
    Connection c;
    c.pattern = 2;
    c.anchors = {{-3, 8.75f}, {3, 8.75f}};
    c.width = 60;
    c.length = 21.5f;
    c.height = 24;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", 0, -6, -2}};
    runOrFail(c);
    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    auto page = loadedPage<frmAnchorGroup>();
    EXPECT_EQ(shear(*page).Text(3, 1), "4.602");
    EXPECT_EQ(shear(*page).Text(4, 1), "1.304");
    EXPECT_EQ(shear(*page).Text(10, 1), "No Good");
}

TEST_F(InteractionPage, FillStopsAtTheFirstMissingRunValueAndIsReported) {
    writeProject(castInGrid());
    auto page = loadedPage<frmAnchorGroup>();
    EXPECT_EQ(tension(*page).MaxRows(), 2);
    EXPECT_EQ(tension(*page).Text(1, 1), "1.2D + 1.6L");
    EXPECT_EQ(tension(*page).Text(2, 1), "");
    EXPECT_EQ(tension(*page).Text(1, 2), "");
    // The shear grid shows the design's two combinations, empty (once the 500 rows the window
    // was drawn with, which made a page read by the accessibility bus take seconds).
    EXPECT_EQ(shear(*page).MaxRows(), 2);
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("PopulateTables", "frmAnchorGroup"));

    // A combination added after a run stops the fill at its first engine value.
    runOrFail(windGrid());
    auto& design = projectData().Designs.Items[1];
    design.UltimateCombCount = 2;
    design.UltimateCombs.resize(3);
    design.UltimateCombs[2].Name = "Added later";
    page->Unload();
    page->Load();
    EXPECT_EQ(tension(*page).Text(4, 1), valueText(design::lastRun().tensionRatio(1)));
    EXPECT_EQ(tension(*page).Text(1, 2), "Added later");
    EXPECT_EQ(tension(*page).Text(2, 2), "");
    EXPECT_EQ(shear(*page).MaxRows(), 2);
    EXPECT_EQ(shear(*page).Text(1, 1), "");
    EXPECT_EQ(shell.reports.size(), 2u);
}

TEST_F(InteractionPage, SaysWhyACombinationNoAnchorLeftCanCarryFails) {
    // The 2 x 2 grid at 6 in with the row at Z = -3 (anchors 1 and 2) set not to resist tension:
    // every combination pulls all four anchors at the group's centroid, and anchors 3 and 4 on
    // the line Z = 3 cannot carry the axial load's moment about it. Both combinations fail
    // whatever their strengths: no capacity, and in place of a combined ratio the note that says
    // why, numbered, under the tension grid, which makes room.
    Connection c = castInGrid();
    c.notResistingTension = {1, 2};
    runOrFail(c);
    auto page = loadedPage<frmAnchorGroup>();
    for (int row : {1, 2}) {
        const std::string note = "Not carried, see note " + std::to_string(row);
        EXPECT_EQ(tension(*page).Text(3, row), "0.000") << row;
        EXPECT_EQ(tension(*page).Text(4, row), "999.000") << row;
        EXPECT_EQ(tension(*page).Text(5, row), note) << row;
        EXPECT_EQ(tension(*page).ForeColor(5, row), kRed) << row;
        EXPECT_EQ(shear(*page).Text(8, row), frmAnchorGroup::kNotCarried) << row;
        EXPECT_EQ(shear(*page).Text(10, row), note) << row;
        EXPECT_EQ(shear(*page).ForeColor(10, row), kRed) << row;
        // Whole in both grids, the note's number in view (the shear grid's read "see no...").
        for (Grid* grid : {&tension(*page), &shear(*page)}) {
            const int column = grid->MaxCols();
            EXPECT_LE(QFontMetrics(grid->cellFont(column, row))
                          .horizontalAdvance(QString::fromStdString(note)),
                      grid->columnWidth(column) - kCellMargins)
                << row;
        }
    }
    EXPECT_FALSE(page->scrLoadSharing->isHidden());
    EXPECT_EQ(page->lblLoadSharing->Caption(),
              "Note 1. Combination 1: the tension of the axial load falls on anchors 1 and 2, "
              "which are set not to resist tension, and no other anchor can carry it (no tension "
              "capacity).\nNote 2. Combination 2: the tension of the axial load falls on anchors "
              "1 and 2, which are set not to resist tension, and no other anchor can carry it (no "
              "tension capacity).");
    EXPECT_LE(tension(*page).geometry().bottom(), page->scrLoadSharing->geometry().top());
    EXPECT_LT(page->scrLoadSharing->geometry().bottom(),
              page->lblInteractionRatio->geometry().top());
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorGroup-not-carried.png"));

    // Every anchor resisting again: nothing to say, and the grid has its room back.
    writeProject(castInGrid());
    ASSERT_TRUE(design::RunDesign());
    page->Unload();
    page->Load();
    EXPECT_TRUE(page->scrLoadSharing->isHidden());
    EXPECT_EQ(tension(*page).Text(5, 1), "");
    EXPECT_EQ(shear(*page).Text(8, 1), valueText(design::lastRun().interactionSum(1)));

    // The footing whose anchors 3 and 4 resist no tension: the live load's combinations (1 and 2)
    // are not carried, wind alone (3) pulls no anchor and keeps its ratios.
    runOrFail(notCarriedGrid());
    projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
    page->Unload();
    page->Load();
    // The axial load of a row not carried is the combination's own, -12.8 kips (it read -19.2,
    // the tension of the sharing refused); wind alone has none.
    EXPECT_EQ(tension(*page).Text(2, 1), "-12.800");
    EXPECT_EQ(tension(*page).Text(2, 2), "-8.000");
    EXPECT_EQ(tension(*page).Text(2, 3), "0.000");
    EXPECT_EQ(tension(*page).Text(5, 2), "Not carried, see note 2");
    EXPECT_EQ(shear(*page).Text(8, 2), frmAnchorGroup::kNotCarried);
    EXPECT_EQ(shear(*page).Text(10, 2), "Not carried, see note 2");
    EXPECT_EQ(tension(*page).Text(5, 3), "");
    EXPECT_EQ(shear(*page).Text(8, 3), valueText(design::lastRun().interactionSum(3)));
    EXPECT_EQ(shear(*page).Text(10, 3), "");
}

// A 10 x 10 grid at 6 in in a 96 x 96 footing whose top row alone (anchors 91 to 100, on one line
// along X) resists tension, under combinations 1 to n of 2 k kips of tension at the centroid and
// 1 kip of shear: none can be carried, each with a note of its own.
Connection topRowAloneResisting(int combinations) {
    Connection c = castInGrid();
    c.alongX = c.alongZ = 10;
    c.width = c.length = 96;
    c.combinations.clear();
    for (int k = 1; k <= combinations; ++k)
        c.combinations.push_back({"1.2D + 1.6L " + std::to_string(k), -2.0f * k, 1});
    for (int id = 1; id <= 90; ++id)
        c.notResistingTension.push_back(id);
    return c;
}

TEST_F(InteractionPage, ManyNotesScrollAndLeaveTheTensionGridItsRows) {
    // A 10 x 10 grid at 6 in whose top row alone (anchors 91 to 100, on one line along X)
    // resists tension, under twelve combinations of tension at the centroid: none can be carried,
    // and twelve notes would cover the tension grid. They take at most a third of its room and
    // scroll; the grid keeps its heading and rows in view above them.
    runOrFail(topRowAloneResisting(12));
    auto page = loadedPage<frmAnchorGroup>();
    EXPECT_EQ(tension(*page).Text(5, 12), "Not carried, see note 12");
    const QRect notes = page->scrLoadSharing->geometry();
    const QRect grid = tension(*page).geometry();
    EXPECT_LE(grid.bottom(), notes.top());
    EXPECT_LT(notes.bottom(), page->lblInteractionRatio->geometry().top());
    // The heading row and at least four data rows of the grid stay in view.
    EXPECT_GE(grid.height(), platform::twipsToPixels(tension(*page).RowHeight(0) +
                                                     4 * tension(*page).RowHeight(1)));
    EXPECT_LT(notes.height(), grid.height());
    // The notes run on below what the area shows: shown, it scrolls to the last.
    page->show();
    QApplication::processEvents();
    QScrollBar& bar = *page->scrLoadSharing->verticalScrollBar();
    EXPECT_GT(bar.maximum(), 0);
    EXPECT_TRUE(page->lblLoadSharing->Caption().find("Note 12. Combination 12: ") !=
                std::string::npos);
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorGroup-many-not-carried.png"));
}

TEST_F(InteractionPage, TheNotesShowWholeLinesAndTakeTheRoomOfATallerPage) {
    // The 10 x 10 grid whose top row alone resists tension under nine combinations of tension at
    // the centroid: nine notes of four lines each, more than the notes' third of the tension
    // grid's room holds. On the page of the designed height and on a taller one (as the explorer
    // gives it), the notes show whole lines; the taller page shows every row of the grids and
    // gives the notes its room, line by line, leaving less than a line under the shear grid
    // beside the page's designed margin (once the last line showed its top half while some
    // 150 px stayed empty).
    runOrFail(topRowAloneResisting(9));
    auto page = loadedPage<frmAnchorGroup>();
    const int designed = page->height();
    // The designed margin under the shear grid: 8715 - (4800 + 3855) = 60 twips.
    const int margin = platform::twipsToPixels(60);
    for (int height : {designed, 760}) {
        SCOPED_TRACE(height);
        page->resize(page->width(), height);
        page->show();
        QApplication::processEvents();
        const int line = QFontMetrics(page->lblLoadSharing->font()).lineSpacing();
        const QRect notes = page->scrLoadSharing->geometry();
        EXPECT_EQ(page->scrLoadSharing->viewport()->height(), notes.height());
        EXPECT_EQ(notes.height() % line, 0) << notes.height() << " for lines of " << line;
        EXPECT_GT(page->lblLoadSharing->height(), notes.height()) << "the notes scroll";
        EXPECT_LE(tension(*page).geometry().bottom(), notes.top());
        EXPECT_LT(notes.bottom(), page->lblInteractionRatio->geometry().top());
        if (height > designed) {
            EXPECT_GE(tension(*page).height(), tension(*page).verticalHeader()->length());
            const int under = page->height() - shear(*page).geometry().bottom() - 1;
            EXPECT_LT(under, line + margin);
            EXPECT_GE(shear(*page).height(), shear(*page).verticalHeader()->length());
        }
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorGroup-notes-on-a-taller-page.png"));
}

} // namespace
} // namespace kelvarin
