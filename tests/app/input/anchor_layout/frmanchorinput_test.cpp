// The anchor layout page: its load from a saved project (with and without a layout), the refresh
// chain after pattern and count changes, the custom-pattern question, the count table and the
// default of four anchors, the anchor type and the group's dimensions, the concrete-condition
// frame, the key filter, the apply step on unload, and the faults a load must not bring back
// (input ignored after a load, a re-count on opening, typed coordinates and per-anchor values
// replaced, a bonded anchor's category lost, indexes and bases outside their ranges, a diameter
// filter not shown again, a refused pick that lets a new design take another anchor).

#include "anchor_layout_fixtures.h"
#include "tests/support/fresh_program.h"
#include "tests/support/person_input.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/project_file.h"
#include "app/data/project_reset.h"
#include "app/data/windows/dialog_fields.h"
#include "app/design/design_run.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace kelvarin;
using kelvarin::input::frmAnchorInput;

namespace {
using anchorlayouttest::AnchorLayoutPage;
using anchorlayouttest::anchors;
} // namespace

TEST_F(AnchorLayoutPage, OpensASavedRectangularLayoutAsSaved) {
    auto& a = anchors();
    a.AnchorsAlongX = 2;
    programState().ProjectChanged = 0;
    auto& p = open();
    EXPECT_FALSE(p.bLoading);
    EXPECT_EQ(p.Caption(), "Anchor Layout");
    EXPECT_TRUE(p.optAnchorPattern[0]->Value());
    EXPECT_TRUE(p.frameRectangularPattern->isVisibleTo(&p));
    EXPECT_FALSE(p.frameCircularPattern->isVisibleTo(&p));
    EXPECT_EQ(p.cboNumAnchors[0]->Text(), "2");
    EXPECT_EQ(p.cboNumAnchors[1]->Text(), "2");
    EXPECT_EQ(p.cboSpacing[0]->Text(), "6");
    EXPECT_TRUE(p.cboSpacing[0]->isEnabled());
    EXPECT_EQ(p.cboEmbedmentDepth->Text(), "12");
    EXPECT_TRUE(p.optType[0]->Value());
    EXPECT_EQ(p.sLengthUnit, "in");
    EXPECT_EQ(p.lblAnchorDiameter->Caption(), "Radius to Anchors: (in) ");
    EXPECT_EQ(p.lblLength[0]->Caption(), "(in.)");
    // English lists: spacings 3 to 12, embedments 4 to 44, hooks 2 to 6.
    EXPECT_EQ(p.cboSpacing[1]->ListCount(), 10);
    EXPECT_EQ(p.cboSpacing[1]->List(9), "12");
    EXPECT_EQ(p.cboEmbedmentDepth->ListCount(), 11);
    EXPECT_EQ(p.cboEmbedmentDepth->List(10), "44");
    EXPECT_EQ(p.cboHook->ListCount(), 9);
    EXPECT_EQ(p.cboGroutThickness->List(9), "1.125");
    EXPECT_EQ(p.cboConflict[0]->ListCount(), 10);
    // The picker found the stored product again.
    EXPECT_EQ(p.fraAnchorDatabase->cvPlovane1->CurrentRecordIndex(), 3);
    EXPECT_EQ(p.fraAnchorDatabase->lblDesignation->Caption(), "Type = ASTM F1554 Gr. 36");
    // The refresh ran: coordinates from the pattern, the edge distances and the grid.
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.AnchorCoords[1].X, -3);
    EXPECT_EQ(p.vaSpread1->Text(6, 4), "-3.0");
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_TRUE(shell.reports.empty());
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorInput-rectangular.png"));
}

TEST_F(AnchorLayoutPage, DesignWithoutLayoutOpensEmptyAndCountsFourAnchorsByDefault) {
    auto& a = anchors();
    a.NumAnchors = 0;
    a.AnchorsAlongX = 0;
    a.AnchorsAlongZ = 0;
    a.BoltCircleStartAngle = 30;
    auto& p = open();
    EXPECT_FALSE(p.bLoading);
    EXPECT_EQ(p.cboOffAngle->Text(), "0");
    EXPECT_EQ(a.BoltCircleStartAngle, 0);
    EXPECT_FALSE(p.cboSpacing[0]->isEnabled());
    EXPECT_FALSE(p.cboSpacing[1]->isEnabled());
    EXPECT_TRUE(p.optConcCondition[0]->isEnabled());
    EXPECT_FALSE(p.optConcCondition[0]->Value());
    EXPECT_FALSE(p.optConcCondition[1]->Value());
    EXPECT_FALSE(p.Picture1->displayList().empty()); // the member outline

    // A pattern chosen before any count makes four anchors.
    p.optAnchorPattern[1]->setValue(true);
    EXPECT_EQ(a.AnchorPattern, 1);
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.AnchorProps.size(), 5u);
    EXPECT_TRUE(p.frameCircularPattern->isVisibleTo(&p));
}

