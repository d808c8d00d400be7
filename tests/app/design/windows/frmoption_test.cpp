// The concrete and reinforcement options dialog opened directly (no command opens it): its
// opening from the settings or the design, the modulus in each unit system, the bar-size lists
// and picks, the key filter, closing that applies after the input checks, and its picture.

#include "app/data/bar_tables.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmrebartable.h"
#include "app/design/windows/frmoption.h"
#include "combo_items.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "list_box_typing.h"
#include "person_input.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "testsupport.h"
#include "window_picture.h"

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

#include <functional>
#include <vector>

using kelvarin::barTableShown;
using kelvarin::flagTrue;
using kelvarin::programState;
using kelvarin::design::frmOption;

using testsupport::listOf;

using testsupport::notWritten;
using testsupport::setting;

namespace {

const char* const notEmpty = "Please enter appropriate data in the highlighted field.";
const char* const nonZero = "Please enter a non-zero value in the highlighted field.";
constexpr platform::OleColour green = platform::rgb(0, 255, 0);
constexpr platform::OleColour white = platform::rgb(255, 255, 255);

void save(const char* section, const char* key, const std::string& value) {
    platform::SaveSetting(platform::applicationTitle, section, key, value);
}

// A pick from the box's list.
void pick(platform::ComboBox& box, const std::string& text) {
    const int index = box.findText(QString::fromStdString(text));
    ASSERT_GE(index, 0) << text;
    box.setListIndex(index);
}

class OptionTest : public ::testing::Test {
protected:
    // The project the windows are built on, apart from the program's own.
    kelvarin::ProjectData project;

    void SetUp() override {
        testsupport::freshProgram();
        project.Designs.Count = 1;
        project.Designs.Items.resize(2);
        barTableShown() = {};
    }

    kelvarin::DesignSettings& design() { return project.Designs.Items[1].Settings; }

