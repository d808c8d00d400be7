// The anchor layout page's coordinates grid (rows, formats, locks, widths, an edited bar or
// anchor cell stored and shown, a text that is no coordinate refused as typed, pasted, or left
// with the page), the cursor label over the plan in drawing units, the
// edge-distance fields by member type with the shear defaults, and the conflict criteria
// (controls enabled with the check, the conflict distance recomputed by the refresh).

#include "anchor_layout_fixtures.h"
#include "tests/support/person_input.h"
#include "tests/support/qt_application.h"

#include "app/input/geometry/anchor_conflicts.h"

#include <gtest/gtest.h>

#include <QClipboard>

#include <functional>

using namespace kelvarin;
using anchorlayouttest::AnchorLayoutPage;
using anchorlayouttest::anchors;
using kelvarin::input::frmAnchorInput;

namespace {

// Grid columns: bars #, X, Z, separator, anchors #, X, Z; data from row 4.
constexpr int barX = 2, barZ = 3, anchorNumber = 5, anchorX = 6, anchorZ = 7;

// The project's bars: `count` of them, bar i at (i, -i), which no layout places: typed ones.
void bars(int count) {
    anchors().RebarCoordsEdited = flagTrue;
    auto& r = anchors().Reinforcement;
    r.TotalBars = static_cast<std::int16_t>(count);
    redim(r.BarCoords, static_cast<std::size_t>(count));
    for (int i = 1; i <= count; ++i)
        r.BarCoords[static_cast<std::size_t>(i)] = {static_cast<float>(i), -static_cast<float>(i)};
}

// Typed anchor coordinates for `count` anchors of the custom pattern.
void customAnchors(int count) {
    auto& a = anchors();
    a.AnchorPattern = 2;
    a.NumAnchors = static_cast<std::int16_t>(count);
    redimPreserve(a.Anchors, static_cast<std::size_t>(count));
    redimPreserve(a.AnchorProps, static_cast<std::size_t>(count));
    redimPreserve(a.AnchorCoords, static_cast<std::size_t>(count));
    for (int i = 2; i <= count; ++i) {
        a.Anchors[static_cast<std::size_t>(i)] = a.Anchors[1];
        a.AnchorProps[static_cast<std::size_t>(i)] = a.AnchorProps[1];
    }
}

// The person types into a cell and leaves it.
void typeInto(frmAnchorInput& p, int col, int row, const std::string& text) {
    p.vaSpread1->commitEdit(col, row, text);
    bool cancel = false;
    p.vaSpread1_LeaveCell(col, row, col, row + 1, cancel);
}

} // namespace

