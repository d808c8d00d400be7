// The Anchor Layout page reached through the explorer of the main window: a visit to it changes
// nothing of a saved project, whether its anchor database can be read or not; a database that
// another program holds, that is damaged or that holds no anchor table is told once, at once, on
// the page and in the editor, and the program goes on answering; its edge distances keep their room
// when the explorer is made wider; an X offset the design cannot use is told once for all the
// anchors; only a table's whole name typed into the table box switches the table, while the
// database box only shows the file; a product row that lacks a value the design takes is
// refused by name, the design keeping its whole product, table and anchor index; the anchor
// editor's Apply refuses a value no design can use; a project whose stored product holds such
// a value opens whole, is told, and runs once the anchor is chosen again; and the ANCHOR PATTERN
// buttons show the pattern chosen, also after a click on the one already chosen.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "anchordb/editor/frmanchortable.h"
#include "app/data/anchor_product.h"
#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "app/data/windows/dialog_fields.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "damaged_file.h"
#include "fake_shell.h"
#include "foreign_database_lock.h"
#include "fresh_program.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "mouse_events.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "qt_application.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"
#include "tests/fixtures/large_designs.h"
#include "testsupport.h"
#include "text_fit_check.h"
#include "typed_project.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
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

// Opens a copy of an example of the Examples menu through File > Open, as a saved project is
// opened; returns the copy.
std::filesystem::path openExampleCopy(frmMain& main, testsupport::FakeShell& shell, int example) {
    const auto installed = platform::programFolder() / "Examples" / exampleFiles[example];
    const auto copy = testsupport::testHome() / "copy.kvN";
    std::filesystem::copy_file(installed, copy, std::filesystem::copy_options::overwrite_existing);
    shell.prompts.answerFile(copy.string());
    main.mnuFileOpen->click();
    EXPECT_EQ(kelvarin::programState().CurrentProjectPath, copy.string());
    return copy;
}

// Saves the project over its copy of an example and returns the offsets of the bytes that differ
// from the example's ("size" when the sizes do).
std::string savedDifferencesFromExample(frmMain& main, int example) {
    main.mnuFileSave->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    const std::string saved = contentsOf(kelvarin::programState().CurrentProjectPath);
    const std::string original =
        contentsOf(platform::programFolder() / "Examples" / exampleFiles[example]);
    if (saved.size() != original.size())
        return "size";
    std::string differ;
    for (std::size_t i = 0; i < saved.size(); ++i)
        if (saved[i] != original[i])
            differ += " " + std::to_string(i);
    return differ;
}

// The user's anchor database: the copy of the shipped one in the data folder, which the page
// reads when the settings name no other.
std::string usersDatabase() {
    return kelvarin::AnchorDatabaseFrame::defaultDatabaseFolder() + "/" +
           durnixa::DefaultDatabaseFileName;
}

std::string inUseMessage(const std::string& file) {
    return "The anchor database\r\n" + file +
           "\r\nis in use: another program holds it locked, so its products cannot be read "
           "now.\r\n\r\nClose that program, or wait until it is done, and try again.";
}

std::string damagedMessage(const std::string& file) {
    return "The anchor database\r\n" + file +
           "\r\nis damaged, so its products cannot be read.\r\n\r\nThe factory database lies "
           "beside the program, in\r\n" +
           durnixa::shippedDatabaseFolder().string() +
           "\r\n(a new data folder gets a copy of it). Copy its \"Anchors.mdb\" over the "
           "damaged file, or use Tools > Edit Anchor Database, File > Reset Database Default "
           "Values.";
}

std::string noAnchorDatabaseMessage(const std::string& file) {
    return "The anchor database\r\n" + file +
           "\r\nholds no table of anchors (it is empty, or its tables hold something else), so it "
           "is no anchor database and no products can be read from it.\r\n\r\nThe factory "
           "database lies beside the program, in\r\n" +
           durnixa::shippedDatabaseFolder().string() +
           "\r\n(a new data folder gets a copy of it). Copy its \"Anchors.mdb\" over this file, "
           "or use Tools > Edit Anchor Database, File > Reset Database Default Values.";
}

// What identifies the design's anchor product, as the project holds it.
std::string storedProduct() {
    const auto& a = kelvarin::projectData().AnchorData;
    const auto& p = a.AnchorProps.at(1);
    return a.AnchorTableName + " | " + std::to_string(a.AnchorRecordIndex) + " | " +
           p.AnchorDescription + " | " + p.ASTM + " | " + std::to_string(p.Diameter);
}

// The example of four headed studs in tension, whose anchor comes from the HeadedStuds table.
constexpr int fourHeadedStuds = 1;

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
        {
            frmMain main;
            main.Show();
            ASSERT_TRUE(testsupport::activateWindow(main));
            openExampleCopy(main, shell, c.example);

            QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
            testsupport::clickNode(tree, "Anchor Layout");
            const auto page = anchorLayoutPage();
            ASSERT_TRUE(page && page->isLoaded());
            testsupport::clickNode(tree, "Anchor Parameters");
            EXPECT_EQ(savedDifferencesFromExample(main, c.example), "")
                << "the bytes at these offsets differ from the example's";

            // Told once that the file is damaged, and no more.
            const std::string damaged = (damagedFolder / "Anchors.mdb").string();
            const std::vector<std::string> expected =
                c.damaged ? std::vector<std::string>{damagedMessage(damaged)}
                          : std::vector<std::string>{};
            EXPECT_EQ(shell.messages, expected);
        }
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

class AnchorLayoutPage : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }
    QTreeWidget& tree() { return *DocumentForms().Item("AD 1")->PVExplorer1->tree(); }
    void visit(const std::string& caption) { testsupport::clickNode(tree(), caption); }

    // The saved project keeps the example's bytes, and Run works on the product it holds.
    void expectSavedAsTheExampleAndRunWorking() {
        EXPECT_EQ(savedDifferencesFromExample(*main, fourHeadedStuds), "")
            << "the bytes at these offsets differ from the example's";
        shell.messages.clear();
        pressRun();
        EXPECT_EQ(shell.messages, std::vector<std::string>{});
        EXPECT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagTrue);
    }

    // The project on screen saved as a file of its own, opened with File > Open, and Anchor
    // Layout shown: the page of the file's design.
    std::shared_ptr<kelvarin::input::frmAnchorInput> savedOpenedAndShown() {
        const auto file = (testsupport::testHome() / "typed.kvN").string();
        EXPECT_EQ(kelvarin::SaveFile(file, 0), 0);
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        kelvarin::programState().ProjectChanged = 0;
        shell.prompts.answerFile(file);
        main->mnuFileOpen->click();
        visit("Anchor Layout");
        return anchorLayoutPage();
    }

    // The page on screen read the table and stands on the design's product, which it kept.
    static void expectTheTableRead(const std::string& product) {
        const auto page = anchorLayoutPage();
        ASSERT_TRUE(page && page->isLoaded());
        EXPECT_TRUE(page->fraAnchorDatabase->cvPlovane1->Tables().has_value());
        EXPECT_EQ(page->fraAnchorDatabase->cvPlovane1->CurrentRecordIndex(),
                  kelvarin::projectData().AnchorData.AnchorRecordIndex);
        EXPECT_EQ(storedProduct(), product);
    }
};

