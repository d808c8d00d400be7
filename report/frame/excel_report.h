#pragma once
// clsExcelReport: the writer of the workbook report (the full and the summary kinds). The driver
// makes a new workbook, lays out its one sheet, writes the header block and then the sections in
// a fixed order, each by its Include flag, with page-fit tests and manual page breaks between
// them. The sections share the writer's state and its helpers; every section writes from
// CurrentRow and leaves CurrentRow and EndRow where the next may begin.
//
// A statement that fails (a spreadsheet call, an engine read) is passed over and the writer goes
// on with the next, as a report of what could be read is worth more than none. A section that
// fails or throws, or a report longer than a worksheet, ends the report: the person is told what
// and why, and the workbook is closed unsaved. A report written whole is saved beside the window
// and handed to the person (platform/workbook); one that cannot be saved is told with its file and
// the cause. The driver tells its progress section by section, then as the save goes, through the
// engine's progress (engine/model/run_progress.h).
//
// The frame sections live in report/frame, the capacity and strength tables in report/results,
// the basis equations and the notation in report/equations.

#include "report/equations/equation_references.h"
#include "report/frame/anchor_report.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grendolt {
class cAnchorCapacity;
class cLoads;
class collLoads;
class collStripResults;
class collShearBreakOutLoads;
} // namespace grendolt

namespace platform {
class CellArray;
class SpreadsheetApp;
class Workbook;
class Worksheet;
} // namespace platform

namespace vantrel {

class clsExcelReport : public IAnchorReport {
public:
    // Rows as far as a worksheet has them (1,048,576), and beyond, so that a report too long
    // for one is told rather than written over itself.
    using Row = std::int32_t;

    // Rows counted to a printed page, from the last manual page break; a page-fit test keeps
    // FitMargin rows to spare below a block, and a block after a break starts
    // RowsAboveBlockOnNewPage rows below it.
    static constexpr int RowsPerPage = 55;
    static constexpr int FitMargin = 3;
    static constexpr int RowsAboveBlockOnNewPage = 2;
    // Fixed print scale that keeps columns A to I on one page across on Letter and A4; fitting
    // to the page width would be overridden by the manual breaks.
    static constexpr int PrintScale = 90;
    static constexpr const char* SheetName = "Kelvarin Report";
    static constexpr const char* UnknownError =
        "There was an unknown error generating a report in Excel.";

    // Starts with every section but the two service-load ones, as the report object does: the
    // layout dialog leaves the sections it never lists (general input, plan view, diagrams) as
    // they start.
    clsExcelReport();

    // Writes the report into a new workbook; false when there is nothing to report (no design,
    // with a message), no spreadsheet could be started (quietly) or the report could not be
    // written whole or saved (with a message, and no workbook).
    bool GenerateReport() override;

    // ---- writer state, shared by the sections
    // The spreadsheet while the driver runs (the sections ask it for the selection, the page
    // setup its inches); dropped at the driver's end, which saves the workbook.
    std::shared_ptr<platform::SpreadsheetApp> ExcelApp;
    Row PageCount = 0;
    Row LastPageBreakRow = 0;
    // The lines beyond one that wrapped rows on the page begun at LastPageBreakRow take: the
    // page-fit tests count them as rows.
    Row PageExtraLines = 0;
    // The lines beyond one that the header's wrapped project description takes, printed at the
    // top of every page: the page-fit tests count them on every page.
    Row HeaderExtraLines = 0;
    std::string PhiSymbol;
    std::string UserValueMark;
    std::string EdgeC1Symbol;
    std::string EdgeC2Symbol;
    std::string EdgeC1SquaredText;
    // The psi labels of the modification factors, the letter Y shown as psi in the Symbol font;
    // the bond's own (psi ed,Na, psi p,Na, psi g,Na) as the bonded anchor window names them.
    std::string PsiEcN, PsiEdN, PsiCN, PsiCP, PsiEcV, PsiEdV, PsiCV, PsiHV, PsiCpN, PsiPNa, PsiGNa,
        PsiEdNa, PsiEcNa;
    // The code equation or section printed beside each basis equation.
    EquationReferenceTable EquationReferences;
    Row GoverningTensionComb = 0;
    Row GoverningShearComb = 0;
    // Where the governing tension combination is not carried, the carried combinations whose
    // tension fails, each with tension lines of its own, and the one whose lines are being
    // written (0 while the governing combination's are).
    std::vector<long> CarriedFailingTensionCombs;
    long CarriedTensionComb = 0;

