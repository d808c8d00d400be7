#include "report/frame/html_report.h"

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/run_progress.h"
#include "engine/run/interaction.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "report/frame/excel_steps.h"
#include "report/frame/html_text.h"
#include "report/frame/report.h"
#include "report/frame/report_definitions.h"
#include "report/frame/viewer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vantrel {

namespace {

constexpr const char* writeFailed = "There was an error writing the report to a text file.";
constexpr const char* writeFailedCaption = "Kelvarin HTML Report";
constexpr const char* framedTable = "<TABLE ALIGN=CENTER BORDER=1  BORDERCOLORLIGHT = Navy  "
                                    "BORDERCOLORDARK = Navy WIDTH=90%  CELLSPACING = 0>";
constexpr const char* blank = "&nbsp;";

// The names that the contents link to and the sections carry, quoted and spelled alike.
constexpr const char* projectInformation = "PROJECT INFORMATION";
constexpr const char* designParameters = "DESIGN PARAMETERS";
constexpr const char* pierInformation = "PIER INFORMATION";
constexpr const char* anchorProperties = "ANCHOR PROPERTIES";
constexpr const char* loadsHeading = "LOADS";
constexpr const char* appliedLoadCases = "APPLIED LOAD CASES";
constexpr const char* ultimateLoadCombinations = "ULTIMATE LOAD COMBINATIONS";
constexpr const char* capacitiesHeading = "CAPACITIES";
constexpr const char* individualCapacity = "Individual Anchor Capacity";
constexpr const char* groupCapacity = "Group Anchor Capacity";
constexpr const char* ratiosHeading = "INTERACTION RATIOS";
constexpr const char* ultimateRatios = "ULT INTERACTION RATIOS";
constexpr const char* layoutSketch = "LAYOUT SKETCH";
// The parts of the document its progress counts: the project and member, the anchors, the loads,
// the individual and the group capacities, the ratios.
constexpr long DocumentSteps = 6;

std::string anchorName(const std::string& name) {
    return "<A NAME = \"" + name + "\"></A>";
}

// "###0.00": at least one integer digit, two decimals.
std::string fixed(double value) {
    return platform::formatNumber(value, "###0.00");
}

std::string plain(float value) {
    return platform::floatText(value);
}

std::string valueCell(const std::string& number) {
    return "<TD>" + number + " </TD>";
}

std::string plainCell(const std::string& number) {
    return "<TD>" + number + "</TD>";
}

// Side-face blowout applies only to deep anchors near an edge (ACI 318 D.5.4.1): without a
// nominal strength the cell reads N/A, as on the result pages and in the spreadsheet.
std::string sideFaceCell(float nominal, float shown) {
    return valueCell(nominal != 0 ? fixed(shown) : std::string("N/A"));
}

// A combination's design shear breakout strength in its own direction, the one its shear ratios
// take (of its larger breakout ratio): perpendicular or parallel to the edge as the design
// considers them, the lesser where it considers both (ACI 318 D.6.2.1). The group value the run
// keeps follows the direction that controls the whole run instead. A bolt circle's, and a run
// that named no controlling direction, stand as kept.
float ownShearBreakout(const grendolt::Main& pier, const grendolt::cAnchorCapacity& c) {
    const auto group = pier.Anchors();
    const bool grid = group && (group->PatternShape == grendolt::cvShape::Rectangular ||
                                group->PatternShape == grendolt::cvShape::Other);
    const auto breakout = group ? group->oShearBreakOutObject() : nullptr;
    if (!grid || !breakout ||
        (breakout->ControllingShearDirection != "X" && breakout->ControllingShearDirection != "Z"))
        return c.GroupShearConcBreakOutStrength;
    const bool alongX = c.UseXEccentricity;
    const float perpendicular =
        alongX ? c.ShearConcBreakOutStrengthX : c.ShearConcBreakOutStrengthZ;
    const float parallel =
        alongX ? c.ShearParallelConcBreakOutStrengthX : c.ShearParallelConcBreakOutStrengthZ;
    if (group->ConsiderShearBreakOut && group->ConsiderParallelShearBreakOut)
        return std::min(perpendicular, parallel);
    return group->ConsiderParallelShearBreakOut ? parallel : perpendicular;
}

// Pullout or bond that a post-installed product does not give reads N/A, as on the result pages.
std::string pulloutCell(bool fromProduct, float strength) {
    return valueCell(fromProduct && !(strength > 0) ? std::string("N/A") : fixed(strength));
}

// The caption of the tension mode beside breakout that the group's anchors have: bond for bonded
// anchors (ACI 318 D.5.5 of later editions), pullout for the others (D.5.3).
std::string pulloutCaption(const grendolt::Main* pier) {
    return pier && excel::pulloutKindOf(*pier) == excel::PulloutKind::Bond ? "Bond" : "Pullout";
}

// Whether a seismic factor (ACI 318 D.3.3) multiplied a design strength of any combination.
bool anySeismicFactor(const grendolt::Main* pier) {
    if (const auto resolved = pier ? pier->ResolvedUltimateLoads() : nullptr)
        for (const auto& load : *resolved)
            if (load && load->GroupCapacity &&
                (load->GroupCapacity->SeismicRiskFactor != 1 ||
                 load->GroupCapacity->SeismicSteelFactor != 1))
                return true;
    return false;
}

// The report's own plan picture beside it, named after the report ("pier Report.htm" links
// "pier Report Plan.bmp"): a later report, of another project, cannot change what an earlier
// one shows.
std::filesystem::path ownPlanPicture(const std::string& reportPath) {
    const std::filesystem::path report(reportPath);
    return report.parent_path() / (report.stem().string() + " Plan.bmp");
}

// A file written whole under a temporary name beside it, which then replaces the file in one step:
// a write that fails, or is never put in place, leaves neither a cut file nor the temporary, and
// the old file as it was. The temporary's name is short and hidden (".report-XXXXXX.tmp"), so
// that it fits beside a file of as long a name as the folder takes. Each step gives the system's
// words for why it failed, or nothing.
class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path file) : file_(std::move(file)) {}
    ~ReplacingFile() {
        if (!temporary_.empty() && !replaced_)
            ::unlink(temporary_.c_str());
    }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    const std::filesystem::path& file() const { return file_; }

    std::string write(std::string_view bytes) {
        return fill([&](int out) { return writeAll(out, bytes); });
    }

    // The file as a copy of the open source, copied by the system where it can: the plan of a
    // layout of many anchors is a picture of tens of megabytes. `unreadable` is set where the
    // source could not be read.
    std::string copy(int source, bool& unreadable) {
        return fill([&](int out) {
            for (;;) {
                const ssize_t n = ::copy_file_range(source, nullptr, out, nullptr, copyChunk, 0);
                if (n > 0)
                    continue;
                if (n == 0)
                    return 0;
                if (errno == EINTR)
                    continue;
                // Files the system does not copy between are read and written here, from
                // where the copy stopped.
                if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP &&
                    errno != EBADF)
                    return errno;
                break;
            }
            std::vector<char> buffer(copyChunk);
            for (;;) {
                const ssize_t n = ::read(source, buffer.data(), buffer.size());
                if (n == 0)
                    return 0;
                if (n < 0) {
                    if (errno == EINTR)
                        continue;
                    unreadable = true;
                    return errno;
                }
                if (const int error =
                        writeAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(n))))
                    return error;
            }
        });
    }

    std::string replace() {
        if (::rename(temporary_.c_str(), file_.c_str()) != 0)
            return std::strerror(errno);
        replaced_ = true;
        return {};
    }

