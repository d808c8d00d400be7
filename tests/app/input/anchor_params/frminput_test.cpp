// The anchor parameters page: every field loaded and saved with its clamps, the fields enabled by
// the anchor class and kind, the seismic factor by risk and code edition, the user values
// (bearing area, steel load factor, cac), the per-anchor grid with its check-box columns, the
// key filter, the cursor label, the explorer mark, and counts and indexes from a file that do not
// match the records.

#include "tests/app/design/project_builder.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/input/anchor_params/frminput.h"
#include "app/input/sketch/plan_sketch.h"
#include "tests/support/person_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>

using namespace kelvarin;
using kelvarin::input::frmInput;

namespace {

// Four 3/4 in headed bolts at +-3 in on the 24 x 30 in pedestal of the design tests, default
// embedment 10 in and actual embedments 11 to 14 in.
class AnchorParametersPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        input::planSketch() = input::PlanSketchRecord{};
        designtest::newCastInProject({{-3, -3}, {3, -3}, {-3, 3}, {3, 3}});
        for (std::size_t i = 1; i <= 4; ++i) {
            anchors().Anchors[i].DefaultEmbedment = 10;
            anchors().Anchors[i].Embedment = 10 + static_cast<float>(i);
        }
        auto& m = projectData();
        m.AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        m.SteelElementLoadFactor = 1;
        m.BondSeismicReduction = 1;
        m.BondSeismicShearReduction = 1;
    }
    void TearDown() override {
        page.reset();
        testsupport::freshProgram();
        input::planSketch() = input::PlanSketchRecord{};
    }

    frmInput& open() {
        page = std::make_unique<frmInput>(projectData());
        page->Load();
        return *page;
    }
    static AnchorStruct& anchors() { return projectData().AnchorData; }

    designtest::Shell shell;
    std::unique_ptr<frmInput> page;

    // The pages left, as the shell was told of them: "Anchor Layout changed".
    std::vector<std::string> pageMarks() const {
        std::vector<std::string> marks;
        for (const auto& [caption, changed] : shell.pagesLeft)
            marks.push_back(caption + (changed ? " changed" : " unchanged"));
        return marks;
    }
};

} // namespace

