// A demonstration window with a toolbar, an explorer and a load grid, drawn offscreen to
// "platform-demo.png" in the test output folder for a person to look at.

#include "platform/explorer/explorer.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/toolbar/toolbar.h"
#include "qt_application.h"
#include "tests/support/testsupport.h"

#include <QVBoxLayout>

using namespace platform;

// Builds a main window with a toolbar and status bar, opens a document form inside it, and fills
// that form with an explorer whose "Load Cases" node brings up a grid. The grid is never placed by
// hand: selecting the node raises the display event, and the handler gives the grid to the node.
// The finished window is then grabbed and saved. Only the shown window, the picture's width and a
// successful save are checked; the look is left to the eye.
TEST(Demo, MainWindowWithToolbarExplorerAndGridRendersToAPicture) {
    MdiForm main;
    main.setCaption("Corvalin Kelvarin");
    main.resize(1000, 640);
    Toolbar toolbar;
    for (auto [caption, key, tip] : {std::tuple{"New", "New", "File New"},
                                     {"Open", "Open", "Open an existing project"},
                                     {"Save", "Save", "Save current project"},
                                     {"Help", "Help", "Help"}})
        toolbar.addButton(caption, key, tip);
    main.addTopBand(&toolbar);
    StatusBar status;
    status.addPanel("Ready");
    status.addPanel("ACI 318 - 2008", 2400);
    main.setStatusBar(&status);
    main.Show();

    Form document;
    document.MdiChild = true;
    document.setCaption("Anchor Design 1");
    // The form owns the layout, and addWidget makes the explorer a child of the form. The explorer
    // is declared after the form, so it is destroyed first and the form never tries to delete a
    // stack object.
    auto* layout = new QVBoxLayout(&document);
    Explorer explorer;
    layout->addWidget(&explorer);
    ExplorerNode& root = explorer.addNode("Anchor Design");
    root.setGroupStyle(true);
    ExplorerNode& input = explorer.addNode("Input Data", &root);
    input.setGroupStyle(true);
    explorer.addNode("Load Cases", &input);
    explorer.addNode("Results", &root).setGroupStyle(true);

    Grid grid;
    grid.setMaxCols(5);
    grid.setMaxRows(4);
    const char* captions[] = {"Load Case",
                              "Axial\nKips",
                              "Shear in X Dir\nKips",
                              "Mom about Z axis\nKip Ft",
                              "Shear in Z Dir\nKips",
                              "Mom about X axis\nKip Ft"};
    for (int c = 0; c <= 5; ++c)
        grid.setText(c, 0, captions[c]);
    grid.setRowHeight(0, 600);
    grid.setColWidth(0, 1500);
    // Blocks read column, row, column, row: this one is row 0 from column 0 to 5.
    grid.setBold({0, 0, 5, 0}, true);
    grid.setCellType({1, -1, 5, -1}, CellType::Float, 3);
    const char* names[] = {"Dead", "Live", "Wind", "Seismic"};
    for (int r = 1; r <= 4; ++r) {
        grid.setText(0, r, names[r - 1]);
        grid.setBold(Block::cell(0, r), true);
        // Row 1, column 1 gets 1 * 1.25 + 1 = 2.25; row 4, column 5 gets 10.
        for (int c = 1; c <= 5; ++c)
            grid.setText(c, r, std::to_string(r * 1.25 + c));
    }
    grid.setBackColor({1, 1, 5, 1}, rgb(0, 225, 225));
    explorer.BeforeDisplayResultsPane.connect([&](ExplorerNode* n) {
        if (n->Caption() == "Load Cases")
            n->WindowObject = &grid;
        n->setChecked(true);
    });
    document.Show();
    document.setWindowState(FormState::Maximized);
    // Position 2 is "Load Cases", counting from 0.
    explorer.node(2).setSelected(true);
    EXPECT_EQ(explorer.upperShown(), &grid);

    QImage picture = main.grab().toImage();
    auto path = testsupport::testOutputDir() / "platform-demo.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
    EXPECT_EQ(picture.width(), 1000);
    explorer.clearNodes(); // hand the grid back before the window goes
}