private:
    static constexpr std::size_t copyChunk = std::size_t{1} << 20;

    // The temporary made and filled by `body` (which gives an error number, 0 for none), then
    // made lasting and closed.
    template <class Body> std::string fill(Body body) {
        std::string name = (file_.parent_path() / ".report-XXXXXX.tmp").string();
        constexpr int suffixLength = 4; // ".tmp"
        const int out = ::mkostemps(name.data(), suffixLength, O_CLOEXEC);
        if (out < 0)
            return std::strerror(errno);
        temporary_ = name;
        int error = 0;
        // As a file the program makes anew: readable by all, written by its owner.
        if (::fchmod(out, 0644) != 0)
            error = errno;
        if (error == 0)
            error = body(out);
        if (error == 0 && ::fsync(out) != 0)
            error = errno;
        if (::close(out) != 0 && error == 0)
            error = errno;
        return error == 0 ? std::string() : std::strerror(error);
    }

    static int writeAll(int out, std::string_view bytes) {
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t n = ::write(out, bytes.data() + written, bytes.size() - written);
            if (n >= 0)
                written += static_cast<std::size_t>(n);
            else if (errno != EINTR)
                return errno;
        }
        return 0;
    }

    std::filesystem::path file_;
    std::filesystem::path temporary_;
    bool replaced_ = false;
};

// The plan picture the program saved for the report, when there is one.
std::optional<std::filesystem::path> savedPlanPicture() {
    std::filesystem::path saved;
    try {
        saved = planPicturePath();
    } catch (const std::exception&) {
        return std::nullopt; // no data folder: no saved plan either
    }
    std::error_code error;
    if (saved.empty() || !std::filesystem::exists(saved, error))
        return std::nullopt;
    return saved;
}

// The anchors in tension share the combination's largest tension alike.
constexpr const char* AllAnchors = "All";

// The modes that anchors sharing alike are checked in: steel, and pullout where the run checked
// it on them (bond is a mode of the group).
std::string sharedModes(const grendolt::cAnchorCapacity& c) {
    if (c.TensileSteelAnchorLoad != 0 && c.TensilePulloutAnchorLoad != 0)
        return "Steel, Pullout";
    return c.TensileSteelAnchorLoad != 0 ? "Steel" : "Pullout";
}

} // namespace

bool combinationFails(const grendolt::cLoads& combination) {
    try {
        const auto verdict = grendolt::checkCombination(combination);
        return !(verdict.tension && verdict.shear);
    } catch (...) {
        return true; // a combination that cannot be read is not shown as good
    }
}

bool clsHTMLReport::GenerateReport() {
    const std::string path = FilePath;
    if (const std::string unwritten = WriteReportFile(path); !unwritten.empty()) {
        platform::msgBox(std::string(writeFailed) + " " + unwritten, platform::MsgButtons::OK,
                         platform::MsgIcon::Exclamation, writeFailedCaption);
        return false;
    }
    reportViewer().setStartingAddress(path);
    return true;
}

