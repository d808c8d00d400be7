// The notation of the workbook report and its basis-of-design equations.

#include "report/frame/excel_report.h"

#include "platform/workbook/workbook.h"

namespace vantrel {

void clsExcelReport::SetNotation() {
    PhiSymbol = "f";       // phi in the Symbol font
    UserValueMark = "***"; // beside values the person gave
    if (DesignCode == "ACI 318 - 2002") {
        EdgeC1Symbol = "C1";
        EdgeC2Symbol = "C2";
        EdgeC1SquaredText = "C1 ^2)";
    } else if (DesignCode == "ACI 318 - 2005" || DesignCode == "ACI 318 - 2008") {
        EdgeC1Symbol = "Ca1";
        EdgeC2Symbol = "Ca2";
        EdgeC1SquaredText = "Ca1 ^2)";
    }
}

void clsExcelReport::SetEquationReferences() {}

void clsExcelReport::SetPsiLabels() {}

bool clsExcelReport::WriteIndividualBasis(platform::Worksheet, Row&, Row&) {
    return true;
}

bool clsExcelReport::WriteGroupBasis(platform::Worksheet, Row&, Row&) {
    return true;
}

} // namespace vantrel