// Four Headed Studs In Tension, opened from its file, while another program holds the data
// folder's database in an exclusive transaction. Anchor Layout tells it within seconds, naming
// the file (the driver alone waited 100 s at each statement, the window frozen meanwhile; the
// page now waits twice the busy timeout, 2 s, and 20 s leaves a loaded machine its margin). The
// page opens with the design's product, the explorer and Run answer while the lock lasts, a later
// visit tries again, and once the lock is gone the page reads the table and finds the product.
TEST_F(AnchorLayoutPage, ADatabaseAnotherProgramHoldsIsToldAtOnceAndTheProgramAnswers) {
    openExampleCopy(*main, shell, fourHeadedStuds);
    const std::string product = storedProduct();
    const std::string database = usersDatabase();
    testsupport::ForeignDatabaseLock lock(database);
    ASSERT_TRUE(lock.held());

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE("visit " + std::to_string(attempt));
        shell.messages.clear();
        const auto start = std::chrono::steady_clock::now();
        visit("Anchor Layout");
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
        EXPECT_EQ(shell.messages, std::vector<std::string>{inUseMessage(database)});
        const auto page = anchorLayoutPage();
        ASSERT_TRUE(page && page->isLoaded());
        EXPECT_EQ(storedProduct(), product);
        visit("Anchor Parameters");
        EXPECT_FALSE(page->isLoaded());
        EXPECT_TRUE(pageOf(PageKind::Input, "AD 1")->isLoaded());
        ASSERT_TRUE(lock.held());
    }
    expectSavedAsTheExampleAndRunWorking();
    ASSERT_TRUE(lock.held());

    lock.release();
    shell.messages.clear();
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    expectTheTableRead(product);
}

// The data folder's database with 4 KB in its middle overwritten (the HeadedStuds table's page).
// Anchor Layout tells once that the file is damaged and what the person can do, and keeps the
// design's product; Tools > Edit Anchor Database tells the same once and opens with no table,
// and closed untouched the page is not read (and told) again. Run works on the product the
// project holds, the saved file keeps the example's bytes, and the reset the message offers
// brings the factory database back, which the page then reads.
TEST_F(AnchorLayoutPage, ADamagedDatabaseIsToldOnceOnThePageAndInTheEditor) {
    openExampleCopy(*main, shell, fourHeadedStuds);
    const std::string product = storedProduct();
    const std::string database = usersDatabase();
    testsupport::overwriteMiddle(database, 4096);

    shell.messages.clear();
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, std::vector<std::string>{damagedMessage(database)});
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    EXPECT_EQ(storedProduct(), product);

    shell.messages.clear();
    int listed = -1;
    shell.prompts.answerModal([&](QWidget& window) {
        auto* editor = dynamic_cast<tessikor::frmAnchorTable*>(&window);
        ASSERT_NE(editor, nullptr);
        listed = editor->lstTables->ListCount();
        testsupport::clickOn(*editor->cmdForm[2]); // Cancel
    });
    main->mnuOptions->arrayItem(1).click(); // Tools > Edit Anchor Database
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(shell.messages, std::vector<std::string>{damagedMessage(database)});
    EXPECT_EQ(storedProduct(), product);

    visit("Anchor Parameters");
    expectSavedAsTheExampleAndRunWorking();

    visit("Anchor Layout");
    shell.messages.clear();
    shell.prompts
        .answerModal([&](QWidget& window) {
            auto& editor = dynamic_cast<tessikor::frmAnchorTable&>(window);
            editor.mnuFiles->arrayItem(0).click(); // File > Reset Database Default Values
            listed = editor.lstTables->ListCount();
            testsupport::clickOn(*editor.cmdForm[2]);
        })
        .answer(platform::MsgResult::Yes);
    main->mnuOptions->arrayItem(1).click();
    EXPECT_EQ(listed, 4); // English, HeadedStuds, Mechanical, Bonded
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_EQ(shell.messages[0], damagedMessage(database));
    EXPECT_EQ(shell.messages[1].rfind("Restoring the default database", 0), 0u);
    expectTheTableRead(product);
}

// The data folder's anchor database replaced by a file of which no product can be read: emptied
// (a copy cut short by a full disk), a database of other tables only, damaged in its middle, and a
// text. With Four Headed Studs In Tension opened from its file, Anchor Layout tells it once,
// naming the file, and Tools > Edit Anchor Database the same once, with no table listed; the
// project keeps its anchor table and product, and Save writes the example's bytes. With the right
// file back, the next visit finds the product in the project's table.
struct UnusableFile {
    const char* name;
    void (*make)(const std::filesystem::path& file);
    bool noAnchorTables; // told as no anchor database, else as damaged
};

void PrintTo(const UnusableFile& c, std::ostream* out) {
    *out << c.name;
}

const UnusableFile unusableFiles[] = {
    {"ZeroLength", [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); },
     true},
    {"OtherTablesOnly",
     [](const std::filesystem::path& file) {
         std::filesystem::resize_file(file, 0);
         durnixa::Connection connection;
         connection.DataFile = file.string();
         auto database = connection.GetConnection();
         ASSERT_NE(database, nullptr);
         database->createTable("Invoices",
                               {{"Invoice", "INTEGER", false}, {"Amount", "DOUBLE", false}});
     },
     true},
    {"Damaged", [](const std::filesystem::path& file) { testsupport::overwriteMiddle(file, 4096); },
     false},
    {"Text",
     [](const std::filesystem::path& file) {
         std::ofstream(file, std::ios::trunc) << "not a database, only some words";
     },
     false},
};

