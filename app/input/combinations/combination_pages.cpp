/*
 * Shows a design's load combinations as a grid of factors, one row per combination and one column
 * per load case, and keeps the design record in step with it. One class serves both pages: kind_
 * picks the layout and the list worked on, and two derived classes add the pop-up menus. Loading
 * fills the grid from the record, or with defaults when there are no combinations. After that,
 * edits, clicks and commands read the whole grid back and recompute the combined values, which
 * must happen before the sketch is drawn from the designs. Combinations and cases count from 1;
 * grid row and column 0 hold captions.
 */
#include "app/input/combinations/combination_pages.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/shell_interface.h"
#include "app/input/load_sign_convention.h"
#include "app/input/loads/grid_page_support.h"
#include "app/input/loads/load_cases.h"
#include "app/input/pier_load_display.h"
#include "platform/grid/grid.h"
#include "platform/picture/picture.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace kelvarin::input {

namespace {

// Marks the clicked row; SetRowColorOnClick first paints the other rows white again.
constexpr platform::OleColour highlight = platform::rgb(0, 225, 225);
constexpr platform::OleColour white = platform::rgb(255, 255, 255);

constexpr int headerSize = 800;        // the header column's width and the header row's height
constexpr int minFactoredWidth = 1100; // the narrowest case column of the factored page
constexpr int factorDecimals = 4;

// A control's rectangle in twips on a page of the layout's design size; Form_Resize scales it to
// the real page.
struct Place {
    double left, top, width, height;
};

} // namespace

// What tells the two pages apart.
struct CombinationPage::Layout {
    const char* caption;
    const char* module;       // the page's name for the error reporter
    const char* actionModule; // the module name the add and delete report under
    const char* nodeCaption;  // its node in the explorer
    // In twips. Form_Resize divides the actual size by these, so they must not be zero.
    double pageWidth, pageHeight;
    Place grid, sketch;
    Place direction; // an empty place: no sign-convention picture
    // Also divides the grid height into row heights on the unfactored page, so it must not be
    // zero.
    int visibleRows;
    int widthMargin; // the room left beside the case columns at load
};

// The two tables are built once and returned by reference. The constructor already calls this,
// which works because kind_ is set in its initialiser list.
const CombinationPage::Layout& CombinationPage::layout() const {
    static const Layout unfactored{"Unfactored Load Combinations",
                                   "frmLoadComb",
                                   "frmAllComb",
                                   "Unfactored Load Combinations",
                                   7620,
                                   6720,
                                   {120, 120, 7335, 3135},
                                   {2280, 3480, 3135, 3135},
                                   {720, 4320, 1095, 1095},
                                   6,
                                   70};
    static const Layout factored{"Ultimate Load Combinations",
                                 "frmUltComb",
                                 "frmUltComb",
                                 "Factored Load Combinations",
                                 7620,
                                 8235,
                                 {120, 120, 7335, 4575},
                                 {2160, 4920, 3135, 3135},
                                 {0, 0, 0, 0},
                                 10,
                                 0};
    return kind_ == CombinationKind::Unfactored ? unfactored : factored;
}

CombinationPage::CombinationPage(CombinationKind kind, ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project), kind_(kind) {
    const auto& l = layout();
    setCaption(l.caption);
    placeTwips(*this, 60, 345, l.pageWidth, l.pageHeight);
    vaSpread1 = new platform::Grid(this);
    vaSpread1->setFont(QFont("MS Sans Serif"));
    picLoadComb = new platform::PictureBox(this);
    // The factored layout has zero width here, so that page gets no picDirection. Code that draws
    // or places the picture must test the pointer first.
    if (l.direction.width > 0)
        picDirection = new platform::PictureBox(this);

    vaSpread1->Click.connect([this](int c, int r) { vaSpread1_Click(c, r); });
    vaSpread1->EditChange.connect([this](int c, int r) { vaSpread1_EditChange(c, r); });
    vaSpread1->LeaveCell.connect([this](int c, int r, int nc, int nr, bool& cancel) {
        vaSpread1_LeaveCell(c, r, nc, nr, cancel);
    });
    vaSpread1->RightClick.connect([this](int c, int r) { vaSpread1_RightClick(c, r); });
    vaSpread1->acceptText = [this](int c, int r, const std::string& t) {
        return acceptFactorText(c, r, t);
    };
    // Places the controls for the first time; Form_Resize stops before any drawing while the page
    // is not loaded.
    Form_Resize();
}