    testsupport::FakeShell shell;
    frmOption dialog{project};
};

TEST_F(OptionTest, OpensWithTheDefaultsAndClosingAppliesTheChanges) {
    barTableShown().English = true;
    dialog.Load();
    frmOption& w = dialog;
    EXPECT_EQ(w.Caption(), "Design Options");
    EXPECT_EQ(w.fraRebar->title().toStdString(), "REBAR SIZES:");
    EXPECT_EQ(w.lblConcStr->Caption(), "Compressive Strength: (psi)");
    EXPECT_EQ(w.lblElastModulus->Caption(), "Modulus of Elasticity: (psi)");
    EXPECT_EQ(w.lblSteelStr->Caption(), "Yield Strength: (ksi)");
    EXPECT_EQ(w.lblRebspac->Caption(), "Min Rebar spacing: (in)");
    EXPECT_EQ(listOf(*w.cboConcStr),
              (std::vector<std::string>{"2000", "2500", "3000", "3500", "4000", "4500", "5000",
                                        "5500", "6000"}));
    EXPECT_EQ(listOf(*w.cboSteelStr), (std::vector<std::string>{"30", "40", "50", "60", "70"}));
    EXPECT_EQ(listOf(*w.cboMinReinf),
              (std::vector<std::string>{"0.0018", "0.0050", "0.0010", "0.0020"}));
    EXPECT_EQ(w.cboMaxbars->ListCount(), 6);

    // The stored modulus default, not the one worked out from 3000 psi and 150 pcf.
    EXPECT_EQ(w.cboConcStr->Text(), "3000");
    EXPECT_EQ(w.cboConcwt->Text(), "150");
    EXPECT_EQ(w.cboElasModulus->Text(), "3320560");
    EXPECT_EQ(w.cboClearCover->Text(), "3");
    EXPECT_EQ(w.cboSteelStr->Text(), "60"); // "YieldStrength" 60000 psi
    EXPECT_EQ(w.cboRebsp->Text(), "3");
    EXPECT_EQ(w.cboMinReinf->Text(), "0.005");
    EXPECT_EQ(w.cboMaxbars->Text(), "800");

    // The English bar numbers in every bar-size list; the limits written back at opening.
    EXPECT_EQ(listOf(*w.cboTieBarMin).front(), "3");
    EXPECT_EQ(w.cboRebarmax->ListCount(), kelvarin::defaultEngBarCount);
    EXPECT_EQ(w.cboRebarmax->Text(), "9");
    EXPECT_EQ(w.cboRebarmin->Text(), "3");
    EXPECT_EQ(setting("EngRebOptions", "MaxEngTieBarSize"), "9");
    EXPECT_EQ(setting("EngRebOptions", "MinEngLongBarSize"), "3");
    EXPECT_FALSE(w.Changed());

    // A new strength gives the computed modulus: 33 x 150^1.5 x sqrt(3000) = 3320560.94659.
    w.cboConcStr->setText("4000");
    w.cboConcStr->setText("3000");
    EXPECT_EQ(w.cboElasModulus->Text(), "3320560.947");
    // Emptying the unit weight leaves it as it was.
    w.cboConcwt->setText("");
    EXPECT_EQ(w.cboElasModulus->Text(), "3320560.947");
    w.cboConcwt->setText("145");
    w.cboSteelStr->setText("75");
    w.cboMaxbars->setText("300");
    EXPECT_TRUE(testsupport::saveWindowPicture(w, "frmOption-English.png"));

    w.Unload();
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(setting("ConcOptions", "ConcCompStrength"), "3000");
    EXPECT_EQ(setting("ConcOptions", "ConcUnitWt"), "145");
    EXPECT_EQ(setting("ConcOptions", "ConcCover"), "3");
    EXPECT_EQ(setting("ConcOptions", "ConcElasMod"), notWritten); // derived, never stored
    EXPECT_EQ(setting("RebarOptions", "YieldStrength"), "75000");
    EXPECT_EQ(setting("RebarOptions", "Piermaxbars"), "300");
    EXPECT_EQ(setting("RebarOptions", "MinPierReinf"), "0.005");
    EXPECT_EQ(setting("RebarOptions", "MinRebarSpacing"), "3");
    EXPECT_EQ(design().MaxBarCount, 300);
    EXPECT_FLOAT_EQ(design().MinReinforcementRatio, 0.005f);
    EXPECT_FLOAT_EQ(design().MinRebarSpacing, 3.0f);
    EXPECT_FLOAT_EQ(design().ConcreteStrength, 0.0f); // the member page's
    EXPECT_EQ(shell.resultsOutOfDate, 1);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_TRUE(w.SettingsApplied());

    // Opening the same dialog again shows the design's values, though no bar limit is set.
    design().ConcreteStrength = 4500;
    design().RebarYieldStrength = 40000;
    w.Load();
    EXPECT_EQ(w.cboConcStr->Text(), "4500");
    EXPECT_EQ(w.cboSteelStr->Text(), "40");
    EXPECT_EQ(w.cboMaxbars->Text(), "300");
    EXPECT_EQ(w.cboConcwt->Text(), "0");
    EXPECT_EQ(w.cboRebarmax->Text(), "9"); // the settings' limit: the design's is 0
    shell.resultsOutOfDate = 0;
    w.Unload(); // nothing changed: nothing applied
    EXPECT_EQ(shell.resultsOutOfDate, 0);
}

TEST_F(OptionTest, ModulusOfMetricAndSiDesignsUsesSinglePrecisionConversions) {
    struct Case {
        std::int16_t units;
        const char *strength, *unitWeight, *modulus, *strengthCaption, *yield;
    } cases[] = {
        // Worked in concrete_options_test.cpp; in double throughout 232981.934 and 22565.454.
        // 60000 psi / 14.22334391 = 4218.417 kg/sq cm; / 145.0377439 = 413.6854 MPa.
        {1, "210", "2403", "232981.926", "Compressive Strength: (kg/sq cm)", "4218.417"},
        {2, "20", "23.6", "22565.452", "Compressive Strength: (MPa)", "413.6854"},
    };
    barTableShown().Metric = true;
    for (const Case& c : cases) {
        design().InputUnits = c.units;
        frmOption w{project}; // a new dialog opens from the settings
        w.Load();
        EXPECT_EQ(w.lblConcStr->Caption(), c.strengthCaption);
        EXPECT_EQ(w.cboSteelStr->Text(), c.yield);
        w.cboConcStr->setText(c.strength);
        w.cboConcwt->setText(c.unitWeight);
        EXPECT_EQ(w.cboElasModulus->Text(), c.modulus) << c.strengthCaption;
        EXPECT_TRUE(testsupport::saveWindowPicture(w, c.units == 1 ? "frmOption-Metric.png"
                                                                   : "frmOption-SI.png"));
        if (c.units == 2) {
            EXPECT_EQ(listOf(*w.cboSteelStr),
                      (std::vector<std::string>{"250", "300", "350", "400", "450", "460"}));
        }
        w.Unload();
    }
    // Stored back in psi: 413.6854 MPa x 145.0377439.
    EXPECT_EQ(setting("RebarOptions", "YieldStrength"), "60000");

    // An unknown unit code: no caption, no list, no modulus; the opening goes on.
    design().InputUnits = 3;
    frmOption fresh{project};
    fresh.Load();
    EXPECT_EQ(fresh.lblConcStr->Caption(), "Compressive Strength :");
    EXPECT_EQ(fresh.cboConcStr->ListCount(), 0);
    EXPECT_EQ(fresh.cboConcStr->Text(), "20"); // as the SI dialog stored it
    fresh.cboConcStr->setText("4000");
    EXPECT_EQ(fresh.cboElasModulus->Text(), "3320560");
}

TEST_F(OptionTest, ClosingChecksInOrderAndARefusalStoresNothing) {
    barTableShown().English = true;
    struct Case {
        const char* name;
        std::function<void(frmOption&)> edit;
        const char* message;
        std::function<platform::ComboBox*(frmOption&)> refused;
    } cases[] = {
        {"strength and spacing empty",
         [](frmOption& w) {
             w.cboConcStr->setText("");
             w.cboRebsp->setText("");
         },
         notEmpty, [](frmOption& w) { return w.cboConcStr; }},
        {"tie minimum empty", [](frmOption& w) { w.cboTieBarMin->setText(""); }, notEmpty,
         [](frmOption& w) { return w.cboTieBarMin; }},
        {"spacing 0", [](frmOption& w) { w.cboRebsp->setText("0"); }, nonZero,
         [](frmOption& w) { return w.cboRebsp; }},
        {"spacing 0.0", [](frmOption& w) { w.cboRebsp->setText("0.0"); }, nonZero,
         [](frmOption& w) { return w.cboRebsp; }},
        // A text that is no number is named with its box's caption.
        {"spacing .", [](frmOption& w) { w.cboRebsp->setText("."); },
         "Min Rebar spacing is ., which the design cannot use: enter a number.",
         [](frmOption& w) { return w.cboRebsp; }},
        {"ratio 1..2", [](frmOption& w) { w.cboMinReinf->setText("1..2"); },
         "Min. Reinforcement Ratio is 1..2, which the design cannot use: enter a number.",
         [](frmOption& w) { return w.cboMinReinf; }},
        {"bar count 0", [](frmOption& w) { w.cboMaxbars->setText("0"); }, nonZero,
         [](frmOption& w) { return w.cboMaxbars; }},
        // Beyond what the design stores: a float spacing, a 16-bit count.
        {"spacing 1e44", [](frmOption& w) { w.cboRebsp->setText("1e44"); },
         "Min Rebar spacing is 1e44, which the design cannot use: enter a number.",
         [](frmOption& w) { return w.cboRebsp; }},
        {"bar count 40000", [](frmOption& w) { w.cboMaxbars->setText("40000"); },
         "Max. Number of Bars is 40000, which the design cannot use: enter a whole number up to "
         "32767.",
         [](frmOption& w) { return w.cboMaxbars; }},
        // Typed key by key and left with Tab: the letter was dropped and 13 stored as the bar
        // count. The box shows what was typed, marked at once.
        {"bar count 1x3 typed",
         [](frmOption& w) {
             w.show();
             ASSERT_TRUE(testsupport::activateWindow(w));
             testsupport::typeThenTab(*w.cboMaxbars, "1x3");
             EXPECT_EQ(w.cboMaxbars->Text(), "1x3");
             EXPECT_EQ(w.cboMaxbars->BackColor(), green);
         },
         "Max. Number of Bars is 1x3, which the design cannot use: enter a whole number up to "
         "32767.",
         [](frmOption& w) { return w.cboMaxbars; }},
    };
    for (const Case& c : cases) {
        shell.messages.clear();
        dialog.Load();
        c.edit(dialog);
        EXPECT_TRUE(dialog.Unload()) << c.name; // closes in every case
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.message}) << c.name;
        platform::ComboBox* refused = c.refused(dialog);
        EXPECT_EQ(refused->BackColor(), green) << c.name;
        EXPECT_EQ(setting("ConcOptions", "ConcCompStrength"), notWritten) << c.name;
        EXPECT_EQ(shell.resultsOutOfDate, 0) << c.name;
        // A change turns the refused box white again.
        refused->setText("5");
        EXPECT_EQ(refused->BackColor(), white) << c.name;
    }
    EXPECT_EQ(dialog.cboRebsp->BackColor(), white); // only the first failing box was marked
    EXPECT_FALSE(dialog.SettingsApplied());

    // A bar size of 0 is only tested for emptiness.
    shell.messages.clear();
    dialog.Load();
    dialog.cboRebarmax->setText("0");
    dialog.Unload();
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(setting("ConcOptions", "ConcCompStrength"), "3000");
    EXPECT_EQ(shell.resultsOutOfDate, 1);
}

