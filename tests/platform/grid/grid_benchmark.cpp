// Timing of a result table's fill on a shown grid, with 500 and 5,000 data rows: rows and
// columns laid out, every row's height set, captions shaded and bold, every cell's text written,
// some cells highlighted, the whole table locked, then the layout and paint that follow. Built,
// not run by CI (scripts/benchmark runs it); the cost should grow linearly with the rows.

#include "platform/grid/grid.h"
#include "benchmark_application.h"

#include <QApplication>

#include <string>

namespace {

constexpr int columns = 10;
constexpr int rowHeightTwips = 240;
constexpr int columnWidthTwips = 1200;

void fillTable(platform::Grid& grid, int rows) {
    grid.setMaxCols(columns);
    grid.setMaxRows(rows + 2);
    grid.setColWidth(0, 0);
    grid.setRowHeight(0, 0);
    for (int c = 1; c <= columns; ++c)
        grid.setColWidth(c, columnWidthTwips);
    for (int r = 1; r <= grid.MaxRows(); ++r)
        grid.setRowHeight(r, rowHeightTwips);
    const platform::Block head{1, 1, columns, 2};
    grid.setBackColor(head, platform::rgb(192, 192, 192));
    grid.setBold(head, true);
    for (int c = 1; c <= columns; ++c) {
        grid.setText(c, 1, "Caption " + std::to_string(c));
        grid.setText(c, 2, "(kip)");
    }
    for (int r = 3; r <= grid.MaxRows(); ++r)
        for (int c = 1; c <= columns; ++c) {
            grid.setText(c, r, std::to_string(r * 0.125 + c));
            if (c == r % columns + 1) {
                grid.setBold(platform::Block::cell(c, r), true);
                grid.setForeColor(platform::Block::cell(c, r), platform::rgb(255, 0, 0));
            }
        }
    grid.setLock({1, 1, grid.MaxCols(), grid.MaxRows()}, true);
    grid.setProtect(true);
}

void resultTableFill(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        platform::Grid grid;
        grid.resize(800, 600);
        grid.show();
        QApplication::processEvents();
        fillTable(grid, rows);
        QApplication::processEvents();
        grid.repaint();
    }
    state.SetComplexityN(rows);
}

BENCHMARK(resultTableFill)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

KELVARIN_WINDOW_BENCHMARK_MAIN();
