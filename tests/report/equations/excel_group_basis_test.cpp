// The basis of the group capacities: the lines of the tension and shear blocks for the
// governing combinations, the edition's labels and equation numbers, the user's marks, the bond
// lines by the kind of combination, grid and circular patterns, and the values no run gave
// ("N/A"), the pryout and parallel breakout of the governing shear combination.

#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/text/text.h"
#include "report/frame/excel_report.h"
#include "tests/report/frame/excel_run_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Row = clsExcelReport::Row;

std::string formatted(double value) {
    return platform::formatNumber(value, "##0.00#");
}

class GroupBasis : public reporttest::ExcelRunSheet {
protected:
    // Runs the connection, edits its results, and writes the section at row 100.
    Row write(const resultfixtures::Connection& c, const std::string& code,
              const std::function<void(grendolt::Main&)>& edit = {}) {
        runUnder(c, code, edit);
        return writeSection(&clsExcelReport::WriteGroupBasis);
    }
    // Writes the connection into the project, lets edit change what it holds as a person would
    // type it, runs it, and writes the section at row 100 under the edition.
    Row writeTyped(const resultfixtures::Connection& c, const std::string& code,
                   const std::function<void()>& edit) {
        resultfixtures::writeProject(c);
        edit();
        EXPECT_TRUE(kelvarin::design::RunDesign());
        w.Pier = kelvarin::design::DesignEngine();
        w.DesignCode = code;
        w.SetNotation();
        w.SetPsiLabels();
        w.SetEquationReferences();
        return writeSection(&clsExcelReport::WriteGroupBasis);
    }
    // The row of the first cell of the column at or below from that shows text.
    int rowOf(const char* column, const std::string& text, int from = 100) {
        for (int r = from; r < from + 80; ++r)
            if (shown(column + std::to_string(r)) == text)
                return r;
        ADD_FAILURE() << "no " << text << " in column " << column;
        return 0;
    }
};

TEST_F(GroupBasis, TensionBlocksOfAHeadedBoltGroupUnder2008) {
    const Row end = write(resultfixtures::castInGrid(), "ACI 318 - 2008");
    const grendolt::collAnchors& group = *resultfixtures::engine().Anchors();
    const long governing = group.GoverningTensileLoadComb();
    ASSERT_GE(governing, 1);
    const grendolt::cAnchorCapacity& c = resultfixtures::groupCapacity(governing);
    expectCells({
        {"A100", "BASIS - GROUP ANCHOR CAPACITIES"},
        {"I100", "EQUATIONS"},
        {"A102", "STRENGTH IN TENSION"},
        {"B103", "Governing Load Combination"},
        {"G103", std::to_string(governing)},
        {"B105", "Steel Strength"},
        {"C106", "n = Number of anchors in tension = "},
        {"G106", "4"}, // the pure tension of the combination pulls on all four
        {"C107", "Ns = n*Ase*fut ="},
        {"G107", formatted(c.TensileSteelStrength)},
        {"I107", "(D-3)"},
        {"B109", "Concrete Breakout Strength"},
        {"C110", "An = Projected group tension concrete failure area = "},
        {"G110", "576.00"}, // the whole 24 x 24 in pedestal
        {"I110", "(D.5.2.1)"},
        {"C111", "Ano = 9*(hef^2) = "},
        {"G111", "324.00"}, // 9 x 6^2 with hef' = 6 in
        {"I111", "(D-6)"},
        {"C112", "Yec,N"},
        {"D112", " 1/(1 + 2*eN'/3hef)"},
        {"G112", formatted(c.Psi1)},
        {"I112", "(D-9)"},
        {"C113", "Yed,N"},
        {"I113", "(D-10)/(D-11)"},
        {"C114", "Yc,N"},
        {"C115", "Ycp,N"},
        {"I115", "(D-12)/(D-13)"},
        // Every strength line has its phi on the line above it.
        {"C116", "f"},
        {"D116", "= Strength reduction factor = "},
        {"G116", formatted(c.PhiTensileConcreteBreakout)},
        {"C117", "Ncbg = f(An/Ano)*Nb"}, // in C and D, clear of the psi labels
        {"D117", ""},
        {"E117", "Yec,NYed,N"}, // two labels a cell, none under the next cell's
        {"F117", "Yc,NYcp,N"},
        {"G117", formatted(c.GroupTensileConcBreakoutStrength)},
        {"I117", "(D-5)"},
        {"B119", "Concrete Pullout Strength"},
        {"C120", "Yc,P"},
        {"G120", formatted(c.Psi4)},
        {"I120", "(D.5.3.6)"},
        {"C121", "f"},
        {"G121", formatted(c.PhiTensileConcretePullout)},
        {"C122", "Npn = f*Np*n"}, // a design strength: its phi named, no gap before psi
        {"D122", ""},
        {"E122", "Yc,P"},
        {"G122", formatted(c.GroupTensilePulloutStrength)},
        {"I122", "(D-14)"},
        {"B124", "Concrete Side-face Blowout Strength"},
        {"C125", "Nsbg = (1 + So/6c)*(Nsb) = "},
        {"G125", "N/A"}, // no side-face blowout in this member
        {"I125", "(D-18)"},
        {"A127", "STRENGTH IN SHEAR"},
    });
    EXPECT_TRUE(sheet->Range("A102").Font().Bold());
    // Whole numbers and N/A stand where the values do, not at the column's right edge.
    for (const char* cell : {"G103", "G106", "G125"})
        EXPECT_NE(sheet->Range(cell).HorizontalAlignment(), platform::CellAlignment::Right) << cell;
    // The phi equation: phi in the Symbol font, the rest plain, the cell from the left.
    EXPECT_EQ(runFont("C117", 7).Name(), "Arial");
    EXPECT_EQ(runFont("C117", 8).Name(), "Symbol");
    EXPECT_EQ(runFont("C117", 9).Name(), "Arial");
    EXPECT_EQ(runFont("C117", 19).Size(), 8);
    EXPECT_EQ(sheet->Range("C117").HorizontalAlignment(), platform::CellAlignment::Left);
    // The labels, two a cell: psi at 1 and 6 in E ("Yec,NYed,N"), at 1 and 5 in F ("Yc,NYcp,N"),
    // each index a subscript.
    for (int i : {1, 6})
        EXPECT_EQ(runFont("E117", i).Name(), "Symbol") << i;
    EXPECT_TRUE(runFont("E117", 7).Subscript());
    for (int i : {1, 5})
        EXPECT_EQ(runFont("F117", i).Name(), "Symbol") << i;
    EXPECT_TRUE(runFont("F117", 6).Subscript());
    EXPECT_EQ(runFont("C122", 7).Name(), "Symbol");
    // Column I of the section, and the cursors 8 rows below its last line.
    const int last = rowOf("C", "Vcpg = f*Kcp*Ncbg");
    EXPECT_EQ(end, last + 8);
    EXPECT_EQ(sheet->Range("I" + std::to_string(last)).Font().Color(), 0xFF0000);
    EXPECT_EQ(sheet->Range("I101").HorizontalAlignment(), platform::CellAlignment::Right);
}

