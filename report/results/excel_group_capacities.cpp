// The group capacity tables of the workbook report: one table per failure mode with a row per
// factored combination, and the shear breakout tables along X and Z strip by strip.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/equations/basis_values.h"
#include "report/frame/excel_steps.h"
#include "report/frame/report_definitions.h"

#include <cmath>
#include <functional>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::CellArray;
using platform::CellInput;

namespace {

constexpr const char* CapacityFailed = "There was an error retrieving group anchor capacity.";
constexpr const char* CapacityCaption = "Kelvarin Excel Report";
constexpr const char* NotApplicable = "N/A";
// The anchors in tension share the combination's tension alike.
constexpr const char* AllAnchors = "All";
// The printed rows of a group capacity table besides its combinations: the title, the header's
// three rows and the rows around them.
constexpr long long CapacityTableRows = 6;
// The rows of a shear breakout table besides its strips and combinations, to the next section.
constexpr int BreakoutTableExtraRows = 10;

// A caption block of rows by 10 columns from A(row): right-aligned, size 8, bold.
void rightCaptions(const platform::Worksheet& sheet, int row, int rows) {
    step([&] {
        excel::formatBlock(sheet.Range(cellAt("A", row)).Resize(rows, 10), CellAlignment::Right,
                           true);
    });
}

// A table's values in one assignment: right-aligned, size 8, plain, "##0.###"; column A, the
// combination names, from the left.
void writeValues(const platform::Worksheet& sheet, int row, const CellArray& values) {
    platform::CellRange block =
        sheet.Range(cellAt("A", row)).Resize(values.rows(), values.columns());
    excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
    step([&] { block.setValue(values); });
    step([&] { block.Resize(values.rows(), 1).setHorizontalAlignment(CellAlignment::Left); });
}

// Grid and user patterns have shear breakout tables (the engine evaluates their strips); circular
// and octagonal ones have none.
bool hasShearBreakoutTables(const grendolt::collAnchors& group) {
    return group.PatternShape == grendolt::cvShape::Rectangular ||
           group.PatternShape == grendolt::cvShape::Other;
}

// Whether the group result of some combination passes the test.
bool anyCombination(const grendolt::Main& pier,
                    const std::function<bool(const grendolt::cAnchorCapacity&)>& test) {
    bool any = false;
    step([&] {
        for (const auto& load : require(pier.ResolvedUltimateLoads()))
            if (load && load->GroupCapacity && test(*load->GroupCapacity))
                any = true;
    });
    return any;
}

// Whether a seismic factor (ACI 318 D.3.3) multiplied the mode's design strength in any
// combination: its table then shows the factor on every row.
bool anySeismicFactor(const grendolt::Main& pier, float grendolt::cAnchorCapacity::*factor) {
    return anyCombination(pier,
                          [factor](const grendolt::cAnchorCapacity& c) { return c.*factor != 1; });
}

// Whether some combination checks a mode on one anchor that carries more than the others or
// alone, or on anchors sharing the largest tension alike ("All" and the tension each takes).
bool anyCheckedAnchor(const grendolt::Main& pier, std::int16_t grendolt::cAnchorCapacity::*id,
                      float grendolt::cAnchorCapacity::*load) {
    return anyCombination(pier, [id, load](const grendolt::cAnchorCapacity& c) {
        return c.*id != 0 || c.*load != 0;
    });
}

// The caption of the factor's column, over two header rows from T + 2.
void seismicFactorCaption(const platform::Worksheet& sheet, const char* column, int T) {
    putValue(sheet, cellAt(column, T + 2), "Seismic");
    putValue(sheet, cellAt(column, T + 3), "Factor");
}

} // namespace