std::string clsHTMLReport::Document() {
    page_.clear();
    grendolt::startRunProgress(DocumentSteps);
    WriteHead();
    WriteTableOfContents();
    if (IncludeProjectInformation)
        WriteProjectInformation();
    if (IncludePierProperties)
        WritePierInformation();
    grendolt::advanceRunProgress();
    if (IncludeAnchorProperties)
        WriteAnchorProperties();
    grendolt::advanceRunProgress();
    // The unfactored combinations and the service-load ratios have no table in this report, so
    // their flags add neither a heading nor a contents entry.
    if (IncludeAppliedLoads || IncludeFactoredLoads) {
        WriteHeading(loadsHeading);
        if (IncludeAppliedLoads)
            WriteAppliedLoadCases();
        if (IncludeFactoredLoads)
            WriteUltimateLoadCombinations();
    }
    grendolt::advanceRunProgress();
    if (IncludeSingleAnchorCapacities) {
        WriteHeading(capacitiesHeading);
        WriteIndividualCapacities();
        grendolt::advanceRunProgress();
        WriteGroupCapacities();
    }
    grendolt::advanceRunProgress();
    if (IncludeUltimateGroupAnchorStrength) {
        WriteHeading(ratiosHeading);
        WriteUltimateInteractionRatios();
    }
    if (IncludePlanView)
        WritePlanView();
    WriteEnd();
    return std::move(page_);
}

// The page, and the plan the program saved as the report's own picture, are each written whole to
// a temporary file beside their own, and put in place only once both are: a failed write leaves
// the last report and its picture as they were. Without a saved plan, an older picture under the
// report's picture name goes, so that no other project's plan is shown.
std::string clsHTMLReport::WriteReportFile(const std::string& path) {
    namespace fs = std::filesystem;
    const auto unwritten = [](const fs::path& file, const std::string& cause) {
        return "The file " + file.string() + " could not be written (" + cause + ").";
    };
    if (path.empty())
        return "No file was named for it.";
    const std::string document = Document();
    ReplacingFile page{fs::path(path)};
    std::optional<ReplacingFile> picture;
    const std::optional<fs::path> saved = IncludePlanView ? savedPlanPicture() : std::nullopt;
    if (saved) {
        picture.emplace(ownPlanPicture(path));
        const int source = ::open(saved->c_str(), O_RDONLY | O_CLOEXEC);
        bool unreadable = source < 0;
        std::string cause;
        if (!unreadable) {
            cause = picture->copy(source, unreadable);
            ::close(source);
        }
        if (unreadable)
            return "The plan picture " + saved->string() + " could not be read.";
        if (!cause.empty())
            return unwritten(picture->file(), cause);
    }
    if (const std::string cause = page.write(document); !cause.empty())
        return unwritten(page.file(), cause);
    if (picture) {
        if (const std::string cause = picture->replace(); !cause.empty())
            return unwritten(picture->file(), cause);
    } else if (IncludePlanView) {
        std::error_code ignored;
        fs::remove(ownPlanPicture(path), ignored);
    }
    if (const std::string cause = page.replace(); !cause.empty())
        return unwritten(page.file(), cause);
    return {};
}

void clsHTMLReport::line(const std::string& text) {
    // The program showing the report's progress answers its events between lines.
    grendolt::answerRunProgress();
    page_ += text;
    page_ += "\r\n";
}

void clsHTMLReport::WriteHead() {
    line("<HTML>");
    line("<HEAD>");
    line("<META HTTP-EQUIV = \"Content-Type\" CONTENT = \"text/html; charset=utf-8\">");
    line("<STYLE TYPE = \"text/css\">");
    line("<!--");
    line("TH {COLOR: White; BACKGROUND-COLOR: Navy}");
    line("H1 {COLOR: Brown; TEXT-ALIGN: Center}");
    line("H2 {COLOR: Navy}");
    line("H3 {COLOR: White; TEXT-ALIGN: Center; BACKGROUND-COLOR: Navy}");
    line("H4 {COLOR: Navy}");
    line("H6 {COLOR: Black; TEXT-ALIGN: Right}");
    line("-->");
    line("</STYLE>");
    line("<TITLE>Corvalin Kelvarin Report</TITLE>");
    line("</HEAD>");
    line("<BODY>");
    line("Corvalin Kelvarin");
    line("<BR>Version: " + htmlText(Version));
    line("<BR>Date: " + usShortDate(reportClock()()));
    line("<H1>ANCHOR DESIGN REPORT</H1>");
    line("<HR>");
}