CombinationPage::~CombinationPage() = default;

// Looks the record up anew at each call, so the page follows a change of the current design
// instead of holding on to an old record.
DesignRecord& CombinationPage::design() const {
    return currentDesign(project_);
}

int CombinationPage::caseCount() const {
    return design().LoadCaseCount;
}

// The count in the design record, which can differ from the grid's MaxRows in the middle of an add
// or delete.
int CombinationPage::combinationRows() const {
    return combinationCount(design(), kind_);
}

// ---- Load and unload -------------------------------------------------------------------------

void CombinationPage::Form_Load() {
    const auto& l = layout();
    reportingErrors("Form_Load", l.module, [&] {
        // The most case columns shown at once; with more cases the grid scrolls sideways.
        iVisibleCols = 8;
        auto& rec = design();
        auto& g = *vaSpread1;
        const int n = rec.LoadCaseCount;
        // Starts from no rows, so cells left blank below cannot show text from an earlier fill.
        g.setMaxRows(0);
        g.setColWidth(0, headerSize);
        g.setRowHeight(0, headerSize);
        g.setBold(platform::Block::cell(0, 0), true);
        g.setText(0, 0, "Load Comb.");
        g.setVisibleRows(l.visibleRows);
        g.setVisibleCols(iVisibleCols);
        g.setMaxCols(n);
        // Every factor cell a number with four decimals, rows added later included.
        if (n > 0)
            g.setCellType({1, -1, n, -1}, platform::CellType::Float, factorDecimals);
        // At the design width of 7335 twips the unfactored page has 7335 - 800 - 70 = 6465 left,
        // or 808 for each of 8 columns. The factored page has 6535, which gives 816 and is raised
        // to the minimum of 1100.
        rGridWidth = platform::pixelsToTwips(g.width()) - g.ColWidth(0) - l.widthMargin;
        for (int i = 1; i <= n; ++i) {
            double w = rGridWidth / g.VisibleCols();
            if (kind_ == CombinationKind::Factored)
                w = std::max<double>(w, minFactoredWidth);
            g.setColWidth(i, static_cast<int>(w));
            g.setBold(platform::Block::cell(i, 0), true);
            g.setText(i, 0, rec.LoadCases.at(i).Name);
        }
        g.setLock({-1, -1, -1, -1}, false);
        const int m = combinationRows();
        if (m != 0) {
            // Sets MaxRows to the number of combinations, so it has to run before any row text is
            // written: the grid was emptied above.
            ResizeRowsCols();
            const auto& list = combinationList(rec, kind_);
            for (int j = 1; j <= m; ++j) {
                g.setBold(platform::Block::cell(0, j), true);
                g.setText(0, j, std::to_string(j));
            }
            for (int j = 1; j <= m; ++j)
                for (int i = 1; i <= n; ++i) {
                    g.setBold(platform::Block::cell(i, j), false);
                    // at() throws on a record with too few combinations or factors instead of
                    // reading past its end.
                    const float f = list.at(j).Factors.at(i);
                    // A zero factor is shown as a blank cell; Form_QueryUnload writes such blanks
                    // out as 0.
                    g.setText(i, j, f != 0 ? platform::floatText(f) : std::string());
                }
        } else {
            // Puts the default factors into the grid only. The record gets them from the click at
            // the end of this method, which reads the grid back.
            SelectDefaultCombs();
        }
        // Filling the grid is not an edit by the person, so no change is left pending.
        g.ChangeMade = false;
        if (picDirection)
            drawSignConvention();
        g.setActiveCell(1, 1);
    });
    // Acts as a first click on row 1: stores the grid in the record, computes the combined values,
    // highlights the row and draws its sketch. Without it, default combinations would stay at zero
    // in the record.
    vaSpread1_Click(1, 1);
}

