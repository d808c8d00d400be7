// The workbook report's notation: symbols, psi labels and equation numbers by code edition, the
// psi and phi character runs (in the model and as the saved file shows them), the user-value
// mark, and the kinds of load combination.

#include "platform/workbook/workbook.h"
#include "report/frame/excel_report.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "tests/report/frame/excel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Notation = reporttest::ExcelSheet;

TEST_F(Notation, SymbolsLabelsAndReferencesByEdition) {
    struct Case {
        const char* code;
        const char* edge1;
        const char* squared;
        const char* psiHV;
        const char* psiCpN;
        const char* psiGNa; // the bond's own, alike in every edition
        const char* slot5;
        const char* slot8;
        const char* slot9;
        const char* slot22;
        const char* slot29;
    } cases[] = {
        {"ACI 318 - 2008", "Ca1", "Ca1 ^2)", "Yh,V", "Ycp,N", "Yg,Na", "(D-26)", "(D-12)/(D-13)",
         "(D-29)", "(D-30)", "(D-31)"},
        {"ACI 318 - 2005", "Ca1", "Ca1 ^2)", "Yh,V", "Ycp,N", "Yg,Na", "(D-26)", "(D-12)/(D-13)",
         "", "(D-29)", "(D-30)"},
        {"ACI 318 - 2002", "C1", "C1 ^2)", "Y8", "Ycp", "Yg,Na", "(D-25)", "", "", "(D-28)",
         "(D-28)"},
        // Matched exactly: another spelling sets nothing but the phi and the mark.
        {"aci 318 - 2008", "", "", "", "", "", "", "", "", "", ""},
        {"ACI 318-2008", "", "", "", "", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        clsExcelReport r;
        r.DesignCode = c.code;
        r.SetNotation();
        r.SetPsiLabels();
        r.SetEquationReferences();
        EXPECT_EQ(r.PhiSymbol, "f") << c.code;
        EXPECT_EQ(r.UserValueMark, "***") << c.code;
        EXPECT_EQ(r.EdgeC1Symbol, c.edge1) << c.code;
        std::string edge2 = c.edge1;
        if (!edge2.empty())
            edge2.back() = '2';
        EXPECT_EQ(r.EdgeC2Symbol, edge2) << c.code;
        EXPECT_EQ(r.EdgeC1SquaredText, c.squared) << c.code;
        EXPECT_EQ(r.PsiHV, c.psiHV) << c.code;
        EXPECT_EQ(r.PsiCpN, c.psiCpN) << c.code;
        EXPECT_EQ(r.PsiGNa, c.psiGNa) << c.code;
        EXPECT_EQ(r.PsiEdNa, *c.psiGNa ? "Yed,Na" : "") << c.code;
        EXPECT_EQ(r.PsiPNa, *c.psiGNa ? "Yp,Na" : "") << c.code;
        EXPECT_EQ(r.EquationReferences[Equation::PsiEcV], c.slot5) << c.code;
        EXPECT_EQ(r.EquationReferences[Equation::PsiCpN], c.slot8) << c.code;
        EXPECT_EQ(r.EquationReferences[Equation::PsiHV], c.slot9) << c.code;
        EXPECT_EQ(r.EquationReferences[Equation::Vcp], c.slot22) << c.code;
        EXPECT_EQ(r.EquationReferences[Equation::GroupVcp], c.slot29) << c.code;
    }
    // The slots the 2005 and 2008 editions share, and 2002's own.
    clsExcelReport r;
    r.DesignCode = "ACI 318 - 2008";
    r.SetEquationReferences();
    EXPECT_EQ(r.EquationReferences[Equation::PsiEcN], "(D-9)");
    EXPECT_EQ(r.EquationReferences[Equation::Np], "(D-14) / (D-15) / (D-16)");
    EXPECT_EQ(r.EquationReferences[Equation::Vcbg], "(D-22)");
    r.DesignCode = "ACI 318 - 2002";
    r.SetEquationReferences();
    // 2002 does not print psi cp,N: the reference keeps its text.
    EXPECT_EQ(r.EquationReferences[Equation::PsiCpN], "(D-12)/(D-13)");
    EXPECT_EQ(r.EquationReferences[Equation::Np], "(D-13) / (D-14)");
    EXPECT_EQ(r.EquationReferences[Equation::Nsb], "(D-15) / (D.5.4.1)");
}

TEST_F(Notation, PsiLabelsAndPhiAsRunsAndInTheSavedFile) {
    // One label: psi, then the index as a size-10 subscript.
    w.WritePsiLabel(*sheet, 5, "E", "Yec,N", 0, 2, 4);
    EXPECT_EQ(shown("E5"), "Yec,N");
    EXPECT_EQ(runFont("E5", 1).Name(), "Symbol");
    EXPECT_EQ(runFont("E5", 1).Size(), 8);
    EXPECT_FALSE(runFont("E5", 1).Subscript());
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(runFont("E5", i).Name(), "Arial") << i;
        EXPECT_EQ(runFont("E5", i).Size(), 10) << i;
        EXPECT_TRUE(runFont("E5", i).Subscript()) << i;
    }
    // A row of labels: psi at 1, 6 and 11; the fourth group lies past the text.
    w.WritePsiLabel(*sheet, 6, "E", "Yec,NYed,NYc,N", 1, 99, 4);
    for (int i = 1; i <= 14; ++i) {
        const bool psi = i == 1 || i == 6 || i == 11;
        EXPECT_EQ(runFont("E6", i).Name(), psi ? "Symbol" : "Arial") << i;
        EXPECT_EQ(runFont("E6", i).Subscript(), !psi) << i;
    }
    // The phi: the empty cell's run takes the Symbol font at 12, then the letter is written.
    w.SetNotation();
    w.WritePhiSymbol(*sheet, 7, "C", w.PhiSymbol, 1, 1);
    EXPECT_EQ(shown("C7"), "f");
    EXPECT_EQ(sheet->Range("C7").Font().Name(), "Symbol");
    EXPECT_EQ(sheet->Range("C7").Font().Size(), 12);
    // The mark over a number: red, bold, the mark itself.
    sheet->Range("H8").setValue(2.5);
    w.WriteUserValueMark(*sheet, 8, "H", w.UserValueMark);
    EXPECT_EQ(shown("H8"), "***");
    EXPECT_EQ(sheet->Range("H8").Font().Color(), 255);
    EXPECT_TRUE(sheet->Range("H8").Font().Bold());
    w.SetFontColor(*sheet, 9, "G", 255);
    EXPECT_EQ(sheet->Range("G9").Font().Color(), 255);

    // The saved file shows the Greek letters, the index as a subscript run.
    std::vector<std::filesystem::path> opened;
    platform::WorkbookServices services;
    services.open = [&](const std::filesystem::path& file) { opened.push_back(file); };
    platform::setWorkbookServices(services);
    w.ExcelApp->Visible = true;
    TearDown();
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("E5"), "\u03A8ec,N");
    EXPECT_NE(saved.sharedString("E5").find("<vertAlign val=\"subscript\"/>"), std::string::npos)
        << saved.sharedString("E5");
    EXPECT_EQ(saved.text("E6"), "\u03A8ec,N\u03A8ed,N\u03A8c,N");
    EXPECT_EQ(saved.text("C7"), "\u03C6");
    EXPECT_EQ(saved.text("H8"), "***");
    platform::setWorkbookServices({});
}