bool clsExcelReport::WriteGroupCapacities(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    SetPsiLabels();
    WriteGroupTensionSteel(Sheet, CurrentRow, EndRow);
    // Each further table starts a new page when its title, header and rows would not fit; the
    // shear breakout tables, taller, measure themselves.
    using Writer = void (clsExcelReport::*)(platform::Worksheet, Row&, Row&);
    for (Writer writer :
         {&clsExcelReport::WriteGroupTensionBreakout, &clsExcelReport::WriteGroupTensionPullout,
          &clsExcelReport::WriteGroupSideFaceBlowout, &clsExcelReport::WriteGroupShearSteel,
          &clsExcelReport::WriteGroupShearBreakout, &clsExcelReport::WriteGroupPryout}) {
        try {
            // Each table measured with the lines its combinations' names take.
            const long long combinations =
                require(Pier->UltimateLoads()).Count() + NameExtraLines();
            long long rows = combinations + CapacityTableRows;
            // Pryout closes the tables (the basis starts a page): it goes with the table before
            // it, the shear steel table where no breakout tables come between.
            bool breakoutTables = true;
            step([&] { breakoutTables = hasShearBreakoutTables(require(Pier->Anchors())); });
            if (writer == &clsExcelReport::WriteGroupShearSteel && !breakoutTables)
                rows = KeepWithClosingBlock(CurrentRow, rows, TableExtent(combinations), rows);
            if (writer != &clsExcelReport::WriteGroupShearBreakout)
                CheckPageFit(Sheet, CurrentRow, EndRow, reportRow(rows));
        } catch (const std::exception&) {
            platform::msgBox(CapacityFailed, platform::MsgButtons::OK, platform::MsgIcon::None,
                             CapacityCaption);
            return false;
        }
        (this->*writer)(Sheet, CurrentRow, EndRow);
    }
    return true;
}

void clsExcelReport::WriteGroupCapacityTable(
    platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow, const std::string& Title,
    const std::string& Caption, float grendolt::cAnchorCapacity::*Strength,
    float grendolt::cAnchorCapacity::*Phi, float grendolt::cAnchorCapacity::*GroupStrength,
    float grendolt::cAnchorCapacity::*SeismicFactor, bool NotApplicableWhenZero,
    std::optional<CheckedAnchor> Anchor) {
    const int T = CurrentRow;
    const bool seismic = anySeismicFactor(*Pier, SeismicFactor);
    if (Anchor && !anyCheckedAnchor(*Pier, Anchor->id, Anchor->load))
        Anchor.reset();
    const int anchorColumn = seismic ? 7 : 6;
    if (!Title.empty())
        WriteSectionTitle(Sheet, "A", std::to_string(T), Title);
    step([&] { CurrentRow = reportRow(T + 2); });
    putValue(Sheet, cellAt("A", T + 2), "Load Combination");
    putValue(Sheet, cellAt("C", T + 2), CellInput::literalText(Caption));
    WritePhiSymbol(Sheet, static_cast<Row>(T + 2), "D", PhiSymbol, 1, 1);
    putValue(Sheet, cellAt("E", T + 2), "Group");
    step([&] { CurrentRow = reportRow(T + 3); });
    putValue(Sheet, cellAt("C", T + 3), "Capacity");
    putValue(Sheet, cellAt("D", T + 3), "Factor");
    putValue(Sheet, cellAt("E", T + 3), "Capacity");
    step([&] { CurrentRow = reportRow(T + 4); });
    const std::string force = OutputUnitLabels().Force;
    putValue(Sheet, cellAt("C", T + 4), force);
    putValue(Sheet, cellAt("E", T + 4), force);
    if (seismic)
        seismicFactorCaption(Sheet, "F", T);
    if (Anchor) {
        const std::string id(1, static_cast<char>('A' + anchorColumn - 1));
        const std::string tension(1, static_cast<char>('A' + anchorColumn));
        putValue(Sheet, cellAt(id, T + 2), "Anchor");
        putValue(Sheet, cellAt(id, T + 3), "No");
        putValue(Sheet, cellAt(tension, T + 2), "Tension");
        putValue(Sheet, cellAt(tension, T + 3), "Nua");
        putValue(Sheet, cellAt(tension, T + 4), force);
    }
    const grendolt::collAnchors* anchors = Pier ? Pier->Anchors().get() : nullptr;
    WriteCapacityRows(Sheet, CurrentRow, EndRow, T, Anchor ? anchorColumn + 1 : anchorColumn - 1,
                      [&](const grendolt::cLoads& load, CellArray& values, int row) {
                          const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
                          // A mode that does not apply (no strength at all, as side-face blowout
                          // away from an edge or bond without the product's data) reads N/A, as
                          // on the result pages.
                          const bool applies = !NotApplicableWhenZero || c.*Strength != 0;
                          values(row, 3) = applies ? tableNumber(c.*Strength) : NotApplicable;
                          // Nor has it a phi where the run gives it none (0).
                          values(row, 4) =
                              applies || c.*Phi != 0 ? tableNumber(c.*Phi) : NotApplicable;
                          values(row, 5) = applies ? tableNumber(c.*GroupStrength) : NotApplicable;
                          if (seismic)
                              values(row, 6) = tableNumber(c.*SeismicFactor);
                          // No anchor is most stressed by a tension no anchor carries.
                          if (!Anchor || (anchors && !anchors->CombinationCarried(load.ID)))
                              return;
                          if (const std::int16_t id = c.*(Anchor->id); id != 0)
                              values(row, anchorColumn) = std::to_string(id);
                          else if (load.Axial < 0)
                              values(row, anchorColumn) = CellInput::literalText(AllAnchors);
                          else
                              return;
                          // Of anchors sharing alike ("All"), the tension each takes.
                          if (c.*(Anchor->load) != 0)
                              values(row, anchorColumn + 1) =
                                  tableNumber(std::fabs(c.*(Anchor->load)));
                      });
}

