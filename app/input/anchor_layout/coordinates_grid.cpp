// The anchor layout page's grid of bar and anchor coordinates, the cursor label over the plan,
// the edge-distance frames and the anchor-rebar conflict criteria.

#include "app/data/windows/dialog_fields.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/anchor_layout/anchor_layout_support.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/geometry/edge_distances.h"
#include "app/input/sketch/cursor_label.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace kelvarin::input {

using namespace anchorlayout;

namespace {

// Columns of the grid: bars #, X, Z; a separator; anchors #, X, Z. Rows 1 to 3 are its titles.
constexpr int barNumberColumn = 1;
// modifyCoordinate takes the column right after an X column as its Z column, so each X and Z pair
// must stay adjacent and in this order.
constexpr int barXColumn = 2;
constexpr int barZColumn = 3;
constexpr int separatorColumn = 4;
constexpr int anchorNumberColumn = 5;
constexpr int anchorXColumn = 6;
constexpr int anchorZColumn = 7;
constexpr int columnCount = 7;
// A list index becomes a grid row by adding this: bar or anchor 1 is on row 4. The click, leave
// and check handlers subtract it again, so an index below 1 means a title row.
constexpr int titleRows = 3;
constexpr int unitRow = 3;
// At least 13 data rows show.
constexpr int shortestDataRows = 13;
// Widths of the columns in the grid's own units, every row 12.6 high.
constexpr std::array<double, columnCount> columnWidths = {5.12, 6.12, 5.5, 1.37, 5.0, 6.12, 6.0};
constexpr double rowHeight = 12.6;

// Unit system 0 shows one or two decimals, 1 and 2 show whole units. An unknown system gives an
// empty pattern, which formatted() takes as the general float form.
const char* coordinateFormat(std::int16_t unitSystem) {
    switch (unitSystem) {
    case 0:
        return "###0.0#";
    case 1:
    case 2:
        return "###0";
    default:
        return "";
    }
}

// The pattern must not be null, since its first character is read to tell an empty pattern from a
// real one.
std::string formatted(float value, const char* pattern) {
    return *pattern ? platform::formatNumber(value, pattern) : platform::floatText(value);
}

bool isBarColumn(int col) {
    return col == barXColumn || col == barZColumn;
}
bool isAnchorColumn(int col) {
    return col == anchorXColumn || col == anchorZColumn;
}

} // namespace

// Makes the fixed part of the grid: columns, titles, colours and the text check. The unit row,
// data, alignment and locks depend on the design and are set by UpdateSpreadSheet. build() must
// call this before it places vaSpread1 in the right-hand layout.
void frmAnchorInput::buildGrid() {
    vaSpread1 = new platform::Grid(this);
    auto& g = *vaSpread1;
    g.setMaxCols(columnCount);
    g.setMaxRows(titleRows + shortestDataRows);
    // The grid's own caption row and column stay hidden: its titles are rows 1 to 3.
    g.setColWidth(0, 0);
    g.setRowHeight(0, 0);
    // Grid columns count from 1 and the width array from 0, hence the shift by one.
    for (int col = 1; col <= columnCount; ++col)
        g.setColWidthInUnits(col, columnWidths[static_cast<std::size_t>(col - 1)]);
    for (int row = 1; row <= g.MaxRows(); ++row)
        g.setRowHeightInUnits(row, rowHeight);
    g.setText(barXColumn, 1, "Rebars");
    g.setText(anchorXColumn, 1, "Anchors");
    for (int col : {barNumberColumn, anchorNumberColumn})
        g.setText(col, 2, "#");
    for (int col : {barXColumn, anchorXColumn})
        g.setText(col, 2, "X");
    for (int col : {barZColumn, anchorZColumn})
        g.setText(col, 2, "Z");
    g.setBold({1, 1, columnCount, titleRows}, true);
    // "Rebars" and "Anchors" run on over the Z column.
    g.setAllowCellOverflow(true);
    // Every column shows, with room for the vertical scroll bar.
    double width = 0;
    // With the present widths the sum is 35.23 grid units; it is converted to twips and then to
    // pixels for the minimum width below.
    for (double units : columnWidths)
        width += units;
    g.setMinimumWidth(platform::twipsToPixels(platform::gridWidthUnitsToTwips(width)) +
                      g.verticalScrollBar()->sizeHint().width() + 2 * g.frameWidth());
    g.setBackColor({separatorColumn, -1, separatorColumn, -1}, 0xC0C0C0);
    // The cells take every character and check the text they are left with (typed or pasted):
    // a letter dropped as it was typed joined the digits around it ("1x3" became 13).
    g.acceptText = [this](int col, int row, const std::string& text) {
        return acceptCoordinateText(col, row, text);
    };
}

