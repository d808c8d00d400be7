// The reinforcement tables dialog run modally as the Tools menu shows it: its opening for each
// unit system, the bar table grid, the rebar pop-up's commands on the open dialog, the input
// check, OK refusing a bad table before anything is written, OK and Cancel, and its picture.

#include "app/data/bar_tables.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmrebartable.h"
#include "combo_items.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "testsupport.h"

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using kelvarin::barTableState;
using kelvarin::flagFalse;
using kelvarin::flagTrue;
using kelvarin::frmRebarTable;
using kelvarin::programState;
using platform::MsgResult;

using testsupport::listOf;

using testsupport::notWritten;
using testsupport::setting;

namespace {

std::vector<std::string> rowOf(const platform::Grid& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 1; c <= grid.MaxCols(); ++c)
        cells.push_back(grid.Text(c, row));
    return cells;
}

class RebarTableTest : public ::testing::Test {
protected:
    // The project the windows are built on, apart from the program's own.
    kelvarin::ProjectData project;

    void SetUp() override {
        testsupport::freshProgram();
        kelvarin::barTableShown() = {};
        project.Designs.Count = 1;
        project.Designs.Items.resize(2);
    }
    kelvarin::DesignSettings& settings() { return project.Designs.Items[1].Settings; }

    // The dialog as the Tools menu shows it; `person` works in it while it is shown.
    void runDialog(const std::function<void(frmRebarTable&)>& person) {
        bool shown = false;
        shell.prompts.answerModal([&](QWidget& window) {
            auto* dialog = dynamic_cast<frmRebarTable*>(&window);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->isVisible();
            person(*dialog);
            stillOpen = dialog->isVisible();
        });
        kelvarin::showRebarTables(project);
        EXPECT_TRUE(shown);
    }

    testsupport::FakeShell shell;
    bool stillOpen = false;
};