void clsHTMLReport::WriteTableOfContents() {
    line("<LH><H4>Table of Contents</H4></LH><UL TYPE = Bullet>");
    if (IncludeProjectInformation) {
        WriteContentsEntry("Project Information", projectInformation);
        WriteContentsEntry("Design Parameters", designParameters);
    }
    if (IncludePierProperties)
        WriteContentsEntry("Pier Information", pierInformation);
    if (IncludeAnchorProperties)
        WriteContentsEntry("Anchor Properties", anchorProperties);
    if (IncludeAppliedLoads || IncludeFactoredLoads) {
        WriteContentsEntry("Loads", loadsHeading);
        line("<UL>");
        if (IncludeAppliedLoads)
            WriteContentsEntry("Applied Load Cases", appliedLoadCases);
        if (IncludeFactoredLoads)
            WriteContentsEntry("Ultimate Load Combinations", ultimateLoadCombinations);
        line("</UL>");
    }
    if (IncludeSingleAnchorCapacities) {
        WriteContentsEntry("Capacities", capacitiesHeading);
        line("<UL>");
        WriteContentsEntry("Individual", individualCapacity);
        WriteContentsEntry("Group", groupCapacity);
        line("</UL>");
    }
    if (IncludeUltimateGroupAnchorStrength) {
        WriteContentsEntry("Interaction Ratios", ratiosHeading);
        line("<UL>");
        WriteContentsEntry("Ult Interaction Ratios", ultimateRatios);
        line("</UL>");
    }
    if (IncludePlanView)
        WriteContentsEntry("Layout Sketch", layoutSketch);
    line("</UL>");
    line("<HR>");
}

void clsHTMLReport::WriteContentsEntry(const std::string& entry, const std::string& target) {
    line("<LI><A HREF = \"#" + target + "\"><FONT COLOR = Navy>" + entry + "</FONT></A></LI>");
}

void clsHTMLReport::WriteHeading(const std::string& name) {
    line("<BR>");
    line("<HR>" + anchorName(name) + "<H4>" + name + "</H4>");
    line("<BR>");
}

void clsHTMLReport::WriteTableTitle(const std::string& title) {
    line("<P>" + anchorName(title));
    line("<!-- start of table definition -->");
    line(framedTable);
    line("<!-- start of first header row line definition -->");
    line("<TR> <TH width = 25%> <H3>" + title + "</H3> </TH> </TR>");
    line("</TABLE>");
    line("<!-- end of header row definition -->");
    line("<TABLE>");
}

void clsHTMLReport::WriteHeaderRow(const std::string& c1, const std::string& c2,
                                   const std::string& c3, const std::string& c4,
                                   const std::string& c5, const std::string& c6,
                                   const std::string& c7, const std::string& c8,
                                   const std::string& c9, const std::string& c10) {
    line("<TR>");
    line("<TH>" + c1 + "<TH>" + c2 + "<TH>" + c3 + "<TH>" + c4 + "<TH>" + c5 + "<TH>" + c6 +
         "<TH>" + c7);
    for (const std::string* c : {&c8, &c9, &c10})
        if (!c->empty())
            line("<TH>" + *c);
    line("</TH></TR>");
}

void clsHTMLReport::WriteLabelValueRow(const std::string& label, const std::string& value,
                                       bool labelWhole) {
    line("<TR ALIGN = Left>");
    line("<!-- start of row definition -->");
    line(std::string("<TD>") + blank + (labelWhole ? "</TD><TD NOWRAP>" : "</TD><TD>") + label +
         ": </TD><TD>" + value + " </TD>");
    line("</TR>");
}

void clsHTMLReport::WriteBackToTop() {
    line("<A CLASS = Link  HREF = #top>");
    line("<H6><TEXT ALT = \"Go to the top of the page\">Back to Top</H6>");
    line("</A>  ");
}

void clsHTMLReport::WriteEnd() {
    line("</BODY>");
    line("</HTML>");
}

void clsHTMLReport::WriteProjectInformation() {
    line(anchorName(projectInformation) + "<H4>" + projectInformation + "</H4>");
    line("<TABLE WIDTH = 50%>");
    // The labels read whole on one line; a long name wraps in its own cell.
    WriteLabelValueRow("Client Name", htmlText(ProjectClient), true);
    WriteLabelValueRow("Project Name", htmlText(ProjectName), true);
    WriteLabelValueRow("Project Location", htmlText(ProjectLocation), true);
    WriteLabelValueRow("Project Number", htmlText(ProjectNumber), true);
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();

    line(anchorName(designParameters) + "<H4>" + designParameters + "</H4>");
    line("<TABLE WIDTH = 50%>");
    WriteLabelValueRow("Input Units", unitSystemName(InputUnitSystem));
    WriteLabelValueRow("Output Units", unitSystemName(OutputUnitSystem));
    WriteLabelValueRow("Design Code", htmlText(DesignCode));
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();
}