TEST_F(OptionTest, BarSizeListsFollowTheTableShownAndPicksGoToTheDesign) {
    // No table shown yet: empty boxes, no limits written, closing stops at the first of them.
    dialog.Load();
    EXPECT_EQ(dialog.cboRebarmax->ListCount(), 0);
    EXPECT_EQ(dialog.cboRebarmax->Text(), "");
    EXPECT_EQ(setting("EngRebOptions", "MaxEngLongBarSize"), notWritten);
    dialog.cboConcStr->setText("4000");
    dialog.Unload();
    EXPECT_EQ(shell.messages, std::vector<std::string>{notEmpty});
    EXPECT_EQ(dialog.cboRebarmax->BackColor(), green);

    // English: the design's limits replace the stored ones; a pick is stored at once.
    barTableShown().English = true;
    save("EngRebOptions", "MaxEngLongBarSize", "10");
    design().MaxEngTieBarSize = 6;
    dialog.Load();
    EXPECT_EQ(dialog.cboRebarmax->Text(), "10");
    EXPECT_EQ(dialog.cboTieBarMax->Text(), "6");
    EXPECT_EQ(setting("EngRebOptions", "MaxEngTieBarSize"), "6");
    pick(*dialog.cboRebarmin, "8");
    EXPECT_EQ(design().MinEngLongBarSize, 8);
    EXPECT_EQ(design().MaxEngLongBarSize, 0);
    EXPECT_EQ(design().MinMetLongBarSize, 0);
    EXPECT_TRUE(dialog.Changed());
    // Typing alone stores nothing.
    dialog.cboRebarmax->setText("11");
    EXPECT_EQ(design().MaxEngLongBarSize, 0);
    dialog.Unload();

    // A set English limit makes the next opening show the design's values.
    design().MaxEngLongBarSize = 11;
    design().ConcreteStrength = 5000;
    dialog.Load();
    EXPECT_EQ(dialog.cboConcStr->Text(), "5000");
    EXPECT_EQ(dialog.cboRebarmax->Text(), "11");
    EXPECT_EQ(dialog.cboRebarmin->Text(), "8");
    dialog.Unload();

    // Metric table and an SI design: the metric sizes, the metric fields.
    barTableShown() = {false, true};
    design().MaxEngLongBarSize = 0;
    design().InputUnits = 2;
    dialog.Load();
    EXPECT_EQ(listOf(*dialog.cboTieBarMax).front(), "10");
    EXPECT_EQ(dialog.cboRebarmax->ListCount(), kelvarin::defaultMetBarCount);
    EXPECT_EQ(dialog.cboRebarmax->Text(), "35");
    EXPECT_EQ(setting("MetRebOptions", "MinMetTieBarSize"), "10");
    pick(*dialog.cboTieBarMax, "24");
    pick(*dialog.cboRebarmax, "32");
    EXPECT_EQ(design().MaxMetTieBarSize, 24);
    EXPECT_EQ(design().MaxMetLongBarSize, 32);
    EXPECT_EQ(design().MaxEngTieBarSize, 6);
    dialog.Unload();
}