TEST_F(AnchorParametersPage, LoadsEveryFieldWithItsClamps) {
    auto& m = projectData();
    auto& a = anchors();
    a.Criteria.AllowableInteractionRatio = 0; // none yet: 1.2
    a.SeismicRisk = 2;
    a.ConsiderTensileDuctility = flagTrue;
    a.ConsiderShearReinf = flagTrue;
    a.GroutPadUsed = flagTrue;
    m.ConsiderShearBreakOut = flagFalse;
    m.ConsiderParallelShearBreakOut = flagTrue;
    a.ConsiderUserGroupArea = flagTrue;
    a.UserTensionGroupArea = 400;
    a.UserShearGroupArea = 250;
    m.UseSteelElementLoadFactor = flagTrue;
    m.SteelElementLoadFactor = 0; // becomes 1
    m.UseUserBearingArea = flagTrue;
    m.UserBearingArea = 0.8f;
    m.BondIncreaseCompStrengthPct = 10;
    m.BondIncreaseShortTermPct = 20;
    m.BondSeismicReduction = 0.8f;
    m.BondSeismicShearReduction = 1.5f; // becomes 1
    programState().ProjectChanged = 0;

    auto& p = open();
    EXPECT_EQ(p.Caption(), "Input Parameters");
    EXPECT_EQ(p.SSTab1->Tab(), 0);
    EXPECT_EQ(p.cboInteractionRatio->Text(), "1.2");
    EXPECT_FLOAT_EQ(a.Criteria.AllowableInteractionRatio, 1.2f);
    EXPECT_TRUE(p.optSeisRisk[2]->Value());
    EXPECT_EQ(programState().ProjectChanged, flagTrue); // the risk's Click marks the project
    EXPECT_TRUE(p.optDuctileTension[1]->Value());
    EXPECT_TRUE(p.optDuctileShear[0]->Value());
    EXPECT_TRUE(p.optReinftShear[1]->Value());
    EXPECT_TRUE(p.optGroutPad[1]->Value());
    EXPECT_TRUE(p.optRigidAttachment[0]->Value());
    EXPECT_TRUE(p.optConsiderShearBreakout[1]->Value());         // "No"
    EXPECT_TRUE(p.optConsiderParallelShearBreakout[0]->Value()); // "Yes"
    EXPECT_EQ(p.chkUserGroupArea->Value(), 1);
    EXPECT_TRUE(p.txtTensGroupArea->isEnabled());
    EXPECT_EQ(p.txtTensGroupArea->Text(), "400");
    EXPECT_EQ(p.txtShearGroupArea->Text(), "250");
    EXPECT_EQ(p.txtSteelLoadFactor->Text(), "1");
    EXPECT_EQ(m.SteelElementLoadFactor, 1);
    EXPECT_EQ(p.txtBoltBearingArea->Text(), "0.8");
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(a.AnchorProps[i].BearingArea, 0.8f);
    EXPECT_EQ(p.cboPercIncrCompStrength->Text(), "10");
    EXPECT_EQ(p.cboPercIncrShortTermLoads->Text(), "20");
    EXPECT_EQ(p.txtSeismicRedFactor->Text(), "0.8");
    EXPECT_EQ(p.txtSeisShearReductionFactor->Text(), "1");
    EXPECT_EQ(m.BondIncreaseShortTermPct, 20);
    EXPECT_FLOAT_EQ(m.BondSeismicReduction, 0.8f);
    EXPECT_EQ(m.BondSeismicShearReduction, 1);
    // The grid: one row per anchor with its actual embedment.
    EXPECT_EQ(p.vaSpreadAB->MaxRows(), 4);
    EXPECT_EQ(p.vaSpreadAB->Text(0, 0), "Anchor #");
    EXPECT_EQ(p.vaSpreadAB->Text(1, 3), "13");
    EXPECT_TRUE(p.vaSpreadAB->Checked(2, 1)); // the design tests' anchors resist tension
    EXPECT_FALSE(p.Picture1->displayList().empty());
    for (int tab : {0, 1}) {
        p.SSTab1->setTab(tab);
        p.grab().save(
            QString::fromStdString((testsupport::testOutputDir() /
                                    (tab == 0 ? "frmInput-code.png" : "frmInput-additional.png"))
                                       .string()));
    }

    // Shown again after a visit: exactly the same values.
    p.Unload();
    p.Load();
    EXPECT_EQ(p.cboPercIncrCompStrength->Text(), "10");
    EXPECT_EQ(p.cboPercIncrShortTermLoads->Text(), "20");
    EXPECT_EQ(p.txtSeismicRedFactor->Text(), "0.8");
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 10);
}

