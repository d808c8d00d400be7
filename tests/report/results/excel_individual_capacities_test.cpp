// The individual anchor capacities table: its header and unit row, the one value row for the
// group's first anchor, the pullout or bond caption, N/A for no side-face blowout, and the
// remark on the loads an anchor does not take.

#include "app/design/design_run.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "report/frame/excel_report.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/report/frame/excel_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using Row = clsExcelReport::Row;
using IndividualCapacities = reporttest::ExcelSheet;

TEST_F(IndividualCapacities, TableOfTheFirstAnchorAfterARun) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    w.Pier = kelvarin::design::DesignEngine();
    Row current = 40;
    Row end = 40;
    EXPECT_TRUE(w.WriteIndividualCapacities(*sheet, current, end));
    EXPECT_EQ(current, 49);
    EXPECT_EQ(end, 49);
    const grendolt::cAnchorCapacity& c = *resultfixtures::engine().Anchors()->Item(1)->Capacity;
    const std::vector<std::pair<std::string, std::string>> cells = {
        {"A40", "INDIVIDUAL ANCHOR CAPACITIES"},
        {"A42", "Anchor"},
        {"C42", "Tensile Strength"},
        {"G42", "Shear Strength"},
        {"A43", "ID"},
        {"B43", "Steel"},
        {"C43", "Breakout"},
        {"D43", "Pullout"},
        {"E43", "Blowout"},
        {"F43", "Steel"},
        {"G43", "Breakout"},
        {"H43", "Pryout"},
        {"I43", "Remarks"},
        {"A44", ""},
        {"B44", "(kip)"},
        {"H44", "(kip)"},
        {"I44", ""},
        {"A45", ""},
        {"A46", "1 To 4"},
        {"B46", "19.372"}, // 0.334 sq in x 58 ksi
        {"C46", platform::formatNumber(c.TensileConcBreakOutStrength, "##0.###")},
        {"D46", "20.928"}, // 8 x 0.654 x 4000 psi
        {"E46", "N/A"},
        {"F46", "11.623"}, // 0.6 x 0.334 x 58
        {"G46", platform::formatNumber(c.ShearConcBreakOutStrength, "##0.###")},
        {"H46", platform::formatNumber(c.ShearConcPryOutStrength, "##0.###")},
        {"I46", ""},
    };
    for (const auto& [cell, text] : cells)
        EXPECT_EQ(shown(cell), text) << cell;
    EXPECT_TRUE(std::holds_alternative<double>(value("B46"))); // stored as a number
    EXPECT_EQ(sheet->Range("A46").HorizontalAlignment(), platform::CellAlignment::Center);
    EXPECT_EQ(sheet->Range("E46").HorizontalAlignment(), platform::CellAlignment::Right);
    EXPECT_EQ(sheet->Range("B46").NumberFormat(), "##0.###");
    EXPECT_FALSE(sheet->Range("B46").Font().Bold());
    EXPECT_TRUE(sheet->Range("C42").Font().Bold());
    EXPECT_EQ(line("I44", platform::BorderEdge::Bottom), platform::BorderLineStyle::Double);
    EXPECT_EQ(line("I47", platform::BorderEdge::Top), platform::BorderLineStyle::Continuous);
    EXPECT_EQ(line("J47", platform::BorderEdge::Top), platform::BorderLineStyle::None);
    testsupport::freshProgram();
}

TEST_F(IndividualCapacities, CaptionRemarkAndAnchorNumberByDesign) {
    using grendolt::cvAnchorType;
    struct Case {
        cvAnchorType type;
        bool shear, tension;
        float blowout;
        const char* caption;
        const char* remark;
        const char* blowoutText;
    } cases[] = {
        // An anchor resisting no tension has no tension strength to print: N/A, as in the HTML.
        {cvAnchorType::PostInstalledBonded, false, false, 0.0004f, "Bond", "No Shr./Tens.", "N/A"},
        {cvAnchorType::HeadedStud, false, true, 12.5f, "Pullout", "No Shear", "12.5"},
        {cvAnchorType::HookedBolt, true, false, 0, "Pullout", "No Tension", "N/A"},
        {cvAnchorType::PostInstalledMechanical, true, true, 3, "Pullout", "", "3."},
    };
    for (const Case& c : cases) {
        freshSheet();
        grendolt::Main& main = design();
        grendolt::fixtures::addHeadedBolt(*main.Anchors(), 1, 0, 0, 8);
        grendolt::cAnchor& a = *main.Anchors()->Item(1);
        a.AnchorType = c.type;
        a.HasShear = c.shear;
        a.HasTension = c.tension;
        a.Capacity->TensileConcSideFaceBlowoutStrength = c.blowout;
        a.Capacity->TensilePullOutStrength = 7.25f;
        Row current = 10;
        Row end = 10;
        w.WriteIndividualCapacities(*sheet, current, end);
        EXPECT_EQ(shown("D13"), c.caption);
        EXPECT_EQ(shown("I16"), c.remark);
        EXPECT_EQ(shown("E16"), c.blowoutText);
        EXPECT_EQ(shown("A16"), "1"); // one anchor: its number
        EXPECT_EQ(shown("D16"), c.tension ? "7.25" : "N/A");
        EXPECT_EQ(current, 19);
    }
}

} // namespace
} // namespace vantrel