void clsExcelReport::WriteGroupTensionSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                            Row& EndRow) {
    using C = grendolt::cAnchorCapacity;
    WriteGroupCapacityTable(Sheet, CurrentRow, EndRow,
                            "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH", "Steel",
                            &C::TensileSteelStrength, &C::PhiTensileSteel,
                            &C::GroupTensileSteelStrength, &C::SeismicSteelFactor, false,
                            CheckedAnchor{&C::TensileSteelAnchor, &C::TensileSteelAnchorLoad});
}

void clsExcelReport::WriteGroupTensionPullout(platform::Worksheet Sheet, Row& CurrentRow,
                                              Row& EndRow) {
    using C = grendolt::cAnchorCapacity;
    std::string title;
    std::string caption;
    switch (pulloutKindOf(*Pier)) {
    case PulloutKind::Pullout:
        title = "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH";
        caption = "Pullout";
        break;
    case PulloutKind::Bond:
        title = "GROUP ANCHOR CAPACITY IN TENSION - BOND STRENGTH";
        caption = "Bond";
        break;
    case PulloutKind::None:
        break;
    }
    WriteGroupCapacityTable(Sheet, CurrentRow, EndRow, title, caption, &C::TensilePullOutStrength,
                            &C::PhiTensileConcretePullout, &C::GroupTensilePulloutStrength,
                            &C::SeismicRiskFactor, pulloutFromProduct(*Pier),
                            CheckedAnchor{&C::TensilePulloutAnchor, &C::TensilePulloutAnchorLoad});
}

void clsExcelReport::WriteGroupSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    using C = grendolt::cAnchorCapacity;
    WriteGroupCapacityTable(Sheet, CurrentRow, EndRow,
                            "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE SIDEFACE BLOWOUT STRENGTH",
                            "Blowout", &C::TensileConcSideFaceBlowoutStrength,
                            &C::PhiTensileConcreteSidefaceBlowout,
                            &C::GroupTensileSidefaceBlowoutStrength, &C::SeismicRiskFactor, true);
}

