// The Reports menu. The report object is filled in a fixed order: the design first, since setting
// it fills the unit captions from the unit systems held at that moment (the engine's values are in
// English units), then the rest of the request, then the file paths and the call.

#include "app/shell/reports_command.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/settings_readers.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/input/sketch/frmsketch.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmrunprogress.h"
#include "app/shell/run_guard.h"
#include "app/shell/window_utilities.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "report/frame/report.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace kelvarin::shell {

namespace {

void fillRequest(vantrel::clsReport& report) {
    const ProjectData& project = projectData();
    const AnchorStruct& anchorData = project.AnchorData;
    ignoringErrors([&] { report.setPier(design::DesignEngine()); });
    ignoringErrors(
        [&] { report.AllowableInteractionRatio = anchorData.Criteria.AllowableInteractionRatio; });
    // Any other edition leaves the report's own.
    if (const std::string code = designCodeText(anchorData.DesignCodeIndex); !code.empty())
        report.setDesignCode(code);
    report.InputUnitSystem = static_cast<vantrel::cvUnitSystem>(anchorData.UnitSystem);
    report.OutputUnitSystem = static_cast<vantrel::cvUnitSystem>(anchorData.UnitSystem);
    if (const DesignRecord* design = findCurrentDesign()) {
        report.ProjectName = design->Info.ProjectName;
        report.ProjectClient = design->Info.Client;
        report.ProjectLocation = design->Info.ProjectLocation;
        report.ProjectNumber = design->Info.ProjectNumber;
        report.ReportTitle = design->Info.ProjectDescription;
    }
    report.ShearGroupArea = design::lastRun().shearGroupArea();
    report.TensileGroupArea = design::lastRun().tensileGroupArea();
    report.Version = reportVersion();
    // The grout pad row shows the pad the group stands on.
    if (const AnchorPropertyRecord* props = firstAnchorProps(anchorData))
        report.GroutPadThickness = props->GroutThickness;
}

// Bytes a file name may take on the file systems the program writes to (NAME_MAX).
constexpr std::size_t fileNameLimit = 255;
// The longest name the HTML report writes beside itself, its plan picture ("pier Report
// Plan.bmp" beside "pier Report.htm"), is 5 bytes longer than the report's.
constexpr std::size_t longestCompanionExtra = 5;
constexpr std::string_view reportSuffix = " Report.htm";
constexpr const char* reportFailedCaption = "Kelvarin HTML Report";

// The first characters of a name, as many whole ones as fit in the bytes given.
std::string fitted(const std::string& name, std::size_t bytes) {
    std::string kept;
    for (const std::string& character : platform::splitCharacters(name)) {
        if (kept.size() + character.size() > bytes)
            break;
        kept += character;
    }
    return kept;
}

// A folder name of the project file's own, the same in every session: the 64-bit FNV-1a hash
// of its absolute path in hexadecimal.
std::string projectFolderName(const std::string& projectPath) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : std::filesystem::absolute(projectPath).lexically_normal().string())
        hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Makes the report's folder; when it cannot be made the person is told which and why.
bool reportFolderMade(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        return true;
    platform::msgBox("The report was not made: the folder " + folder.string() +
                         " could not be made (" + error.message() + ").",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, reportFailedCaption);
    return false;
}

// What a person sees while a writer makes a report, as during a long Run: the busy pointer, the
// main window answering with the design out of reach, and the progress window once the report
// has taken longer than reportProgressDelay.
struct ReportWork {
    explicit ReportWork(frmMain& main)
        : guard(main), progress(&main, "Report", "Making the report...", reportProgressDelay()) {}
    RunGuard guard;
    BusyPointer busy;
    RunProgressShown progress;
};

// Puts ReportWork in place for the writers while the command runs.
class ReportWorkWatch {
public:
    ReportWorkWatch()
        : previous_(std::exchange(vantrel::reportWorkShown(), []() -> std::shared_ptr<void> {
              if (frmMain* main = mainWindow())
                  return std::make_shared<ReportWork>(*main);
              return std::make_shared<BusyPointer>();
          })) {}
    ~ReportWorkWatch() { vantrel::reportWorkShown() = std::move(previous_); }
    ReportWorkWatch(const ReportWorkWatch&) = delete;
    ReportWorkWatch& operator=(const ReportWorkWatch&) = delete;

private:
    vantrel::ReportWorkShown previous_;
};

} // namespace

std::chrono::milliseconds& reportProgressDelay() {
    static std::chrono::milliseconds delay{1000};
    return delay;
}

std::string htmlReportFor(const std::string& projectPath) {
    const std::string shared = vantrel::htmlReportPath();
    const std::string stem = std::filesystem::path(projectPath).stem().string();
    if (stem.empty())
        return shared;
    const std::string name =
        fitted(stem, fileNameLimit - longestCompanionExtra - reportSuffix.size()) +
        std::string(reportSuffix);
    return (std::filesystem::path(shared).parent_path() / "Reports" /
            projectFolderName(projectPath) / name)
        .string();
}

std::string reportVersion() {
    return std::to_string(programMajorVersion) + "." + std::to_string(programMinorVersion) + "." +
           std::to_string(programRevision);
}

// Each step that fails is skipped and the command goes on, except the plan picture: a report is
// never made with an old plan, or without one the sketch page failed to give.
void mnuReport_Click(int Index) {
    // The main window answers while a run or a report works: a report asked for meanwhile is
    // not taken.
    if (RunGuard::active())
        return;
    if (!design::lastRun().available()) {
        platform::msgBox(runFirstForReport, platform::MsgButtons::OK);
        return;
    }
    // The plan of the design, drawn for the report whatever page is on the screen; without one
    // the person has been told the report was not made: it is not.
    if (!input::SavePlanSketchPicture(projectData()))
        return;
    vantrel::clsReport report;
    fillRequest(report);
    const ReportWorkWatch shown;
    ignoringErrors([&] {
        if (Index != 0 && Index != 1 && Index != 3 && Index != 4)
            return;
        // The HTML page is written to its own file; the workbook kinds are given the plan
        // picture.
        report.SavePath = Index == 1 ? htmlReportFor(programState().CurrentProjectPath)
                                     : vantrel::planPicturePath();
        // A folder that cannot be made is named to the person, with the cause: no report.
        if (Index == 1 && !reportFolderMade(std::filesystem::path(report.SavePath).parent_path()))
            return;
        report.DesignFilePath = programState().CurrentProjectPath;
        if (Index == 3) {
            // The dialog may change the kind; it hands it back here.
            vantrel::cvReportType kind = vantrel::cvReportType::enExcelReport;
            report.ShowReportLayoutDialog(kind);
        } else {
            report.GenerateReport(Index == 0   ? vantrel::cvReportType::enExcelReport
                                  : Index == 1 ? vantrel::cvReportType::enHTMLReport
                                               : vantrel::cvReportType::enSummaryReport);
        }
    });
}

} // namespace kelvarin::shell