void CombinationPage::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    // The check only informs: the page always goes.
    Cancel = 0;
    const auto& l = layout();
    reportingErrors("Form_QueryUnload", l.module, [&] {
        auto& g = *vaSpread1;
        // A cell still being typed in is closed as if left: a text that is no number is named
        // (the page may be closing for a run) and the cell keeps its factor.
        if (g.EditMode())
            g.setEditMode(false);
        const int rows = g.MaxRows(), cols = g.MaxCols();
        // Holds the rows from index 0, while firstAllZeroRow answers with a grid row number from
        // 1, or 0 when no row is all zero.
        std::vector<std::vector<std::string>> texts;
        for (int r = 1; r <= rows; ++r) {
            texts.emplace_back();
            for (int c = 1; c <= cols; ++c)
                texts.back().push_back(g.Text(c, r));
        }
        const int zeroRow = firstAllZeroRow(texts);
        // The rows looked at show their empty factors as 0.
        for (int r = 1; r <= (zeroRow ? zeroRow : rows); ++r)
            for (int c = 1; c <= cols; ++c)
                if (platform::trim(g.Text(c, r)).empty())
                    g.setText(c, r, "0");
        // The row is named by its caption and the page's "checked" flag is left as it was. Closing
        // still goes on, because Cancel is already 0.
        if (zeroRow != 0) {
            platform::msgBox(allZeroMessage(kind_, g.Text(0, zeroRow)));
            return;
        }
        if (kind_ == CombinationKind::Unfactored) {
            programState().UnfactoredCombosChecked = flagTrue;
        } else {
            ApplyGridChanges(1);
            programState().UltimateCombosChecked = flagTrue;
        }
    });
}

void CombinationPage::WriteBackNow() {
    // Quietly, and the person goes on typing: the factor being typed counts as typed so far; a
    // text that is no number yet leaves the factors as they were (leaving the cell names it).
    if (vaSpread1->EditMode()) {
        // ChangeMade is left alone here, so a pending change is still applied when the person
        // leaves the cell.
        AddLoadCombToListBox(true);
        return;
    }
    if (vaSpread1->ChangeMade) {
        AddLoadCombToListBox();
        vaSpread1->ChangeMade = false;
    }
}

void CombinationPage::Form_Resize() {
    // The controls keep their designed share of the page; the pictures are drawn again.
    const auto& l = layout();
    // For example, a page 9144 twips wide gives 9144 / 7620 = 1.2, so the grid moves from 120 to
    // 144 and widens from 7335 to 8802. A page without width or height keeps the scale 1. Column
    // widths and row heights are not recalculated here.
    const double sx = width() > 0 ? platform::pixelsToTwips(width()) / l.pageWidth : 1;
    const double sy = height() > 0 ? platform::pixelsToTwips(height()) / l.pageHeight : 1;
    auto place = [&](QWidget& w, const Place& p) {
        platform::placeTwips(w, p.left * sx, p.top * sy, p.width * sx, p.height * sy);
    };
    place(*vaSpread1, l.grid);
    place(*picLoadComb, l.sketch);
    if (picDirection)
        place(*picDirection, l.direction);
    // The constructor also comes through here, before there is a filled grid to draw from.
    if (!isLoaded())
        return;
    ignoringErrors([&] {
        if (picDirection)
            drawSignConvention();
        DrawLoadSketch(vaSpread1->ActiveRow());
    });
}

void CombinationPage::Form_GotFocus() {
    reportingErrors("Form_GotFocus", layout().module,
                    [] { checkExplorerNodeWhenChildrenChecked("Loads"); });
}

void CombinationPage::Form_LostFocus() {
    const auto& l = layout();
    reportingErrors("Form_LostFocus", l.module, [&] { setExplorerNodeImage(l.nodeCaption, 3); });
}

// ---- Grid and records ------------------------------------------------------------------------

