// The diagnostic worksheets: the anchor tensile loads and the shear breakout parameters, their
// titles, headers and blocks of formatted values.

#include "diagnostics/shear_worksheets.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/shear_run.h"
#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <testsupport.h>

namespace grendolt::testing {
namespace {

using platform::CellAlignment;

// Each test gets its own app with one new workbook, lets a worksheet writer fill the active sheet,
// then reads single cells back by address.
class DiagnosticSheet : public ::testing::Test {
protected:
    void SetUp() override {
        platform::WorkbookServices services;
        services.folder = testsupport::testHome() / "workbooks";
        platform::setWorkbookServices(services);
        app = platform::SpreadsheetApp::create();
        app->Workbooks().Add();
    }
    // The app is released while the services it was created under are still installed. Default
    // services then replace them, so this fixture's folder does not carry over into later tests.
    void TearDown() override {
        app.reset();
        platform::setWorkbookServices({});
    }
    platform::Worksheet sheet() { return app->ActiveSheet(); }
    // Gives the cell as displayed, so a check such as "-10.000" covers the value and its number
    // format together.
    std::string text(const char* cell) { return sheet().Range(cell).Text(); }

    std::shared_ptr<platform::SpreadsheetApp> app;
};

TEST_F(DiagnosticSheet, AnchorTensileLoads) {
    collAnchorLoads loads;
    for (std::int16_t id = 1; id <= 2; ++id) {
        auto parts = std::make_shared<collAxialLoads>();
        // The first load is passed as text, the other two as numbers. Only this one differs
        // between the anchors, so rows 7 and 8 must show different totals.
        parts->Add(1, "1.2D + 1.6L", id == 1 ? "-10" : "-2.5", -5, 1.25f);
        // The filled collection goes in last and an empty one before it, so the loads on the sheet
        // can only come from the last argument.
        loads.Add(id, 0, 0, true, true, std::make_shared<collAxialLoads>(), parts);
    }
    writeAnchorTensileLoadsSheet(sheet(), loads);
    EXPECT_EQ(text("B1"), "ANCHOR TENSILE LOADS");
    EXPECT_TRUE(sheet().Range("B1").Font().Bold());
    EXPECT_EQ(sheet().Range("B1").Font().Size(), 8);
    EXPECT_EQ(sheet().Range("B1").Font().Color(), 0xFF0000);
    EXPECT_EQ(text("B3"), "Load Combination - 1:      1.2D + 1.6L");
    EXPECT_EQ(text("A5"), "Anchor");
    // The header takes two rows, 5 and 6, so anchor 1 starts at row 7 and anchor 2 follows in row
    // 8.
    EXPECT_EQ(text("E5"), "Total Tensile");
    EXPECT_EQ(text("E6"), "Load");
    EXPECT_TRUE(sheet().Range("C6").Font().Bold());
    EXPECT_EQ(sheet().Range("C5").ColumnWidth(), 15);
    // Anchor 1: -10 - 5 + 1.25 = -13.75; anchor 2: -2.5 - 5 + 1.25 = -6.25.
    EXPECT_EQ(text("A7"), "1");
    EXPECT_EQ(text("B7"), "-10.000");
    EXPECT_EQ(text("E7"), "-13.750");
    EXPECT_EQ(text("E8"), "-6.250");
    EXPECT_EQ(sheet().Range("E8").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_FALSE(sheet().Range("E8").Font().Bold());
    EXPECT_EQ(sheet().Range("A8").NumberFormat(), "#0");
}

TEST_F(DiagnosticSheet, ShearBreakoutParameters) {
    collShearBreakOutLoads loads;
    auto strips = std::make_shared<collStripResults>();
    // The two strips differ in most values, so a swapped column shows up. Sheet rows do not follow
    // argument order: the 6 after 0.476 lands in E6, while 24.34, the fourth argument of strip 2,
    // lands in F13.
    strips->Add(1, "X", 7.875f, 21.0f, 1, 1, 1, 1, 162, 216, 5, 0.476f, 6, 17, 17, 0, "1");
    strips->Add(2, "X", 22.275f, 24.34f, 1, 0.983f, 1, 1, 648, 720, 10, 0.411f, 12, 17, 17, 0, "2");
    // Only the first of the four collections holds strips, so the values in columns E and F show
    // that "StripXResults" selects that one.
    loads.Add(1, strips, std::make_shared<collStripResults>(), std::make_shared<collStripResults>(),
              std::make_shared<collStripResults>(), 0, 0);
    writeShearBreakoutSheet(sheet(), loads, "X", "StripXResults");
    EXPECT_EQ(text("B1"), "SHEAR BREAKOUT PARAMETERS");
    EXPECT_EQ(text("B3"), "Load Combination - 1 - Strips in X direction");
    // Labels from row 6, values from column E with the strip names on row 5.
    EXPECT_EQ(text("A6"), "Eff Edge Dist Ca1");
    EXPECT_EQ(text("A18"), "Shear Load Ratio");
    EXPECT_EQ(text("E5"), "Strip1");
    EXPECT_EQ(text("F5"), "Strip2");
    EXPECT_EQ(text("E6"), "6.000");
    EXPECT_EQ(text("E9"), "X");
    EXPECT_EQ(text("F13"), "24.340");
    EXPECT_EQ(text("F15"), "0.983");
    EXPECT_EQ(text("F18"), "0.411");
    EXPECT_EQ(sheet().Range("F18").NumberFormat(), "##0.000");
    EXPECT_EQ(sheet().Range("F18").HorizontalAlignment(), CellAlignment::Right);
}

// The engine hands its tables to the installed receiver and writes nothing itself.
TEST(ShearDiagnosticsReceiver, GetsTheTablesOnlyWhenInstalled) {
    struct Recorder : ShearDiagnostics {
        int anchorTables = 0;
        std::vector<std::string> breakoutTables;
        void anchorTensileLoads(const collAnchorLoads&) override { ++anchorTables; }
        void shearBreakout(const collShearBreakOutLoads&, const std::string& direction,
                           const std::string& listName) override {
            breakoutTables.push_back(direction + " " + listName);
        }
    } recorder;
    auto& state = engineState();
    // The engine state outlives this test, so the current table is kept here and put back before
    // the checks.
    const auto saved = state.gCentroidAnchorLoads;
    state.gCentroidAnchorLoads = std::make_shared<collAnchorLoads>();
    state.gCentroidAnchorLoads->Add(1, 0, 0, true, true, std::make_shared<collAxialLoads>(),
                                    std::make_shared<collAxialLoads>());
    auto breakout = std::make_shared<collShearBreakOutLoads>();
    // The entry's four strip collections are empty, yet the table is still handed over: what
    // counts is having a load entry, not having strips.
    breakout->Add(1, std::make_shared<collStripResults>(), std::make_shared<collStripResults>(),
                  std::make_shared<collStripResults>(), std::make_shared<collStripResults>(), 0, 0);
    collAnchors group;
    AnchorGroupShearRun run(group);

    run.DumpAnchorTensileLoadsToExcel(); // none installed: nothing happens
    shearDiagnostics() = &recorder;
    run.DumpAnchorTensileLoadsToExcel();
    run.DumpShearBreakoutParametersToExcel(breakout, "Z", "GroupStripZResults");
    run.DumpShearBreakoutParametersToExcel(std::make_shared<collShearBreakOutLoads>(), "X",
                                           "StripXResults"); // empty: not handed over
    // The receiver is a local object, so its pointer has to be cleared before the test returns or
    // later runs would call a destroyed recorder.
    shearDiagnostics() = nullptr;
    state.gCentroidAnchorLoads = saved;

    EXPECT_EQ(recorder.anchorTables, 1);
    // A single entry proves the empty table was held back; otherwise "X StripXResults" would
    // follow.
    EXPECT_EQ(recorder.breakoutTables, std::vector<std::string>{"Z GroupStripZResults"});
}

} // namespace
} // namespace grendolt::testing
