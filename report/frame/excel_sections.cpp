// The frame sections of the workbook report: the header block, the project information, the
// member properties, the anchor information and options, and the load tables.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"
#include "report/frame/report_definitions.h"

#include <algorithm>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::CellArray;
using platform::CellInput;
using platform::Worksheet;

namespace {

// The pattern of the member block's lengths.
constexpr const char* MemberValueFormat = "##0.00";

// Texts the person typed (names, descriptions, paths) stay texts, whatever they look like.
CellInput typed(const std::string& text) {
    // Left to itself, Excel would read a project number such as 0012 as the number 12 and a load
    // name such as 1-2 as a date. Use this for entered strings; fixed labels can go to putValue as
    // they are.
    return CellInput::literalText(text);
}

// A block of rows by 10 columns (A to J): size 8, not bold.
void plainList(Worksheet sheet, int firstRow, int rows) {
    // The outer step covers finding the range, the inner ones each setting, so the bold setting
    // does not depend on the size having been accepted.
    step([&] {
        platform::CellRange list = sheet.Range(cellAt("A", firstRow)).Resize(rows, 10);
        step([&] { list.Font().setSize(excel::FontSize); });
        step([&] { list.Font().setBold(false); });
    });
}

// Gives the words printed after "Anchor Type:". They are report text only; nothing here reads them
// back into a type.
std::string anchorTypeName(grendolt::cvAnchorType type) {
    switch (type) {
    case grendolt::cvAnchorType::HeadedBolt:
        return "Headed Bolt";
    case grendolt::cvAnchorType::HeadedStud:
        return "Headed Stud";
    case grendolt::cvAnchorType::HookedBolt:
        return "Hooked Bolt";
    case grendolt::cvAnchorType::PostInstalledMechanical:
        return "Post-installed Mechanical";
    case grendolt::cvAnchorType::PostInstalledBonded:
        return "Post-installed Bonded";
    }
    // Reached when the value matches no case above. WriteAnchorInformation tests for the empty
    // string and then leaves the type cell unwritten.
    return {};
}

// A steel designation that is only a number shows in the table's number pattern; any other
// text as it is.
std::string designationText(const std::string& steel) {
    // A steel entered as "36" goes through tableNumber, while "Grade B" does not parse and comes
    // back unchanged. AnchorTableExtraLines measures the result of this same function, so the
    // lines it counts are those of the text the table really holds.
    if (const auto number = platform::parseNumber(steel))
        return tableNumber(*number);
    return steel;
}

} // namespace

