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
#include "report/frame/html_report.h"
#include "report/frame/report_definitions.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/report/frame/excel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    // Each anchor's own shear breakout splits the rows: the grid's anchors stand at their own
    // distances from the faces the shear is toward.
    EXPECT_EQ(current, 52);
    EXPECT_EQ(end, 52);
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
        {"A46", "1"},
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
    for (int anchor = 2; anchor <= 4; ++anchor) {
        const std::string row = std::to_string(45 + anchor);
        const grendolt::cAnchorCapacity& own =
            *resultfixtures::engine().Anchors()->Item(anchor)->Capacity;
        EXPECT_EQ(shown("A" + row), std::to_string(anchor));
        EXPECT_EQ(shown("B" + row), "19.372");
        EXPECT_EQ(shown("G" + row),
                  platform::formatNumber(own.ShearConcBreakOutStrength, "##0.###"));
    }
    // Anchors 2 and 4 stand 21 in from the +X face, 1 and 3 27 in: their breakouts differ.
    EXPECT_NE(shown("G46"), shown("G47"));
    EXPECT_TRUE(std::holds_alternative<double>(value("B46"))); // stored as a number
    EXPECT_EQ(sheet->Range("A46").HorizontalAlignment(), platform::CellAlignment::Center);
    EXPECT_EQ(sheet->Range("E46").HorizontalAlignment(), platform::CellAlignment::Right);
    EXPECT_EQ(sheet->Range("B46").NumberFormat(), "##0.###");
    EXPECT_FALSE(sheet->Range("B46").Font().Bold());
    EXPECT_TRUE(sheet->Range("C42").Font().Bold());
    EXPECT_EQ(line("I44", platform::BorderEdge::Bottom), platform::BorderLineStyle::Double);
    EXPECT_EQ(line("I50", platform::BorderEdge::Top), platform::BorderLineStyle::Continuous);
    EXPECT_EQ(line("J50", platform::BorderEdge::Top), platform::BorderLineStyle::None);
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
        {cvAnchorType::PostInstalledBonded, false, false, 0.0004f, "Bond", "No Shear or Tension",
         "N/A"},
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

// The individual tables of both reports after the connection's run: the workbook's row of
// anchor 1 (B to H) and the HTML page.
struct IndividualTables {
    std::vector<std::string> workbook;
    std::string page;
};

class IndividualCapacitiesAfterARun : public reporttest::ExcelSheet {
protected:
    IndividualTables tablesOf(const resultfixtures::Connection& c) {
        testsupport::FakeShell shell;
        freshSheet(); // a fresh program as well
        EXPECT_TRUE(resultfixtures::run(c));
        w.Pier = kelvarin::design::DesignEngine();
        w.DesignCode = "ACI 318 - 2008";
        w.SetNotation();
        w.SetPsiLabels();
        w.SetEquationReferences();
        Row current = 10;
        Row end = 10;
        w.WriteIndividualCapacities(*sheet, current, end);
        IndividualTables t;
        for (const char* column : {"B", "C", "D", "E", "F", "G", "H"})
            t.workbook.push_back(shown(std::string(column) + "16"));
        SetUnitLabels(cvUnitSystem::English, OutputUnitLabels());
        clsHTMLReport html;
        html.Pier = w.Pier;
        html.IncludeSingleAnchorCapacities = true;
        t.page = html.Document();
        return t;
    }
    void TearDown() override {
        reporttest::ExcelSheet::TearDown();
        testsupport::freshProgram();
    }
};