// A combination that bends the group pulls on one row only: n is the two anchors in tension, and
// the steel line the sum of their two strengths.
TEST_F(GroupBasis, NCountsTheAnchorsInTensionOfTheGoverningCombination) {
    resultfixtures::Connection bent = resultfixtures::castInGrid();
    bent.combinations = {{"0.9D + 1.6W", -1, 0, 0, 6}};
    write(bent, "ACI 318 - 2008");
    const grendolt::Main& main = resultfixtures::engine();
    ASSERT_EQ(main.Anchors()->GoverningTensileLoadComb(), 1);
    const double single = main.Anchors()->Item(1)->Capacity->TensileSteelStrength;
    expectCells({{"C106", "n = Number of anchors in tension = "},
                 {"G106", "2"},
                 {"G107", formatted(2 * single)}});
}

TEST_F(GroupBasis, ACombinationWithoutTensionSaysItsAnchorsResistTension) {
    // Compression and shear alone: the steel strength sums the strengths of the anchors
    // resisting tension (all four here) and the bond strength takes their psi g,Na; no line
    // speaks of anchors in tension.
    resultfixtures::Connection pressed = resultfixtures::bonded();
    pressed.combinations = {{"1.2D + 1.6L", 10, 2}};
    const Row end = write(pressed, "ACI 318 - 2008");
    ASSERT_EQ(resultfixtures::engine().Anchors()->GoverningTensileLoadComb(), 1);
    expectCells(
        {{"C106", "n = Number of anchors resisting tension, none in tension = "}, {"G106", "4"}});
    const int bond = rowOf("B", "Bond Strength");
    ASSERT_GT(bond, 0);
    EXPECT_GT(rowOf("C", "n = Number of anchors resisting tension = ", bond), 0);
    EXPECT_GT(rowOf("C", "s = Spacing, longest gap of the resisting anchors = ", bond), 0);
    for (int row = 100; row <= end; ++row)
        EXPECT_EQ(shown("C" + std::to_string(row)).find("anchors in tension"), std::string::npos)
            << "C" << row << " " << shown("C" + std::to_string(row));
}

