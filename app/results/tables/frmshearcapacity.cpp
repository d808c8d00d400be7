/*
 * Builds the window of anchor shear results and fills it from the project and the last design run.
 * The constructor creates and places the widgets; Form_Load then empties the labels, has
 * GetACIResults fill the page and widens the two breakout grids, while Form_Resize repeats just
 * the widening. A table is formatted before it is filled, because formatting clears the old rows
 * and sets the row count. The tables with a row per combination go through a ResultCells buffer,
 * which reaches its grid when it leaves scope. Cell values are read from the run under
 * ignoringErrors one by one, so a value that can't be read leaves its own cell empty and the rest
 * still fills.
 */
#include "app/results/tables/frmshearcapacity.h"

#include "app/data/error_reporting.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "app/results/tables/result_reading.h"
#include "controls/ferloque/cvferloque.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/governing_modes.h"
#include "platform/fonts/fonts.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/text/text.h"
#include "platform/widgets/widgets.h"

#include <QFont>

#include <string>

namespace kelvarin {

namespace {

namespace modes = grendolt::governing;

using results::setBold;

constexpr const char* kWindow = "frmShearCapacity";
// The tables that FormatTable prepares keep their first kHeaderRows rows for titles and units, so
// results start one row below.
constexpr int kDataRow = results::kHeaderRows + 1;
// In twips. It is both the width the breakout grids are placed with and, converted to pixels, the
// width placeGrids never goes below.
constexpr int kBreakoutGridWidth = 13095;
constexpr platform::OleColour kDuctileBlue = platform::rgb(0, 0, 255);
constexpr platform::OleColour kNotDuctileRed = platform::rgb(255, 0, 0);

// A design breakout strength as the page compares them: rounded to the three decimals shown.
float shownValue(float value) {
    // The number goes through its own text, so 12.3456 becomes "12.346" and then 12.346. Strengths
    // of 12.3456 and 12.3461 therefore compare as equal, just as the reader sees them.
    return static_cast<float>(platform::val(results::valueText(value)));
}

// The breakout grid's stored layout; the Z grid differs in a few header texts and one width.
void layOutBreakoutGrid(platform::Grid& grid, bool alongZ) {
    using results::kPhi;
    using results::kPsi;
    // Eleven widths make eleven columns, the count GetACIResults later hands to FormatTable. The
    // last header row holds text only where no unit belongs: FormatTable writes units into columns
    // 2 to 5, 8, 10 and 11, and the psi and phi symbols stand in 6, 7 and 9. The closing 2 colours
    // the first row's titles from column 2 on.
    results::layOutGrid(
        grid, {585, 945, 1320, 1170, 1125, 840, alongZ ? 900 : 870, 1100, 1110, 1425, 2145},
        {{"Load ", "",
          alongZ ? "Group Concrete Breakout Strength -  " : "Group Concrete Breakout Strength -",
          "", "", alongZ ? "Z Dir" : "X Dir -", "",
          alongZ ? "(Shear Perpendicular to Edge)" : " (Shear Perpendicular to Edge)", "", "",
          "(Shear Parallel to Edge)"},
         {"Comb", "Eff Edge", "Single Anchor", "Group Shear", "Shear", "Ecc Mod", "Edge Mod",
          "Breakout", "Reduction", "Group", "Group"},
         {" No", "Dist Ca1", "Area", "Area", "Eccentricity", "Factor", "Factor", "Capacity",
          "Factor", "Capacity", "Capacity"},
         {"", "", "", "", "", std::string(kPsi) + "5", std::string(kPsi) + "6", "",
          alongZ ? "" : kPhi}},
        2);
}

} // namespace

// Reads nothing from the project or the run, so the window can be built before any results exist.
// The widgets are held by plain pointers and not deleted here: each has the window or the
// parameter frame as its Qt parent, which destroys it.
frmShearCapacity::frmShearCapacity(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    using platform::placeTwips;
    using results::kPhi;
    setCaption("Form1");
    setFont(platform::makeFont("MS Sans Serif", 8.25));
    placeTwips(*this, 0, 0, 13320, 9240);

    vaSpread1 = new platform::Grid(this);
    placeTwips(*vaSpread1, 120, 120, 4455, 1635);
    // The empty fourth row still counts as a header row, so layOutGrid gives it the header colour
    // and bold as well. The final 0 leaves the titles in their normal colour.
    results::layOutGrid(*vaSpread1, {800, 1110, 1110, 1110},
                        {{"", "Basic Shear Strength Vb"},
                         {"Anchor", "Steel", "Breakout", "Pryout"},
                         {" ", "Capacity", "Capacity", "Capacity"},
                         {}},
                        0);

    vaSpread2 = new platform::Grid(this);
    placeTwips(*vaSpread2, 4800, 120, 8415, 1635);
    // This grid has a single header row, unlike the others, so its data starts at row 2 and
    // FillCombinationList does its own clearing and sizing instead of calling FormatTable.
    results::layOutGrid(*vaSpread2, {975, 7380}, {{"Load No.", "Load Combination Description"}}, 0);
    vaSpread2->setHAlign({1, 1, 2, 1}, platform::HAlign::Center);

    vaSpreadGroupShear = new platform::Grid(this);
    placeTwips(*vaSpreadGroupShear, 120, 1920, 7695, 2295);
    results::layOutGrid(*vaSpreadGroupShear, {585, 1110, 1080, 1125, 1140, 1080, 1155},
                        {{"Load ", "", "Group Steel Strength ", "", "", "Group Pryout Capacity"},
                         {"Comb", "Steel", "Reduction", "Group", "Pryout", "Reduction", "Group"},
                         {" No", "Nsa", "Factor", "Capacity", "Capacity", "Factor", "Capacity"},
                         {"", "", kPhi, "", "", kPhi}},
                        3);

    // Index 0 is the X grid and index 1 the Z grid; the fill methods and the edge distance labels
    // rely on the same order. The first grid ends at 4320 + 2145 = 6465, which leaves 135 twips
    // before the second at 6600.
    for (int d = 0; d < 2; ++d) {
        vaSpreadGroupShearDir[d] = new platform::Grid(this);
        placeTwips(*vaSpreadGroupShearDir[d], 120, d == 0 ? 4320 : 6600, kBreakoutGridWidth, 2145);
        layOutBreakoutGrid(*vaSpreadGroupShearDir[d], d == 1);
    }

    lblUnitLabel = new platform::Label("(All units in inches except as noted)", this);
    placeTwips(*lblUnitLabel, 8040, 1800, 2775, 240);

    placeShearParameters();

    // One line under the units note, above the parameters: the parameters' captions take the
    // frame's whole width where the desktop's font is wide.
    lblConcreteStrengthLimit = new platform::Label({}, this);
    placeTwips(*lblConcreteStrengthLimit, 8040, 2040, 5160, 240);

    lblDuctility = new platform::Label({}, this);
    placeTwips(*lblDuctility, 240, 8880, 10575, 255);
}

// The shear control parameters, each a caption and its value: the perpendicular edge distances
// of the two directions, the seismic factor and the lightweight concrete factor.
void frmShearCapacity::placeShearParameters() {
    using platform::placeTwips;
    fraShearParam = new platform::Frame("Shear Control Parameters", this);
    setBold(*fraShearParam, true);
    placeTwips(*fraShearParam, 7920, 2280, 5175, 1935);
    // The labels are children of the frame, so their positions count from the frame's corner. Qt
    // passes a parent's font on to its children, and the frame was just made bold, so each label
    // has to be set back to normal weight.
    auto label = [this](const char* text, int left, int top, int width, int height) {
        auto* l = new platform::Label(text, fraShearParam);
        setBold(*l, false);
        l->setWordWrap(true);
        placeTwips(*l, left, top, width, height);
        return l;
    };
    // Two-line captions of height 375 start at 300 and 720, so the first ends at 675, clear of the
    // second.
    const int tops[] = {300, 720};
    const int valueTops[] = {420, 720};
    const char* directions[] = {"X", "Z"};
    for (int d = 0; d < 2; ++d) {
        lblPerpEdgeDist[d] = label(
            (std::string("Perpendicular Edge Dist - Shear in ") + directions[d] + " Dir").c_str(),
            120, tops[d], 1455, 375);
        // The symbol stands between the caption, which ends at 120 + 1455 = 1575, and the value,
        // which starts at 2160.
        auto* symbol = new ferloque::cvFerloque(fraShearParam);
        setBold(*symbol, false);
        symbol->setCaption("C");
        symbol->setSubscript("a2");
        symbol->Move(1680, tops[d], 300, 360);
        cvFerloque1[d] = symbol;
        lblPerpEdgeDistValue[d] = label("", 2160, valueTops[d], 615, 255);
        lblPerpEdgeDistValue[d]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Wide enough for the caption that names the modes the factor multiplies.
    lblSeismicFactor = label(results::kSeismicFactorCaption, 120, 1140, 2640, 255);
    lblSeismicFactorValue = label("", 2760, 1140, 615, 255);
    lblSeismicFactorValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblLightweightFactor = label(results::kLightweightFactorCaption, 120, 1560, 2640, 255);
    lblLightweightFactorValue = label("", 2760, 1560, 615, 255);
    lblLightweightFactorValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmShearCapacity::Form_Load() {
    // Each load starts from the window as designed: the value labels show nothing until a value
    // is read for them.
    for (platform::Label* value : {lblPerpEdgeDistValue[0], lblPerpEdgeDistValue[1],
                                   lblSeismicFactorValue, lblLightweightFactorValue})
        value->setCaption({});
    // An earlier load may have extended this caption with the steel factor or ", All Modes".
    // Resetting it first means the plain wording remains if the run can't be read this time.
    lblSeismicFactor->setCaption(results::kSeismicFactorCaption);
    lblDuctility->setCaption({});
    lblConcreteStrengthLimit->setCaption({});
    // FillDuctility turns the label blue or red and bold, and returns without touching either when
    // ductility is not considered, so the plain look has to be restored here.
    lblDuctility->setForeColor(0);
    setBold(*lblDuctility, false);
    ignoringErrors([&] { GetACIResults(); });
    // Comes after the fill, because widenIntoPage fits the columns to captions that FormatTable
    // writes during it. It has its own guard, so the grids are placed even when the fill fails.
    ignoringErrors([&] { placeGrids(); });
}

void frmShearCapacity::Form_Resize() {
    // Only the width depends on the window's size, so the results are not read again.
    ignoringErrors([&] { placeGrids(); });
}

// The breakout grids, the widest, take the room the page has for their columns.
void frmShearCapacity::placeGrids() {
    // The layout constant is in twips while widenIntoPage works in pixels, hence the conversion.
    for (platform::Grid* grid : vaSpreadGroupShearDir)
        results::widenIntoPage(*grid, platform::twipsToPixels(kBreakoutGridWidth));
}

// Runs the fill steps in order. An exception that gets out of one step ends the fill and is
// recorded; the tables filled before it keep their contents and the later steps are skipped.
void frmShearCapacity::GetACIResults() {
    try {
        const int anchors = project_.AnchorData.NumAnchors;
        // The number of factored combinations, numbered 1 to n. Row i of each combination table
        // belongs to combination i, both in the project's list and in the run.
        const int n = currentDesign(project_).UltimateCombCount;
        FillBasicShearStrength(anchors);
        FillCombinationList(n);
        // The column count does more than give a size: FormatTable chooses the unit captions by
        // it, so 7 and 11 must match the layouts made in the constructor.
        results::FormatTable(*vaSpreadGroupShear, 7, n, kWindow);
        FillGroupShearTable(n);
        results::FormatTable(*vaSpreadGroupShearDir[0], 11, n, kWindow);
        results::FormatTable(*vaSpreadGroupShearDir[1], 11, n, kWindow);
        FillShearDirectionTables(n);
        FillDuctility();
        FillConcreteStrengthLimit();
    } catch (...) {
        RecordError("Kelvarin", "GetACIResults", kWindow);
    }
}

// The table isn't formatted in GetACIResults, because its row count is known only after equal
// neighbours are merged; WriteAnchorRuns formats it with that count.
void frmShearCapacity::FillBasicShearStrength(int n) {
    using results::valueText;
    const auto run = design::lastRun();
    auto& grid = *vaSpread1;
    // A row per run of anchors with the same strengths; a steel strength of 0 is not shown. An
    // anchor that resists no shear has none: N/A.
    const auto runs = results::anchorRuns(n, [&](std::size_t id) {
        // Three texts for columns 2 to 4. A text left empty, whether from a failed read or a steel
        // strength of 0, is skipped when written. As texts are compared, anchors whose strengths
        // agree to three decimals share a row.
        std::vector<std::string> cells(3);
        // Three equal texts, so that neighbouring anchors without shear also merge into one row.
        if (!results::anchorResists(run, id, false))
            return std::vector<std::string>(3, "N/A");
        ignoringErrors([&] {
            const float steel = run.anchorCapacities().at(id).ShearSteelStrength;
            if (steel > 0)
                cells[0] = valueText(steel);
        });
        ignoringErrors(
            [&] { cells[1] = valueText(run.anchorCapacities().at(id).ShearBreakoutStrength); });
        ignoringErrors([&] { cells[2] = valueText(run.anchorCapacities().at(id).PryOutStrength); });
        return cells;
    });
    results::WriteAnchorRuns(grid, runs, 4, kDataRow, kWindow);
}

void frmShearCapacity::FillCombinationList(int n) {
    auto& grid = *vaSpread2;
    grid.setMaxRows(n + 1);
    grid.setDataRowHeight(results::kRowHeight);
    // The lower bound of 2 keeps the block from ending above its start: with no combinations n + 1
    // is 1, and the block would run from row 2 to row 1.
    grid.clearText({1, 2, 2, std::max(n + 1, 2)});
    const auto& combinations = currentDesign(project_).UltimateCombs;
    {
        // Lives in a scope of its own so that its destructor hands the texts to the grid before
        // the rows are locked below.
        results::ResultCells list(grid, 2, 2, n);
        for (int i = 1; i <= n; ++i) {
            list.setWhole(i + 1, 1, i);
            // The list is read from entry 1, as combinations count from 1. If a name can't be
            // read, the row still shows its number.
            ignoringErrors(
                [&] { list.setText(i + 1, 2, combinations.at(static_cast<std::size_t>(i)).Name); });
        }
    }
    // Nothing on the page is read back: the list takes no typing.
    grid.setLock({1, 1, 2, grid.MaxRows()}, true);
    grid.setProtect(true);
}

void frmShearCapacity::FillGroupShearTable(int n) {
    const auto run = design::lastRun();
    results::ResultCells grid(*vaSpreadGroupShear, kDataRow, 7, n);
    for (int i = 1; i <= n; ++i) {
        const int row = results::kHeaderRows + i;
        // cap() is called inside the guarded steps, so a combination whose result can't be read
        // keeps its number in column 1 and leaves the other cells empty.
        results::RowCapacity cap(run, i);
        grid.setWhole(row, 1, i);
        ignoringErrors([&] { grid.setNumber(row, 2, cap().ShearSteelStrength); });
        ignoringErrors([&] { grid.setNumber(row, 3, cap().PhiShearSteel); });
        ignoringErrors([&] {
            grid.setNumber(row, 4, cap().GroupShearSteelStrength);
            // Shares a guard with the number above it, so a strength that couldn't be read gets no
            // mark. The governing mode is one text per combination: it can mark this cell or the
            // pryout cell in column 7, not both.
            results::highlightStrength(grid, row, 4, cap().GovernShearConcStrength,
                                       modes::shearSteel);
        });
        ignoringErrors([&] { grid.setNumber(row, 5, cap().ShearConcPryOutStrength); });
        ignoringErrors([&] { grid.setNumber(row, 6, cap().PhiShearPryoutConcrete); });
        ignoringErrors([&] {
            grid.setNumber(row, 7, cap().GroupShearPryoutStrength);
            results::highlightStrength(grid, row, 7, cap().GovernShearConcStrength, modes::pryout);
        });
    }
}

void frmShearCapacity::FillShearDirectionTables(int n) {
    ignoringErrors([&] {
        const auto run = design::lastRun();
        // When no combination took a seismic factor this shows "1.000". The caption is worked out
        // from the same run and count, so value and caption describe the same combination.
        lblSeismicFactorValue->setCaption(results::valueText(results::GetSeismicFactor(run, n)));
        lblSeismicFactor->setCaption(results::seismicFactorCaption(run, n));
    });
    // Without results the run's engine is not there to read: the value stays empty.
    ignoringErrors([&] {
        lblLightweightFactorValue->setCaption(
            results::valueText(results::lightweightFactor(design::lastRun())));
    });
    // Patterns 0 and 2 have separate strip results for X and Z. Pattern 1, the circle, has one
    // set, which fills both grids alike. With another value the grids keep the empty rows
    // FormatTable left.
    switch (project_.AnchorData.AnchorPattern) {
    case 0:
    case 2:
        FillShearBreakoutTable(Direction::X, *vaSpreadGroupShearDir[0], n);
        FillShearBreakoutTable(Direction::Z, *vaSpreadGroupShearDir[1], n);
        break;
    case 1:
        FillShearBreakoutTableCircular(*vaSpreadGroupShearDir[0], n);
        FillShearBreakoutTableCircular(*vaSpreadGroupShearDir[1], n);
        break;
    default:
        break;
    }
}

void frmShearCapacity::FillShearBreakoutTable(Direction direction, platform::Grid& table, int n) {
    using results::require;
    using results::valueText;
    const auto run = design::lastRun();
    results::ResultCells grid(table, kDataRow, 11, n);
    const auto& a = project_.AnchorData;
    const bool alongX = direction == Direction::X;
    // The group entry the engine appends after the strips: the last of the direction's list.
    auto groupEntry = [&](int i) -> const grendolt::clsStripResult& {
        const auto& loads = require(require(run.anchors()).oShearBreakOutObject());
        const auto& load = require(loads.Item(i));
        const auto& strips = require(alongX ? load.GroupStripXResults : load.GroupStripZResults);
        return require(strips.Item(strips.Count()));
    };
    for (int i = 1; i <= n; ++i) {
        const int row = results::kHeaderRows + i;
        results::RowCapacity cap(run, i);
        // The row's group entry, read once for its cells.
        const grendolt::clsStripResult* entry = nullptr;
        auto rowEntry = [&]() -> const grendolt::clsStripResult& {
            // Only a successful lookup is kept. After a failed one the pointer is still null, so
            // the next cell tries again and fails under its own guard.
            if (!entry)
                entry = &groupEntry(i);
            return *entry;
        };
        grid.setWhole(row, 1, i);
        ignoringErrors([&] { grid.setNumber(row, 2, rowEntry().EffEdgeDistanceCa1); });
        ignoringErrors([&] { grid.setNumber(row, 3, rowEntry().SingleAnchorAreaAvo); });
        ignoringErrors([&] {
            // Both the option and a positive area are needed. With the option set and an area of
            // 0, the cell falls back to the area of the row's group entry.
            const bool userArea = a.ConsiderUserGroupArea != 0 && a.UserShearGroupArea > 0;
            grid.setNumber(row, 4, userArea ? run.shearGroupArea() : rowEntry().GroupAnchorAreaAv);
        });
        ignoringErrors([&] {
            grid.setNumber(row, 5, alongX ? cap().ShearEccentricityX : cap().ShearEccentricityZ);
        });
        ignoringErrors([&] { grid.setNumber(row, 6, rowEntry().ModFactorPsi5); });
        ignoringErrors([&] { grid.setNumber(row, 7, rowEntry().ModFactorPsi6); });
        ignoringErrors([&] { grid.setNumber(row, 8, rowEntry().GroupStrengthVcbg); });
        ignoringErrors([&] { grid.setNumber(row, 9, cap().PhiShearBreakoutConcrete); });
        // The engine holds these design strengths with phi and the seismic factor applied.
        float perpendicular = 0;
        float parallel = 0;
        ignoringErrors([&] {
            // Kept rounded outside this guard, because the choice of the governing cell below
            // compares it with the parallel strength. If the read fails it stays 0 and the cell
            // stays empty.
            perpendicular = shownValue(alongX ? cap().ShearConcBreakOutStrengthX
                                              : cap().ShearConcBreakOutStrengthZ);
            grid.setNumber(row, 10, perpendicular);
            grid.highlight(row, 10, results::kDesignStrength);
        });
        ignoringErrors([&] {
            parallel = shownValue(alongX ? cap().ShearParallelConcBreakOutStrengthX
                                         : cap().ShearParallelConcBreakOutStrengthZ);
            grid.setNumber(row, 11, parallel);
            grid.highlight(row, 11, results::kDesignStrength);
        });
        ignoringErrors([&] {
            // Must follow the two steps above: they give both strengths the ordinary design
            // colour, and this one paints the governing cell over it. When another mode governs,
            // both keep the ordinary colour.
            if (cap().GovernShearConcStrength != modes::shearBreakout)
                return;
            // The choice rests on the rounded strengths and on which of the two checks the project
            // considers. An answer other than Perpendicular marks column 11.
            const auto cell = design::governingShearBreakoutCell(
                perpendicular, parallel, project_.ConsiderShearBreakOut != 0,
                project_.ConsiderParallelShearBreakOut != 0);
            const int column = cell == design::ShearBreakoutCell::Perpendicular ? 10 : 11;
            grid.highlight(row, column, results::kGoverning);
        });
    }
    ignoringErrors([&] {
        // The label holds one value for the whole table, read from the group entry of combination
        // n, the last row. It is set after the loop and under its own guard, so a failure here
        // leaves the rows alone.
        lblPerpEdgeDistValue[alongX ? 0 : 1]->setCaption(
            valueText(groupEntry(n).MinPerpEdgeDistanceCa2Min));
    });
}

void frmShearCapacity::FillShearBreakoutTableCircular(platform::Grid& table, int n) {
    using results::require;
    using results::valueText;
    const auto run = design::lastRun();
    results::ResultCells grid(table, kDataRow, 11, n);
    // Called inside the guards, so without anchors in the run only the cells that depend on them
    // stay empty.
    auto group = [&]() -> const grendolt::collAnchors& { return require(run.anchors()); };
    // A bolt circle has no strips: one side distance stands for both directions, the ca2 that
    // its psi ed,V takes (D.6.2.6).
    ignoringErrors([&] {
        // This method runs once for each grid and sets both labels each time, with the same text.
        const std::string edge = valueText(group().BoltCircleShearSideDistance());
        lblPerpEdgeDistValue[0]->setCaption(edge);
        lblPerpEdgeDistValue[1]->setCaption(edge);
    });
    for (int i = 1; i <= n; ++i) {
        const int row = results::kHeaderRows + i;
        results::RowCapacity cap(run, i);
        grid.setWhole(row, 1, i);
        ignoringErrors([&] { grid.setNumber(row, 2, group().LimitingShearEdgeDistanceC1X()); });
        ignoringErrors([&] { grid.setNumber(row, 3, group().SingleAnchorShearArea()); });
        ignoringErrors([&] { grid.setNumber(row, 4, run.shearGroupArea()); });
        // Needs no guard, as nothing is read: the column shows "0.000" in every row.
        grid.setNumber(row, 5, 0.0f);
        ignoringErrors([&] { grid.setNumber(row, 6, cap().Psi5); });
        ignoringErrors([&] { grid.setNumber(row, 7, group().Psi6Value); });
        ignoringErrors([&] { grid.setNumber(row, 8, cap().ShearConcBreakOutStrength); });
        ignoringErrors([&] { grid.setNumber(row, 9, cap().PhiShearBreakoutConcrete); });
        // The engine's own design strength (phi and the seismic factor applied), not the nominal
        // strength times phi again on the page.
        ignoringErrors([&] {
            // Passed on unrounded, unlike in the strip tables, because the two strengths aren't
            // compared here; the rounding happens when the cell is shown. Both grids read the X
            // members.
            grid.setNumber(row, 10, cap().ShearConcBreakOutStrengthX);
            results::highlightStrength(grid, row, 10, cap().GovernShearConcStrength,
                                       modes::shearBreakout);
        });
        ignoringErrors([&] {
            // This column gets the ordinary design colour whatever governs; for a circle the
            // governing mark can fall on column 10 only.
            grid.setNumber(row, 11, cap().ShearParallelConcBreakOutStrengthX);
            grid.highlight(row, 11, results::kDesignStrength);
        });
    }
}

void frmShearCapacity::FillConcreteStrengthLimit() {
    ignoringErrors([&] {
        // If the run can't be read, the label keeps the empty text Form_Load gave it.
        lblConcreteStrengthLimit->setCaption(results::concreteStrengthLimitNote(design::lastRun()));
    });
}

// Has no guard of its own: a failure to read the anchors goes up to GetACIResults, which records
// it, and the label stays empty rather than showing a verdict.
void frmShearCapacity::FillDuctility() {
    if (project_.AnchorData.ConsiderShearDuctility == 0) {
        lblDuctility->setCaption({});
        return;
    }
    if (results::require(design::lastRun().anchors()).IsConnectionDuctileInShear()) {
        lblDuctility->setCaption("Connection ductile for shear");
        lblDuctility->setForeColor(kDuctileBlue);
    } else {
        lblDuctility->setCaption("Connection not ductile for shear. Use Steel reinforcement and/or "
                                 "revise anchor size/dimensions.");
        lblDuctility->setForeColor(kNotDuctileRed);
    }
    // Reached by both verdicts but not by the early return, so only a verdict is bold.
    setBold(*lblDuctility, true);
}

} // namespace kelvarin
