// The design options dialog run modally as the Tools menu shows it: its opening, the code combo
// and the status bar, OK, Apply and Cancel with the "GeneralOptions" settings, the factor tabs
// read and written through the dialog, the refused field, the key filter, the hidden unit and
// colour handlers, no blank strip beside the controls, and a picture of each tab.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/settings_readers.h"
#include "app/design/windows/frmdesignoptions.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "testsupport.h"

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

#include <QTest>

#include <algorithm>
#include <functional>

using kelvarin::flagFalse;
using kelvarin::flagTrue;
using kelvarin::programState;
using kelvarin::design::frmDesignOptions;
using platform::MsgResult;

using testsupport::notWritten;

namespace {

// Reads a key of the one section this dialog stores to. A key nothing has stored compares equal to
// notWritten, which is different from a key stored as an empty text.
std::string setting(const char* key) {
    return testsupport::setting(kelvarin::generalOptionsSection, key);
}

// Renders the widget as it stands now, so the tab wanted must be selected before the call.
void saveForPerson(QWidget& w, const std::string& name) {
    w.grab().save(QString::fromStdString((testsupport::testOutputDir() / name).string()));
}

// Each test sets up `project`, hands its actions to runDialog as a lambda, and afterwards checks
// what the dialog left in the project, the settings and the fake shell. Checks that need the
// dialog's controls belong inside the lambda, as the dialog pointer exists only there.
class DesignOptionsTest : public ::testing::Test {
protected:
    // The project the windows are built on, apart from the program's own.
    kelvarin::ProjectData project;

    void SetUp() override {
        // Runs before each test so that neither settings nor program state carry over; the
        // notWritten checks rely on it.
        testsupport::freshProgram();
        project.Designs.Count = 1;
        // Designs are counted from 1, so a Count of 1 needs two elements; the tests read design 1
        // at Items[1], and element 0 is only a filler.
        project.Designs.Items.resize(2);
    }

    // The dialog as the Tools menu shows it; `person` works in it while it is shown.
    void runDialog(const std::function<void(frmDesignOptions&)>& person) {
        bool shown = false;
        // The answer has to be registered before showDesignOptions, because the person's work
        // happens during that call.
        shell.prompts.answerModal([&](QWidget& window) {
            auto* dialog = dynamic_cast<frmDesignOptions*>(&window);
            // An ASSERT inside a lambda leaves only the lambda. `shown` then stays false, so the
            // check at the end of runDialog fails as well.
            ASSERT_NE(dialog, nullptr);
            shown = dialog->isVisible();
            person(*dialog);
            // Read while the dialog pointer is still at hand: false means that the person's own
            // actions closed the window, true that it was still up when they ended.
            stillOpen = dialog->isVisible();
        });
        kelvarin::design::showDesignOptions(project);
        EXPECT_TRUE(shown);
    }

    // The design run's first anchor.
    void firstAnchor(const std::string& kind, const std::string& anchorClass) {
        auto& a = project.AnchorData;
        // Four anchors are counted but only AnchorProps[1] is filled, the slots again starting at
        // 1. Call this before runDialog, since the dialog reads the anchor as it opens.
        a.NumAnchors = 4;
        a.AnchorProps.resize(2);
        a.AnchorProps[1].AnchorKind = kind;
        a.AnchorProps[1].AnchorClass = anchorClass;
    }