void clsExcelReport::WriteGroupShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    using C = grendolt::cAnchorCapacity;
    WriteGroupCapacityTable(Sheet, CurrentRow, EndRow,
                            "GROUP ANCHOR CAPACITY IN SHEAR - STEEL STRENGTH", "Steel",
                            &C::ShearSteelStrength, &C::PhiShearSteel, &C::GroupShearSteelStrength,
                            &C::SeismicSteelFactor);
}

void clsExcelReport::WriteGroupPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    using C = grendolt::cAnchorCapacity;
    WriteGroupCapacityTable(Sheet, CurrentRow, EndRow,
                            "GROUP ANCHOR CAPACITY IN SHEAR - PRYOUT STRENGTH", "Pryout",
                            &C::ShearConcPryOutStrength, &C::PhiShearPryoutConcrete,
                            &C::GroupShearPryoutStrength, &C::SeismicRiskFactor);
}

void clsExcelReport::WriteGroupTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    std::shared_ptr<grendolt::collTensionBreakOutLoads> breakout;
    step([&] { breakout = require(Pier->Anchors()).oTensionBreakOutObject(); });
    const int T = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(T),
                      "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT STRENGTH");
    step([&] { CurrentRow = reportRow(T + 2); });
    putValue(Sheet, cellAt("A", T + 2), "Load Combination");
    putValue(Sheet, cellAt("C", T + 2), "Eccentricity");
    putValue(Sheet, cellAt("D", T + 2), "Eccentricity");
    WritePsiLabel(Sheet, static_cast<Row>(T + 2), "E", PsiEcN, 0, 2, 4);
    putValue(Sheet, cellAt("F", T + 2), "Group");
    WritePhiSymbol(Sheet, static_cast<Row>(T + 2), "G", PhiSymbol, 1, 1);
    putValue(Sheet, cellAt("H", T + 2), "Group");
    step([&] { CurrentRow = reportRow(T + 3); });
    const std::pair<const char*, const char*> second[] = {{"C", "X Dir"},  {"D", "Z Dir"},
                                                          {"E", ""},       {"F", "Area"},
                                                          {"G", "Factor"}, {"H", "Capacity"}};
    for (const auto& [column, text] : second)
        putValue(Sheet, cellAt(column, T + 3), CellInput::literalText(text));
    step([&] { CurrentRow = reportRow(T + 4); });
    const UnitLabels& units = OutputUnitLabels();
    putValue(Sheet, cellAt("C", T + 4), units.Length);
    putValue(Sheet, cellAt("D", T + 4), units.Length);
    putValue(Sheet, cellAt("F", T + 4), units.Area);
    putValue(Sheet, cellAt("H", T + 4), units.Force);
    const bool seismic = anySeismicFactor(*Pier, &grendolt::cAnchorCapacity::SeismicRiskFactor);
    if (seismic)
        seismicFactorCaption(Sheet, "I", T);
    WriteCapacityRows(Sheet, CurrentRow, EndRow, T, seismic ? 9 : 8,
                      [&](const grendolt::cLoads& load, CellArray& values, int row) {
                          step([&] {
                              // The breakout records stand in combination order.
                              const grendolt::clsTensionBreakOutLoad& b =
                                  require(require(breakout).Item(row));
                              values(row, 3) = tableNumber(b.TensionEccentricityX);
                              values(row, 4) = tableNumber(b.TensionEccentricityZ);
                              values(row, 5) = tableNumber(b.PsiEccentricityFactorYecc);
                              values(row, 6) = tableNumber(b.TensileGroupBreakOutArea);
                          });
                          const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
                          values(row, 7) = tableNumber(c.PhiTensileConcreteBreakout);
                          values(row, 8) = tableNumber(c.GroupTensileConcBreakoutStrength);
                          if (seismic)
                              values(row, 9) = tableNumber(c.SeismicRiskFactor);
                      });
}