void CombinationPage::ResizeRowsCols() {
    reportingErrors("ResizeRowsCols", layout().module, [&] {
        const int m = combinationRows();
        // Without combinations the grid keeps its present size, so a caller that removes the last
        // row must lower MaxRows itself.
        if (m < 1)
            return;
        auto& g = *vaSpread1;
        const int n = caseCount();
        const double gridWidth = platform::pixelsToTwips(g.width());
        const double gridHeight = platform::pixelsToTwips(g.height());
        // The record decides the number of rows, so adding and deleting must change the record
        // before calling this.
        g.setMaxRows(m);
        g.setVisibleRows(layout().visibleRows);
        g.setMaxCols(n);
        if (kind_ == CombinationKind::Unfactored) {
            // At the design height of 3135 twips this leaves 3135 - 800 - 154 = 2181, or 363 for
            // each of 6 rows. When the scroll bar takes its 350, 1831 is left, or 305 a row.
            rGridHeight = gridHeight - g.RowHeight(0) - 154;
            g.setVisibleCols(n < iVisibleCols ? n : iVisibleCols);
            const int visible = g.VisibleCols();
            // With 5 cases at the design width: 7335 - 800 - 4 * 22 = 6447, so each column gets
            // 1289. With 10 cases 8 are visible and the width is replaced below by 7335 - 800 -
            // 310 = 6225, or 778 a column.
            rGridWidth = gridWidth - g.ColWidth(0) - (visible - 1) * 22;
            // Room for the horizontal scroll bar.
            if (n > visible)
                rGridHeight -= 350;
            for (int j = 1; j <= m; ++j)
                g.setRowHeight(j, static_cast<int>(rGridHeight / g.VisibleRows()));
            if (n > visible)
                rGridWidth = gridWidth - g.ColWidth(0) - 310;
            for (int i = 1; i <= n; ++i)
                g.setColWidth(i, static_cast<int>(rGridWidth / visible));
        } else {
            // With 8 cases or fewer, both the visible columns and rGridWidth stay as Form_Load set
            // them; only a grid that scrolls gets a new width.
            if (n > iVisibleCols)
                g.setVisibleCols(iVisibleCols);
            const int visible = g.VisibleCols();
            if (n > visible)
                rGridWidth = gridWidth - g.ColWidth(0) - 310;
            // With 8 visible columns the minimum decides the width until rGridWidth reaches 8 *
            // 1100 = 8800 twips. Row heights are left alone on this page.
            for (int i = 1; i <= n; ++i)
                g.setColWidth(i,
                              std::max(static_cast<int>(rGridWidth / visible), minFactoredWidth));
        }
    });
}

// Called when the design has no combinations. It asks the rules for rows that suit the names of
// the load cases, writes them into the grid and makes room for them in the record. The factors
// themselves reach the record only when the grid is next read.
void CombinationPage::SelectDefaultCombs() {
    reportingErrors("SelectDefaultCombs", layout().module, [&] {
        auto& rec = design();
        auto& g = *vaSpread1;
        const int n = rec.LoadCaseCount;
        // Case 1 is names[0] here, but the rows that come back are indexed by case number: rows[j
        // - 1][i] is the factor of case i in combination j.
        std::vector<std::string> names;
        for (int i = 1; i <= n; ++i)
            names.push_back(rec.LoadCases.at(i).Name);
        const auto rows = defaultCombinations(kind_, names);
        const int count = static_cast<int>(rows.size());
        // When the rules give no rows, the count and the grid's rows stay as they are.
        if (count > 0) {
            g.setMaxRows(count);
            combinationCount(rec, kind_) = static_cast<std::int16_t>(count);
        }
        for (int j = 1; j <= count; ++j) {
            g.setBold(platform::Block::cell(0, j), true);
            g.setText(0, j, std::to_string(j));
            // The rules have put each named factor under every case of that name.
            for (int i = 1; i <= n; ++i) {
                g.setBold(platform::Block::cell(i, j), false);
                if (const float f = rows[j - 1][i]; f != 0)
                    g.setText(i, j, platform::floatText(f));
            }
        }
        ResizeRowsCols();
        auto& list = combinationList(rec, kind_);
        // One more than the count, because combinations are addressed from 1; each Factors list
        // gets its extra slot for the same reason.
        list.resize(static_cast<std::size_t>(combinationCount(rec, kind_)) + 1);
        for (auto& c : list)
            c.Factors.resize(static_cast<std::size_t>(n) + 1, 0.0f);
    });
}