    testsupport::FakeShell shell;
    bool stillOpen = false;
};

TEST_F(DesignOptionsTest, OpensOnTheDesignFactorsWithTheProjectShown) {
    project.AnchorData.DesignCodeIndex = 1;
    project.PsiFactorOverrides.PsiCN = 1.25f;
    runDialog([&](frmDesignOptions& w) {
        EXPECT_EQ(w.Caption(), "Design Options");
        EXPECT_FALSE(w.sstabOptions->TabVisible(frmDesignOptions::generalTab));
        EXPECT_FALSE(w.sstabOptions->TabVisible(frmDesignOptions::concreteTab));
        EXPECT_EQ(w.sstabOptions->Tab(), frmDesignOptions::designFactorsTab);
        EXPECT_EQ(w.sstabOptions->tabText(3).toStdString(), "Strength Reduction Factors");

        ASSERT_EQ(w.pvcboDesignCode->ListCount(), 2);
        // A list entry holds three parts split by bars: the name, the code index and the name
        // again. The whole text is what OK and Apply store under "Code", so a change of format
        // here changes the stored setting too.
        EXPECT_EQ(w.pvcboDesignCode->List(0), "ACI 318 - 2008|0|ACI 318 - 2008");
        EXPECT_EQ(w.pvcboDesignCode->List(1), "ACI 318 - 2005|1|ACI 318 - 2005");
        EXPECT_EQ(w.pvcboDesignCode->ListIndex(), 1);

        // Each psi label: a capital psi in a font that has it, its subscript and a colon.
        const char* subscripts[] = {"",     "ec,N", "ed,N", "c,N", "c,P",
                                    "ec,V", "ed,V", "c,V",  "h,V", "cp,N"};
        // Labels and fields run from 1, which is why subscripts[0] is an empty filler. The loop
        // stops at 9 because field 10, kc, has a plain label of its own.
        for (int i = 1; i <= 9; ++i) {
            EXPECT_EQ(w.lblPsi[i]->Caption(), "Y");
            // Caption keeps the letter "Y" while the inner label draws the Greek capital U+03A8,
            // so the two are checked separately.
            EXPECT_EQ(w.lblPsi[i]->lblCaption.text(), QString(QChar(0x03A8)));
            EXPECT_EQ(w.lblPsi[i]->Subscript(), subscripts[i]);
            EXPECT_EQ(w.lblPsi[i]->AfterCaption(), ":");
        }
        EXPECT_EQ(w.lblkcvalue->Caption(), "kc:");

        // Override off and no concrete condition: fields 3, 4, 7, 9 and 10 stay enabled.
        EXPECT_EQ(w.chkPsiFactors->Value(), 0);
        for (int i = 1; i <= 10; ++i) {
            const bool enabled = i == 3 || i == 4 || i == 7 || i == 9 || i == 10;
            EXPECT_EQ(w.txtPsiFactors[i]->isEnabled(), enabled) << "field " << i;
            EXPECT_EQ(w.chkPsiValues[i]->Value(), 0) << "field " << i;
        }
        // Field 1 was given no factor and shows the default text "1.0"; field 3 shows the 1.25 put
        // into PsiCN above.
        EXPECT_EQ(w.txtPsiFactors[1]->Text(), "1.0");
        EXPECT_EQ(w.txtPsiFactors[3]->Text(), "1.25");

        // A project whose phi factors are all 0 shows every default.
        EXPECT_EQ(w.cboDuctileSteelTensionLoad->Text(), "0.75");
        EXPECT_EQ(w.cboConcShearPhiFactorCondB->Text(), "0.7");
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondBCat[2]->Text(), "0.45");
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondACat[0]->List(0), "0.75");
        EXPECT_EQ(w.lblCategory1->Caption(), "Category 1");
        EXPECT_TRUE(w.lblPhiSymbol[0]->isHidden());

        // No blank strip right of the controls, where a window shown without a frame seems to
        // show the page beneath it: the controls reach the window's right edge.
        int right = 0;
        // Only direct children count, because geometry() is relative to the parent and a nested
        // control would be measured from another origin. QRect::right() is the last pixel inside,
        // hence the 1 added: a control at x 10 and 90 wide has right() 99 and ends at 100.
        for (QWidget* control : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control->isVisible())
                right = std::max(right, control->geometry().right() + 1);
        EXPECT_EQ(right, w.width());

        saveForPerson(w, "frmDesignOptions-DesignFactors.png");
        w.sstabOptions->setTab(frmDesignOptions::phiFactorsTab);
        saveForPerson(w, "frmDesignOptions-StrengthReductionFactors.png");
        // The buttons are indexed 0 for OK, 1 for Apply and 2 for Cancel throughout these tests.
        w.cmdAction[2]->click();
    });
    EXPECT_FALSE(stillOpen);
}