// ---- Grid -----------------------------------------------------------------------------------

std::int16_t frmAnchorInput::UpdateSpreadSheet() {
    // Rewrites the whole grid from the design: units, size, bars, anchors, then alignment and
    // locks. Nothing is read back from the cells here, so an edit that is not yet stored must be
    // committed before this runs.
    trapped("UpdateSpreadSheet", [&] {
        const auto& a = project_.AnchorData;
        const auto& r = a.Reinforcement;
        auto& g = *vaSpread1;
        const char* pattern = coordinateFormat(a.UnitSystem);
        g.setProtect(false);
        const std::string unit = "(" + sLengthUnit + ")";
        for (int col : {barXColumn, barZColumn, anchorXColumn, anchorZColumn})
            SetGridCellText(unitRow, col, unit);
        // The bars the layout placed (or the person typed): a wall's spacing or a count kept
        // from an earlier member lists no bars at the centre.
        const long barCount = geometry::PlacedBarCount(a);
        // Bars and anchors share rows, so the longer list sets the height. With 20 bars and 8
        // anchors there are 20 + 3 = 23 rows; with 8 bars and 4 anchors the minimum of 13 data
        // rows gives 16.
        const int n = std::max<int>(a.NumAnchors, static_cast<int>(barCount));
        const int rows = n < shortestDataRows ? titleRows + shortestDataRows : n + titleRows;
        // The old row count is kept so that only rows added now get their height. When the grid
        // shrinks, the loop below does not run.
        const int before = g.MaxRows();
        g.setMaxRows(rows);
        g.setMaxCols(columnCount);
        for (int row = before + 1; row <= rows; ++row)
            g.setRowHeightInUnits(row, rowHeight);
        // Clearing starts below the titles, so the units just written stay while coordinates left
        // from a longer list go.
        g.clearText({1, titleRows + 1, columnCount, rows});
        g.setHAlign({1, 1, columnCount, titleRows}, platform::HAlign::Center);
        // Coordinate lists are read from index 1, so list index and shown number agree; element 0
        // is not shown.
        for (long i = 1; i <= barCount; ++i) {
            const int row = static_cast<int>(i) + titleRows;
            SetGridCellText(row, barNumberColumn, std::to_string(i));
            SetGridCellText(row, barXColumn, formatted(r.BarCoords[i].X, pattern));
            SetGridCellText(row, barZColumn, formatted(r.BarCoords[i].Z, pattern));
        }
        // The design may count more anchors than it has coordinates for. Element 0 is not an
        // anchor, so a list of 5 elements gives at most 4 anchors even if NumAnchors is 8. The
        // size is made signed before the subtraction: an empty list gives -1, which skips both the
        // loop and the unlocking below.
        const auto anchorCount =
            std::min<long>(a.NumAnchors, static_cast<long>(a.AnchorCoords.size()) - 1);
        for (long i = 1; i <= anchorCount; ++i) {
            const int row = static_cast<int>(i) + titleRows;
            SetGridCellText(row, anchorNumberColumn, std::to_string(i));
            SetGridCellText(row, anchorXColumn, formatted(a.AnchorCoords[i].X, pattern));
            SetGridCellText(row, anchorZColumn, formatted(a.AnchorCoords[i].Z, pattern));
        }
        // Formats, locks and protection also without anchors: the grid never stays open.
        const int first = titleRows + 1;
        for (int col : {barNumberColumn, anchorNumberColumn})
            g.setHAlign({col, first, col, rows}, platform::HAlign::Center);
        for (int col : {barXColumn, barZColumn, anchorXColumn, anchorZColumn})
            g.setHAlign({col, first, col, rows}, platform::HAlign::Right);
        // Everything is locked first and only the filled coordinate cells are opened again. A row
        // that was editable in a longer list is thereby closed, and the titles, numbers and
        // separator stay locked.
        g.setLock({1, 1, columnCount, rows}, true);
        // Without this test an empty list would give a range from row 4 back to row 3, which takes
        // in the unit row.
        if (barCount > 0)
            g.setLock({barXColumn, first, barZColumn, static_cast<int>(barCount) + titleRows},
                      false);
        if (anchorCount > 0)
            g.setLock(
                {anchorXColumn, first, anchorZColumn, static_cast<int>(anchorCount) + titleRows},
                false);
        g.setProtect(true);
    });
    return 0;
}

