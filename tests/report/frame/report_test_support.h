#pragma once
// Helpers of the report tests: the lines of a written page, its link targets and anchor names, a
// fixed report date, the files a test reads, writers that keep what they were handed, and a
// request filled and checked field by field.

#include "report/frame/anchor_report.h"
#include "report/frame/layout_dialog.h"
#include "report/frame/report.h"
#include "report/frame/report_definitions.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace reporttest {

// The page's lines; every line of the page must end in CR LF.
inline std::vector<std::string> linesOf(const std::string& page, bool* allCrLf = nullptr) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    bool crlf = true;
    while (start < page.size()) {
        std::size_t end = page.find('\n', start);
        if (end == std::string::npos) {
            crlf = false;
            lines.push_back(page.substr(start));
            break;
        }
        std::string line = page.substr(start, end - start);
        if (line.empty() || line.back() != '\r')
            crlf = false;
        else
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    if (allCrLf)
        *allCrLf = crlf;
    return lines;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fragments the page links to within itself, and the names its anchors carry.
inline std::set<std::string> matches(const std::string& page, const std::string& pattern) {
    std::set<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), re); it != std::sregex_iterator();
         ++it)
        found.insert((*it)[1].str());
    return found;
}

inline std::set<std::string> linkTargets(const std::string& page) {
    return matches(page, R"(<A HREF = "#([^"]*)\")");
}

inline std::set<std::string> anchorNames(const std::string& page) {
    return matches(page, R"(<A NAME = "([^"]*)\")");
}

// Dates every report of the test 7/4/2026; the clock before comes back afterwards.
class FixedReportDate {
public:
    FixedReportDate() {
        vantrel::reportClock() = [] { return vantrel::ReportDate{2026, 7, 4}; };
    }
    ~FixedReportDate() { vantrel::reportClock() = before_; }

private:
    std::function<vantrel::ReportDate()> before_ = vantrel::reportClock();
};

// The fourteen flags of a writer or a report object, in the order of their section codes 1 to 14.
template <class Request> std::array<bool, 14> flagsOf(const Request& w) {
    return {w.IncludeGeneralInput,
            w.IncludeAnchorProperties,
            w.IncludePierProperties,
            w.IncludeAppliedLoads,
            w.IncludeUnfactoredLoads,
            w.IncludeFactoredLoads,
            w.IncludeSingleAnchorCapacities,
            w.IncludeGroupAnchorCapacities,
            w.IncludePlanView,
            w.IncludeFailureDiagrams,
            w.IncludeReinforcementDiagrams,
            w.IncludeProjectInformation,
            w.IncludeAllowableGroupAnchorStrength,
            w.IncludeUltimateGroupAnchorStrength};
}

// The flags of a writer as made: the workbook writer starts with every section but the two
// service-load ones, the HTML writer with none.
inline constexpr std::array<bool, 14> workbookStart = {true, true, true, true, false, true,  true,
                                                       true, true, true, true, true,  false, true};
inline constexpr std::array<bool, 14> htmlStart = {};

// A writer that starts as the real one of its kind does and keeps what it was handed.
struct ListedWriter : vantrel::IAnchorReport {
    explicit ListedWriter(vantrel::cvReportType kind) : kind(kind) {
        const auto& start = kind == vantrel::cvReportType::enHTMLReport ? htmlStart : workbookStart;
        for (int code = 1; code <= 14; ++code)
            vantrel::setSectionFlag(*this, code, start[static_cast<std::size_t>(code - 1)]);
    }
    bool GenerateReport() override {
        lastOne().emplace(*this);
        return true;
    }
    static std::optional<ListedWriter>& lastOne() {
        static std::optional<ListedWriter> last;
        return last;
    }
    vantrel::cvReportType kind;
};

// Puts the listed writers in place of the real ones for one test.
struct ListedWriters {
    vantrel::clsReport::WriterFactory before = vantrel::clsReport::writerFactory();
    std::vector<vantrel::cvReportType> asked;
    ListedWriters() {
        vantrel::clsReport::writerFactory() = [this](vantrel::cvReportType kind) {
            asked.push_back(kind);
            return std::make_unique<ListedWriter>(kind);
        };
    }
    ~ListedWriters() {
        vantrel::clsReport::writerFactory() = before;
        ListedWriter::lastOne().reset();
    }
};

// Gives every text and number of a request (a report object's, the layout dialog's) its own
// value, so that a crossed wire shows in what is handed on.
template <class Request> void fillRequest(Request& r) {
    r.AllowableInteractionRatio = 1.2f;
    r.ProjectClient = "client";
    r.ProjectLocation = "location";
    r.ProjectName = "name";
    r.ProjectNumber = "number";
    r.ReportTitle = "title";
    r.Version = "4.3.0";
    r.TensileGroupArea = 11;
    r.ShearGroupArea = 22;
    r.GroutPadThickness = 1.5f;
}

// What fillRequest gave, as the receiver (the layout dialog, a writer) holds it.
template <class Receiver> void expectRequest(const Receiver& r) {
    EXPECT_EQ(r.AllowableInteractionRatio, 1.2f);
    EXPECT_EQ(r.ProjectClient, "client");
    EXPECT_EQ(r.ProjectLocation, "location");
    EXPECT_EQ(r.ProjectName, "name");
    EXPECT_EQ(r.ProjectNumber, "number");
    EXPECT_EQ(r.ReportTitle, "title");
    EXPECT_EQ(r.Version, "4.3.0");
    EXPECT_EQ(r.TensileGroupArea, 11.0f);
    EXPECT_EQ(r.ShearGroupArea, 22.0f);
    EXPECT_EQ(r.GroutPadThickness, 1.5f);
}

} // namespace reporttest