TEST_F(AnchorLayoutPage, CountChangesRecountThroughTheRefresh) {
    auto& a = anchors();
    auto& p = open();
    a.Anchors[1].Embedment = 9;
    programState().ProjectChanged = 0;

    // 3 x 4 edge pattern: 2 (3 + 4 - 2) = 10 anchors, each taking anchor 1's records.
    p.cboNumAnchors[0]->setText("3");
    p.cboNumAnchors[1]->setText("4");
    EXPECT_EQ(a.NumAnchors, 10);
    EXPECT_EQ(a.Anchors.size(), 11u);
    EXPECT_EQ(a.Anchors[10].Embedment, 9);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    // The refresh placed the anchors and filled the grid: X from -6 to 6, 6 apart.
    EXPECT_EQ(a.AnchorCoords[1].X, -6);
    EXPECT_EQ(p.vaSpread1->Text(5, 13), "10");
    // Solid pattern: 12.
    p.optRectPattern[1]->setValue(true);
    EXPECT_EQ(a.NumAnchors, 12);

    // One anchor along X: the X spacing is shown as 0 and not asked for.
    p.cboNumAnchors[0]->setText("1");
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(p.cboSpacing[0]->Text(), "0");
    EXPECT_FALSE(p.cboSpacing[0]->isEnabled());
    p.cboNumAnchors[0]->setText("2");
    EXPECT_TRUE(p.cboSpacing[0]->isEnabled());

    // A count of 0 or below along either direction, or none, is refused, marked: the design keeps
    // its 2 by 4 edge pattern (0 along X once stood the anchors in one column, and Run refused
    // it; an empty box became a count of 1 as the page was left).
    p.optRectPattern[0]->setValue(true);
    ASSERT_EQ(a.NumAnchors, 8);
    for (const auto& [box, text] : {std::pair{0, "0"}, {0, ""}, {1, "0"}, {1, "-3"}}) {
        SCOPED_TRACE(text);
        p.cboNumAnchors[static_cast<std::size_t>(box)]->setText(text);
        EXPECT_EQ(p.cboNumAnchors[static_cast<std::size_t>(box)]->BackColor(), refusedField);
        EXPECT_EQ(a.NumAnchors, 8);
        EXPECT_EQ(a.AnchorsAlongX, 2);
        EXPECT_EQ(a.AnchorsAlongZ, 4);
    }
    p.cboNumAnchors[0]->setText("2");
    EXPECT_EQ(p.cboNumAnchors[0]->BackColor(), white);

    // A spacing of at most half a unit is ignored.
    p.cboSpacing[1]->setText("0.5");
    EXPECT_EQ(a.SpacingZ, 6);
    p.cboSpacing[1]->setText("0.51");
    EXPECT_FLOAT_EQ(a.SpacingZ, 0.51f);

    // An emptied offset box shows "0" and stores 0; a lone "-" keeps the offset.
    auto& centre = projectData().GroupCentre;
    p.txtOffset[1]->setText("2");
    EXPECT_EQ(centre.CentreZ, 2);
    p.txtOffset[1]->setText("-");
    EXPECT_EQ(centre.CentreZ, 2);
    p.txtOffset[1]->setText("");
    EXPECT_EQ(p.txtOffset[1]->Text(), "0");
    EXPECT_EQ(centre.CentreZ, 0);

    // Typed coordinates: a new count is taken as any count is, the message naming the typed
    // coordinates before the anchors are placed anew on the grid (once the box read 6 while the
    // design kept its 8 anchors where they were typed).
    a.AnchorCoordsEdited = flagTrue;
    a.AnchorCoords[2] = {7, 8};
    programState().ProjectChanged = 0;
    shell.messages.clear();
    p.cboNumAnchors[1]->setText("6");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("\r\nThe anchors' typed coordinates (placed anew)"),
              std::string::npos)
        << shell.messages[0];
    EXPECT_EQ(a.NumAnchors, 12); // 2 (2 + 6 - 2)
    EXPECT_EQ(a.AnchorCoordsEdited, 0);
    EXPECT_NE(std::pair(a.AnchorCoords[2].X, a.AnchorCoords[2].Z), std::pair(7.0f, 8.0f));
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
}