TEST_F(IndividualCapacitiesAfterARun, TensionStrengthsTakeTheCrackingFactorsOfUncrackedConcrete) {
    // One 3/4 in headed bolt, hef 6 in, in the middle of a 60 x 60 x 36 in member of 4000 psi:
    // Nb = 24 x sqrt(4000) x 6^1.5 = 24 x 63.2456 x 14.6969 = 22.308 kips (D.5.2.2) and Np =
    // 8 x 0.654 x 4000 = 20.928 kips (D.5.3.4). Uncracked, the run takes psi c,N = 1.25
    // (D.5.2.6) and psi c,P = 1.4 (D.5.3.6): 27.885 and 29.299, the single anchor's group
    // strengths; cracked both stay as they are. The pryout takes kcp Ncb (D.6.3.1, kcp 2 for hef
    // 2.5 in or more): 2 x 1.25 x 22.3084 = 55.771 uncracked, 2 x 22.3084 = 44.617 cracked.
    resultfixtures::Connection c;
    c.pattern = 2;
    c.anchors = {{0, 0}};
    c.embedment = 6;
    c.width = c.length = 60;
    c.combinations = {{"1.2D + 1.6L", -5, 1}};
    struct Case {
        int condition;
        const char *breakout, *pullout, *page, *pryout, *pagePryout;
    } cases[] = {{1, "27.885", "29.299", "<TD>27.89 </TD>\r\n<TD>29.30 </TD>", "55.771",
                  "<TD>55.77 </TD>\r\n<TD>&nbsp;</TD>"},
                 {0, "22.308", "20.928", "<TD>22.31 </TD>\r\n<TD>20.93 </TD>", "44.617",
                  "<TD>44.62 </TD>\r\n<TD>&nbsp;</TD>"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.condition);
        c.concreteCondition = k.condition;
        const IndividualTables t = tablesOf(c);
        EXPECT_EQ(t.workbook[1], k.breakout);
        EXPECT_EQ(t.workbook[2], k.pullout);
        EXPECT_NE(t.page.find(k.page), std::string::npos) << "the HTML's two decimals";
        EXPECT_EQ(t.workbook[6], k.pryout);
        EXPECT_NE(t.page.find(k.pagePryout), std::string::npos) << "the HTML's pryout";
        const std::string breakout(k.breakout);
        const std::string pullout(k.pullout);
        // The basis leads there: psi c,N and psi c,P on lines of their own, then the products,
        // only where they are not 1.
        Row current = 40;
        Row end = 40;
        w.WriteIndividualBasis(*sheet, current, end);
        std::vector<std::string> lines;
        for (Row r = 40; r <= end; ++r)
            if (!shown("C" + std::to_string(r)).empty())
                lines.push_back(shown("C" + std::to_string(r)) + " " +
                                shown("D" + std::to_string(r)) + shown("G" + std::to_string(r)));
        const auto has = [&](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        EXPECT_EQ(has("Yc,N = Cracking factor, uncracked concrete = 1.25"), k.condition == 1);
        EXPECT_EQ(has("Ncb = Yc,N*Nb =  " + std::string(k.breakout)), k.condition == 1);
        EXPECT_EQ(has("Yc,P = Cracking factor, uncracked concrete = 1.40"), k.condition == 1);
        EXPECT_EQ(has("Npn = Yc,P*Np =  " + std::string(k.pullout)), k.condition == 1);
        EXPECT_TRUE(has(std::string(k.condition == 1 ? "Vcp = Kcp*Ncb = " : "Vcp = Kcp*Nb = ") +
                        " " + k.pryout));
        EXPECT_TRUE(reporttest::cutTexts(*sheet, 40, end).empty());
        if (::testing::Test::HasFailure())
            ADD_FAILURE() << ::testing::PrintToString(lines);
        // The design's own strengths of the single anchor.
        const grendolt::cAnchorCapacity& g = resultfixtures::groupCapacity(1);
        EXPECT_NEAR(g.TensileConcBreakOutStrength, std::stod(breakout), 0.0005);
        EXPECT_NEAR(g.TensilePullOutStrength, std::stod(pullout), 0.0005);
    }
}

TEST_F(IndividualCapacitiesAfterARun, ShearBreakoutDoesNotDependOnTheOrderOfTheCombinations) {
    // Two wedge anchors (da 0.75 in, hef 4 in) at (24, -3) and (24, 3) in a 60 x 60 x 12 in
    // member of 4000 psi: 6 in from the edge at X = 30, 27 in from the Z faces. Both
    // combinations push 3 kips along Z, one 0.1 kip toward +X and the other 0.1 kip toward -X:
    // they govern the breakout alike, along Z. Parallel to the edge 6 in away the anchor's
    // breakout is 2 Vb (ACI 318 D.6.2.1(c)), Vb = 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000) 6^1.5 =
    // 7 x 1.39761 x 0.866025 x 63.2456 x 14.6969 = 7.876 kips: 15.751 kips, the least of the
    // two, whichever is listed first (the last listed was taken: 81.846 the other way round).
    resultfixtures::Connection c =
        resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::Mechanical);
    const resultfixtures::Combination towardTheEdge{"1.2D + 1.6L", 0, 0.1f, 3};
    const resultfixtures::Combination awayFromIt{"1.2D + 1.6L + 0.5S", 0, -0.1f, 3};
    c.combinations = {towardTheEdge, awayFromIt};
    const IndividualTables first = tablesOf(c);
    EXPECT_EQ(first.workbook[5], "15.751");
    c.combinations = {awayFromIt, towardTheEdge};
    const IndividualTables second = tablesOf(c);
    EXPECT_EQ(second.workbook, first.workbook);
    EXPECT_NEAR(resultfixtures::engine().Anchors()->Item(1)->Capacity->ShearConcBreakOutStrength,
                15.751, 0.0005);
}

} // namespace
} // namespace vantrel
