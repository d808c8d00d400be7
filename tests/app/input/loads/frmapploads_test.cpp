/*
 * Drives the load case grid as a person would, with clicks, keystrokes, pop-up entries and the
 * clipboard, and compares the grid, the design record, the change flag and the messages
 * afterwards. The fixture owns the project that the page edits, while the change flag lives in the
 * program-wide state that SetUp renews. Record values are set before show(), which is when the
 * page reads them into its grid. Answers to questions are queued on the fake shell ahead of the
 * action that asks them, because that action runs to its end inside one call.
 */
#include "app/input/loads/frmapploads.h"

#include "app/data/program_state.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "platform/grid/grid.h"
#include "platform/picture/picture.h"
#include "qt_application.h"
#include "testsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <gtest/gtest.h>

using namespace kelvarin;
using kelvarin::input::frmAppLoads;
using platform::Block;
using platform::MsgResult;

namespace {

// The row of the current case is painted in the first colour across its value columns, the other
// rows in the second.
constexpr platform::OleColour highlight = platform::rgb(0, 225, 225);
constexpr platform::OleColour white = platform::rgb(255, 255, 255);

class LoadCasesPage : public ::testing::Test {
protected:
    // The project the windows are built on, apart from the program's own.
    kelvarin::ProjectData project;

    // Runs after the members are constructed, so the page is built on a still empty project and
    // meets these values when it is shown.
    void SetUp() override {
        testsupport::freshProgram();
        auto& designs = project.Designs;
        // Designs are counted from 1: one design needs two items, and item 0 stays unused. Load
        // cases, combinations and their factors are laid out the same way.
        designs.Count = 1;
        designs.Items.resize(2);
        auto& concrete = project.AnchorData.Concrete;
        concrete.Width = 24, concrete.Length = 30, concrete.Height = 36;
        project.MemberData.MemberType = "Pedestal";
    }

    // The reference points into a vector, so it must not be kept across a resize of Designs.Items.
    DesignRecord& rec() { return project.Designs.Items[1]; }
    // Read from the program state, not from the project member above, although both belong to what
    // the page works on.
    std::int16_t changed() const { return programState().ProjectChanged; }

    // Four cases with values and two combinations in each list, factor i of combination j
    // being 10 j + i (plus 100 in the factored list).
    void fourCases() {
        const char* names[] = {"Dead", "Live", "Wind", "Earthquake"};
        rec().LoadCaseCount = 4;
        rec().LoadCases.resize(5);
        for (int i = 1; i <= 4; ++i) {
            auto& c = rec().LoadCases[i];
            c.Name = names[i - 1];
            // The axial load, 10 to 40, tells which case a row or record entry came from once
            // cases have moved; the other four loads are alike in all cases.
            c.Axial = 10.0f * i, c.ShearX = 1, c.ShearZ = 2, c.MomentX = 3, c.MomentZ = 4;
        }
        // Appends to the factor vectors, so it relies on the combinations being new and empty.
        // With base 100, combination 2 becomes 120, 121, 122, 123, 124, where 120 sits in the
        // unused slot 0.
        auto combs = [](std::int16_t& count, std::vector<LoadCombinationRecord>& list, int base) {
            count = 2;
            list.resize(3);
            for (int j = 1; j <= 2; ++j)
                for (int i = 0; i <= 4; ++i)
                    list[j].Factors.push_back(static_cast<float>(base + 10 * j + i));
        };
        combs(rec().UnfactoredCombCount, rec().UnfactoredCombs, 0);
        combs(rec().UltimateCombCount, rec().UltimateCombs, 100);
    }
    // Drops slot 0 and takes as many factors as there are cases now: 11, 12, 13, 14 for the first
    // unfactored combination. The vector must hold at least LoadCaseCount + 1 entries.
    std::vector<float> factors(const LoadCombinationRecord& c) {
        return {c.Factors.begin() + 1, c.Factors.begin() + rec().LoadCaseCount + 1};
    }
    std::vector<std::string> names() {
        std::vector<std::string> n;
        for (int i = 1; i <= rec().LoadCaseCount; ++i)
            n.push_back(rec().LoadCases[i].Name);
        return n;
    }
    // The page shown, as the explorer shows it.
    void show() {
        page.resize(520, 530);
        page.Show();
    }
    // Chooses a pop-up entry as the person does: a right click on the grid, then the entry;
    // the answers to its questions are scripted after it.
    void popup(const std::string& entry, const std::function<void()>& answers = {}) {
        // Queued first because the pop-up is the first thing the right click asks; names and
        // confirmations come after it in the same queue.
        shell.prompts.answerPopup(entry);
        if (answers)
            answers();
        // Passes the active row, so a test picks the case to work on with setActiveCell before it
        // calls popup.
        page.vaSpread1_RightClick(1, page.vaSpread1->ActiveRow());
    }
    QLineEdit* startEdit(int col, int row) {
        // Qt deletes a closed editor later, from the event loop. Until then it is still a child of
        // the viewport, and findChild below could return it instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // closed editors
        page.vaSpread1->setActiveCell(col, row);
        page.vaSpread1->setEditMode(true);
        // Null when no editor opened, which is why callers assert on the result before typing.
        return page.vaSpread1->viewport()->findChild<QLineEdit*>();
    }