void clsHTMLReport::WritePierInformation() {
    const UnitLabels& in = InputUnitLabels();
    auto block = [this](const std::string& name) {
        line("<LH><H4>" + name + "</H4></LH><UL TYPE = Bullet>");
        line("<TABLE WIDTH = 30%>");
    };
    auto endBlock = [this] {
        line("</TABLE>");
        line("</UL>");
    };
    line(anchorName(pierInformation) + "<H4>" + pierInformation + "</H4>");

    const auto geometry = Pier ? Pier->Geometry() : nullptr;
    block("Geometry");
    if (geometry) {
        const grendolt::cvShape shape = geometry->Shape();
        if (shape == grendolt::cvShape::Rectangular) {
            WriteLabelValueRow("Length " + in.Length, plain(geometry->Length()));
            WriteLabelValueRow("Width " + in.Length, plain(geometry->Width()));
        } else if (shape == grendolt::cvShape::Circular) {
            WriteLabelValueRow("Diameter " + in.Length, plain(geometry->Width()));
        }
        WriteLabelValueRow("Height " + in.Length, plain(geometry->Height));
    }
    endBlock();

    const auto concrete = Pier ? Pier->Concrete() : nullptr;
    block("Concrete");
    if (concrete) {
        WriteLabelValueRow("Compressive Strength " + in.Stress,
                           plain(concrete->CompressiveStrength));
        // The strength above is the one the design used; say so when it is not the one entered.
        if (const std::string note = concrete->CompressiveStrengthLimitNote(); !note.empty())
            line(std::string("<TR ALIGN = Left><TD>") + blank + "</TD><TD COLSPAN = 2>" +
                 htmlText(note) + "</TD></TR>");
        WriteLabelValueRow("Unit Weight " + in.UnitWeight, plain(concrete->UnitWeight));
    }
    endBlock();

    const auto reinforcement = Pier ? Pier->Reinforcement : nullptr;
    block("Reinforcement");
    if (reinforcement) {
        WriteLabelValueRow(" Steel Yield Strength " + in.Stress,
                           plain(reinforcement->YieldStrength));
        if (reinforcement->EnableReinfParameters) {
            WriteLabelValueRow("Longitudinal Bar Size",
                               std::to_string(reinforcement->LogitudinalBarSize));
            WriteLabelValueRow("Tie Bar Size", std::to_string(reinforcement->TieBarSize));
            WriteLabelValueRow("Clear Cover (Side) " + in.Length,
                               plain(reinforcement->ClearCoverSideFace));
            WriteLabelValueRow("Clear Cover (Top) " + in.Length,
                               plain(reinforcement->ClearCoverTop));
        }
    }
    endBlock();

    const auto anchors = Pier ? Pier->Anchors() : nullptr;
    if (anchors && anchors->BuiltUpGroutPadUsed)
        WriteLabelValueRow("Built-Up Grout Pad Thickness" + in.Length, plain(GroutPadThickness));
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();
}

void clsHTMLReport::WriteAnchorProperties() {
    WriteTableTitle(anchorProperties);
    line("<!-- start of header row line definition -->");
    line(framedTable);
    WriteHeaderRow("ID", "Description", "Steel Designation", "Diameter", "X", "Z",
                   "Embedment Depth", "", "", "");
    line("<TR BGCOLOR = Navy>");
    // The engine's anchor data are in inches whatever units the project shows.
    WriteHeaderRow("(#)", blank, blank, "(in.)", "(in.)", "(in.)", "(in.)", "", "", "");
    if (const auto anchors = Pier ? Pier->Anchors() : nullptr) {
        for (const auto& anchor : *anchors) {
            if (!anchor)
                continue;
            line("<TR>");
            line("<!-- start of row definition -->");
            line("<TD ALIGN = CENTER >" + std::to_string(anchor->ID) + " </TD>");
            for (const std::string& cell :
                 {htmlText(anchor->Description), htmlText(anchor->SteelType),
                  fixed(anchor->Diameter), fixed(anchor->X), fixed(anchor->Z),
                  fixed(anchor->EmbedmentDepth)})
                line("<TD ALIGN = RIGHT >" + cell + " </TD>");
            line("</TR>");
            line("<!-- end of row definition -->");
        }
    }
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();
}

void clsHTMLReport::WriteAppliedLoadCases() {
    WriteTableTitle(appliedLoadCases);
    WriteLoadTable(Pier ? Pier->AppliedLoads.get() : nullptr, "Load Case");
}

void clsHTMLReport::WriteUltimateLoadCombinations() {
    WriteTableTitle(ultimateLoadCombinations);
    WriteLoadTable(Pier ? Pier->UltimateLoads().get() : nullptr, "Load Comb");
}

// Kept for the service-load combinations; the report does not show them.
void clsHTMLReport::WriteAllowableLoadCombinations() {
    WriteTableTitle("ALLOWABLE LOAD COMBINATIONS");
    WriteLoadTable(Pier ? Pier->AllowableLoads().get() : nullptr, "Load Comb");
}

void clsHTMLReport::WriteLoadTable(const grendolt::collLoads* loads, const std::string& caption) {
    const UnitLabels& in = InputUnitLabels();
    line("<!-- start of header row line definition -->");
    line(framedTable);
    line("");
    line("<TR><TH>No.<TH> " + caption +
         "<TH>Axial Load<TH>Shear X<TH>Moment Z<TH>Shear Z<TH>Moment X");
    line("</TH></TR>");
    line("<TR BGCOLOR = Navy>");
    line(std::string("<TR><TH>(#)<TH>") + blank + "<TH>" + in.Force + "<TH>" + in.Force + "<TH>" +
         in.Moment + "<TH>" + in.Force + "<TH>" + in.Moment);
    line("</TH></TR>");
    line("<!-- end of table header definition -->");
    if (loads) {
        for (const auto& load : *loads) {
            if (!load)
                continue;
            line("<TR BGCOLOR = White ALIGN = Right>");
            line("<!-- start of row definition -->");
            line("<TD ALIGN = Center >" + std::to_string(load->ID) + "</TD>");
            line("<TD ALIGN = Left >" + htmlText(load->Description) + "</TD>");
            for (float value :
                 {load->Axial, load->ShearX, load->MomentZ, load->ShearZ, load->MomentX})
                line(plainCell(fixed(value)));
            line("</TR>");
            line("<!-- end of row definition -->");
        }
    }
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();
}

