#pragma once
// The Reports menu: hands the last run to the report component and starts one of its reports.

#include <string>

namespace kelvarin::shell {

inline constexpr const char* runFirstForReport = "Please run the project to generate a report.";

// The menu item's index: 0 the Excel report (also File > Print), 1 the HTML report, 3 the custom
// report's layout dialog, 4 the summary workbook; any other index does nothing. Before results
// exist it only tells the person to run the project.
void mnuReport_Click(int Index);

// The HTML report's file, in the per-user data folder: named after the project file ("pier
// Report.htm" for pier.kvn), so that a report of one project is not overwritten by a report of
// another; an unsaved project's is the program's "Kelvarin Report.htm". The report links its
// own plan picture, named after it.
std::string htmlReportFor(const std::string& projectPath);

// The report's version text: the program's major, minor and revision numbers joined by points.
std::string reportVersion();

} // namespace kelvarin::shell