// Reads every factor from the grid into the design's combinations and recomputes the combined
// values. With withEdit, the cell being typed in counts with its text so far; otherwise it counts
// with the text the grid last stored.
void CombinationPage::AddLoadCombToListBox(bool withEdit) {
    reportingErrors("AddLoadCombToListBox", layout().module, [&] {
        auto& rec = design();
        // Without combinations there is nothing to read, and the combined values are not
        // recomputed.
        if (combinationCount(rec, kind_) == 0)
            return;
        auto& g = *vaSpread1;
        const bool editing = withEdit && g.EditMode();
        const int editCol = g.ActiveCol(), editRow = g.ActiveRow();
        // A text that is no number yet ("-" beginning a negative factor, "1x3") leaves the
        // design's factors as they were.
        if (!readCombinations(rec, kind_, [&](int col, int row) {
                if (editing && col == editCol && row == editRow)
                    return g.EditText();
                return g.Text(col, row);
            }))
            return;
        // A failure of the sums is reported where it happens.
        computeCombinedValues(project_, kind_, programState().CurrentDesignIndex);
    });
}

// Tells the grid whether it may store the text: true lets it in, false keeps the cell's old
// factor. Caption cells in column 0 are not checked. A refusal for "1x3" reads: "1x3" is not a
// number, please enter a number for the factor of the named case in load combination 2.
bool CombinationPage::acceptFactorText(int col, int row, const std::string& text) {
    if (col < 1 || factorInCell(text))
        return true;
    // Leaving a cell with a text that is no number: the cell keeps its factor, and the design,
    // which holds the factors from before the entry, is read back from the grid.
    const auto& cases = design().LoadCases;
    // A column beyond the load cases gives an empty name, and the message then leaves out the " of
    // ..." part.
    const std::string caseName =
        static_cast<std::size_t>(col) < cases.size() ? platform::trimmed(cases[col].Name) : "";
    platform::msgBox("\"" + text + "\" is not a number.\rPlease enter a number for the factor" +
                     (caseName.empty() ? "" : " of " + caseName) + " in load combination " +
                     std::to_string(row) + ".");
    // Typing stores each readable step in the record. When 1.2 is overtyped with "1x3", the "1"
    // has already gone in; reading the grid without the edit brings 1.2 back, and the sketch is
    // then redrawn from it.
    AddLoadCombToListBox();
    DrawLoadSketch(row);
    return false;
}

void CombinationPage::SetRowColorOnClick(int row) {
    if (row < 1)
        return;
    reportingErrors("SetRowColorOnClick", layout().module, [&] {
        auto& g = *vaSpread1;
        const int n = caseCount();
        // Without load cases the block from column 1 to column n would be empty or reversed.
        if (n < 1)
            return;
        // Clears the former highlight over all rows; it must come before the new row is coloured,
        // or it would wipe that too.
        if (g.MaxRows() >= 1)
            g.setBackColor({1, 1, n, g.MaxRows()}, white);
        g.setBackColor({1, row, n, row}, highlight);
        if (picDirection)
            drawSignConvention();
        DrawLoadSketch(row);
    });
}

// Uses picDirection without testing it, so call this only where the picture exists.
void CombinationPage::drawSignConvention() {
    DrawLoadSignConvention(*picDirection);
}