// Every character reaches a box (a letter dropped would join the digits around it); Enter and
// Escape do not.
TEST_F(OptionTest, KeyFilterPassesEveryCharacterButEnterAndEscape) {
    dialog.Load();
    for (platform::ComboBox* box :
         {dialog.cboConcStr, dialog.cboRebarmax, dialog.cboMinReinf, dialog.cboMaxbars}) {
        for (std::int16_t key : {std::int16_t{13}, std::int16_t{27}}) {
            std::int16_t k = key;
            box->KeyPress.raise(k);
            EXPECT_EQ(k, 0) << key;
        }
        for (std::int16_t key :
             {std::int16_t{'a'}, std::int16_t{'-'}, std::int16_t{'/'}, std::int16_t{','},
              std::int16_t{'.'}, std::int16_t{'0'}, std::int16_t{'9'}, std::int16_t{8}}) {
            std::int16_t k = key;
            box->KeyPress.raise(k);
            EXPECT_EQ(k, key);
        }
    }
}

TEST_F(OptionTest, AnEditOfTheRatioAloneIsApplied) {
    barTableShown().English = true;
    dialog.Load();
    dialog.cboMinReinf->setText("0.0018");
    dialog.Unload();
    EXPECT_EQ(setting("RebarOptions", "MinPierReinf"), "0.0018");
    EXPECT_FLOAT_EQ(design().MinReinforcementRatio, 0.0018f);
}

} // namespace
