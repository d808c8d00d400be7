// The Anchor Layout page reached through the explorer of the main window: a visit to it changes
// nothing of a saved project, whether its anchor database can be read or not, and its edge
// distances keep their room when the explorer is made wider.

#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "mouse_events.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "qt_application.h"
#include "testsupport.h"
#include "text_fit_check.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace kelvarin::shell;

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void releaseProgram() {
    ReleaseAllCollections();
    NewDocumentForm().reset();
}

std::shared_ptr<kelvarin::input::frmAnchorInput> anchorLayoutPage() {
    return std::dynamic_pointer_cast<kelvarin::input::frmAnchorInput>(
        pageOf(PageKind::AnchorInput, "AD 1"));
}

const std::string unreachable = "Unable to connect to data file:";

} // namespace

// Each example, opened from a copy of its file, visited on Anchor Layout and saved, holds the
// example's bytes: the page finds its anchor again and works out the edge distances the file
// holds. With the database folder on a damaged file the page cannot read the products; it then
// keeps the design's anchor and its key and claims no anchor missing from a table it never read.
// One program session an example and database.
struct VisitCase {
    int example; // of the Examples menu
    bool damaged;
};

void PrintTo(const VisitCase& c, std::ostream* out) {
    *out << exampleFiles[c.example] << (c.damaged ? ", damaged database" : "");
}

class ExampleVisits : public ::testing::TestWithParam<VisitCase> {};

TEST_P(ExampleVisits, LeaveTheSavedFileAsItWasWithOrWithoutTheDatabase) {
    const auto damagedFolder = testsupport::testHome() / "Damaged";
    std::filesystem::create_directories(damagedFolder);
    std::ofstream(damagedFolder / "Anchors.mdb") << "not a database, only some words";

    {
        const VisitCase& c = GetParam();
        SCOPED_TRACE(std::string(exampleFiles[c.example]) + (c.damaged ? ", damaged" : ""));
        testsupport::FakeShell shell;
        testsupport::freshProgram();
        platform::SaveSetting(platform::applicationTitle, kelvarin::anchorOptionsSection,
                              kelvarin::anchorDataBasePathKey,
                              c.damaged ? damagedFolder.string()
                                        : kelvarin::AnchorDatabaseFrame::defaultDatabaseFolder());
        const auto installed = platform::programFolder() / "Examples" / exampleFiles[c.example];
        const auto copy = testsupport::testHome() / "copy.kvN";
        std::filesystem::copy_file(installed, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        {
            frmMain main;
            main.Show();
            ASSERT_TRUE(testsupport::activateWindow(main));
            shell.prompts.answerFile(copy.string());
            main.mnuFileOpen->click();
            ASSERT_EQ(kelvarin::programState().CurrentProjectPath, copy.string());

            QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
            testsupport::clickNode(tree, "Anchor Layout");
            const auto page = anchorLayoutPage();
            ASSERT_TRUE(page && page->isLoaded());
            testsupport::clickNode(tree, "Anchor Parameters");
            main.mnuFileSave->click();
            kelvarin::LockFileAccess({}, kelvarin::lockRelease);

            // Told that the file cannot be read (once per listing of its tables), and no more.
            const std::vector<std::string> expected(c.damaged ? 2 : 0, unreachable);
            std::vector<std::string> told;
            for (const auto& m : shell.messages)
                told.push_back(m.substr(0, m.find('\r')));
            EXPECT_EQ(told, expected);
        }
        const std::string saved = contentsOf(copy);
        const std::string example = contentsOf(installed);
        ASSERT_EQ(saved.size(), example.size());
        std::string differ;
        for (std::size_t i = 0; i < saved.size(); ++i)
            if (saved[i] != example[i])
                differ += " " + std::to_string(i);
        EXPECT_EQ(differ, "") << "the bytes at these offsets differ from the example's";
        releaseProgram();
    }
}

INSTANTIATE_TEST_SUITE_P(AnchorLayoutVisits, ExampleVisits,
                         ::testing::Values(VisitCase{0, false}, VisitCase{0, true},
                                           VisitCase{1, false}, VisitCase{1, true},
                                           VisitCase{2, false}, VisitCase{2, true}),
                         [](const auto& info) {
                             return "Example" + std::to_string(info.param.example + 1) +
                                    (info.param.damaged ? "WithADamagedDatabase" : "");
                         });

// At the program's usual size (a 1280 x 800 screen), the person drags the explorer's edge to the
// right: the page keeps the room its controls need, so the shear edge distances show a value of
// four digits and two decimals whole beside their captions, and no text of the page is cut.
TEST(AnchorLayoutVisits, ShearEdgeDistancesKeepTheirRoomWhenTheExplorerWidens) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    {
        frmMain main;
        main.Show();
        ASSERT_TRUE(testsupport::activateWindow(main));
        main.showNormal();
        main.resize(1280, 800);
        main.mnuExamples->arrayItem(1).click();
        QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
        testsupport::clickNode(tree, "Anchor Layout");
        const auto page = anchorLayoutPage();
        ASSERT_TRUE(page && page->isLoaded());

        // The explorer's edge, dragged 150 px to the right: it stops where the page has the
        // least room its controls need.
        auto* split = qobject_cast<QSplitter*>(tree.parentWidget());
        ASSERT_NE(split, nullptr);
        QWidget* edge = split->handle(1);
        const int before = tree.width();
        const QPoint grip = edge->rect().center();
        QTest::mousePress(edge, Qt::LeftButton, {}, grip);
        testsupport::moveMouse(*edge, grip + QPoint(75, 0), Qt::LeftButton);
        testsupport::moveMouse(*edge, grip + QPoint(150, 0), Qt::LeftButton);
        QTest::mouseRelease(edge, Qt::LeftButton, {}, grip + QPoint(150, 0));
        QApplication::processEvents();
        EXPECT_GT(tree.width(), before);

        // Values typed as a person types them, with the default edge distances switched off.
        testsupport::clickOn(*page->chkDefShearEdgeDist);
        ASSERT_EQ(page->chkDefShearEdgeDist->Value(), 0);
        for (auto* box : {page->txtShearC1, page->txtShearC2, page->txtShearC4}) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, "1250.75");
            ASSERT_EQ(box->Text(), "1250.75");
            QStyleOptionFrame option;
            option.initFrom(box);
            option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            const QRect text =
                box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
            const int lineEditMargins = 2 * 2;
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()),
                      text.width() - lineEditMargins)
                << box->Text();
        }
        EXPECT_TRUE(testsupport::cutTexts(*page).empty()) << testsupport::cutTexts(*page).front();
        EXPECT_TRUE(testsupport::saveWindowPicture(main, "frmAnchorInput-explorer-wide.png"));
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    }
    releaseProgram();
}