TEST_F(GroupBasis, AGroupOfMixedEmbedmentsNamesItsHefAndNb) {
    // A 2 x 2 of wedge anchors 8 in apart, 6 in from the -X and +Z faces of a 48 x 48 x 12 in
    // footing (X -18 and -10, Z 10 and 18), ACI 318-05, uncracked, the product's cac 10 in;
    // anchor 4 embedded 6 in, anchors 1 to 3 4 in; 6.4 kips of tension. The group's breakout
    // takes the hef of its shallowest anchors 1 to 3 (D.5.2.1, D.5.2.2), named above Ano with
    // the Nb it takes: Ano = 9 x 4^2 = 144 and, with the product's kc 21, Nb = 21 sqrt(4000)
    // 4^1.5 = 21 x 63.246 x 8 = 10,625 lb (anchor 4's own, 21 x 63.246 x 14.697 = 19,520 lb,
    // stands in the individual lines); psi cp,N
    // = max(ca,min, 1.5 hef)/cac = max(6, 6)/10 = 0.60 of that hef (D.5.2.7), and no other hef
    // above it.
    resultfixtures::Connection c = resultfixtures::mechanical();
    c.pattern = 2;
    c.anchors = {{-18, 10}, {-10, 10}, {-18, 18}, {-10, 18}};
    c.width = c.length = 48;
    c.height = 12;
    c.embedment = 4;
    c.edition = 2005;
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.6L", -6.4f, 0}};
    const Row end = writeTyped(c, "ACI 318 - 2005", [] {
        kelvarin::projectData().PostInstalledAnchorData->CritEdgeDistanceCac = 10;
        kelvarin::projectData().AnchorData.Anchors[4].Embedment = 6;
    });
    const int breakout = rowOf("B", "Concrete Breakout Strength");
    expectCells(
        {{"C" + std::to_string(breakout + 2),
          "hef = Of the group, its shallowest anchors 1 to 3 = "},
         {"G" + std::to_string(breakout + 2), "4.00"},
         {"C" + std::to_string(breakout + 3), "Nb = Basic breakout strength at the group's hef = "},
         {"G" + std::to_string(breakout + 3), formatted(10.625)},
         {"C" + std::to_string(breakout + 4), "Ano = 9*(hef^2) = "},
         {"G" + std::to_string(breakout + 4), "144.00"}});
    const int psiCp = rowOf("C", "Ycp,N", breakout);
    ASSERT_GT(psiCp, 0);
    expectCells({{"D" + std::to_string(psiCp), " max(Ca,min, 1.5hef)/cac <= 1"},
                 {"G" + std::to_string(psiCp), "0.60"}});
    for (int row = breakout; row < psiCp; ++row)
        EXPECT_NE(shown("C" + std::to_string(row)).rfind("hef = Embedment", 0), 0u) << row;
    const std::vector<std::string> cut = reporttest::cutTexts(*sheet, 100, end);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(GroupBasis, AMostStressedAnchorOfTwoDigitsKeepsItsCaptionWhole) {
    // A 4 x 3 grid at 6 in under 12 kips of tension and 3 kip-ft about each axis the other way
    // from the grid's first anchor: anchor 12, in the corner at +X and +Z, is the most highly
    // stressed (ACI 318 D.4.1), and its caption stays clear of the value in G.
    resultfixtures::Connection c = resultfixtures::castInGrid();
    c.alongX = 4;
    c.alongZ = 3;
    c.width = c.length = 48;
    c.combinations = {{"1.2D + 1.6L", -12, 1, 0, -3, -3}};
    const Row end = write(c, "ACI 318 - 2008");
    ASSERT_EQ(resultfixtures::groupCapacity(1).TensileSteelAnchor, 12);
    const int caption = rowOf("C", "Nua,12 = Tension of anchor 12, the most stressed = ");
    ASSERT_GT(caption, 0);
    EXPECT_FALSE(shown("G" + std::to_string(caption)).empty());
    const std::vector<std::string> cut = reporttest::cutTexts(*sheet, 100, end);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

TEST_F(GroupBasis, TheBondGroupFactorIsNeverPrintedBelowOne) {
    // The bonded 2 x 2 at 6 in, hef 6, tau cr 1.3 ksi: tau k,max = 17 sqrt(4000 x 6) / (pi x
    // 0.75) = 17 x 154.919 / 2.35619 = 1117.75 psi, and sqrt(4) - (sqrt(4) - 1)(1300 /
    // 1117.75)^1.5 = 2 - 1.16305^1.5 = 2 - 1.25431 = 0.746; the equation's floor makes psi g,Na0
    // 1.00, and psi g,Na = 1.00 + (s/Scr)^0.5 (1 - 1.00) = 1.00 as the run took it.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.combinations = {{"1.2D + 1.6L", -12, 2}};
    writeTyped(c, "ACI 318 - 2008",
               [] { kelvarin::projectData().PostInstalledAnchorData->PullOutStrength = 1.3f; });
    const grendolt::Main& main = resultfixtures::engine();
    EXPECT_NEAR(main.PostInstalledAnchorProperties()->TensionMaxBondStress, 1117.75, 0.5);
    const int base = rowOf("C", "Yg,Na0");
    ASSERT_GT(base, 0);
    EXPECT_EQ(shown("G" + std::to_string(base)), "1.00");
    EXPECT_EQ(shown("G" + std::to_string(rowOf("C", "Yg,Na", base))), "1.00");
    EXPECT_EQ(main.Anchors()->BondGroupOfCombination(1).base, 1.0f);
}

TEST_F(GroupBasis, ShearBlocksOfAGridUnder2008) {
    resultfixtures::Connection c = resultfixtures::castInGrid();
    // Combination 2 governs in shear: its pryout strength is the one shown.
    c.combinations = {{"1.2D + 1.6L", -4, 0.5f}, {"0.9D + 1.6L", -3, 6}};
    write(c, "ACI 318 - 2008", [](grendolt::Main& main) {
        main.ResolvedUltimateLoads()->Item(1)->GroupCapacity->ShearConcPryOutStrength = 1.5f;
        main.ResolvedUltimateLoads()->Item(2)->GroupCapacity->ShearConcPryOutStrength = 12.5f;
        main.ResolvedUltimateLoads()->Item(2)->GroupCapacity->ShearSteelStrength = 12.5f;
    });
    grendolt::Main& main = resultfixtures::engine();
    ASSERT_EQ(main.Anchors()->GoverningShearLoadComb(), 2);
    const auto& breakout = *main.Anchors()->oShearBreakOutObject();
    const bool sameCombination = breakout.GoverningLoadCombination == 2;
    const int shift = sameCombination ? 0 : 1;
    const auto at = [](const char* column, int row) { return column + std::to_string(row); };
    expectCells({
        {"A127", "STRENGTH IN SHEAR"},
        {"B128", "Governing Load Combination"},
        {"G128", "2"},
        {"B130", "Steel Strength"},
        {"C131", "n = Number of anchors in shear = "},
        {"G131", "4"},
        {"C132", "Vs = (n*Ase*fut) or (n*0.6*Ase*fut)="},
        {"G132", "12.50"},
        {"I132", "(D-19) / (D-20)"},
        {"B134", "Concrete Breakout Strength"},
        // Named by the governing strip: the back row toward +X (X = -3, 15 in from the face;
        // Vcbg 14.76 for the whole shear against the front row's 12.55 for half of it), of
        // anchors 1 and 3, its ca1 measured from anchor 1 as from 3.
        {"C135", "Governing Direction, the strip of anchor 1 toward X"},
        {"G135", breakout.ControllingShearDirection},
        {at("C", 136 + shift), "Yec,V"},
        {at("I", 136 + shift), "(D-26)"},
        {at("C", 137 + shift), "Yed,V"},
        {at("D", 137 + shift), "0.7 + 0.3*(Ca2/1.5Ca1)"},
        {at("C", 138 + shift), "Yc,V"},
        {at("C", 139 + shift), "Yh,V"},
        {at("I", 139 + shift), "(D-29)"},
        // The governing strip's own ca1, which its Avo and Vb take.
        {at("C", 140 + shift), "Ca1"},
        {at("D", 140 + shift), "Governing effective edge distance = "},
        {at("I", 140 + shift), "(D.6.2.4)"},
        {at("C", 141 + shift), "Av = Projected group shear concrete failure area "},
        {at("C", 142 + shift), "Avo = "},
        {at("D", 142 + shift), "4.5 * ("}, // from the right, against E
        {at("E", 142 + shift), "Ca1 ^2)"},
        {at("I", 142 + shift), "(D-23)"},
        // The inputs of the strip's strength printed with it: Vb and phi.
        {at("C", 143 + shift), "Vb = Basic breakout strength of one anchor = "},
        {at("I", 143 + shift), "(D-21)"},
        {at("C", 144 + shift), "f"},
        {at("D", 144 + shift), "= Strength reduction factor = "},
        {at("C", 145 + shift), "Vcbg = f(Av/Avo)*Vb"},
        {at("E", 145 + shift), "Yec,VYed,V"},
        {at("F", 145 + shift), "Yc,VYh,V"},
        {at("I", 145 + shift), "(D-22)"},
    });
    if (!sameCombination) {
        EXPECT_EQ(shown("G136"), std::to_string(breakout.GoverningLoadCombination));
    }
    EXPECT_TRUE(runFont(at("E", 142 + shift), 2).Subscript());
    EXPECT_EQ(runFont(at("C", 145 + shift), 8).Name(), "Symbol");
    // The strip's share and the group line where the strip takes part of the shear.
    const int parallel = rowOf("C", "Vcbg (Parallel capacity) = Vp = ");
    EXPECT_GE(parallel, 146 + shift);
    EXPECT_NE(shown(at("G", parallel)), "N/A");
    const grendolt::cAnchorCapacity& governing = resultfixtures::groupCapacity(2);
    expectCells({
        {at("B", parallel + 2), "Concrete Pryout Strength"},
        {at("C", parallel + 3), "Kcp = Coefficient for pryout strength = "},
        {at("G", parallel + 3), "2.00"}, // hef 8 in, not under 2.5 in (D.6.3.1)
        // The breakout strength it takes: the area of all four anchors and the factors.
        {at("C", parallel + 4), "An = Projected area, as if every anchor took tension = "},
        {at("G", parallel + 4), "576.00"}, // the whole 24 x 24 in pedestal
        {at("C", parallel + 5), "Yec,N"},
        {at("C", parallel + 9), "Ncbg = (An/Ano)*Nb"},
        {at("E", parallel + 9), "Yec,NYed,N"},
        {at("F", parallel + 9), "Yc,NYcp,N"},
        {at("G", parallel + 9), "6.25"}, // the governing combination's 12.5 over kcp 2
        {at("C", parallel + 10), "f"},
        {at("G", parallel + 10), formatted(governing.PhiShearPryoutConcrete)},
        {at("C", parallel + 11), "Vcpg = f*Kcp*Ncbg"},
        {at("G", parallel + 11), formatted(governing.GroupShearPryoutStrength)},
        {at("I", parallel + 11), "(D-31)"},
    });
}

TEST_F(GroupBasis, EditionOf2002And2005Lines) {
    write(resultfixtures::castInGrid(), "ACI 318 - 2002");
    // No psi cp,N line: Ncbg one row earlier, the three 2002 labels padded to five characters.
    expectCells({{"C114", "Y3"},
                 {"C115", "f"},
                 {"C116", "Ncbg = f(An/Ano)*Nb"},
                 {"E116", "Y1   Y2   Y3   "},
                 {"F116", ""},
                 {"I121", "(D-12)"}});
    EXPECT_EQ(runFont("E116", 6).Name(), "Symbol");
    const int vcbg = rowOf("C", "Vcbg = f(Av/Avo)*Vb");
    EXPECT_EQ(shown("E" + std::to_string(vcbg)), "Y5   Y6   Y7   ");
    EXPECT_EQ(shown("C" + std::to_string(vcbg - 6)), "Y7"); // no psi h,V line
    EXPECT_EQ(shown("C" + std::to_string(vcbg - 5)), "C1"); // the governing strip's
    EXPECT_EQ(shown("E" + std::to_string(vcbg - 3)), "C1 ^2)");

    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::edition2005(), "ACI 318 - 2005");
    const int psiH = rowOf("C", "Yh,V");
    EXPECT_EQ(shown("I" + std::to_string(psiH)), "");
    EXPECT_EQ(shown("C" + std::to_string(psiH + 1)), "(See online help for the factor ");
    EXPECT_EQ(shown("F" + std::to_string(psiH + 1)), "Yh,V)");
    EXPECT_EQ(shown("I" + std::to_string(rowOf("C", "Vcpg = f*Kcp*Ncbg"))), "(D-30)");
}

TEST_F(GroupBasis, UnavailableValuesReadNotAvailable) {
    // No anchor takes tension: the factors are the first anchor's, which the pryout's breakout
    // of every anchor takes too; no controlling direction: the strip values and the parallel
    // capacity are not available.
    write(resultfixtures::castInGrid(), "ACI 318 - 2008", [](grendolt::Main& main) {
        for (const auto& a : *main.Anchors())
            a->HasTension = false;
        main.Anchors()->oShearBreakOutObject()->ControllingShearDirection = "";
    });
    expectCells({{"G113", "1.00"}, {"G114", "1.00"}, {"G115", "1.00"}, {"G135", "N/A"}});
    const int vcbg = rowOf("C", "Vcbg = f(Av/Avo)*Vb");
    EXPECT_EQ(shown("G" + std::to_string(vcbg)), "N/A");
    EXPECT_EQ(shown("G" + std::to_string(vcbg + 1)), "N/A");
    EXPECT_EQ(shown("G" + std::to_string(vcbg - 4)), "N/A"); // Av
    EXPECT_EQ(shown("G" + std::to_string(vcbg - 2)), "N/A"); // Vb
    EXPECT_EQ(shown("G" + std::to_string(vcbg - 1)), "N/A"); // phi
    EXPECT_NE(shown("G107"), "N/A");
}

TEST_F(GroupBasis, CircularPatternTakesTheGoverningShearCombination) {
    w.ShearGroupArea = 150.25f;
    write(resultfixtures::boltCircle(), "ACI 318 - 2008", [](grendolt::Main& main) {
        const long k = main.Anchors()->GoverningShearLoadComb();
        auto& c = *main.ResolvedUltimateLoads()->Item(k)->GroupCapacity;
        c.Psi5 = 6.0f / 7.0f;
        c.ShearParallelConcBreakOutStrengthX = 21.5f;
    });
    EXPECT_EQ(shown("C135"), "Yec,V"); // no direction lines
    // The side distance psi ed,V takes (D.6.2.6): the circle of radius 9 in stands 15 - 9 = 6 in
    // from the face of the 30 in round pier.
    EXPECT_EQ(shown("C136"), "Ca2 = Side distance, the nearer face across the shear = ");
    EXPECT_EQ(shown("C137"), "Yed,V");
    // Av's ca1, width and depth (D.6.2.1) stand above it: 6 in, 30 across the pier, 1.5 x 6.
    expectCells({{"G135", "0.857"},   // six sevenths in the pattern of the block
                 {"G136", "6.00"},    // the side distance
                 {"G140", "6.00"},    // ca1
                 {"G141", "30.00"},   // b
                 {"G142", "9.00"},    // d
                 {"G143", "150.25"},  // the report's group area
                 {"G148", "21.50"}}); // below Avo, Vb, phi and Vcbg
    // Twice the group's Vcbg over its psi ed,V (D.6.2.1(c)).
    EXPECT_EQ(shown("C148"), "Vcbg (Parallel capacity) = 2*Vcbg/");
    EXPECT_EQ(shown("F148"), "Yed,V");
}

TEST_F(GroupBasis, MarksFollowTheFactorsThePersonGave) {
    write(resultfixtures::castInGrid(), "ACI 318 - 2008", [](grendolt::Main& main) {
        auto& g = *main.Anchors();
        g.UseComputedPsiValues = false;
        g.UseComputedPsi1 = true;
        g.UseComputedPsi2 = false;
        g.UseComputedPsi3 = true;
        g.UseComputedPsiForPostInstalledCracking = false;
        g.UseComputedPsi4 = false;
        g.UseComputedPsi5 = false;
        g.UseComputedPsi6 = true;
        g.UseComputedPsi7 = false;
        g.UseComputedPsi8 = false;
    });
    // psi cp,N of a cast-in anchor is the code's 1.0 (D.5.2.7), never the person's.
    expectCells({{"H112", ""}, {"H113", "***"}, {"H114", ""}, {"H115", ""}, {"H120", "***"}});
    const int psiEc = rowOf("C", "Yec,V");
    expectCells({{"H" + std::to_string(psiEc), "***"},
                 {"H" + std::to_string(psiEc + 1), ""},
                 {"H" + std::to_string(psiEc + 2), "***"},
                 {"H" + std::to_string(psiEc + 3), "***"},
                 {"H" + std::to_string(psiEc + 4), ""},
                 {"H110", ""}});
    EXPECT_EQ(sheet->Range("H113").Font().Color(), 255);

    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::castInGrid(), "ACI 318 - 2008",
          [](grendolt::Main& main) { main.Anchors()->UseComputedPsiValues = true; });
    for (int r = 100; r <= 150; ++r)
        EXPECT_EQ(shown("H" + std::to_string(r)), "") << r;
}

