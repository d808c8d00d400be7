// Timing of what a person waits for: the main window made and shown with its first design (the
// start-up work after the splash), and, on a large connection (a 6 x 6 grid of anchors under 500
// factored combinations), the Run command to the tension page shown, each result page opened
// anew after a run, and the HTML report written and shown in the report viewer until its page is
// in (wall time: the browser engine lays the page out in processes of its own). Then the largest
// designs, 1,000 anchors under 200 combinations as a grid and as a bolt circle: the design run
// alone, the Run command to the tension page shown, and File > Open of the saved design to its
// member page shown; the Run and the Open should each take no more than twice the design run
// plus half a second. Last, user layouts of 100 to 2,000 anchors beside grids of as many, and the
// run of bolt circles of 2,000 and 5,000 anchors by the anchor. Built, not run by CI
// (scripts/benchmark runs it).

#include "app/data/project_file.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "benchmark_application.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/shell/shell.h"
#include "report/frame/windows/frmbrowser.h"
#include "report/frame/windows/report_windows.h"
#include "responder.h"
#include "tests/fixtures/large_designs.h"
#include "tests/fixtures/result_fixtures.h"
#include "web_page.h"

#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace kelvarin::shell;

constexpr int combinations = 500;

struct Program {
    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;

    Program() {
        testsupport::freshProgram();
        main = std::make_unique<frmMain>();
        main->Show();
        QApplication::processEvents();
        resultfixtures::writeProject(resultfixtures::largeGrid(combinations));
        kelvarin::projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        kelvarin::projectData().MemberData.EnableReinfParameters = 0;
    }
    ~Program() {
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }
    platform::Explorer& explorer() { return *DocumentForms().Item("AD 1")->PVExplorer1; }
    void show(const std::string& caption) {
        explorer().findNode(caption)->setSelected(true);
        QApplication::processEvents();
    }
};

void mainWindowShown(benchmark::State& state) {
    testsupport::FakeShell shell;
    for (auto _ : state) {
        testsupport::freshProgram();
        auto main = std::make_unique<frmMain>();
        main->Show();
        QApplication::processEvents();
        state.PauseTiming();
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void runToTensionPage(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        state.PauseTiming();
        program.show("Project Information");
        if (auto page = pageOf(PageKind::AnchorStrength, "AD 1"))
            page->Unload();
        state.ResumeTiming();
        testsupport::timedStep([&] {
            program.main->cmdRun_Click();
            QApplication::processEvents();
        });
    }
    if (!program.shell.messages.empty())
        state.SkipWithError(program.shell.messages.front().c_str());
}

void openResultPage(benchmark::State& state, const std::string& caption, PageKind kind) {
    Program program;
    program.main->cmdRun_Click();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        program.show("Project Information");
        if (auto page = pageOf(kind, "AD 1"))
            page->Unload();
        QApplication::processEvents();
        state.ResumeTiming();
        testsupport::timedStep([&] { program.show(caption); });
    }
    if (!program.shell.messages.empty())
        state.SkipWithError(program.shell.messages.front().c_str());
}

void htmlReportShown(benchmark::State& state) {
    Program program;
    vantrel::installReportViewer();
    program.main->cmdRun_Click();
    QApplication::processEvents();
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    bool shown = true;
    person.answerModal([&](QWidget& viewer) {
        shown = shown &&
                testsupport::waitForPage(*dynamic_cast<vantrel::frmBrowser&>(viewer).brwWebBrowser);
    });
    // The first page of the process starts the browser engine: not timed.
    program.main->mnuReports->arrayItem(1).click();
    for (auto _ : state)
        program.main->mnuReports->arrayItem(1).click();
    if (!shown || !person.messages().empty())
        state.SkipWithError("the report did not come up");
}

// The program with one of the largest designs as its project, saved to a file for the Open.
struct LargeDesign {
    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
    std::string path;

    explicit LargeDesign(const resultfixtures::Connection& c) {
        testsupport::freshProgram();
        kelvarin::design::ClearLastRun();
        main = std::make_unique<frmMain>();
        main->Show();
        QApplication::processEvents();
        largedesigns::write(c);
        path = (std::filesystem::path(std::getenv("HOME")) / "large.kvN").string();
        if (kelvarin::SaveFile(path, 0) != 0)
            path.clear();
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        kelvarin::programState().ProjectChanged = 0;
    }
    ~LargeDesign() {
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }
};

void largeDesignRun(benchmark::State& state, const resultfixtures::Connection& c) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    largedesigns::write(c);
    bool ran = true;
    for (auto _ : state)
        ran = kelvarin::design::RunDesign() && ran;
    if (!ran)
        state.SkipWithError(shell.messages.empty() ? "the run failed" : shell.messages[0].c_str());
}

void largeDesignRunCommand(benchmark::State& state, const resultfixtures::Connection& c) {
    LargeDesign program(c);
    for (auto _ : state) {
        testsupport::timedStep([&] {
            program.main->cmdRun_Click();
            QApplication::processEvents();
        });
    }
    if (!kelvarin::design::lastRun().available())
        state.SkipWithError(program.shell.messages.empty() ? "the run gave no results"
                                                           : program.shell.messages[0].c_str());
}

