// The group strength tables of the workbook report (demand against the governing design
// strength of the group under every factored combination, in tension, in shear along X and Z,
// and their interaction) and the notes below them.

#include "report/frame/excel_report.h"

#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/prompts/prompts.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"
#include "report/frame/report_definitions.h"

#include <cmath>
#include <functional>
#include <vector>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::CellArray;
using platform::CellInput;

namespace {

constexpr const char* StrengthFailed = "There was an error retrieving group anchor strength.";
constexpr const char* ShearStrengthFailed =
    "There was an error retrieving group shear anchor strength.";
constexpr const char* NoGood = "No Good";

void tell(const char* message) {
    platform::msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::None);
}

// What a strength table shows of one combination: columns 3 to 6 and 8 of its row; the remark
// of a failing row, "No Good" unless given.
struct StrengthRow {
    std::string demand;
    std::string capacity;
    std::string ratio;
    bool fails = false;
    std::string mode;
    std::string remark;
};

// The run names the bond of adhesive anchors (D.5.5) by the pullout's keyword, whose place it
// takes; the table names it as the Failure Mode page does.
constexpr const char* BondMode = "BOND";
std::string tensionModeShown(const std::string& mode, bool bonded) {
    return bonded && mode == grendolt::governing::pullout ? std::string(BondMode) : mode;
}

// The combined ratio of a combination not carried, which has none.
constexpr const char* NotCarried = "Not carried";

// "Not carried, see note N" of a combination the anchors do not carry; empty of one they carry.
std::string notCarriedText(const grendolt::collAnchors* anchors, long id) {
    return anchors ? anchors->NotCarriedText(id) : std::string();
}

// The layout the strength tables share. Heading rows are given from the first; the unit row is
// the last of them.
struct StrengthTable {
    std::string title;
    int headingRow = 0; // offset of the first heading row from the table's start
    std::vector<std::vector<std::pair<const char*, std::string>>> headings;
    int extraRows = 0;
    std::function<StrengthRow(const grendolt::cLoads&)> row;
    bool controllingStrength = false; // its rows name the governing mode
};

// The controlling strength of a row reads from G to I, ending under its heading in I: the
// longest mode is wider than two columns.
constexpr int ModeColumn = 7;
constexpr int ModeColumns = 3;

} // namespace

bool clsExcelReport::WriteGroupStrength(const grendolt::collLoads* Loads, const std::string& Kind,
                                        platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    try {
        const int R = CurrentRow;
        WriteSectionTitle(Sheet, "A", std::to_string(R),
                          "GROUP ANCHOR STRENGTH - " + Kind + " LOAD COMBINATIONS");
        CurrentRow = reportRow(R + 1);
        EndRow = CurrentRow;
        WriteGroupTensileStrength(Loads, Kind, Sheet, CurrentRow, EndRow);
        // Each table starts a page when it would not fit whole (writeStrengthTable); the shear
        // block's title and governing line go with its first table.
        const long long combinations = require(Pier->UltimateLoads()).Count() + NameExtraLines();
        CheckPageFit(
            Sheet, CurrentRow, EndRow,
            reportRow(ShearStrengthLeadRows +
                  StrengthTableRows(ShearStrengthHeadingRow, StrengthHeadingLines, combinations)));
        WriteGroupShearStrength(Loads, Kind, Sheet, CurrentRow, EndRow);
        WriteCombinedStrength(Loads, Kind, Sheet, CurrentRow, EndRow);
        return true;
    } catch (const std::exception&) {
        tell(StrengthFailed);
        return false;
    }
}