void CombinationPage::DrawLoadSketch(int row) {
    // A sketch that cannot be drawn keeps what was drawn so far; nothing is reported.
    ignoringErrors([&] {
        // Row 0 is the caption row, which has no combination; the first one is drawn in its place.
        if (row == 0)
            row = 1;
        picLoadComb->Cls();
        const auto& project = project_;
        clsPierLoadDisplay display;
        // Only the factored sketch depends on the row: it names the design and the combination
        // whose loads are drawn. The unfactored page draws the same outline for every row.
        if (kind_ == CombinationKind::Factored) {
            setSketchOutline(display, project);
            display.setPierIndex(programState().CurrentDesignIndex);
            display.setLoadNumber(static_cast<std::int16_t>(row));
            display.setFormName("UltLoadCombs");
        } else if (project.AnchorData.Concrete.MemberShape == 0) {
            // The plan outline only: no thickness, no values.
            display.cvOuterDwgPattern = 0;
            display.cvOuterEWDim = project.AnchorData.Concrete.Width;
            display.cvOuterNSDim = project.AnchorData.Concrete.Length;
        } else {
            setSketchOutline(display, project);
        }
        display.DrawPierLoads(sketchLargestDimension(*picLoadComb), *picLoadComb, project.Designs);
    });
}

// Stores and redraws only when the grid reports a change, then clears the flag so that the same
// change is not applied twice.
void CombinationPage::ApplyGridChanges(int row) {
    if (!vaSpread1->ChangeMade)
        return;
    AddLoadCombToListBox();
    DrawLoadSketch(row);
    vaSpread1->ChangeMade = false;
}

// ---- Grid events -----------------------------------------------------------------------------

void CombinationPage::vaSpread1_Click(int, int row) {
    if (row < 1)
        return; // the header row
    // Store first, colour second: colouring the row also redraws the sketch, which needs the
    // current values.
    AddLoadCombToListBox();
    SetRowColorOnClick(row);
}

void CombinationPage::vaSpread1_EditChange(int, int row) {
    // Every keystroke: the grid is read again and the results no longer hold.
    AddLoadCombToListBox(true);
    // ChangeMade is not cleared here, so leaving the cell can still apply the finished entry.
    DrawLoadSketch(row);
    markDesignEdited();
}

void CombinationPage::vaSpread1_LeaveCell(int, int row, int, int, bool& cancel) {
    // Leaving a cell is not blocked from here; a text that is no number is dealt with in
    // acceptFactorText.
    cancel = false;
    if (commandRunning_)
        return; // the grid moving its active cell under a command, not the person
    ApplyGridChanges(row);
    // Every move to another cell marks the results, changed or not.
    markDesignEdited();
}

void CombinationPage::vaSpread1_RightClick(int, int) {
    ignoringErrors([&] { popupMenu().popup(this); });
}

// ---- Commands --------------------------------------------------------------------------------

CombinationPage& CombinationPage::popupTarget() {
    // Finds the page a pop-up command should act on. If the lookup currentPageOfKind is set, that
    // is the current design's page of the same kind, which need not be the one whose menu was
    // opened; if it is not set, this page is used.
    if (!currentPageOfKind)
        return *this;
    CombinationPage* page = currentPageOfKind(kind_);
    // Thrown to popupEntry, which reports it under the main window's name.
    if (!page)
        throw platform::Error(platform::ErrorNumber::ObjectVariableNotSet,
                              "The current design has no load combination page.", "frmMain");
    return *page;
}

// Runs a menu command by its position: 0 adds, 1 deletes. Another code, or a deletion the person
// declines, still renumbers the rows and reads the grid again.
void CombinationPage::determineAction(std::int16_t& code) {
    if (!isLoaded())
        return; // the commands act on the grid that is shown
    // Makes vaSpread1_LeaveCell ignore cell moves caused by the command, while grid and record may
    // disagree. The old value comes back on leaving this scope, even after an exception.
    QScopedValueRollback<bool> running(commandRunning_, true);
    reportingErrors("DetermineLCombAction", layout().actionModule, [&] {
        if (code == 0)
            addCombination();
        else if (code == 1)
            deleteCombination();
        renumberRows();
        // Comes last, once record and grid have the same number of rows again.
        AddLoadCombToListBox();
    });
}

