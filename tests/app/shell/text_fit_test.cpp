// Every text of the program reads whole at this desktop's fonts, and every control shows whole:
// the main window, each page of the explorer (reached by clicking its node) before and after runs
// of cast-in, bolt-circle, mechanical and bonded anchors, the member page in every type and shape
// (and an octagonal column after a footing and File > New), the Anchor Parameters page's anchor
// grid on a 1280 x 800 screen, the dialogs of the Help and Tools menus and a message naming a
// long path. Labels, buttons, check boxes, frame captions, combo
// boxes, grid captions and explorer nodes are measured across and down with their fonts' metrics
// against their controls; no control leaves its frame or lies on another.

#include "app/input/anchor_params/frminput.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"
#include "qt_application.h"
#include "responder.h"
#include "tests/fixtures/result_fixtures.h"
#include "text_fit_check.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

using namespace kelvarin::shell;

namespace {

class TextsFit : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A desktop's size: maximised, the window would take the test screen's smaller one.
        main->setWindowState(platform::FormState::Normal);
        main->resize(1280, 1000);
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }

    // Clicks each node of the explorer in turn, as a person does, and measures the explorer and
    // the page(s) it shows.
    void visitEveryPage(const std::string& state) {
        auto doc = document();
        ASSERT_TRUE(doc);
        doc->Show();
        QTreeWidget* tree = doc->PVExplorer1->tree();
        std::vector<QTreeWidgetItem*> items;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            items.push_back(*it);
        for (QTreeWidgetItem* item : items) {
            click(*tree, *item);
            for (QWidget* page : {doc->PVExplorer1->upperShown(), doc->PVExplorer1->lowerShown()})
                if (page)
                    note(state + ", " + item->text(0).toStdString(), *page);
        }
        note(state, *doc);
    }

    static void click(QTreeWidget& tree, QTreeWidgetItem& item) {
        tree.scrollToItem(&item);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree.visualItemRect(&item).center());
        QApplication::processEvents();
    }

    void note(const std::string& where, QWidget& window) {
        for (const std::string& c : testsupport::cutTexts(window))
            cut.push_back(where + ": " + c);
        for (const std::string& c : testsupport::strayControls(window))
            cut.push_back(where + ": " + c);
    }

    // The member page, reached by a click on its node.
    kelvarin::input::frmPierInput* memberPage() {
        auto doc = document();
        if (!doc)
            return nullptr;
        doc->Show();
        testsupport::clickNode(*doc->PVExplorer1->tree(), "Member Geometry");
        QApplication::processEvents();
        return dynamic_cast<kelvarin::input::frmPierInput*>(doc->PVExplorer1->upperShown());
    }

    // A click on the member type in its list.
    static void clickMemberType(kelvarin::input::frmPierInput& page, const std::string& type) {
        const auto found =
            page.lstMemberType->findItems(QString::fromStdString(type), Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << type;
        page.lstMemberType->scrollToItem(found.front());
        QTest::mouseClick(page.lstMemberType->viewport(), Qt::LeftButton, {},
                          page.lstMemberType->visualItemRect(found.front()).center());
        QApplication::processEvents();
    }

    // The page as a person sees it, named after the member it shows.
    static void savePicture(kelvarin::input::frmPierInput& page, std::string name) {
        for (char& c : name)
            c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(testsupport::saveWindowPicture(page, "frmPierInput-" + name + ".png"));
    }

    std::vector<std::string> cut;
};

std::string listed(const std::vector<std::string>& texts) {
    std::string all;
    for (const auto& t : texts)
        all += "\n  " + t;
    return all;
}

} // namespace