TEST_F(AnchorParametersPage, SavesEveryFieldWithItsClamps) {
    auto& m = projectData();
    auto& a = anchors();
    designtest::makePostInstalled("Post-installed Bonded Anchor");
    m.ConsiderShearBreakOut = flagTrue;
    a.SeismicRisk = -1;
    auto& p = open();
    p.cboInteractionRatio->setText("");
    p.cboPercIncrCompStrength->setText("150");
    p.cboPercIncrShortTermLoads->setText("30");
    p.txtSeismicRedFactor->setText("1.5");
    p.txtSeisShearReductionFactor->setText("0.7");
    p.optReinftTension[1]->setValue(true);
    p.optRigidAttachment[1]->setValue(true);
    p.optConsiderParallelShearBreakout[1]->setValue(true);
    p.chkSteelElementLoadFactor->setValue(1);
    // A factor below 1 stays as typed, marked (once replaced by 1 at once, so that "0.5" typed
    // key by key became 1.5); the design keeps the 1 the tick gave it.
    p.txtSteelLoadFactor->setText("0");
    EXPECT_EQ(p.txtSteelLoadFactor->Text(), "0");
    EXPECT_EQ(p.txtSteelLoadFactor->BackColor(), refusedField);
    EXPECT_EQ(m.SteelElementLoadFactor, 1);
    p.txtSteelLoadFactor->setText("1.3");
    p.chkUseCritEdgeDistCac->setValue(1);
    p.txtCritEdgeDistCac->setText("9");
    EXPECT_EQ(programState().UserCritEdgeDist, 9);
    p.chkUserGroupArea->setValue(1);
    p.txtTensGroupArea->setText("5");
    // Emptied, the box is being retyped: the design keeps its area (once a "0" was put in it,
    // shown while the design kept 5).
    p.txtTensGroupArea->setText("");
    EXPECT_EQ(p.txtTensGroupArea->Text(), "");
    EXPECT_EQ(a.UserTensionGroupArea, 5);
    p.txtShearGroupArea->setText("300");
    p.Unload();

    EXPECT_FLOAT_EQ(a.Criteria.AllowableInteractionRatio, 1.2f);
    // 150 % and a seismic reduction of 1.5 lie outside 0 to 100 % and (0, 1]: refused and named
    // as the page is left, the design keeping the 0 % and the 1 before them (once they were
    // stored as 100 and 1, the box still showing 150 and 1.5).
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 0);
    EXPECT_EQ(m.BondIncreaseShortTermPct, 30);
    EXPECT_EQ(m.BondSeismicReduction, 1);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("Percent increase in bond strength due to compressive "
                                     "strength is 150, which the design cannot use"),
              std::string::npos);
    EXPECT_NE(
        shell.messages[0].find(
            "Reduction factor due to seismic tension loads is 1.5, which the design cannot use"),
        std::string::npos);
    EXPECT_FLOAT_EQ(m.BondSeismicShearReduction, 0.7f);
    EXPECT_EQ(a.ConsiderTensileReinf, flagTrue);
    EXPECT_EQ(m.AnchorsRigidlyConnected, flagTrue);
    EXPECT_EQ(m.ConsiderParallelShearBreakOut, 0);
    EXPECT_EQ(m.ConsiderShearBreakOut, flagTrue);
    EXPECT_EQ(m.UseSteelElementLoadFactor, flagTrue);
    EXPECT_FLOAT_EQ(m.SteelElementLoadFactor, 1.3f);
    EXPECT_EQ(programState().UseUserCritEdgeDist, flagTrue);
    EXPECT_EQ(programState().UserCritEdgeDist, 9);
    EXPECT_EQ(a.ConsiderUserGroupArea, flagTrue);
    EXPECT_EQ(a.UserShearGroupArea, 300);
    EXPECT_EQ(a.SeismicRisk, -1); // no risk chosen
    EXPECT_EQ(pageMarks(), (std::vector<std::string>{"Anchor Parameters changed"}));

    // Clearing the cac box with its switch on turns the switch off, the box still checked.
    p.Load();
    EXPECT_EQ(p.txtCritEdgeDistCac->Text(), "9");
    p.txtCritEdgeDistCac->setText("");
    EXPECT_EQ(programState().UseUserCritEdgeDist, 0);
    EXPECT_EQ(p.chkUseCritEdgeDistCac->Value(), 1);
    EXPECT_EQ(programState().UserCritEdgeDist, 0);
    // Unchecking the load factor shows 1 and stores 1; a quiet write-back marks nothing.
    p.chkSteelElementLoadFactor->setValue(0);
    EXPECT_EQ(p.txtSteelLoadFactor->Text(), "1");
    EXPECT_EQ(m.SteelElementLoadFactor, 1);
    p.writeBackNow();
    EXPECT_EQ(pageMarks().size(), 1u);
}

TEST_F(AnchorParametersPage, ARefusedBondEntryLeavesTheValueBeforeItNotOneTypedOnTheWay) {
    // Typed key by key, "150" passes 1 and 15, which the design takes; 150 is refused and the
    // design goes back to what it held before the entry began: 30 as the page was filled, then
    // 40 as the box took the focus again after 40 was typed.
    auto& m = projectData();
    designtest::makePostInstalled("Post-installed Bonded Anchor");
    m.BondIncreaseCompStrengthPct = 30;
    auto& p = open();
    const auto typeKeyByKey = [&](const std::string& text) {
        for (std::size_t n = 1; n <= text.size(); ++n)
            p.cboPercIncrCompStrength->setText(text.substr(0, n));
    };
    typeKeyByKey("150");
    EXPECT_EQ(p.cboPercIncrCompStrength->Text(), "150");
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 30);
    typeKeyByKey("40");
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 40);
    p.cboPercIncrCompStrength->GotFocus.raise();
    typeKeyByKey("150");
    EXPECT_EQ(m.BondIncreaseCompStrengthPct, 40);
}