TEST_F(AnchorLayoutPage, CustomPatternAsksBeforeTypedCoordinatesAreLost) {
    auto& a = anchors();
    auto& p = open();
    p.optAnchorPattern[2]->setValue(true);
    EXPECT_EQ(a.AnchorPattern, 2);
    // "Modify" re-counts from the custom count box (4) with every coordinate at the centre.
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.AnchorCoords[3].X, 0);
    a.AnchorCoords[3] = {5, 7};
    a.AnchorCoordsEdited = flagTrue;

    // Clicking "Modify" again asks nothing.
    p.optAnchorPattern[2]->setValue(true);
    EXPECT_TRUE(shell.messages.empty());

    shell.prompts.answer(platform::MsgResult::No);
    p.optAnchorPattern[0]->setValue(true);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0], "If you change to another anchor layout pattern, you will lose\r"
                                 "the changes you made to the anchor coordinates.\r"
                                 "Do you want to continue?");
    EXPECT_EQ(shell.titles[0], "Custom Coordinate System");
    EXPECT_TRUE(p.optAnchorPattern[2]->Value());
    EXPECT_EQ(a.AnchorPattern, 2);
    EXPECT_EQ(a.AnchorCoords[3].X, 5);
    EXPECT_NE(a.AnchorCoordsEdited, 0);

    shell.prompts.answer(platform::MsgResult::Yes);
    p.optAnchorPattern[0]->setValue(true);
    EXPECT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(a.AnchorPattern, 0);
    EXPECT_EQ(a.AnchorCoordsEdited, 0);
    EXPECT_EQ(a.AnchorCoords[1].X, -3); // the rectangular layout computed afresh
}

// A design whose anchor coordinates were typed (Modify) opened: "Rectangular" asks, and Yes lays
// the grid out; a file saved then does not keep the typed coordinates, which "Modify" gives back
// while the project is open: the anchor at (5, 7) stands there again, marked typed.
TEST_F(AnchorLayoutPage, TypedCoordinatesComeBackWithModifyWhileTheProjectIsOpen) {
    auto& a = anchors();
    a.AnchorPattern = 2;
    a.AnchorCoordsEdited = flagTrue;
    a.AnchorCoords[3] = {5, 7};
    auto& p = open();
    EXPECT_EQ(p.ValuesTheFileWillNotKeep(), std::vector<std::string>{});
    shell.prompts.answer(platform::MsgResult::Yes);
    p.optAnchorPattern[0]->setValue(true);
    EXPECT_EQ(a.AnchorCoordsEdited, 0);
    EXPECT_EQ(a.AnchorCoords[3].X, -3); // the grid's third anchor
    EXPECT_EQ(p.ValuesTheFileWillNotKeep(),
              std::vector<std::string>{"\"Modify\": the anchors' typed coordinates"});
    p.optAnchorPattern[2]->setValue(true);
    EXPECT_NE(a.AnchorCoordsEdited, 0);
    EXPECT_EQ(a.AnchorCoords[3].X, 5);
    EXPECT_EQ(a.AnchorCoords[3].Z, 7);
    EXPECT_EQ(p.ValuesTheFileWillNotKeep(), std::vector<std::string>{});
}

TEST_F(AnchorLayoutPage, AnchorTypeAndTheGroupsDimensions) {
    auto& a = anchors();
    auto& p = open();
    p.optType[2]->setValue(true);
    EXPECT_TRUE(p.cboHook->isEnabled());
    EXPECT_TRUE(p.lblHook->isEnabled());
    EXPECT_EQ(a.AnchorProps[4].AnchorKind, "Hooked Bolt");
    p.cboHook->setText("0");
    EXPECT_EQ(a.AnchorProps[3].HookLength, 0);
    p.cboHook->setText("4.5");
    EXPECT_EQ(a.AnchorProps[3].HookLength, 4.5f);
    // A bonded anchor takes its values from its row, which the design's headed bolt of the
    // English table does not give (no bond stress): the type is refused, naming the type the
    // table does not serve (the row is sound for a bolt), and the page and the design stay on the
    // hooked bolt. Once the type was taken, the design a bonded anchor
    // with a headed bolt's values. The Bonded table chosen first, the type is taken.
    p.optType[4]->setValue(true);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0].rfind("\"Post-installed Bonded Anchor\" cannot be chosen: ", 0), 0u)
        << shell.messages[0];
    EXPECT_NE(shell.messages[0].find("but its table \"English\" serves no \"Post-installed Bonded "
                                     "Anchor\": the anchor's row holds no value in its column "
                                     "\"Bond Strength Uncracked Concrete\".\r\n\r\nThe design "
                                     "keeps \"Hooked Bolt\" and its anchor. For an anchor of "
                                     "another type, choose its table first"),
              std::string::npos)
        << shell.messages[0];
    EXPECT_TRUE(p.optType[2]->Value());
    EXPECT_FALSE(p.optType[4]->Value());
    EXPECT_TRUE(p.cboHook->isEnabled());
    EXPECT_EQ(a.AnchorProps[4].AnchorKind, "Hooked Bolt");
    p.fraAnchorDatabase->cboAnchorTables->setText("Bonded");
    p.optType[4]->setValue(true);
    EXPECT_FALSE(p.cboHook->isEnabled());
    EXPECT_EQ(a.AnchorProps[3].HookLength, 4.5f); // stays
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.AnchorProps[i].AnchorClass, "Post-Installed");
        EXPECT_EQ(a.AnchorProps[i].AnchorKind, "Post-installed Bonded Anchor");
    }

    // Embedment: 0 refused, 6 into every anchor's default and actual embedment.
    p.cboEmbedmentDepth->setText("0");
    EXPECT_EQ(a.Anchors[2].Embedment, 12);
    p.cboEmbedmentDepth->setText("6");
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.Anchors[i].DefaultEmbedment, 6);
        EXPECT_EQ(a.Anchors[i].Embedment, 6);
    }
    // Grout 0 is taken without marking the project changed; a projection of -1 is taken.
    programState().ProjectChanged = 0;
    p.cboGroutThickness->setText("0");
    EXPECT_EQ(a.AnchorProps[4].GroutThickness, 0);
    EXPECT_EQ(programState().ProjectChanged, 0);
    p.cboProjectionHeight->setText("-1");
    EXPECT_EQ(a.AnchorProps[4].ProjectionHeight, -1);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);

    // Category: "2" stored, the design's product as it was (a category is no value of the
    // product's row); an emptied box changes nothing.
    p.cboPostInstalledCategory->setText("2");
    EXPECT_EQ(projectData().PostInstalledCategory, 2);
    EXPECT_EQ(a.AnchorProps[2].Diameter, 0.75f);
    EXPECT_EQ(a.AnchorProps[2].AnchorDescription, "3/4 in. F1554 Gr. 36 Bolt");
    p.cboPostInstalledCategory->setText("");
    EXPECT_EQ(projectData().PostInstalledCategory, 2);
}