// Fills rows 1 to 5 from one list of cells, then wraps the two long texts and draws the frame.
// Besides the sheet it leaves HeaderExtraLines behind, the number of lines by which rows 2 and 3
// outgrow a single line each.
void clsExcelReport::WriteReportHeader(Worksheet Sheet) {
    // The clock is read once, so that the date in G1 and the time in I1 belong to the same moment
    // even when the report is written around midnight.
    const ReportDate now = reportClock()();
    // One entry for each header cell. An empty alignment means that the cell keeps the alignment
    // it already has, which is different from asking for Left.
    struct HeaderCell {
        const char* address;
        CellInput value;
        std::optional<CellAlignment> alignment;
    };
    // Labels and values are separate entries, each with its own address. "Engineer:" and
    // "Checker:" have no value entry, so G3 and I3 are not filled here. C2 and C3 must stay the
    // cells of the name and the description, because the wrapping below merges from column C.
    const HeaderCell cells[] = {
        {"A1", "Corvalin Kelvarin Report", {}},
        {"D1", "Version:", CellAlignment::Right},
        {"E1", typed(Version), {}},
        {"F1", "Date:", CellAlignment::Right},
        {"G1", platform::CellDateTime::date(now.year, now.month, now.day), CellAlignment::Right},
        {"H1", "Time", CellAlignment::Right},
        // From the left of its cell, beside "Time", clear of the frame's right edge.
        {"I1", platform::CellDateTime::time(now.hour, now.minute, now.second), CellAlignment::Left},
        {"A2", "Project Name", CellAlignment::Left},
        {"C2", typed(ProjectName), CellAlignment::Left},
        {"F2", "Project No.", CellAlignment::Right},
        {"G2", typed(ProjectNumber), CellAlignment::Right},
        {"A3", "Project Description", {}},
        {"C3", typed(ReportTitle), {}},
        {"F3", "Engineer:", CellAlignment::Right},
        {"H3", "Checker:", CellAlignment::Right},
        {"A5", "File Path", {}},
        {"C5", typed(DesignFilePath), {}},
    };
    // This loop has to run before the merge below: a merged range shows the content of its upper
    // left cell, here C2 or C3, and D and E hold nothing that could be lost.
    for (const HeaderCell& cell : cells) {
        putValue(Sheet, cell.address, cell.value);
        boldCell(Sheet, cell.address);
        if (cell.alignment)
            alignCell(Sheet, cell.address, *cell.alignment);
    }
    // The project name and the description read whole in C to E, before "Project No." and
    // "Engineer:": wrapped there, each row as tall as its lines, which every page counts. Their
    // letters are bold, about a tenth wider than the regular ones measured.
    HeaderExtraLines = 0;
    // The count was just set to zero, so writing the header a second time does not add to the
    // earlier result. The pairs hold pointers to the members, which spares a copy of each text.
    for (const auto& [row, text] : {std::pair<int, const std::string*>{2, &ProjectName},
                                    std::pair<int, const std::string*>{3, &ReportTitle}}) {
        step([&] {
            // The text is measured in regular letters, so the room is made smaller instead of the
            // text wider: a room of 110 counts as 100. Without this a bold line could break
            // earlier than counted and its last line would be cut off.
            constexpr double boldWidening = 1.1;
            const std::string at = std::to_string(row);
            platform::CellRange cells = Sheet.Range("C" + at + ":E" + at);
            cells.setMergeCells(true);
            cells.setWrapText(true);
            const int lines =
                platform::wrappedLineCount(*text, textRoom(3, 3) / boldWidening, FontSize);
            // Excel does not fit a row's height to wrapped text in merged cells, so the height is
            // set by hand. A text of three lines gets three standard heights; a text of one line
            // leaves the row alone.
            if (lines > 1)
                Sheet.Range("C" + at).setRowHeight(Sheet.StandardHeight() * lines);
            // Only lines beyond the first are extra, since the row itself is counted anyway. A
            // name of three lines and a description of two give 0 + 2 = 2, then 2 + 1 = 3.
            HeaderExtraLines = reportRow(HeaderExtraLines + lines - 1);
        });
    }
    // The labels of a row that a long name makes taller stand beside its first line.
    step([&] { Sheet.Range("A2:I3").setVerticalAlignment(platform::CellVerticalAlignment::Top); });
    // The frame is taken from the application's selection, so the Select must come first, and
    // Sheet has to be the active sheet, as Excel selects cells only there. One border runs around
    // all five rows; the cells inside get no lines.
    step([&] {
        Sheet.Range("A1:I5").Select();
        platform::CellRange frame = ExcelApp->Selection();
        using platform::BorderEdge;
        using platform::BorderLineStyle;
        for (BorderEdge edge : {BorderEdge::DiagonalDown, BorderEdge::DiagonalUp})
            step([&] { frame.Borders(edge).setLineStyle(BorderLineStyle::None); });
        // Style, weight and color are set in separate steps for each edge, so one refused setting
        // does not cost the rest of the frame.
        for (BorderEdge edge :
             {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right}) {
            step([&] { frame.Borders(edge).setLineStyle(BorderLineStyle::Continuous); });
            step([&] { frame.Borders(edge).setWeight(platform::BorderWeight::Medium); });
            step([&] { frame.Borders(edge).setColorIndex(platform::ColorIndexAutomatic); });
        }
        for (BorderEdge edge : {BorderEdge::InsideVertical, BorderEdge::InsideHorizontal})
            step([&] { frame.Borders(edge).setLineStyle(BorderLineStyle::None); });
    });
}