TEST_F(DesignOptionsTest, CodeComboChangesTheStatusBarAtOnceAndCancelKeepsIt) {
    // A text that matches neither list entry, so that finding it unchanged afterwards proves that
    // neither the picks nor Cancel wrote the key.
    platform::SaveSetting(platform::applicationTitle, "GeneralOptions", "Code", "American");
    runDialog([&](frmDesignOptions& w) {
        // Drops what the opening wrote to the status bar, so the writes found below come from the
        // picks.
        shell.panelWrites.clear();
        w.pvcboDesignCode->setListIndex(1);
        EXPECT_EQ(project.AnchorData.DesignCodeIndex, 1);
        // Stops here when nothing was written, as back() on an empty vector is undefined
        // behaviour.
        ASSERT_FALSE(shell.panelWrites.empty());
        EXPECT_EQ(shell.panelWrites.back(),
                  std::make_pair(1, std::string("Design Code: ACI 318 - 2005")));
        w.pvcboDesignCode->setListIndex(0);
        EXPECT_EQ(shell.panelWrites.back(),
                  std::make_pair(1, std::string("Design Code: ACI 318 - 2008")));
        // Leaves the combo on a code other than the one it opened with; otherwise a Cancel that
        // restored the old code would go unnoticed.
        w.pvcboDesignCode->setListIndex(1);
        w.cmdAction[2]->click();
    });
    // The pick stays; the settings keep their text until an Apply.
    EXPECT_EQ(project.AnchorData.DesignCodeIndex, 1);
    EXPECT_EQ(shell.panelWrites.back().second, "Design Code: ACI 318 - 2005");
    EXPECT_EQ(setting("Code"), "American");
    EXPECT_EQ(setting("InpUnits"), notWritten);
    // A pick followed by Cancel changes the design code but neither marks the project as changed
    // nor makes the results out of date.
    EXPECT_EQ(programState().ProjectChanged, flagFalse);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
}

TEST_F(DesignOptionsTest, OkWritesTheSettingsAndTheDesignThenCloses) {
    // Both starting values differ from what OK should leave: code 1 must become 0, and input units
    // 2 must become 0. With zeros here the checks below would pass without any write.
    project.AnchorData.DesignCodeIndex = 1;
    project.Designs.Items[1].Settings.InputUnits = 2;
    runDialog([&](frmDesignOptions& w) {
        w.pvcboDesignCode->setListIndex(0);
        w.cmdAction[0]->click();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(setting("Code"), "ACI 318 - 2008|0|ACI 318 - 2008");
    EXPECT_EQ(setting("InpUnits"), "0");
    EXPECT_EQ(setting("OutUnits"), "0");
    EXPECT_EQ(setting("DecimalDisplay"), ""); // nothing fills the decimal box
    const auto& design = project.Designs.Items[1].Settings;
    EXPECT_EQ(design.CodeText, "ACI 318 - 2008|0|ACI 318 - 2008");
    EXPECT_EQ(design.InputUnits, 0);
    EXPECT_EQ(design.OutputUnits, 0);
    EXPECT_EQ(project.AnchorData.DesignCodeIndex, 0);
    EXPECT_EQ(project.PsiFactorOverrides.Override, flagFalse);
    // The project started with phi factors of 0, so OK stores the default the box showed. Index 5
    // belongs to the concrete shear factor for Condition B.
    EXPECT_EQ(project.PhiFactors[5], 0.7f);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);

    // The next start reads the code stored.
    kelvarin::projectData().AnchorData.DesignCodeIndex = 1;
    // Works on the program's own project, not the fixture's. Its index was set to 1 first, so only
    // reading the stored "|0|" entry can bring it to 0.
    kelvarin::LoadDesignCodeSetting();
    EXPECT_EQ(kelvarin::projectData().AnchorData.DesignCodeIndex, 0);
}

TEST_F(DesignOptionsTest, ApplyStaysOpenAndRepeatsEveryWrite) {
    runDialog([&](frmDesignOptions& w) {
        w.cmdAction[1]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.SettingsApplied());
        EXPECT_EQ(setting("Code"), "ACI 318 - 2008|0|ACI 318 - 2008");
        // Clears the flag and, on the next line, overwrites the stored code, so that the checks
        // after the second Apply cannot be met by what the first one wrote.
        programState().ProjectChanged = flagFalse;
        platform::SaveSetting(platform::applicationTitle, "GeneralOptions", "Code", "changed");
        w.pvcboDesignCode->setListIndex(1);
        w.cmdAction[1]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(setting("Code"), "ACI 318 - 2005|1|ACI 318 - 2005");
        EXPECT_EQ(programState().ProjectChanged, flagTrue);
        w.close(); // the close box cancels
    });
    EXPECT_FALSE(stillOpen);
    // One for each Apply; closing the window afterwards adds none.
    EXPECT_EQ(shell.resultsOutOfDate, 2);
}