    // Declared before the page, so it is in place while the page is constructed and outlives it,
    // members being destroyed in reverse order.
    testsupport::FakeShell shell;
    frmAppLoads page{project};
};

} // namespace

// The design starts with a count of 0. Showing the page writes the four default cases into the
// record itself, not just into the grid.
TEST_F(LoadCasesPage, ADesignWithoutCasesGetsTheFourDefaults) {
    show();
    auto& g = *page.vaSpread1;
    EXPECT_EQ(page.Caption(), "Load Cases");
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.MaxCols(), 5);
    EXPECT_EQ(g.VisibleRows(), 6);
    EXPECT_EQ(g.Text(0, 4), "Earthquake");
    EXPECT_EQ(g.Text(1, 1), ""); // filled at the next read-back
    EXPECT_TRUE(g.Bold(0, 2));
    EXPECT_TRUE(g.Bold(3, 0));
    // The carriage return splits the caption from its unit. The input units are left at their
    // default here, which gives kips.
    EXPECT_EQ(g.Text(1, 0), "Axial \rKips");
    EXPECT_EQ(rec().LoadCaseCount, 4);
    EXPECT_EQ(names(), (std::vector<std::string>{"Dead", "Live", "Wind", "Earthquake"}));
    EXPECT_EQ(rec().LoadCases[3].MomentX, 0.0f);
    // The defaults are not an edit of the person's.
    EXPECT_EQ(changed(), 0);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
    // Row 1 is highlighted and its sketch drawn.
    EXPECT_EQ(g.BackColor(1, 1), highlight);
    EXPECT_EQ(g.BackColor(5, 1), highlight);
    EXPECT_EQ(g.BackColor(1, 2), white);
    EXPECT_FALSE(page.picLoadCase->displayList().empty());
}