class UnusableDatabase : public AnchorLayoutPage,
                         public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableDatabase, IsToldOnceNamingItAndTheProjectKeepsItsAnchorTable) {
    openExampleCopy(*main, shell, fourHeadedStuds);
    const std::string product = storedProduct();
    ASSERT_EQ(kelvarin::projectData().AnchorData.AnchorTableName, "HeadedStuds");
    const std::string database = usersDatabase();
    const std::string sound = contentsOf(database);
    GetParam().make(database);
    const std::vector<std::string> told = {
        GetParam().noAnchorTables ? noAnchorDatabaseMessage(database) : damagedMessage(database)};

    shell.messages.clear();
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, told);
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    EXPECT_EQ(storedProduct(), product);
    // The anchor box shows the anchor the design keeps, which Run and Save use.
    EXPECT_EQ(page->fraAnchorDatabase->cvPlovane1->txtDescription->Text(),
              kelvarin::projectData().AnchorData.AnchorProps.at(1).AnchorDescription);

    shell.messages.clear();
    int listed = -1;
    shell.prompts.answerModal([&](QWidget& window) {
        auto* editor = dynamic_cast<tessikor::frmAnchorTable*>(&window);
        ASSERT_NE(editor, nullptr);
        listed = editor->lstTables->ListCount();
        testsupport::clickOn(*editor->cmdForm[2]); // Cancel
    });
    main->mnuOptions->arrayItem(1).click(); // Tools > Edit Anchor Database
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(shell.messages, told);
    EXPECT_EQ(storedProduct(), product);

    visit("Anchor Parameters");
    EXPECT_EQ(savedDifferencesFromExample(*main, fourHeadedStuds), "")
        << "the bytes at these offsets differ from the example's";

    std::ofstream(database, std::ios::binary | std::ios::trunc) << sound;
    shell.messages.clear();
    visit("Member Geometry");
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    expectTheTableRead(product);
}

INSTANTIATE_TEST_SUITE_P(AnchorLayoutVisits, UnusableDatabase, ::testing::ValuesIn(unusableFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Four Headed Studs In Tension, Anchor Layout: the X offset typed as 38 nines, key by key, and
// Tab, then Run. A float holds the offset, which moves all four anchors to X = 1e+38; the run
// names that once, by the first anchor and a count of the other three, where it named each anchor
// in a paragraph of its own. (42 nines lie beyond a float: the box is marked and the design keeps
// its offset, as the refused entries test shows.)
TEST_F(AnchorLayoutPage, AnOffsetTheDesignCannotUseIsToldOnceForAllTheAnchors) {
    main->mnuExamples->arrayItem(fourHeadedStuds).click();
    visit("Anchor Layout");
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    platform::TextBox& offset = *page->txtOffset[0];
    testsupport::clickOn(offset);
    offset.selectAll();
    QTest::keyClicks(&offset, QString(38, QLatin1Char('9')));
    QTest::keyClick(&offset, Qt::Key_Tab);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"The design was not run.\r\n\r\nAnchor 1 has an X "
                                       "coordinate of 1e+38, which the design cannot use, as do 3 "
                                       "other anchors. Check the anchors on the Anchor Layout "
                                       "page."});
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagFalse);
}

// Four Headed Studs In Tension, Anchor Layout, the table box typed into key by key. It took
// digits only, and copied every text into the project, a name being typed too, so that the
// project could name a table that does not exist while the picker showed the old table's anchors
// (and lost its row at every key). "Eng" now leaves the design's table, its product and the
// picker's row as they were, the box marked, and the page's leaving names it; the file saved
// then holds the example's bytes. Typed on to "English", the whole name switches the table; an
// anchor picked from it, Save and Open keep the table and the anchor. The database box shows the
// file the program reads: typing into it changes nothing, and its name can be copied.
TEST_F(AnchorLayoutPage, OnlyATablesWholeNameSwitchesTheTableAndTheDatabaseBoxOnlyShows) {
    const auto copy = openExampleCopy(*main, shell, fourHeadedStuds);
    main->showNormal();
    main->resize(1600, 900); // the whole page in the picture
    visit("Anchor Layout");
    auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    auto& database = *page->fraAnchorDatabase;
    platform::ComboBox& tables = *database.cboAnchorTables;
    auto& picker = *database.cvPlovane1;
    const std::string product = storedProduct();
    const auto row = picker.CurrentRecordIndex();
    ASSERT_EQ(tables.Text(), "HeadedStuds");
    ASSERT_NE(row, 0);
    const auto typeTable = [&](const char* name) {
        testsupport::clickOn(*tables.lineEdit());
        QTest::keyClick(tables.lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(tables.lineEdit(), name);
    };

    typeTable("Eng");
    EXPECT_EQ(tables.Text(), "Eng");
    EXPECT_EQ(tables.BackColor(), kelvarin::refusedField);
    EXPECT_EQ(picker.CurrentTableName(), "HeadedStuds");
    EXPECT_EQ(picker.CurrentRecordIndex(), row);
    EXPECT_EQ(storedProduct(), product);
    QApplication::processEvents(); // the page laid out in the resized window
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorInput-table-name-marked.png"));
    shell.messages.clear();
    visit("Anchor Parameters");
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The highlighted input values are invalid or incomplete.\r\rTable is Eng, which "
                  "the design cannot use: it names no table of the anchor database. Choose a "
                  "table from the list; the design keeps HeadedStuds."});
    EXPECT_EQ(savedDifferencesFromExample(*main, fourHeadedStuds), "")
        << "the bytes at these offsets differ from the example's";
    visit("Anchor Layout");
    EXPECT_EQ(tables.Text(), "HeadedStuds");
    EXPECT_NE(tables.BackColor(), kelvarin::refusedField);

    // The database box: typed into, it keeps the file's name, which a person can copy.
    platform::TextBox& file = *database.txtDatabasePathAndName;
    const std::string used = file.Text();
    EXPECT_EQ(used, usersDatabase());
    testsupport::clickOn(file);
    QTest::keyClick(&file, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&file, "/tmp/Other.mdb");
    QTest::keyClick(&file, Qt::Key_Backspace);
    EXPECT_EQ(file.Text(), used);
    QTest::keyClick(&file, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&file, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), used);

    typeTable("English");
    EXPECT_EQ(picker.CurrentTableName(), "English");
    EXPECT_EQ(kelvarin::projectData().AnchorData.AnchorTableName, "English");
    EXPECT_NE(tables.BackColor(), kelvarin::refusedField);
    anchorlayouttest::chooseInList(
        *picker.PVComboBox, 2, picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
    const std::string chosen = storedProduct();
    EXPECT_EQ(chosen.rfind("English | ", 0), 0u) << chosen;
    EXPECT_NE(chosen, product);
    visit("Anchor Parameters");
    main->mnuFileSave->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    shell.prompts.answerFile(copy.string());
    main->mnuFileOpen->click();
    shell.messages.clear();
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    EXPECT_EQ(page->fraAnchorDatabase->cboAnchorTables->Text(), "English");
    expectTheTableRead(chosen);
}

// Four Headed Studs In Tension (3/4 in. studs, Anchor ID 5 of HeadedStuds) opened from its file,
// with the 1/2 in. stud's row of the data folder's database lacking a value the design takes:
// its cell emptied, or the column gone from the table (the key column renamed, as a person
// renames it). Choosing the 1/2 in. stud on Anchor Layout is refused by name (the file, the
// table, the product and the column), and the design keeps its whole product: taken, it had the
// 3/4 in. stud's area 0.4418 sq in with the 1/2 in. stud's name, and Run gave 0.4418 x 65 =
// 28.717 kips of steel strength for 0.1963 x 65 = 12.759. A table that lacks a column is told as
// the page is visited, and the page keeps the design's table and anchor index (it had bound the
// design to "English" when the key was gone, and Save wrote index 0 without "Min Tensile"). The
// saved file keeps the example's bytes, and with the good file back the page finds the product.
struct LackingValue {
    const char* name;
    const char* column;
    bool columnGone; // else the 1/2 in. stud's cell is emptied
};