void clsExcelReport::WriteCapacityRows(
    platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow, int T, int Columns,
    const std::function<void(const grendolt::cLoads&, platform::CellArray&, int)>& Fill) {
    step([&] {
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    rightCaptions(Sheet, T + 1, 5);
    alignCell(Sheet, cellAt("A", T + 2), CellAlignment::Left);
    step([&] { CurrentRow = reportRow(T + 6); });

    long n = 0;
    step([&] { n = require(Pier->ResolvedUltimateLoads()).Count(); });
    if (n == 0)
        return;
    step([&] {
        CellArray values(static_cast<int>(n), Columns);
        for (const auto& item : require(Pier->ResolvedUltimateLoads())) {
            // A combination whose ID names no row is left out.
            step([&] {
                const grendolt::cLoads& load = require(item);
                const int row = load.ID;
                values(row, 1) = CellInput::literalText(combinationName(load));
                Fill(load, values, row);
            });
        }
        writeValues(Sheet, T + 6, values);
        WrapTableTexts(Sheet, T + 6, static_cast<int>(n), {{1, NameColumns}});
    });
    step([&] { n = require(Pier->ResolvedUltimateLoads()).Count(); });
    AdvanceRowAfterTable(CurrentRow, EndRow, T, static_cast<std::int32_t>(n), 0);
}

void clsExcelReport::WriteGroupShearBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                             Row& EndRow) {
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        if (!hasShearBreakoutTables(group))
            return;
        const grendolt::collShearBreakOutLoads& breakout = require(group.oShearBreakOutObject());
        // Each table is measured whole, title to its last combination, before it is placed:
        // its strips are those of the combination with the largest ratio in its direction.
        auto fit = [&](bool alongX) {
            step([&] {
                const grendolt::clsShearBreakOutLoad& first = require(breakout.Item(1));
                const long k = require(alongX ? first.GroupStripXResults : first.GroupStripZResults)
                                   .CombWithMaxShearLoadRatio;
                long strips = -2; // no strip list: no strip rows
                step([&] {
                    const grendolt::clsShearBreakOutLoad& critical = require(breakout.Item(k));
                    strips =
                        require(alongX ? critical.GroupStripXResults : critical.GroupStripZResults)
                            .Count() -
                        1;
                });
                const long long combinations =
                    require(Pier->ResolvedUltimateLoads()).Count() + NameExtraLines();
                long long rows = ShearBreakoutTableRows(strips, combinations);
                // The pryout table after the last one closes the tables: it goes with it.
                if (!alongX)
                    rows = KeepWithClosingBlock(
                        CurrentRow, rows,
                        TableExtent(combinations + strips, BreakoutTableExtraRows),
                        combinations + CapacityTableRows);
                CheckPageFit(Sheet, CurrentRow, EndRow, reportRow(rows));
            });
        };
        fit(true);
        WriteGroupShearBreakoutDirection(Sheet, CurrentRow, EndRow, breakout, "GroupStripXResults");
        fit(false);
        WriteGroupShearBreakoutDirection(Sheet, CurrentRow, EndRow, breakout, "GroupStripZResults");
    });
}