TEST_F(LoadCasesPage, TheGridShowsTheRecordInItsColumnOrder) {
    fourCases();
    rec().Settings.InputUnits = 2;
    auto& c = rec().LoadCases[2];
    // Five different values, so that two swapped columns would show. The grid order is not the
    // record order: the moment about Z, -5.25, stands in column 3, ahead of the shear in Z in
    // column 4.
    c.Axial = 1.5f, c.ShearX = 2, c.ShearZ = 3, c.MomentX = 4, c.MomentZ = -5.25f;
    show();
    auto& g = *page.vaSpread1;
    EXPECT_EQ(g.Text(1, 0), "Axial \rkN");
    EXPECT_EQ(g.Text(3, 0), "Mom about Z axis \rkN-m");
    EXPECT_EQ(g.Text(0, 2), "Live");
    EXPECT_EQ(g.Text(1, 2), "1.500");  // axial
    EXPECT_EQ(g.Text(2, 2), "2.000");  // shear in X
    EXPECT_EQ(g.Text(3, 2), "-5.250"); // moment about Z
    EXPECT_EQ(g.Text(4, 2), "3.000");  // shear in Z
    EXPECT_EQ(g.Text(5, 2), "4.000");  // moment about X
    EXPECT_FALSE(g.Bold(1, 2));

    // A click moves the highlight; the caption row changes nothing.
    page.vaSpread1_Click(2, 3);
    // The click was in column 2; column 4 is checked because the highlight covers the row, not the
    // clicked cell.
    EXPECT_EQ(g.BackColor(4, 3), highlight);
    EXPECT_EQ(g.BackColor(4, 1), white);
    page.vaSpread1_Click(2, 0);
    EXPECT_EQ(g.BackColor(4, 3), highlight);
    EXPECT_EQ(changed(), 0);
}

TEST_F(LoadCasesPage, TypingANegativeLoadStoresItAtEveryKeystroke) {
    fourCases();
    show();
    // Column 2 of row 3 is the shear in X of the third case, which starts at 1.
    auto* editor = startEdit(2, 3);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "-");
    // "-" is no number yet: skipped quietly, nothing stored.
    EXPECT_EQ(rec().LoadCases[3].ShearX, 1.0f);
    EXPECT_TRUE(shell.messages.empty());
    QTest::keyClicks(editor, "12.5");
    // The record follows the typing through -1 and -12 to -12.5 while the editor is still open.
    EXPECT_EQ(rec().LoadCases[3].ShearX, -12.5f);
    EXPECT_EQ(rec().LoadCases[2].Axial, 20.0f); // the other cases untouched
    EXPECT_EQ(changed(), flagTrue);
    // Typing may report more than once, so the number of reports is left open here, unlike in the
    // tests of single commands.
    EXPECT_GT(shell.resultsOutOfDate, 0);
    page.vaSpread1->setEditMode(false);
    EXPECT_EQ(page.vaSpread1->Text(2, 3), "-12.500");
    EXPECT_TRUE(shell.messages.empty());
    // Leaving the cell reads the grid back.
    QTest::keyClick(page.vaSpread1->viewport(), Qt::Key_Down);
    EXPECT_EQ(page.vaSpread1->ActiveRow(), 4);
    EXPECT_EQ(rec().LoadCases[3].ShearX, -12.5f);
}

TEST_F(LoadCasesPage, LeavingACellWithANonNumberIsRefused) {
    fourCases();
    show();
    // 42 digits lie beyond a 32-bit float, which would hold it as infinity ("INF").
    for (const char* text : {"-", ".", "-.", "999999999999999999999999999999999999999999"}) {
        // Emptied on every round, so that the count of one below belongs to the current text
        // alone.
        shell.messages.clear();
        auto* editor = startEdit(1, 2);
        ASSERT_NE(editor, nullptr);
        editor->clear();
        QTest::keyClicks(editor, "7"); // a number on the way is stored ...
        EXPECT_EQ(rec().LoadCases[2].Axial, 7.0f);
        editor->clear();
        // The first 38 nines still fit a float, whose limit is about 3.4e38; the 39th goes beyond
        // it. So the long text passes through valid numbers before the cell is refused.
        QTest::keyClicks(editor, text);
        page.vaSpread1->setEditMode(false);
        ASSERT_EQ(shell.messages.size(), 1u) << text;
        EXPECT_NE(shell.messages[0].find("is not a number"), std::string::npos);
        // ... and the refusal puts the record back to what the grid shows.
        EXPECT_EQ(page.vaSpread1->Text(1, 2), "20.000");
        EXPECT_EQ(rec().LoadCases[2].Axial, 20.0f);
        EXPECT_EQ(rec().LoadCases[1].Axial, 10.0f);
    }
}

