// The capacity and strength tables of the workbook report.

#include "report/frame/excel_report.h"

#include "platform/workbook/workbook.h"

namespace vantrel {

bool clsExcelReport::WriteIndividualCapacities(platform::Worksheet, Row&, Row&) {
    return true;
}

bool clsExcelReport::WriteGroupCapacities(platform::Worksheet, Row&, Row&) {
    SetPsiLabels();
    return true;
}

bool clsExcelReport::WriteGroupStrength(const grendolt::collLoads*, const std::string&,
                                        platform::Worksheet, Row&, Row&) {
    return true;
}

bool clsExcelReport::WriteStrengthNotes(platform::Worksheet, Row&, Row&) {
    return true;
}

} // namespace vantrel
