/*
 * Keeps the load-case grid, the design record and the sketch in step, with grid row r standing for
 * load case r. Loading fills the grid from the record; after that, edited cells go back through
 * PopulateLoadCaseStructure, and the sketch is drawn from the record, so a read has to come before
 * a redraw. The grid's ChangeMade flag tells whether a read is still pending. Adding and deleting
 * change the record first and the grid second, with commandRunning_ holding off the cell-leaving
 * handler meanwhile. Cut and paste change the grid first and read it back.
 */
#include "app/input/loads/frmapploads.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/shell_interface.h"
#include "app/input/loads/grid_page_support.h"
#include "app/input/loads/load_cases.h"
#include "app/input/pier_load_display.h"
#include "platform/grid/grid.h"
#include "platform/picture/picture.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <exception>
#include <utility>

namespace kelvarin::input {

namespace {

constexpr const char* moduleName = "frmAppLoads";
constexpr platform::OleColour highlight = platform::rgb(0, 225, 225);
constexpr platform::OleColour white = platform::rgb(255, 255, 255);

// The designed inner size of the page and the places of its controls, in twips.
constexpr double pageWidth = 7620, pageHeight = 7665;
struct Place {
    double left, top, width, height;
};
constexpr Place gridPlace{120, 120, 7335, 3975};
constexpr Place sketchPlace{2520, 4320, 3135, 3135};

// Runs a handler step; an error is reported with the procedure's name and the step ends.
template <typename F> void trapped(const char* procedure, F&& f) {
    reportingErrors(procedure, moduleName, std::forward<F>(f));
}

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

frmAppLoads::frmAppLoads(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    setCaption("Load Cases");
    placeTwips(*this, 60, 345, pageWidth, pageHeight);
    vaSpread1 = new platform::Grid(this);
    vaSpread1->setFont(QFont("MS Sans Serif"));
    picLoadCase = new platform::PictureBox(this);

    vaSpread1->Click.connect([this](int c, int r) { vaSpread1_Click(c, r); });
    vaSpread1->EditChange.connect([this](int c, int r) { vaSpread1_EditChange(c, r); });
    // The grid's cancel flag is passed on by reference, so what the handler writes into it reaches
    // the grid.
    vaSpread1->LeaveCell.connect([this](int c, int r, int nc, int nr, bool& cancel) {
        vaSpread1_LeaveCell(c, r, nc, nr, cancel);
    });
    vaSpread1->RightClick.connect([this](int c, int r) { vaSpread1_RightClick(c, r); });
    vaSpread1->acceptText = [this](int c, int r, const std::string& t) {
        return acceptLoadText(c, r, t);
    };

    // The order of the captions is the contract here: the index of the clicked item, 0 to 2, is
    // what DetermineLCAction switches on.
    mnuLoadButtons.addArray({"Add Load Case", "Modify Load Case", "Delete Load Case"})
        .connect([this](int index) { mnuLC_Click(index); });
    mnuLoadButtons.addSeparator();
    mnuLCCut = &mnuLoadButtons.addItem("Cut Loads");
    mnuLCCopy = &mnuLoadButtons.addItem("Copy Loads");
    mnuLCPaste = &mnuLoadButtons.addItem("Paste Loads");
    mnuLCCut->Click.connect([this] { mnuLCCut_Click(); });
    mnuLCCopy->Click.connect([this] { mnuLCCopy_Click(); });
    mnuLCPaste->Click.connect([this] { mnuLCPaste_Click(); });
    Form_Resize();
}

frmAppLoads::~frmAppLoads() = default;

// Looked up at each call instead of being kept, so a handler works on the design that is current
// when it runs.
DesignRecord& frmAppLoads::design() const {
    return currentDesign(project_);
}

// ---- Load and unload -------------------------------------------------------------------------

void frmAppLoads::Form_Load() {
    trapped("Form_Load", [&] {
        visibleRows_ = 6;
        auto& rec = design();
        auto captions = loadCaseCaptions(rec.Settings.InputUnits);
        auto& g = *vaSpread1;
        g.setMaxCols(loadColumnCount);
        g.setMaxRows(0);
        g.setColWidth(0, 1500);
        g.setRowHeight(0, 1000);
        for (int col = 0; col <= loadColumnCount; ++col) {
            g.setBold(platform::Block::cell(col, 0), true);
            g.setText(col, 0, captions[col]);
        }
        // Every data cell a number with three decimals, rows added later included.
        g.setCellType({1, -1, loadColumnCount, -1}, platform::CellType::Float, 3);
        // Cases are numbered from 1, so element 0 of LoadCases is not shown. The checked at()
        // turns a count larger than the array into a reported error that ends the filling.
        if (rec.LoadCaseCount != 0) {
            ResizeRowsCols();
            for (int i = 1; i <= rec.LoadCaseCount; ++i) {
                const auto& c = rec.LoadCases.at(i);
                g.setBold(platform::Block::cell(0, i), true);
                g.setText(0, i, c.Name);
                for (int col = 1; col <= loadColumnCount; ++col) {
                    g.setBold(platform::Block::cell(col, i), false);
                    g.setText(col, i, platform::floatText(loadField(c, col)));
                }
            }
        } else {
            SetLoadCaseDefaults();
        }
        // Filling the grid is not an edit: with the flag cleared, closing or leaving a cell does
        // not read the grid back until something is really changed.
        g.ChangeMade = false;
        g.setActiveCell(1, 1);
    });
    // Stands outside the trapped step, so the first row is highlighted and sketched even after the
    // filling ended with an error.
    vaSpread1_Click(1, 1);
}

// Closing is not refused. Edit mode has to end before the pending changes are applied, because the
// read made there takes the cells' stored texts and not the text being typed.
void frmAppLoads::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    Cancel = 0;
    // A cell still being typed in is closed as if left: a number is kept, anything else is
    // named (the page may be closing for a run) and gives way to what the cell held.
    if (vaSpread1->EditMode())
        vaSpread1->setEditMode(false);
    // Pending changes only: an unchanged grid is not read again, and nothing is marked.
    ApplyGridChanges(1);
}

void frmAppLoads::WriteBackNow() {
    // Quietly, and the person goes on typing: a half-typed value that is no number yet leaves
    // the last number stored (leaving the cell names it).
    if (vaSpread1->EditMode()) {
        // ChangeMade is left alone here: the cell is still open, and leaving it must still find
        // the change pending.
        PopulateLoadCaseStructure(true);
        return;
    }
    // The flag is cleared only after a read that stored the cases, so a failed one stays pending
    // and is tried again.
    if (vaSpread1->ChangeMade && PopulateLoadCaseStructure(false))
        vaSpread1->ChangeMade = false;
}

// width() and height() are in pixels and 15 twips make one, so the designed page is 508 by 511
// pixels. At 762 pixels wide, sx is 762 * 15 / 7620 = 1.5, and the grid gets left 180 and width
// 11002.5. A page with no size yet uses scale 1. The sketch is redrawn for its new size only once
// the page is loaded; the constructor also calls this, to place the controls.
void frmAppLoads::Form_Resize() {
    // The controls keep their designed share of the page.
    const double sx = width() > 0 ? width() * 15.0 / pageWidth : 1;
    const double sy = height() > 0 ? height() * 15.0 / pageHeight : 1;
    auto place = [&](QWidget& w, const Place& p) {
        platform::placeTwips(w, p.left * sx, p.top * sy, p.width * sx, p.height * sy);
    };
    place(*vaSpread1, gridPlace);
    place(*picLoadCase, sketchPlace);
    if (isLoaded())
        DrawLoadCaseSketch(vaSpread1->ActiveRow());
}

void frmAppLoads::Form_GotFocus() {
    trapped("Form_GotFocus", [] { checkExplorerNodeWhenChildrenChecked("Loads"); });
}

void frmAppLoads::Form_LostFocus() {
    trapped("Form_LostFocus", [] { setExplorerNodeImage("Load Cases", 3); });
}

// ---- Grid and record -------------------------------------------------------------------------

void frmAppLoads::ResizeRowsCols() {
    trapped("ResizeRowsCols", [&] {
        auto& rec = design();
        if (rec.LoadCaseCount == 0)
            return;
        rowCount_ = rec.LoadCaseCount;
        vaSpread1->setMaxRows(rowCount_);
        vaSpread1->setVisibleRows(visibleRows_);
        vaSpread1->setMaxCols(loadColumnCount);
    });
}

// Used when the design has no cases yet. Only the names are written to the grid; the value cells
// stay empty until the next PopulateLoadCaseStructure, which shows a 0 in them.
void frmAppLoads::SetLoadCaseDefaults() {
    trapped("SetLoadCaseDefaults", [&] {
        auto& rec = design();
        setLoadCaseDefaults(rec);
        rowCount_ = rec.LoadCaseCount;
        vaSpread1->setMaxRows(rowCount_);
        vaSpread1->setVisibleRows(visibleRows_);
        for (int i = 1; i <= rowCount_; ++i) {
            vaSpread1->setBold(platform::Block::cell(0, i), true);
            vaSpread1->setText(0, i, rec.LoadCases[i].Name);
        }
        ResizeRowsCols();
    });
}

// Hands readLoadCases a function that supplies the text of any cell, and touches the record only
// when the whole grid could be read. The result turns true at the very end, so an error on the
// way, which trapped reports, also returns false.
bool frmAppLoads::PopulateLoadCaseStructure(bool withEdit) {
    bool stored = false;
    trapped("PopulateLoadCaseStructure", [&] {
        auto& rec = design();
        auto& g = *vaSpread1;
        const bool editing = withEdit && g.EditMode();
        const int editCol = g.ActiveCol(), editRow = g.ActiveRow();
        // The open cell's typed text is not in g.Text yet, so with withEdit it is taken from
        // EditText for that one cell.
        auto read = readLoadCases(rec.LoadCaseCount, [&](int col, int row) {
            if (editing && col == editCol && row == editRow)
                return g.EditText();
            return g.Text(col, row);
        });
        if (!read)
            return;
        // The array only grows here; elements beyond the list just read are kept.
        if (rec.LoadCases.size() < read->size())
            rec.LoadCases.resize(read->size());
        // Both lists start at case 1, so element 0 is skipped: a list of size 4 overwrites
        // elements 1 to 3.
        std::copy(read->begin() + 1, read->end(), rec.LoadCases.begin() + 1);
        // Empty value cells show the 0 they were read as (the cell being typed in aside).
        for (int row = 1; row <= rec.LoadCaseCount; ++row)
            for (int col = 1; col <= loadColumnCount; ++col)
                if (!(editing && col == editCol && row == editRow) &&
                    platform::trim(g.Text(col, row)).empty())
                    g.setText(col, row, "0");
        stored = true;
    });
    return stored;
}

// Decides whether the grid may take a text. Names in column 0, empty cells and numbers pass;
// returning false makes the cell keep its value. During a paste, quiet_ replaces the message for
// each cell by the refused_ mark, which PasteLoadCase turns into a single message.
bool frmAppLoads::acceptLoadText(int col, int row, const std::string& text) {
    if (col < 1 || platform::trim(text).empty() || platform::parseFloat(text))
        return true;
    if (quiet_) {
        refused_ = true;
        return false;
    }
    // Leaving a cell with a text that is no number: the cell keeps its value, and the record,
    // which may hold a number typed on the way, is read back from the grid; the sketch, which
    // drew that number, draws the case as stored again.
    platform::msgBox(inQuotes(text) + " is not a number.\rPlease enter a number for the load.");
    PopulateLoadCaseStructure(false);
    DrawLoadCaseSketch(row);
    return false;
}

// Whitens all data cells before colouring the row, so one row at most is highlighted. A caption
// row is ignored and leaves the highlight where it was.
void frmAppLoads::SetRowColorOnClick(int row) {
    if (row < 1)
        return;
    trapped("SetRowColorOnClick", [&] {
        auto& g = *vaSpread1;
        // Without data rows the block would run from row 1 to row 0.
        if (g.MaxRows() >= 1)
            g.setBackColor({1, 1, loadColumnCount, g.MaxRows()}, white);
        g.setBackColor({1, row, loadColumnCount, row}, highlight);
        DrawLoadCaseSketch(row);
    });
}

// Draws from the project record and not from the grid, so edits must have been read back before
// the call. Row 0, the caption row, stands for the first case.
void frmAppLoads::DrawLoadCaseSketch(int row) {
    // A sketch that cannot be drawn keeps what was drawn so far; nothing is reported.
    ignoringErrors([&] {
        if (row == 0)
            row = 1;
        picLoadCase->Cls();
        const auto& project = project_;
        clsPierLoadDisplay display;
        setSketchOutline(display, project);
        display.setPierIndex(programState().CurrentDesignIndex);
        display.setLoadNumber(static_cast<std::int16_t>(row));
        display.setFormName("Loads");
        display.DrawPierLoads(sketchLargestDimension(*picLoadCase), *picLoadCase, project.Designs);
    });
}

// The read comes first because the sketch shows what the record holds. Without a pending change
// neither is done.
void frmAppLoads::ApplyGridChanges(int row) {
    if (!vaSpread1->ChangeMade)
        return;
    PopulateLoadCaseStructure(false);
    DrawLoadCaseSketch(row);
    vaSpread1->ChangeMade = false;
}

// ---- Grid events -----------------------------------------------------------------------------

void frmAppLoads::vaSpread1_Click(int, int row) {
    if (row >= 1)
        SetRowColorOnClick(row);
}

// Runs while the cell is still open, hence the read with the typed text. When nothing could be
// stored, the sketch and the marks stay as they were.
void frmAppLoads::vaSpread1_EditChange(int, int row) {
    trapped("vaSpread1_EditChange", [&] {
        // A text that is not a number yet ("-" beginning a negative load) is not stored.
        if (!PopulateLoadCaseStructure(true))
            return;
        DrawLoadCaseSketch(row);
        markDesignEdited();
    });
}

// The row is the one being left, so a pending change is sketched for the case it was made in. The
// move itself is not refused.
void frmAppLoads::vaSpread1_LeaveCell(int, int row, int, int, bool& cancel) {
    cancel = false;
    if (commandRunning_)
        return; // the grid moving its active cell under a command, not the person
    ApplyGridChanges(row);
    // Every move to another cell marks the results, changed or not.
    markDesignEdited();
}

void frmAppLoads::vaSpread1_RightClick(int, int) {
    ignoringErrors([&] { mnuLoadButtons.popup(this); });
}

// ---- Pop-up commands -------------------------------------------------------------------------

void frmAppLoads::mnuLC_Click(int index) {
    trapped("mnuLC_Click", [&] {
        // DetermineLCAction takes its index by reference to a 16-bit value, so the int needs a
        // variable of that type.
        auto i = static_cast<std::int16_t>(index);
        DetermineLCAction(i);
    });
}

void frmAppLoads::mnuLCCut_Click() {
    trapped("mnuLCCut_Click", [&] { CutLoadCase(); });
}

void frmAppLoads::mnuLCCopy_Click() {
    trapped("mnuLCCopy_Click", [&] { CopyLoadCase(); });
}

void frmAppLoads::mnuLCPaste_Click() {
    trapped("mnuLCPaste_Click", [&] { PasteLoadCase(); });
}

void frmAppLoads::DetermineLCAction(std::int16_t& Index) {
    if (!isLoaded())
        return; // the commands act on the grid that is shown
    // Inserting or deleting a row can move the active cell, and LeaveCell would then read the grid
    // while its rows and the record's cases do not match. The rollback restores the flag on every
    // way out, exceptions included.
    QScopedValueRollback<bool> running(commandRunning_, true);
    trapped("DetermineLCAction", [&] {
        switch (Index) {
        case 0:
            addLoadCase();
            break;
        case 1:
            renameLoadCase();
            break;
        case 2:
            deleteLoadCase();
            break;
        default:
            break;
        }
    });
}

// Compares trimmed names exactly, so "Dead" and "dead" are two names. It shows the message itself;
// a caller that gets true just stops. On a rename, the row being renamed is compared too.
bool frmAppLoads::DoesLoadCaseExist(const std::string& name) {
    bool found = false;
    trapped("DoesLoadCaseExist", [&] {
        const auto wanted = platform::trim(name);
        for (int r = 1; r <= vaSpread1->MaxRows() && !found; ++r)
            if (platform::trim(vaSpread1->Text(0, r)) == wanted)
                found = true;
        if (found)
            platform::msgBox("The load case " + inQuotes(name) +
                             " already exists.\rPlease enter a different load case name.");
    });
    return found;
}

void frmAppLoads::addLoadCase() {
    auto answer = platform::inputBox("Enter the New Load Case Name!");
    if (!answer || answer->empty() || DoesLoadCaseExist(*answer))
        return;
    auto& g = *vaSpread1;
    auto& rec = design();
    // The new case goes in at the active row, held within the existing cases: with three cases,
    // row 0 gives 1 and row 5 gives 3. With no cases the position is 1.
    const int p = std::clamp(g.ActiveRow(), 1, std::max(1, static_cast<int>(rec.LoadCaseCount)));
    insertLoadCase(rec, p); // the factors of both lists move with their cases
    // The extra row is made before the insertion, so that the rows moving down from p have room.
    g.setMaxRows(g.MaxRows() + 1);
    g.insertRowAt(p);
    // The new row copies the height of the row above it; at the top it copies row 2, which was the
    // first row before the insertion.
    g.setRowHeight(p, g.RowHeight(p > 1 ? p - 1 : p + 1));
    g.setBold(platform::Block::cell(0, p), true);
    g.setText(0, p, *answer);
    rowCount_ = rec.LoadCaseCount;
    ResizeRowsCols();
    // insertLoadCase was given no name, so the new case gets it from the grid by this read. The
    // name must therefore be in its cell already, and the record must already have the higher
    // count.
    PopulateLoadCaseStructure(false);
    SetRowColorOnClick(g.ActiveRow());
    markDesignEdited();
}

// Writes the name to the cell and straight to the record, with no read of the grid, so the load
// values are not touched. A cancelled or empty answer changes nothing.
void frmAppLoads::renameLoadCase() {
    auto& g = *vaSpread1;
    const int row = g.ActiveRow();
    auto& rec = design();
    if (row < 1 || row > rec.LoadCaseCount)
        return;
    const std::string old = g.Text(0, row);
    if (old.empty())
        return;
    auto answer = platform::inputBox(
        "Enter the new load case name to replace the existing load case " + inQuotes(old) + ".", {},
        old);
    if (!answer || DoesLoadCaseExist(*answer) || answer->empty())
        return;
    g.setBold(platform::Block::cell(0, row), true);
    g.setText(0, row, *answer);
    rec.LoadCases.at(row).Name = *answer;
    markDesignEdited();
}

void frmAppLoads::deleteLoadCase() {
    auto& g = *vaSpread1;
    auto& rec = design();
    const int p = g.ActiveRow();
    // The last remaining case cannot be deleted, so a design with cases keeps at least one.
    if (rec.LoadCaseCount <= 1 || p < 1 || p > rec.LoadCaseCount)
        return;
    if (platform::msgBox("Are you sure you want to delete load case " +
                             inQuotes(rec.LoadCases.at(p).Name) + "?",
                         platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    // The grid loses its row only after the record has lost the case; if the record refuses, both
    // stay as they were.
    if (!removeLoadCase(rec, p))
        return;
    g.deleteRowAt(p);
    g.setMaxRows(g.MaxRows() - 1);
    rowCount_ = rec.LoadCaseCount;
    ResizeRowsCols();
    // After the bottom row is deleted the active row may lie past the end: deleting case 4 of 4
    // gives min(4, 3) = 3.
    SetRowColorOnClick(std::min(g.ActiveRow(), static_cast<int>(rec.LoadCaseCount)));
    markDesignEdited();
}

void frmAppLoads::CopyLoadCase() {
    if (!isLoaded())
        return;
    trapped("CopyLoadCase", [&] { copySelectedBlock(*vaSpread1); });
}

// With no block selected nothing is cut and the grid is only read back. Otherwise the emptied
// cells are read as 0 and then show it, and ChangeMade is cleared because that read has already
// stored the change.
void frmAppLoads::CutLoadCase() {
    if (!isLoaded())
        return;
    trapped("CutLoadCase", [&] {
        if (!vaSpread1->isBlockSelected()) {
            PopulateLoadCaseStructure(false);
            return;
        }
        if (!blockClearOfCaptions(*vaSpread1, unselectColumnHeader, unselectRowHeader))
            return;
        if (!vaSpread1->cutBlock())
            return;
        PopulateLoadCaseStructure(false);
        vaSpread1->ChangeMade = false;
        markDesignEdited();
    });
}

void frmAppLoads::PasteLoadCase() {
    if (!isLoaded())
        return;
    trapped("PasteLoadCase", [&] {
        if (vaSpread1->isBlockSelected() &&
            !blockClearOfCaptions(*vaSpread1, "Cannot paste data to a Column header",
                                  "Cannot paste data to a Row header"))
            return;
        quiet_ = true;
        refused_ = false;
        // ChangeMade is borrowed to find out whether this paste altered a cell. It is set back
        // afterwards, so an edit pending from before is still applied when the cell is left.
        const bool wasChanged = vaSpread1->ChangeMade;
        vaSpread1->ChangeMade = false;
        const bool pasted = vaSpread1->paste();
        quiet_ = false;
        const bool changed = vaSpread1->ChangeMade;
        vaSpread1->ChangeMade = wasChanged;
        // A paste can also fail without a refused text; then it ends with no message.
        if (!pasted) {
            // The grid took none of it; the loads stay as they were.
            if (refused_)
                platform::msgBox("The clipboard holds text that is not a number.\rNothing was "
                                 "pasted: the loads must be numbers.");
            return;
        }
        if (!changed)
            return;
        PopulateLoadCaseStructure(false);
        markDesignEdited();
    });
}

} // namespace kelvarin::input