void PrintTo(const LackingValue& c, std::ostream* out) {
    *out << c.name;
}

const LackingValue lackingValues[] = {
    {"AreaEmpty", "Area", false},
    {"AreaGone", "Area", true},
    {"BearingAreaEmpty", "Bearing Area", false},
    {"BearingAreaGone", "Bearing Area", true},
    {"MinYieldEmpty", "Min Yield", false},
    {"MinTensileEmpty", "Min Tensile", false},
    {"MinTensileGone", "Min Tensile", true},
    {"DiameterEmpty", "Diameter", false},
    {"KeyColumnGone", "Anchor ID", true},
};

constexpr char halfInchStud[] = "1/2 in. Headed Stud";

// Takes the case's value away from the 1/2 in. stud in the user's database.
void takeAway(const LackingValue& c) {
    durnixa::Connection connection;
    connection.DataFile = usersDatabase();
    const auto database = connection.GetConnection();
    ASSERT_NE(database, nullptr);
    const std::string column = c.column;
    if (!c.columnGone) {
        auto rows = database->openTable("HeadedStuds");
        for (rows->moveFirst(); !rows->isEof(); rows->moveNext())
            if (rows->field("Anchor Description")->toText() == halfInchStud)
                rows->setValue(column, platform::FieldValue::null());
        rows->updateBatch();
    } else if (column != durnixa::AnchorKeyColumn) {
        database->dropColumn("HeadedStuds", column);
    } else {
        // The table made again with its key column named "ID", holding the same rows.
        const auto rows = database->openTable("HeadedStuds");
        rows->disconnect();
        auto columns = database->columns("HeadedStuds");
        columns.at(0).name = "ID";
        database->dropTable("HeadedStuds");
        database->createTable("HeadedStuds", columns);
        auto renamed = database->openTable("HeadedStuds");
        for (rows->moveFirst(); !rows->isEof(); rows->moveNext()) {
            renamed->addNew();
            for (std::size_t i = 0; i < columns.size(); ++i)
                renamed->setValue(i, rows->value(i));
        }
        renamed->updateBatch();
    }
}

class ProductRowLackingAValue : public AnchorLayoutPage,
                                public ::testing::WithParamInterface<LackingValue> {};

TEST_P(ProductRowLackingAValue, IsRefusedByNameAndTheDesignKeepsItsWholeProduct) {
    const LackingValue& c = GetParam();
    openExampleCopy(*main, shell, fourHeadedStuds);
    const std::string product = storedProduct();
    ASSERT_EQ(product.rfind("HeadedStuds | 5 | 3/4 in. Headed Stud | ", 0), 0u) << product;
    const std::string database = usersDatabase();
    const std::string sound = contentsOf(database);
    takeAway(c);
    const std::string column = "\"" + std::string(c.column) + "\"";
    const std::string kept = "The design keeps its anchor \"3/4 in. Headed Stud\".";

    shell.messages.clear();
    visit("Anchor Layout");
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    std::vector<std::string> told;
    if (c.columnGone)
        told.push_back("The table \"HeadedStuds\" of the anchor database\r\n" + database +
                       "\r\nhas no column " + column +
                       ", which the program reads, so its anchors cannot be read.\r\n\r\n" + kept +
                       " Add the column with Tools > Edit Anchor Database, or use File > Reset "
                       "Database Default Values there.");
    EXPECT_EQ(shell.messages, told);
    EXPECT_EQ(storedProduct(), product);
    auto& picker = *page->fraAnchorDatabase->cvPlovane1;
    EXPECT_EQ(page->fraAnchorDatabase->cboAnchorTables->Text(), "HeadedStuds");

    // Without its key the table is not offered, and no stud can be chosen.
    if (std::string(c.column) != durnixa::AnchorKeyColumn) {
        ASSERT_EQ(picker.CurrentTableName(), "HeadedStuds");
        const int described = picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription);
        ASSERT_EQ(picker.PVComboBox->value(2, kelvarin::anchorcolumn::AnchorDescription),
                  halfInchStud);
        shell.messages.clear();
        anchorlayouttest::chooseInList(*picker.PVComboBox, 2, described);
        const std::string named = "The anchor \"1/2 in. Headed Stud\" of the table \"HeadedStuds\" "
                                  "in the anchor database\r\n" +
                                  database + "\r\n";
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      c.columnGone
                          ? named + "cannot be chosen: the table has no column " + column +
                                ", which the design needs.\r\n\r\n" + kept +
                                " Add the column with Tools > Edit Anchor Database, or choose "
                                "another anchor."
                          : named + "has no value in its column " + column +
                                ", which the design needs, so it cannot be chosen.\r\n\r\n" + kept +
                                " Enter the value with Tools > Edit Anchor Database, or choose "
                                "another anchor."});
        EXPECT_EQ(storedProduct(), product);
        // The anchor box shows the anchor the design keeps, also where the table lacks a column
        // (it once stood empty).
        EXPECT_EQ(picker.txtDescription->Text(), "3/4 in. Headed Stud");
    }

    visit("Anchor Parameters");
    EXPECT_EQ(storedProduct(), product);
    expectSavedAsTheExampleAndRunWorking();

    std::ofstream(database, std::ios::binary | std::ios::trunc) << sound;
    shell.messages.clear();
    visit("Anchor Layout");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    expectTheTableRead(product);
}

INSTANTIATE_TEST_SUITE_P(AnchorLayoutVisits, ProductRowLackingAValue,
                         ::testing::ValuesIn(lackingValues),
                         [](const auto& info) { return std::string(info.param.name); });