    // The strength tables' layout: the offset of the first heading row from a table's start,
    // the heading lines (the unit row the last), and the rows above the shear block's first
    // table (its title and the governing line).
    static constexpr int TensileStrengthHeadingRow = 5;
    static constexpr int ShearStrengthHeadingRow = 3;
    static constexpr int CombinedStrengthHeadingRow = 3;
    static constexpr int StrengthHeadingLines = 4;
    static constexpr int ShearStrengthLeadRows = 5;
    // The printed rows of a strength table from its start to the empty row that closes its body.
    static constexpr long long StrengthTableRows(int HeadingRow, int HeadingLines,
                                                 long long Combinations) {
        return HeadingRow + HeadingLines + Combinations + 2;
    }
    // The printed rows of a group shear breakout table of one direction: the title and the
    // critical combination, the strip table of Strips rows and the combination table (Strips is
    // -2 when there is no strip list: the combination table follows the strip header).
    static constexpr long long ShearBreakoutTableRows(long long Strips, long long Combinations) {
        return Strips + Combinations + 16;
    }
    // The rows from a table's start to the next section's: its title and header, its Rows body
    // rows and Extra further rows, and a gap.
    static constexpr long long TableExtent(long long Rows, long long Extra = 0) {
        return Rows + Extra + 8;
    }
    // The anchor options: one line each.
    static constexpr int AnchorOptionCount = 14;
    // A blank row between the anchor table's last row and the options' title.
    static constexpr int AnchorTableGap = 1;
    // The columns a combination's name spans: A and B in the capacity and strength tables, A to
    // D in the load tables.
    static constexpr int NameColumns = 2;
    static constexpr int LoadNameColumns = 4;