void largeDesignOpen(benchmark::State& state, const resultfixtures::Connection& c) {
    LargeDesign program(c);
    if (program.path.empty()) {
        state.SkipWithError("the design could not be saved");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        kelvarin::programState().ProjectChanged = 0;
        program.shell.prompts.answerFile(program.path);
        state.ResumeTiming();
        testsupport::timedStep([&] {
            program.main->mnuFileOpen->click();
            QApplication::processEvents();
        });
    }
    if (kelvarin::programState().CurrentProjectPath != program.path)
        state.SkipWithError("the design did not open");
}

BENCHMARK(mainWindowShown)->Unit(benchmark::kMillisecond);
BENCHMARK(runToTensionPage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openResultPage, tension, std::string("Anchor Tension Capacity"),
                  PageKind::AnchorStrength)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openResultPage, shear, std::string("Anchor Shear Capacity"),
                  PageKind::ShearCapacity)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openResultPage, interaction, std::string("Interaction Ratios"),
                  PageKind::AnchorGroup)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(htmlReportShown)->Unit(benchmark::kMillisecond)->UseRealTime();
// The largest designs: the CPU time of every thread of the program (the design run works on
// several), one iteration each (opening the bolt circle took tens of seconds before).
void largeDesign(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);
}
BENCHMARK_CAPTURE(largeDesignRun, grid, largedesigns::anchorGrid())->Apply(largeDesign);
BENCHMARK_CAPTURE(largeDesignRunCommand, grid, largedesigns::anchorGrid())->Apply(largeDesign);
BENCHMARK_CAPTURE(largeDesignOpen, grid, largedesigns::anchorGrid())->Apply(largeDesign);
BENCHMARK_CAPTURE(largeDesignRun, circle, largedesigns::boltCircle())->Apply(largeDesign);
BENCHMARK_CAPTURE(largeDesignRunCommand, circle, largedesigns::boltCircle())->Apply(largeDesign);
BENCHMARK_CAPTURE(largeDesignOpen, circle, largedesigns::boltCircle())->Apply(largeDesign);
// User layouts (a grid's positions moved by up to 1.5 in.) of 100 to 2,000 anchors beside the
// grids of as many anchors: the design run of each layout should take no more than twice its
// grid's. Then the Run command of the largest layout.
const bool userLayoutsRegistered = [] {
    struct Size {
        std::int16_t alongX, alongZ;
    };
    for (const Size size : {Size{10, 10}, Size{25, 20}, Size{40, 25}, Size{50, 40}}) {
        const std::string anchors = std::to_string(size.alongX * size.alongZ);
        benchmark::RegisterBenchmark(("largeDesignRun/grid_" + anchors).c_str(), largeDesignRun,
                                     largedesigns::gridOf(size.alongX, size.alongZ))
            ->Apply(largeDesign);
        benchmark::RegisterBenchmark(("largeDesignRun/user_" + anchors).c_str(), largeDesignRun,
                                     largedesigns::userLayoutOf(size.alongX, size.alongZ))
            ->Apply(largeDesign);
    }
    benchmark::RegisterBenchmark("largeDesignRunCommand/user_2000", largeDesignRunCommand,
                                 largedesigns::userLayoutOf(50, 40))
        ->Apply(largeDesign);
    return true;
}();

// Bolt circles of 2,000 and 5,000 anchors (about 6 in. apart): the run's CPU time per anchor,
// the least of three runs (the machine's other work only adds to a run), and that of the larger
// against the smaller's where both ran, which should stay within 1.5: a circle's run in
// proportion to its anchors. Beyond it the benchmark reports an error.
double circlePerAnchorOf2000 = 0;

void circleRunPerAnchor(benchmark::State& state, std::int16_t anchors) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    largedesigns::write(largedesigns::boltCircleOf(anchors));
    bool ran = true;
    double least = 0; // seconds of CPU time of every thread of the program
    for (auto _ : state) {
        const std::clock_t started = std::clock();
        ran = kelvarin::design::RunDesign() && ran;
        const double spent = static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC;
        least = least == 0 ? spent : std::min(least, spent);
    }
    if (!ran) {
        state.SkipWithError(shell.messages.empty() ? "the run failed" : shell.messages[0].c_str());
        return;
    }
    const double perAnchor = least / anchors;
    state.counters["ms per anchor"] = 1000 * perAnchor;
    if (anchors == 2000) {
        circlePerAnchorOf2000 = perAnchor;
    } else if (circlePerAnchorOf2000 > 0) {
        const double growth = perAnchor / circlePerAnchorOf2000;
        state.counters["against 2,000"] = growth;
        if (growth > 1.5)
            state.SkipWithError("the circle's run grows faster than its anchors");
    }
}

void circleRuns(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(3);
}
BENCHMARK_CAPTURE(circleRunPerAnchor, circle_2000, std::int16_t{2000})->Apply(circleRuns);
BENCHMARK_CAPTURE(circleRunPerAnchor, circle_5000, std::int16_t{5000})->Apply(circleRuns);

} // namespace

KELVARIN_WINDOW_BENCHMARK_MAIN();