TEST_F(RebarTableTest, OpensWithTheUnitListsAndTheEnglishTable) {
    struct Case {
        std::int16_t units;
        const char* weightLabel;
        const char* modulusLabel;
        std::vector<std::string> weights, moduli;
    };
    const Case cases[] = {
        {0,
         "Unit Weight: (pcf)",
         "Modulus of Elasticity: (ksi)",
         {"490", "492", "494", "496", "498", "500"},
         {"29000", "30000"}},
        {1,
         "Unit Weight: (kg/cu m)",
         "Modulus of Elasticity: (kg/sq cm)",
         {"7850", "7866", "7882", "7898", "7914", "7930", "7946", "7962", "7978", "7994", "8010"},
         {"2030890", "2100920"}},
        {2,
         "Unit Weight: (kN/cu m)",
         "Modulus of Elasticity: (GPa)",
         {"77", "78", "79", "80"},
         {"200", "210"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        settings().InputUnits = c.units;
        runDialog([&](frmRebarTable& d) {
            EXPECT_EQ(d.Caption(), "Reinforcement Tables");
            EXPECT_EQ(d.lblSteelunitwt->Caption(), c.weightLabel);
            EXPECT_EQ(d.lblSteelelas->Caption(), c.modulusLabel);
            EXPECT_EQ(listOf(*d.cboSteelwt), c.weights);
            EXPECT_EQ(listOf(*d.cboSteelelas), c.moduli);
            // The stored steel texts, whatever the units.
            EXPECT_EQ(d.cboSteelwt->Text(), "490");
            EXPECT_EQ(d.cboSteelelas->Text(), "29000");

            const platform::Grid& g = *d.vaSpreadRebar;
            EXPECT_EQ(d.EngBarTotal, 11);
            EXPECT_EQ(d.MetBarTotal, 15);
            EXPECT_EQ(g.MaxRows(), 11);
            EXPECT_EQ(g.MaxCols(), 4);
            EXPECT_TRUE(kelvarin::barTableShown().English);
            EXPECT_FALSE(kelvarin::barTableShown().Metric);
            EXPECT_EQ(rowOf(g, 0), (std::vector<std::string>{"Size\r", "Diameter\r(in)",
                                                             "Area\r(sq in)", "Weight\r(Lb/ft)"}));
            // #3: d = 0.375 in, A = 0.375^2 * 3.14159 / 4 = 0.1104 sq in,
            // W = 0.1104 * 490 / 144 = 0.3758 lb/ft. #18 from the built-in table.
            EXPECT_EQ(rowOf(g, 1), (std::vector<std::string>{"3", "0.375", "0.110", "0.376"}));
            EXPECT_EQ(rowOf(g, 11), (std::vector<std::string>{"18", "2.257", "4.000", "13.600"}));
            EXPECT_FALSE(g.isEditable(2, 3)) << "the table is shown read only";
            d.cmdCancel->Click.raise();
        });
        EXPECT_FALSE(stillOpen);
    }
    EXPECT_EQ(setting(kelvarin::rebarOptionsSection, "SteelUnitWt"), notWritten)
        << "Cancel writes nothing";
    EXPECT_EQ(programState().ProjectChanged, flagFalse);
}

TEST_F(RebarTableTest, TheMetricTableShowsWholeMillimetresAndItsCaptions) {
    runDialog([&](frmRebarTable& d) {
        d.UpdateRebarSpreadsheet(1);
        const platform::Grid& g = *d.vaSpreadRebar;
        EXPECT_EQ(g.MaxRows(), 15);
        EXPECT_TRUE(kelvarin::barTableShown().Metric);
        EXPECT_EQ(rowOf(g, 0), (std::vector<std::string>{"Size\r(mm)", "Diameter\r(mm)",
                                                         "Area\r(sq mm)", "Weight\r(KN/M)"}));
        // 10 mm: A = 78.540 sq mm, W = 78.54e-6 m2 * 76.97 kN/m3 = 0.006 kN/m.
        EXPECT_EQ(rowOf(g, 1), (std::vector<std::string>{"10", "10", "78.540", "0.006"}));
        d.cmdCancel->Click.raise();
    });
}

TEST_F(RebarTableTest, ThePopupCommandsActOnTheOpenDialog) {
    EXPECT_FALSE(kelvarin::AddRebarToOpenTable()) << "no dialog open";
    EXPECT_FALSE(kelvarin::ModifyRebarInOpenTable());
    EXPECT_FALSE(kelvarin::DeleteRebarFromOpenTable());
    runDialog([&](frmRebarTable& d) {
        platform::Grid& g = *d.vaSpreadRebar;
        const auto& s = barTableState();

        // A right click pops up the three commands; "Add Rebar" inserts an editable row at the
        // active row, leaving the arrays until the row is edited.
        g.setActiveCell(1, 3);
        shell.prompts.answerPopup("Add Rebar");
        g.RightClick.raise(2, 3);
        ASSERT_EQ(g.MaxRows(), 12);
        EXPECT_EQ(rowOf(g, 3), (std::vector<std::string>(4, "")));
        EXPECT_EQ(rowOf(g, 4)[0], "5") << "the rows below moved down";
        EXPECT_TRUE(g.isEditable(1, 3));
        EXPECT_FALSE(g.isEditable(1, 4));
        EXPECT_EQ(s.EngBarSizes.size(), 12u);

        // "Modify Rebar" opens the active row for editing and copies the grid into the arrays.
        for (auto [col, text] : {std::pair{1, "4"}, {2, "0.45"}, {3, "0.16"}, {4, "0.54"}})
            g.setText(col, 3, text);
        g.setActiveCell(1, 3);
        EXPECT_TRUE(kelvarin::ModifyRebarInOpenTable());
        EXPECT_EQ(d.EngBarTotal, 12);
        ASSERT_EQ(s.EngBarSizes.size(), 13u);
        EXPECT_EQ(s.EngBarSizes[3], 4);
        EXPECT_EQ(s.EngBarAreas[3], 0.16f);
        EXPECT_EQ(s.EngBarSizes[4], 5);
        EXPECT_EQ(s.EngBarIds[12], 12);

        // "Delete Rebar" asks first; No keeps the row.
        g.setActiveCell(1, 4);
        shell.prompts.answerPopup("Delete Rebar").answer(MsgResult::No);
        g.RightClick.raise(1, 4);
        EXPECT_EQ(g.MaxRows(), 12);
        shell.prompts.answer(MsgResult::Yes);
        EXPECT_TRUE(kelvarin::DeleteRebarFromOpenTable());
        EXPECT_EQ(g.MaxRows(), 11);
        EXPECT_EQ(d.EngBarTotal, 11);
        EXPECT_EQ(s.EngBarSizes[4], 6);
        EXPECT_EQ(shell.messages.back(), "Are you sure you want to delete the highlighted rebar?");

        // A left click colours its row; the header row changes nothing.
        g.Click.raise(2, 3);
        EXPECT_EQ(g.BackColor(4, 3), platform::rgb(0, 225, 225));
        EXPECT_EQ(g.BackColor(1, 2), platform::rgb(255, 255, 255));
        g.Click.raise(2, 0);
        EXPECT_EQ(g.BackColor(1, 3), platform::rgb(0, 225, 225));
        d.cmdCancel->Click.raise();
    });
    EXPECT_FALSE(kelvarin::AddRebarToOpenTable()) << "the dialog has closed";
}

TEST_F(RebarTableTest, OkRefusesABadTableWithTheSettingsUnchanged) {
    runDialog([&](frmRebarTable& d) {
        platform::Grid& g = *d.vaSpreadRebar;
        g.setActiveCell(1, 2);
        ASSERT_TRUE(kelvarin::AddRebarToOpenTable());
        g.setText(1, 2, "4"); // no area, diameter or weight
        g.setActiveCell(1, 2);
        ASSERT_TRUE(kelvarin::ModifyRebarInOpenTable());
        d.cboSteelwt->setText("495");
        shell.messages.clear();
        d.cmdOK->Click.raise();
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], "Please enter a non-zero positive value of the bar area\rfor "
                                     "bar no. 2 in the English bar table.");
        d.cmdCancel->Click.raise();
    });
    for (const char* key : {"SteelUnitWt", "SteelElasModulus"})
        EXPECT_EQ(setting(kelvarin::rebarOptionsSection, key), notWritten);
    EXPECT_EQ(setting(kelvarin::engRebarSection, kelvarin::engBarCountKey), notWritten);
    EXPECT_EQ(setting(kelvarin::engRebarSection, "Bsize2"), notWritten);
    EXPECT_EQ(setting(kelvarin::metRebarSection, kelvarin::metBarCountKey), notWritten);
    EXPECT_EQ(settings().SteelUnitWeight, 0.0f);
    EXPECT_EQ(programState().ProjectChanged, flagFalse);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
}

