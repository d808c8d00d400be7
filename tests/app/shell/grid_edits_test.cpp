// What a person types into a cell of a design's grid pages stays in the design once they click
// elsewhere without first moving to another cell: on another control of the same page, or on the
// explorer, which changes the page: the anchor coordinates, the anchors' embedment depths, the
// load cases and the factored combinations of an example design.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "qt_application.h"

#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kelvarin;
using namespace kelvarin::shell;

namespace {

struct GridCase {
    const char* node;
    PageKind kind;
    std::function<platform::Grid*(PageWindow&)> grid;
    int col, row;
    const char* typed;
    const char* shown; // as the grid shows it again on return
    std::function<float()> stored;
    float expected;
    // A control of the same page clicked first; none: the explorer is the next click.
    std::function<QWidget*(PageWindow&)> elsewhere;
    // The page stores each cell as it is committed, not only when it is left.
    bool storedAtOnce = true;
};

template <class Page> Page& as(PageWindow& page) {
    return dynamic_cast<Page&>(page);
}

DesignRecord& firstDesign() {
    return projectData().Designs.Items.at(1);
}

} // namespace

// Types into one cell of every grid page, clicks elsewhere, leaves the page and returns.
static void typeIntoEveryGridPage() {
    frmMain main;
    main.Show();
    // A complete design: one headed bolt at (0, 0) with one load case and its combination.
    main.mnuExamples->arrayItem(0).click();
    ASSERT_TRUE(testsupport::activateWindow(main));
    auto document = DocumentForms().Item("AD 1");
    QTreeWidget& tree = *document->PVExplorer1->tree();

    const std::vector<GridCase> cases = {
        {"Anchor Layout", PageKind::AnchorInput,
         [](PageWindow& p) { return as<input::frmAnchorInput>(p).vaSpread1; }, 6, 4, "5", "5.0",
         [] { return projectData().AnchorData.AnchorCoords.at(1).X; }, 5,
         [](PageWindow& p) -> QWidget* { return as<input::frmAnchorInput>(p).txtOffset[0]; }},
        // A click on the embedment column stops the default depths, so the typed one shows again.
        {"Anchor Parameters", PageKind::Input,
         [](PageWindow& p) { return as<input::frmInput>(p).vaSpreadAB; }, 1, 1, "7", "7",
         [] { return projectData().AnchorData.Anchors.at(1).Embedment; }, 7,
         [](PageWindow& p) -> QWidget* { return as<input::frmInput>(p).txtSteelLoadFactor; },
         false},
        {"Load Cases", PageKind::AppLoads,
         [](PageWindow& p) { return as<input::frmAppLoads>(p).vaSpread1; }, 1, 1, "-7", "-7.000",
         [] { return firstDesign().LoadCases.at(1).Axial; }, -7, nullptr},
        {"Factored Load Combinations", PageKind::UltComb,
         [](PageWindow& p) { return as<input::frmUltComb>(p).vaSpread1; }, 1, 1, "1.4", "1.4000",
         [] { return firstDesign().UltimateCombs.at(1).Factors.at(1); }, 1.4f, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        testsupport::clickNode(tree, c.node);
        auto page = pageOf(c.kind, "AD 1");
        ASSERT_TRUE(page && page->isLoaded());
        platform::Grid& grid = *c.grid(*page);
        QApplication::processEvents(); // the page lays out its grid before the click
        testsupport::typeIntoCell(grid, c.col, c.row, c.typed);
        ASSERT_TRUE(grid.EditMode());
        if (c.elsewhere) {
            testsupport::clickOn(*c.elsewhere(*page));
            EXPECT_FALSE(grid.EditMode());
            EXPECT_EQ(platform::parseFloat(grid.Text(c.col, c.row)), c.expected)
                << "kept in the cell";
            if (c.storedAtOnce) {
                EXPECT_FLOAT_EQ(c.stored(), c.expected) << "stored as the grid is left";
            }
        }
        testsupport::clickNode(tree, "Project Information");
        EXPECT_FALSE(page->isLoaded());
        EXPECT_FLOAT_EQ(c.stored(), c.expected);
        testsupport::clickNode(tree, c.node);
        ASSERT_TRUE(page->isLoaded());
        EXPECT_EQ(c.grid(*page)->Text(c.col, c.row), c.shown);
    }
}

TEST(GridEdits, ATypedCellIsKeptWhenThePersonClicksElsewhere) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    typeIntoEveryGridPage();
    ReleaseAllCollections();
    NewDocumentForm().reset();
}
