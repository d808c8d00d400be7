#pragma once
// The report layout dialog as the report object sees it: the request it is handed, the sections
// its two lists offer, and the writer it makes and runs on OK. The window (dlgAnchorReport) is in
// report/frame/windows/; the program installs it (report_windows.h). Until then no dialog opens.

#include "report/frame/anchor_report.h"
#include "report/frame/report_definitions.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {

// An entry of the dialog's lists: its text and its section code, 0 for a heading or the number
// of the Include flag it stands for (1 to 14, in the writer's order).
struct ReportSection {
    std::string text;
    int code = 0;
};

// The Available list as the dialog loads it. The unfactored combinations (5) and the allowable
// group strength (13) are listed only for editions with service-load checks. General input (1),
// the plan view (9) and the two diagram flags (10, 11) are never listed.
std::vector<ReportSection> availableReportSections(const std::string& DesignCode);

// Where an entry of the code lands in a list holding `codes`: before the first entry from the top
// whose code is equal or greater, else at the end. The Included list so stays in code order.
std::size_t sectionInsertPosition(const std::vector<int>& codes, int code);

// Sets the writer's Include flag of a section code; a heading or any other code sets nothing.
void setSectionFlag(IAnchorReport& writer, int code, bool on);

// The request (set by the caller) goes on to the writer made on OK.
class ReportLayoutDialog : public ReportRequest {
public:
    virtual ~ReportLayoutDialog();

    // Set by the caller and by the toolbar; read back by the caller once the dialog has closed,
    // whether it closed by OK or by Cancel.
    cvReportType ReportType = cvReportType::enExcelReport;
    // So that a report made here is the menu's own: the plan picture (a workbook embeds it, an
    // HTML report is written beside it).
    std::string SavePath;
    // Made on OK, released when the dialog unloads.
    std::unique_ptr<IAnchorReport> ReportWriter;

    // Shows the dialog modally and returns once it has closed: true when OK made a report.
    virtual bool showModal() = 0;

    // OK's work: makes the writer of ReportType with the sections of the two lists and runs it.
    // True when the report was made; false for a kind without a writer.
    bool GenerateReport(const std::vector<int>& includedCodes,
                        const std::vector<int>& availableCodes);

    // Makes the writer of ReportType (a workbook for the full and the summary kind alike: the
    // lists decide the sections) and hands it the request and the lists' flags. Flags of neither
    // list keep the writer's own starting values. None for another kind.
    void CreateReportWriter(const std::vector<int>& includedCodes,
                            const std::vector<int>& availableCodes);
};

// A new layout dialog, or none while no window is installed.
std::unique_ptr<ReportLayoutDialog> makeReportLayoutDialog();
void setReportLayoutDialogMaker(std::function<std::unique_ptr<ReportLayoutDialog>()> maker);

} // namespace vantrel