// Ends any edit, then starts one only on a coordinate cell that has a bar or anchor behind it. Row
// 4 is index 1; titles, numbers, the separator and the empty rows below a list stay out of edit
// mode.
void frmAnchorInput::vaSpread1_Click(int Col, int Row) {
    ignoringErrors([&] {
        vaSpread1->setEditMode(false);
        const auto& a = project_.AnchorData;
        const int index = Row - titleRows;
        if ((isBarColumn(Col) && index >= 1 && index <= geometry::PlacedBarCount(a)) ||
            (isAnchorColumn(Col) && index >= 1 && index <= a.NumAnchors))
            vaSpread1->setEditMode(true);
    });
}

// Carries a changed cell into the design as the person leaves it: the coordinates are stored
// first, then the edge distances and the conflict check are worked out from them. A cell that was
// not changed, is empty or belongs to no bar or anchor does nothing.
void frmAnchorInput::vaSpread1_LeaveCell(int Col, int Row, int, int, bool&) {
    trapped("vaSpread1_LeaveCell", [&] {
        auto& g = *vaSpread1;
        if (!g.ChangeMade || g.Text(Col, Row).empty())
            return;
        const auto& a = project_.AnchorData;
        const int index = Row - titleRows;
        std::int16_t status = 0;
        if (isBarColumn(Col) && index >= 1 && index <= geometry::PlacedBarCount(a)) {
            status = ModifyRebarCoords(index, Col);
        } else if (isAnchorColumn(Col) && index >= 1 && index <= a.NumAnchors) {
            // The whole anchor section is read back, at the precision the grid shows.
            for (int col : {anchorXColumn, anchorZColumn})
                for (int i = 1; i <= a.NumAnchors; ++i)
                    status = ModifyAnchorCoords(i, col);
        } else {
            return;
        }
        GetInitialEdgeDistances();
        if (status != 0)
            return;
        // Reached only with status 0; any other status returns above and leaves the change marked.
        g.ChangeMade = false;
        CheckAnchorRebarConflict(*this, project_);
    });
}

// Shared by the bar and anchor versions. Column must be xColumn for X or xColumn + 1 for Z, and
// Index counts from 1. Returns 0 once the cell's text has been read as a number, and -1 if it is
// no number or an error is raised. The edited flag is set for any readable number, also when the
// stored value is kept.
std::int16_t frmAnchorInput::modifyCoordinate(std::vector<PlanPoint>& points,
                                              std::int16_t& editedFlag, int Index, int Column,
                                              int xColumn, const char* procedure) {
    std::int16_t status = -1;
    trapped(procedure, [&] {
        const int row = Index + titleRows;
        const std::string text = vaSpread1->Text(Column, row);
        if (Column != xColumn && Column != xColumn + 1)
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "Not a coordinate column.");
        auto& point = geometry::detail::element(points, Index);
        float& stored = Column == xColumn ? point.X : point.Z;
        const auto typed = numberInBox(text);
        if (!typed) {
            // The grid refuses such a text as the cell is left (acceptCoordinateText); one
            // written otherwise keeps the stored coordinate, shown again, and no error box.
            SetGridCellText(row, Column,
                            formatted(stored, coordinateFormat(project_.AnchorData.UnitSystem)));
            return;
        }
        // The cell holds a rounded text, so reading it back could shave digits off a coordinate
        // nobody touched. A stored 2.0003 shown as 2.0 compares as 2000 against 2000 and is kept;
        // typing 2.01 gives 2010 and is stored.
        const auto thousandths = [](double v) { return std::round(v * 1000.0); };
        if (thousandths(*typed) != thousandths(stored))
            stored = *typed;
        editedFlag = flagTrue;
        status = 0;
    });
    return status;
}

