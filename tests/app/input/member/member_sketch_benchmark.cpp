// Timing of one keystroke in the member page's width box, which stores the width and redraws the
// wall with its bars at 12 in: a wall 100 in wide and one 10^8 in wide, side by side. The wide
// wall's bars stand closer than a pixel and are drawn as the bands the picture shows, so its
// keystroke should cost no more than twice the narrow one's. Then the plan of 1,000 anchors drawn
// with their numbers, as a grid and as a bolt circle, on the member page and on the sketch page
// (the report's picture): each should take less than a tenth of a second. Built, not run by CI
// (scripts/benchmark runs it).

#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/member/frmpierinput.h"
#include "app/input/sketch/frmsketch.h"
#include "app/input/sketch/plan_sketch.h"
#include "benchmark_application.h"
#include "fake_shell.h"
#include "person_input.h"
#include "tests/fixtures/large_designs.h"
#include "tests/fixtures/member_fixtures.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// The width box is given the width without its last digit; the timed key types that digit (a 0).
void wallWidthKeystroke(benchmark::State& state) {
    testsupport::FakeShell shell;
    kelvarin::ProjectData project;
    const auto width = static_cast<float>(state.range(0));
    if (!memberfixtures::reinforcedDesign(project)) {
        state.SkipWithError("the bar tables could not be read");
        return;
    }
    memberfixtures::wall(project);
    kelvarin::input::frmPierInput page{project};
    page.Show();
    testsupport::activateWindow(page);
    QLineEdit& box = *page.cboPierDimX->lineEdit();
    testsupport::clickOn(box);
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, QString::number(state.range(0) / 10));
    std::size_t drawn = 0;
    for (auto _ : state) {
        QTest::keyClick(&box, Qt::Key_0);
        QApplication::processEvents(); // the page painted
        state.PauseTiming();
        const bool stored = project.AnchorData.Concrete.Width == width;
        drawn = page.Picture1->displayList().size();
        QTest::keyClick(&box, Qt::Key_Backspace);
        QApplication::processEvents();
        state.ResumeTiming();
        if (!stored) {
            state.SkipWithError("the typed width was not stored");
            break;
        }
    }
    state.counters["plan items"] = static_cast<double>(drawn);
}

BENCHMARK(wallWidthKeystroke)->Arg(100)->Arg(100000000)->Unit(benchmark::kMillisecond);

// The member page's plan of the design: the footing and every anchor, with the numbers that read
// as their own anchors'.
void memberPagePlan(benchmark::State& state, const resultfixtures::Connection& c) {
    testsupport::FakeShell shell;
    largedesigns::write(c);
    kelvarin::ProjectData& project = kelvarin::projectData();
    kelvarin::input::frmPierInput page{project};
    page.Show();
    QApplication::processEvents();
    for (auto _ : state)
        kelvarin::input::DrawPier(page, project);
    state.counters["plan items"] = static_cast<double>(page.Picture1->displayList().size());
}

// The sketch page's plan, as the report's picture takes it: the member, the anchors coloured by
// their conflict state with the numbers that read as their own, and the elevation.
void sketchPagePlan(benchmark::State& state, const resultfixtures::Connection& c) {
    testsupport::FakeShell shell;
    largedesigns::write(c);
    kelvarin::ProjectData& project = kelvarin::projectData();
    kelvarin::input::frmSketch page{project};
    page.Show();
    QApplication::processEvents();
    kelvarin::geometry::AnchorConflictRecord conflicts;
    for (auto _ : state)
        kelvarin::input::CheckAnchorRebarConflict(page, project, conflicts);
    state.counters["plan items"] = static_cast<double>(page.Picture1->displayList().size());
}

BENCHMARK_CAPTURE(memberPagePlan, grid, largedesigns::anchorGrid())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(memberPagePlan, circle, largedesigns::boltCircle())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sketchPagePlan, grid, largedesigns::anchorGrid())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(sketchPagePlan, circle, largedesigns::boltCircle())
    ->Unit(benchmark::kMillisecond);

} // namespace

KELVARIN_WINDOW_BENCHMARK_MAIN();
