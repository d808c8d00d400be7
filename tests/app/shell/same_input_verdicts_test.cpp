// Results that follow only from the input a person sees: the 0.4 seismic factor under ACI 318-05
// with and without a visit to Anchor Parameters and through changes of the edition in Tools >
// Options. Done as a person does it: File > Open, the explorer, Tools > Options and Run; the
// values are read from the pages.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_params/frminput.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::flagTrue;
using kelvarin::programState;
using kelvarin::projectData;
using kelvarin::results::kHeaderRows;

namespace {

namespace fs = std::filesystem;
using Image = std::vector<std::uint8_t>;

// The project as a file, as a save writes it.
void writeFile(kelvarin::ProjectData model, const fs::path& path) {
    model.FileHeader.Magic = kelvarin::projectFileMagic;
    model.FileHeader.Version = programState().ProgramVersion;
    const Image image = kelvarin::buildProjectImage(model);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
}

// The connection of the result fixtures as the project on screen, complete for the Run command.
const kelvarin::ProjectData& connection(const resultfixtures::Connection& c) {
    resultfixtures::writeAppliedProject(c);
    return projectData();
}

class SameInputVerdicts : public shelltest::MainWindowTest {
protected:
    // The files the tests open, made before the program starts.
    void SetUp() override {
        testsupport::freshProgram();
        seismicFile = testsupport::testHome() / "seismic.kvN";
        writeFile(connection(resultfixtures::seismicGrid(0.3f)), seismicFile);

        MainWindowTest::SetUp();
    }

    QTreeWidget& tree() { return *explorer().tree(); }

    // A click on the node: the page it shows.
    template <class Page> std::shared_ptr<Page> visit(const std::string& caption, PageKind kind) {
        testsupport::clickNode(tree(), caption);
        QCoreApplication::processEvents();
        return std::static_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // The answer to the save question of a project with changes: let it go.
    void letGoUnsaved() {
        if (programState().ProjectChanged != 0)
            shell.prompts.answer(platform::MsgResult::No);
    }
    // File > Open of the path.
    void open(const fs::path& path) {
        letGoUnsaved();
        shell.prompts.answerFile(path.string());
        main->mnuFileOpen->click();
        ASSERT_EQ(programState().CurrentProjectPath, path.string());
    }

    // Tools > Options: the code edition chosen with the arrow keys in its list, then OK.
    void chooseEdition(int index) {
        shell.prompts.answerModal([&](QWidget& window) {
            auto& options = dynamic_cast<kelvarin::design::frmDesignOptions&>(window);
            platform::ComboBox& code = *options.pvcboDesignCode;
            code.setFocus();
            while (code.ListIndex() != index)
                QTest::keyClick(&code, code.ListIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            testsupport::clickOn(*options.cmdAction[0]);
        });
        main->mnuOptions->arrayItem(3).click();
    }

    // Run, with nothing told, then the tension page.
    std::shared_ptr<kelvarin::frmAnchorStrength> runAndShowTension() {
        shell.messages.clear();
        pressRun();
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        return visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity",
                                                  PageKind::AnchorStrength);
    }

    fs::path seismicFile;
};

// ---- The 0.4 seismic factor under either edition -------------------------------------------

// The seismic grid of the result fixtures: four 3/4 in headed bolts, Ase 0.334 sq in, futa
// 58 ksi, risk High and "Consider 0.4 seismic factor in lieu of ductility" ticked, saved under
// 318-08; combination 2 is seismic.
struct SeismicVerdict {
    std::string factor; // "Seismic Factor" of the tension page
    std::string steel;  // the seismic combination's design steel strength of the group
    bool operator==(const SeismicVerdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeismicVerdict& v) {
    return out << "{" << v.factor << ", " << v.steel << "}";
}

TEST_F(SameInputVerdicts, SeismicFactorUnder2005IsTheSameWithAndWithoutAVisitToAnchorParameters) {
    open(seismicFile);
    chooseEdition(1); // ACI 318 - 2005
    constexpr int steel = 4; // Group Steel Strength, Group Capacity
    const auto read = [&] {
        auto tension = runAndShowTension();
        return SeismicVerdict{tension->lblSeismicFactorValue->Caption(),
                              tension->vaSpreadGroupTension1->Text(steel, kHeaderRows + 2)};
    };
    // ACI 318-05 D.3.3.3 takes 0.75 phi Nn for every mode, steel included; D.3.3.5 allows 0.4
    // times that in lieu of ductility: 0.75 x 0.4 = 0.3. Nsa = 4 x 0.334 x 58 = 77.488 kips,
    // phi = 0.75 (D.4.4): 0.3 x 0.75 x 77.488 = 17.435 kips.
    const SeismicVerdict expected{"0.300", "17.435"};
    EXPECT_EQ(read(), expected);

    // Anchor Parameters shows the choice as stored, offered; a visit and Run again change nothing.
    auto page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    EXPECT_TRUE(page->chkSeismicFactor->isEnabled());
    EXPECT_EQ(page->chkSeismicFactor->Value(), 1);
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, flagTrue);
}

TEST_F(SameInputVerdicts, EditionChangedInToolsOptionsLeavesTheSeismicFactorAsStored) {
    open(seismicFile);
    auto page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    const auto offeredAndTicked = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(page->chkSeismicFactor->isEnabled());
        EXPECT_EQ(page->chkSeismicFactor->Value(), 1);
    };
    offeredAndTicked("318-08");
    chooseEdition(1);
    offeredAndTicked("318-05, the page still shown");
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, flagTrue) << "left under 318-05";
    page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    offeredAndTicked("318-05, shown again");
    chooseEdition(0);
    offeredAndTicked("318-08 again, the page still shown");
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, flagTrue);
}

} // namespace
