// The report layout dialog run modally from the report object, offscreen: its layout and lists,
// moving sections between the lists and the flags they set, a workbook (read back from the saved
// file) and an HTML report made through it with the plan picture and the project path, and every
// way of closing it without a report.

#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/workbook/workbook.h"
#include "report/frame/report.h"
#include "report/frame/viewer.h"
#include "report/frame/windows/dlganchorreport.h"
#include "report/frame/windows/frmbrowser.h"
#include "report/frame/windows/report_windows.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "tests/report/frame/report_test_support.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"
#include "tests/support/web_page.h"
#include "tests/support/window_picture.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using reporttest::flagsOf;
using reporttest::ListedWriter;
using reporttest::ListedWriters;

// The rows are read by index from 0 up, so the vector keeps the list's order and the tests compare
// whole lists, including the three leading spaces that set a section apart from a heading. An
// empty list gives an empty vector.
std::vector<std::string> textsOf(const platform::ListBox& list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list.ListCount(); ++i)
        texts.push_back(list.List(i));
    return texts;
}

// Selects the entries of these texts, and only them, as a Ctrl-click would.
void select(platform::ListBox& list, const std::vector<std::string>& texts) {
    // Rows can stay selected after a move, as headings do, so without this the next click would
    // act on the old rows together with the new ones.
    list.clearSelection();
    // A text that no row has is passed over without an error, and the leading spaces count in the
    // match. A misspelt entry therefore shows only in the list or flag checks that follow the
    // click.
    for (int i = 0; i < list.ListCount(); ++i)
        for (const std::string& t : texts)
            if (list.List(i) == t)
                list.setSelected(i, true);
}

