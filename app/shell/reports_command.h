#pragma once
// The Reports menu: hands the last run to the report component and starts one of its reports.

#include <string>

namespace kelvarin::shell {

inline constexpr const char* runFirstForReport = "Please run the project to generate a report.";

// The menu item's index: 0 the Excel report (also File > Print), 1 the HTML report, 3 the custom
// report's layout dialog, 4 the summary workbook; any other index does nothing. Before results
// exist it only tells the person to run the project.
void mnuReport_Click(int Index);

// The report's version text: the program's major, minor and revision numbers joined by points.
std::string reportVersion();

} // namespace kelvarin::shell