TEST_F(AnchorLayoutPage, GridRowsFormatsLocksAndWidths) {
    bars(8);
    auto& a = anchors();
    auto& p = open();
    auto& g = *p.vaSpread1;
    // 4 anchors and 8 bars: at least 13 data rows, 16 in all.
    EXPECT_EQ(g.MaxRows(), 16);
    EXPECT_EQ(g.MaxCols(), 7);
    EXPECT_EQ(g.Text(barX, 1), "Rebars");
    EXPECT_EQ(g.Text(anchorX, 1), "Anchors");
    EXPECT_EQ(g.Text(anchorNumber, 2), "#");
    for (int col : {barX, barZ, anchorX, anchorZ})
        EXPECT_EQ(g.Text(col, 3), "(in)");
    EXPECT_EQ(g.Text(1, 11), "8");
    EXPECT_EQ(g.Text(barZ, 11), "-8.0");
    EXPECT_EQ(g.Text(anchorX, 4), "-3.0");
    EXPECT_EQ(g.Text(anchorNumber, 8), "");
    // Only the coordinates of existing bars and anchors take typing.
    EXPECT_TRUE(g.Protect());
    EXPECT_FALSE(g.Lock(barX, 4));
    EXPECT_FALSE(g.Lock(barZ, 11));
    EXPECT_TRUE(g.Lock(barZ, 12));
    EXPECT_FALSE(g.Lock(anchorZ, 7));
    EXPECT_TRUE(g.Lock(anchorZ, 8));
    EXPECT_TRUE(g.Lock(1, 4));
    EXPECT_TRUE(g.Lock(anchorX, 3));
    EXPECT_EQ(g.hAlign(anchorX, 5), platform::HAlign::Right);
    EXPECT_EQ(g.hAlign(anchorNumber, 5), platform::HAlign::Center);
    // Widths 5.12, 6.12, 5.5, 1.37, 5.0, 6.12, 6.0 units, to the pixel (an eighth of a unit).
    const double widths[] = {5.12, 6.12, 5.5, 1.37, 5.0, 6.12, 6.0};
    for (int col = 1; col <= 7; ++col)
        EXPECT_NEAR(g.ColWidthInUnits(col), widths[col - 1], 0.0625) << col;
    EXPECT_NEAR(g.RowHeightInUnits(16), 12.6, 0.5);

    // English: two decimals at most.
    a.AnchorCoordsEdited = flagTrue;
    a.AnchorCoords[1] = {12, 3.456f};
    a.AnchorCoords[2] = {-1.5f, 0};
    p.UpdateSpreadSheet();
    EXPECT_EQ(g.Text(anchorX, 4), "12.0");
    EXPECT_EQ(g.Text(anchorZ, 4), "3.46");
    EXPECT_EQ(g.Text(anchorX, 5), "-1.5");

    // Row counts: 13 anchors 16 rows, 14 anchors 17, 20 bars with 4 anchors 23.
    struct Case {
        int anchorCount, barCount, rows;
    };
    for (const Case c : {Case{13, 8, 16}, Case{14, 8, 17}, Case{4, 20, 23}}) {
        customAnchors(c.anchorCount);
        bars(c.barCount);
        p.UpdateSpreadSheet();
        EXPECT_EQ(g.MaxRows(), c.rows) << c.anchorCount << " anchors, " << c.barCount << " bars";
        EXPECT_FALSE(g.Lock(anchorZ, c.anchorCount + 3));
        if (c.anchorCount + 4 <= c.rows) {
            EXPECT_TRUE(g.Lock(anchorZ, c.anchorCount + 4));
        }
    }

    // No anchors: the bars alone, still locked and protected.
    a.NumAnchors = 0;
    bars(8);
    p.UpdateSpreadSheet();
    EXPECT_EQ(g.MaxRows(), 16);
    EXPECT_EQ(g.Text(anchorX, 4), "");
    EXPECT_TRUE(g.Lock(anchorX, 4));
    EXPECT_TRUE(g.Protect());
}

TEST_F(AnchorLayoutPage, GridListsOnlyTheBarsTheLayoutPlaced) {
    // Bar totals of older files that place no bar: a wall's spacing of 12 read as a count
    // (2 x 12 - 4 = 20 bars at the centre), and a pedestal whose Z-face count was never given.
    struct Case {
        const char* memberType;
        std::int16_t xFace, zFace, total;
    };
    for (const Case c : {Case{"Wall", 12, 0, 20}, Case{"Pedestal", 4, 0, 4}}) {
        SCOPED_TRACE(c.memberType);
        projectData().MemberData.MemberType = c.memberType;
        auto& r = anchors().Reinforcement;
        r.BarsXFace = c.xFace;
        r.BarsZFace = c.zFace;
        r.TotalBars = c.total;
        redim(r.BarCoords, static_cast<std::size_t>(c.total));
        auto& p = open();
        auto& g = *p.vaSpread1;
        EXPECT_EQ(g.MaxRows(), 16) << "the 13 rows of the shortest grid";
        EXPECT_EQ(g.Text(1, 4), "") << "no bar 1";
        EXPECT_EQ(g.Text(barX, 4), "");
        EXPECT_TRUE(g.Lock(barX, 4));
        EXPECT_EQ(g.Text(anchorNumber, 4), "1");
        page.reset();
    }
}