void clsExcelReport::WriteGroupShearBreakoutDirection(
    platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow,
    const grendolt::collShearBreakOutLoads& BreakoutResults, const std::string& StripResultsName) {
    const bool alongX = platform::containsNoCase(StripResultsName, "X");
    const std::string direction = alongX ? "X DIR" : "Z DIR";
    auto stripsOf = [&](const grendolt::clsShearBreakOutLoad& record) {
        return alongX ? record.GroupStripXResults : record.GroupStripZResults;
    };

    // The combination with the largest breakout load ratio in this direction, and its strips;
    // the last item of a strip list is the combination's group result.
    int k = 0;
    int n = -2; // no strips: the combination table follows the strip header directly
    std::shared_ptr<grendolt::collStripResults> critical;
    step(
        [&] { k = require(stripsOf(require(BreakoutResults.Item(1)))).CombWithMaxShearLoadRatio; });
    step([&] { critical = stripsOf(require(BreakoutResults.Item(k))); });
    if (critical)
        n = static_cast<int>(critical->Count()) - 1;
    const int r = CurrentRow;

    WriteSectionTitle(Sheet, "A", std::to_string(r),
                      "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - " + direction);
    const std::string force = OutputUnitLabels().Force;
    putValue(Sheet, cellAt("A", r + 2), "Critical Combination");
    boldCell(Sheet, cellAt("A", r + 2));
    putValue(Sheet, cellAt("D", r + 2), k);
    boldCell(Sheet, cellAt("D", r + 2));
    putValue(Sheet, cellAt("F", r + 2), "Total Applied Shear");
    boldCell(Sheet, cellAt("F", r + 2));
    step([&] {
        const grendolt::cLoads& load = require(require(Pier->ResolvedUltimateLoads()).Item(k));
        putValue(Sheet, cellAt("H", r + 2), alongX ? load.ShearX : load.ShearZ);
    });
    boldCell(Sheet, cellAt("H", r + 2));
    putValue(Sheet, cellAt("I", r + 2), force);
    boldCell(Sheet, cellAt("I", r + 2));

    // The strip table, then the combination table below it.
    WriteBreakoutStripTable(Sheet, CurrentRow, r, k, n, critical.get(), alongX);
    const int s = r + n + 11;
    long combinations = 0;
    step([&] { combinations = require(Pier->ResolvedUltimateLoads()).Count(); });
    WriteBreakoutCombinationTable(Sheet, CurrentRow, s, BreakoutResults, alongX);
    if (combinations == 0)
        return;
    AdvanceRowAfterTable(CurrentRow, EndRow, r, static_cast<std::int32_t>(combinations) + n,
                         BreakoutTableExtraRows);
}

namespace {

// The heading of the strip table of a shear breakout table begun at r: its captions from r + 4,
// its symbols and its units, framed.
void writeBreakoutStripHeading(clsExcelReport& report, const platform::Worksheet& sheet,
                               clsExcelReport::Row& CurrentRow, int r) {
    const std::string force = OutputUnitLabels().Force;
    const std::string length = OutputUnitLabels().Length;
    const std::string area = OutputUnitLabels().Area;
    const std::pair<const char*, const char*> stripHeader[2][8] = {{{"A", "Failure"},
                                                                    {"C", "Effective"},
                                                                    {"D", "Group"},
                                                                    {"E", "Single"},
                                                                    {"F", "Basic Shear"},
                                                                    {"G", "Edge Dist"},
                                                                    {"H", "Group"},
                                                                    {"I", "Shear"}},
                                                                   {{"A", "Mode"},
                                                                    {"C", "Edge Dist"},
                                                                    {"D", "Shear Area"},
                                                                    {"E", "Anchor Area"},
                                                                    {"F", "Strength"},
                                                                    {"G", "Factor"},
                                                                    {"H", "Capacity"},
                                                                    {"I", "Demand"}}};
    for (int line = 0; line < 2; ++line)
        for (const auto& [column, text] : stripHeader[line])
            putValue(sheet, cellAt(column, r + 4 + line), text);
    putValue(sheet, cellAt("C", r + 6), CellInput::literalText(report.EdgeC1Symbol));
    report.FormatSubscriptRun(sheet, static_cast<clsExcelReport::Row>(r + 6), "C", 2, 2);
    putValue(sheet, cellAt("D", r + 6), "Av");
    putValue(sheet, cellAt("E", r + 6), "Avo");
    putValue(sheet, cellAt("F", r + 6), "Vb");
    report.WritePsiLabel(sheet, static_cast<clsExcelReport::Row>(r + 6), "G", report.PsiEdV, 0, 2,
                         4);
    putValue(sheet, cellAt("H", r + 6), "Vcbg");
    const std::pair<const char*, std::string> stripUnits[] = {
        {"C", length}, {"D", area}, {"E", area}, {"F", force}, {"H", force}, {"I", force}};
    for (const auto& [column, text] : stripUnits)
        putValue(sheet, cellAt(column, r + 7), text);
    step([&] {
        CurrentRow = reportRow(r + 7);
        clsExcelReport::Row columns = excel::TableColumns;
        report.FormatTableHeader(sheet, CurrentRow, columns);
    });
    rightCaptions(sheet, r + 4, 5);
    step([&] { CurrentRow = reportRow(r + 9); });
}

// The n strips of the critical combination k from r + 9. The design capacity of a strip: Vcbg x
// phi x the seismic factor of the critical combination (ACI 318 D.4.4, D.3.3.3), in single
// precision. Capacity and demand are both the strip's own, so that their ratio is the strip's; a
// direction without shear has no demand.
void writeBreakoutStripRows(const grendolt::Main& pier, const platform::Worksheet& sheet, int r,
                            int k, int n, const grendolt::collStripResults* critical, bool alongX) {
    float phi = 0;
    float seismic = 0;
    double total = 0;
    step([&] {
        const grendolt::cLoads& load = require(require(pier.ResolvedUltimateLoads()).Item(k));
        const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
        phi = c.PhiShearBreakoutConcrete;
        seismic = c.SeismicRiskFactor;
        total = alongX ? load.ShearX : load.ShearZ;
    });
    CellArray strips(n, 7);
    for (int i = 1; i <= n; ++i) {
        putValue(sheet, cellAt("A", r + 8 + i), std::to_string(i));
        step([&] {
            const grendolt::clsStripResult& s = require(critical->Item(i));
            strips(i, 1) = s.EffEdgeDistanceCa1;
            strips(i, 2) = s.GroupAnchorAreaAv;
            strips(i, 3) = s.SingleAnchorAreaAvo;
            strips(i, 4) = s.BasicStrengthVb;
            strips(i, 5) = s.ModFactorPsi6;
            strips(i, 6) = static_cast<float>(excel::stripOwnStrength(s, total) * phi * seismic);
            strips(i, 7) = total != 0 ? s.AppliedShearLoad : 0.0f;
        });
    }
    platform::CellRange block = sheet.Range(cellAt("C", r + 9)).Resize(n, 7);
    excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
    block.setValue(strips);
}

} // namespace

