#pragma once
// clsReport: the report object the program creates for each report command. The caller sets
// Pier first (that fills the unit captions), then the rest of the request, and asks for a report
// of a given kind; the object writes nothing itself but hands the request to a writer.

#include "report/frame/anchor_report.h"
#include "report/frame/report_definitions.h"

#include <functional>
#include <memory>
#include <string>

namespace grendolt {
class Main;
}

namespace vantrel {

class clsReport {
public:
    std::string ReportTitle;
    float AllowableInteractionRatio = 0;
    // Storing "ACI 318 - 2002" or "ACI 318 - 2005" (exactly) clears IncludeUnfactoredLoads and
    // IncludeAllowableGroupAnchorStrength: those editions have no service-load checks here.
    const std::string& DesignCode() const { return designCode_; }
    void setDesignCode(const std::string& value);
    std::string ProjectName;
    std::string ProjectNumber;
    std::string ProjectClient;
    std::string ProjectLocation;
    // Read only when Pier is set.
    cvUnitSystem InputUnitSystem = cvUnitSystem::English;
    cvUnitSystem OutputUnitSystem = cvUnitSystem::English;
    bool IncludeAllowableGroupAnchorStrength = false;
    bool IncludeAnchorProperties = true;
    bool IncludeAppliedLoads = true;
    bool IncludeFactoredLoads = true;
    bool IncludeFailureDiagrams = true;
    bool IncludeGeneralInput = true;
    bool IncludeGroupAnchorCapacities = true;
    bool IncludePierProperties = true;
    bool IncludePlanView = true;
    bool IncludeProjectInformation = true;
    bool IncludeReinforcementDiagrams = true;
    bool IncludeSingleAnchorCapacities = true;
    bool IncludeUltimateGroupAnchorStrength = true;
    bool IncludeUnfactoredLoads = false;
    // Setting the design (none included) fills InputUnitLabels and OutputUnitLabels from the unit
    // systems held at that moment; the engine delivers its values in English units, so the
    // program sets Pier before the unit systems.
    const std::shared_ptr<const grendolt::Main>& Pier() const { return pier_; }
    void setPier(std::shared_ptr<const grendolt::Main> value);
    float ShearGroupArea = 0;
    float TensileGroupArea = 0;
    // Thickness of the built-up grout pad (in.), shown when the group uses one.
    float GroutPadThickness = 0;
    std::string Version;
    // The HTML file to write for the HTML kind, the plan picture for the workbook kinds.
    std::string SavePath;
    std::string DesignFilePath;

    // Makes a report of the kind: the writer gets the request, with the eight detail flags on for
    // the full kinds and off for the summary; after an HTML report has been written the viewer
    // shows it modally. Any other kind does nothing.
    void GenerateReport(cvReportType NewReportType);

    // Lets the person choose the sections and the kind in the report layout dialog, which makes
    // the report on OK. ReportType comes back as the kind last chosen, by OK or by Cancel; an
    // HTML report just made opens in the viewer beside the program. Cancel opens nothing.
    void ShowReportLayoutDialog(cvReportType& ReportType);
    void ShowReportLayoutDialog();

    // Creates the writer of a kind: the HTML writer for the HTML kind, the workbook writer for
    // the full and the summary kinds. Tests put their own in place.
    using WriterFactory = std::function<std::unique_ptr<IAnchorReport>(cvReportType)>;
    static WriterFactory& writerFactory();

private:
    // The request as a writer or the layout dialog takes it over.
    ReportRequest request() const;

    std::string designCode_;
    std::shared_ptr<const grendolt::Main> pier_;
};

// What the program shows while a writer makes a report (the busy pointer, the writer's progress,
// the main window held out of reach): made as the writer starts and dropped as it ends, before
// a viewer opens. None: nothing is shown. The writers tell their progress through the engine's
// (engine/model/run_progress.h).
using ReportWorkShown = std::function<std::shared_ptr<void>()>;
ReportWorkShown& reportWorkShown();
// Runs the writer within what the program shows; true when it made the report. A report to be
// viewed after (the HTML report) keeps what the program shows up until the viewer holds it, its
// progress going on from the writer's: the viewer's engine starts and the page loads out of
// sight, so that it shows at once.
bool writeReport(IAnchorReport& writer, bool viewed = false);

// The HTML report of a project not yet saved, and the plan picture the program saves for every
// report (the HTML report copies it beside itself): in the per-user data folder. Throws
// platform::Error when that folder cannot be made.
std::string htmlReportPath();
std::string planPicturePath();
// The HTML report beside a plan picture, in the picture's folder; empty without a picture path.
std::string htmlReportBeside(const std::string& planPicture);

} // namespace vantrel