TEST_F(AnchorLayoutPage, MetricGridShowsWholeMillimetres) {
    anchors().UnitSystem = 1;
    projectData().Designs.Items[1].Settings.InputUnits = 1;
    customAnchors(4);
    anchors().AnchorCoords[1] = {12.4f, 3};
    auto& p = open();
    EXPECT_EQ(p.vaSpread1->Text(anchorX, 4), "12");
    EXPECT_EQ(p.vaSpread1->Text(anchorZ, 4), "3");
    EXPECT_EQ(p.vaSpread1->Text(anchorX, 3), "(mm)");
    EXPECT_EQ(p.lblLength[6]->Caption(), "(mm)");
    // Metric lists: spacings 5 to 50, embedments and hooks typed.
    EXPECT_EQ(p.cboSpacing[0]->List(9), "50");
    EXPECT_EQ(p.cboEmbedmentDepth->ListCount(), 0);
    EXPECT_EQ(p.cboHook->ListCount(), 0);
}

TEST_F(AnchorLayoutPage, EditedCellsAreStoredAndShown) {
    bars(4);
    auto& a = anchors();
    auto& p = open();
    auto& g = *p.vaSpread1;
    // A bar's Z: that bar only.
    typeInto(p, barZ, 4, "2.5");
    EXPECT_EQ(a.Reinforcement.BarCoords[1].Z, 2.5f);
    EXPECT_EQ(a.Reinforcement.BarCoords[2].Z, -2);
    EXPECT_NE(a.RebarCoordsEdited, 0);
    EXPECT_FALSE(g.ChangeMade);

    // One anchor cell stores the whole section at the precision the grid shows (kept so:
    // 1.236 shown as 1.24 becomes 1.24).
    a.AnchorCoordsEdited = flagTrue;
    a.AnchorCoords[2].Z = 1.236f;
    p.UpdateSpreadSheet();
    EXPECT_EQ(g.Text(anchorZ, 5), "1.24");
    EXPECT_EQ(a.AnchorCoordsEdited, flagTrue);
    a.AnchorCoordsEdited = flagFalse;
    g.setActiveCell(anchorZ, 6); // where the person went on to
    typeInto(p, anchorX, 4, "-4");
    EXPECT_EQ(g.ActiveCol(), anchorZ); // reading the section back leaves the person there
    EXPECT_EQ(g.ActiveRow(), 6);
    EXPECT_EQ(a.AnchorCoords[1].X, -4);
    EXPECT_FLOAT_EQ(a.AnchorCoords[2].Z, 1.24f);
    EXPECT_NE(a.AnchorCoordsEdited, 0);
    EXPECT_EQ(g.Text(anchorX, 4), "-4");
    // The edge distances follow: C1 = 24 / 2 + (-4) = 8; the plan keeps the typed anchor.
    EXPECT_EQ(a.TensionEdgeC1, 8);
    EXPECT_EQ(p.txtC1->Text(), "8");
    p.UpdateInput();
    EXPECT_EQ(a.AnchorCoords[1].X, -4);

    // A text that is no number, or a cleared cell, is refused: the cell keeps its number and the
    // bar its coordinate, with no error box (once a "Type mismatch" was reported).
    typeInto(p, barX, 5, "-");
    EXPECT_EQ(a.Reinforcement.BarCoords[2].X, 2);
    EXPECT_EQ(g.Text(barX, 5), "2.0");
    typeInto(p, barX, 6, "");
    EXPECT_EQ(a.Reinforcement.BarCoords[3].X, 3);
    EXPECT_EQ(g.Text(barX, 6), "3.0");
    EXPECT_TRUE(shell.reports.empty());
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{
                  "The X coordinate of bar 2 is -, which the design cannot use: enter a number. "
                  "Bar 2 keeps X = 2.0.",
                  "The X coordinate of bar 3 is empty, which the design cannot use: enter a "
                  "number. Bar 3 keeps X = 3.0."}));
}