TEST_F(AnchorParametersPage, SeismicFactorByRiskAndCodeEdition) {
    auto& m = projectData();
    auto& a = anchors();
    struct Case {
        int risk;
        std::int16_t codeIndex;
        bool enabled;
        std::int16_t saved;
    };
    // The 0.4 factor in lieu of ductility is a choice under 318-05 (D.3.3.5) as under 318-08
    // (D.3.3.6), with a seismic risk only.
    for (const Case c :
         {Case{0, 0, false, 0}, Case{2, 1, true, flagTrue}, Case{2, 0, true, flagTrue},
          Case{1, 0, true, flagTrue}, Case{1, 1, true, flagTrue}}) {
        a.DesignCodeIndex = c.codeIndex;
        auto& p = open();
        p.optSeisRisk[static_cast<std::size_t>(c.risk)]->setValue(true);
        EXPECT_EQ(p.chkSeismicFactor->isEnabled(), c.enabled) << c.risk << " " << c.codeIndex;
        p.chkSeismicFactor->setValue(1);
        p.Unload();
        EXPECT_EQ(a.SeismicRisk, c.risk);
        EXPECT_EQ(m.ConsiderSeismicFactorForDuctility, c.saved) << c.risk << " " << c.codeIndex;
        m.ConsiderSeismicFactorForDuctility = 0;
    }
    // A visit shows the stored choice and leaves it: offered under 318-05 with risk High, greyed
    // where no risk was chosen.
    for (const std::int16_t risk : {std::int16_t{2}, std::int16_t{-1}}) {
        a.DesignCodeIndex = 1;
        a.SeismicRisk = risk;
        m.ConsiderSeismicFactorForDuctility = flagTrue;
        auto& p = open();
        EXPECT_EQ(p.chkSeismicFactor->Value(), 1) << risk;
        EXPECT_EQ(p.chkSeismicFactor->isEnabled(), risk == 2);
        p.Unload();
        EXPECT_EQ(m.ConsiderSeismicFactorForDuctility, flagTrue) << risk;
    }
}

TEST_F(AnchorParametersPage, BearingAreaFromTheUserOrTheDatabase) {
    auto& m = projectData();
    auto& a = anchors();
    m.DatabaseBearingArea = 0.654f;
    m.UseUserBearingArea = flagTrue;
    m.UserBearingArea = 1.1f;
    auto& p = open();
    EXPECT_FLOAT_EQ(a.AnchorProps[2].BearingArea, 1.1f);
    // Unchecked: "0", no user area, the database area in every anchor.
    p.chkBoltBearingArea->setValue(0);
    EXPECT_EQ(p.txtBoltBearingArea->Text(), "0");
    EXPECT_EQ(m.UserBearingArea, 0);
    EXPECT_FALSE(p.txtBoltBearingArea->isEnabled());
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_FLOAT_EQ(a.AnchorProps[i].BearingArea, 0.654f);
    // Checked again without an area of its own: the box starts from the area the run takes, the
    // database's (once it showed "0" while the run took the database's area).
    p.chkBoltBearingArea->setValue(1);
    EXPECT_EQ(p.txtBoltBearingArea->Text(), "0.654");
    EXPECT_FLOAT_EQ(a.AnchorProps[4].BearingArea, 0.654f);
    p.txtBoltBearingArea->setText("0.9");
    EXPECT_FLOAT_EQ(a.AnchorProps[4].BearingArea, 0.9f);
    // A 0 typed as the box takes the focus again is marked, and the anchors keep the area
    // before it.
    p.txtBoltBearingArea->GotFocus.raise();
    p.txtBoltBearingArea->setText("0");
    EXPECT_EQ(p.txtBoltBearingArea->BackColor(), refusedField);
    EXPECT_FLOAT_EQ(m.UserBearingArea, 0.9f);
    EXPECT_FLOAT_EQ(a.AnchorProps[4].BearingArea, 0.9f);
    // An empty box takes the database area as the user's.
    p.txtBoltBearingArea->setText("");
    EXPECT_FLOAT_EQ(m.UserBearingArea, 0.654f);
}