// Builds the message for a text that cannot be a coordinate, or returns nothing if the text is a
// number or the cell has no bar or anchor behind it. It changes neither the grid nor the design.
std::optional<std::string> frmAnchorInput::refusedCoordinate(int col, int row,
                                                             const std::string& text) const {
    const auto& a = project_.AnchorData;
    const int index = row - titleRows;
    const bool bar = isBarColumn(col) && index >= 1 && index <= geometry::PlacedBarCount(a);
    const bool anchor = isAnchorColumn(col) && index >= 1 && index <= a.NumAnchors;
    if ((!bar && !anchor) || numberInBox(text))
        return std::nullopt;
    const std::string axis = col == barXColumn || col == anchorXColumn ? "X" : "Z";
    const std::string owner = (bar ? "Bar " : "Anchor ") + std::to_string(index);
    // The refused text comes in as a parameter, while the cell's own text is quoted as the value
    // that stays. For bar 3 the sentence reads like "Bar 3 keeps X = 12.5."
    const std::string kept = owner + " keeps " + axis + " = " + vaSpread1->Text(col, row) + ".";
    const std::string advice = beyondFloat(text) ? "enter a smaller number. " : "enter a number. ";
    // A blank entry is named "empty", since quoting spaces would show the person nothing.
    return unusableEntryText("The " + axis + " coordinate of " + platform::toLower(owner),
                             platform::trim(text).empty() ? "empty" : text, advice + kept);
}

// The answer to the grid's acceptText hook: true lets the text into the cell, false refuses it
// after the person has been told why.
bool frmAnchorInput::acceptCoordinateText(int col, int row, const std::string& text) {
    try {
        const auto refused = refusedCoordinate(col, row, text);
        if (refused)
            platform::msgBox(*refused, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             "Invalid Input");
        return !refused;
    } catch (...) {
        // Nothing unchecked reaches the design.
        return false;
    }
}

// Column 6 edits X and column 7 edits Z of the anchor; the result is that of modifyCoordinate.
std::int16_t frmAnchorInput::ModifyAnchorCoords(int Index, int Column) {
    auto& a = project_.AnchorData;
    return modifyCoordinate(a.AnchorCoords, a.AnchorCoordsEdited, Index, Column, anchorXColumn,
                            "ModifyAnchorCoords");
}

std::int16_t frmAnchorInput::ModifyRebarCoords(int Index, int Column) {
    auto& a = project_.AnchorData;
    return modifyCoordinate(a.Reinforcement.BarCoords, a.RebarCoordsEdited, Index, Column,
                            barXColumn, "ModifyRebarCoords");
}

// ---- Cursor label ---------------------------------------------------------------------------

void frmAnchorInput::Picture1_MouseMove(int, int, double X, double Y) {
    // Form_MouseMove blanks the label again when the pointer moves over the page outside the plan.
    trapped("Picture1_MouseMove", [&] { FollowCursor(*Picture1, *lblFollowCursor, X, Y); });
}

// ---- Edge distances -------------------------------------------------------------------------

void frmAnchorInput::GetInitialEdgeDistances() {
    trapped("GetInitialEdgeDistances", [&] {
        auto& a = project_.AnchorData;
        const auto boxes =
            geometry::GetInitialEdgeDistances(a, project_.MemberData, project_.AnchorLocation);
        // The geometry call reports what the boxes should show. Values writes all four tension
        // distances, Blank empties them so that no outdated number remains, and Unchanged leaves
        // the texts alone. The boxes are disabled, so this text is never the person's input.
        switch (boxes) {
        case geometry::EdgeDistanceBoxes::Values:
            txtC1->setText(platform::floatText(a.TensionEdgeC1));
            txtC3->setText(platform::floatText(a.TensionEdgeC3));
            txtC2->setText(platform::floatText(a.TensionEdgeC2));
            txtC4->setText(platform::floatText(a.TensionEdgeC4));
            break;
        case geometry::EdgeDistanceBoxes::Blank:
            for (auto* box : {txtC1, txtC3, txtC2, txtC4})
                box->setText("");
            break;
        case geometry::EdgeDistanceBoxes::Unchanged:
            break;
        }
    });
}