// Typed key by key, a cell takes every character (a letter was dropped once, and "1x3" became
// 13, "1e300" 1300). Left by Tab, a text that is no number a coordinate holds is refused, named
// with what the cell keeps, and the design keeps the coordinate; a number in any form is taken.
TEST_F(AnchorLayoutPage, ACellRefusesATextThatIsNoCoordinateAsItIsLeft) {
    bars(2);
    auto& a = anchors();
    auto& p = open();
    p.Show();
    ASSERT_TRUE(testsupport::activateWindow(p));
    auto& g = *p.vaSpread1;
    const std::string digits42 = "123456789012345678901234567890123456789012";
    const auto refusal = [](const std::string& cell, const std::string& text,
                            const std::string& advice, const std::string& kept) {
        return "The " + cell + " is " + text + ", which the design cannot use: " + advice + kept;
    };
    struct Case {
        const char* what;
        int col, row;
        std::string typed;
        std::function<float()> coordinate;
        float kept;
        std::string shown;
        std::string told; // "" for a text taken
    };
    const Case cases[] = {
        {"a letter between digits", anchorX, 4, "1x3", [&] { return a.AnchorCoords[1].X; }, -3,
         "-3.0",
         refusal("X coordinate of anchor 1", "1x3", "enter a number. ",
                 "Anchor 1 keeps X = -3.0.")},
        {"beyond a float", anchorZ, 5, "1e300", [&] { return a.AnchorCoords[2].Z; }, 3, "3.0",
         refusal("Z coordinate of anchor 2", "1e300", "enter a smaller number. ",
                 "Anchor 2 keeps Z = 3.0.")},
        {"42 digits", barX, 4, digits42, [&] { return a.Reinforcement.BarCoords[1].X; }, 1, "1.0",
         refusal("X coordinate of bar 1", digits42, "enter a smaller number. ",
                 "Bar 1 keeps X = 1.0.")},
        {"a comma for the point", barZ, 5, "2,5", [&] { return a.Reinforcement.BarCoords[2].Z; },
         -2, "-2.0",
         refusal("Z coordinate of bar 2", "2,5", "enter a number. ", "Bar 2 keeps Z = -2.0.")},
        {"a number with an exponent", anchorX, 6, "1e1", [&] { return a.AnchorCoords[3].X; }, 10,
         "1e1", ""},
        {"a bar's coordinate", barZ, 4, "-1.5", [&] { return a.Reinforcement.BarCoords[1].Z; },
         -1.5f, "-1.5", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        shell.messages.clear();
        testsupport::typeIntoCell(g, c.col, c.row, c.typed);
        testsupport::keyToFocus(Qt::Key_Tab);
        EXPECT_EQ(g.Text(c.col, c.row), c.shown);
        EXPECT_EQ(c.coordinate(), c.kept);
        EXPECT_EQ(shell.messages,
                  c.told.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.told});
    }
    EXPECT_TRUE(shell.reports.empty());
}