namespace {

// A table's statements run one by one: a failing one is passed over, or, with stopOnFailure,
// ends the table (and is thrown on).
struct TableStatements {
    bool stopOnFailure = false;
    template <class Statement> void operator()(Statement&& statement) const {
        if (stopOnFailure)
            statement();
        else
            step(statement);
    }
};

// The body of a strength table: a row per combination, at the row of its ID. A failing row is
// handed to run as the table's other statements are.
void fillStrengthTableBody(const StrengthTable& table, const grendolt::collLoads* loads,
                           CellArray& body, const TableStatements& run) {
    run([&] {
        for (const auto& item : require(loads)) {
            run([&] {
                const grendolt::cLoads& load = require(item);
                const int r = load.ID;
                const StrengthRow values = table.row(load);
                body(r, 1) = CellInput::literalText(combinationName(load));
                body(r, 3) = values.demand;
                body(r, 4) = values.capacity;
                if (!values.ratio.empty())
                    body(r, 5) = values.ratio;
                if (values.fails)
                    body(r, 6) = values.remark.empty() ? std::string(NoGood) : values.remark;
                if (!values.mode.empty())
                    body(r, ModeColumn) = CellInput::literalText(values.mode);
            });
        }
    });
}

// The table is measured whole, title to the body's closing row, with the lines its names take,
// and starts a page when it would not fit; closingRows, when not 0, measures the table that
// closes the section after this one, to be kept with it.
void placeStrengthTable(clsExcelReport& report, const StrengthTable& table, long count,
                        const platform::Worksheet& sheet, clsExcelReport::Row& CurrentRow,
                        clsExcelReport::Row& EndRow, const TableStatements& run,
                        long long closingRows) {
    run([&] {
        const long long lines = count + report.NameExtraLines();
        long long rows = clsExcelReport::StrengthTableRows(
            table.headingRow, static_cast<int>(table.headings.size()), lines);
        if (closingRows > 0)
            rows = report.KeepWithClosingBlock(
                CurrentRow, rows, clsExcelReport::TableExtent(lines, table.extraRows), closingRows);
        report.CheckPageFit(sheet, CurrentRow, EndRow, reportRow(rows));
    });
}

// The title and the heading rows from S; returns the first row of the body.
int writeStrengthHeading(clsExcelReport& report, const StrengthTable& table, int S,
                         const platform::Worksheet& sheet, clsExcelReport::Row& CurrentRow,
                         const TableStatements& run) {
    report.WriteSectionTitle(sheet, "B", std::to_string(S + 1), table.title);
    const int first = S + table.headingRow;
    const int units = first + static_cast<int>(table.headings.size()) - 1;
    for (std::size_t line = 0; line < table.headings.size(); ++line)
        for (const auto& [column, text] : table.headings[line])
            run([&] {
                sheet.Range(cellAt(column, first + static_cast<int>(line))).setValue(text);
            });
    run([&] {
        CurrentRow = reportRow(units);
        clsExcelReport::Row columns = excel::TableColumns;
        report.FormatTableHeader(sheet, CurrentRow, columns);
    });
    run([&] {
        platform::CellRange block = sheet.Range(cellAt("A", first)).Resize(5, 10);
        block.setHorizontalAlignment(CellAlignment::Right);
        block.Font().setSize(excel::FontSize);
        block.Font().setBold(true);
        sheet.Range(cellAt("A", first)).setHorizontalAlignment(CellAlignment::Left);
    });
    const int d0 = units + 2;
    run([&] { CurrentRow = reportRow(d0); });
    return d0;
}

// The body of count + 1 rows from d0 in the order of the combinations' IDs (it ends on an empty
// row), its texts wrapped, and the failing remarks in red.
void writeStrengthBody(clsExcelReport& report, const StrengthTable& table,
                       const grendolt::collLoads* loads, long count, int d0,
                       const platform::Worksheet& sheet, const TableStatements& run) {
    CellArray body(static_cast<int>(count) + 1, excel::TableColumns);
    fillStrengthTableBody(table, loads, body, run);
    run([&] {
        platform::CellRange block =
            sheet.Range(cellAt("A", d0)).Resize(static_cast<int>(count) + 1, excel::TableColumns);
        block.setHorizontalAlignment(CellAlignment::Right);
        block.Font().setSize(excel::FontSize);
        block.Font().setBold(false);
        block.setNumberFormat(excel::TableFormat);
        block.setValue(body);
    });
    run([&] {
        sheet.Range(cellAt("A", d0))
            .Resize(static_cast<int>(count), 1)
            .setHorizontalAlignment(CellAlignment::Left);
    });
    run([&] {
        sheet.Range(cellAt("F", d0))
            .Resize(static_cast<int>(count), 1)
            .setHorizontalAlignment(CellAlignment::Right);
    });
    run([&] {
        if (table.controllingStrength)
            report.WrapTableTexts(sheet, d0, static_cast<int>(count),
                                  {{1, clsExcelReport::NameColumns}, {ModeColumn, ModeColumns}});
        else
            report.WrapTableTexts(sheet, d0, static_cast<int>(count),
                                  {{1, clsExcelReport::NameColumns}});
    });
    for (int i = d0; i <= d0 + count; ++i)
        run([&] {
            const std::string remark = sheet.Range(cellAt("F", i)).Text();
            if (remark == NoGood || remark.rfind(NotCarried, 0) == 0)
                report.SetFontColor(sheet, static_cast<clsExcelReport::Row>(i), "F", excel::Red);
        });
}

// Writes one strength table from S = CurrentRow: placed, headed, and its body. A failing
// statement is passed over, or, with stopOnFailure, ends the table (and is thrown on).
// closingRows, when not 0, measures the table that closes the section after this one, to be
// kept with it.
void writeStrengthTable(clsExcelReport& report, const StrengthTable& table,
                        const grendolt::collLoads* loads, const platform::Worksheet& sheet,
                        clsExcelReport::Row& CurrentRow, clsExcelReport::Row& EndRow,
                        bool stopOnFailure, long long closingRows = 0) {
    const TableStatements run{stopOnFailure};
    long count = 0;
    run([&] { count = require(loads).Count(); });
    placeStrengthTable(report, table, count, sheet, CurrentRow, EndRow, run, closingRows);
    const int S = CurrentRow;
    const int d0 = writeStrengthHeading(report, table, S, sheet, CurrentRow, run);
    writeStrengthBody(report, table, loads, count, d0, sheet, run);
    clsExcelReport::AdvanceRowAfterTable(CurrentRow, EndRow, S, count, table.extraRows);
}

// The line naming the governing combination and its seismic risk factor (ACI 318 D.3.3): the
// factor on the mode that governs, the steel's where steel governs.
void writeGoverningLine(const grendolt::Main& main, long governing, bool tension,
                        const platform::Worksheet& sheet, int row, bool stopOnFailure) {
    const TableStatements run{stopOnFailure};
    run([&] { sheet.Range(cellAt("A", row)).setValue("Seismic Risk Factor"); });
    run([&] {
        const grendolt::collLoads& combinations = require(main.ResolvedUltimateLoads());
        const grendolt::cLoads& load = require(combinations.Item(governing));
        const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
        // In shear, the mode of the controlling direction, as the combined table takes it.
        const std::string& shearMode = c.ShearInteractionRatioX >= c.ShearInteractionRatioZ
                                           ? c.GovernShearModeX
                                           : c.GovernShearModeZ;
        const bool steel = tension
                               ? c.GovernTensileConcStrength == grendolt::governing::tensileSteel
                               : shearMode == grendolt::governing::shearSteel;
        sheet.Range(cellAt("D", row))
            .setValue(tableNumber(steel ? c.SeismicSteelFactor : c.SeismicRiskFactor));
    });
    run([&] {
        sheet.Range(cellAt("F", row))
            .setValue(CellInput::literalText("for governing load combination " +
                                             std::to_string(governing)));
    });
}

} // namespace