// Runs on a click and also directly from ApplySettings, so it must give the same result when
// repeated. Ticking disables and empties the person's shear distances; unticking only enables the
// boxes again.
void frmAnchorInput::chkDefShearEdgeDist_Click() {
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        const bool useDefault = chkDefShearEdgeDist->Value() == 1;
        // Stored before the boxes are emptied: txtShear_Change returns at once while the flag is
        // set, so the clearing cannot touch the person's stored distances.
        a.UseDefaultShearEdgeDist = toFlag(useDefault);
        for (auto* label : {lblShearC1, lblShearC2, lblShearC4})
            label->setEnabled(!useDefault);
        for (auto* box : {txtShearC1, txtShearC2, txtShearC4}) {
            box->setEnabled(!useDefault);
            if (useDefault)
                box->setText("");
        }
        if (useDefault)
            GetInitialEdgeDistances();
    });
}

namespace {

// Finds the design field behind a shear box, or null for any other box. The pointer leads into the
// given structure, so writing through it changes the design directly.
float* userShearEdge(AnchorStruct& a, const frmAnchorInput& page, const platform::TextBox* box) {
    if (box == page.txtShearC1)
        return &a.UserShearEdgeC1;
    if (box == page.txtShearC2)
        return &a.UserShearEdgeC2;
    if (box == page.txtShearC4)
        return &a.UserShearEdgeC4;
    return nullptr;
}

} // namespace

// Stores each usable number while it is typed. A text that is no number, or a distance
// usableShearEdge turns down, leaves the last accepted value in the design.
void frmAnchorInput::txtShear_Change(platform::TextBox* box) {
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        if (a.UseDefaultShearEdgeDist != 0)
            return;
        if (float* field = userShearEdge(a, *this, box))
            if (const auto value = numberInBox(box->Text()); value && usableShearEdge(*value))
                *field = *value;
    });
}

// Needs no test of the default flag, because the boxes are disabled while the default distances
// are in use.
void frmAnchorInput::txtShear_KeyPress(platform::TextBox* box) {
    ignoringErrors([&] {
        if (float* field = userShearEdge(project_.AnchorData, *this, box))
            if (const auto value = numberInBox(box->Text()); value && usableShearEdge(*value))
                *field = *value;
    });
}

// An empty box with the default switched off means no distance was given, so the default is
// switched on. ApplySettings calls this for three boxes in turn; once one has ticked the option,
// the later calls find it ticked and do nothing.
void frmAnchorInput::CheckShearDefEdgeDist(platform::TextBox* box) {
    trapped("CheckShearDefEdgeDist", [&] {
        if (chkDefShearEdgeDist->Value() == 0 && box->Text().empty()) {
            box->setText("0");
            chkDefShearEdgeDist->setValue(1);
        }
    });
}

// ---- Conflict criteria ----------------------------------------------------------------------

std::int16_t frmAnchorInput::PopulateConflictControls() {
    trapped("PopulateConflictControls", [&] {
        {
            // Signals are held back only inside this block, so refilling the list does not look
            // like a choice by the person.
            const QSignalBlocker quiet(cboConflict[0]);
            cboConflict[0]->Clear();
            for (int i = 1; i <= 10; ++i)
                cboConflict[0]->AddItem(std::to_string(i));
        }
        cboConflict[0]->setListIndex(0);
        cboConflict[1]->setListIndex(0);
        const std::int16_t units = project_.AnchorData.UnitSystem;
        if (units >= 0 && units <= 2) {
            // The count is the last index, so 9 gives ten entries: 1 + 0 × 1 = 1 up to 1 + 9 × 1 =
            // 10. The call also clears the selection made above and leaves the box empty until a
            // saved multiplier is shown.
            InitializeComboBox(cboConflict[0], 1, 1, 9);
        }
    });
    return 0;
}