void clsHTMLReport::WriteIndividualCapacities() {
    const std::string& force = OutputUnitLabels().Force;
    WriteTableTitle(individualCapacity);
    line("<!-- start of header row line definition -->");
    line(framedTable);
    line(std::string("<TR BGCOLOR = Navy><TH>") + blank +
         "<TH COLSPAN = 4 ALIGN = Center>Tensile<TH COLSPAN = 3 ALIGN = Center>Shear<TH>" + blank +
         "</TH></TR>");
    WriteHeaderRow("ID", "Steel", "Breakout", pulloutCaption(Pier.get()), "Blowout", "Steel",
                   "Breakout", "Pryout", "Remarks", "");
    line("<TR BGCOLOR = Navy>");
    WriteHeaderRow("(#)", force, force, force, force, force, force, force, blank, "");
    line("<TR>");
    const bool fromProduct = Pier && pulloutFromProduct(*Pier);
    if (const auto anchors = Pier ? Pier->Anchors() : nullptr) {
        for (const auto& anchor : *anchors) {
            if (!anchor || !anchor->Capacity)
                continue;
            const grendolt::cAnchorCapacity& c = *anchor->Capacity;
            line("<TR BGCOLOR = White ALIGN = Right>");
            line("<!-- start of row definition -->");
            line("<TD ALIGN = CENTER >" + std::to_string(anchor->ID) + " </TD>");
            if (anchor->HasTension) {
                const AnchorTensionStrengths taken = anchorTensionStrengths(*Pier, *anchor);
                for (float value : {c.TensileSteelStrength, taken.breakout})
                    line(valueCell(fixed(value)));
                line(pulloutCell(fromProduct, taken.pullout));
                line(sideFaceCell(c.TensileConcSideFaceBlowoutStrength,
                                  c.TensileConcSideFaceBlowoutStrength));
            } else {
                // No strength for a load the anchor does not resist, as in the workbook.
                for (int i = 0; i < 4; ++i)
                    line("<TD>N/A</TD>");
            }
            if (anchor->HasShear) {
                // The pryout kcp Ncb the group's pryout takes, psi c,N included.
                const float pryout = anchorTensionStrengths(*Pier, *anchor).pryout;
                for (float value : {c.ShearSteelStrength, c.ShearConcBreakOutStrength, pryout})
                    line(valueCell(fixed(value)));
            } else {
                for (int i = 0; i < 3; ++i)
                    line("<TD>N/A</TD>");
            }
            const std::string remark = loadRemark(anchor->HasShear, anchor->HasTension);
            // Without a remark an empty cell, framed as the others are.
            line("<TD>" + (remark.empty() ? std::string(blank) : remark) + "</TD>");
            line("</TR>");
            line("<!-- end of row definition -->");
        }
    }
    line("</TABLE>");
    line("<!-- end of table definition -->");
    WriteBackToTop();
}

void clsHTMLReport::WriteGroupCapacities() {
    WriteTableTitle(groupCapacity);
    WriteGroupCapacityTable(anySeismicFactor(Pier.get()));
    WriteMostStressedAnchors();
    WriteGroupAreas();
    WriteModificationFactors();
    WriteBackToTop();
}

// Where a seismic factor (ACI 318 D.3.3) multiplied design strengths, each row gives the factors
// on its steel and on its concrete modes.
void clsHTMLReport::WriteGroupCapacityTable(bool seismic) {
    const std::string& force = OutputUnitLabels().Force;
    line("<!-- start of header row line definition -->");
    line(framedTable);
    line("<TR BGCOLOR = Navy><TH>Load<TH COLSPAN = 4 ALIGN = Center>Tensile<TH COLSPAN = 3 "
         "ALIGN = Center>Shear" +
         std::string(seismic ? "<TH COLSPAN = 2 ALIGN = Center>Seismic Factor" : "") +
         "</TH></TR>");
    WriteHeaderRow("Comb", "Steel", "Breakout", pulloutCaption(Pier.get()), "Blowout", "Steel",
                   "Breakout", "Pryout", seismic ? "Steel" : "", seismic ? "Concrete" : "");
    line("<TR BGCOLOR = Navy>");
    // The seismic factors have no unit: their cells stay blank under the captions.
    WriteHeaderRow("(#)", force, force, force, force, force, force, force, seismic ? blank : "",
                   seismic ? blank : "");
    line("<TR>");
    const bool fromProduct = Pier && pulloutFromProduct(*Pier);
    if (const auto resolved = Pier ? Pier->ResolvedUltimateLoads() : nullptr) {
        for (const auto& load : *resolved) {
            if (!load || !load->GroupCapacity)
                continue;
            const grendolt::cAnchorCapacity& c = *load->GroupCapacity;
            line("<TR BGCOLOR = White ALIGN = Right>");
            line("<!-- start of row definition -->");
            line("<TD ALIGN = CENTER >" + std::to_string(load->ID) + " </TD>");
            for (float value : {c.GroupTensileSteelStrength, c.GroupTensileConcBreakoutStrength})
                line(valueCell(fixed(value)));
            line(pulloutCell(fromProduct, c.GroupTensilePulloutStrength));
            line(sideFaceCell(c.TensileConcSideFaceBlowoutStrength,
                              c.GroupTensileSidefaceBlowoutStrength));
            for (float value : {c.GroupShearSteelStrength, ownShearBreakout(*Pier, c),
                                c.GroupShearPryoutStrength})
                line(valueCell(fixed(value)));
            if (seismic)
                for (float factor : {c.SeismicSteelFactor, c.SeismicRiskFactor})
                    line(valueCell(fixed(factor)));
            line("</TR>");
            line("<!-- end of row definition -->");
        }
    }
    line("</TABLE>");
    line("<!-- end of table definition -->");
}