// The sketch draws what is stored: a number typed digit by digit is drawn on the way, and once
// the cell refuses it (beyond a 32-bit float) the sketch is back to the stored case.
TEST_F(LoadCasesPage, ARefusedCellLeavesTheSketchDrawingTheStoredCase) {
    fourCases();
    show();
    ASSERT_TRUE(testsupport::activateWindow(page));
    auto& g = *page.vaSpread1;
    // Makes case 2 the current one, so the picture kept next shows the case that is about to be
    // edited.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, testsupport::cellCentre(g, 1, 2));
    const QImage stored = page.picLoadCase->image();
    testsupport::typeIntoCell(g, 1, 2, "123456789012345678901234567890123456789012345");
    // Without this check the comparison at the end would also pass if typing never redrew the
    // sketch.
    EXPECT_NE(page.picLoadCase->image(), stored) << "the typed number is drawn on the way";
    testsupport::keyToFocus(Qt::Key_Return);
    QApplication::processEvents(); // the editor is closed after the key
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("is not a number"), std::string::npos);
    EXPECT_EQ(rec().LoadCases[2].Axial, 20.0f);
    EXPECT_EQ(page.picLoadCase->image(), stored);
}

namespace {

// A message box as a real one shows itself: a window of its own that takes the focus while the
// person reads it, then the OK.
class FocusTakingMessages : public platform::Responder {
public:
    // Registers itself and keeps the responder that was in place, here the one the fixture works
    // with. The destructor puts that one back, so nested responders must end in reverse order of
    // their creation.
    FocusTakingMessages() : previous_(platform::setResponder(this)) { box_.resize(200, 80); }
    ~FocusTakingMessages() override { platform::setResponder(previous_); }

    // Called from inside the grid's handling of the refused cell, so the events set off here reach
    // the grid before it has finished with the edit.
    platform::DialogAnswer respond(const platform::DialogRequest& request) override {
        texts.push_back(request.text);
        // Its button holds the focus the moment the box is active, as a real box's does.
        box_.show();
        box_.setFocus();
        // This is the step that takes the focus from the cell's editor, which gets its focus-out
        // event while its text is still being judged.
        testsupport::activateWindow(box_);
        box_.hide();
        platform::DialogAnswer answer;
        answer.button = MsgResult::OK;
        return answer;
    }

    std::vector<std::string> texts;

private:
    // Declared before previous_, whose initialiser registers this object, so the box exists by the
    // time a request can arrive.
    QLineEdit box_;
    platform::Responder* previous_;
};

// At namespace scope because Qt's message handler is a plain function pointer and cannot carry a
// capture.
std::vector<std::string> toolkitWarnings;

// Replaces Qt's own output while installed, so messages of other types are dropped for that time.
void keepToolkitWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        toolkitWarnings.push_back(message.toStdString());
}

} // namespace

// A cell refused as the person clicks another cell: the message takes the focus from the cell's
// editor while the grid is still storing it. The edit ends once, by the grid, with no complaint
// from the toolkit about an editor closed twice, and the person's click lands.
TEST_F(LoadCasesPage, ACellRefusedWhileItsMessageHasTheFocusEndsItsEditOnce) {
    fourCases();
    show();
    ASSERT_TRUE(testsupport::activateWindow(page));
    auto& g = *page.vaSpread1;
    // Takes over from the fixture's shell until the end of the test, so the refusal is found in
    // messages.texts and not in shell.messages.
    FocusTakingMessages messages;
    toolkitWarnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(keepToolkitWarning);
    testsupport::typeIntoCell(g, 2, 2, "-");
    // The click on another cell ends the edit of "-", which brings up the message in the middle of
    // the mouse press.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, testsupport::cellCentre(g, 3, 3));
    QApplication::processEvents();
    // Put back before the first assertion that follows, since a failed ASSERT leaves the test at
    // once and would keep the handler installed for later tests.
    qInstallMessageHandler(before);
    ASSERT_EQ(messages.texts.size(), 1u);
    EXPECT_NE(messages.texts[0].find("is not a number"), std::string::npos);
    // Looks just for complaints that name closeEditor; other warnings of the platform do not fail
    // the test.
    for (const std::string& w : toolkitWarnings)
        EXPECT_EQ(w.find("closeEditor"), std::string::npos) << w;
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.ActiveRow(), 3);
    EXPECT_EQ(g.Text(2, 2), "1.000");
    EXPECT_EQ(rec().LoadCases[2].ShearX, 1.0f);
}