TEST_F(AnchorLayoutPage, ConcreteConditionFrame) {
    auto& m = projectData();
    auto& p = open();
    p.chkConcCondition->setValue(1);
    EXPECT_EQ(m.SelectConcreteCondition, flagTrue);
    EXPECT_TRUE(p.optConcCondition[1]->isEnabled());
    p.optConcCondition[0]->setValue(true);
    EXPECT_EQ(m.ConcreteUncracked, 0);
    EXPECT_TRUE(p.lstYcv->isEnabled());
    p.lstYcv->setListIndex(1);
    EXPECT_FLOAT_EQ(m.CrackedPsiCV, 1.2f);
    p.optConcCondition[1]->setValue(true);
    EXPECT_EQ(m.ConcreteUncracked, 1);
    EXPECT_FALSE(p.lstYcv->isEnabled());
    EXPECT_FALSE(p.lblY->isEnabled());
    p.chkConcCondition->setValue(0);
    EXPECT_EQ(m.SelectConcreteCondition, 0);
    EXPECT_FALSE(p.optConcCondition[0]->isEnabled());

    // Restored: cracked with psi c,V 1.1 keeps it and selects no item; 1.5 becomes 1.0.
    p.Unload();
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 0;
    m.CrackedPsiCV = 1.1f;
    p.Load();
    EXPECT_TRUE(p.optConcCondition[0]->Value());
    EXPECT_EQ(p.lstYcv->ListIndex(), -1);
    EXPECT_FLOAT_EQ(m.CrackedPsiCV, 1.1f);
    p.Unload();
    m.CrackedPsiCV = 1.5f;
    p.Load();
    EXPECT_EQ(p.lstYcv->ListIndex(), 0);
    EXPECT_FLOAT_EQ(m.CrackedPsiCV, 1.0f);
}