bool clsExcelReport::WriteGroupTensileStrength(const grendolt::collLoads* Loads, const std::string&,
                                               platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    const std::string force = OutputUnitLabels().Force;
    StrengthTable table;
    table.title = "TENSILE STRENGTH";
    table.headingRow = TensileStrengthHeadingRow;
    table.headings = {
        {{"A", "Load Combination"},
         {"C", "Axial"},
         {"D", "Group"},
         {"E", "Tensile"},
         {"F", "Remarks"},
         {"I", "Controlling Strength"}},
        {{"C", "Load"}, {"D", "Tensile"}, {"E", "Ratio"}},
        {{"D", "Capacity"}},
        {{"C", force}, {"D", force}},
    };
    table.extraRows = 2;
    table.controllingStrength = true;
    const grendolt::collAnchors* anchors = Pier ? Pier->Anchors().get() : nullptr;
    const bool bonded = Pier && pulloutKindOf(*Pier) == PulloutKind::Bond;
    table.row = [anchors, bonded](const grendolt::cLoads& load) {
        const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
        const float axial = anchors ? anchors->AxialLoadShown(load) : load.Axial;
        // A combination not carried has no controlling strength: its remark, as the page's,
        // says so and which note says why.
        const std::string notCarried = notCarriedText(anchors, load.ID);
        // Tension is negative; a demand equal to the capacity passes.
        const bool fails = !notCarried.empty() ||
                           (axial < 0 && std::fabs(axial) > std::fabs(c.GovernTensileCapacity));
        const std::string mode =
            notCarried.empty() ? tensionModeShown(c.GovernTensileConcStrength, bonded) : "";
        return StrengthRow{tableNumber(axial),
                           tableNumber(c.GovernTensileCapacity),
                           tableNumber(c.TensileInteractionRatio()),
                           fails,
                           mode,
                           notCarried};
    };
    const int S = CurrentRow;
    long governing = 0;
    step([&] { governing = require(Pier->Anchors()).GoverningTensileLoadComb(); });
    writeGoverningLine(*Pier, governing, true, Sheet, S + 3, false);
    writeStrengthTable(*this, table, Loads, Sheet, CurrentRow, EndRow, false);
    return true;
}