TEST_F(GroupBasis, BondLinesByTheKindOfTheGoverningCombination) {
    // A seismic combination is one of a design with a seismic risk; without one (0) its name
    // says nothing, as in the run.
    struct Case {
        const char* description;
        std::int16_t risk;
        bool percent;
        bool reduction;
    } cases[] = {{"1.2D + 1.0 Seismic", 2, true, true},
                 {"1.2D + 1.0 Seismic", 0, false, false},
                 {"1.2D + 1.6 Wind", 0, true, false},
                 {"1.2D + 1.6L", 0, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.description << ", seismic risk " << k.risk);
        freshSheet();
        testsupport::freshProgram();
        resultfixtures::Connection c = resultfixtures::bonded();
        c.seismicRisk = k.risk;
        c.combinations = {{k.description, -8, 2}};
        write(c, "ACI 318 - 2008");
        // Row 119 without a seismic risk; the seismic factor lines of the blocks above move it.
        int start = 119;
        while (start < 160 && shown("B" + std::to_string(start)) != "Bond Strength")
            ++start;
        const auto at = [&](const char* column, int offset) {
            return column + std::to_string(start + offset);
        };
        // Scr and psi g,Na follow the values they are worked out from; the bond's own psi ec,Na
        // follows the eccentricities and ccr,Na = Scr/2 it is worked out from; psi p,Na of
        // cracked concrete is 1, without cac.
        expectCells({{at("B", 0), "Bond Strength"},
                     {at("C", 1), "Ana = Projected group area for bond strength = "},
                     {at("C", 2), "Tk,uncr = Uncracked bond stress (ksi) = "},
                     {at("C", 3), "Scr = 20*da*sqr(Tk,uncr/1.45) <= 3*hef = "},
                     {at("C", 4), "Anao = (Scr^2) = "},
                     {at("C", 5), "eN'x = Eccentricity of the tension along X = "},
                     {at("C", 6), "eN'z = Eccentricity of the tension along Z = "},
                     {at("C", 7), "Ccr,Na = Scr/2 = "},
                     {at("C", 8), "Yec,Na"},
                     {at("D", 8), " 1/(1 + eN'x/Ccr,Na)*1/(1 + eN'z/Ccr,Na)"},
                     {at("C", 9), "Yed,Na"},
                     {at("C", 10), "Yp,Na"},
                     {at("D", 10), ""},
                     {at("C", 11), "kc = Product's effectiveness factor = "},
                     {at("C", 12), "Tk,max = kc*sqr(fc'*hef)/(1000*pi*da) = "},
                     {at("C", 13), "n = Number of anchors in tension = "},
                     {at("C", 14), "Yg,Na0"},
                     {at("D", 14), " sqr(n) - (sqr(n) - 1)*(Tk/Tk,max)^1.5"},
                     {at("C", 15), "s = Spacing, longest gap of neighbours in tension = "},
                     {at("C", 16), "Yg,Na"},
                     {at("D", 16), " Yg,Na0+min(s/Scr,1)^0.5*(1-Yg,Na0)>=1"},
                     {at("C", 17), "Nao = Tk*pi*da*hef = "},
                     {at("I", 17), ""}});
        // Anao is Scr squared, within the printed Scr's half unit: 2 x Scr x 0.0005.
        const double scr = std::stod(shown(at("G", 3)));
        EXPECT_NEAR(std::stod(shown(at("G", 4))), scr * scr, 2 * scr * 0.0005 + 0.0005);
        // Scr = 20 x 0.75 in x sqrt(2 ksi / 1.45) = 17.617 in, under 3 hef = 18 in; the four
        // anchors 6 in apart.
        EXPECT_EQ(shown(at("G", 2)), "2.00");
        EXPECT_EQ(shown(at("G", 3)), formatted(20 * 0.75 * std::sqrt(2 / 1.45)));
        // The tension is eccentric along neither axis: psi ec,Na 1.
        EXPECT_EQ(shown(at("G", 7)), formatted(20 * 0.75 * std::sqrt(2 / 1.45) / 2));
        EXPECT_EQ(shown(at("G", 8)), formatted(1.0));
        EXPECT_EQ(shown(at("G", 13)), "4");
        EXPECT_EQ(shown(at("G", 15)), "6.00");
        // tau 1 ksi x 3.14159 x 0.75 in x hef 6 in
        EXPECT_EQ(shown(at("G", 17)), formatted(1.0 * 3.14159 * 0.75 * 6));
        int row = start + 18;
        if (k.percent) {
            EXPECT_EQ(shown("C" + std::to_string(row++)), "Percent increase in bond strength = ");
        }
        if (k.reduction) {
            EXPECT_EQ(shown("C" + std::to_string(row++)),
                      "Reduction in bond strength for seismic load = ");
        }
        // The bond strength the load brings, on a line of its own where it is not Nao's.
        const char* loaded = k.reduction ? "Nao' = Nao*(1 + Percent/100)*Reduction = "
                             : k.percent ? "Nao' = Nao*(1 + Percent/100) = "
                                         : nullptr;
        if (loaded) {
            EXPECT_EQ(shown("C" + std::to_string(row++)), loaded);
        }
        EXPECT_EQ(shown("C" + std::to_string(row++)), "f");
        EXPECT_EQ(shown("C" + std::to_string(row)),
                  loaded ? "Nag = f(Ana/Anao)Nao'" : "Nag = f(Ana/Anao)Nao");
        // The factors in the symbols of the lines above.
        EXPECT_EQ(shown("D" + std::to_string(row)), "");
        EXPECT_EQ(shown("E" + std::to_string(row)), "Yec,NaYed,Na");
        EXPECT_EQ(shown("F" + std::to_string(row)), "Yp,NaYg,Na");
        EXPECT_EQ(shown("I" + std::to_string(row)), "");
    }
}