// The report viewer window left open beside the program, if any.
frmBrowser* openViewer() {
    // A viewer that exists but is hidden counts as not open. The pointer returned is a borrowed
    // one; the caller must not delete it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* viewer = dynamic_cast<frmBrowser*>(w); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

// A new fixture object is built for each test, so the engine, the report and the responder start
// fresh. A test fills `main` or changes `report` first and then calls runDialog, which opens the
// dialog, lets the test's function act as the person and returns the kind of report chosen.
class LayoutDialog : public ::testing::Test {
protected:
    void SetUp() override {
        installReportViewer();
        installReportLayoutDialog();
        // The report is given the fixture's own `main`, so anchors and loads that a test adds
        // after SetUp still reach the report.
        report.setPier(main);
        report.setDesignCode("ACI 318 - 2008");
        report.ProjectName = "Pier P-4";
        report.SavePath = planPicturePath();
        report.DesignFilePath = "/projects/pier.cvk";
        QImage plan(120, 80, QImage::Format_RGB888);
        plan.fill(Qt::white);
        // The format is named, so the file is a BMP whatever its extension. A failure here is
        // fatal in SetUp, and the test body is then not run.
        ASSERT_TRUE(plan.save(QString::fromStdString(planPicturePath()), "BMP"));
    }

    // Opens the dialog from the report object; `person` works in it while it is shown.
    cvReportType runDialog(const std::function<void(dlgAnchorReport&)>& person,
                           cvReportType kind = cvReportType::enExcelReport) {
        // The answer has to be registered before the dialog is shown, because the modal call below
        // comes back only after the dialog is done. The references captured here stay valid for
        // that reason too.
        person_.answerModal([&](QWidget& window) {
            // The pointer form of the cast gives null for another kind of window instead of
            // throwing. The failed assertion then leaves only this lambda, and `stillOpen` keeps
            // its value.
            auto* dialog = dynamic_cast<dlgAnchorReport*>(&window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isVisible());
            person(*dialog);
            // Read straight after the person's last step, so false means that this step itself
            // closed the dialog.
            stillOpen = dialog->isVisible();
        });
        // The dialog writes its choice back into `kind`: a test that passes in the workbook kind
        // and clicks the HTML button gets enHTMLReport from the return below.
        report.ShowReportLayoutDialog(kind);
        return kind;
    }

    std::shared_ptr<grendolt::Main> main = std::make_shared<grendolt::Main>();
    clsReport report;
    testsupport::Responder person_;
    // Starts as true so that a test expecting a closed dialog fails if the dialog never came up.
    bool stillOpen = true;
};

TEST_F(LayoutDialog, OpensWithTheEditionsSectionsAndTheWorkbookChosen) {
    // Replaces the 2008 edition set in SetUp, before the dialog fills its lists from it.
    report.setDesignCode("ACI 318 - 2005");
    const cvReportType kind = runDialog([](dlgAnchorReport& d) {
        EXPECT_EQ(d.Caption(), "Kelvarin - Report");
        EXPECT_EQ(d.Label1[0]->Caption(), "Available Sections");
        EXPECT_EQ(d.Label1[1]->Caption(), "Included Sections");
        EXPECT_EQ(d.Label1[0]->ForeColor(), platform::rgb(0, 0, 192));
        EXPECT_EQ(textsOf(*d.lstReport[0]),
                  (std::vector<std::string>{
                      "General Input", "   Project Information", "   Anchor Properties",
                      "   Pier Properties", "Loads & Load Combinations", "   Applied Loads",
                      "   Factored Load Combinations", "Results", "   Individual Anchor Capacities",
                      "   Group Anchor Capacity", "   Ultimate Group Anchor Strength"}));
        // The codes match the texts above row for row. Each of the three headings has 0, and
        // Project Information has 12 although it is the second row, so this list does not open in
        // code order. Codes 5 and 13, the unfactored combinations and the allowable strength, are
        // missing under this edition and present under 2008 in the next test.
        EXPECT_EQ(d.codesOf(0), (std::vector<int>{0, 12, 2, 3, 0, 4, 6, 0, 7, 8, 14}));
        EXPECT_EQ(d.lstReport[1]->ListCount(), 0);
        for (platform::ListBox* list : d.lstReport)
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        EXPECT_EQ(d.tbrReport->keys(), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(d.tbrReport->tooltip("1"), "Generate report in Microsoft Excel");
        EXPECT_EQ(d.tbrReport->tooltip("2"), "Generate HTML report");
        EXPECT_TRUE(d.tbrReport->buttonChecked("1"));
        EXPECT_FALSE(d.tbrReport->buttonChecked("2"));
        EXPECT_EQ(d.imlToolbarIcons.indexOf("EXCEL2"), 1);
        EXPECT_EQ(d.imlToolbarIcons.indexOf("IEXPLORE13"), 2);
        EXPECT_EQ(d.cmdMove[0]->text(), "Add >>");
        EXPECT_EQ(d.cmdMove[1]->text(), "<< Remove");
        EXPECT_TRUE(d.CancelButton->Cancel());
        EXPECT_FALSE(d.OKButton->Cancel());
        // Placed in twips as designed (15 to the pixel).
        EXPECT_EQ(d.OKButton->geometry(), QRect(308, 340, 81, 25));
        EXPECT_EQ(d.lstReport[1]->geometry(), QRect(300, 68, 185, 251));
        EXPECT_TRUE(testsupport::saveWindowPicture(d, "dlgAnchorReport.png"));
        d.CancelButton->click();
    });
    EXPECT_EQ(kind, cvReportType::enExcelReport);
    EXPECT_FALSE(stillOpen);
}

TEST_F(LayoutDialog, MovesOnlySectionsAndKeepsTheIncludedListInCodeOrder) {
    // In place before the dialog opens, so that the flags the report hands on after OK can be read
    // back through lastOne.
    ListedWriters writers;
    runDialog([](dlgAnchorReport& d) {
        platform::ListBox& available = *d.lstReport[0];
        platform::ListBox& included = *d.lstReport[1];
        // A heading selected with sections stays where it is, still selected.
        select(available,
               {"General Input", "   Anchor Properties", "   Group Anchor Capacity",
                "   Ultimate Group Anchor Strength", "   Allowable Group Anchor Strength"});
        d.cmdMove[0]->click();
        // Five rows were selected and four arrive: the heading's 0 is not among them.
        EXPECT_EQ(d.codesOf(1), (std::vector<int>{2, 8, 13, 14}));
        EXPECT_EQ(d.codesOf(0), (std::vector<int>{0, 12, 3, 0, 4, 5, 6, 0, 7}));
        EXPECT_TRUE(available.Selected(0));
        EXPECT_EQ(included.selectedItems().size(), 0); // moved entries arrive unselected

        // Project Information (12) lands after the group capacity (8), before 13 and 14.
        select(available, {"   Project Information"});
        d.cmdMove[0]->click();
        EXPECT_EQ(textsOf(included),
                  (std::vector<std::string>{
                      "   Anchor Properties", "   Group Anchor Capacity", "   Project Information",
                      "   Allowable Group Anchor Strength", "   Ultimate Group Anchor Strength"}));

        // Sent back while the allowable strength (13) is listed, Project Information lands
        // directly above it, under "Results": before the first equal or greater code from the top.
        select(included, {"   Allowable Group Anchor Strength"});
        // At this point the Available codes are 0, 3, 0, 4, 5, 6, 0, 7. None is 13 or more, so 13
        // goes to the end; 12 then stops in front of it and does not return to the second row,
        // where it began.
        d.cmdMove[1]->click();
        select(included, {"   Project Information"});
        d.cmdMove[1]->click();
        EXPECT_EQ(textsOf(available),
                  (std::vector<std::string>{
                      "General Input", "   Pier Properties", "Loads & Load Combinations",
                      "   Applied Loads", "   Unfactored Load Combinations",
                      "   Factored Load Combinations", "Results", "   Individual Anchor Capacities",
                      "   Project Information", "   Allowable Group Anchor Strength"}));
        EXPECT_EQ(d.codesOf(1), (std::vector<int>{2, 8, 14}));
        // Only headings selected: nothing moves.
        select(available, {"Results", "General Input"});
        d.cmdMove[0]->click();
        EXPECT_EQ(d.codesOf(1), (std::vector<int>{2, 8, 14}));
        d.OKButton->click();
    });
    // lastOne is an optional, and this check must come before it is dereferenced below.
    ASSERT_TRUE(ListedWriter::lastOne().has_value());
    // Included sections on, available ones off; 1, 9, 10 and 11 keep the workbook's start.
    const std::array<bool, 14> flags = {true, true, false, false, false, false, false,
                                        true, true, true,  true,  false, false, true};
    // Element i stands for section code i + 1. Codes 2, 8 and 14 are still included, so indexes 1,
    // 7 and 13 are true; codes 12 and 13 were sent back, so indexes 11 and 12 are false.
    EXPECT_EQ(flagsOf(*ListedWriter::lastOne()), flags);
}

TEST_F(LayoutDialog, RestoreDefaultIncludesEverySection) {
    ListedWriters writers;
    runDialog([](dlgAnchorReport& d) {
        // One section is moved by hand first, so the default button starts from a partly filled
        // list and must not list code 4 twice.
        select(*d.lstReport[0], {"   Applied Loads"});
        d.cmdMove[0]->click();
        d.cmdDefault->click();
        EXPECT_EQ(d.codesOf(0), (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(d.codesOf(1), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 12, 13, 14}));
        EXPECT_TRUE(testsupport::saveWindowPicture(d, "dlgAnchorReport-default.png"));
        d.OKButton->click();
    });
    ASSERT_TRUE(ListedWriter::lastOne().has_value());
    // The ten listed sections give ten of these flags; the other four are codes 1, 9, 10 and 11,
    // which have no row in either list.
    const std::array<bool, 14> all = {true, true, true, true, true, true, true,
                                      true, true, true, true, true, true, true};
    EXPECT_EQ(flagsOf(*ListedWriter::lastOne()), all);
}

// The workbook as saved: the plan picture embedded, the project file in the header, and the
// sections of the lists, also when the caller asked for the summary kind.
TEST_F(LayoutDialog, AWorkbookMadeThroughTheDialogHasThePlanAndTheProjectPath) {
    std::vector<fs::path> opened;
    platform::WorkbookServices services;
    // Records the file instead of opening it. The lambda refers to the local `opened`, so it must
    // not stay installed after this test.
    services.open = [&](const fs::path& file) { opened.push_back(file); };
    platform::setWorkbookServices(services);
    grendolt::fixtures::fourAnchorPedestal(*main);
    main->AppliedLoads->Add(1, -10, 1.5f, 0, 0, 0, "Dead");
    const cvReportType kind = runDialog(
        [](dlgAnchorReport& d) {
            select(*d.lstReport[0],
                   {"   Project Information", "   Pier Properties", "   Applied Loads"});
            d.cmdMove[0]->click();
            d.OKButton->click();
        },
        cvReportType::enSummaryReport);
    // Takes the recording lambda out again before `opened` goes out of scope.
    platform::setWorkbookServices({});
    // The kind comes back as the caller gave it, yet the sections follow the lists: the member
    // table checked below is one that a summary leaves out.
    EXPECT_EQ(kind, cvReportType::enSummaryReport);
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(person_.messages().empty());
    EXPECT_EQ(openViewer(), nullptr);
    // Must hold before front() is used, which is undefined on an empty vector.
    ASSERT_EQ(opened.size(), 1u);
    // Without overwrite_existing, a copy left by an earlier run would make copy_file throw.
    fs::copy_file(opened.front(), testsupport::testOutputDir() / "dlgAnchorReport-workbook.xlsx",
                  fs::copy_options::overwrite_existing);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("C5"), "/projects/pier.cvk");
    EXPECT_EQ(saved.text("A6"), "PROJECT INFORMATION");
    // Looks for the title anywhere in the workbook's shared strings, even inside a longer text. It
    // tells whether a title occurs, not in which cell.
    const auto has = [&](const char* title) {
        return saved.sharedStrings.find(title) != std::string::npos;
    };
    EXPECT_TRUE(has("Pier P-4"));
    // Included: the member (which a summary leaves out) and the applied loads.
    EXPECT_TRUE(has("CONCRETE MEMBER PROPERTIES"));
    EXPECT_TRUE(has("APPLIED LOADS"));
    // Left in the Available list: the anchors and the factored combinations.
    EXPECT_FALSE(has("ANCHOR INFORMATION"));
    EXPECT_FALSE(has("FACTORED LOAD COMBINATIONS"));
    // An .xlsx file is a zip package that keeps pictures in drawing parts. This shows that a
    // drawing was saved, not what it looks like.
    const auto parts = xlsxtest::zipMembers(opened.front());
    EXPECT_NE(std::find(parts.begin(), parts.end(), "xl/drawings/drawing1.xml"), parts.end());
}

TEST_F(LayoutDialog, AnHtmlReportMadeThroughTheDialogIsWrittenBesideThePlanAndShown) {
    // Held for the whole test, so the date is fixed while the report is written.
    reporttest::FixedReportDate date;
    const cvReportType kind = runDialog([](dlgAnchorReport& d) {
        d.tbrReport->click("2");
        EXPECT_TRUE(d.tbrReport->buttonChecked("2"));
        EXPECT_FALSE(d.tbrReport->buttonChecked("1"));
        select(*d.lstReport[0], {"   Project Information", "   Applied Loads"});
        d.cmdMove[0]->click();
        d.OKButton->click();
    });
    EXPECT_EQ(kind, cvReportType::enHTMLReport);
    EXPECT_TRUE(person_.messages().empty());
    // Beside the plan picture, which stays as it was.
    ASSERT_TRUE(fs::exists(htmlReportPath()));
    EXPECT_EQ(fs::path(htmlReportPath()).parent_path(), fs::path(planPicturePath()).parent_path());
    // The picture is loaded again from disk; a file overwritten by the HTML text would give a null
    // image.
    EXPECT_FALSE(QImage(QString::fromStdString(planPicturePath())).isNull());
    const std::string page = reporttest::readFile(htmlReportPath());
    const auto sections = reporttest::anchorNames(page);
    for (const char* shown : {"PROJECT INFORMATION", "APPLIED LOAD CASES"})
        EXPECT_TRUE(sections.count(shown)) << shown;
    for (const char* left : {"PIER INFORMATION", "ANCHOR PROPERTIES", "ULTIMATE LOAD COMBINATIONS",
                             "CAPACITIES", "INTERACTION RATIOS"})
        EXPECT_FALSE(sections.count(left)) << left;
    EXPECT_NE(page.find("Pier P-4"), std::string::npos);
    // The viewer opens beside the program, not modally.
    frmBrowser* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->StartingAddress(), htmlReportPath());
    // The window takes its caption from the page's title, so the page must be in before the
    // caption is checked.
    ASSERT_TRUE(testsupport::waitForPage(*viewer->brwWebBrowser));
    EXPECT_EQ(viewer->windowTitle(), "Corvalin Kelvarin Report");
    // The responder's record covers the windows run modally, the layout dialog among them. The
    // viewer's absence from it shows that it was opened modeless.
    for (const auto& asked : person_.asked())
        EXPECT_NE(asked.window, viewer);
}