// A text pasted into a cell's editor, or still being typed as the person moves to another
// control, saves the project (the page written back quietly) or leaves the page, passes the same
// check: nothing refused reaches the design, and the person is told.
TEST_F(AnchorLayoutPage, ATextPastedOrStillBeingTypedIsCheckedAlike) {
    auto& a = anchors();
    auto& p = open();
    p.Show();
    ASSERT_TRUE(testsupport::activateWindow(p));
    auto& g = *p.vaSpread1;
    const std::string refused =
        "The Z coordinate of anchor 1 is 4y, which the design cannot use: enter a number. Anchor "
        "1 keeps Z = 3.0.";
    const auto typed = [&] { testsupport::typeIntoCell(g, anchorZ, 4, "4y"); };
    const auto pasted = [&] {
        testsupport::typeIntoCell(g, anchorZ, 4, "");
        QApplication::clipboard()->setText("4y");
        testsupport::keyToFocus(Qt::Key_V, Qt::ControlModifier);
    };
    struct Case {
        const char* what;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"pasted, then a click on the X offset", pasted,
         [&] { testsupport::clickOn(*p.txtOffset[0]); }},
        {"typed, then saved", typed, [&] { p.writeBackNow(); }},
        {"typed, then the page left", typed, [&] { p.Unload(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!p.isLoaded()) {
            p.Load();
            ASSERT_TRUE(testsupport::activateWindow(p));
        }
        shell.messages.clear();
        c.enter();
        ASSERT_EQ(g.EditText(), "4y");
        c.leave();
        EXPECT_EQ(shell.messages, std::vector<std::string>{refused});
        EXPECT_EQ(a.AnchorCoords[1].Z, 3);
        EXPECT_EQ(g.EditMode() ? "" : g.Text(anchorZ, 4), "3.0");
    }
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(AnchorLayoutPage, ClickStartsTypingOnlyInACoordinateCell) {
    bars(4);
    auto& p = open();
    p.show();
    auto& g = *p.vaSpread1;
    struct Case {
        int col, row;
        bool editing;
    };
    for (const Case c : {Case{anchorX, 5, true}, Case{barZ, 7, true}, Case{anchorNumber, 5, false},
                         Case{4, 5, false}, Case{anchorX, 2, false}, Case{anchorX, 8, false},
                         Case{barX, 8, false}}) {
        g.setActiveCell(c.col, c.row);
        p.vaSpread1_Click(c.col, c.row);
        EXPECT_EQ(g.EditMode(), c.editing) << c.col << ", " << c.row;
    }
}

TEST_F(AnchorLayoutPage, CursorLabelShowsPlanCoordinates) {
    auto& p = open();
    auto& label = *p.lblFollowCursor;
    // Before any member sketch the label stays as it is.
    input::planSketch().MemberSketchDrawn = 0;
    label.setCaption("x");
    p.Picture1_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(label.Caption(), "x");

    input::planSketch().MemberSketchDrawn = flagTrue;
    p.Picture1->Scale(-50, 50, 50, -50); // scale width 100
    p.Picture1_MouseMove(0, 0, 30.6, 10.5);
    EXPECT_EQ(label.Caption(), "(31, 10)"); // 10.5 goes to the even 10
    EXPECT_LT(label.x() + label.width() / 2, p.Picture1->toPixelX(30.6)); // left of the pointer
    p.Picture1_MouseMove(0, 0, -20, 10);
    EXPECT_EQ(label.Caption(), "(-20, 10)");
    EXPECT_GT(label.x(), p.Picture1->toPixelX(-20)); // right of it
    p.Picture1_MouseMove(0, 0, 0, -41);
    EXPECT_EQ(label.Caption(), " ");
}

TEST_F(AnchorLayoutPage, EdgeDistancesByMemberAndShearDefaults) {
    auto& m = projectData();
    auto& a = anchors();
    auto& p = open();
    // Pedestal, top face, 24 x 30, anchors at +-3: C1 = C3 = 9, C2 = C4 = 12.
    p.GetInitialEdgeDistances();
    EXPECT_EQ(p.txtC1->Text(), "9");
    EXPECT_EQ(p.txtC3->Text(), "9");
    EXPECT_EQ(p.txtC2->Text(), "12");
    EXPECT_EQ(p.txtC4->Text(), "12");
    EXPECT_FALSE(p.txtC1->isEnabled());
    // Wall, top face: X spans the height (48) and Z the width (24): C1 = 21, C2 = 9.
    m.MemberData.MemberType = "Wall";
    p.GetInitialEdgeDistances();
    EXPECT_EQ(p.txtC1->Text(), "21");
    EXPECT_EQ(p.txtC2->Text(), "9");
    // An unknown member type computes nothing: the boxes show the stored values.
    m.MemberData.MemberType = "";
    a.TensionEdgeC1 = 5;
    p.GetInitialEdgeDistances();
    EXPECT_EQ(a.TensionEdgeC1, 5);
    EXPECT_EQ(p.txtC1->Text(), "5");
    // Circular member: the boxes are emptied, the values kept.
    a.Concrete.MemberShape = 1;
    p.GetInitialEdgeDistances();
    EXPECT_EQ(p.txtC1->Text(), "");
    EXPECT_EQ(a.TensionEdgeC1, 5);

    // Shear: the user's values from the boxes; an empty box at apply falls back on the defaults.
    EXPECT_EQ(p.chkDefShearEdgeDist->Value(), 1);
    EXPECT_FALSE(p.txtShearC1->isEnabled());
    p.chkDefShearEdgeDist->setValue(0);
    EXPECT_EQ(a.UseDefaultShearEdgeDist, 0);
    EXPECT_TRUE(p.txtShearC1->isEnabled());
    EXPECT_TRUE(p.lblShearC1->isEnabled());
    p.txtShearC1->setText("5");
    EXPECT_EQ(a.UserShearEdgeC1, 5);
    p.txtShearC4->setText("6");
    p.Unload();
    EXPECT_NE(a.UseDefaultShearEdgeDist, 0);
    EXPECT_EQ(a.UserShearEdgeC1, 5);
    EXPECT_EQ(p.txtShearC1->Text(), "");
    EXPECT_FALSE(p.txtShearC2->isEnabled());

    // Saved user values come back in boxes that take typing.
    a.UseDefaultShearEdgeDist = 0;
    a.UserShearEdgeC2 = 4;
    p.Load();
    EXPECT_EQ(p.chkDefShearEdgeDist->Value(), 0);
    EXPECT_TRUE(p.txtShearC2->isEnabled());
    EXPECT_EQ(p.txtShearC2->Text(), "4");
}

TEST_F(AnchorLayoutPage, ConflictCriteriaEnableAndRecompute) {
    auto& a = anchors();
    a.Reinforcement.LongBarDiameter = 1.0f;
    auto& conflicts = geometry::anchorConflicts();
    auto& p = open();
    EXPECT_FALSE(p.cboConflict[0]->isEnabled());
    EXPECT_FALSE(p.lblConflict->isEnabled());
    p.chkConsiderConflict->setValue(1);
    EXPECT_EQ(a.ConsiderRebarConflict, flagTrue);
    for (QWidget* w :
         std::initializer_list<QWidget*>{p.lblConflict, p.optConflict[0], p.optConflict[1],
                                         p.cboConflict[0], p.cboConflict[1], p.txtConflictDistance})
        EXPECT_TRUE(w->isEnabled());
    // Multiplier 2 on 3/4 in anchors and 1 in bars: 2 x 0.75 + (1 + 0.75) / 2 = 2.375.
    p.cboConflict[0]->setText("2");
    EXPECT_FLOAT_EQ(a.ConflictDistance, 2.375f);
    EXPECT_EQ(conflicts.ConflictDistanceSet, -1);
    // On the bar diameter: 2 x 1 + 0.875 = 2.875.
    p.cboConflict[1]->setListIndex(1);
    EXPECT_FLOAT_EQ(a.ConflictDistance, 2.875f);
    EXPECT_EQ(a.ConflictBasisText, "Rebar Diameters");
    // A typed distance, taken as typed.
    p.optConflict[1]->setValue(true);
    p.txtConflictDistance->setText("1.5");
    p.UpdateInput();
    EXPECT_EQ(a.ConflictDistance, 1.5f);
    EXPECT_EQ(a.ConflictBasis, 1);
    // A basis changed while the typed distance holds: stored, not recomputed.
    p.cboConflict[1]->setListIndex(0);
    EXPECT_EQ(a.ConflictBasisText, "Anchor Diameters");
    EXPECT_EQ(a.ConflictDistance, 1.5f);
    // Check off: no distance, the controls disabled.
    p.chkConsiderConflict->setValue(0);
    p.UpdateInput();
    EXPECT_EQ(conflicts.ConflictDistanceSet, 0);
    EXPECT_FALSE(p.txtConflictDistance->isEnabled());
    // The multiplier list always holds 1 to 10.
    EXPECT_EQ(p.cboConflict[0]->ListCount(), 10);
    EXPECT_EQ(p.cboConflict[0]->List(9), "10");
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorInput-conflict.png"));
}
