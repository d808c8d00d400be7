/*
 * Turns a choice of report kind and sections into a configured writer and runs it. Section codes
 * tie the steps together: availableReportSections offers them, and CreateReportWriter switches the
 * writer's flags by them. ShowReportLayoutDialog fills the dialog from the report's request and
 * runs it; a dialog maker has to be set first, or nothing is shown.
 */
#include "report/frame/layout_dialog.h"

#include "report/frame/report.h"
#include "report/frame/viewer.h"

#include <array>

namespace vantrel {

namespace {

// The Available list at load; 0 marks a heading.
const std::array<ReportSection, 13> allSections = {{
    {"General Input", 0},
    {"   Project Information", 12},
    {"   Anchor Properties", 2},
    {"   Pier Properties", 3},
    {"Loads & Load Combinations", 0},
    {"   Applied Loads", 4},
    {"   Unfactored Load Combinations", 5},
    {"   Factored Load Combinations", 6},
    {"Results", 0},
    {"   Individual Anchor Capacities", 7},
    {"   Group Anchor Capacity", 8},
    {"   Allowable Group Anchor Strength", 13},
    {"   Ultimate Group Anchor Strength", 14},
}};

// These two must match the codes in allSections and flagOf, because the sections are filtered by
// them.
constexpr int unfactoredLoadsCode = 5;
constexpr int allowableGroupStrengthCode = 13;

// A pointer to member lets one setter serve every code. Headings (0) and unknown codes give null.
bool IAnchorReport::*flagOf(int code) {
    switch (code) {
    case 1:
        return &IAnchorReport::IncludeGeneralInput;
    case 2:
        return &IAnchorReport::IncludeAnchorProperties;
    case 3:
        return &IAnchorReport::IncludePierProperties;
    case 4:
        return &IAnchorReport::IncludeAppliedLoads;
    case 5:
        return &IAnchorReport::IncludeUnfactoredLoads;
    case 6:
        return &IAnchorReport::IncludeFactoredLoads;
    case 7:
        return &IAnchorReport::IncludeSingleAnchorCapacities;
    case 8:
        return &IAnchorReport::IncludeGroupAnchorCapacities;
    case 9:
        return &IAnchorReport::IncludePlanView;
    case 10:
        return &IAnchorReport::IncludeFailureDiagrams;
    case 11:
        return &IAnchorReport::IncludeReinforcementDiagrams;
    case 12:
        return &IAnchorReport::IncludeProjectInformation;
    case 13:
        return &IAnchorReport::IncludeAllowableGroupAnchorStrength;
    case 14:
        return &IAnchorReport::IncludeUltimateGroupAnchorStrength;
    default:
        return nullptr;
    }
}

// The function-local static is built on first use, so a maker can be set even during another
// file's static initialisation.
std::function<std::unique_ptr<ReportLayoutDialog>()>& dialogMaker() {
    static std::function<std::unique_ptr<ReportLayoutDialog>()> maker;
    return maker;
}

} // namespace

// Headings pass the filter because 0 matches neither code, so the list has 13 entries, or 11
// without the service load sections.
std::vector<ReportSection> availableReportSections(const std::string& DesignCode) {
    const bool serviceLoads = !withoutServiceLoadSections(DesignCode);
    std::vector<ReportSection> sections;
    for (const ReportSection& s : allSections)
        if (serviceLoads || (s.code != unfactoredLoadsCode && s.code != allowableGroupStrengthCode))
            sections.push_back(s);
    return sections;
}

// Expects codes in ascending order and stops at the first one not below the given code: 6 in {2,
// 5, 8} gives 2. An equal code is inserted before its twin, and an empty list gives 0.
std::size_t sectionInsertPosition(const std::vector<int>& codes, int code) {
    std::size_t position = 0;
    while (position < codes.size() && codes[position] < code)
        ++position;
    return position;
}

// A code without a flag, such as a heading's 0, is ignored.
void setSectionFlag(IAnchorReport& writer, int code, bool on) {
    if (bool IAnchorReport::*flag = flagOf(code))
        writer.*flag = on;
}

ReportLayoutDialog::~ReportLayoutDialog() = default;

void ReportLayoutDialog::CreateReportWriter(const std::vector<int>& includedCodes,
                                            const std::vector<int>& availableCodes) {
    // Dropping the old writer first means a failure below leaves null, which GenerateReport
    // returns as false.
    ReportWriter.reset();
    switch (ReportType) {
    case cvReportType::enExcelReport:
    case cvReportType::enSummaryReport:
        ReportWriter = clsReport::writerFactory()(cvReportType::enExcelReport);
        break;
    case cvReportType::enHTMLReport:
        ReportWriter = clsReport::writerFactory()(cvReportType::enHTMLReport);
        break;
    default:
        return;
    }
    if (!ReportWriter)
        return;
    IAnchorReport& w = *ReportWriter;
    // The paths go with every writer: without them a workbook would lose its plan picture and
    // file row, and an HTML report would have no file to write. The HTML report is never
    // written over the plan picture, but beside it.
    w.FilePath = ReportType == cvReportType::enHTMLReport ? htmlReportBeside(SavePath) : SavePath;
    w.DesignFilePath = DesignFilePath;
    if (!Pier)
        return;
    // The cast limits the copy to the ReportRequest part of the dialog.
    static_cast<ReportRequest&>(w) = *this;
    if (withoutServiceLoadSections(DesignCode)) {
        w.IncludeUnfactoredLoads = false;
        w.IncludeAllowableGroupAnchorStrength = false;
    }
    // The lists come after the settings above and override them. A code in both lists ends up off,
    // and one in neither keeps its flag.
    for (int code : includedCodes)
        setSectionFlag(w, code, true);
    for (int code : availableCodes)
        setSectionFlag(w, code, false);
}

bool ReportLayoutDialog::GenerateReport(const std::vector<int>& includedCodes,
                                        const std::vector<int>& availableCodes) {
    CreateReportWriter(includedCodes, availableCodes);
    return ReportWriter && writeReport(*ReportWriter, ReportType == cvReportType::enHTMLReport);
}

// ReportType goes in as the starting kind and comes back as the dialog left it; with no dialog it
// is unchanged.
void clsReport::ShowReportLayoutDialog(cvReportType& ReportType) {
    std::unique_ptr<ReportLayoutDialog> dialog = makeReportLayoutDialog();
    if (!dialog)
        return;
    ReportLayoutDialog& d = *dialog;
    d.ReportType = ReportType;
    static_cast<ReportRequest&>(d) = request();
    d.SavePath = SavePath;
    const bool made = d.showModal();
    // Read before the reset below, after which d refers to a destroyed dialog.
    ReportType = d.ReportType;
    dialog.reset();
    // Only a report just written is shown: never an old file after a Cancel or a failed write.
    if (made && ReportType == cvReportType::enHTMLReport)
        reportViewer().showModeless();
}

void clsReport::ShowReportLayoutDialog() {
    cvReportType kind = cvReportType::enExcelReport;
    ShowReportLayoutDialog(kind);
}

// Gives null while no maker is set.
std::unique_ptr<ReportLayoutDialog> makeReportLayoutDialog() {
    return dialogMaker() ? dialogMaker()() : nullptr;
}

void setReportLayoutDialogMaker(std::function<std::unique_ptr<ReportLayoutDialog>()> maker) {
    dialogMaker() = std::move(maker);
}

} // namespace vantrel