TEST_F(AnchorLayoutPage, ApplyWritesThePageBack) {
    auto& m = projectData();
    auto& a = anchors();
    auto& p = open();
    p.optType[1]->setValue(true);
    p.cboEmbedmentDepth->setText("8");
    p.chkConcCondition->setValue(1);
    p.optConcCondition[1]->setValue(true);
    p.chkConsiderConflict->setValue(1);
    p.cboConflict[0]->setText("3");
    p.cboConflict[1]->setListIndex(1);
    p.chkDefShearEdgeDist->setValue(0);
    p.txtShearC1->setText("5");
    p.txtShearC2->setText("6");
    p.txtShearC4->setText("7");
    a.AnchorTableName = "";
    m.PsiFactorOverrides = {};

    p.Unload();
    EXPECT_EQ(a.AnchorTableName, "English");
    EXPECT_EQ(platform::GetSetting(platform::applicationTitle, anchorOptionsSection,
                                   anchorDataBaseNameKey, "?"),
              "Anchors.mdb");
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.AnchorProps[i].AnchorKind, "Headed Stud");
        EXPECT_EQ(a.AnchorProps[i].AnchorClass, "Cast-In");
        EXPECT_EQ(a.Anchors[i].DefaultEmbedment, 8);
    }
    // Uncracked concrete, cast-in anchors: psi c,N 1.25, psi c,P and psi c,V 1.4.
    EXPECT_FLOAT_EQ(m.PsiFactorOverrides.PsiCN, 1.25f);
    EXPECT_FLOAT_EQ(m.PsiFactorOverrides.PsiCP, 1.4f);
    EXPECT_FLOAT_EQ(m.PsiFactorOverrides.PsiCV, 1.4f);
    EXPECT_EQ(a.AnchorsAlongX, 2);
    EXPECT_EQ(a.UseDefaultShearEdgeDist, 0);
    EXPECT_EQ(a.UserShearEdgeC1, 5);
    EXPECT_EQ(a.UserShearEdgeC4, 7);
    EXPECT_EQ(a.ConsiderRebarConflict, flagTrue);
    EXPECT_EQ(a.ConflictBasis, 0);
    EXPECT_EQ(a.ConflictMultiplier, 3);
    EXPECT_EQ(a.ConflictBasisText, "Rebar Diameters");
    EXPECT_EQ(pageMarks(), (std::vector<std::string>{"Anchor Layout changed"}));

    // An empty shear box falls back on the default edge distances; an empty embedment keeps
    // the stored one and the steps after it are still written.
    p.Load();
    p.txtShearC2->setText("");
    p.cboEmbedmentDepth->setText("");
    p.optType[0]->setValue(true);
    p.chkConsiderConflict->setValue(0);
    p.Unload();
    EXPECT_NE(a.UseDefaultShearEdgeDist, 0);
    EXPECT_EQ(a.Anchors[1].DefaultEmbedment, 8);
    EXPECT_EQ(a.AnchorProps[1].AnchorKind, "Headed Bolt");
    EXPECT_EQ(a.ConsiderRebarConflict, 0);

    // Written back quietly: no explorer mark.
    p.Load();
    p.writeBackNow();
    EXPECT_EQ(pageMarks().size(), 2u);
}

TEST_F(AnchorLayoutPage, OpeningKeepsTypedCoordinatesPerAnchorValuesAndABondedCategory) {
    // A saved circular layout whose coordinates were typed, with embedments given per anchor,
    // a bonded product of category 2 and a hook length on anchor 3 only.
    auto& m = projectData();
    auto& a = anchors();
    a.AnchorPattern = 1;
    a.CircularAnchorCount = 6; // typed after the coordinates: not re-counted

    a.BoltCircleDiameter = 10;
    a.AnchorCoordsEdited = flagTrue;
    const std::vector<PlanPoint> typed = {{0, 0}, {-4, -1}, {4, -2}, {-3, 5}, {2.5f, 6}};
    a.AnchorCoords = typed;
    for (std::size_t i = 1; i <= 4; ++i)
        a.Anchors[i].Embedment = 10 + static_cast<float>(i);
    designtest::makePostInstalled("Post-installed Bonded Anchor");
    m.PostInstalledCategory = 2;
    a.AnchorProps[3].GroutThickness = 0.5f;
    a.AnchorTableName = "Bonded";

    auto& p = open();
    EXPECT_TRUE(p.optAnchorPattern[1]->Value());
    EXPECT_TRUE(p.optType[4]->Value());
    EXPECT_EQ(p.cboPostInstalledCategory->Text(), "2");
    EXPECT_EQ(p.cboNumAnchors[2]->Text(), "6");
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.Anchors.size(), 5u);
    EXPECT_NE(a.AnchorCoordsEdited, 0);
    for (std::size_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(a.AnchorCoords[i].X, typed[i].X) << i;
        EXPECT_EQ(a.AnchorCoords[i].Z, typed[i].Z) << i;
        EXPECT_EQ(a.Anchors[i].Embedment, 10 + static_cast<float>(i)) << i;
    }
    EXPECT_EQ(a.AnchorProps[3].GroutThickness, 0.5f);

    p.Unload();
    EXPECT_EQ(m.PostInstalledCategory, 2);
    EXPECT_EQ(a.AnchorCoords[4].X, 2.5f);
    EXPECT_EQ(a.Anchors[4].Embedment, 14);
    EXPECT_EQ(a.AnchorProps[1].AnchorKind, "Post-installed Bonded Anchor");
}

TEST_F(AnchorLayoutPage, AnIncompleteSavedPatternStillLeavesThePageTakingInput) {
    auto& a = anchors();
    a.AnchorsAlongX = 0;
    a.AnchorsAlongZ = 0;
    auto& p = open();
    EXPECT_FALSE(p.bLoading);
    ASSERT_FALSE(shell.reports.empty());
    EXPECT_EQ(shell.reports.front().procedureName, "Form_Load");
    EXPECT_EQ(p.fraAnchorDatabase->cvPlovane1->CurrentTableName(), "English");
    p.cboNumAnchors[0]->setText("3");
    p.cboNumAnchors[1]->setText("1");
    EXPECT_EQ(a.NumAnchors, 3);
}