void CombinationPage::addCombination() {
    auto& g = *vaSpread1;
    auto& rec = design();
    const int count = combinationRows();
    // A new combination takes the place of the active one; without rows it is the first.
    const int p = std::clamp(g.ActiveRow(), 1, std::max(1, count));
    // The record changes first, because ResizeRowsCols below takes the number of rows from it.
    insertCombination(rec, kind_, p);
    // The extra row at the end makes room for the last combination when insertRowAt moves the rows
    // down.
    g.setMaxRows(g.MaxRows() + 1);
    g.insertRowAt(p);
    // The new row copies the height of the row above, or of row 2 when it is the first. Only the
    // factored page needs this, since ResizeRowsCols sets the row heights of the unfactored one.
    if (kind_ == CombinationKind::Factored && g.MaxRows() > 1)
        g.setRowHeight(p, g.RowHeight(p > 1 ? p - 1 : p + 1));
    ResizeRowsCols();
    markDesignEdited();
}

void CombinationPage::deleteCombination() {
    auto& g = *vaSpread1;
    const int p = g.ActiveRow();
    // Only a combination row can be deleted: a caption or an empty grid asks nothing.
    if (p < 1 || p > combinationRows())
        return;
    if (platform::msgBox("Are you sure you want to delete load combination " + std::to_string(p) +
                             "?",
                         platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    // Record and grid must lose the same row, or the next read would put factors under the wrong
    // combination.
    removeCombination(design(), kind_, p);
    g.deleteRowAt(p);
    // Needed above all when the last combination goes: ResizeRowsCols then returns before it sets
    // MaxRows.
    g.setMaxRows(g.MaxRows() - 1);
    ResizeRowsCols();
    markDesignEdited();
}

// Captions move with their rows, so deleting 2 from 1, 2, 3 leaves 1, 3; this makes it 1, 2 again.
void CombinationPage::renumberRows() {
    auto& g = *vaSpread1;
    for (int r = 1; r <= g.MaxRows(); ++r) {
        g.setBold(platform::Block::cell(0, r), true);
        g.setText(0, r, std::to_string(r));
    }
}

void CombinationPage::CopyLoadComb() {
    if (!isLoaded())
        return;
    ignoringErrors([&] { copySelectedBlock(*vaSpread1); });
}

void CombinationPage::CutLoadComb() {
    if (!isLoaded())
        return;
    ignoringErrors([&] {
        bool cut = false;
        if (vaSpread1->isBlockSelected()) {
            // A block that touches the captions ends the command before anything is cut or read.
            if (!blockClearOfCaptions(*vaSpread1, unselectColumnHeader, unselectRowHeader))
                return;
            cut = vaSpread1->cutBlock();
        }
        AddLoadCombToListBox();
        if (cut) {
            // The read above has already stored the cut cells, so no change is left pending.
            vaSpread1->ChangeMade = false;
            markDesignEdited();
        }
    });
}

void CombinationPage::PasteLoadComb() {
    if (!isLoaded())
        return;
    ignoringErrors([&] {
        if (vaSpread1->isBlockSelected() &&
            !blockClearOfCaptions(*vaSpread1, "Cannot paste data to a Column header",
                                  "Cannot paste data to a Row header"))
            return;
        // Clearing the flag before the paste shows whether the paste itself changed anything; the
        // old state is kept for the line that restores it.
        const bool wasChanged = vaSpread1->ChangeMade;
        vaSpread1->ChangeMade = false;
        vaSpread1->paste();
        const bool changed = vaSpread1->ChangeMade;
        // If the paste changed cells, the read below stores them along with earlier edits, so
        // nothing stays pending. If it changed nothing, an earlier pending change is put back.
        vaSpread1->ChangeMade = wasChanged && !changed;
        AddLoadCombToListBox();
        if (changed)
            markDesignEdited();
    });
}

// ---- The two pages ---------------------------------------------------------------------------

namespace {

// A pop-up entry: an error (a design without the page among them) is reported under the main
// window's name, as the entries have always been.
template <typename F> void popupEntry(const char* procedure, F&& f) {
    reportingErrors(procedure, "frmMain", std::forward<F>(f));
}

} // namespace

frmLoadComb::frmLoadComb(ProjectData& project, QWidget* parent)
    : CombinationPage(CombinationKind::Unfactored, project, parent) {
    // The order of the captions matters: their index, 0 or 1, is passed on as the code that
    // determineAction reads as add or delete.
    mnuAllCombButtons.addArray({"Add Load Comb", "Delete Load Comb"}).connect([this](int index) {
        mnuAllComb_Click(index);
    });
    mnuAllCombButtons.addSeparator();
    mnuAllCombButtons.addItem("Cut Load Comb").Click.connect([this] { mnuAllCombCut_Click(); });
    mnuAllCombButtons.addItem("Copy Load Comb").Click.connect([this] { mnuAllCombCopy_Click(); });
    mnuAllCombButtons.addItem("Paste Load Comb").Click.connect([this] { mnuAllCombPaste_Click(); });
}

void frmLoadComb::DetermineAllowableLCombAction(std::int16_t& Index) {
    determineAction(Index);
}

void frmLoadComb::mnuAllComb_Click(int index) {
    popupEntry("mnuAllComb_Click", [&] {
        auto i = static_cast<std::int16_t>(index);
        // popupTarget looks a page up by kind; should it not be a frmLoadComb, the cast to a
        // reference throws instead of giving null.
        dynamic_cast<frmLoadComb&>(popupTarget()).DetermineAllowableLCombAction(i);
    });
}

void frmLoadComb::mnuAllCombCut_Click() {
    popupEntry("mnuAllCombCut_Click", [&] { popupTarget().CutLoadComb(); });
}

void frmLoadComb::mnuAllCombCopy_Click() {
    popupEntry("mnuAllCombCopy_Click", [&] { popupTarget().CopyLoadComb(); });
}

void frmLoadComb::mnuAllCombPaste_Click() {
    popupEntry("mnuAllCombPaste_Click", [&] { popupTarget().PasteLoadComb(); });
}

frmUltComb::frmUltComb(ProjectData& project, QWidget* parent)
    : CombinationPage(CombinationKind::Factored, project, parent) {
    // As on the unfactored page, the position of the entry is the command code: 0 adds and 1
    // deletes.
    mnuUltLoadCombs.addArray({"Add Ult Load Comb", "Delete Ult Load Comb"})
        .connect([this](int index) { mnuUltComb_Click(index); });
    mnuUltLoadCombs.addSeparator();
    mnuUltLoadCombs.addItem("Cut Load Comb").Click.connect([this] { mnuUltCombCut_Click(); });
    mnuUltLoadCombs.addItem("Copy Load Comb").Click.connect([this] { mnuUltCombCopy_Click(); });
    mnuUltLoadCombs.addItem("Paste Load Comb").Click.connect([this] { mnuUltCombPaste_Click(); });
}

void frmUltComb::DetermineLCombAction(std::int16_t& Index) {
    determineAction(Index);
}

void frmUltComb::mnuUltComb_Click(int index) {
    popupEntry("mnuUltComb_Click", [&] {
        auto i = static_cast<std::int16_t>(index);
        // The target may be another page than this one, so the command goes through its own
        // DetermineLCombAction and works on its grid and commandRunning_.
        dynamic_cast<frmUltComb&>(popupTarget()).DetermineLCombAction(i);
    });
}

void frmUltComb::mnuUltCombCut_Click() {
    popupEntry("mnuUltCombCut_Click", [&] { popupTarget().CutLoadComb(); });
}

void frmUltComb::mnuUltCombCopy_Click() {
    popupEntry("mnuUltCombCopy_Click", [&] { popupTarget().CopyLoadComb(); });
}

void frmUltComb::mnuUltCombPaste_Click() {
    popupEntry("mnuUltCombPaste_Click", [&] { popupTarget().PasteLoadComb(); });
}

} // namespace kelvarin::input
