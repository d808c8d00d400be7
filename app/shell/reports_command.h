#pragma once
// The Reports menu: hands the last run to the report component and starts one of its reports.

#include <chrono>
#include <string>

namespace kelvarin::shell {

inline constexpr const char* runFirstForReport = "Please run the project to generate a report.";

// The menu item's index: 0 the Excel report (also File > Print), 1 the HTML report, 3 the custom
// report's layout dialog, 4 the summary workbook; any other index does nothing. Before results
// exist it only tells the person to run the project. While a writer makes the report the
// pointer is busy, the main window answers with the design out of reach (as during a Run), and
// a report that takes longer than reportProgressDelay shows its progress.
void mnuReport_Click(int Index);

// How long a report goes before its progress window comes up (a second).
std::chrono::milliseconds& reportProgressDelay();

// The HTML report's file: named after the project file ("pier Report.htm" for pier.kvn), in a
// folder of that project file's own under the per-user data folder, so that no report of one
// project overwrites another's, even of a project of the same name elsewhere; a name too long
// for the report and the plan picture it writes beside itself ("pier Report Plan.bmp") is
// shortened. An unsaved project's report is the program's "Kelvarin Report.htm".
std::string htmlReportFor(const std::string& projectPath);

// The report's version text: the program's major, minor and revision numbers joined by points.
std::string reportVersion();

} // namespace kelvarin::shell