TEST_F(AnchorLayoutPage, StoredValuesOutsideThePagesOptionsAreCheckedOnOpening) {
    auto& m = projectData();
    auto& a = anchors();
    a.ConsiderRebarConflict = flagTrue;
    a.ConflictBasis = 7;
    a.ConflictMultiplier = 2;
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 5;
    m.GroupCentre.AllGridNodes = 9;
    auto& p = open();
    // The basis the page does not offer: the multiplier criterion, the field highlighted.
    EXPECT_EQ(a.ConflictBasis, 0);
    EXPECT_TRUE(p.optConflict[0]->Value());
    EXPECT_EQ(p.cboConflict[0]->Text(), "2");
    EXPECT_NE(p.cboConflict[0]->BackColor(), 0xFFFFFFu);
    EXPECT_FALSE(p.optConcCondition[0]->Value());
    EXPECT_FALSE(p.optConcCondition[1]->Value());
    EXPECT_EQ(m.ConcreteUncracked, 5);
    // Next time the basis is in range: no highlight.
    p.Unload();
    p.Load();
    EXPECT_EQ(p.cboConflict[0]->BackColor(), 0xFFFFFFu);

    // A file that counts more anchors than its records hold is refused step by step, never
    // read past its arrays.
    p.Unload();
    a.NumAnchors = 9;
    p.Load();
    EXPECT_FALSE(p.bLoading);
    p.cboEmbedmentDepth->setText("5");
    EXPECT_EQ(a.Anchors.size(), 5u);
    p.Unload();
}

TEST_F(AnchorLayoutPage, KeyFilterAndPointerOverThePage) {
    auto& p = open();
    p.show();
    // Every character reaches a number box (a letter dropped would join the digits around it);
    // a text the design cannot use is marked, and the design keeps its number.
    p.txtOffset[0]->selectAll();
    QTest::keyClicks(p.txtOffset[0], "-1.5");
    EXPECT_EQ(p.txtOffset[0]->Text(), "-1.5");
    EXPECT_FLOAT_EQ(projectData().GroupCentre.CentreX, -1.5f);
    QTest::keyClicks(p.txtOffset[0], "x");
    EXPECT_EQ(p.txtOffset[0]->Text(), "-1.5x");
    EXPECT_EQ(p.txtOffset[0]->BackColor(), kelvarin::refusedField);
    p.txtRadiusToAnchors->selectAll();
    QTest::keyClicks(p.txtRadiusToAnchors, "2.5");
    EXPECT_EQ(anchors().BoltCircleDiameter, 5);
    p.txtRadiusToAnchors->selectAll();
    QTest::keyClicks(p.txtRadiusToAnchors, "-2.5");
    EXPECT_EQ(p.txtRadiusToAnchors->Text(), "-2.5");
    EXPECT_EQ(p.txtRadiusToAnchors->BackColor(), kelvarin::refusedField);
    EXPECT_EQ(anchors().BoltCircleDiameter, 5);

    p.lblFollowCursor->setCaption("(3, 4)");
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), p.mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&p, &move);
    EXPECT_EQ(p.lblFollowCursor->Caption(), " ");
}

TEST_F(AnchorLayoutPage, WithoutADatabaseRowLeavingStillWritesThePage) {
    platform::SaveSetting(platform::applicationTitle, anchorOptionsSection, anchorDataBaseNameKey,
                          "Missing.mdb");
    auto& a = anchors();
    auto& p = open();
    p.optType[1]->setValue(true);
    p.cboNumAnchors[0]->setText("3"); // no product to copy: the re-count fails after sizing
    p.Unload();
    // The failure is reported, and the type, the counts and the node mark are still written.
    EXPECT_EQ(a.AnchorProps[1].AnchorKind, "Headed Stud");
    EXPECT_EQ(a.AnchorsAlongX, 3);
    EXPECT_EQ(pageMarks(), (std::vector<std::string>{"Anchor Layout changed"}));
    bool applyReported = false;
    for (const auto& r : shell.reports)
        applyReported = applyReported || r.procedureName == "ApplySettings";
    EXPECT_TRUE(applyReported);
}