TEST_F(RebarTableTest, TheSteelBoxesAreCheckedBeforeAnythingIsWritten) {
    struct Case {
        const char* weight;
        const char* modulus;
        const char* message;
        bool weightRefused;
    };
    const Case cases[] = {
        {"", "29000", "Please enter appropriate data in the highlighted field.", true},
        {"490", "0.0", "Please enter a non-zero value in the highlighted field.", false},
        {"490", "..", "Modulus of Elasticity is .., which the design cannot use: enter a number.",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weight) + " / " + c.modulus);
        runDialog([&](frmRebarTable& d) {
            QApplication::setActiveWindow(&d);
            d.cboSteelwt->setText(c.weight);
            d.cboSteelelas->setText(c.modulus);
            shell.messages.clear();
            d.cmdOK->Click.raise();
            ASSERT_EQ(shell.messages, std::vector<std::string>{c.message});
            platform::ComboBox* refused = c.weightRefused ? d.cboSteelwt : d.cboSteelelas;
            EXPECT_EQ(refused->BackColor(), platform::rgb(0, 255, 0));
            EXPECT_TRUE(d.isVisible());
            // Every key reaches the box: "1x3" typed key by key stays in sight, marked (it was
            // 13, the letter dropped), and OK names it; a number turns the box white again.
            refused->setFocus();
            refused->lineEdit()->selectAll();
            QTest::keyClicks(refused->lineEdit(), "1x3");
            EXPECT_EQ(refused->Text(), "1x3");
            EXPECT_EQ(refused->BackColor(), platform::rgb(0, 255, 0));
            shell.messages.clear();
            d.cmdOK->Click.raise();
            ASSERT_EQ(shell.messages.size(), 1u);
            EXPECT_NE(shell.messages[0].find(" is 1x3, which the design cannot use"),
                      std::string::npos);
            EXPECT_TRUE(d.isVisible());
            refused->setFocus();
            refused->lineEdit()->selectAll();
            QTest::keyClicks(refused->lineEdit(), "50");
            EXPECT_EQ(refused->Text(), "50");
            EXPECT_EQ(refused->BackColor(), platform::rgb(255, 255, 255));
            d.cmdCancel->Click.raise();
        });
    }
    EXPECT_EQ(setting(kelvarin::rebarOptionsSection, "SteelUnitWt"), notWritten);
}