TEST_F(DesignOptionsTest, FactorTabsLoadValidateAndSaveThroughTheDialog) {
    auto& m = project;
    m.PsiFactorOverrides = {flagTrue, 1.1f, 1.2f, 1.25f, 1.4f, 0.9f, 0.8f, 1.3f};
    // Slot i is the tick of field i, for fields 1 to 7. Here fields 1 and 5 are the person's own
    // and the others are not.
    m.PsiUserFlags = {0, flagTrue, 0, 0, 0, flagTrue, 0, 0};
    // Fields 8, 9 and 10 live here in slots 1, 2 and 3, so the 21 in slot 3 is kc and appears in
    // field 10.
    m.PsiExtraFactors.Values = {0, 1.35f, 1.15f, 21};
    m.PsiExtraFactors.UserFlags = {0, 0, 0, flagTrue};
    m.PhiFactors.fill(0.6f);
    runDialog([&](frmDesignOptions& w) {
        EXPECT_EQ(w.chkPsiFactors->Value(), 1);
        EXPECT_TRUE(w.txtPsiFactors[1]->isEnabled());
        EXPECT_EQ(w.txtPsiFactors[2]->Text(), "1.2");
        EXPECT_EQ(w.chkPsiValues[1]->Value(), 1);
        EXPECT_EQ(w.chkPsiValues[2]->Value(), 0);
        EXPECT_EQ(w.chkPsiValues[10]->Value(), 1);
        EXPECT_EQ(w.txtPsiFactors[10]->Text(), "21");
        EXPECT_EQ(w.cboDuctileSteelShearLoad->Text(), "0.6");

        w.chkPsiValues[2]->setValue(1);
        w.txtPsiFactors[2]->setText("0");   // kept as typed: the run refuses it
        w.chkPsiValues[5]->setValue(0);     // unticked: stored as 1
        w.txtPsiFactors[10]->setText("30"); // kc above 24, kept as typed as well
        w.cboDuctileSteelTensionLoad->setText("1.5");
        // An emptied phi box is not refused: its default is stored and shown, 0.75 here instead of
        // the 0.6 loaded.
        w.cboConcShearPhiFactorCondA->setText("");
        // Exactly 1 is the upper end of the accepted range, so only the 1.5 above is refused.
        w.cboConcShearPhiFactorCondB->setText("1");
        // A phi above 1 is marked and named, nothing applied: once its default was stored.
        EXPECT_EQ(w.cboDuctileSteelTensionLoad->BackColor(), platform::rgb(0, 255, 0));
        w.cmdAction[1]->click();
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      "The steel factor for tension loads is 1.5, which the design cannot use: "
                      "ACI 318 takes a strength reduction factor above 0, up to 1.\rNothing was "
                      "applied; the dialog keeps what you typed."});
        // The refused box is on this tab, so the dialog brings it to the front.
        EXPECT_EQ(w.sstabOptions->Tab(), frmDesignOptions::phiFactorsTab);
        EXPECT_EQ(w.cboDuctileSteelTensionLoad->Text(), "1.5");
        EXPECT_EQ(m.PhiFactors[0], 0.6f);
        // Every field is checked before anything is stored: the valid psi edit to 0 is held back
        // as well, although the refused box is on the other tab.
        EXPECT_EQ(m.PsiFactorOverrides.PsiEdN, 1.2f);
        w.cboDuctileSteelTensionLoad->setText("0.75");
        EXPECT_EQ(w.cboDuctileSteelTensionLoad->BackColor(), platform::rgb(255, 255, 255));
        w.cmdAction[1]->click();
        // The boxes show what was stored.
        EXPECT_EQ(w.cboDuctileSteelTensionLoad->Text(), "0.75");
        EXPECT_EQ(w.cboConcShearPhiFactorCondA->Text(), "0.75");
        EXPECT_EQ(w.cboConcShearPhiFactorCondB->Text(), "1");

        // Switching the override off keeps the stored factors.
        w.chkPsiFactors->setValue(0);
        EXPECT_FALSE(w.txtPsiFactors[1]->isEnabled());
        w.cmdAction[0]->click();
    });
    EXPECT_EQ(m.PsiFactorOverrides.Override, flagFalse);
    EXPECT_EQ(m.PsiFactorOverrides.PsiEcN, 1.1f);
    // The 0 typed in ticked field 2 was stored as it was.
    EXPECT_EQ(m.PsiFactorOverrides.PsiEdN, 0.0f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiEcV, 1.0f);
    // Field 3 was loaded as 1.25 but never ticked, so it is stored as 1, just like field 5, which
    // was unticked in the dialog.
    EXPECT_EQ(m.PsiFactorOverrides.PsiCN, 1.0f);
    EXPECT_EQ(m.PsiUserFlags, (std::array<std::int16_t, 8>{0, flagTrue, flagTrue, 0, 0, 0, 0, 0}));
    // Fields 8 and 9 carried 1.35 and 1.15 without a tick and fall back to 1; kc is ticked and
    // keeps the 30.
    EXPECT_EQ(m.PsiExtraFactors.Values, (std::vector<float>{0, 1, 1, 30}));
    EXPECT_EQ(m.PsiExtraFactors.UserFlags, (std::vector<std::int16_t>{0, 0, 0, flagTrue}));
    EXPECT_EQ(m.PhiFactors[0], 0.75f);
    EXPECT_EQ(m.PhiFactors[4], 0.75f);
    EXPECT_EQ(m.PhiFactors[5], 1.0f);
    // A box nobody touched keeps its loaded 0.6; defaults replace empty boxes, not valid numbers.
    EXPECT_EQ(m.PhiFactors[2], 0.6f);
}