// CurrentRow is not read here, because the block has a fixed place. Both row arguments are only
// set at the end, and the return value is true in every case.
bool clsExcelReport::WriteProjectInformation(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    // The block always stands in rows 6 to 23, below the header. Its title row is as tall as
    // two, so that the title stands clear of the header's frame right above it.
    WriteSectionTitle(Sheet, "A", "6", "PROJECT INFORMATION");
    step([&] { Sheet.Range("A6").setRowHeight(Sheet.StandardHeight() * 2); });
    // The order decides the rows: name in 8, number in 9, client in 10, location in 11. The
    // wrapping and the top alignment below name these four rows outright, so a fifth entry needs
    // both changed, and the row 13 titles leave room for just one more.
    const std::pair<const char*, std::string> texts[] = {{"Name:", ProjectName},
                                                         {"Number:", ProjectNumber},
                                                         {"Client:", ProjectClient},
                                                         {"Location:", ProjectLocation}};
    int row = 8;
    for (const auto& [label, value] : texts) {
        putValue(Sheet, cellAt("A", row), label);
        boldCell(Sheet, cellAt("A", row));
        putValue(Sheet, cellAt("D", row), typed(value));
        // Only the name and the number, rows 8 and 9, are aligned explicitly. The client and the
        // location keep the alignment of their cells.
        if (row <= 9)
            alignCell(Sheet, cellAt("D", row), CellAlignment::Left);
        ++row;
    }
    // A long name, number, client or location wraps within D to I rather than running off the
    // page, its row as tall as its lines, its label beside the first line.
    WrapTableTexts(Sheet, 8, 4, {{4, 6}});
    step([&] { Sheet.Range("A8:I11").setVerticalAlignment(platform::CellVerticalAlignment::Top); });

    // Three title and value pairs share row 13: A with C, E with F, and H with I. The values are
    // set to the report's font size one by one.
    WriteSectionTitle(Sheet, "A", "13", "DESIGN CODE:");
    step([&] { Sheet.Range("C13").Font().setSize(excel::FontSize); });
    putValue(Sheet, "C13", typed(DesignCode));
    WriteSectionTitle(Sheet, "E", "13", "INPUT UNITS: ");
    alignCell(Sheet, "E13", CellAlignment::Right);
    putValue(Sheet, "F13", unitSystemName(InputUnitSystem));
    step([&] { Sheet.Range("F13").Font().setSize(excel::FontSize); });
    WriteSectionTitle(Sheet, "H", "13", "OUTPUT UNITS: ");
    alignCell(Sheet, "H13", CellAlignment::Right);
    putValue(Sheet, "I13", unitSystemName(OutputUnitSystem));
    step([&] { Sheet.Range("I13").Font().setSize(excel::FontSize); });

    // Fills rows 15 to 23 of the same fixed block, which is why it takes no row arguments.
    WriteMaterialParameters(Sheet);
    // The last row of the block is 23; three more give 26, the row where the next section puts its
    // title.
    EndRow = 23 + 3;
    CurrentRow = EndRow;
    return true;
}