// Tools > Edit Anchor Database, its first table "English": the person types into the first bolt's
// Area -1, 1E39 (beyond a float), 0, 1e-308 (a float's 0) and 31 (no anchor's steel area), into
// its Pullout Strength Uncracked Concrete 0, and into its Effectiveness Factor Kcr 25 (above the
// 24 of ACI 318-08 D.5.2.2), each followed by Apply. Each is refused by name (the file, the
// table, the anchor, the column and the value), a value beyond its column's bounds as too small
// or too large with the bounds, the window stays open, and the file keeps the row as it was; once
// Apply saved -1 and 1E39 without a word, which every design choosing the bolt then took, and
// 1e-308 was told as not above 0. A sound area and a kc of 24 are saved.
TEST_F(AnchorLayoutPage, TheEditorsApplyRefusesAValueNoDesignCanUse) {
    const std::string database = usersDatabase();
    const auto storedArea = [&] {
        durnixa::Connection connection;
        connection.DataFile = database;
        auto rows = connection.GetConnection()->openTable("English");
        return rows->field(kelvarin::anchorcolumn::Area)->toText();
    };
    ASSERT_EQ(storedArea(), "0.1419");
    struct Edit {
        const char* column;
        const char* typed;
        const char* held;
        const char* needed = ", where the design needs a number above 0";
    };
    const std::string areaBounds =
        " for the design to use: it needs a number from 0.005 to 30 sq in, the steel areas of "
        "anchors up to 6 in across";
    const std::string small = ", too small" + areaBounds;
    const std::string large = ", too large" + areaBounds;
    const Edit edits[] = {
        {"Area", "-1", "-1"},
        {"Area", "1e39", "1E+39",
         ", where the design needs a number above 0 no larger than 3.402823E+38"},
        {"Area", "0", "0"},
        {"Area", "1e-308", "1E-308", small.c_str()},
        {"Area", "31", "31", large.c_str()},
        {"Pullout Strength Uncracked Concrete", "0", "0"},
        {"Effectiveness Factor Kcr", "25", "25",
         ", too large for the design to use: it needs 0 or a number from 1 to 24, as ACI 318-08 "
         "D.5.2.2 permits no kc above 24"}};
    const auto refusal = [&](const Edit& e) {
        return "The anchor \"1/2 in. F1554 Gr. 36 Bolt\" of the table \"English\" in the anchor "
               "database\r\n" +
               database + "\r\nholds " + e.held + " in its column \"" + e.column + "\"" + e.needed +
               ", so the changes cannot be saved.\r\n\r\nNothing was saved: the file keeps the row "
               "as it was. Correct the value, or press Cancel to leave the table as it is.";
    };
    bool shown = false;
    shell.prompts.answerModal([&](QWidget& window) {
        auto& editor = dynamic_cast<tessikor::frmAnchorTable&>(window);
        auto& grid = *editor.SSUltraGrid1;
        ASSERT_EQ(grid.Caption(), "English Table");
        for (const Edit& e : edits) {
            SCOPED_TRACE(std::string(e.column) + " " + e.typed);
            const std::string before = grid.cellText(0, e.column);
            shell.messages.clear();
            ASSERT_TRUE(grid.editCell(0, e.column, e.typed));
            testsupport::clickOn(*editor.cmdForm[1]); // Apply
            EXPECT_EQ(shell.messages, std::vector<std::string>{refusal(e)});
            EXPECT_TRUE(editor.isVisible());
            EXPECT_EQ(storedArea(), "0.1419");
            ASSERT_TRUE(grid.editCell(0, e.column, before)); // as the person types it back
        }
        shell.messages.clear();
        ASSERT_TRUE(grid.editCell(0, "Area", "0.142"));
        ASSERT_TRUE(grid.editCell(0, "Effectiveness Factor Kcr", "24"));
        testsupport::clickOn(*editor.cmdForm[1]);
        EXPECT_EQ(shell.messages, std::vector<std::string>{});
        EXPECT_EQ(storedArea(), "0.142");
        testsupport::clickOn(*editor.cmdForm[2]); // Cancel
        shown = true;
    });
    main->mnuOptions->arrayItem(1).click(); // Tools > Edit Anchor Database
    EXPECT_TRUE(shown);
}