TEST_F(RebarTableTest, OkWritesTheSteelValuesAndBothTables) {
    runDialog([&](frmRebarTable& d) {
        d.cboSteelwt->setText("494");
        d.cboSteelelas->setText("29500");
        platform::Grid& g = *d.vaSpreadRebar;
        g.setActiveCell(1, 11);
        shell.prompts.answer(MsgResult::Yes);
        ASSERT_TRUE(kelvarin::DeleteRebarFromOpenTable());
        d.cmdOK->Click.raise();
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(setting(kelvarin::rebarOptionsSection, "SteelUnitWt"), "494");
    EXPECT_EQ(setting(kelvarin::rebarOptionsSection, "SteelElasModulus"), "29500");
    EXPECT_EQ(setting(kelvarin::engRebarSection, kelvarin::engBarCountKey), "10");
    EXPECT_EQ(setting(kelvarin::engRebarSection, "Bsize10"), "14");
    EXPECT_EQ(setting(kelvarin::engRebarSection, "Bdia1"), "0.375");
    EXPECT_EQ(setting(kelvarin::metRebarSection, kelvarin::metBarCountKey), "15");
    EXPECT_EQ(setting(kelvarin::metRebarSection, "MBsize15"), "38");
    EXPECT_EQ(settings().SteelUnitWeight, 494.0f);
    EXPECT_EQ(settings().SteelModulus, 29500.0f);
    EXPECT_EQ(settings().BarOrientation, 0);
    EXPECT_EQ(project.BarTables.EngBarCount, 10);
    EXPECT_EQ(programState().ProjectChanged, flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
    // An English design's last refresh shows the English table.
    EXPECT_TRUE(kelvarin::barTableShown().English);
}

TEST_F(RebarTableTest, ACellStillBeingTypedIsKeptWhenOkIsClicked) {
    runDialog([&](frmRebarTable& d) {
        ASSERT_TRUE(testsupport::activateWindow(d));
        platform::Grid& g = *d.vaSpreadRebar;
        // Bar 3's row opened through the pop-up, then its area typed and OK clicked at once.
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, testsupport::cellCentre(g, 3, 3));
        shell.prompts.answerPopup("Modify Rebar");
        QTest::mouseClick(g.viewport(), Qt::RightButton, {}, testsupport::cellCentre(g, 3, 3));
        ASSERT_TRUE(g.isEditable(3, 3));
        testsupport::typeIntoCell(g, 3, 3, "0.25");
        ASSERT_TRUE(g.EditMode());
        testsupport::clickOn(*d.cmdOK);
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(setting(kelvarin::engRebarSection, "Barea3"), "0.25");
    ASSERT_GT(project.BarTables.EngBars.size(), 3u);
    EXPECT_EQ(project.BarTables.EngBars[3].Area, 0.25f);
    // The bars the person left alone keep their values.
    EXPECT_EQ(setting(kelvarin::engRebarSection, "Bdia3"), "0.625");
}

TEST_F(RebarTableTest, PictureOfTheDialog) {
    runDialog([&](frmRebarTable& d) {
        d.vaSpreadRebar->Click.raise(1, 3);
        d.grab().save(QString::fromStdString(
            (testsupport::testOutputDir() / "frmRebarTable-english.png").string()));
        d.cmdCancel->Click.raise();
    });
}

} // namespace

// A cell of bar 3 opened through the pop-up, a text typed key by key and left with Tab, then OK.
// A text the table cannot hold is named as the cell is left and the cell keeps its value; OK then
// writes the table as it was. Once such a text stopped the reading with "Type mismatch", left
// every bar after it at 0, and OK named bar 1's weight, which the person had not touched. The
// message names the bar by its size: row 3 of the English table holds the #5 bar (row i is size
// i + 2 by default), once named "bar no. 3".
TEST_F(RebarTableTest, ACellRefusesATextItCannotHoldAsItIsLeft) {
    struct Case {
        int col;
        const char* text;
        const char* told;
    };
    const Case cases[] = {
        {3, "1x3", "\"1x3\" is not a number.\rPlease enter a number for the area of the #5 bar."},
        {4, "1e300",
         "\"1e300\" is not a number.\rPlease enter a number for the weight of the #5 bar."},
        {1, "2.5",
         "\"2.5\" is not a whole number.\rPlease enter a whole number for the size of "
         "the #5 bar."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kelvarin::barTableShown() = {};
        shell.messages.clear();
        std::string before;
        runDialog([&](frmRebarTable& d) {
            ASSERT_TRUE(testsupport::activateWindow(d));
            platform::Grid& g = *d.vaSpreadRebar;
            before = g.Text(c.col, 3);
            QTest::mouseClick(g.viewport(), Qt::LeftButton, {},
                              testsupport::cellCentre(g, c.col, 3));
            shell.prompts.answerPopup("Modify Rebar");
            QTest::mouseClick(g.viewport(), Qt::RightButton, {},
                              testsupport::cellCentre(g, c.col, 3));
            testsupport::typeIntoCell(g, c.col, 3, c.text);
            testsupport::keyToFocus(Qt::Key_Tab);
            EXPECT_EQ(g.Text(c.col, 3), before);
            testsupport::clickOn(*d.cmdOK);
        });
        EXPECT_FALSE(stillOpen);
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.told});
        ASSERT_GT(project.BarTables.EngBars.size(), 4u);
        const auto& bar = project.BarTables.EngBars[3];
        const float kept[] = {static_cast<float>(bar.Size), bar.Diameter, bar.Area, bar.Weight};
        EXPECT_EQ(kept[c.col - 1], *platform::parseFloat(before));
        EXPECT_GT(project.BarTables.EngBars[4].Weight, 0.0f);
    }
}