// Two halves stand side by side: concrete and reinforcing steel from column A, anchors and rebar
// from column G. The labels are written outside the steps and each value inside its own, so a
// label does not depend on its value being readable. The row numbers are literal and must stay
// within 15 to 23, the rows WriteProjectInformation reserves.
void clsExcelReport::WriteMaterialParameters(Worksheet Sheet) {
    const UnitLabels& units = InputUnitLabels();
    WriteSectionTitle(Sheet, "A", "15", "CONCRETE PARAMETERS");
    putValue(Sheet, "A17", "Compressive Strength  " + units.Stress);
    // The strength is written as the model holds it. No conversion happens here; the label beside
    // it takes its unit from the input units.
    step([&] {
        putValue(Sheet, "D17", platform::floatText(require(Pier->Concrete()).CompressiveStrength));
    });
    putValue(Sheet, "A18", "Unit Weight  " + units.UnitWeight);
    step(
        [&] { putValue(Sheet, "D18", platform::floatText(require(Pier->Concrete()).UnitWeight)); });
    // D17 is the strength the design used; say so when it is not the one entered.
    step([&] {
        // Row 19 is free for the note, between the unit weight in 18 and the next title in 20. An
        // empty note writes nothing, so the row then stays blank.
        const std::string note = require(Pier->Concrete()).CompressiveStrengthLimitNote();
        if (!note.empty())
            putValue(Sheet, "A19", note);
    });
    WriteSectionTitle(Sheet, "A", "20", "REINFORCING STEEL PARAMETERS");
    putValue(Sheet, "A22", "Yield Strength  " + units.Stress);
    step([&] {
        putValue(Sheet, "D22", platform::floatText(require(Pier->Reinforcement).YieldStrength));
    });

    // Both strengths come from Item(1) of the anchor group, which stands for the whole group here.
    // The unit in the two labels is fixed text and, unlike the concrete labels, does not follow
    // the input units.
    WriteSectionTitle(Sheet, "G", "15", "ANCHOR PARAMETERS");
    putValue(Sheet, "G17", "Yield Strength  (ksi)");
    step([&] {
        putValue(Sheet, "I17", require(require(Pier->Anchors()).Item(1)).YieldStrength);
        Sheet.Range("I17").setNumberFormat("0.00");
    });
    putValue(Sheet, "G18", "Tensile Strength  (ksi)");
    step([&] {
        putValue(Sheet, "I18", require(require(Pier->Anchors()).Item(1)).TensileStrength);
        Sheet.Range("I18").setNumberFormat("0.00");
    });
    WriteSectionTitle(Sheet, "G", "20", "REBAR PARAMETERS");
    putValue(Sheet, "G22", "Longitudinal Bar Size");
    step([&] {
        const grendolt::cReinforcement& bars = require(Pier->Reinforcement);
        // Bar sizes are shown only when the reinforcement parameters are enabled. Otherwise I22
        // stays empty beside its label, and I23 below follows the same rule.
        if (bars.EnableReinfParameters) {
            putValue(Sheet, "I22", bars.LogitudinalBarSize);
            Sheet.Range("I22").setNumberFormat("0");
        }
    });
    putValue(Sheet, "G23", "Tie Bar Size");
    step([&] {
        const grendolt::cReinforcement& bars = require(Pier->Reinforcement);
        if (bars.EnableReinfParameters) {
            putValue(Sheet, "I23", bars.TieBarSize);
            Sheet.Range("I23").setNumberFormat("0");
        }
    });
}

