// The basis of the individual anchor capacities: the lines of each block for cast-in,
// mechanical and bonded anchors, the edition's formulas, symbols and equation numbers, the
// anchor each value comes from, the N/A cases, the user's kc mark and the edge distances of
// grid and circular patterns.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "platform/text/text.h"
#include "report/frame/excel_report.h"
#include "tests/report/frame/excel_run_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantrel {
namespace {

using Row = clsExcelReport::Row;

class IndividualBasis : public reporttest::ExcelRunSheet {
protected:
    // Runs the connection and writes the section at row 100 under the edition given.
    Row write(const resultfixtures::Connection& c, const std::string& code,
              const std::function<void(grendolt::Main&)>& edit = {}) {
        runUnder(c, code, edit);
        return writeSection(&clsExcelReport::WriteIndividualBasis);
    }
    // Anchor 1's single-anchor strengths of the run.
    const grendolt::cAnchorCapacity& firstAnchor() {
        return *resultfixtures::engine().Anchors()->Item(1)->Capacity;
    }
};

TEST_F(IndividualBasis, CastInAnchorUnderTheEditionOf2008) {
    EXPECT_EQ(write(resultfixtures::castInGrid(), "ACI 318 - 2008"), 170);
    const grendolt::cAnchorCapacity& c = firstAnchor();
    expectCells({
        {"A100", "BASIS - INDIVIDUAL ANCHOR CAPACITIES"},
        {"I100", "EQUATIONS"},
        {"A102", "STRENGTH IN TENSION"},
        {"B104", "Steel Strength"},
        {"C105", "Ase = Anchor Area ="},
        {"G105", "0.334"},
        {"C106", "Ns = Ase*fut ="},
        {"G106", "19.372"}, // 0.334 sq in x 58 ksi
        {"I106", "(D-3)"},
        {"B108", "Concrete Breakout Strength"},
        {"C109", "hef = Effective embedment depth = "},
        // Four edges 9 in away, under 1.5 x 8: hef' = 9 / 1.5 = 6 in (ACI 318 D.5.2.3).
        {"G109", "6.00"},
        {"I109", "(D.5.2.3)"},
        {"C110", "Kc = Coefficient for basic breakout strength = "},
        {"G110", "24.00"}, // cast-in, D.5.2.2
        // Normal-weight concrete: lambda 1, printed where Nb takes it.
        {"C111", "l"},
        {"D111", "= Lightweight concrete factor = "},
        {"G111", "1.00"},
        {"C112", "Nb = Kc*l*sqr(fc')*(hef^1.5) or 16*l*sqr(fc')*(hef^5/3) = "},
        {"G112", platform::formatNumber(c.TensileConcBreakOutStrength, "##0.00#")},
        {"I112", "(D-7) / (D-8)"},
        {"B114", "Concrete Pullout Strength"},
        {"C115", "Abrg = Anchor bearing area ="},
        {"G115", "0.654"},
        {"C116", "Np = Abrg*8*fc' = "}, // a headed bolt bears on its head (D.5.3.4)
        {"G116", "20.928"},             // 8 x 0.654 sq in x 4000 psi, cracked (D-14)
        {"I116", "(D-14) / (D-15) / (D-16)"},
        {"B118", "Concrete Side-face Blowout Strength"},
        {"C119", "Nsb = 160*c*sqr(Abrg)*l*sqr(fc') "},
        {"G119", "N/A"}, // hef 8 is not over 2.5 c: no side-face blowout (D.5.4.1)
        {"I119", "(D-17)"},
        {"A121", "STRENGTH IN SHEAR"},
        {"B123", "Steel Strength"},
        {"C124", "Vs = (Ase*fut) or (0.6*Ase*fut)="},
        {"G124", "11.623"}, // 0.6 x 0.334 x 58 = 11.6232
        {"I124", "(D-19) / (D-20)"},
        // A block for each anchor, whose own edge distances its breakout takes: anchor 1 is 15
        // in from the +X face the shear goes to, 9 from the -Z face. The governing combination
        // has no shear along Z: each anchor's breakout parallel to an edge is taken toward the Z
        // face it stands nearer, 9 in away, and twice its Vb there, 2 x 15.691 = 31.381, is below
        // its 33.761 toward X (Vb goes with ca1^1.5: 2 x 9^1.5 = 54 < 15^1.5 = 58.1).
        {"B126", "Concrete Breakout Strength, anchor 1"},
        {"C127", "Ca1"},
        {"D127", "Edge distance of anchor 1 toward X = "},
        {"G127", "15.00"},
        {"I127", "(D.6.2.4)"},
        {"C128", "Ca2"},
        {"D128", "Perpendicular edge distance = "},
        {"G128", "9.00"},
        {"C129", "l"},
        {"G129", "1.00"},
        {"C130", "Vb = 7*(l/do)^0.2*sqr(do)*l*sqr(fc')*("}, // over D and E to F
        {"D130", ""},
        {"F130", "Ca1^1.5)"},
        {"G130", platform::formatNumber(c.ShearConcBreakOutStrengthX, "##0.00#")},
        {"I130", "(D-21)"},
        {"C131", "Shear along X parallel to the edge: toward -Z, taken perpendicular to that edge"},
        {"D132", "Edge distance of anchor 1 toward -Z = "},
        {"G132", "9.00"},
        {"C135", "Vcb = Parallel to the edge, 2*Vb = "},
        {"G135", platform::formatNumber(c.ShearConcBreakOutStrength, "##0.00#")},
        // Anchor 2, 9 in from the +X face; anchor 3, anchor 1's mirror image, 15 in from it and 9
        // from the +Z face, toward which its parallel breakout is taken; anchor 4.
        {"B137", "Concrete Breakout Strength, anchor 2"},
        {"G138", "9.00"},
        {"B143", "Concrete Breakout Strength, anchor 3"},
        {"G144", "15.00"},
        {"C148", "Shear along X parallel to the edge: toward Z, taken perpendicular to that edge"},
        {"D149", "Edge distance of anchor 3 toward Z = "},
        {"G149", "9.00"},
        {"C152", "Vcb = Parallel to the edge, 2*Vb = "},
        {"G152", platform::formatNumber(c.ShearConcBreakOutStrength, "##0.00#")},
        {"B154", "Concrete Breakout Strength, anchor 4"},
        {"B160", "Concrete Pryout Strength"},
        {"C161", "Kcp = Coefficient for pryout strength = "},
        {"G161", "2.00"}, // hef 8 in, not under 2.5 in (D.6.3.1)
        {"C162", "Vcp = Kcp*Nb = "},
        {"G162", platform::formatNumber(c.ShearConcPryOutStrength, "##0.00#")},
        {"I162", "(D-30)"},
        {"A163", ""},
    });
    EXPECT_TRUE(sheet->Range("A102").Font().Bold());
    // N/A stands where the values do, not at the column's right edge.
    EXPECT_NE(sheet->Range("G119").HorizontalAlignment(), platform::CellAlignment::Right);
    // The values are the texts written, not numbers.
    EXPECT_TRUE(std::holds_alternative<std::string>(value("G106")));
    // The edge symbols' indices and the closing text's as subscripts.
    EXPECT_FALSE(runFont("C127", 1).Subscript());
    EXPECT_TRUE(runFont("C127", 2).Subscript());
    EXPECT_TRUE(runFont("C127", 3).Subscript());
    EXPECT_TRUE(runFont("F130", 3).Subscript());
    EXPECT_FALSE(runFont("F130", 4).Subscript());
    // Lambda is the Symbol font's l, in its line and in the formulas; le of Vb a plain l.
    for (const auto& [cell, at] :
         {std::pair{"C111", 1}, std::pair{"C112", 9}, std::pair{"C112", 36}, std::pair{"C119", 23},
          std::pair{"C129", 1}, std::pair{"C130", 27}})
        EXPECT_EQ(runFont(cell, at).Name(), "Symbol") << cell << " " << at;
    EXPECT_NE(runFont("C130", 9).Name(), "Symbol");
    // Column I from 101 to 162: right, size 8, blue; the heading keeps its own.
    for (const char* cell : {"I101", "I119", "I162"}) {
        EXPECT_EQ(sheet->Range(cell).HorizontalAlignment(), platform::CellAlignment::Right);
        EXPECT_EQ(sheet->Range(cell).Font().Size(), 8);
        EXPECT_EQ(sheet->Range(cell).Font().Color(), 0xFF0000);
    }
    EXPECT_EQ(sheet->Range("I100").Font().Size(), 10);
    EXPECT_TRUE(sheet->Range("I100").Font().Bold());
    EXPECT_EQ(sheet->Range("I163").Font().Color(), 0);
}

TEST_F(IndividualBasis, PostInstalledAnchorsChangeThePulloutBlock) {
    // Mechanical: one Np line, every later row one higher.
    EXPECT_EQ(write(resultfixtures::mechanical(), "ACI 318 - 2008"), 169);
    expectCells({{"B114", "Concrete Pullout Strength"},
                 {"C115", "Np = Pullout strength, the product's value = "},
                 {"I115", "(D-14) / (D-15) / (D-16)"},
                 {"B117", "Concrete Side-face Blowout Strength"},
                 {"C161", "Vcp = Kcp*Nb = "}});

    freshSheet();
    testsupport::freshProgram();
    // Bonded: the bond strength, tau k of the product and Nao, no equation numbers; pryout
    // takes the lesser of Nb and Nao. The shear breakout block of "1 To 4" gives the lines of
    // anchor 1 and of anchor 2, whose edge distances differ (anchors 3 and 4 mirror them).
    EXPECT_EQ(write(resultfixtures::bonded(), "ACI 318 - 2008"), 153);
    expectCells({{"B114", "Bond Strength"},
                 {"C115", ""},
                 {"C116", "Tk"},
                 {"G116", "1.00"},                  // the product's tau cr, ksi
                 {"C117", "Nao = Tk*pi*da*hef = "}, // no increase for the concrete's strength
                 {"I116", ""},
                 {"I117", ""},
                 {"B119", "Concrete Side-face Blowout Strength"},
                 {"C145", "Vcp = Kcp*(Lesser of Nb and Nao) = "}});
    EXPECT_EQ(runFont("C116", 1).Name(), "Symbol"); // T shows as tau
    EXPECT_TRUE(runFont("C116", 2).Subscript());
    EXPECT_NE(shown("G117"), "");
}

TEST_F(IndividualBasis, EditionsOf2005And2002) {
    write(resultfixtures::edition2005(), "ACI 318 - 2005");
    expectCells({{"C127", "Ca1"}, {"F130", "Ca1^1.5)"}, {"I124", "(D-19) / (D-20)"}});
    // The pryout's equation, below the breakout block of each anchor.
    int vcp = 0;
    for (int r = 131; r < 260 && vcp == 0; ++r)
        if (shown("C" + std::to_string(r)).rfind("Vcp = Kcp*", 0) == 0)
            vcp = r;
    EXPECT_EQ(shown("I" + std::to_string(vcp)), "(D-29)");

    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::castInGrid(), "ACI 318 - 2002");
    expectCells({{"C124", "Vs = Ase*fut, 0.6Ase*fut or 0.6Ase*fut+0.4Asl*futsl ="},
                 {"C127", "C1"},
                 {"C128", "C2"},
                 {"F130", "C1 ^1.5)"},
                 {"I116", "(D-13) / (D-14)"},
                 {"I119", "(D-15) / (D.5.4.1)"},
                 {"I162", "(D-28)"}});
    EXPECT_TRUE(runFont("F130", 3).Subscript()); // the blank after the 1

    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::castInGrid(), "");
    expectCells({{"C124", ""}, {"F130", ""}, {"I106", ""}, {"C105", "Ase = Anchor Area ="}});
}