TEST_F(DesignOptionsTest, FieldWithoutANumberIsRefusedAndNothingIsWritten) {
    auto& m = project;
    m.PsiFactorOverrides = {flagTrue, 1.1f, 1.2f, 1.25f, 1.4f, 0.9f, 0.8f, 1.3f};
    m.PsiUserFlags = {0, flagTrue, flagTrue, 0, 0, 0, 0, 0};
    const auto before = m.PsiFactorOverrides;
    runDialog([&](frmDesignOptions& w) {
        // The key filter lets a point through, so a lone "." can be typed and has to be caught
        // when applying.
        w.txtPsiFactors[2]->setText(".");
        // Moves away from the faulty field, so that the refusal has to bring its tab back.
        w.sstabOptions->setTab(frmDesignOptions::phiFactorsTab);
        w.cmdAction[1]->click();
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], "Please enter a number for \"Edge effect factor\".\rNothing "
                                     "was applied; the dialog keeps what you typed.");
        EXPECT_EQ(w.sstabOptions->Tab(), frmDesignOptions::designFactorsTab);
        EXPECT_EQ(w.txtPsiFactors[2]->BackColor(), platform::rgb(0, 255, 0));
        EXPECT_EQ(setting("Code"), notWritten);

        // OK keeps the dialog open too: closing would lose what was typed.
        w.cmdAction[0]->click();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(shell.messages.size(), 2u);

        // Changing the field turns it white; a phi box with two points is refused the same way.
        w.txtPsiFactors[2]->setText("1.5");
        EXPECT_EQ(w.txtPsiFactors[2]->BackColor(), platform::rgb(255, 255, 255));
        w.cboPostInstalledConcTensionPhiFactorCondBCat[1]->setText("0.6.5");
        w.cmdAction[1]->click();
        ASSERT_EQ(shell.messages.size(), 3u);
        EXPECT_EQ(shell.messages[2], "Please enter a number for the factor for post-installed "
                                     "anchors, Category 2, Condition B.\rNothing was applied; the "
                                     "dialog keeps what you typed.");
        EXPECT_EQ(w.sstabOptions->Tab(), frmDesignOptions::phiFactorsTab);
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondBCat[1]->BackColor(),
                  platform::rgb(0, 255, 0));
        w.cmdAction[2]->click();
    });
    // The later 1.5 in this field was valid, yet it was not stored either, because the phi box
    // made that second Apply fail.
    EXPECT_EQ(m.PsiFactorOverrides.PsiEdN, before.PsiEdN);
    // Index 12 is the Category 2, Condition B box that held "0.6.5".
    EXPECT_EQ(m.PhiFactors[12], 0.0f);
    EXPECT_EQ(programState().ProjectChanged, flagFalse);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
    EXPECT_EQ(setting("Code"), notWritten);
}