TEST_F(AnchorParametersPage, FieldsEnabledByAnchorClassAndKind) {
    struct Case {
        const char* kind;
        bool cac, bonded;
    };
    for (const Case c :
         {Case{"Headed Bolt", false, false}, Case{"Post-installed Mechanical Anchor", true, false},
          Case{"Post-installed Bonded Anchor", true, true}}) {
        if (std::string(c.kind) != "Headed Bolt")
            designtest::makePostInstalled(c.kind);
        auto& p = open();
        // (The cac box itself follows its own switch.)
        for (QWidget* w :
             std::initializer_list<QWidget*>{p.fraCritEdgeDistCac, p.chkUseCritEdgeDistCac})
            EXPECT_EQ(w->isEnabled(), c.cac) << c.kind;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 p.fraBondedAnchorProp, p.cboPercIncrCompStrength, p.txtSeismicRedFactor,
                 p.lblSeisReductionFactorShear, p.txtSeisShearReductionFactor})
            EXPECT_EQ(w->isEnabled(), c.bonded) << c.kind;
        p.Unload();
    }
}

TEST_F(AnchorParametersPage, PerAnchorGridAndItsCheckBoxColumns) {
    auto& a = anchors();
    a.Anchors[3].ResistsShear = flagFalse;
    auto& p = open();
    auto& g = *p.vaSpreadAB;
    EXPECT_EQ(g.cellType(2, 1), platform::CellType::CheckBox);
    EXPECT_EQ(g.cellType(3, 4), platform::CellType::CheckBox);
    EXPECT_FALSE(g.Checked(3, 3));

    // Default embedments shown; unchecking leaves them; a click in the column unchecks.
    p.chkUseDefValues->setValue(1);
    EXPECT_EQ(a.UseDefaultEmbedment, flagTrue);
    EXPECT_EQ(g.Text(1, 2), "10");
    p.vaSpreadAB_Click(1, 0);
    EXPECT_EQ(p.chkUseDefValues->Value(), 0);
    EXPECT_EQ(a.UseDefaultEmbedment, 0);
    EXPECT_EQ(g.Text(1, 2), "10");

    // All anchors in shear: every row checked and every anchor's switch set at once.
    p.chkDefAllShearAnchors->setValue(1);
    EXPECT_TRUE(g.Checked(3, 3));
    EXPECT_EQ(a.Anchors[3].ResistsShear, flagTrue);
    // A cell click unchecks the box and keeps the rows; a toggled cell writes through at once.
    p.vaSpreadAB_Click(3, 2);
    EXPECT_EQ(p.chkDefAllShearAnchors->Value(), 0);
    EXPECT_TRUE(g.Checked(3, 4));
    g.setChecked(3, 2, false);
    p.vaSpreadAB_ButtonClicked(3, 2, false);
    EXPECT_EQ(a.Anchors[2].ResistsShear, 0);
    g.setChecked(2, 4, false);
    p.vaSpreadAB_ButtonClicked(2, 4, false);
    EXPECT_EQ(a.Anchors[4].ResistsTension, 0);
    // A row without an anchor record changes nothing.
    p.vaSpreadAB_ButtonClicked(2, 9, true);

    // Saving reads the embedment column: the default embedments shown become the actual ones;
    // a cell that is no number keeps that anchor's embedment only, without an error box.
    g.setText(1, 1, "8.5");
    g.setText(1, 3, ".");
    p.Unload();
    EXPECT_EQ(a.Anchors[1].Embedment, 8.5f);
    EXPECT_EQ(a.Anchors[2].Embedment, 10);
    EXPECT_EQ(a.Anchors[3].Embedment, 13);
    EXPECT_EQ(a.Anchors[4].Embedment, 10);
    EXPECT_EQ(a.Anchors[2].ResistsShear, 0);
    EXPECT_EQ(a.AllAnchorsInShear, 0);
    EXPECT_TRUE(shell.reports.empty()) << shell.reports.front().procedureName;
}