TEST_F(IndividualBasis, ValuesComeFromTheFirstAnchorTakingTheLoad) {
    // Anchors 1 and 2 take no tension: the tension lines read anchor 3, the areas anchor 1.
    write(resultfixtures::castInGrid(), "ACI 318 - 2008", [](grendolt::Main& main) {
        auto& group = *main.Anchors();
        group.Item(1)->HasTension = false;
        group.Item(2)->HasTension = false;
        group.Item(3)->Capacity->TensileSteelStrength = 17.25f;
        group.Item(3)->Capacity->TensileConcSideFaceBlowoutStrength = -1.5f;
        group.Item(1)->RootArea = 0.5f;
    });
    expectCells({{"G105", "0.50"}, {"G106", "17.25"}, {"G119", "-1.50"}});

    freshSheet();
    testsupport::freshProgram();
    // No anchor takes tension or shear: the tension lines read N/A, as the table's cells do;
    // shear reads anchor 1's values.
    write(resultfixtures::castInGrid(), "ACI 318 - 2008", [](grendolt::Main& main) {
        for (const auto& a : *main.Anchors()) {
            a->HasTension = false;
            a->HasShear = false;
        }
        main.Anchors()->Item(1)->Capacity->TensileConcSideFaceBlowoutStrength = 0;
        main.Anchors()->Item(1)->Capacity->ShearSteelStrength = 9.5f;
    });
    expectCells({{"G119", "N/A"}, {"G124", "9.50"}, {"G106", "N/A"}});
}