bool clsExcelReport::WriteGroupShearStrength(const grendolt::collLoads* Loads,
                                             const std::string& Kind, platform::Worksheet Sheet,
                                             Row& CurrentRow, Row& EndRow) {
    const int S = CurrentRow;
    try {
        WriteSectionTitle(Sheet, "B", std::to_string(S + 1), "SHEAR STRENGTH");
        CurrentRow = reportRow(S + 3);
        const long governing = require(Pier->Anchors()).GoverningShearLoadComb();
        writeGoverningLine(*Pier, governing, false, Sheet, S + 3, true);
        CurrentRow = reportRow(S + ShearStrengthLeadRows);
    } catch (const std::exception&) {
        tell(ShearStrengthFailed);
        return false;
    }
    WriteGroupShearStrengthDirection("X", Loads, Kind, Sheet, CurrentRow, EndRow);
    WriteGroupShearStrengthDirection("Z", Loads, Kind, Sheet, CurrentRow, EndRow);
    return true;
}

bool clsExcelReport::WriteGroupShearStrengthDirection(const std::string& Direction,
                                                      const grendolt::collLoads* Loads,
                                                      const std::string&, platform::Worksheet Sheet,
                                                      Row& CurrentRow, Row& EndRow) {
    const bool alongX = Direction == "X";
    const std::string force = OutputUnitLabels().Force;
    StrengthTable table;
    table.title = "SHEAR STRENGTH - " + Direction + " DIRECTION";
    table.headingRow = ShearStrengthHeadingRow;
    table.headings = {
        {{"A", "Load Combination"},
         {"C", "Shear"},
         {"D", "Group"},
         {"E", "Shear"},
         {"F", "Remarks"},
         {"I", "Controlling Strength"}},
        {{"C", "Load"}, {"D", "Shear"}, {"E", "Ratio"}},
        {{"D", "Capacity"}},
        {{"C", force}, {"D", force}},
    };
    table.extraRows = 0;
    table.controllingStrength = true;
    table.row = [alongX](const grendolt::cLoads& load) {
        const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
        const float shear = alongX ? load.ShearX : load.ShearZ;
        const float capacity = alongX ? c.GovernShearCapacityX : c.GovernShearCapacityZ;
        const float ratio = alongX ? c.ShearInteractionRatioX : c.ShearInteractionRatioZ;
        // Whatever its sign, a shear above the design strength fails; the mode named is the one
        // that gives this direction's strength.
        return StrengthRow{tableNumber(shear), tableNumber(capacity), tableNumber(ratio),
                           std::fabs(shear) > std::fabs(capacity),
                           alongX ? c.GovernShearModeX : c.GovernShearModeZ, {}};
    };
    try {
        // The combined strength closes the section: it goes with the last shear table.
        long long closingRows = 0;
        if (!alongX)
            closingRows = StrengthTableRows(CombinedStrengthHeadingRow, StrengthHeadingLines,
                                            require(Loads).Count() + NameExtraLines());
        writeStrengthTable(*this, table, Loads, Sheet, CurrentRow, EndRow, true, closingRows);
        return true;
    } catch (const std::exception&) {
        tell(ShearStrengthFailed);
        return false;
    }
}