TEST_F(LoadCasesPage, ClearingACellAndLeavingItStoresZero) {
    fourCases();
    show();
    auto* editor = startEdit(5, 4);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Backspace);
    page.vaSpread1->setEditMode(false);
    QTest::keyClick(page.vaSpread1->viewport(), Qt::Key_Up);
    // An empty cell counts as zero, unlike "-" or ".", which are refused. The moment of 3 from
    // fourCases() gives way to 0.
    EXPECT_EQ(page.vaSpread1->Text(5, 4), "0.000");
    EXPECT_EQ(rec().LoadCases[4].MomentX, 0.0f);
}

TEST_F(LoadCasesPage, MovingBetweenCellsMarksTheResults) {
    fourCases();
    show();
    // Moving the active cell from code neither reads the grid back nor marks the project; the
    // single report below comes from the key.
    page.vaSpread1->setActiveCell(1, 1);
    QTest::keyClick(page.vaSpread1->viewport(), Qt::Key_Right);
    // Leaving a cell counts as a change even though no value differs: the axial load is still 10.
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
    EXPECT_EQ(rec().LoadCases[1].Axial, 10.0f);
}

TEST_F(LoadCasesPage, AddingACaseShiftsTheFactorsOfBothLists) {
    fourCases();
    show();
    // The new case takes the place of the active row, and that row and those below it move down:
    // Live goes from 2 to 3.
    page.vaSpread1->setActiveCell(1, 2);
    popup("Add Load Case", [&] { shell.prompts.answerInput("Snow"); });
    EXPECT_EQ(shell.prompts.asked().back().text, "Enter the New Load Case Name!");
    EXPECT_EQ(names(), (std::vector<std::string>{"Dead", "Snow", "Live", "Wind", "Earthquake"}));
    EXPECT_EQ(page.vaSpread1->MaxRows(), 5);
    EXPECT_EQ(page.vaSpread1->Text(0, 2), "Snow");
    EXPECT_EQ(page.vaSpread1->Text(1, 2), "0.000");
    EXPECT_EQ(page.vaSpread1->RowHeight(2), page.vaSpread1->RowHeight(1));
    EXPECT_EQ(rec().LoadCases[2].Axial, 0.0f);
    EXPECT_EQ(rec().LoadCases[3].Axial, 20.0f);
    // factors() leaves out slot 0, so index 1 here is case 2, the new one.
    for (const auto& comb : {rec().UnfactoredCombs[1], rec().UnfactoredCombs[2]})
        EXPECT_EQ(factors(comb)[1], 0.0f);
    // The new case enters existing combinations with factor 0 and the other factors keep to their
    // cases: 11, 12, 13, 14 becomes 11, 0, 12, 13, 14.
    EXPECT_EQ(factors(rec().UnfactoredCombs[1]), (std::vector<float>{11, 0, 12, 13, 14}));
    EXPECT_EQ(factors(rec().UltimateCombs[2]), (std::vector<float>{121, 0, 122, 123, 124}));
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
}