void clsExcelReport::WriteBreakoutStripTable(platform::Worksheet Sheet, Row& CurrentRow, int r,
                                             int k, int n,
                                             const grendolt::collStripResults* critical,
                                             bool alongX) {
    writeBreakoutStripHeading(*this, Sheet, CurrentRow, r);
    if (n > 0)
        step([&] { writeBreakoutStripRows(*Pier, Sheet, r, k, n, critical, alongX); });
}

void clsExcelReport::WriteBreakoutCombinationTable(
    platform::Worksheet Sheet, Row& CurrentRow, int s,
    const grendolt::collShearBreakOutLoads& BreakoutResults, bool alongX) {
    WriteBreakoutCombinationHeading(Sheet, CurrentRow, s, alongX);
    WriteBreakoutCombinationRows(Sheet, s, BreakoutResults, alongX);
}

void clsExcelReport::WriteBreakoutCombinationHeading(platform::Worksheet Sheet, Row& CurrentRow,
                                                     int s, bool alongX) {
    const std::string direction = alongX ? "X DIR" : "Z DIR";
    const std::string force = OutputUnitLabels().Force;
    const std::string length = OutputUnitLabels().Length;
    const std::string area = OutputUnitLabels().Area;
    step([&] { CurrentRow = reportRow(s); });
    const std::pair<const char*, const char*> comboHeader[2][7] = {{{"A", "Load Combination"},
                                                                    {"C", "Effective"},
                                                                    {"D", "Group"},
                                                                    {"E", "Eccentricity"},
                                                                    {"F", "Eccentricity"},
                                                                    {"H", "Group"},
                                                                    {"I", "Parallel"}},
                                                                   {{"C", "Edge Dist"},
                                                                    {"D", "Shear Area"},
                                                                    {"E", direction.c_str()},
                                                                    {"F", "Factor"},
                                                                    {"G", "Factor"},
                                                                    {"H", "Capacity"},
                                                                    {"I", "Capacity"}}};
    for (int line = 0; line < 2; ++line)
        for (const auto& [column, text] : comboHeader[line])
            putValue(Sheet, cellAt(column, s + line), text);
    WritePhiSymbol(Sheet, static_cast<Row>(s), "G", PhiSymbol, 1, 1);
    putValue(Sheet, cellAt("C", s + 2), CellInput::literalText(EdgeC1Symbol));
    FormatSubscriptRun(Sheet, static_cast<Row>(s + 2), "C", 2, 2);
    putValue(Sheet, cellAt("D", s + 2), "Av");
    WritePsiLabel(Sheet, static_cast<Row>(s + 2), "F", PsiEcV, 0, 2, 4);
    putValue(Sheet, cellAt("H", s + 2), "Vcbg");
    putValue(Sheet, cellAt("I", s + 2), "Vcbg");
    const std::pair<const char*, std::string> comboUnits[] = {
        {"C", length}, {"D", area}, {"E", length}, {"H", force}, {"I", force}};
    for (const auto& [column, text] : comboUnits)
        putValue(Sheet, cellAt(column, s + 3), text);
    step([&] {
        CurrentRow = reportRow(s + 3);
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    rightCaptions(Sheet, s, 5);
    step([&] { Sheet.Range(cellAt("A", s)).setHorizontalAlignment(CellAlignment::Left); });
    step([&] { CurrentRow = reportRow(s + 5); });
}

void clsExcelReport::WriteBreakoutCombinationRows(
    platform::Worksheet Sheet, int s, const grendolt::collShearBreakOutLoads& BreakoutResults,
    bool alongX) {
    auto stripsOf = [&](const grendolt::clsShearBreakOutLoad& record) {
        return alongX ? record.GroupStripXResults : record.GroupStripZResults;
    };
    long combinations = 0;
    step([&] { combinations = require(Pier->ResolvedUltimateLoads()).Count(); });
    if (combinations == 0)
        return;
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        const bool userArea = group.ConsiderUserGroupArea && group.UserShearGroupArea > 0;
        CellArray values(static_cast<int>(combinations), excel::TableColumns);
        for (const auto& item : require(Pier->ResolvedUltimateLoads())) {
            const grendolt::cLoads* load = item.get();
            if (!load)
                continue;
            const int row = load->ID;
            step([&] { values(row, 1) = CellInput::literalText(combinationName(*load)); });
            step([&] {
                const grendolt::collStripResults& g =
                    require(stripsOf(require(BreakoutResults.Item(row))));
                const grendolt::clsStripResult& last = require(g.Item(g.Count()));
                values(row, 3) = tableNumber(last.EffEdgeDistanceCa1);
                values(row, 4) =
                    tableNumber(userArea ? group.UserShearGroupArea : last.GroupAnchorAreaAv);
                values(row, 6) = tableNumber(last.ModFactorPsi5);
            });
            step([&] {
                const grendolt::cAnchorCapacity& p = require(load->GroupCapacity);
                values(row, 5) = tableNumber(alongX ? p.ShearEccentricityX : p.ShearEccentricityZ);
                values(row, 7) = tableNumber(p.PhiShearBreakoutConcrete);
                values(row, 8) = tableNumber(alongX ? p.ShearConcBreakOutStrengthX
                                                    : p.ShearConcBreakOutStrengthZ);
                values(row, 9) = tableNumber(alongX ? p.ShearParallelConcBreakOutStrengthX
                                                    : p.ShearParallelConcBreakOutStrengthZ);
            });
        }
        writeValues(Sheet, s + 5, values);
        WrapTableTexts(Sheet, s + 5, static_cast<int>(combinations), {{1, NameColumns}});
    });
}

} // namespace vantrel
