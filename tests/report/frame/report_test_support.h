#pragma once
// Helpers of the report tests: the lines of a written page, its link targets and anchor names, a
// fixed report date, and the files a test reads.

#include "report/frame/report_definitions.h"

#include <filesystem>
#include <fstream>
#include <functional>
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

} // namespace reporttest