TEST(NotationCombinations, ShortTermAndSeismicByTheEnginesKeywords) {
    struct Case {
        const char* description;
        bool shortTermOrSeismic;
        bool seismic;
    } cases[] = {
        {"1.2D + 1.6W", false, false},     {"0.9D + 1.0 wind", true, false},
        {"1.2D + 1.0E + L", false, false}, {"Seismic X", true, true},
        {"1.2D+1.0EQ", true, true},        {"Equipment", true, true},
        {"Frequent live", false, false},   {"Mother", false, false},
        {"Latest", false, false},          {"Bowl", false, false},
        {"Test load", true, false},        {"", false, false},
    };
    constexpr float highRisk = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(clsExcelReport::IsShortTermOrSeismicCombination(c.description, highRisk),
                  c.shortTermOrSeismic)
            << c.description;
        EXPECT_EQ(clsExcelReport::IsSeismicCombination(c.description, highRisk), c.seismic)
            << c.description;
    }
    // Without a seismic risk no combination is seismic, as in the run.
    EXPECT_FALSE(clsExcelReport::IsSeismicCombination("Seismic X", 0));
    EXPECT_FALSE(clsExcelReport::IsShortTermOrSeismicCombination("1.2D+1.0EQ", 0));
    EXPECT_TRUE(clsExcelReport::IsShortTermOrSeismicCombination("0.9D + 1.0 wind", 0));
}

} // namespace
} // namespace vantrel
