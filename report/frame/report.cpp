/*
 * Gathers the caller's settings for one report and has a writer carry them out. GenerateReport
 * checks the kind, gets a writer from the replaceable factory, copies the request and the section
 * flags onto it and passes it to writeReport. That function runs the writer within the program's
 * progress display and, for a report to be viewed, prepares the viewer before it returns, so the
 * modal showing comes last. The path helpers at the end place the HTML report and the plan
 * picture.
 */
#include "report/frame/report.h"

#include "engine/model/main.h"
#include "engine/model/run_progress.h"
#include "platform/folders/folders.h"
#include "report/frame/excel_report.h"
#include "report/frame/html_report.h"
#include "report/frame/viewer.h"

#include <cmath>

namespace vantrel {

// The flags are only cleared here: storing another edition afterwards does not turn them back on.
void clsReport::setDesignCode(const std::string& value) {
    designCode_ = value;
    if (withoutServiceLoadSections(value)) {
        IncludeUnfactoredLoads = false;
        IncludeAllowableGroupAnchorStrength = false;
    }
}

void clsReport::setPier(std::shared_ptr<const grendolt::Main> value) {
    pier_ = std::move(value);
    SetUnitLabels(InputUnitSystem, InputUnitLabels());
    SetUnitLabels(OutputUnitSystem, OutputUnitLabels());
}

// Leaves out the Include flags and SavePath, which GenerateReport puts on the writer itself. The
// design is shared with the receiver, not copied.
ReportRequest clsReport::request() const {
    ReportRequest r;
    r.ReportTitle = ReportTitle;
    r.AllowableInteractionRatio = AllowableInteractionRatio;
    r.DesignCode = designCode_;
    r.ProjectName = ProjectName;
    r.ProjectNumber = ProjectNumber;
    r.ProjectClient = ProjectClient;
    r.ProjectLocation = ProjectLocation;
    r.Pier = pier_;
    r.ShearGroupArea = ShearGroupArea;
    r.TensileGroupArea = TensileGroupArea;
    r.GroutPadThickness = GroutPadThickness;
    r.Version = Version;
    r.DesignFilePath = DesignFilePath;
    return r;
}

clsReport::WriterFactory& clsReport::writerFactory() {
    // The lambda is only the starting value: through the returned reference another factory can be
    // assigned, which then serves the whole process. A null result means no writer, and
    // GenerateReport stops there.
    static WriterFactory factory = [](cvReportType kind) -> std::unique_ptr<IAnchorReport> {
        if (kind == cvReportType::enHTMLReport)
            return std::make_unique<clsHTMLReport>();
        if (kind == cvReportType::enExcelReport || kind == cvReportType::enSummaryReport)
            return std::make_unique<clsExcelReport>();
        return nullptr;
    };
    return factory;
}

void clsReport::GenerateReport(cvReportType NewReportType) {
    bool detail = true;
    switch (NewReportType) {
    case cvReportType::enExcelReport:
    case cvReportType::enHTMLReport:
        break;
    case cvReportType::enSummaryReport:
        detail = false;
        break;
    default:
        return;
    }
    std::unique_ptr<IAnchorReport> writer = writerFactory()(NewReportType);
    if (!writer)
        return;
    IAnchorReport& w = *writer;
    // The cast limits the assignment to the ReportRequest part; members the writer adds to it keep
    // their values.
    static_cast<ReportRequest&>(w) = request();
    // The kind decides the detail flags; the other six are the caller's choice.
    w.IncludeGeneralInput = IncludeGeneralInput;
    w.IncludeAnchorProperties = detail;
    w.IncludePierProperties = detail;
    w.IncludeAppliedLoads = IncludeAppliedLoads;
    w.IncludeUnfactoredLoads = detail;
    w.IncludeFactoredLoads = IncludeFactoredLoads;
    w.IncludeSingleAnchorCapacities = detail;
    w.IncludeGroupAnchorCapacities = detail;
    w.IncludePlanView = IncludePlanView;
    w.IncludeFailureDiagrams = detail;
    w.IncludeReinforcementDiagrams = detail;
    w.IncludeProjectInformation = IncludeProjectInformation;
    w.IncludeAllowableGroupAnchorStrength = detail;
    w.IncludeUltimateGroupAnchorStrength = IncludeUltimateGroupAnchorStrength;
    w.FilePath = SavePath;
    const bool made = writeReport(w, NewReportType == cvReportType::enHTMLReport);
    // Only a report just written is shown: never an old file under the same name.
    if (made && NewReportType == cvReportType::enHTMLReport)
        reportViewer().showModal();
}

ReportWorkShown& reportWorkShown() {
    static ReportWorkShown shown;
    return shown;
}

bool writeReport(IAnchorReport& writer, bool viewed) {
    // Held until the function returns, so the display also goes on a failed write or an exception.
    // The slot is tested first because calling an empty std::function throws.
    const std::shared_ptr<void> shown = reportWorkShown() ? reportWorkShown()() : nullptr;
    if (!viewed)
        return writer.GenerateReport();
    // The share of the bar that the writing takes: the rest is the viewer's, whose engine may
    // have to start.
    constexpr double writingShare = 0.75;
    constexpr long openingSteps = 100;
    ReportViewer& viewer = reportViewer();
    {
        // The block ends this part of the bar before the viewer's part begins.
        const grendolt::RunProgressPart writing(0, writingShare);
        if (!writer.GenerateReport())
            return false;
    }
    const grendolt::RunProgressPart opening(writingShare, 1);
    grendolt::startRunProgress(openingSteps);
    long told = 0;
    // Turns the viewer's fraction into whole steps and tells only the new ones: 0.25 gives 25
    // steps, then 0.4 gives 40, so 15 more. A fraction that falls back adds none. Only a value of
    // 1 or more ends the loop; a viewer that returns 1 at once skips it.
    for (double ready = viewer.prepareStep(); ready < 1; ready = viewer.prepareStep()) {
        for (const long due = std::lround(ready * openingSteps); told < due; ++told)
            grendolt::advanceRunProgress();
        grendolt::answerRunProgress();
    }
    return true;
}

std::string htmlReportPath() {
    return (platform::userDataFolder() / htmlReportFileName).string();
}

std::string planPicturePath() {
    return (platform::userDataFolder() / planPictureFileName).string();
}

std::string htmlReportBeside(const std::string& planPicture) {
    // Without this test an empty path would give the bare file name, which is relative to the
    // working directory.
    if (planPicture.empty())
        return {};
    return (std::filesystem::path(planPicture).parent_path() / htmlReportFileName).string();
}

} // namespace vantrel
