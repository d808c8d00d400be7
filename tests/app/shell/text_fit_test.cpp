// Every text of the program reads whole at this desktop's fonts: the main window, each page of the
// explorer (reached by clicking its node) before and after runs of cast-in, bolt-circle,
// mechanical and bonded anchors, and the dialogs of the Help and Tools menus.
// Labels, buttons, check boxes, frame captions, combo boxes, grid captions and explorer nodes are
// measured with their fonts' metrics against their controls.

#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/shell/shell.h"
#include "qt_application.h"
#include "responder.h"
#include "tests/fixtures/result_fixtures.h"
#include "text_fit_check.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

using namespace kelvarin::shell;

namespace {

class TextsFit : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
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
    main->mnuOptions->arrayItem(0).click();
    main->mnuOptions->arrayItem(1).click();
    main->mnuOptions->arrayItem(3).click();
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

// The member page in each member type and shape, chosen as a person does: a click on the type in
// its list, then the shape stepped through with the arrow keys in the shape box.
TEST_F(TextsFit, MemberPageInEveryTypeAndShape) {
    auto doc = document();
    ASSERT_TRUE(doc);
    doc->Show();
    testsupport::clickNode(*doc->PVExplorer1->tree(), "Member Geometry");
    QApplication::processEvents();
    auto* page = dynamic_cast<kelvarin::input::frmPierInput*>(doc->PVExplorer1->upperShown());
    ASSERT_NE(page, nullptr);
    std::vector<std::string> visited;
    for (int type = 0; type < page->lstMemberType->ListCount(); ++type) {
        QListWidgetItem* item = page->lstMemberType->item(type);
        page->lstMemberType->scrollToItem(item);
        QTest::mouseClick(page->lstMemberType->viewport(), Qt::LeftButton, {},
                          page->lstMemberType->visualItemRect(item).center());
        QApplication::processEvents();
        if (!page->cbopiershape->isVisible() || !page->cbopiershape->isEnabled()) {
            visited.push_back(page->lstMemberType->List(type));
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
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QApplication::processEvents();
            visited.push_back(page->lstMemberType->List(type) + " " +
                              page->cbopiershape->currentText().toStdString());
            note(visited.back(), *page);
        }
    }
    EXPECT_GT(visited.size(), 1u) << listed(visited);
    EXPECT_TRUE(cut.empty()) << listed(cut) << "\nvisited:" << listed(visited);
}
