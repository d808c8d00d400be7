// Timing of the reports of the largest designs: grids, user layouts (a grid's positions moved by
// up to 1.5 in.) and bolt circles of 2,000 and 10,000 anchors under 200 combinations, every anchor
// resisting, each design run once. Then what the Reports menu makes: the plan picture that every
// report takes, the workbook written and saved, and the HTML page written (shown by a viewer that
// only records it: the browser engine's layout of the page is not timed here). Reported for each:
// the CPU time (the least of the runs made) and the memory it took above what the program held
// before it (its peak resident size). The benchmark reports an error where a 10,000-anchor
// design's time per anchor passes 1.5 times the 2,000-anchor design's, or its report's memory per
// anchor 1.5 times, and where a user layout's or a circle's report takes more than twice the
// grid's of the same count. The plan picture is only shown against the grid's: a layout of the
// person's own lists every anchor's coordinates beside its plan, which a grid's plan has no need
// of. Built, not run by CI (scripts/benchmark runs it).

#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "app/input/sketch/frmsketch.h"
#include "benchmark_application.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "recording_viewer.h"
#include "report/frame/report.h"
#include "tests/fixtures/large_designs.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace {

// What is timed: the plan picture, the workbook, the HTML page.
enum Made { Plan, Excel, Html, MadeCount };
constexpr const char* madeName[MadeCount] = {"plan picture", "Excel", "HTML"};

// The resident size of the program, or its peak since the peak was last cleared, in bytes (from
// /proc/self/status); 0 where it cannot be read.
long long statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        long long kilobytes = 0;
        if (name == field + ":" && status >> kilobytes)
            return kilobytes * 1024;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

// Lets the peak resident size start again from the present one.
void clearPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Measure {
    double seconds = 0;  // the least of the runs, CPU time of the program
    long long bytes = 0; // the most memory a run took above what was held before it
};

// A report of the design last run as the Reports menu makes it, from the plan picture saved.
bool makeReport(Made made) {
    vantrel::clsReport report;
    report.setPier(kelvarin::design::DesignEngine());
    report.AllowableInteractionRatio =
        kelvarin::projectData().AnchorData.Criteria.AllowableInteractionRatio;
    report.setDesignCode("ACI 318 - 2008");
    report.ProjectName = "Timing";
    report.SavePath = made == Html ? (platform::userDataFolder() / "Timing Report.htm").string()
                                   : vantrel::planPicturePath();
    testsupport::RecordingViewer::address.clear();
    report.GenerateReport(made == Html ? vantrel::cvReportType::enHTMLReport
                                       : vantrel::cvReportType::enExcelReport);
    return made == Excel || !testsupport::RecordingViewer::address.empty();
}

bool make(Made made) {
    if (made == Plan)
        return kelvarin::input::SavePlanSketchPicture(kelvarin::projectData()).has_value();
    return makeReport(made);
}

// The workbooks saved so far, which the next report need not find beside it.
void removeWorkbooks() {
    std::error_code ignored;
    for (const auto& entry :
         std::filesystem::directory_iterator(platform::userDataFolder(), ignored))
        if (entry.path().extension() == ".xlsx")
            std::filesystem::remove(entry.path(), ignored);
}

// Made `runs` times at least, and again while all the runs together take less than a second
// (a page written in a hundredth of a second is timed over many runs, whose least stands).
Measure measure(Made made, int runs, bool& whole) {
    Measure m;
    double total = 0;
    constexpr int mostRuns = 40;
    for (int run = 0; run < runs || (total < 1 && run < mostRuns); ++run) {
        malloc_trim(0);
        const long long before = statusBytes("VmRSS");
        clearPeak();
        const std::clock_t started = std::clock();
        testsupport::timedStep([&] { whole = make(made) && whole; });
        const double spent = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        total += spent;
        const long long peak = statusBytes("VmHWM");
        m.seconds = run == 0 ? spent : std::min(m.seconds, spent);
        m.bytes = std::max(m.bytes, peak - before);
        removeWorkbooks();
    }
    return m;
}

// The measures by design ("grid", "user", "circle") and anchors.
using Measures = std::array<Measure, MadeCount>;
std::map<std::pair<std::string, int>, Measures> measured;

// "2.31".
std::string figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

double megabytes(long long bytes) {
    return static_cast<double>(bytes) / (1 << 20);
}