// Collects the criterion as the controls show it and hands it to the geometry code with the
// design. UpdateInput calls this before the conflict check whose result it acts on, so that check
// sees the current criterion.
std::int16_t frmAnchorInput::GetConflictDistance() {
    trapped("GetConflictDistance", [&] {
        geometry::ConflictCriterionInput input;
        input.considerConflict = chkConsiderConflict->Value() != 0;
        input.typedDistance = optConflict[1]->Value();
        input.distanceText = txtConflictDistance->Text();
        input.multiplierText = cboConflict[0]->Text();
        // Index 0 is anchor diameters and 1 is rebar diameters, the order in which
        // buildConflictCriteria adds them. Changing that order changes the meaning of the index.
        input.basisIndex = cboConflict[1]->ListIndex();
        geometry::GetConflictDistance(project_.AnchorData, input,
                                      geometry::anchorConflicts().ConflictDistanceSet);
    });
    return 0;
}

// Stores the multiplier and its basis. An empty box keeps the stored value, while a multiplier
// that is no number raises an error before the basis is stored or anything is recalculated.
void frmAnchorInput::ChangeConflictDistance() {
    trapped("ChangeConflictDistance", [&] {
        auto& a = project_.AnchorData;
        const std::string multiplier = cboConflict[0]->Text();
        if (!multiplier.empty()) {
            const auto value = numberInBox(multiplier);
            if (!value)
                platform::raiseError(platform::ErrorNumber::TypeMismatch);
            a.ConflictMultiplier = *value;
        }
        if (!cboConflict[1]->Text().empty())
            a.ConflictBasisText = cboConflict[1]->Text();
        // Basis 0 is the multiplier criterion. With a typed distance in force these two boxes do
        // not decide the conflict, so no recalculation is started.
        if (a.ConflictBasis == 0)
            UpdateInput();
    });
}

void frmAnchorInput::enableConflictControls(bool enabled) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblConflict, optConflict[0], optConflict[1],
                                         cboConflict[0], cboConflict[1], txtConflictDistance})
        control->setEnabled(enabled);
}

void frmAnchorInput::chkConsiderConflict_Click() {
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        const bool consider = chkConsiderConflict->Value() == 1;
        a.ConsiderRebarConflict = toFlag(consider);
        enableConflictControls(consider);
        // Without anchors there is nothing to check for conflicts, so only the pier is drawn.
        if (a.NumAnchors > 0)
            CheckAnchorRebarConflict(*this, project_);
        else
            DrawPier(*this, project_);
    });
}

// Fills the controls of the chosen criterion from the design: index 0 is the multiplier with its
// basis, any other index the typed distance.
void frmAnchorInput::optConflict_Click(int Index) {
    ignoringErrors([&] {
        const auto& a = project_.AnchorData;
        if (Index == 0) {
            // A stored basis text other than the rebar one selects entry 0, anchor diameters.
            cboConflict[0]->setText(platform::floatText(a.ConflictMultiplier));
            cboConflict[1]->setListIndex(a.ConflictBasisText == geometry::rebarDiametersBasis ? 1
                                                                                              : 0);
        } else {
            txtConflictDistance->setText(platform::floatText(a.ConflictDistance));
        }
    });
    // Runs in a wrapper of its own, so a failure while filling the controls does not keep the page
    // from being recalculated.
    ignoringErrors([&] { UpdateInput(); });
}

// Only stores the distance; the conflict check waits for txtConflictDistance_Validate, so it is
// not repeated for each character. A text that is no number keeps the stored distance.
void frmAnchorInput::txtConflictDistance_Change() {
    ignoringErrors([&] {
        if (const auto distance = numberInBox(txtConflictDistance->Text()))
            project_.AnchorData.ConflictDistance = *distance;
    });
}

void frmAnchorInput::txtConflictDistance_Validate(bool&) {
    ignoringErrors([&] { CheckAnchorRebarConflict(*this, project_); });
}

} // namespace kelvarin::input