// Tools > Edit Anchor Database, the table "Bonded" clicked in its list: the person types 7500 into
// its first anchor's "Seismic Tension Pullout Strength", a bond stress in ksi there, then Apply. It
// is refused with the bounds of the bond stresses beside it (up to 10 ksi), the file keeping the
// row; 10 is saved. Once the column took up to 7,500, the mechanical pullout strength's bound in
// kips, and a bond stress of 7,500 ksi was saved and run without a word.
TEST_F(AnchorLayoutPage, TheEditorHoldsABondedSeismicPulloutToTheBondStressesBounds) {
    const std::string database = usersDatabase();
    const char* column = "Seismic Tension Pullout Strength";
    const auto stored = [&] {
        durnixa::Connection connection;
        connection.DataFile = database;
        auto rows = connection.GetConnection()->openTable("Bonded");
        return rows->field(column)->toText();
    };
    const std::string before = stored();
    bool shown = false;
    shell.prompts.answerModal([&](QWidget& window) {
        auto& editor = dynamic_cast<tessikor::frmAnchorTable&>(window);
        QListWidget& tables = *editor.lstTables;
        const auto found = tables.findItems("Bonded", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        QTest::mouseClick(tables.viewport(), Qt::LeftButton, {},
                          tables.visualItemRect(found.front()).center());
        auto& grid = *editor.SSUltraGrid1;
        ASSERT_EQ(grid.Caption(), "Bonded Table");
        const std::string anchor = grid.cellText(0, "Anchor Description");
        const std::string refused =
            "The anchor \"" + anchor + "\" of the table \"Bonded\" in the anchor database\r\n" +
            database +
            "\r\nholds 7500 in its column \"Seismic Tension Pullout Strength\", too large for the "
            "design to use: it needs a number from 0.01 to 10 ksi, the bond stresses adhesives "
            "have, so the changes cannot be saved.\r\n\r\nNothing was saved: the file keeps the "
            "row as it was. Correct the value, or press Cancel to leave the table as it is.";
        // Each typed, then Apply: what is told, and what the file holds after it.
        const std::array<std::array<std::string, 3>, 2> entries = {
            {{"7500", refused, before}, {"10", "", "10"}}};
        for (const auto& [typed, told, kept] : entries) {
            SCOPED_TRACE(typed);
            shell.messages.clear();
            ASSERT_TRUE(grid.editCell(0, column, typed));
            testsupport::clickOn(*editor.cmdForm[1]); // Apply
            EXPECT_EQ(shell.messages,
                      told.empty() ? std::vector<std::string>{} : std::vector<std::string>{told});
            EXPECT_EQ(stored(), kept);
        }
        testsupport::clickOn(*editor.cmdForm[2]); // Cancel
        shown = true;
    });
    main->mnuOptions->arrayItem(1).click(); // Tools > Edit Anchor Database
    EXPECT_TRUE(shown);
}

// Four Headed Studs In Tension saved by an earlier build after the 3/4 in. stud's row held a
// steel area no design can use (0, -0.2, infinity, NaN, or beyond the areas anchors have: 3.4E+38,
// 1E-06 or one float above 30; every anchor takes the row's area), then opened through File > Open.
// The project opens with all it holds and the person is told once, by name, what to do (such a file
// was refused whole as it opened); a visit of Anchor Layout keeps the product, and Save As writes
// the file byte for byte as it was read. Run is refused naming the same value, where it read
// "The following input is incomplete" or an overflow, and keeps the stored values. The stud
// chosen again in Anchor Layout's list takes its row's values, and Run goes:
//   Nsa = n Ase,N futa (D.5.1.2) = 4 x 0.4418 x 65 = 114.868 kips; phi 0.75 (D.4.4, a ductile
//   steel element): 86.151 kips.
struct StoredArea {
    const char* name;
    float area;
    const char* told;
    const char* needed; // after the column
};

void PrintTo(const StoredArea& c, std::ostream* out) {
    *out << c.name;
}

// Beyond the bounds of steel areas anchors have: 3.4E+38, where Run said "Overflow", and 1E-6.
const StoredArea storedAreas[] = {
    {"Zero", 0, "0", ", where the design needs a number above 0"},
    {"Negative", -0.2f, "-0.2", ", where the design needs a number above 0"},
    {"Infinity", std::numeric_limits<float>::infinity(), "Infinity",
     ", where the design needs a number above 0 no larger than 3.402823E+38"},
    {"NaN", std::numeric_limits<float>::quiet_NaN(), "NaN",
     ", where the design needs a number above 0 no larger than 3.402823E+38"},
    {"TooLarge", 3.4e38f, "3.4E+38",
     ", too large for the design to use: it needs a number from 0.005 to 30 sq in, the steel "
     "areas of anchors up to 6 in across"},
    {"TooSmall", 1e-6f, "1E-06",
     ", too small for the design to use: it needs a number from 0.005 to 30 sq in, the steel "
     "areas of anchors up to 6 in across"},
    // One float above the bound, named so that it differs from it (once "holds 30").
    {"OneFloatBeyondTheBound", std::nextafter(30.0f, 31.0f), "30.000002",
     ", too large for the design to use: it needs a number from 0.005 to 30 sq in, the steel "
     "areas of anchors up to 6 in across"},
};

class StoredProductArea : public AnchorLayoutPage,
                          public ::testing::WithParamInterface<StoredArea> {};

TEST_P(StoredProductArea, OpensWholeIsNamedAndRunsOnceTheAnchorIsChosenAgain) {
    const StoredArea& c = GetParam();
    const auto file = openExampleCopy(*main, shell, fourHeadedStuds);
    visit("Anchor Parameters");
    auto& anchors = kelvarin::projectData().AnchorData;
    ASSERT_EQ(anchors.NumAnchors, 4);
    for (std::size_t i = 1; i <= 4; ++i)
        anchors.AnchorProps.at(i).Area = c.area;
    kelvarin::programState().ProjectChanged = kelvarin::flagTrue;
    main->mnuFileSave->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    const std::string stored = contentsOf(file);

    shell.messages.clear();
    shell.prompts.answerFile(file.string());
    main->mnuFileOpen->click();
    ASSERT_EQ(kelvarin::programState().CurrentProjectPath, file.string());
    const std::string value = "anchor \"3/4 in. Headed Stud\" of the table \"HeadedStuds\" holds " +
                              std::string(c.told) + " as its \"Area\"" + c.needed;
    const std::string chooseAgain =
        "Choose the anchor again in the list of the Anchor Layout page.";
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"The project file\r\n" + file.string() +
                                       "\r\nis opened with all it holds, but its " + value +
                                       ".\r\n\r\nNo design can be run with such a value; a Save "
                                       "keeps the anchor as the file holds it. " +
                                       chooseAgain});
    EXPECT_EQ(kelvarin::projectData().Designs.Items.at(1).Info.ProjectName,
              "Four Headed Studs In Tension");

    shell.messages.clear();
    visit("Anchor Layout");
    visit("Anchor Parameters");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    const auto savedAs = testsupport::testHome() / "saved-as.kvN";
    shell.prompts.answerFile(savedAs.string());
    main->mnuFileSaveAs->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    EXPECT_TRUE(contentsOf(savedAs) == stored) << "Save As changed the file as it was read";

    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"The design was not run.\r\n\r\nThe " + value +
                                       ", so no design can be run with it. " + chooseAgain});
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagFalse);
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(std::memcmp(&anchors.AnchorProps.at(i).Area, &c.area, sizeof c.area), 0);

    visit("Anchor Layout");
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    auto& picker = *page->fraAnchorDatabase->cvPlovane1;
    const std::string described = kelvarin::anchorcolumn::AnchorDescription;
    int row = 0;
    while (row < picker.PVComboBox->count() &&
           picker.PVComboBox->value(row, described) != "3/4 in. Headed Stud")
        ++row;
    anchorlayouttest::chooseInList(*picker.PVComboBox, row, picker.GetColumnIndex(described));
    visit("Anchor Parameters");
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(anchors.AnchorProps.at(i).Area, 0.4418f);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    ASSERT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagTrue);
    visit("Anchor Tension Capacity");
    const auto tension = std::dynamic_pointer_cast<kelvarin::frmAnchorStrength>(
        pageOf(PageKind::AnchorStrength, "AD 1"));
    ASSERT_TRUE(tension);
    const platform::Grid& group = *tension->vaSpreadGroupTension1;
    constexpr int nominalSteel = 2, designSteel = 4; // combination 1
    EXPECT_EQ(group.Text(nominalSteel, kelvarin::results::kHeaderRows + 1), "114.868");
    EXPECT_EQ(group.Text(designSteel, kelvarin::results::kHeaderRows + 1), "86.151");
}

INSTANTIATE_TEST_SUITE_P(AnchorLayoutVisits, StoredProductArea, ::testing::ValuesIn(storedAreas),
                         [](const auto& info) { return std::string(info.param.name); });

// Four Headed Studs In Tension opened, its plan drawn on Anchor Parameters, then File > New: the
// page, visited again, draws the new project, which has no member and no anchors, as a program
// started afresh draws it; it showed the studs' member and their numbers 1 to 4 from before.
TEST_F(AnchorLayoutPage, FileNewLeavesAnchorParametersNoPlanOfTheProjectBefore) {
    const auto plan = [&] {
        visit("Anchor Parameters");
        QCoreApplication::processEvents();
        const auto page =
            std::dynamic_pointer_cast<kelvarin::input::frmInput>(pageOf(PageKind::Input, "AD 1"));
        EXPECT_TRUE(page);
        std::vector<std::string> drawn;
        if (page)
            for (const auto& item : page->Picture1->displayList())
                drawn.push_back(std::to_string(static_cast<int>(item.kind)) + " " + item.text);
        return drawn;
    };
    openExampleCopy(*main, shell, fourHeadedStuds);
    const std::string four = std::to_string(static_cast<int>(platform::DrawnKind::Text)) + " 4";
    const auto studs = plan();
    EXPECT_NE(std::find(studs.begin(), studs.end(), four), studs.end());

    if (kelvarin::programState().ProjectChanged != 0)
        shell.prompts.answer(platform::MsgResult::No); // the project need not be saved
    main->mnuFileNew->click();
    const auto after = plan();
    EXPECT_EQ(std::find(after.begin(), after.end(), four), after.end());
    EXPECT_NE(after, studs);

    ASSERT_NO_FATAL_FAILURE(shelltest::restartProgram(main));
    EXPECT_EQ(after, plan());
}