    // ---- page layout and the shared helpers
    bool FormatPage(platform::Worksheet Sheet);
    // A page break at CurrentRow when RowsNeeded more rows below EndRow (and three to spare)
    // would pass the end of the page.
    void CheckPageFit(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow, Row RowsNeeded);
    // What a page-fit test measures before a block at CurrentRow (Rows its own measure, Extent
    // the rows from its start to the next block's) that the block closing its section group
    // follows (a page break comes after that one; ClosingRows its measure): both together when
    // they fit on one page, so that the closing block is not left alone on a page of its own;
    // else, or when the block begins its page's content anyway, the block.
    long long KeepWithClosingBlock(Row CurrentRow, long long Rows, long long Extent,
                                   long long ClosingRows) const;
    // A manual break above CurrentRow; the next block starts two rows below it.
    void InsertPageBreak(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // The plan picture (FilePath) with its top-left corner at A(CurrentRow).
    void InsertPlanView(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // Bold, size 10, blue title in the cell column & row.
    void WriteSectionTitle(platform::Worksheet Sheet, const std::string& Column,
                           const std::string& RowText, const std::string& Title);
    // Frames the unit row Row of a table header over Columns columns and formats the label row
    // above it; Row comes back one below the unit row.
    void FormatTableHeader(platform::Worksheet Sheet, Row& TableRow, Row& Columns);
    static void AdvanceRow(Row& TableRow, Row& Step);
    // Moves both cursors past a section that began at StartRow with Rows body rows and Extra
    // further rows, leaving a gap before the next section.
    static void AdvanceRowAfterTable(Row& CurrentRow, Row& EndRow, std::int32_t StartRow,
                                     std::int32_t Rows, std::int32_t Extra);
    // Removes the spare sheets, brings the report sheet to the front and shows the spreadsheet.
    void FinishWorkbook(std::shared_ptr<platform::SpreadsheetApp>& Application);

    // A text column of a table's body: from Column (1 for A) over Columns columns, merged into
    // one cell when more than one.
    struct TextColumn {
        int Column;
        int Columns;
    };
    // Wraps the texts of the columns in Rows body rows from FirstRow, so that each reads whole in
    // print: a row is made as tall as its longest text needs, and its lines beyond one counted on
    // the page. Returns those lines.
    long long WrapTableTexts(platform::Worksheet Sheet, int FirstRow, int Rows,
                             std::initializer_list<TextColumn> Columns);
    // The lines beyond one that the names of the resolved factored combinations take in the
    // capacity and strength tables; 0 when they cannot be read.
    long long NameExtraLines();

    // ---- frame sections (report/frame)
    void WriteReportHeader(platform::Worksheet Sheet);
    bool WriteProjectInformation(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteMemberProperties(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteAnchorInformation(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteAnchorOptions(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteAppliedLoads(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteFactoredLoadCombinations(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // Built for completeness: the driver has no flag that calls it.
    bool WriteUnfactoredLoadCombinations(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);

    // ---- capacity and strength tables (report/results)
    bool WriteIndividualCapacities(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // The group capacity tables, one per failure mode; false, after a message, when the factored
    // combinations cannot be counted.
    bool WriteGroupCapacities(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupTensionSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupTensionPullout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    void WriteGroupPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // The shear breakout tables along X and Z, for grid and user patterns (whose strips the
    // engine evaluates); nothing for circular and octagonal ones.
    void WriteGroupShearBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // StripResultsName "GroupStripXResults" or "GroupStripZResults" chooses the direction.
    void WriteGroupShearBreakoutDirection(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow,
                                          const grendolt::collShearBreakOutLoads& BreakoutResults,
                                          const std::string& StripResultsName);
    // The strip table of a shear breakout table begun at R: the strips of the critical
    // combination K (N of them, -2 without a strip list), each with its own strength and its
    // share of the shear.
    void WriteBreakoutStripTable(platform::Worksheet Sheet, Row& CurrentRow, int R, int K, int N,
                                 const grendolt::collStripResults* Critical, bool AlongX);
    // The combination table of a shear breakout table from row S: the group's values of each
    // combination in the direction.
    void WriteBreakoutCombinationTable(platform::Worksheet Sheet, Row& CurrentRow, int S,
                                       const grendolt::collShearBreakOutLoads& BreakoutResults,
                                       bool AlongX);
    // The four heading lines of that combination table from row S.
    void WriteBreakoutCombinationHeading(platform::Worksheet Sheet, Row& CurrentRow, int S,
                                         bool AlongX);
    // The rows of that combination table, one per combination, from row S + 5.
    void WriteBreakoutCombinationRows(platform::Worksheet Sheet, int S,
                                      const grendolt::collShearBreakOutLoads& BreakoutResults,
                                      bool AlongX);
    // The strength of the group under each combination in tension, in shear along X and Z and
    // combined, with "No Good" in red where a check fails; false, after a message, when the
    // factored combinations cannot be counted.
    bool WriteGroupStrength(const grendolt::collLoads* Loads, const std::string& Kind,
                            platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupTensileStrength(const grendolt::collLoads* Loads, const std::string& Kind,
                                   platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupShearStrength(const grendolt::collLoads* Loads, const std::string& Kind,
                                 platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupShearStrengthDirection(const std::string& Direction,
                                          const grendolt::collLoads* Loads, const std::string& Kind,
                                          platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteCombinedStrength(const grendolt::collLoads* Loads, const std::string& Kind,
                               platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteStrengthNotes(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);

    // ---- notation and basis equations (report/equations)
    // Fill the notation fields for DesignCode ("ACI 318 - 2002", "- 2005" or "- 2008", matched
    // exactly); any other edition leaves them as they were, PhiSymbol and UserValueMark aside.
    void SetNotation();
    void SetEquationReferences();
    void SetPsiLabels();
    // Writes a psi label (the Y shown as psi, its index as a subscript); with Groups non-zero a
    // row of up to four labels of five characters each.
    void WritePsiLabel(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                       const std::string& Text, Row Groups, Row Start, Row Length);
    void FormatSubscriptRun(platform::Worksheet Sheet, Row TableRow,
                            const std::string& ColumnLetter, Row Start, Row Length);
    void FormatSymbolRun(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                         Row Start, Row Length);
    void FormatPlainRun(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                        Row Start, Row Length);
    // Formats the character at Start of a written text as the phi symbol.
    void FormatPhiRun(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                      Row Start);
    // Formats the run as the phi symbol, then writes Text (PhiSymbol) into the cell.
    void WritePhiSymbol(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                        const std::string& Text, Row Start, Row Length);
    // Colour as &HBBGGRR (red 255).
    void SetFontColor(platform::Worksheet Sheet, Row TableRow, const std::string& ColumnLetter,
                      long Colour);
    // Writes Text (UserValueMark) red and bold.
    void WriteUserValueMark(platform::Worksheet Sheet, Row TableRow,
                            const std::string& ColumnLetter, const std::string& Text);
    // The engine's own classification of a combination by its description and the design's
    // seismic risk (collAnchors::SeismicRiskFactor).
    static bool IsShortTermOrSeismicCombination(const std::string& Description, float SeismicRisk);
    static bool IsSeismicCombination(const std::string& Description, float SeismicRisk);

    bool WriteIndividualBasis(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisTensionSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisPullout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteBasisPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    // The basis of the group capacities: the governing combination's lines in tension (which
    // set GoverningTensionComb) and in shear (GoverningShearComb).
    bool WriteGroupBasis(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisTensionSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisNextCarriedTension(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisPullout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);
    bool WriteGroupBasisPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow);

private:
    // The lines beyond one that the anchors' descriptions and designations take in their table.
    long long AnchorTableExtraLines();
    // The project information's material blocks (rows 15 to 23): concrete and reinforcing steel
    // on the left, anchor and rebar on the right.
    void WriteMaterialParameters(platform::Worksheet Sheet);
    // The member table's values, one per row: shape, height, width, length, the concrete
    // condition and the four tension edge distances.
    void FillMemberPropertyValues(platform::CellArray& values);
    // The driver's steps: the section groups in their order, each section run so that one that
    // throws is passed over, a manual break before a group that does not start a fresh page, and
    // a page-fit test of a block of Rows rows. A section group is false when a section failed
    // and the report ends.
    // False when the report cannot be written whole, with Unwritten saying why.
    bool WriteSections();
    bool WriteInputSections(Row& CurrentRow, Row& EndRow);
    bool WriteCapacitySections(Row& CurrentRow, Row& EndRow);
    bool WriteStrengthSections(Row& CurrentRow, Row& EndRow);
    bool RunSection(const char* Section, const std::function<bool(platform::Worksheet)>& Writer);
    // Whether the rows written before EndRow are all rows of the sheet.
    bool WithinSheet(Row EndRow);
    // Closes the workbook of a report not written whole, unsaved, and tells the person why.
    void AbandonReport(std::optional<platform::Workbook>& Book);
    // Why the report cannot be written whole ("its group anchor strength could not be
    // written"); empty while it can.
    std::string Unwritten;
    // A page that a break has just begun holds nothing yet and is not broken again: sections
    // left out would otherwise print pages with nothing but the header rows.
    bool FreshPage(Row CurrentRow) const;
    // Once a manual break has been made, each further section group starts a page of its own.
    void BreakBeforeSectionGroup(Row& CurrentRow, Row& EndRow);
    void FitOnPage(Row& CurrentRow, Row& EndRow, long long Rows);

    // The anchor that a mode of the single anchor is checked on (ACI 318 D.4.1), and its load.
    struct CheckedAnchor {
        std::int16_t grendolt::cAnchorCapacity::*id;
        float grendolt::cAnchorCapacity::*load;
    };
    // One table of the group capacity family: the title, the upper caption of column C, and the
    // nominal strength, phi and design strength of each combination; with NotApplicableWhenZero
    // a combination without the nominal strength shows N/A for both strengths. Where a mode is
    // checked on the most highly stressed anchor and some combination loads that anchor more
    // than the others or alone, two columns name it and its tension ("All" where several
    // anchors in tension share alike).
    void WriteGroupCapacityTable(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow,
                                 const std::string& Title, const std::string& Caption,
                                 float grendolt::cAnchorCapacity::*Strength,
                                 float grendolt::cAnchorCapacity::*Phi,
                                 float grendolt::cAnchorCapacity::*GroupStrength,
                                 float grendolt::cAnchorCapacity::*SeismicFactor,
                                 bool NotApplicableWhenZero = false,
                                 std::optional<CheckedAnchor> Anchor = std::nullopt);
    // The end of a group capacity table begun at T whose captions stand: the header frame, a
    // row per combination (Fill gives its columns from 3 on), and the row advance.
    void WriteCapacityRows(
        platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow, int T, int Columns,
        const std::function<void(const grendolt::cLoads&, platform::CellArray&, int)>& Fill);
    // A basis section: its title and "EQUATIONS" on its first row, the blocks one after the
    // other, the equation numbers formatted, and the rows advanced past it.
    using BasisBlock = bool (clsExcelReport::*)(platform::Worksheet, Row&, Row&);
    bool WriteBasisSection(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow,
                           const std::string& Title, const std::vector<BasisBlock>& Blocks);
    bool WriteLoadTable(const std::shared_ptr<grendolt::collLoads>& Loads, const std::string& Title,
                        const std::string& Caption, platform::Worksheet Sheet, Row& CurrentRow,
                        Row& EndRow);
};

} // namespace vantrel