TEST_F(GroupBasis, ABlockThatRunsPastItsPageStartsTheNextWhole) {
    // The section begins 40 rows into a page of 55 (the last break above row 60): the block that
    // would run past the page's end, three rows to spare, starts the next page instead, the
    // break above the empty row before its name; every block stands on one page.
    runUnder(resultfixtures::seismicGrid(0.75f), "ACI 318 - 2008");
    w.LastPageBreakRow = 60;
    Row current = 100;
    Row end = 100;
    EXPECT_TRUE(w.WriteGroupBasis(*sheet, current, end));
    const platform::HorizontalPageBreaks breaks = sheet->HPageBreaks();
    // The first break is the one this page needs; the section is long enough for another.
    ASSERT_GE(breaks.Count(), 1);
    const int top = breaks.Item(1);
    EXPECT_EQ(shown("C" + std::to_string(top)), "");
    EXPECT_FALSE(shown("B" + std::to_string(top + 1)).empty()) << "a block's name";
    // A block's lines run without an empty row between them.
    auto written = [&](int row) {
        return !shown("B" + std::to_string(row)).empty() ||
               !shown("C" + std::to_string(row)).empty();
    };
    int lastAbove = top - 1;
    while (!written(lastAbove))
        --lastAbove;
    int blockEnd = top + 1;
    while (written(blockEnd + 1))
        ++blockEnd;
    const int room = clsExcelReport::RowsPerPage - clsExcelReport::FitMargin + 60;
    EXPECT_LE(lastAbove, room) << "the page before ends in its room";
    EXPECT_GT(blockEnd, room) << "the block moved would have run past it";
}

