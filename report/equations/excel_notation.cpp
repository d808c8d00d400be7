// The notation of the workbook report: the symbols, psi labels and equation numbers of the code
// edition in force, the character runs that show Greek letters and subscripts, the user-value
// mark, and the kinds of load combination.

#include "report/frame/excel_report.h"

#include "engine/run/combination_kind.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"

namespace vantrel {

using namespace excel;

namespace {

// A labels' characters of a row of psi labels: a Y and four characters of index each.
constexpr int PsiGroupCount = 4;

platform::CharacterRun runOf(const platform::Worksheet& sheet, int row, const std::string& column,
                             int start, int length) {
    return sheet.Range(column + std::to_string(row)).Characters(start, length);
}

// One run's font, each property in a step of its own.
void formatRun(const platform::Worksheet& sheet, int row, const std::string& column, int start,
               int length, const char* name, double size, std::optional<bool> subscript,
               std::optional<bool> superscript) {
    step([&] {
        platform::CellFont font = runOf(sheet, row, column, start, length).Font();
        step([&] { font.setName(name); });
        step([&] { font.setFontStyle("Regular"); });
        step([&] { font.setSize(size); });
        if (subscript)
            step([&] { font.setSubscript(*subscript); });
        if (superscript)
            step([&] { font.setSuperscript(*superscript); });
    });
}

} // namespace

void clsExcelReport::SetNotation() {
    PhiSymbol = "f";       // phi in the Symbol font
    UserValueMark = "***"; // beside values the person gave
    if (DesignCode == Aci2002) {
        EdgeC1Symbol = "C1";
        EdgeC2Symbol = "C2";
        EdgeC1SquaredText = "C1 ^2)";
    } else if (laterEdition(DesignCode)) {
        EdgeC1Symbol = "Ca1";
        EdgeC2Symbol = "Ca2";
        EdgeC1SquaredText = "Ca1 ^2)";
    }
    // The psi labels too: the individual basis, written before the group tables, prints psi c,N
    // and psi c,P of one anchor in uncracked concrete.
    SetPsiLabels();
}

void clsExcelReport::SetPsiLabels() {
    std::array<std::string*, 9> labels = {&PsiEcN, &PsiEdN, &PsiCN, &PsiCP, &PsiEcV,
                                          &PsiEdV, &PsiCV,  &PsiHV, &PsiCpN};
    std::array<const char*, 9> texts{};
    if (DesignCode == Aci2002)
        texts = {"Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7", "Y8", "Ycp"};
    else if (laterEdition(DesignCode))
        texts = {"Yec,N", "Yed,N", "Yc,N", "Yc,P", "Yec,V", "Yed,V", "Yc,V", "Yh,V", "Ycp,N"};
    else
        return;
    for (std::size_t i = 0; i < labels.size(); ++i)
        *labels[i] = texts[i];
    // The bond's factors are the product's, named alike in every edition.
    PsiEcNa = "Yec,Na";
    PsiEdNa = "Yed,Na";
    PsiPNa = "Yp,Na";
    PsiGNa = "Yg,Na";
}

void clsExcelReport::SetEquationReferences() {
    // An edition the table does not know sets nothing; psi cp,N, not printed under 2002, keeps
    // its text.
    for (std::size_t i = 0; i < EquationCount; ++i) {
        const auto equation = static_cast<Equation>(i);
        if (const auto reference = equationReference(DesignCode, equation))
            EquationReferences[equation] = *reference;
    }
}

void clsExcelReport::WritePsiLabel(platform::Worksheet Sheet, Row TableRow,
                                   const std::string& ColumnLetter, const std::string& Text,
                                   Row Groups, Row Start, Row Length) {
    step([&] {
        Sheet.Range(ColumnLetter + std::to_string(TableRow))
            .setValue(platform::CellInput::literalText(Text));
    });
    if (Groups == 0) {
        FormatSymbolRun(Sheet, TableRow, ColumnLetter, 1, 1);
        FormatSubscriptRun(Sheet, TableRow, ColumnLetter, Start, Length);
        return;
    }
    // Fixed positions: groups of a Y and Length characters of index, one apart.
    const int group = Length + 1;
    for (int i = 0; i < PsiGroupCount; ++i)
        FormatSymbolRun(Sheet, TableRow, ColumnLetter, static_cast<Row>(1 + i * group), 1);
    for (int i = 0; i < PsiGroupCount; ++i)
        FormatSubscriptRun(Sheet, TableRow, ColumnLetter, static_cast<Row>(2 + i * group), Length);
}

void clsExcelReport::FormatSubscriptRun(platform::Worksheet Sheet, Row TableRow,
                                        const std::string& ColumnLetter, Row Start, Row Length) {
    // The index is size 10 where the sheet is 8: a subscript shrinks its characters.
    formatRun(Sheet, TableRow, ColumnLetter, Start, Length, "Arial", 10, true, std::nullopt);
}

void clsExcelReport::FormatSymbolRun(platform::Worksheet Sheet, Row TableRow,
                                     const std::string& ColumnLetter, Row Start, Row Length) {
    formatRun(Sheet, TableRow, ColumnLetter, Start, Length, "Symbol", 8, false, std::nullopt);
}

void clsExcelReport::FormatPlainRun(platform::Worksheet Sheet, Row TableRow,
                                    const std::string& ColumnLetter, Row Start, Row Length) {
    formatRun(Sheet, TableRow, ColumnLetter, Start, Length, "Arial", 8, false, false);
}

void clsExcelReport::WritePhiSymbol(platform::Worksheet Sheet, Row TableRow,
                                    const std::string& ColumnLetter, const std::string& Text,
                                    Row Start, Row Length) {
    // The run is formatted on the empty cell first, so the letter written next takes it.
    formatRun(Sheet, TableRow, ColumnLetter, Start, Length, "Symbol", 12, false, std::nullopt);
    step([&] {
        Sheet.Range(ColumnLetter + std::to_string(TableRow))
            .setValue(platform::CellInput::literalText(Text));
    });
}

void clsExcelReport::FormatPhiRun(platform::Worksheet Sheet, Row TableRow,
                                  const std::string& ColumnLetter, Row Start) {
    formatRun(Sheet, TableRow, ColumnLetter, Start, 1, "Symbol", 12, false, std::nullopt);
}

void clsExcelReport::SetFontColor(platform::Worksheet Sheet, Row TableRow,
                                  const std::string& ColumnLetter, long Colour) {
    step([&] { Sheet.Range(ColumnLetter + std::to_string(TableRow)).Font().setColor(Colour); });
}

void clsExcelReport::WriteUserValueMark(platform::Worksheet Sheet, Row TableRow,
                                        const std::string& ColumnLetter, const std::string& Text) {
    const std::string address = ColumnLetter + std::to_string(TableRow);
    step([&] { Sheet.Range(address).Font().setColor(excel::Red); });
    step([&] { Sheet.Range(address).Font().setBold(true); });
    step([&] { Sheet.Range(address).setValue(platform::CellInput::literalText(Text)); });
}

bool clsExcelReport::IsShortTermOrSeismicCombination(const std::string& Description,
                                                     float SeismicRisk) {
    const grendolt::CombinationKind kind = grendolt::classifyCombination(Description, SeismicRisk);
    return kind.isShortTerm || kind.isSeismic;
}

bool clsExcelReport::IsSeismicCombination(const std::string& Description, float SeismicRisk) {
    return grendolt::classifyCombination(Description, SeismicRisk).isSeismic;
}

} // namespace vantrel