// Lays out the title in row T, the table header at T + 2 and ten data rows from T + 4. With T = 26
// the header is row 28 and the data run from row 30 to 39. The labels go to column B and the
// values, gathered by FillMemberPropertyValues, to column E.
bool clsExcelReport::WriteMemberProperties(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    // The rows of the member table: an empty first row, shape, height, width, length, the
    // concrete condition and the four edge distances.
    constexpr int MemberRows = 10;
    // The comparison with the design code is exact. For any other text the four symbols stay
    // empty, and the edge labels print without a symbol but with their unit.
    std::array<std::string, 4> edge; // first to fourth edge symbol
    if (DesignCode == "ACI 318 - 2002")
        edge = {"C1", "C2", "C3", "C4"};
    else if (DesignCode == "ACI 318 - 2005" || DesignCode == "ACI 318 - 2008")
        edge = {"Ca1", "Ca2", "Ca3", "Ca4"};
    const std::string length = OutputUnitLabels().Length;

    // The starting row is kept apart because CurrentRow moves during the method, while
    // AdvanceRowAfterTable still needs to know where the table began.
    const Row T = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(T), "CONCRETE MEMBER PROPERTIES");
    step([&] {
        CurrentRow = reportRow(T + 2);
        Row columns = 10;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    const int R0 = T + 4;
    step([&] { CurrentRow = reportRow(R0); });

    // Stays empty if the shape cannot be read. An empty optional equals none of the shapes, so the
    // width and length labels are then empty too and their rows get no label.
    std::optional<grendolt::cvShape> shape;
    step([&] { shape = require(Pier->Geometry()).Shape(); });
    using grendolt::cvShape;
    std::string widthLabel;
    if (shape == cvShape::Rectangular)
        widthLabel = "Member Width  " + length;
    else if (shape == cvShape::Circular)
        widthLabel = "Member Diameter  " + length;
    else if (shape == cvShape::Octagonal)
        widthLabel = "Member O/O Octagon Length  " + length;
    const std::string edgeLabel = "Tension Edge Distance ";
    // The position of a label fixes its row and must match FillMemberPropertyValues: labels[i]
    // belongs to values(i + 1, 1), as the cell array counts from 1. The member height is labels[2]
    // and values(3, 1), both on row R0 + 2. The edge distances run first, third, second, fourth in
    // both places; changing the order in one alone would put a distance beside the wrong symbol.
    const std::string labels[MemberRows] = {
        "",
        "Member Shape",
        "Member Height (Thickness)  " + length,
        widthLabel,
        shape == cvShape::Rectangular ? "Member Length  " + length : std::string(),
        "Concrete Condition",
        edgeLabel + edge[0] + "  " + length,
        edgeLabel + edge[2] + "  " + length,
        edgeLabel + edge[1] + "  " + length,
        edgeLabel + edge[3] + "  " + length};
    for (int i = 0; i < MemberRows; ++i) {
        // Rows without a label (the first, and the shape rows another shape has not) stay empty.
        if (!labels[i].empty() || i == 0)
            putValue(Sheet, cellAt("B", R0 + i), typed(labels[i]));
    }
    plainList(Sheet, R0 - 2, MemberRows);

    CellArray values(MemberRows, 1);
    FillMemberPropertyValues(values);
    // The column is written as one block, so its size must equal that of the array. The number
    // pattern and right alignment apply to all ten rows; the texts among them, such as the shape,
    // are only aligned by it.
    step([&] {
        platform::CellRange block = Sheet.Range(cellAt("E", R0)).Resize(MemberRows, 1);
        excel::formatBlock(block, CellAlignment::Right, false, MemberValueFormat);
        block.setValue(values);
    });
    AdvanceRowAfterTable(CurrentRow, EndRow, T, MemberRows, 0);
    return true;
}

// Fills the single column that WriteMemberProperties writes beside its labels. Geometry and anchor
// group are read in separate steps, so the edge distances do not depend on the geometry being
// there. Entries that a shape does not use are not assigned.
void clsExcelReport::FillMemberPropertyValues(CellArray& values) {
    using grendolt::cvShape;
    // Each length as the block prints it, two decimals: the cell holds what the page shows (a
    // bolt circle's edge distance of 22.248596 in is 22.25).
    const auto shown = [](double length) {
        // The length is rounded by turning it into text and then read back, so the cell receives a
        // number and not a string.
        return platform::val(platform::formatNumber(length, MemberValueFormat));
    };
    values(1, 1) = typed("");
    step([&] {
        const grendolt::cGeometry& member = require(Pier->Geometry());
        // The entries set for each shape follow the labels: all three known shapes fill row 4, but
        // only a rectangular member has a length for row 5. A new shape needs a case here and a
        // width label in WriteMemberProperties.
        switch (member.Shape()) {
        case cvShape::Rectangular:
            values(2, 1) = "Rectangular";
            values(4, 1) = shown(member.Width());
            values(5, 1) = shown(member.Length());
            break;
        case cvShape::Circular:
            values(2, 1) = "Circular";
            // The model holds a radius while the label says diameter, hence the doubling: a radius
            // of 18 is shown as 36.
            values(4, 1) = shown(2 * member.Radius());
            break;
        case cvShape::Octagonal:
            values(2, 1) = "Octagonal";
            values(4, 1) = shown(member.Width());
            break;
        default:
            break;
        }
        // The height applies to every shape, so it stands outside the switch and is filled even
        // when the shape is none of the three.
        values(3, 1) = shown(member.Height);
    });
    // C3 comes before C2 on purpose of the row order: the labels list the edges as first, third,
    // second, fourth.
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        values(6, 1) = group.IsConcreteUncracked ? "Uncracked" : "Cracked";
        values(7, 1) = shown(group.TensileC1());
        values(8, 1) = shown(group.TensileC3());
        values(9, 1) = shown(group.TensileC2());
        values(10, 1) = shown(group.TensileC4());
    });
}

