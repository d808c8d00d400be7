// The group capacity tables after a run: the family's rows, captions and values, the tension
// breakout table with its psi label, the shear breakout tables along X and Z for grid patterns
// (none for a bolt circle), the strip capacity with phi and the seismic factor, the seismic
// factor on the rows of the modes it multiplies by edition, the user's group area, the pryout
// table kept with the table before it on a new page, the message when the factored
// combinations cannot be counted, and tables past row 32,767 whole below one another.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/text/text.h"
#include "report/frame/excel_report.h"
#include "tests/report/frame/excel_run_support.h"
#include "tests/support/responder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using platform::CellAlignment;
using Row = clsExcelReport::Row;

std::string number(float value) {
    return platform::formatNumber(value, "##0.###");
}

class GroupCapacities : public reporttest::ExcelRunSheet {
protected:
    void designUnder2008(const resultfixtures::Connection& c) {
        runDesign(c);
        w.DesignCode = "ACI 318 - 2008";
        w.SetNotation();
        w.SetPsiLabels();
    }
    const grendolt::cAnchorCapacity& combination(long id) {
        return resultfixtures::groupCapacity(id);
    }
};

TEST_F(GroupCapacities, FamilyTableHasARowPerCombinationInIdOrder) {
    designUnder2008(resultfixtures::castInGrid());
    Row current = 100;
    Row end = 100;
    w.WriteGroupTensionSteel(*sheet, current, end);
    EXPECT_EQ(current, 110); // 100 + 2 combinations + 8
    EXPECT_EQ(end, 110);
    expectCells({
        {"A100", "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH"},
        {"A102", "Load Combination"},
        {"C102", "Steel"},
        {"D102", "f"},
        {"E102", "Group"},
        {"C103", "Capacity"},
        {"D103", "Factor"},
        {"E103", "Capacity"},
        {"C104", "(kip)"},
        {"D104", ""},
        {"E104", "(kip)"},
        {"A105", ""},
        {"A106", "1 - 1.2D + 1.6L"},
        {"B106", ""},
        {"C106", number(combination(1).TensileSteelStrength)},
        {"D106", "0.75"},   // ductile steel in tension, ACI 318 D.4.4
        {"E106", "58.116"}, // 0.75 x 4 x 0.334 sq in x 58 ksi
        {"A107", "2 - 1.2D + 1.6L + 0.5S"},
        {"A108", ""},
    });
    // Captions right-aligned over the numbers, bold, size 8; the phi keeps its Symbol font.
    EXPECT_EQ(sheet->Range("C102").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_EQ(sheet->Range("A102").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(sheet->Range("D102").Font().Name(), "Symbol");
    EXPECT_EQ(sheet->Range("D102").Font().Size(), 8);
    EXPECT_TRUE(sheet->Range("D102").Font().Bold());
    EXPECT_EQ(line("I104", platform::BorderEdge::Bottom), platform::BorderLineStyle::Double);
    EXPECT_EQ(sheet->Range("A106").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(sheet->Range("E106").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_EQ(sheet->Range("E106").NumberFormat(), "##0.###");
    EXPECT_TRUE(std::holds_alternative<double>(value("E106")));
    EXPECT_FALSE(sheet->Range("E106").Font().Bold());

    // The pullout table follows the anchor type; a bonded group is titled for its bond.
    w.WriteGroupTensionPullout(*sheet, current, end);
    EXPECT_EQ(shown("A110"), "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH");
    EXPECT_EQ(shown("C112"), "Pullout");
    resultfixtures::engine().Anchors()->Item(1)->AnchorType =
        grendolt::cvAnchorType::PostInstalledBonded;
    w.WriteGroupTensionPullout(*sheet, current, end);
    EXPECT_EQ(shown("A120"), "GROUP ANCHOR CAPACITY IN TENSION - BOND STRENGTH");
    EXPECT_EQ(shown("C122"), "Bond");
    EXPECT_EQ(current, 130);
}

TEST_F(GroupCapacities, TensionBreakoutTableShowsEccentricitiesAndTheGroupArea) {
    designUnder2008(resultfixtures::castInGrid());
    Row current = 20;
    Row end = 20;
    w.WriteGroupTensionBreakout(*sheet, current, end);
    EXPECT_EQ(current, 30);
    const auto& record = *resultfixtures::engine().Anchors()->oTensionBreakOutObject()->Item(2);
    expectCells({
        {"A20", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT STRENGTH"},
        {"C22", "Eccentricity"},
        {"D22", "Eccentricity"},
        {"E22", "Yec,N"},
        {"F22", "Group"},
        {"G22", "f"},
        {"H22", "Group"},
        {"C23", "X Dir"},
        {"D23", "Z Dir"},
        {"F23", "Area"},
        {"C24", "(in.)"},
        {"F24", "(sq. in.)"},
        {"H24", "(kip)"},
        {"A27", "2 - 1.2D + 1.6L + 0.5S"},
        {"C27", number(record.TensionEccentricityX)},
        {"E27", number(record.PsiEccentricityFactorYecc)},
        // A 24 in square pedestal with the anchors 9 in from every face and hef' 6 in: the
        // projected area is the whole 24 x 24 = 576 sq in (ACI 318 D.5.2.1).
        {"F27", "576."},
        {"G27", number(combination(2).PhiTensileConcreteBreakout)},
        {"H27", number(combination(2).GroupTensileConcBreakoutStrength)},
        {"I27", ""},
    });
    EXPECT_EQ(runFont("E22", 1).Name(), "Symbol");
    EXPECT_TRUE(runFont("E22", 2).Subscript());
    EXPECT_TRUE(runFont("E22", 2).Bold()); // the header block's bold covers the label
}

TEST_F(GroupCapacities, SeismicFactorOnTheRowsItMultiplies) {
    // A gravity and a seismic combination under seismic risk High. ACI 318-08 D.3.3.3 reduces
    // the concrete modes only: the steel table keeps its five columns, the pullout and breakout
    // tables show 1 and 0.75 in a column of their own. ACI 318-05 takes the steel as well.
    for (const int edition : {2008, 2005}) {
        SCOPED_TRACE(edition);
        freshSheet();
        testsupport::freshProgram();
        resultfixtures::Connection c = resultfixtures::seismicGrid(0.75f);
        c.edition = edition;
        runDesign(c);
        w.DesignCode = edition == 2005 ? "ACI 318 - 2005" : "ACI 318 - 2008";
        w.SetNotation();
        w.SetPsiLabels();
        Row current = 100;
        Row end = 100;
        w.WriteGroupTensionSteel(*sheet, current, end);
        // Under 2008 the anchors' column follows the design strength in F: the four anchors
        // share each combination's tension alike ("All"), 10 / 4 = 2.5 and 8 / 4 = 2 kips each.
        const std::string steelFactor = edition == 2005 ? "0.75" : "All";
        expectCells({{"F102", edition == 2005 ? "Seismic" : "Anchor"},
                     {"F103", edition == 2005 ? "Factor" : "No"},
                     {"F106", edition == 2005 ? "1." : "All"}, // the tables' "##0.###"
                     {"F107", steelFactor},
                     {edition == 2005 ? "H106" : "G106", "2.5"},
                     {edition == 2005 ? "H107" : "G107", "2."},
                     // 0.75 x 0.75 x 4 x 0.334 sq in x 58 ksi in the seismic row under 2005.
                     {"E107", edition == 2005 ? "43.587" : "58.116"}});
        current = 120;
        w.WriteGroupTensionPullout(*sheet, current, end);
        expectCells({{"F122", "Seismic"}, {"F123", "Factor"}, {"F126", "1."}, {"F127", "0.75"}});
        current = 140;
        w.WriteGroupTensionBreakout(*sheet, current, end);
        expectCells({{"I142", "Seismic"}, {"I146", "1."}, {"I147", "0.75"}});
    }
    // Without a seismic combination no table gains the column: the anchors' follows the design
    // strength in F.
    freshSheet();
    testsupport::freshProgram();
    designUnder2008(resultfixtures::castInGrid());
    Row current = 100;
    Row end = 100;
    w.WriteGroupTensionPullout(*sheet, current, end);
    expectCells({{"F102", "Anchor"}, {"F106", "All"}});
}

TEST_F(GroupCapacities, ShearBreakoutTablesAlongXThenZ) {
    designUnder2008(resultfixtures::castInGrid());
    grendolt::Main& main = resultfixtures::engine();
    const auto& breakout = *main.Anchors()->oShearBreakOutObject();
    const int k = breakout.Item(1)->GroupStripXResults->CombWithMaxShearLoadRatio;
    ASSERT_GE(k, 1);
    const auto& strips = *breakout.Item(k)->GroupStripXResults;
    const int n = static_cast<int>(strips.Count()) - 1;
    ASSERT_GE(n, 1);
    // A seismic critical combination: the strip's Vcbg 40 x Vstrip/V x phi 0.75 x 0.75.
    strips.Item(1)->GroupStrengthVcbg = 40;
    auto& critical = *main.ResolvedUltimateLoads()->Item(k)->GroupCapacity;
    critical.PhiShearBreakoutConcrete = 0.75f;
    critical.SeismicRiskFactor = 0.75f;
    main.Anchors()->ConsiderUserGroupArea = true;
    main.Anchors()->UserShearGroupArea = 12.5f;

    // A page begun at the tables, which fit on it with the pryout table that follows them.
    w.LastPageBreakRow = 100;
    Row current = 100;
    Row end = 100;
    w.WriteGroupShearBreakout(*sheet, current, end);
    const int s = 100 + n + 11;
    // The strip's own strength: the run keeps it divided by the strip's share of the shear,
    // Vstrip / V; its capacity stands beside that share as its demand.
    const double share =
        strips.Item(1)->AppliedShearLoad / double(main.ResolvedUltimateLoads()->Item(k)->ShearX);
    expectCells({
        {"A100", "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - X DIR"},
        {"A102", "Critical Combination"},
        {"D102", std::to_string(k)},
        {"F102", "Total Applied Shear"},
        {"H102", platform::shortestFloatText(main.ResolvedUltimateLoads()->Item(k)->ShearX)},
        {"I102", "(kip)"},
        {"A104", "Failure"},
        {"I105", "Demand"},
        {"C106", "Ca1"},
        {"G106", "Yed,V"},
        {"H106", "Vcbg"},
        {"C107", "(in.)"},
        {"D107", "(sq. in.)"},
        {"A109", "1"},
        {"H109", number(static_cast<float>(40 * share * 0.75f * 0.75f))},
        {"I109", number(strips.Item(1)->AppliedShearLoad)},
        {"D109", number(strips.Item(1)->GroupAnchorAreaAv)}, // the strip's own area
        {"A" + std::to_string(s), "Load Combination"},
        {"E" + std::to_string(s + 1), "X DIR"},
        {"F" + std::to_string(s + 2), "Yec,V"},
        {"G" + std::to_string(s), "f"},
        {"A" + std::to_string(s + 5), "1 - 1.2D + 1.6L"},
        {"D" + std::to_string(s + 5), "12.5"}, // the person's group area
        {"G" + std::to_string(s + 6), number(combination(2).PhiShearBreakoutConcrete)},
        {"H" + std::to_string(s + 5), number(combination(1).ShearConcBreakOutStrengthX)},
    });
    EXPECT_TRUE(sheet->Range("H102").Font().Bold());
    EXPECT_TRUE(runFont("C106", 2).Subscript());
    EXPECT_TRUE(runFont("C106", 3).Subscript());
    EXPECT_EQ(sheet->Range("H109").NumberFormat(), "##0.###");
    EXPECT_EQ(sheet->Range("A" + std::to_string(s)).HorizontalAlignment(), CellAlignment::Left);
    // The Z table starts where the X table's advance left the cursors: r + n + NC + 18.
    const int z = 100 + n + 2 + 18;
    EXPECT_EQ(shown("A" + std::to_string(z)),
              "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - Z DIR");
    const auto& zStrips =
        *breakout.Item(breakout.Item(1)->GroupStripZResults->CombWithMaxShearLoadRatio)
             ->GroupStripZResults;
    const int nz = static_cast<int>(zStrips.Count()) - 1;
    EXPECT_EQ(current, z + nz + 2 + 18);
    EXPECT_EQ(end, current);
    const int sz = z + nz + 11;
    EXPECT_EQ(shown("E" + std::to_string(sz + 1)), "Z DIR");
    EXPECT_EQ(shown("E" + std::to_string(sz + 5)), number(combination(1).ShearEccentricityZ));
}

TEST_F(GroupCapacities, NoShearBreakoutTablesForABoltCircle) {
    designUnder2008(resultfixtures::boltCircle());
    Row current = 50;
    Row end = 48;
    w.WriteGroupShearBreakout(*sheet, current, end);
    EXPECT_EQ(current, 50);
    EXPECT_EQ(end, 48);
    EXPECT_EQ(shown("A50"), "");
}

TEST_F(GroupCapacities, WholeBlockInOrderWithPageFitsBetweenTables) {
    designUnder2008(resultfixtures::castInGrid());
    w.LastPageBreakRow = 100;
    Row current = 102;
    Row end = 102;
    testsupport::Responder nobodyAsked;
    EXPECT_TRUE(w.WriteGroupCapacities(*sheet, current, end));
    EXPECT_TRUE(nobodyAsked.asked().empty());
    // Tables of 2 combinations take 10 rows: steel, breakout, pullout and blowout fit on the
    // page begun at 100; the shear steel table (142 + 8 + 3 - 100 = 53) too; the X breakout
    // table would pass it and starts a page.
    expectCells({{"A102", "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH"},
                 {"A112", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT STRENGTH"},
                 {"A122", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH"},
                 {"A132", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE SIDEFACE BLOWOUT STRENGTH"},
                 {"A142", "GROUP ANCHOR CAPACITY IN SHEAR - STEEL STRENGTH"},
                 {"A154", "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - X DIR"}});
    ASSERT_GE(sheet->HPageBreaks().Count(), 1);
    EXPECT_EQ(sheet->HPageBreaks().Item(1), 152);
    EXPECT_EQ(shown("A" + std::to_string(current - 10)),
              "GROUP ANCHOR CAPACITY IN SHEAR - PRYOUT STRENGTH");
    EXPECT_EQ(w.PsiEcN, "Yec,N"); // set by the block itself
}

TEST_F(GroupCapacities, PryoutGoesToANewPageWithTheTableBeforeItRatherThanAlone) {
    // The basis starts a page after the pryout table: where it would not fit below the table
    // before it, that table goes to the new page with it.
    struct Case {
        const char* name;
        resultfixtures::Connection connection;
        std::vector<int> breaks;
        const char* before; // the title on the pryout table's page
    };
    // Grid, 2 combinations: 5 tables of 10 rows from 102, the X breakout table after a break
    // above 152 (154 to 175); the Z table (176 + 22) and the pryout table (+ 10) pass the page
    // begun at 152 by two rows.
    // Bolt circle, 1 combination: no breakout tables; 4 tables of 9 rows from 102, the shear
    // steel table (138 + 9) and the pryout table (+ 10) pass the page begun at 100 by two rows.
    const Case cases[] = {
        {"grid",
         resultfixtures::castInGrid(),
         {152, 176},
         "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - Z DIR"},
        {"circle",
         resultfixtures::boltCircle(),
         {138},
         "GROUP ANCHOR CAPACITY IN SHEAR - STEEL STRENGTH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshSheet();
        testsupport::freshProgram();
        designUnder2008(c.connection);
        w.LastPageBreakRow = 100;
        Row current = 102;
        Row end = 102;
        EXPECT_TRUE(w.WriteGroupCapacities(*sheet, current, end));
        std::vector<int> breaks;
        for (int i = 1; i <= sheet->HPageBreaks().Count(); ++i)
            breaks.push_back(sheet->HPageBreaks().Item(i));
        EXPECT_EQ(breaks, c.breaks);
        EXPECT_EQ(shown("A" + std::to_string(breaks.back() + 2)), c.before);
        const int pryout = current - static_cast<int>(c.connection.combinations.size()) - 8;
        EXPECT_EQ(shown("A" + std::to_string(pryout)),
                  "GROUP ANCHOR CAPACITY IN SHEAR - PRYOUT STRENGTH");
        EXPECT_LE(current - breaks.back(), clsExcelReport::RowsPerPage);
    }
}

TEST_F(GroupCapacities, CombinationsThatCannotBeCountedEndTheBlockWithAMessage) {
    designUnder2008(resultfixtures::castInGrid());
    const std::string message = "There was an error retrieving group anchor capacity.";
    {
        auto combinations = resultfixtures::engine().UltimateLoads();
        resultfixtures::engine().setUltimateLoads(nullptr);
        testsupport::Responder person;
        person.answer(platform::MsgResult::OK);
        Row current = 10;
        Row end = 10;
        EXPECT_FALSE(w.WriteGroupCapacities(*sheet, current, end));
        EXPECT_EQ(person.messages(), std::vector<std::string>{message});
        EXPECT_EQ(shown("A10"), "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH");
        EXPECT_EQ(current, 20); // where the written table left it
        resultfixtures::engine().setUltimateLoads(combinations);
    }
}

// Tables begun at row 32,760, the one after another past row 32,767 (the last of a 16-bit count
// of rows), each stand whole below the one before: the pryout table, the last, in its place with
// its rows.
TEST_F(GroupCapacities, TablesPastRow32767StandWholeBelowOneAnother) {
    designUnder2008(resultfixtures::castInGrid());
    testsupport::Responder nobodyAsked;
    Row current = 32760;
    Row end = 32760;
    EXPECT_TRUE(w.WriteGroupCapacities(*sheet, current, end));
    EXPECT_TRUE(nobodyAsked.asked().empty());
    EXPECT_EQ(shown("A32760"), "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH");
    EXPECT_EQ(shown("A32766"), "1 - 1.2D + 1.6L");
    EXPECT_EQ(shown("A32767"), "2 - 1.2D + 1.6L + 0.5S");
    // Each table: its title, three heading rows and a blank one above combination 1, and 8 rows
    // from the title to the next table after its last combination.
    const int pryout = current - 2 - 8;
    EXPECT_EQ(shown("A" + std::to_string(pryout)),
              "GROUP ANCHOR CAPACITY IN SHEAR - PRYOUT STRENGTH");
    EXPECT_EQ(shown("A" + std::to_string(pryout + 6)), "1 - 1.2D + 1.6L");
    EXPECT_EQ(shown("A" + std::to_string(pryout + 7)), "2 - 1.2D + 1.6L + 0.5S");
    std::vector<std::string> titles;
    for (int row = 32760; row < current; ++row)
        if (shown("A" + std::to_string(row)).rfind("GROUP ANCHOR CAPACITY", 0) == 0)
            titles.push_back(shown("A" + std::to_string(row)));
    EXPECT_EQ(titles.size(), 8u) << "eight tables, none written over another";
}

} // namespace
} // namespace vantrel