TEST_F(DesignOptionsTest, ConcreteConditionLocksFieldsAndSetsTheProgramFactors) {
    auto& m = project;
    firstAnchor("Cast-In Headed Stud", "Cast-In");
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 0; // cracked
    m.CrackedPsiCV = 1.2f;   // ACI 318 D.6.2.7: between 1.0 and 1.4
    m.PsiExtraFactors.Values = {0, 1.4f, 1.25f, 17};
    // No field is ticked in the project, so the ticks found below on 9 and 10 come from the
    // concrete condition.
    m.PsiExtraFactors.UserFlags = {0, 0, 0, 0};
    runDialog([&](frmDesignOptions& w) {
        // The opening already set the program's factors of cracked concrete.
        EXPECT_EQ(m.PsiFactorOverrides.PsiCV, 1.2f);
        for (int i : {3, 4, 7, 9, 10}) {
            EXPECT_FALSE(w.txtPsiFactors[i]->isEnabled()) << "field " << i;
            EXPECT_EQ(w.chkPsiValues[i]->Value(), 1) << "field " << i;
        }
        EXPECT_EQ(w.txtPsiFactors[3]->Text(), "1");
        EXPECT_EQ(w.txtPsiFactors[7]->Text(), "1.2");
        EXPECT_EQ(w.txtPsiFactors[10]->Text(), "17");
        // The override frees field 1 but not the five fields the concrete condition holds; field 3
        // stays locked.
        w.chkPsiFactors->setValue(1);
        EXPECT_FALSE(w.txtPsiFactors[3]->isEnabled());
        EXPECT_TRUE(w.txtPsiFactors[1]->isEnabled());
        w.cmdAction[0]->click();
    });
    // The shown program values are stored as the person's.
    EXPECT_EQ(m.PsiFactorOverrides.Override, flagTrue);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCV, 1.2f);
    EXPECT_EQ(m.PsiUserFlags[7], flagTrue);
    EXPECT_EQ(m.PsiUserFlags[1], flagFalse);
    // Slots 2 and 3 are fields 9 and 10, which the condition ticked; field 8 in slot 1 is not
    // governed by it and stays unticked.
    EXPECT_EQ(m.PsiExtraFactors.UserFlags, (std::vector<std::int16_t>{0, 0, flagTrue, flagTrue}));
}

TEST_F(DesignOptionsTest, BondedAnchorRowsAndDefaults) {
    firstAnchor("Post-installed Bonded Anchor", "Post-Installed");
    runDialog([&](frmDesignOptions& w) {
        EXPECT_TRUE(w.IsBondedAnchor());
        EXPECT_EQ(w.lblCategory1->Caption(), "Breakout failure mode");
        EXPECT_EQ(w.lblCategory2->Caption(), "Installation condition");
        EXPECT_EQ(w.lblCategory3->Caption(), "Installation condition");
        EXPECT_FALSE(w.lblPhiSymbol[0]->isHidden());
        EXPECT_EQ(w.lblPhiSymbol[0]->text(), QString(QChar(0x03C6)));
        // Fills the boxes with the defaults for a bonded anchor. The third row becomes 1 in both
        // conditions, where the first test shows 0.45 for Condition B without a bonded anchor.
        w.chkUseDefaults->setValue(1);
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondACat[2]->Text(), "1");
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondBCat[2]->Text(), "1");
        EXPECT_EQ(w.cboPostInstalledConcTensionPhiFactorCondACat[1]->Text(), "0.55");
        w.sstabOptions->setTab(frmDesignOptions::phiFactorsTab);
        saveForPerson(w, "frmDesignOptions-StrengthReductionFactors-bonded.png");
        w.cmdAction[0]->click();
    });
    EXPECT_EQ(project.PhiFactors[10], 1.0f);
    // The tension factors of Condition A end at index 10 and those of Condition B at 13, both
    // being the third row.
    EXPECT_EQ(project.PhiFactors[13], 1.0f);
    EXPECT_EQ(project.PhiFactors[12], 0.45f);
}