TEST_F(LoadCasesPage, ANameAlreadyThereOrNoNameAddsNothing) {
    fourCases();
    // The trailing blank checks that names are compared without it: "Dead" is refused although the
    // record holds "Dead ".
    rec().LoadCases[1].Name = "Dead ";
    show();
    popup("Add Load Case", [&] { shell.prompts.answerInput("Dead"); });
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0],
              "The load case \"Dead\" already exists.\rPlease enter a different load case name.");
    popup("Add Load Case", [&] { shell.prompts.cancelInput(); });
    // Neither the refused name nor the cancelled box adds a case, marks the project or puts the
    // results out of date.
    EXPECT_EQ(rec().LoadCaseCount, 4);
    EXPECT_EQ(changed(), 0);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
    popup("Add Load Case", [&] { shell.prompts.answerInput("dead"); }); // names differ by case
    EXPECT_EQ(rec().LoadCaseCount, 5);
}

TEST_F(LoadCasesPage, RenamingACase) {
    fourCases();
    show();
    page.vaSpread1->setActiveCell(3, 2);
    // The case being renamed takes part in the search for duplicates, so accepting the offered
    // name is answered as a name already in use.
    popup("Modify Load Case",
          [&] { shell.prompts.answerInput("Live"); }); // the offered name unchanged
    const auto& asked = shell.prompts.asked();
    ASSERT_EQ(asked.size(), 3u); // the pop-up, the input box, the message
    EXPECT_EQ(asked[1].text,
              "Enter the new load case name to replace the existing load case \"Live\".");
    EXPECT_EQ(asked[1].defaultText, "Live");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("\"Live\" already exists"), std::string::npos);
    // An empty name leaves the case as it is and is not an edit.
    popup("Modify Load Case", [&] { shell.prompts.answerInput(""); });
    EXPECT_EQ(changed(), 0);
    popup("Modify Load Case", [&] { shell.prompts.answerInput("Roof Live"); });
    EXPECT_EQ(rec().LoadCases[2].Name, "Roof Live");
    EXPECT_EQ(page.vaSpread1->Text(0, 2), "Roof Live");
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
}

TEST_F(LoadCasesPage, DeletingACaseShiftsTheFactorsOfBothLists) {
    fourCases();
    show();
    page.vaSpread1->setActiveCell(1, 2);
    // Refusing the question must leave everything alone, so it is tried before the deletion that
    // goes through.
    popup("Delete Load Case", [&] { shell.prompts.answer(MsgResult::No); });
    EXPECT_EQ(shell.prompts.asked().back().text,
              "Are you sure you want to delete load case \"Live\"?");
    EXPECT_EQ(rec().LoadCaseCount, 4);
    EXPECT_EQ(changed(), 0);

    popup("Delete Load Case", [&] { shell.prompts.answer(MsgResult::Yes); });
    EXPECT_EQ(names(), (std::vector<std::string>{"Dead", "Wind", "Earthquake"}));
    EXPECT_EQ(rec().LoadCases[2].Axial, 30.0f);
    EXPECT_EQ(page.vaSpread1->MaxRows(), 3);
    EXPECT_EQ(page.vaSpread1->Text(0, 2), "Wind");
    EXPECT_EQ(page.vaSpread1->Text(1, 3), "40.000");
    // The factor of the deleted case leaves and the later ones close up: 21, 22, 23, 24 loses 22.
    EXPECT_EQ(factors(rec().UnfactoredCombs[2]), (std::vector<float>{21, 23, 24}));
    EXPECT_EQ(factors(rec().UltimateCombs[1]), (std::vector<float>{111, 113, 114}));
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);
}

TEST_F(LoadCasesPage, TheLastCaseIsNotDeleted) {
    rec().LoadCaseCount = 1;
    rec().LoadCases.resize(2);
    rec().LoadCases[1].Name = "Dead";
    show();
    popup("Delete Load Case"); // nothing asked
    EXPECT_EQ(rec().LoadCaseCount, 1);
    EXPECT_EQ(changed(), 0);
    // Called directly with action 3, the page leaves the single case in place too.
    std::int16_t other = 3;
    page.DetermineLCAction(other);
    EXPECT_EQ(rec().LoadCaseCount, 1);
}