TEST_F(IndividualBasis, UserKcMarkRigidAttachmentAndCircularPattern) {
    // A post-installed anchor's kc is marked as given unless the computed factors or the
    // computed kc were used; a cast-in anchor's is the code's 24 (D.5.2.2), never marked.
    for (const auto& [computedPsi, computedKc] : {std::pair{true, false}, std::pair{false, true}}) {
        write(resultfixtures::mechanical(), "ACI 318 - 2008", [&](grendolt::Main& main) {
            main.Anchors()->UseComputedPsiValues = computedPsi;
            main.Anchors()->UseComputedkcForPostinstalledTensConcBreakout = computedKc;
        });
        EXPECT_EQ(shown("H110"), "");
        freshSheet();
        testsupport::freshProgram();
    }
    write(resultfixtures::mechanical(), "ACI 318 - 2008", [](grendolt::Main& main) {
        main.Anchors()->UseComputedPsiValues = false;
        main.Anchors()->UseComputedkcForPostinstalledTensConcBreakout = false;
    });
    EXPECT_EQ(shown("H110"), "***");
    EXPECT_EQ(sheet->Range("H110").Font().Color(), 255);
    EXPECT_TRUE(sheet->Range("H110").Font().Bold());
    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::boltCircle(), "ACI 318 - 2008", [](grendolt::Main& main) {
        main.Anchors()->UseComputedPsiValues = false;
        main.Anchors()->UseComputedkcForPostinstalledTensConcBreakout = false;
        main.Anchors()->AnchorsRigidlyConnected = true;
    });
    const grendolt::collAnchors& group = *resultfixtures::engine().Anchors();
    expectCells({
        {"G110", "24.00"},
        {"H110", ""}, // cast-in
        {"D127", "Effective edge distance - Radial Dir = "},
        {"G127", platform::formatNumber(group.LimitingShearEdgeDistanceC1X(), "##0.00#")},
        // The side distance psi ed,V takes, 30 / 2 - 18 / 2 = 6 in, named as in the group's
        // lines (before, the tangential edge distance of the other direction, also Ca2).
        {"C128", "Ca2 = Side distance, the nearer face across the shear = "},
        {"D128", ""},
        {"G128", "6.00"},
        // The load bearing length of Vb, 8 do = 6 in where hef is 8 in (D.6.2.2), then Vb.
        {"C130", "l = Load bearing length, min(embedment, 8*do) = "},
        {"G130", "6.00"},
        {"C131", "Vb = 8*(l/do)^0.2*sqr(do)*l*sqr(fc')*("},
        {"I131", "(D-21)"},
    });
    // With the shear edge distances the person gave, the side distance is the lesser of those.
    freshSheet();
    testsupport::freshProgram();
    write(resultfixtures::boltCircle(), "ACI 318 - 2008",
          [](grendolt::Main& main) { main.Anchors()->setConsiderUserShearEdgeDistances(true); });
    EXPECT_EQ(shown("C128"), "Ca2 = Side distance, the lesser of the C2 and C4 given = ");
}

} // namespace
} // namespace vantrel