TEST_F(DesignOptionsTest, KeyFilterLetsOnlyDigitsThePointAndBackspaceThrough) {
    runDialog([&](frmDesignOptions& w) {
        // Field 1 is disabled until the override is on, and a disabled Qt widget ignores key
        // presses.
        w.chkPsiFactors->setValue(1);
        platform::TextBox& box = *w.txtPsiFactors[1];
        box.setText("");
        box.setFocus();
        // The letters, the minus and the comma are dropped one by one, leaving "1", "." and "5".
        QTest::keyClicks(&box, "a1-,.5x");
        EXPECT_EQ(box.Text(), "1.5");
        QTest::keyClick(&box, Qt::Key_Backspace);
        EXPECT_EQ(box.Text(), "1.");
        // Enter does not press OK and Escape does not cancel.
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(shell.resultsOutOfDate, 0);
        w.cmdAction[2]->click();
    });
}

TEST_F(DesignOptionsTest, HiddenUnitOptionsAskBeforeAChangeAndColoursArePicked) {
    // With a project path set, a change of units asks first; the next test leaves it unset and
    // gets no question.
    programState().CurrentProjectPath = "/tmp/pier.kvn";
    runDialog([&](frmDesignOptions& w) {
        // The answer is queued ahead because setValue raises the question before it returns.
        shell.prompts.answer(MsgResult::No);
        w.optInpunits[1]->setValue(true);
        EXPECT_EQ(shell.prompts.last().text,
                  "Are you sure you want to change the input units from English to Metric?\rThe "
                  "values in all the Input data dialogs will change appropriately.");
        // After No the option jumps back to English and the design keeps its units.
        EXPECT_TRUE(w.optInpunits[0]->Value());
        EXPECT_EQ(project.Designs.Items[1].Settings.InputUnits, 0);

        shell.prompts.answer(MsgResult::Yes);
        w.optOutunits[2]->setValue(true);
        EXPECT_EQ(shell.prompts.last().text,
                  "Are you sure you want to change the output units from English to SI?");
        EXPECT_EQ(project.Designs.Items[1].Settings.OutputUnits, 2);
        // After Yes the units go to the design and the settings at once, without OK or Apply, so
        // the Cancel at the end does not matter to them.
        EXPECT_EQ(setting("OutUnits"), "2");

        shell.prompts.answerColour(platform::rgb(255, 0, 0));
        w.cmdColor[1]->click();
        EXPECT_EQ(w.txtColor[1]->BackColor(), platform::rgb(255, 0, 0));
        w.cmdAction[2]->click();
    });
}

TEST_F(DesignOptionsTest, InputUnitsBeforeAnyProjectAreStoredAtOnce) {
    // Stored before the dialog opens, so that the decimal box can show it once the settings are
    // read back.
    platform::SaveSetting(platform::applicationTitle, "GeneralOptions", "DecimalDisplay", "3");
    runDialog([&](frmDesignOptions& w) {
        w.optInpunits[2]->setValue(true); // no question: no project is open
        EXPECT_EQ(project.Designs.Items[1].Settings.InputUnits, 2);
        EXPECT_EQ(setting("InpUnits"), "2");
        // The settings are read back into the tab.
        EXPECT_EQ(w.cboDecimalDisplay->Text(), "3");
        EXPECT_TRUE(w.optInpunits[2]->Value());
        EXPECT_TRUE(w.optCode[0]->Value());
        EXPECT_EQ(w.lstAmerCode->ListIndex(), 0);
        w.cmdAction[2]->click();
    });
    // Confirms that the change of units went through without any question.
    EXPECT_TRUE(shell.prompts.messages().empty());
}

} // namespace
