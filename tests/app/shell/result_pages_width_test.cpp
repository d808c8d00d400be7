// The result pages at the program's usual window size (a 1280 x 800 screen, the main window
// maximised) after a run whose second combination fails on the combined interaction alone: every
// column of every result grid lies inside its grid's viewport, the failing row's combined ratio
// and its "No Good" among them, and the combination names show whole. The Interaction Ratios page
// shows numbers of ten digits whole and gives its room below to rows that would scroll.

#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/grid/grid.h"
#include "platform/units/twips.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

using namespace kelvarin::shell;

namespace {

constexpr int kFailing = 2;
// Wider than the shear grid's designed name column (2325 twips, 155 pixels).
const std::string kLongName = "1.2D + 1.6L + 0.5Lr + 0.8W + 0.2H";

class ResultPagesAtTheUsualSize : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A maximised main window on a 1280 x 800 screen (the test screen is smaller).
        main->setWindowState(platform::FormState::Normal);
        main->setGeometry(0, 0, 1280, 800);
        QApplication::processEvents();
    }

    // Tension ratio 18 / 27.762 = 0.648 and shear ratio 5.8 / 10.335 = 0.561, each below 1; their
    // sum 1.210 exceeds the allowable 1.2.
    void runFailingOnTheInteraction() {
        auto c = resultfixtures::castInGrid();
        c.combinations = {{"1.2D + 1.6L", -10, 2}, {kLongName, -18, 5.8f}};
        resultfixtures::writeProject(c);
        kelvarin::projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        kelvarin::projectData().MemberData.EnableReinfParameters = 0;
        pressRun();
        QApplication::processEvents();
        const auto run = kelvarin::design::lastRun();
        ASSERT_LT(run.tensionRatio(kFailing), 1);
        ASSERT_LT(run.shearRatio(kFailing), 1);
        ASSERT_GT(run.interactionSum(kFailing), 1.2f);
    }

    QWidget& showPage(const std::string& caption) {
        auto document = DocumentForms().Item("AD 1");
        testsupport::clickNode(*document->PVExplorer1->tree(), caption);
        QApplication::processEvents();
        return *document->PVExplorer1->upperShown();
    }
};

bool cellInView(const platform::Grid& grid, int col, int row) {
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    return !cell.isEmpty() && grid.viewport()->rect().contains(cell);
}

// The shown columns of the grid that a person cannot see whole without scrolling sideways.
std::vector<int> columnsOutOfView(const platform::Grid& grid) {
    std::vector<int> out;
    for (int c = 1; c <= grid.MaxCols(); ++c) {
        const int left = grid.columnViewportPosition(c);
        if (!grid.isColumnHidden(c) &&
            (left < 0 || left + grid.columnWidth(c) > grid.viewport()->width()))
            out.push_back(c);
    }
    return out;
}

} // namespace

TEST_F(ResultPagesAtTheUsualSize, InteractionPageShowsTheFailingCombinationsVerdict) {
    runFailingOnTheInteraction();
    QWidget& page = showPage("Interaction Ratios");
    auto grids = page.findChildren<platform::Grid*>();
    ASSERT_EQ(grids.size(), 2);
    for (platform::Grid* grid : grids) {
        EXPECT_EQ(columnsOutOfView(*grid), std::vector<int>{}) << grid->Text(1, 0);
        // The name whole in its cell, at the font the cell is drawn with.
        const QFontMetrics metrics(grid->cellFont(1, kFailing));
        EXPECT_GE(grid->columnWidth(1),
                  metrics.horizontalAdvance(QString::fromStdString(kLongName)) + 7);
    }
    const platform::Grid& shear = grids[0]->MaxCols() == 10 ? *grids[0] : *grids[1];
    EXPECT_EQ(shear.Text(10, kFailing), "No Good");
    EXPECT_TRUE(cellInView(shear, 8, kFailing));
    EXPECT_TRUE(cellInView(shear, 10, kFailing));
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorGroup-1280x800.png"));
}

TEST_F(ResultPagesAtTheUsualSize, TensionAndShearPagesShowEveryColumn) {
    runFailingOnTheInteraction();
    for (const auto& [caption, picture] :
         {std::pair{"Anchor Tension Capacity", "frmAnchorStrength-1280x800.png"},
          std::pair{"Anchor Shear Capacity", "frmShearCapacity-1280x800.png"}}) {
        SCOPED_TRACE(caption);
        QWidget& page = showPage(caption);
        for (platform::Grid* grid : page.findChildren<platform::Grid*>()) {
            EXPECT_EQ(columnsOutOfView(*grid), std::vector<int>{})
                << grid->Text(1, 2) << " " << grid->Text(2, 2);
        }
        EXPECT_TRUE(testsupport::saveWindowPicture(*main, picture));
    }
}

