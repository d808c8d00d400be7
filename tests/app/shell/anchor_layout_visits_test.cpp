// The Anchor Layout page reached through the explorer of the main window: its edge distances keep
// their room when the explorer is made wider.

#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "mouse_events.h"
#include "person_input.h"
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

#include <memory>
#include <string>

using namespace kelvarin::shell;

namespace {

void releaseProgram() {
    ReleaseAllCollections();
    NewDocumentForm().reset();
}

std::shared_ptr<kelvarin::input::frmAnchorInput> anchorLayoutPage() {
    return std::dynamic_pointer_cast<kelvarin::input::frmAnchorInput>(
        pageOf(PageKind::AnchorInput, "AD 1"));
}

} // namespace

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