TEST_F(AnchorLayoutPage, BoltCircleRadiusAndUnknownUnitSystem) {
    // A saved diameter comes back as twice its half rounded to three decimals: 2.50035 -> 2.5.
    auto& a = anchors();
    a.AnchorPattern = 1;
    a.CircularAnchorCount = 4;
    a.BoltCircleDiameter = 5.0007f;
    auto& p = open();
    EXPECT_EQ(p.txtRadiusToAnchors->Text(), "2.5");
    EXPECT_EQ(a.BoltCircleDiameter, 5);
    p.Unload();

    // A unit system the page does not know: no value lists, an empty unit in the radius caption.
    a.UnitSystem = 5;
    p.Load();
    EXPECT_EQ(p.cboSpacing[0]->ListCount(), 0);
    EXPECT_EQ(p.cboEmbedmentDepth->ListCount(), 0);
    EXPECT_EQ(p.lblAnchorDiameter->Caption(), "Radius to Anchors: () ");
    EXPECT_EQ(p.cboNumAnchors[2]->ListCount(), 10);
}

TEST_F(AnchorLayoutPage, OpenedAgainWithADiameterChosenShowsItInTheDiameterList) {
    auto& p = open();
    ASSERT_TRUE(testsupport::activateWindow(p));
    auto& diameters = *p.fraAnchorDatabase->cboDiameter;
    auto& picker = *p.fraAnchorDatabase->cvPlovane1;
    anchorlayouttest::chooseInList(diameters, 2); // "0.750", the diameter of the design's bolt
    ASSERT_EQ(diameters.Text(), "0.750");

    p.Unload();
    p.Load();
    EXPECT_EQ(diameters.Text(), "0.750");
    EXPECT_EQ(picker.ItemData()->filter(), "Diameter = '0.75'");
    EXPECT_EQ(picker.CurrentRecordIndex(), 3);
    EXPECT_EQ(picker.txtDescription->Text(), "3/4 in. F1554 Gr. 36 Bolt");
}

// A new project, table "Bonded": the person picks the 3/8 in. anchor, then the 1/2 in. one, then
// under the 0.375 diameter an anchor whose key no project can hold. The refused pick leaves the
// design with the 1/2 in. anchor: the first anchor placed takes it, and the saved file holds it.
TEST_F(AnchorLayoutPage, ARefusedPickLeavesANewDesignWithTheAnchorChosenBefore) {
    {
        durnixa::Connection connection;
        connection.DataFile =
            (durnixa::defaultDatabaseFolder() / durnixa::DefaultDatabaseFileName).string();
        auto bonded = connection.GetConnection()->openTable("Bonded");
        bonded->addNew();
        bonded->setValue(anchorcolumn::AnchorId, 40000);
        bonded->setValue(anchorcolumn::AnchorDescription, "3/8 in. Adhesive Anchor, new key");
        bonded->setValue(anchorcolumn::Diameter, 0.375);
        bonded->setValue(anchorcolumn::ASTM, "ASTM A193 B7");
        bonded->updateBatch();
    }
    testsupport::freshProgram();
    InitializeStructures();
    ResizeDesignRecords();
    ASSERT_EQ(anchors().NumAnchors, 0);
    auto& p = open();
    ASSERT_TRUE(testsupport::activateWindow(p));
    auto& database = *p.fraAnchorDatabase;
    auto& picker = *database.cvPlovane1;
    p.optType[4]->setValue(true); // bonded anchors, as the table holds
    anchorlayouttest::chooseInList(*database.cboAnchorTables, 3);
    ASSERT_EQ(picker.CurrentTableName(), "Bonded");
    const int described = picker.GetColumnIndex(anchorcolumn::AnchorDescription);
    anchorlayouttest::chooseInList(*picker.PVComboBox, 0, described);
    anchorlayouttest::chooseInList(*picker.PVComboBox, 1, described);
    ASSERT_EQ(anchors().AnchorRecordIndex, 2);
    anchorlayouttest::chooseInList(*database.cboDiameter, 0); // "0.375"
    anchorlayouttest::chooseInList(*picker.PVComboBox, 1, described);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("40000"), std::string::npos);
    EXPECT_EQ(picker.txtDescription->Text(), "");

    // One anchor placed, the page left, the project saved.
    anchorlayouttest::chooseInList(*p.cboNumAnchors[0], 0);
    anchorlayouttest::chooseInList(*p.cboNumAnchors[1], 0);
    ASSERT_EQ(anchors().NumAnchors, 1);
    p.Unload();
    const std::string path = (testsupport::testHome() / "refused.kvN").string();
    ASSERT_EQ(SaveFile(path, 0), 0);
    LockFileAccess(path, lockRelease);
    ProjectData saved;
    ASSERT_EQ(ReadProjectCopy(path, saved), fileOpenOk);
    const auto& anchor = saved.AnchorData.AnchorProps.at(1);
    EXPECT_EQ(anchor.AnchorDescription, "1/2 in. Sample Adhesive Anchor");
    EXPECT_FLOAT_EQ(anchor.Diameter, 0.5f);
    EXPECT_FLOAT_EQ(anchor.Area, 0.1419f);
    EXPECT_EQ(saved.AnchorData.AnchorRecordIndex, 2);
    EXPECT_EQ(shell.messages.size(), 1u);
}