// Why the design's measures fail the checks; empty when they pass. The measures are told in the
// message, since a benchmark in error shows no counters.
std::string problemsOf(benchmark::State& state, const std::string& design, int anchors) {
    std::string problems;
    const auto smaller = measured.find({design, 2000});
    const auto grid = measured.find({"grid", anchors});
    for (int made = Plan; made < MadeCount; ++made) {
        const Measure& m = measured.at({design, anchors})[made];
        const std::string name = madeName[made];
        state.counters[name + " s"] = m.seconds;
        state.counters[name + " MB"] = megabytes(m.bytes);
        if (anchors > 2000 && smaller != measured.end()) {
            const Measure& s = smaller->second[made];
            const double time = (m.seconds / anchors) / (s.seconds / 2000);
            state.counters[name + " time per anchor against 2,000"] = time;
            if (time > 1.5)
                problems += " the " + name + "'s time per anchor is " + figure(time) +
                            " times the 2,000's (" + figure(m.seconds) + " s against " +
                            figure(s.seconds) + " s);";
            if (made != Plan && s.bytes > 0) {
                const double memory = (static_cast<double>(m.bytes) / anchors) /
                                      (static_cast<double>(s.bytes) / 2000);
                state.counters[name + " memory per anchor against 2,000"] = memory;
                if (memory > 1.5)
                    problems += " the " + name + "'s memory per anchor is " + figure(memory) +
                                " times the 2,000's (" + figure(megabytes(m.bytes)) +
                                " MB against " + figure(megabytes(s.bytes)) + " MB);";
            }
        }
        if (design != "grid" && grid != measured.end()) {
            const Measure& g = grid->second[made];
            const double against = m.seconds / g.seconds;
            state.counters[name + " against the grid"] = against;
            if (made != Plan && against > 2)
                problems += " the " + name + " report takes " + figure(against) +
                            " times the grid's (" + figure(m.seconds) + " s against " +
                            figure(g.seconds) + " s);";
        }
    }
    if (!problems.empty())
        for (int made = Plan; made < MadeCount; ++made) {
            const Measure& m = measured.at({design, anchors})[made];
            problems += std::string(made == Plan ? " Measured:" : ",") + " the " +
                        madeName[made] + " " + figure(m.seconds) + " s, " +
                        figure(megabytes(m.bytes)) + " MB";
        }
    return problems;
}

void reports(benchmark::State& state, const std::string& design,
             const resultfixtures::Connection& c, int anchors) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    testsupport::installRecordingViewer();
    largedesigns::write(c);
    if (!kelvarin::design::RunDesign()) {
        state.SkipWithError(shell.messages.empty() ? "the run failed" : shell.messages[0].c_str());
        return;
    }
    // The least of three runs stands for each (the machine's other work only adds to a run),
    // but for the larger workbooks, which take seconds.
    bool whole = true;
    for (auto _ : state) {
        Measures m;
        m[Plan] = measure(Plan, 3, whole);
        m[Excel] = measure(Excel, anchors <= 2000 ? 3 : 1, whole);
        m[Html] = measure(Html, 3, whole);
        measured[{design, anchors}] = m;
        state.SetIterationTime(m[Plan].seconds + m[Excel].seconds + m[Html].seconds);
    }
    if (!whole || !shell.messages.empty()) {
        state.SkipWithError(shell.messages.empty() ? "a report was not made"
                                                   : shell.messages[0].c_str());
        return;
    }
    if (const std::string problems = problemsOf(state, design, anchors); !problems.empty())
        state.SkipWithError(problems.c_str());
}

const bool registered = [] {
    for (const int anchors : {2000, 10000}) {
        // 50 x 40 and 100 x 100.
        const std::int16_t alongX = anchors == 2000 ? 50 : 100;
        const std::int16_t alongZ = anchors == 2000 ? 40 : 100;
        const std::pair<std::string, resultfixtures::Connection> designs[] = {
            {"grid", largedesigns::gridOf(alongX, alongZ)},
            {"user", largedesigns::userLayoutOf(alongX, alongZ)},
            {"circle", largedesigns::boltCircleOf(static_cast<std::int16_t>(anchors))}};
        for (const auto& [design, c] : designs)
            benchmark::RegisterBenchmark(
                ("reports/" + design + "_" + std::to_string(anchors)).c_str(),
                [design = design, c = c, anchors](benchmark::State& state) {
                    reports(state, design, c, anchors);
                })
                ->Unit(benchmark::kMillisecond)
                ->UseManualTime()
                ->Iterations(1);
    }
    return true;
}();

} // namespace

KELVARIN_WINDOW_BENCHMARK_MAIN();