// The values of column G from first to last that are not in the pattern "##0.00#" of the
// basis lines (N/A aside), with their cells; the governing combination and direction lines name
// a combination or a direction, and the count of anchors is a whole number.
std::vector<std::string> valuesOutOfPattern(const platform::Worksheet& sheet, int first, int last) {
    static const std::regex pattern("-?[0-9]+\\.[0-9]{2,3}");
    std::vector<std::string> out;
    for (int row = first; row <= last; ++row) {
        const std::string value = sheet.Range("G" + std::to_string(row)).Text();
        const std::string caption = sheet.Range("B" + std::to_string(row)).Text() +
                                    sheet.Range("C" + std::to_string(row)).Text();
        if (value.empty() || value == "N/A" || caption.rfind("Governing", 0) == 0 ||
            caption.rfind("n = ", 0) == 0)
            continue;
        if (!std::regex_match(value, pattern))
            out.push_back("G" + std::to_string(row) + " " + value);
    }
    return out;
}

TEST_F(GroupBasis, EveryLineIsReadableInPrintInOnePattern) {
    // Both basis sections of each kind of connection and edition: no label, equation or
    // reference runs into the next filled cell, and every value has two or three decimals as
    // the lines around it (no "576" or "0.8571429" beside "324.00").
    resultfixtures::Connection seismicBond = resultfixtures::bonded();
    seismicBond.seismicRisk = 2;
    seismicBond.combinations = {{"1.2D + 1.0EQ", -12, 2}};
    // A mechanical product's own seismic steel strength in shear and pullout strength in a
    // seismic combination; a bonded group near the edges of its member.
    resultfixtures::Connection seismicProduct = resultfixtures::mechanical();
    seismicProduct.seismicRisk = 2;
    seismicProduct.combinations = {{"1.2D + 1.0EQ", -4, 3}};
    resultfixtures::Connection bondNearEdges = resultfixtures::bonded();
    bondNearEdges.width = bondNearEdges.length = 18;
    const std::pair<const char*, resultfixtures::Connection> connections[] = {
        {"grid", resultfixtures::castInGrid()},   {"seismic", resultfixtures::seismicGrid(0.75f)},
        {"circle", resultfixtures::boltCircle()}, {"mechanical", resultfixtures::mechanical()},
        {"bonded", resultfixtures::bonded()},     {"seismic bonded", seismicBond},
        {"seismic product", seismicProduct},      {"bonded near edges", bondNearEdges},
    };
    for (const char* code : {"ACI 318 - 2008", "ACI 318 - 2005", "ACI 318 - 2002"}) {
        for (const auto& [name, c] : connections) {
            SCOPED_TRACE(std::string(name) + " " + code);
            freshSheet();
            testsupport::freshProgram();
            runUnder(c, code, [](grendolt::Main& main) {
                // Every factor the person's, so that every mark is printed.
                auto& g = *main.Anchors();
                g.UseComputedPsiValues = false;
                g.UseComputedPsi1 = g.UseComputedPsi2 = g.UseComputedPsi3 = false;
                g.UseComputedPsi4 = g.UseComputedPsi5 = g.UseComputedPsi6 = false;
                g.UseComputedPsi7 = g.UseComputedPsi8 = false;
                // A product's own steel strength in shear, its seismic one apart.
                if (const auto product = main.PostInstalledAnchorProperties())
                    product->ComputeShearSteelStrength = false;
                for (const auto& anchor : g)
                    anchor->Capacity->SeismicShearSteelStrength = 6;
            });
            const Row individual = writeSection(&clsExcelReport::WriteIndividualBasis);
            Row current = individual;
            Row end = individual;
            EXPECT_TRUE(w.WriteGroupBasis(*sheet, current, end));
            const std::vector<std::string> cut = reporttest::cutTexts(*sheet, 100, end);
            EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
            const std::vector<std::string> uneven = valuesOutOfPattern(*sheet, 100, end);
            EXPECT_TRUE(uneven.empty()) << ::testing::PrintToString(uneven);
        }
    }
}

} // namespace
} // namespace vantrel