// Four Headed Studs In Tension (a 2 x 2 of studs 6 in apart, centred), Anchor Layout: No. of
// Anchors X-Dir retyped 3 and then 2 as a person types, Ctrl+A and the digit, each followed by
// Tab. The page shows the 2 x 2 at -3 and +3 again, and the design holds those coordinates, so
// that Run goes, without a visit between. Once the count typed back left every anchor at (0, 0)
// while the design's product stood as stored, and Run was refused: "Anchors 1 and 2 overlap:
// their centres are 0 in apart ... as do 5 other pairs".
TEST_F(AnchorLayoutPage, ACountTypedAndTypedBackLeavesTheAnchorsWhereThePageShowsThem) {
    main->mnuExamples->arrayItem(fourHeadedStuds).click();
    visit("Anchor Layout");
    const auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    auto& anchors = kelvarin::projectData().AnchorData;
    const auto coordinates = [&] {
        std::vector<std::pair<float, float>> points;
        for (long i = 1; i <= anchors.NumAnchors; ++i)
            points.emplace_back(anchors.AnchorCoords.at(static_cast<std::size_t>(i)).X,
                                anchors.AnchorCoords.at(static_cast<std::size_t>(i)).Z);
        return points;
    };
    const auto shown = coordinates();
    ASSERT_EQ(shown, (std::vector<std::pair<float, float>>{{-3, 3}, {3, 3}, {-3, -3}, {3, -3}}));

    platform::ComboBox& count = *page->cboNumAnchors[0];
    for (const char* typed : {"3", "2"}) {
        testsupport::clickOn(*count.lineEdit());
        QTest::keyClick(count.lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(count.lineEdit(), typed);
        testsupport::keyToFocus(Qt::Key_Tab);
        EXPECT_EQ(count.Text(), typed);
    }
    EXPECT_EQ(anchors.NumAnchors, 4);
    EXPECT_EQ(coordinates(), shown);

    visit("Load Cases");
    EXPECT_EQ(coordinates(), shown);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagTrue);
}

// A new project, Anchor Layout, an anchor chosen and each pattern clicked in turn as a person
// chooses it, its inputs typed key by key: the ANCHOR PATTERN buttons show the pattern the
// design has, the one chosen, at once, after its inputs and after the page is visited again.
TEST_F(AnchorLayoutPage, ThePatternButtonsShowThePatternChosenInANewProject) {
    main->mnuExamples->arrayItem(fourHeadedStuds).click();
    visit("Anchor Layout");
    shell.prompts.answer(platform::MsgResult::No); // not saved
    main->mnuFileNew->click();
    visit("Anchor Layout");
    auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    const auto expectShown = [&](int chosen, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(kelvarin::projectData().AnchorData.AnchorPattern, chosen);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(page->optAnchorPattern[static_cast<std::size_t>(i)]->isChecked(), i == chosen)
                << "button " << i;
    };
    expectShown(0, "new project");
    testsupport::clickOn(*page->optAnchorPattern[1]);
    expectShown(1, "circular clicked");
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorInput-circular-chosen.png"));
    anchorlayouttest::chooseAnchor(*page, 0, 1);
    expectShown(1, "anchor chosen");
    testsupport::typeThenTab(*page->cboNumAnchors[2], "6");
    testsupport::typeThenTab(*page->txtRadiusToAnchors, "6");
    testsupport::typeThenTab(*page->cboEmbedmentDepth, "8");
    expectShown(1, "circle typed");
    visit("Anchor Parameters");
    visit("Anchor Layout");
    page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    expectShown(1, "visited again");
    testsupport::clickOn(*page->optAnchorPattern[0]);
    expectShown(0, "rectangular clicked");
    for (auto* count : {page->cboNumAnchors[0], page->cboNumAnchors[1]})
        testsupport::typeThenTab(*count, "2");
    expectShown(0, "grid typed");
    testsupport::clickOn(*page->optAnchorPattern[2]);
    expectShown(2, "modify clicked");
}

// File > New, a 60 x 60 x 24 in footing, the "3/4 in. F1554 Gr. 36 Bolt", Headed Bolt and Solid
// Pattern clicked, then a click on "Rectangular", the pattern already chosen: it stays shown as
// chosen, and so do the solid pattern and the design's anchors (before, none of the three
// ANCHOR PATTERN buttons showed as chosen until the page was left and shown again).
TEST_F(AnchorLayoutPage, AClickOnTheChosenPatternKeepsItShownAsChosen) {
    main->mnuFileNew->click();
    auto& concrete = kelvarin::projectData().AnchorData.Concrete;
    kelvarin::projectData().MemberData.MemberType = "Footing";
    concrete.Width = concrete.Length = 60;
    concrete.Height = 24;
    visit("Anchor Layout");
    auto page = anchorLayoutPage();
    ASSERT_TRUE(page && page->isLoaded());
    anchorlayouttest::chooseAnchor(*page, 0, 2);
    testsupport::clickOn(*page->optType[0]);
    testsupport::clickOn(*page->optRectPattern[1]);
    const std::int16_t anchors = kelvarin::projectData().AnchorData.NumAnchors;
    testsupport::clickOn(*page->optAnchorPattern[0]);
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(page->optAnchorPattern[static_cast<std::size_t>(i)]->isChecked(), i == 0)
            << "button " << i;
    EXPECT_TRUE(page->optRectPattern[1]->isChecked());
    EXPECT_EQ(kelvarin::projectData().AnchorData.AnchorPattern, 0);
    EXPECT_EQ(kelvarin::projectData().AnchorData.NumAnchors, anchors);
}

// The anchors' marks on the Anchor Layout page's plan (its filled circles), and the anchors' rows
// of the page's coordinates grid, as "x, z".
std::vector<std::string> planMarks(const kelvarin::input::frmAnchorInput& page) {
    std::vector<std::string> marks;
    for (const auto& item : page.Picture1->displayList())
        if (item.kind == platform::DrawnKind::Circle && item.fill)
            marks.push_back(platform::formatNumber(item.x1, "0.00") + ", " +
                            platform::formatNumber(item.y1, "0.00"));
    return marks;
}
std::vector<std::string> coordinateRows(const kelvarin::input::frmAnchorInput& page, int anchors) {
    constexpr int titleRows = 3, xColumn = 6, zColumn = 7;
    std::vector<std::string> rows;
    for (int row = titleRows + 1; row <= titleRows + anchors; ++row)
        rows.push_back(page.vaSpread1->Text(xColumn, row) + ", " +
                       page.vaSpread1->Text(zColumn, row));
    return rows;
}