void clsHTMLReport::WriteMostStressedAnchors() {
    struct Entry {
        std::int32_t combination;
        std::string modes;
        std::string anchor;
        float anchorLoad, groupLoad;
    };
    std::vector<Entry> entries;
    if (const auto resolved = Pier ? Pier->ResolvedUltimateLoads() : nullptr) {
        for (const auto& load : *resolved) {
            if (!load || !load->GroupCapacity)
                continue;
            const grendolt::cAnchorCapacity& c = *load->GroupCapacity;
            const float group = std::fabs(load->Axial);
            const auto id = [](std::int16_t anchor) { return std::to_string(anchor); };
            if (c.TensileSteelAnchor != 0 && c.TensileSteelAnchor == c.TensilePulloutAnchor) {
                entries.push_back({load->ID, "Steel, Pullout", id(c.TensileSteelAnchor),
                                   c.TensileSteelAnchorLoad, group});
                continue;
            }
            if (c.TensileSteelAnchor == 0 && c.TensilePulloutAnchor == 0) {
                // Anchors sharing the largest tension alike: "All" and the tension each takes,
                // as the tension page gives them; none where no anchor carries the tension.
                const bool carried =
                    !Pier->Anchors() || Pier->Anchors()->CombinationCarried(load->ID);
                const float each = c.TensileSteelAnchorLoad != 0 ? c.TensileSteelAnchorLoad
                                                                 : c.TensilePulloutAnchorLoad;
                if (carried && load->Axial < 0 && each != 0)
                    entries.push_back({load->ID, sharedModes(c), AllAnchors, each, group});
                continue;
            }
            if (c.TensileSteelAnchor != 0)
                entries.push_back(
                    {load->ID, "Steel", id(c.TensileSteelAnchor), c.TensileSteelAnchorLoad, group});
            if (c.TensilePulloutAnchor != 0)
                entries.push_back({load->ID, "Pullout", id(c.TensilePulloutAnchor),
                                   c.TensilePulloutAnchorLoad, group});
        }
    }
    if (entries.empty())
        return;
    const std::string& force = OutputUnitLabels().Force;
    line("<LH><H4>Most Highly Stressed Anchor</H4></LH><UL TYPE = Bullet>");
    line("<P>Steel and pullout in tension are checked on the most highly stressed anchor (ACI 318 "
         "D.4.1). Where it carries more than the others, the group's strength of the mode above "
         "is the group's tension at which that anchor reaches its own strength; where several "
         "share the largest tension alike (All), the sum of their strengths stands.</P>");
    line(framedTable);
    line("<TR BGCOLOR = Navy><TH>Load<TH>Mode<TH>Anchor<TH>Anchor<TH>Group</TH></TR>");
    line("<TR BGCOLOR = Navy><TH>Comb<TH>" + std::string(blank) +
         "<TH>ID<TH>Tension<TH>Tension</TH></TR>");
    line("<TR BGCOLOR = Navy><TH>(#)<TH>" + std::string(blank) + "<TH>(#)<TH>" + force + "<TH>" +
         force + "</TH></TR>");
    for (const Entry& e : entries) {
        line("<TR BGCOLOR = White ALIGN = Right>");
        line("<TD ALIGN = CENTER >" + std::to_string(e.combination) + " </TD>");
        line("<TD ALIGN = Left >" + e.modes + "</TD>");
        line("<TD ALIGN = CENTER >" + e.anchor + " </TD>");
        line(valueCell(fixed(std::fabs(e.anchorLoad))));
        line(valueCell(fixed(e.groupLoad)));
        line("</TR>");
    }
    line("</TABLE>");
    line("</UL>");
}

void clsHTMLReport::WriteGroupAreas() {
    const std::string& area = InputUnitLabels().Area;
    // Whole numbers, a half going to the even neighbour; an area too large for that is left out.
    auto whole = [](float value) {
        try {
            return std::to_string(platform::toInt32(value));
        } catch (...) {
            return std::string();
        }
    };
    line("<LH><H4>Group Areas</H4></LH><UL TYPE = Bullet>");
    line("<TABLE WIDTH = 30%>");
    WriteLabelValueRow("Tensile Area " + area, whole(TensileGroupArea));
    WriteLabelValueRow("Shear Area " + area, whole(ShearGroupArea));
    line("</TABLE>");
    line("</UL>");
}