// An entry that makes a count or a length one the design cannot hold (a count beyond 16 bits or
// a grid of more anchors than a count holds, a length beyond a 32-bit float), pasted or typed, is
// refused: a spacing is taken back where it is entered, the box showing again what the design
// keeps in the refused colour until an entry is taken; a count, or a length of one value, stays
// in sight, marked, once its box is left. Once the box kept the entry while the design went on
// with the count or length before it, without a word.
TEST_F(AnchorLayoutPage, ACountOrLengthTheDesignCannotHoldIsRefusedWhereItIsEntered) {
    auto& a = anchors();
    auto& p = open();
    p.Show();
    ASSERT_TRUE(testsupport::activateWindow(p));
    const auto choose = [](QAbstractButton& option) {
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(8, option.height() / 2));
    };
    const auto paste = [](QLineEdit& edit, const std::string& text) {
        testsupport::clickOn(edit);
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    };
    const auto refused = [](const QLineEdit& edit) {
        const QWidget* box = edit.parentWidget();
        if (const auto* combo = dynamic_cast<const platform::ComboBox*>(box))
            return combo->BackColor() == kelvarin::refusedField;
        return dynamic_cast<const platform::TextBox&>(edit).BackColor() == kelvarin::refusedField;
    };
    const std::string trillion = "1000000000000";
    struct Case {
        const char* what;
        std::function<void()> before; // the pattern chosen first
        std::function<QLineEdit&()> box;
        std::string entry;
        std::function<double()> kept; // what the design keeps, read as the box shows it
        // A count, or a length of one value, stays in sight, marked, and is named as the page
        // is left, rather than taken back.
        bool staysInSight = false;
    };
    const std::vector<Case> cases = {
        {"anchors along X", [] {}, [&]() -> QLineEdit& { return *p.cboNumAnchors[0]->lineEdit(); },
         trillion, [&] { return a.AnchorsAlongX; }, true},
        {"spacing along Z", [] {}, [&]() -> QLineEdit& { return *p.cboSpacing[1]->lineEdit(); },
         std::string(42, '9'), [&] { return a.SpacingZ; }},
        {"anchors on the circle", [&] { choose(*p.optAnchorPattern[1]); },
         [&]() -> QLineEdit& { return *p.cboNumAnchors[2]->lineEdit(); }, trillion,
         [&] { return a.CircularAnchorCount; }, true},
        {"radius to the anchors", [] {}, [&]() -> QLineEdit& { return *p.txtRadiusToAnchors; },
         std::string(42, '9'), [&] { return a.BoltCircleDiameter / 2; }, true},
        {"anchors of the modified pattern", [&] { choose(*p.optAnchorPattern[2]); },
         [&]() -> QLineEdit& { return *p.txtUserNumAnchors; }, trillion,
         [&] { return a.NumAnchors; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        QLineEdit& box = c.box();
        const QString shown = box.text();
        const double kept = c.kept();
        ASSERT_EQ(platform::parseNumber(shown.toStdString()), kept);
        paste(box, c.entry);
        // A count is read as its box is left.
        if (std::string(c.what).rfind("anchors", 0) == 0)
            QTest::keyClick(&box, Qt::Key_Tab);
        EXPECT_EQ(box.text(), c.staysInSight ? QString::fromStdString(c.entry) : shown);
        EXPECT_TRUE(refused(box));
        EXPECT_EQ(c.kept(), kept);
    }

    // A solid grid of 2 by 16384 anchors: 32768, one more than a count holds.
    choose(*p.optAnchorPattern[0]);
    choose(*p.optRectPattern[1]);
    QLineEdit& alongZ = *p.cboNumAnchors[1]->lineEdit();
    paste(alongZ, "16384");
    QTest::keyClick(&alongZ, Qt::Key_Tab);
    EXPECT_EQ(alongZ.text(), "16384");
    EXPECT_TRUE(refused(alongZ));
    EXPECT_EQ(a.AnchorsAlongZ, 2);
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_TRUE(testsupport::saveWindowPicture(p, "frmAnchorInput-count-refused.png"));
    // An entry taken as Return ends it clears the mark: 2 by 3; the key alone takes nothing.
    testsupport::clickOn(alongZ);
    QTest::keyClick(&alongZ, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&alongZ, "3");
    EXPECT_EQ(a.NumAnchors, 4);
    QTest::keyClick(&alongZ, Qt::Key_Return);
    EXPECT_EQ(a.NumAnchors, 6);
    EXPECT_FALSE(refused(alongZ));
    p.Unload();
}