// Counted from the title row s, the anchor type stands at s + 2, the three header lines at s + 4
// to s + 6 and the anchors from s + 8. For s = 40 these are rows 42, 44 to 46, and 48 onwards.
bool clsExcelReport::WriteAnchorInformation(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int s = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(s), "ANCHOR INFORMATION");
    putValue(Sheet, cellAt("A", s + 2), "Anchor Type:");
    // One type is printed for the whole group, that of Item(1).
    step([&] {
        const std::string type =
            anchorTypeName(require(require(Pier->Anchors()).Item(1)).AnchorType);
        if (!type.empty())
            putValue(Sheet, cellAt("D", s + 2), type);
    });
    const std::pair<const char*, const char*> first[] = {{"C", "Steel"},
                                                         {"E", "Coordinates"},
                                                         {"G", "Embedment"},
                                                         {"H", "Resists"},
                                                         {"I", "Resists"}};
    for (const auto& [column, text] : first)
        putValue(Sheet, cellAt(column, s + 4), text);
    const std::pair<const char*, const char*> second[] = {
        {"A", "ID"}, {"B", "Description"}, {"C", "Designation"}, {"D", "Diameter"}, {"E", "X"},
        {"F", "Z"},  {"G", "Depth"},       {"H", "Tension"},     {"I", "Shear"}};
    for (const auto& [column, text] : second)
        putValue(Sheet, cellAt(column, s + 5), text);
    // Only the four length columns, diameter, X, Z and depth, carry a unit in the third header
    // line. It is the input unit, as the values are written without conversion.
    const std::string length = InputUnitLabels().Length;
    for (const char* column : {"D", "E", "F", "G"})
        putValue(Sheet, cellAt(column, s + 6), length);
    // Four rows are formatted although three hold text: the fourth, s + 7, is the empty row
    // between the header and the first anchor.
    step([&] {
        platform::CellRange header = Sheet.Range(cellAt("A", s + 4)).Resize(4, 10);
        excel::formatBlock(header, CellAlignment::Center, true);
    });
    step([&] {
        CurrentRow = reportRow(s + 6);
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });

    const int d = s + 8;
    // Declared outside the step because the row advance at the end needs it. If the group cannot
    // be read, it stays 0 and the section still ends in an orderly way.
    long n = 0;
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        n = group.Count();
        CellArray values(static_cast<int>(n), excel::TableColumns);
        for (const auto& anchor : group) {
            // An anchor whose ID names no row of the table is left out.
            step([&] {
                const grendolt::cAnchor& a = require(anchor);
                // The row is the anchor's ID, not its place in the loop, so the table is in ID
                // order whatever the order of the group. IDs from 1 to n fit. With three anchors
                // numbered 1, 2 and 5, the last finds no row and row 3 stays blank; of two anchors
                // with the same ID, the later one overwrites the earlier.
                const int row = a.ID;
                values(row, 1) = a.ID;
                values(row, 2) = typed(a.Description);
                values(row, 3) = designationText(a.SteelType);
                values(row, 4) = tableNumber(a.Diameter);
                values(row, 5) = tableNumber(a.X);
                values(row, 6) = tableNumber(a.Z);
                values(row, 7) = tableNumber(a.EmbedmentDepth);
                values(row, 8) = a.HasTension ? "Y" : "N";
                values(row, 9) = a.HasShear ? "Y" : "N";
            });
        }
        platform::CellRange block =
            Sheet.Range(cellAt("A", d)).Resize(static_cast<int>(n), excel::TableColumns);
        excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
        block.setValue(values);
        // These exceptions must follow the formatting of the whole block, which would otherwise
        // put the IDs back to the right in the table's number pattern.
        step([&] {
            platform::CellRange ids = block.Resize(static_cast<int>(n), 1);
            ids.setHorizontalAlignment(CellAlignment::Center);
            ids.setNumberFormat("0");
        });
        step([&] {
            Sheet.Range(cellAt("B", d))
                .Resize(static_cast<int>(n), 1)
                .setHorizontalAlignment(CellAlignment::Left);
        });
        // The description and the steel designation read whole, each in its column.
        WrapTableTexts(Sheet, d, static_cast<int>(n), {{2, 1}, {3, 1}});
    });
    // Unlike the other tables of this report section, this one asks for a gap of its own,
    // AnchorTableGap.
    AdvanceRowAfterTable(CurrentRow, EndRow, s, static_cast<std::int32_t>(n), AnchorTableGap);
    return true;
}

// Tells how many lines the anchor table needs beyond one for each anchor. The columns and widths
// measured here, 2 and 3 with one column each, must stay the same as those WriteAnchorInformation
// passes to WrapTableTexts.
long long clsExcelReport::AnchorTableExtraLines() {
    long long extra = 0;
    step([&] {
        // Description and steel share a row, so only the taller one counts: three lines and two
        // lines give max(3, 2) - 1 = 2 extra. Null entries add nothing.
        for (const auto& anchor : require(Pier->Anchors()))
            if (anchor)
                extra += std::max(textLines(anchor->Description, 2, 1),
                                  textLines(designationText(anchor->SteelType), 3, 1)) -
                         1;
    });
    return extra;
}