// Four anchors typed off a 2 x 2 grid as a user layout, the file holding no bolt circle (no
// count, no radius), opened; on Anchor Layout "Circular" clicked and the question about the typed
// coordinates answered Yes. The circle takes the four anchors, which the design holds at the
// centre until the radius is given: the plan draws them there and the coordinates list them there
// (the plan kept drawing the typed anchors). The count box reads 4, the circle's count: the design
// kept a count of 0 beside its four anchors, and once a radius was typed the run worked a
// moment's anchor tension 4 M / (n D) with n = 0 and dropped it (a tension ratio of 0.034 for
// 0.952 under Mz 20 kip-ft). The radius typed, 9 in, the plan and the coordinates follow the
// circle: anchor k at 9 (cos, sin) of (k - 1) x 90 degrees.
TEST_F(AnchorLayoutPage, CircularClickedOnAUserLayoutWithoutACircleShowsWhatTheDesignHolds) {
    largedesigns::write(largedesigns::userLayoutOf(2, 2));
    auto& a = kelvarin::projectData().AnchorData;
    a.BoltCircleDiameter = 0;
    a.CircularAnchorCount = 0;
    a.AnchorCoordsEdited = kelvarin::flagTrue;
    auto page = savedOpenedAndShown();
    ASSERT_TRUE(page && page->isLoaded());
    // The typed anchors, 1.5 in at most off the grid's -3 and +3.
    ASSERT_EQ(planMarks(*page).size(), 4u);
    EXPECT_NE(planMarks(*page)[0], "0.00, 0.00");

    shell.messages.clear();
    shell.prompts.answer(platform::MsgResult::Yes);
    shelltest::clickChoice(*page->optAnchorPattern[1]);
    QCoreApplication::processEvents();
    ASSERT_EQ(shell.messages.size(), 1u); // the question about the typed coordinates
    const std::vector<std::string> centre(4, "0.00, 0.00");
    EXPECT_EQ(planMarks(*page), centre);
    EXPECT_EQ(coordinateRows(*page, 4), std::vector<std::string>(4, "0.0, 0.0"));
    EXPECT_EQ(page->cboNumAnchors[2]->Text(), "4");
    EXPECT_EQ(a.NumAnchors, 4);
    EXPECT_EQ(a.CircularAnchorCount, 4);

    testsupport::typeThenTab(*page->txtRadiusToAnchors, "9");
    EXPECT_EQ(planMarks(*page),
              (std::vector<std::string>{"9.00, 0.00", "0.00, 9.00", "-9.00, 0.00", "0.00, -9.00"}));
    EXPECT_EQ(coordinateRows(*page, 4),
              (std::vector<std::string>{"9.0, 0.0", "0.0, 9.0", "-9.0, 0.0", "0.0, -9.0"}));
    EXPECT_EQ(a.CircularAnchorCount, 4);
    EXPECT_EQ(shell.messages.size(), 1u);
}

// Five bolts typed as a user layout with embedments of their own (5, 5, 7, 9 and 9 in), the file
// holding no grid (no counts, no spacings), opened; on Anchor Layout "Rectangular" clicked and
// the question about the typed coordinates answered Yes. The grid takes the five anchors as one
// row along X, as a bolt circle so chosen takes them as its count: the count boxes read 5 and 1
// and the design holds them at the centre until the spacing is given, where the plan and the
// coordinates show them (the boxes read 0 and 0 beside the five typed anchors, and Run refused
// "Anchor Properties" without naming a box). Run names the spacing's box; 6 in typed there: the
// row at X = -12, -6, 0, 6 and 12 (2 x 6 either side of the middle anchor), and Run takes it.
TEST_F(AnchorLayoutPage, RectangularClickedOnAUserLayoutWithoutAGridShowsWhatTheDesignHolds) {
    auto c = resultfixtures::castInGrid();
    c.pattern = 2;
    c.width = c.length = 48;
    c.anchors = {{-6, -6}, {6, -6}, {0, 0}, {-6, 6}, {6, 6}};
    largedesigns::write(c);
    auto& a = kelvarin::projectData().AnchorData;
    a.AnchorsAlongX = a.AnchorsAlongZ = 0;
    a.SpacingX = a.SpacingZ = 0;
    a.AnchorCoordsEdited = kelvarin::flagTrue;
    a.UseDefaultEmbedment = 0;
    const float embedments[] = {5, 5, 7, 9, 9};
    for (std::size_t i = 1; i <= 5; ++i)
        a.Anchors[i].Embedment = a.Anchors[i].DefaultEmbedment = embedments[i - 1];
    auto page = savedOpenedAndShown();
    ASSERT_TRUE(page && page->isLoaded());
    ASSERT_EQ(planMarks(*page).size(), 5u);

    shell.messages.clear();
    shell.prompts.answer(platform::MsgResult::Yes);
    shelltest::clickChoice(*page->optAnchorPattern[0]);
    QCoreApplication::processEvents();
    // The question, then the embedments of their own that anchor 1's 5 in replaces.
    ASSERT_EQ(shell.messages.size(), 2u);
    EXPECT_NE(shell.messages[1].find("\"Embedment Depth\" of anchors 4 and 5: 9 (now 5)"),
              std::string::npos)
        << shell.messages[1];
    EXPECT_EQ(page->cboNumAnchors[0]->Text(), "5");
    EXPECT_EQ(page->cboNumAnchors[1]->Text(), "1");
    EXPECT_EQ(a.NumAnchors, 5);
    EXPECT_EQ(a.AnchorsAlongX, 5);
    EXPECT_EQ(a.AnchorsAlongZ, 1);
    EXPECT_EQ(planMarks(*page), std::vector<std::string>(5, "0.00, 0.00"));
    EXPECT_EQ(coordinateRows(*page, 5), std::vector<std::string>(5, "0.0, 0.0"));
    main->resize(1400, 1000); // the whole page in the picture
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        testsupport::saveWindowPicture(*main, "frmAnchorInput-rectangular-on-a-user-layout.png"));

    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages, std::vector<std::string>{
                                  "The following input is incomplete: \r\n     \u2022 Anchor "
                                  "Spacing X-Dir of the grid in Anchor Layout dialog\r\n\r\nAll "
                                  "input fields must be completed before performing the "
                                  "analysis."});

    visit("Anchor Layout");
    page = anchorLayoutPage();
    testsupport::typeThenTab(*page->cboSpacing[0], "6");
    EXPECT_EQ(planMarks(*page),
              (std::vector<std::string>{"-12.00, 0.00", "-6.00, 0.00", "0.00, 0.00", "6.00, 0.00",
                                        "12.00, 0.00"}));
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, kelvarin::flagTrue);
}