// The grid's data cells whose text is cut at the font it is drawn with, as "row,column".
std::vector<std::string> cellsCut(const platform::Grid& grid) {
    std::vector<std::string> cut;
    for (int row = 1; row <= grid.MaxRows(); ++row)
        for (int column = 1; column <= grid.MaxCols(); ++column) {
            const QString text = QString::fromStdString(grid.Text(column, row));
            if (QFontMetrics(grid.cellFont(column, row)).horizontalAdvance(text) + 7 >
                grid.columnWidth(column))
                cut.push_back(std::to_string(row) + "," + std::to_string(column));
        }
    return cut;
}

// Four Headed Studs In Tension (a 2 x 2 grid) with a load case of a billion kips of tension and of
// shear typed on Load Cases: the loads, capacities and ratios of Interaction Ratios show whole in
// their columns, as "###0.000" (a ratio of nine digits read "24969...").
TEST_F(ResultPagesAtTheUsualSize, InteractionPageShowsTenDigitNumbersWhole) {
    main->mnuExamples->arrayItem(1).click();
    auto document = DocumentForms().Item("AD 1");
    testsupport::clickNode(*document->PVExplorer1->tree(), "Load Cases");
    QApplication::processEvents();
    auto& grid = *dynamic_cast<platform::Grid*>(
        document->PVExplorer1->upperShown()->findChild<platform::Grid*>());
    for (const auto& [column, load] : {std::pair{1, "-1000000000"}, std::pair{2, "1000000000"}}) {
        testsupport::typeIntoCell(grid, column, 1, load);
        testsupport::keyToFocus(Qt::Key_Tab);
    }
    pressRun();
    QApplication::processEvents();
    ASSERT_TRUE(kelvarin::design::lastRun().available()) << shell.messages.front();
    QWidget& page = showPage("Interaction Ratios");
    const auto grids = page.findChildren<platform::Grid*>();
    ASSERT_EQ(grids.size(), 2);
    for (const platform::Grid* shown : grids) {
        ASSERT_GE(shown->MaxRows(), 1);
        EXPECT_EQ(cellsCut(*shown), std::vector<std::string>{}) << shown->Text(1, 0);
    }
    const platform::Grid& tension = grids[0]->MaxCols() == 5 ? *grids[0] : *grids[1];
    const std::string ratio = tension.Text(4, 1);
    EXPECT_GE(ratio.size(), std::string("10000000.000").size()) << ratio;
    EXPECT_EQ(ratio, kelvarin::results::valueText(kelvarin::design::lastRun().tensionRatio(1)));
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorGroup-ten-digits.png"));
}

// Twelve combinations on the 2 x 2 grid: the tension grid's twelve rows scrolled behind its scroll
// bar while the page stood empty below the shear grid. The tension grid takes the room it needs,
// the shear heading and grid moving down, and the shear grid takes what the page has left.
TEST_F(ResultPagesAtTheUsualSize, InteractionPageGivesItsRoomBelowToRowsThatScroll) {
    auto c = resultfixtures::castInGrid();
    c.combinations.clear();
    for (int k = 1; k <= 12; ++k)
        c.combinations.push_back({"1.2D + 1.6L " + std::to_string(k), -1.0f * k, 1});
    resultfixtures::writeAppliedProject(c);
    pressRun();
    QApplication::processEvents();
    ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();
    QWidget& page = showPage("Interaction Ratios");
    const auto grids = page.findChildren<platform::Grid*>();
    ASSERT_EQ(grids.size(), 2);
    const platform::Grid& tension = grids[0]->MaxCols() == 5 ? *grids[0] : *grids[1];
    const platform::Grid& shear = grids[0]->MaxCols() == 5 ? *grids[1] : *grids[0];
    ASSERT_EQ(tension.MaxRows(), 12);
    for (int row = 1; row <= 12; ++row)
        for (int column : {1, 5})
            EXPECT_TRUE(cellInView(tension, column, row)) << row << "," << column;
    EXPECT_FALSE(tension.verticalScrollBar()->isVisible());
    EXPECT_LT(tension.geometry().bottom(), shear.y());
    // The shear grid, taller than designed (3855 twips), reaches no further than the page.
    EXPECT_GT(shear.height(), platform::twipsToPixels(3855));
    EXPECT_LE(shear.geometry().bottom(), page.height());
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorGroup-twelve-combinations.png"));
}