TEST_F(LayoutDialog, HtmlThenCancelEscapeOrTheCloseBoxMakesNoReport) {
    // Each entry pairs a name for the failure messages with one way of closing; the loop runs the
    // same steps and checks for each.
    const std::pair<const char*, std::function<void(dlgAnchorReport&)>> closings[] = {
        {"Cancel", [](dlgAnchorReport& d) { d.CancelButton->click(); }},
        {"Escape",
         [](dlgAnchorReport& d) {
             // A widget gets the keyboard focus only in an active window, so the dialog is
             // activated and waited for before the key is sent.
             QApplication::setActiveWindow(&d);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
             d.lstReport[0]->setFocus();
             // The key goes to the list and not to a button, so Escape has to work from wherever
             // the focus is inside the dialog.
             QTest::keyClick(d.lstReport[0], Qt::Key_Escape);
         }},
        {"close box", [](dlgAnchorReport& d) { d.close(); }},
    };
    for (const auto& [name, close] : closings) {
        SCOPED_TRACE(name);
        // Made anew on each pass, so that what one way of closing asked for is not counted against
        // the next.
        ListedWriters writers;
        bool closed = false;
        const cvReportType kind = runDialog([&](dlgAnchorReport& d) {
            d.tbrReport->click("2");
            select(*d.lstReport[0], {"   Applied Loads"});
            d.cmdMove[0]->click();
            close(d);
            // Read inside the callback, while the dialog is sure to exist. A dialog that was only
            // hidden but still loaded does not count as closed.
            closed = !d.isVisible() && !d.isLoaded();
        });
        EXPECT_TRUE(closed);
        // The clicked button's kind is returned even though the dialog was cancelled, so the kind
        // alone does not tell a caller whether a report was made.
        EXPECT_EQ(kind, cvReportType::enHTMLReport);
        EXPECT_TRUE(writers.asked.empty());
        // This check and the next also depend on the test starting with no HTML report in the
        // folder and no visible viewer left by another test.
        EXPECT_FALSE(fs::exists(htmlReportPath()));
        EXPECT_EQ(openViewer(), nullptr);
    }
}

} // namespace
} // namespace vantrel