// Built like the member table: the title at T, the header at T + 2, the options from T + 4, labels
// in column B and values in column E. With T = 60 the first option stands in row 64.
bool clsExcelReport::WriteAnchorOptions(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const Row T = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(T), "ANCHOR OPTIONS");
    step([&] {
        CurrentRow = reportRow(T + 2);
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    const int R0 = T + 4;
    step([&] { CurrentRow = reportRow(R0); });
    // AnchorOptionCount has to agree with the labels and with the values assigned below. If it
    // were raised without a new label, the last pointers of the array would be null and would be
    // passed to putValue.
    constexpr int options = AnchorOptionCount;
    static const char* const labels[options] = {"Ductility in Tension:",
                                                "Ductility in Shear:",
                                                "Reinforcement to resist Tension:",
                                                "Reinforcement to resist Shear:",
                                                "Built-up Grout Pad used:",
                                                "Seismic Risk:",
                                                "Consider 0.4 factor in lieu of ductility:",
                                                "Interaction Ratio:",
                                                "User-provided Tensile Group Area:",
                                                "User-provided Shear Group Area:",
                                                "Anchors rigidly connected to attachment:",
                                                "Consider shear break out:",
                                                "Bolt Bearing Area:",
                                                "User-provided Steel Element Load Factor:"};
    for (int i = 0; i < options; ++i)
        putValue(Sheet, cellAt("B", R0 + i), labels[i]);
    step([&] { CurrentRow = reportRow(R0 + options - 1); });
    plainList(Sheet, R0 - 2, options);

    // The array is created outside the step that fills it, so the block is formatted and written
    // with whatever could be read. values(i + 1, 1) belongs to labels[i]; an option inserted in
    // one list has to be inserted in the other.
    CellArray values(options, 1);
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        values(1, 1) = group.ConsiderTensileDuctility;
        values(2, 1) = group.ConsiderShearDuctility;
        values(3, 1) = group.ConsiderTensileReinf;
        values(4, 1) = group.ConsiderShearReinf;
        values(5, 1) = group.BuiltUpGroutPadUsed;
        // Seismic risk: none, intermediate or high; any other value is left blank.
        const float risk = group.SeismicRiskFactor;
        // The comparison is exact, so a factor of 1.5 leaves both the risk and the 0.4 factor row
        // blank. With no seismic risk the 0.4 factor shows "No" whatever its flag says.
        if (risk == 0) {
            values(6, 1) = "NONE";
            values(7, 1) = "No";
        } else if (risk == 1 || risk == 2) {
            values(6, 1) = risk == 1 ? "INTERMEDIATE" : "HIGH";
            values(7, 1) = group.ConsiderSeismicFactorForDuctility ? "Yes" : "No";
        }
        // This is the one option that is not read from the anchor group.
        values(8, 1) = AllowableInteractionRatio;
        values(9, 1) = group.UserTensileGroupArea;
        values(10, 1) = group.UserShearGroupArea;
        values(11, 1) = group.AnchorsRigidlyConnected;
        values(12, 1) = group.ConsiderShearBreakOut;
        // The bearing area needs the first anchor itself, so it has its own step: if that anchor
        // is missing, only this row stays blank and the load factor after it is still filled.
        step([&] { values(13, 1) = require(group.Item(1)).BearingArea; });
        // No factor given (0) or one below 1 counts as 1.
        values(14, 1) = group.SteelElementLoadFactor >= 1 ? group.SteelElementLoadFactor : 1.0f;
    });
    step([&] {
        platform::CellRange block = Sheet.Range(cellAt("E", R0)).Resize(options, 1);
        excel::formatBlock(block, CellAlignment::Right, false, "##0.00");
        block.setValue(values);
    });
    AdvanceRowAfterTable(CurrentRow, EndRow, T, options, 0);
    return true;
}