TEST_F(LoadCasesPage, CutCopyAndPasteOfLoadValues) {
    fourCases();
    show();
    auto& g = *page.vaSpread1;
    // A known text on the clipboard shows that the refused copy below did not write to it.
    QApplication::clipboard()->setText("unchanged");
    // Copy needs a block.
    g.setActiveCell(1, 1);
    popup("Copy Loads");
    EXPECT_EQ(shell.messages.back(), "Please select a block of cells to copy");
    EXPECT_EQ(QApplication::clipboard()->text(), "unchanged");

    // A block is first column, first row, last column, last row: columns 1 to 2 of cases 2 and 3.
    g.selectBlock({1, 2, 2, 3});
    popup("Copy Loads");
    // Cells are copied as the grid shows them, with three decimals, tabs between columns and a
    // line end after each row, the last one included.
    EXPECT_EQ(QApplication::clipboard()->text(), "20.000\t1.000\r\n30.000\t1.000\r\n");
    EXPECT_EQ(changed(), 0);

    // Cut of the values of cases 2 and 3: zeros in the grid and the record.
    g.selectBlock({1, 2, 5, 3});
    popup("Cut Loads");
    EXPECT_EQ(g.Text(1, 2), "0.000");
    EXPECT_EQ(g.Text(5, 3), "0.000");
    // Column 0 is outside the block, so the cut empties the loads and keeps the case names.
    EXPECT_EQ(g.Text(0, 2), "Live");
    EXPECT_EQ(rec().LoadCases[2].Axial, 0.0f);
    EXPECT_EQ(rec().LoadCases[3].MomentX, 0.0f);
    EXPECT_EQ(rec().LoadCases[4].Axial, 40.0f);
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 1);

    // Paste at the active cell.
    programState().ProjectChanged = 0;
    QApplication::clipboard()->setText("5\t-6.5\r\n");
    g.clearSelection();
    // Column 4 is the shear in Z, so 5 lands there and -6.5 goes one column on, to the moment
    // about X.
    g.setActiveCell(4, 4);
    popup("Paste Loads");
    EXPECT_EQ(g.Text(4, 4), "5.000");
    EXPECT_EQ(rec().LoadCases[4].ShearZ, 5.0f);
    EXPECT_EQ(rec().LoadCases[4].MomentX, -6.5f);
    EXPECT_EQ(changed(), flagTrue);
    EXPECT_EQ(shell.resultsOutOfDate, 2);
}

TEST_F(LoadCasesPage, BlocksReachingACaptionAreRefused) {
    fourCases();
    show();
    auto& g = *page.vaSpread1;
    struct Case {
        // A column of 0 or -1 leads to the column header message, a row of 0 or -1 to the row
        // header message.
        Block block;
        const char* entry;
        const char* message;
    } cases[] = {
        {{0, 1, 2, 2}, "Copy Loads", "Please unselect the column header from the selection"},
        {{1, 0, 2, 2}, "Cut Loads", "Please unselect the row header from the selection"},
        {{-1, 2, -1, 2}, "Cut Loads", "Please unselect the column header from the selection"},
        {{0, 1, 1, 2}, "Paste Loads", "Cannot paste data to a Column header"},
        {{2, -1, 2, -1}, "Paste Loads", "Cannot paste data to a Row header"},
    };
    // Valid numbers, so a refused paste can be put down to the block and not to the text.
    QApplication::clipboard()->setText("9\t9\r\n9\t9\r\n");
    for (const auto& c : cases) {
        g.selectBlock(c.block);
        popup(c.entry);
        EXPECT_EQ(shell.messages.back(), c.message) << c.entry;
    }
    EXPECT_EQ(g.Text(1, 1), "10.000");
    EXPECT_EQ(g.Text(0, 1), "Dead");
    EXPECT_EQ(rec().LoadCases[1].Axial, 10.0f);
    EXPECT_EQ(changed(), 0);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
}