// An embedment cell typed key by key, or pasted into, as a person does, and left by Tab or by
// leaving the page while it is still being typed: a text that is no depth above 0 is refused by
// name, the cell and the anchor keeping the depth they had, never with an error box (once a
// letter was dropped, "1x3" kept as 13 and "1e300" as 1300, and a cell that was no number
// stopped the write-back with "Type mismatch"); a depth is taken as the cell is left.
TEST_F(AnchorParametersPage, AnEmbedmentCellTakesADepthAndRefusesAnyOtherTextByName) {
    enum class Leave { Tab, Page, Paste };
    struct Case {
        std::string text;
        Leave leave;
        int row;
        std::string named; // "" for a depth taken
        float kept;
    };
    const std::string digits42 = "123456789012345678901234567890123456789012";
    const Case cases[] = {
        {"1x3", Leave::Tab, 1, "1x3", 11},       {"1e300", Leave::Page, 1, "1e300", 11},
        {digits42, Leave::Tab, 2, digits42, 12}, {"0", Leave::Page, 2, "0", 12},
        {"-2", Leave::Tab, 1, "-2", 11},         {"", Leave::Tab, 1, "empty", 11},
        {"2x5", Leave::Paste, 1, "2x5", 11},     {"7.5", Leave::Tab, 1, "", 7.5f},
        {"9.25", Leave::Page, 2, "", 9.25f},     {"6", Leave::Paste, 1, "", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        page.reset();
        anchors().Anchors[1].Embedment = 11;
        anchors().Anchors[2].Embedment = 12;
        auto& p = open();
        auto& g = *p.vaSpreadAB;
        ASSERT_TRUE(testsupport::activateWindow(p));
        shell.messages.clear();
        if (c.leave == Leave::Paste) {
            QApplication::clipboard()->setText(QString::fromStdString(c.text));
            testsupport::typeIntoCell(g, 1, c.row, "5");
            testsupport::keyToFocus(Qt::Key_A, Qt::ControlModifier);
            testsupport::keyToFocus(Qt::Key_V, Qt::ControlModifier);
        } else {
            // An empty cell: a key typed, then taken back.
            testsupport::typeIntoCell(g, 1, c.row, c.text.empty() ? "4" : c.text);
            if (c.text.empty())
                testsupport::keyToFocus(Qt::Key_Backspace);
        }
        ASSERT_TRUE(g.EditMode());
        EXPECT_EQ(g.EditText(), c.text);
        if (c.leave == Leave::Page) {
            p.Unload();
            p.Load();
        } else {
            testsupport::keyToFocus(Qt::Key_Tab);
        }
        EXPECT_EQ(anchors().Anchors[c.row].Embedment, c.kept);
        EXPECT_EQ(platform::parseFloat(g.Text(1, c.row)), c.kept) << g.Text(1, c.row);
        EXPECT_TRUE(shell.reports.empty()) << shell.reports.front().description;
        if (c.named.empty()) {
            EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
            continue;
        }
        ASSERT_EQ(shell.messages.size(), 1u);
        const std::string row = std::to_string(c.row);
        EXPECT_NE(shell.messages[0].find("Embedment Depth of anchor " + row + " is " + c.named +
                                         ", which the design cannot use: enter a depth greater "
                                         "than 0."),
                  std::string::npos)
            << shell.messages[0];
        EXPECT_NE(shell.messages[0].find("Anchor " + row + " keeps its embedment depth of " +
                                         platform::floatText(c.kept) + "."),
                  std::string::npos)
            << shell.messages[0];
    }
}

// While an embedment is being typed: a write-back (a save) takes a depth and leaves any other
// text, without a word, and the person goes on typing (once the save ended the edit). An
// embedment typed for one anchor, the cell reached by the keys, clears "Use Default Embedment
// Depth For All Anchors", which would show the defaults on the next visit in its place.
TEST_F(AnchorParametersPage, AnEmbedmentBeingTypedIsSavedOnlyAsADepthAndNotLostToTheDefault) {
    auto& a = anchors();
    auto& p = open();
    auto& g = *p.vaSpreadAB;
    ASSERT_TRUE(testsupport::activateWindow(p));
    testsupport::typeIntoCell(g, 1, 2, "9");
    p.writeBackNow();
    EXPECT_TRUE(g.EditMode());
    EXPECT_EQ(a.Anchors[2].Embedment, 9);
    testsupport::keyToFocus(Qt::Key_X);
    p.writeBackNow();
    EXPECT_TRUE(g.EditMode());
    EXPECT_EQ(g.EditText(), "9x");
    EXPECT_EQ(a.Anchors[2].Embedment, 9);
    EXPECT_TRUE(shell.messages.empty());
    testsupport::keyToFocus(Qt::Key_Backspace);
    testsupport::keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(g.Text(1, 2), "9");

    p.chkUseDefValues->setValue(1);
    ASSERT_EQ(g.Text(1, 3), "10");
    g.setFocus();
    g.setActiveCell(1, 3);
    QTest::keyClicks(&g, "1");
    testsupport::keysToFocus("2");
    testsupport::keyToFocus(Qt::Key_Tab);
    EXPECT_EQ(p.chkUseDefValues->Value(), 0);
    EXPECT_EQ(a.Anchors[3].Embedment, 12);
    p.Unload();
    EXPECT_EQ(a.UseDefaultEmbedment, 0);
    p.Load();
    EXPECT_EQ(g.Text(1, 3), "12");
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(AnchorParametersPage, CountsAndIndexesThatDoNotMatchTheRecords) {
    auto& a = anchors();
    a.NumAnchors = 6; // the file holds records for four
    a.SeismicRisk = 9;
    a.AllAnchorsInTension = flagTrue;
    auto& p = open();
    for (auto* option : p.optSeisRisk)
        EXPECT_FALSE(option->Value());
    EXPECT_EQ(p.vaSpreadAB->Text(1, 4), "14");
    p.Unload();
    EXPECT_EQ(a.Anchors.size(), 5u);
    EXPECT_EQ(a.Anchors[4].Embedment, 14);
    EXPECT_FALSE(shell.reports.empty());

    // No anchors: no rows, and the three switches saved off.
    a.NumAnchors = 0;
    a.UseDefaultEmbedment = flagTrue;
    p.Load();
    EXPECT_EQ(p.vaSpreadAB->MaxRows(), 0);
    p.Unload();
    EXPECT_EQ(a.UseDefaultEmbedment, 0);
    EXPECT_EQ(a.AllAnchorsInTension, 0);
    EXPECT_EQ(projectData().BondSeismicReduction, 1);
}

TEST_F(AnchorParametersPage, KeyFilterAndCursorLabel) {
    auto& p = open();
    p.show();
    p.SSTab1->setTab(1);
    p.chkUserGroupArea->setValue(1);
    // Every character reaches a number box: a letter dropped would join the digits around it.
    // A text that is no area is marked, and the design keeps its area.
    const float area = anchors().UserShearGroupArea;
    p.txtShearGroupArea->selectAll();
    QTest::keyClicks(p.txtShearGroupArea, "-a12 .5");
    EXPECT_EQ(p.txtShearGroupArea->Text(), "-a12 .5");
    EXPECT_EQ(p.txtShearGroupArea->BackColor(), refusedField);
    EXPECT_EQ(anchors().UserShearGroupArea, area);
    // Ctrl+A selects for retyping and Tab moves on, as in any text box: "48", Tab, "7" never
    // gives "487".
    p.txtTensGroupArea->setFocus();
    QTest::keyClick(p.focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(p.focusWidget(), "48");
    EXPECT_EQ(p.txtTensGroupArea->Text(), "48");
    QTest::keyClick(p.focusWidget(), Qt::Key_Tab);
    EXPECT_NE(p.focusWidget(), p.txtTensGroupArea);
    QTest::keyClicks(p.focusWidget(), "7");
    EXPECT_EQ(p.txtTensGroupArea->Text(), "48");

    // The load drew the plan; before any sketch the label stays.
    EXPECT_NE(input::planSketch().MemberSketchDrawn, 0);
    input::planSketch().MemberSketchDrawn = 0;
    p.lblFollowCursor->setCaption("x");
    p.Picture1_MouseMove(0, 0, 1, 1);
    EXPECT_EQ(p.lblFollowCursor->Caption(), "x");
    input::planSketch().MemberSketchDrawn = flagTrue;
    p.Picture1->Scale(-50, 50, 50, -50);
    p.Picture1_MouseMove(0, 0, 30.6, 10.5);
    EXPECT_EQ(p.lblFollowCursor->Caption(), "(31, 10)");
}