// Shared by the three load sections, which differ only in the collection, the title and the
// caption of the name column. From the title row R, the captions stand at R + 2, the units at R +
// 3 and the loads from R + 5. For a null collection the title and captions are still written and
// the load count stays 0.
bool clsExcelReport::WriteLoadTable(const std::shared_ptr<grendolt::collLoads>& Loads,
                                    const std::string& Title, const std::string& Caption,
                                    Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int R = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(R), Title);
    step([&] { CurrentRow = reportRow(R + 2); });
    // Each shear is followed by the moment about the other axis. The units below and the value
    // columns 5 to 9 (E to I) repeat this order, so a column moved here must be moved in all three
    // places.
    const std::pair<const char*, std::string> labels[] = {{"A", Caption},   {"E", "Axial"},
                                                          {"F", "Shear X"}, {"G", "Moment Z"},
                                                          {"H", "Shear Z"}, {"I", "Moment X"}};
    for (const auto& [column, text] : labels)
        putValue(Sheet, cellAt(column, R + 2), text);
    step([&] { CurrentRow = reportRow(R + 3); });
    const UnitLabels& units = InputUnitLabels();
    const std::pair<const char*, std::string> captions[] = {{"E", units.Force},
                                                            {"F", units.Force},
                                                            {"G", units.Moment},
                                                            {"H", units.Force},
                                                            {"I", units.Moment}};
    for (const auto& [column, text] : captions)
        putValue(Sheet, cellAt(column, R + 3), text);
    step([&] {
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    step([&] { CurrentRow = reportRow(R + 5); });

    // Kept outside the step for the row advance below, which then counts 0 loads if the collection
    // cannot be read.
    long n = 0;
    step([&] {
        const grendolt::collLoads& loads = require(Loads);
        n = loads.Count();
        CellArray values(static_cast<int>(n), excel::TableColumns);
        for (const auto& item : loads) {
            // A load whose ID names no row of the table is left out.
            step([&] {
                const grendolt::cLoads& load = require(item);
                // As in the anchor table, the ID chooses the row. Loads with IDs 2 and 1 land in
                // the second and first row, and a repeated ID replaces the load written before it.
                const int row = load.ID;
                // Columns 2 to 4 are left unassigned, because the name runs across A to D.
                values(row, 1) = typed(combinationName(load));
                values(row, 5) = tableNumber(load.Axial);
                values(row, 6) = tableNumber(load.ShearX);
                values(row, 7) = tableNumber(load.MomentZ);
                values(row, 8) = tableNumber(load.ShearZ);
                values(row, 9) = tableNumber(load.MomentX);
            });
        }
        platform::CellRange block =
            Sheet.Range(cellAt("A", R + 5)).Resize(static_cast<int>(n), excel::TableColumns);
        excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
        block.setValue(values);
        // Comes after the block's right alignment, which would otherwise also hold for the names.
        step([&] {
            block.Resize(static_cast<int>(n), 1).setHorizontalAlignment(CellAlignment::Left);
        });
        // The names over the columns up to the first value, A to D.
        WrapTableTexts(Sheet, R + 5, static_cast<int>(n), {{1, LoadNameColumns}});
    });
    AdvanceRowAfterTable(CurrentRow, EndRow, R, static_cast<std::int32_t>(n), 0);
    return true;
}

bool clsExcelReport::WriteAppliedLoads(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    std::shared_ptr<grendolt::collLoads> loads;
    // The pointer is fetched in a step of its own. If that fails it stays null, and WriteLoadTable
    // still writes the section's headings.
    step([&] { loads = Pier->AppliedLoads; });
    return WriteLoadTable(loads, "APPLIED LOADS", "Load Case", Sheet, CurrentRow, EndRow);
}

bool clsExcelReport::WriteFactoredLoadCombinations(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    std::shared_ptr<grendolt::collLoads> loads;
    // Unlike the applied loads, which are a plain member of the model, the combinations come from
    // a call, so the step also covers whatever goes wrong inside it.
    step([&] { loads = Pier->UltimateLoads(); });
    return WriteLoadTable(loads, "FACTORED (ULTIMATE) LOAD COMBINATIONS", "Load Combination", Sheet,
                          CurrentRow, EndRow);
}

bool clsExcelReport::WriteUnfactoredLoadCombinations(Worksheet Sheet, Row& CurrentRow,
                                                     Row& EndRow) {
    std::shared_ptr<grendolt::collLoads> loads;
    // Same course as the factored combinations, with the allowable loads as the source.
    step([&] { loads = Pier->AllowableLoads(); });
    return WriteLoadTable(loads, "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS", "Load Combination",
                          Sheet, CurrentRow, EndRow);
}

} // namespace vantrel