TEST_F(LoadCasesPage, APasteHoldingANonNumberChangesNothing) {
    fourCases();
    show();
    auto& g = *page.vaSpread1;
    // The first and last texts begin with a good number. A paste that stored cell by cell would
    // leave 1 or 3 in the first column before it met the bad one; the whole text has to be checked
    // first.
    for (const char* text : {"1\t-\r\n", "1-2\r\n", "3\t.\r\n"}) {
        shell.messages.clear();
        QApplication::clipboard()->setText(text);
        g.clearSelection();
        g.setActiveCell(1, 1);
        popup("Paste Loads");
        EXPECT_EQ(g.Text(1, 1), "10.000") << text;
        EXPECT_EQ(g.Text(2, 1), "1.000");
        EXPECT_EQ(rec().LoadCases[1].Axial, 10.0f);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_NE(shell.messages[0].find("not a number"), std::string::npos);
    }
    EXPECT_EQ(changed(), 0);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
}

TEST_F(LoadCasesPage, WritingBackNowIsQuiet) {
    fourCases();
    show();
    auto* editor = startEdit(1, 1);
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "8");
    editor->setText("-"); // half-typed: the last number stays
    // Takes what stands in the open editor without closing it. A text that is no number is passed
    // over, so the 8 stored while typing stays, and no message or question appears.
    page.writeBackNow();
    EXPECT_EQ(rec().LoadCases[1].Axial, 8.0f);
    EXPECT_TRUE(page.vaSpread1->EditMode());
    editor->setText("-3");
    page.writeBackNow();
    EXPECT_EQ(rec().LoadCases[1].Axial, -3.0f);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.prompts.asked().empty());
}

TEST_F(LoadCasesPage, UnloadingKeepsTheRecordAndTheNextShowReadsIt) {
    fourCases();
    show();
    programState().ProjectChanged = 0;
    EXPECT_TRUE(page.Unload());
    EXPECT_EQ(changed(), 0);
    EXPECT_EQ(shell.resultsOutOfDate, 0);
    // Changed while the page is unloaded, so 99 can reach the grid only if the next show reads the
    // record again.
    rec().LoadCases[1].Axial = 99;
    show();
    EXPECT_EQ(page.vaSpread1->Text(1, 1), "99.000");
}

TEST_F(LoadCasesPage, APictureOfThePage) {
    fourCases();
    rec().LoadCases[2].Axial = -12.5f;
    project.AnchorData.Concrete.Height = 18;
    show();
    page.vaSpread1->setActiveCell(1, 2);
    page.vaSpread1_Click(1, 2);
    // Lets pending paint and layout events run before the page is grabbed.
    QApplication::processEvents();
    const auto path = testsupport::testOutputDir() / "frmAppLoads-four-cases.png";
    // The test checks that the picture can be saved; its look is not compared with anything.
    ASSERT_TRUE(page.grab().save(QString::fromStdString(path.string()), "PNG"));
}

TEST_F(LoadCasesPage, FocusMarksTheLoadNodes) {
    show();
    page.raiseGotFocus();
    page.raiseLostFocus();
    // Gaining the focus gives the first mark and losing it the second. The whole list is compared,
    // so a mark set by show() would fail the test as well.
    EXPECT_EQ(shell.nodeMarks, (std::vector<std::string>{"check Loads", "Load Cases 3"}));
}

TEST_F(LoadCasesPage, CommandsWaitForThePageToBeShown) {
    fourCases();
    std::int16_t add = 0;
    // The page has not been shown, so its grid does not hold the four cases yet. Commands must do
    // nothing then, or they would work from a grid that does not match the record.
    page.DetermineLCAction(add); // nothing asked: no script would answer
    page.CutLoadCase();
    page.PasteLoadCase();
    EXPECT_EQ(rec().LoadCaseCount, 4);
    EXPECT_EQ(changed(), 0);
}