bool clsExcelReport::WriteCombinedStrength(const grendolt::collLoads* Loads, const std::string&,
                                           platform::Worksheet Sheet, Row& CurrentRow,
                                           Row& EndRow) {
    StrengthTable table;
    table.title = "COMBINED TENSION AND SHEAR STRENGTH";
    table.headingRow = CombinedStrengthHeadingRow;
    table.headings = {
        {{"A", "Load Combination"}, {"C", "Interaction"}, {"D", "Allowable"}, {"F", "Remarks"}},
        {{"C", "Ratio"}, {"D", "Interaction"}},
        {{"D", "Ratio"}},
        {},
    };
    table.extraRows = 1;
    const float allowable = AllowableInteractionRatio;
    const grendolt::collAnchors* anchors = Pier ? Pier->Anchors().get() : nullptr;
    table.row = [allowable, anchors](const grendolt::cLoads& load) {
        const grendolt::cAnchorCapacity& c = require(load.GroupCapacity);
        // ACI 318 D.7: the sum of the ratios against the allowable interaction. A combination
        // not carried has none: its remark says why.
        const float sum = c.TensileInteractionRatio() + c.ShearInteractionRatio();
        const std::string notCarried = notCarriedText(anchors, load.ID);
        if (!notCarried.empty())
            return StrengthRow{NotCarried, tableNumber(allowable), {}, true, {}, notCarried};
        return StrengthRow{tableNumber(sum), tableNumber(allowable), {}, sum > allowable, {}, {}};
    };
    writeStrengthTable(*this, table, Loads, Sheet, CurrentRow, EndRow, false);
    return true;
}

namespace {

// The longest line of a note, in characters: that of the notes' own sentences.
constexpr std::size_t kNoteLineLength = 114;

// The text in lines of at most the length given, broken between words.
std::vector<std::string> wrappedText(const std::string& text, std::size_t length) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && line.size() + 1 + word.size() > length) {
            lines.push_back(line);
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

bool clsExcelReport::WriteStrengthNotes(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    auto next = [&] { step([&] { CurrentRow = reportRow(CurrentRow + 1); }); };
    auto sentence = [&](const char* column, const std::string& text) {
        putValue(Sheet, cellAt(column, CurrentRow), CellInput::literalText(text));
    };
    // An option that cannot be read counts as not chosen.
    bool tension = false;
    bool shear = false;
    step([&] { tension = require(Pier->Anchors()).ConsiderTensileReinf; });
    step([&] { shear = require(Pier->Anchors()).ConsiderShearReinf; });

    next();
    sentence("A", "Note: ");
    sentence("B", "Group capacities include seismic risk factor where required.");
    const std::pair<bool, const char*> reinforcement[] = {
        {tension, "Reinforcement is assumed to resist tension and therefore it must be designed "
                  "appropriately to resist tensile forces"},
        {shear, "Reinforcement is assumed to resist shear and therefore it must be designed "
                "appropriately to resist shear forces"}};
    for (const auto& [chosen, text] : reinforcement) {
        if (!chosen)
            continue;
        next();
        sentence("B", text);
        next();
        sentence("B", "resulting from the governing mode of failure.");
    }
    // Why a combination fails whatever its strengths, or takes none of a moment: each note in
    // lines no longer than the sentences above.
    std::vector<std::string> notes;
    step([&] { notes = require(Pier->Anchors()).NumberedLoadSharingNotes(); });
    for (const std::string& note : notes)
        for (const std::string& part : wrappedText(note, kNoteLineLength)) {
            next();
            sentence("B", part);
        }
    next();
    WriteUserValueMark(Sheet, CurrentRow, "A", UserValueMark);
    sentence("B", " indicates user specified value or a value based on user selection of "
                  "uncracked/cracked concrete section.");
    next();
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