// The factors the strengths above were computed with that no column shows: the psi c,P of the
// pullout strengths (ACI 318 D.5.3.6; the run gives every combination the same one) and the
// lightweight concrete factor lambda of the breakout strengths (ACI 318-08 D.3.6).
void clsHTMLReport::WriteModificationFactors() {
    const grendolt::cAnchorCapacity* first = firstGroupResult(Pier.get());
    if (!first)
        return;
    line("<LH><H4>Modification Factors</H4></LH><UL TYPE = Bullet>");
    line("<TABLE WIDTH = 30%>");
    WriteLabelValueRow("Pullout Cracking Factor &psi;c,P", fixed(first->Psi4));
    if (const auto concrete = Pier->Concrete())
        WriteLabelValueRow("Lightweight Concrete Factor &lambda;",
                           fixed(concrete->LightWeightConcreteModFactor()));
    line("</TABLE>");
    line("</UL>");
}

void clsHTMLReport::WriteUltimateInteractionRatios() {
    WriteTableTitle(ultimateRatios);
    WriteInteractionRatioTable(Pier ? Pier->ResolvedUltimateLoads().get() : nullptr, true);
}

// Kept for the service-load combinations; the design run leaves them without results.
void clsHTMLReport::WriteAllowableInteractionRatios() {
    WriteTableTitle("ALLOWABLE LOADS");
    WriteInteractionRatioTable(Pier ? Pier->ResolvedAllowableLoads().get() : nullptr);
}

void clsHTMLReport::WriteInteractionRatioTable(const grendolt::collLoads* loads, bool notes) {
    const std::string& f = OutputUnitLabels().Force;
    line("<!-- start of header row line definition -->");
    line(framedTable);
    WriteHeaderRow("Load", "Tensile", "Tensile", "Tensile", "Controlling", "Shear", "Shear",
                   "Actual", "Allowable", blank);
    WriteHeaderRow("Comb", "Load", "Capacity", "I.R.", "Shear", "Capacity", "I.R.", "I.R.", "I.R.",
                   "Remarks");
    line("<TR BGCOLOR = Navy>");
    WriteHeaderRow("(#)", f, f, blank, f, f, blank, blank, blank, blank);
    line("<!-- end of header row definition -->");
    if (loads) {
        for (const auto& load : *loads) {
            if (!load || !load->GroupCapacity)
                continue;
            const grendolt::cAnchorCapacity& r = *load->GroupCapacity;
            line("<TR ALIGN = RIGHT >");
            line("<!-- start of row definition -->");
            line("<TD ALIGN = CENTER >" + std::to_string(load->ID) + " </TD>");
            // The factored combinations' carriage is the run's; the service loads have none.
            const bool factored = notes && Pier && Pier->Anchors();
            line(valueCell(fixed(factored ? Pier->Anchors()->AxialLoadShown(*load) : load->Axial)));
            // Written with the sign of a tensile load, like the load beside it.
            line(valueCell(fixed(-static_cast<double>(r.GovernTensileCapacity))));
            line(valueCell(fixed(r.TensileInteractionRatio())));
            // The controlling shear direction: X when its ratio is at least that of Z.
            if (r.ShearInteractionRatioX >= r.ShearInteractionRatioZ) {
                line(valueCell(fixed(load->ShearX)));
                line(valueCell(fixed(r.GovernShearCapacityX)));
                line(valueCell(fixed(r.ShearInteractionRatioX)));
            } else {
                line(valueCell(fixed(load->ShearZ)));
                line(valueCell(fixed(r.GovernShearCapacityZ)));
                line(valueCell(fixed(r.ShearInteractionRatioZ)));
            }
            // A combination not carried has no combined ratio: its remark says why.
            const std::string notCarried =
                notes && Pier && Pier->Anchors() ? Pier->Anchors()->NotCarriedText(load->ID) : "";
            const float actual = r.ShearInteractionRatio() + r.TensileInteractionRatio();
            line(notCarried.empty() ? valueCell(fixed(actual)) : valueCell("Not carried"));
            line(valueCell(fixed(AllowableInteractionRatio)));
            if (!notCarried.empty())
                line("<TD><FONT COLOR = Red><B><SMALL> " + htmlText(notCarried) +
                     " </SMALL></B></FONT></TD>");
            else if (combinationFails(*load))
                line("<TD><FONT COLOR = Red><B><SMALL> NO GOOD </SMALL></B></FONT></TD>");
            else
                line(std::string("<TD>") + blank + "</TD>");
            line("</TR>");
            line("<!-- end of row definition -->");
        }
    }
    line("</TABLE>");
    line("<!-- end of table definition -->");
    // Why a combination fails whatever its strengths, or takes none of a moment.
    if (notes && Pier && Pier->Anchors())
        for (const std::string& note : Pier->Anchors()->NumberedLoadSharingNotes())
            line("<P><FONT COLOR = Red><SMALL>" + htmlText(note) + "</SMALL></FONT></P>");
    WriteBackToTop();
}

// The report's own plan picture, beside the report file.
void clsHTMLReport::WritePlanView() {
    line(anchorName(layoutSketch));
    if (FilePath.empty())
        return;
    line("<CENTER><IMG SRC = \"" + htmlPathAddress(ownPlanPicture(FilePath).string()) +
         "\"> </CENTER>");
}

} // namespace vantrel