TEST_F(TextsFit, MainWindowAndEveryPageBeforeARun) {
    note("main window", *main);
    visitEveryPage("before a run");
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

// One run a test, so that each stays within a window test's time.
class TextsFitAfterARun : public TextsFit,
                          public ::testing::WithParamInterface<resultfixtures::Connection (*)()> {};

TEST_P(TextsFitAfterARun, EveryPage) {
    ASSERT_TRUE(resultfixtures::run(GetParam()()));
    visitEveryPage("after a run");
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

std::string anchorKindName(const ::testing::TestParamInfo<TextsFitAfterARun::ParamType>& info) {
    const char* names[] = {"CastInGrid", "BoltCircle", "Mechanical", "Bonded"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(AnchorKinds, TextsFitAfterARun,
                         ::testing::Values(resultfixtures::castInGrid, resultfixtures::boltCircle,
                                           resultfixtures::mechanical, resultfixtures::bonded),
                         anchorKindName);

TEST_F(TextsFit, HelpAndToolsDialogs) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    std::vector<std::string> shown;
    auto measure = [&](QWidget& window) {
        shown.push_back(window.windowTitle().toStdString());
        note(window.windowTitle().toStdString(), window);
    };
    person.answerModal(measure).answerModal(measure).answerModal(measure).answerModal(measure);
    main->mnuHelpAbout->click();
    main->mnuOptions->arrayItem(3).click();
    main->mnuOptions->arrayItem(1).click();
    main->mnuOptions->arrayItem(3).click();
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

// On a laptop's 1280 x 800 screen the Anchor Parameters page has room for its anchor grid: each
// of its columns shows whole, none behind a sideways scroll bar, and no caption is cut.
TEST_F(TextsFit, AnchorParametersShowTheWholeAnchorGridAt1280x800) {
    main->resize(1280, 800);
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    auto doc = document();
    ASSERT_TRUE(doc);
    doc->Show();
    testsupport::clickNode(*doc->PVExplorer1->tree(), "Anchor Parameters");
    QApplication::processEvents();
    auto* page = dynamic_cast<kelvarin::input::frmInput*>(doc->PVExplorer1->upperShown());
    ASSERT_NE(page, nullptr);
    note("1280 x 800, Anchor Parameters", *page);
    const platform::Grid& grid = *page->vaSpreadAB;
    EXPECT_EQ(grid.horizontalScrollBar()->maximum(), 0)
        << "the grid shows " << grid.viewport()->width() << " px of its "
        << grid.horizontalHeader()->length() << " px of columns";
    EXPECT_TRUE(cut.empty()) << listed(cut);
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmInput-1280x800.png"));
}

// A message naming a long path, which has no spaces to wrap at, reads whole inside its box; the
// person closes it with its OK button.
TEST_F(TextsFit, AMessageWithALongPath) {
    const platform::QtDialogs shownAsTheProgramShowsThem;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = true;
        note("message", *box);
        EXPECT_TRUE(testsupport::saveWindowPicture(*box, "QMessageBox-long-path.png"));
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    platform::msgBox("The plan sketch could not be saved for the report: the previous picture "
                     "/home/engineer/Projects/NorthPumpStation_FoundationAnchors_BasePlates_"
                     "RevisionB_2024-03-18_CheckedByTheEngineerOfRecord_IssuedForConstruction_"
                     "SupersedesEarlierIssues/KelvarinPlan.bmp could not be removed (Permission "
                     "denied).\n\nThe report was not made.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

// The member page in each member type and shape, chosen as a person does: a click on the type in
// its list, then the shape stepped through with the arrow keys in the shape box.
TEST_F(TextsFit, MemberPageInEveryTypeAndShape) {
    auto* page = memberPage();
    ASSERT_NE(page, nullptr);
    std::vector<std::string> visited;
    for (int type = 0; type < page->lstMemberType->ListCount(); ++type) {
        const std::string typeName = page->lstMemberType->List(type);
        clickMemberType(*page, typeName);
        if (!page->cbopiershape->isVisible() || !page->cbopiershape->isEnabled()) {
            visited.push_back(typeName);
            note(visited.back(), *page);
            continue;
        }
        testsupport::clickOn(*page->cbopiershape);
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        QTest::keyClick(box, Qt::Key_Home);
        // One step more than the list holds: the box may start on no entry.
        for (int shape = 0; shape <= page->cbopiershape->ListCount(); ++shape) {
            if (shape > 0)
                testsupport::keyToFocus(Qt::Key_Down);
            QApplication::processEvents();
            const std::string shapeName = page->cbopiershape->currentText().toStdString();
            visited.push_back(typeName + " " + shapeName);
            note(visited.back(), *page);
            if (!shapeName.empty())
                savePicture(*page, visited.back());
        }
    }
    EXPECT_GT(visited.size(), 1u) << listed(visited);
    EXPECT_TRUE(cut.empty()) << listed(cut) << "\nvisited:" << listed(visited);
}

// A footing's longer captions push boxes along; the next project's octagonal column shows none of
// them still pushed.
TEST_F(TextsFit, MemberPageOfAnOctagonalColumnAfterAFootingAndFileNew) {
    auto* page = memberPage();
    ASSERT_NE(page, nullptr);
    clickMemberType(*page, "Footing");
    note("footing", *page);
    shell.prompts.answer(platform::MsgResult::No); // the footing is not kept
    main->mnuFileNew->click();
    QApplication::processEvents();

    page = memberPage();
    ASSERT_NE(page, nullptr);
    clickMemberType(*page, "Column");
    testsupport::clickOn(*page->cbopiershape);
    testsupport::keyToFocus(Qt::Key_Home);
    while (page->cbopiershape->currentText() != "Octagonal" &&
           page->cbopiershape->ListIndex() + 1 < page->cbopiershape->ListCount())
        testsupport::keyToFocus(Qt::Key_Down);
    QApplication::processEvents();
    ASSERT_EQ(page->cbopiershape->currentText().toStdString(), "Octagonal");
    note("octagonal column after a footing and File > New", *page);
    savePicture(*page, "column octagonal after footing");
    EXPECT_TRUE(cut.empty()) << listed(cut);
}
