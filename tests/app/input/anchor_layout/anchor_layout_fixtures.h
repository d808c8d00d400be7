#pragma once
// The anchor layout page's tests: a saved rectangular layout in the program's project and the
// page opened on it, with the explorer marks it asks for and pictures for a person to look at,
// and a person's choice in a list and of an anchor.

#include "tests/app/design/project_builder.h"
#include "tests/support/fresh_program.h"
#include "tests/support/testsupport.h"
#include "tests/support/window_picture.h"

#include "app/data/anchor_product.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/sketch/plan_sketch.h"
#include "controls/plovane/cvplovane.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace anchorlayouttest {

using namespace kelvarin;
using kelvarin::input::frmAnchorInput;

// A 2 x 2 edge pattern of 3/4 in F1554 Gr. 36 headed bolts (the factory "English" table's
// anchor 3), 6 in apart, 12 in deep, on the 24 x 30 x 48 in pedestal of the design tests.
inline void rectangularLayout() {
    designtest::newCastInProject({{-3, -3}, {3, -3}, {-3, 3}, {3, 3}});
    auto& a = projectData().AnchorData;
    a.AnchorPattern = 0;
    a.AnchorsAlongX = 2;
    a.AnchorsAlongZ = 2;
    a.SpacingX = 6;
    a.SpacingZ = 6;
    a.AnchorTableName = "English";
    for (std::size_t i = 1; i <= 4; ++i) {
        auto& p = a.AnchorProps[i];
        p.ASTM = "ASTM F1554 Gr. 36";
        p.AnchorDescription = "3/4 in. F1554 Gr. 36 Bolt";
        a.Anchors[i].DefaultEmbedment = 12;
    }
    a.AnchorRecordIndex = 3;
}

// A person's choice in a list: a click on the box's drop-down button, the pointer over the row
// in the list (in the given column, for a list of several), which the list follows, and a click.
inline void chooseInList(QComboBox& box, int row, int column = 0) {
    // Not so soon after the last click that the two make a double click.
    QTest::qWait(QApplication::doubleClickInterval());
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    QAbstractItemView& list = *box.view();
    ASSERT_TRUE(list.isVisible()) << "the list did not open";
    // A list that opens over its box takes no click as quick as a double click's second.
    if (!box.isEditable())
        QTest::qWait(QApplication::doubleClickInterval());
    const QModelIndex item = list.model()->index(row, column);
    list.scrollTo(item);
    const QPoint at = list.visualRect(item).center();
    // A busy machine can deliver the click before the list takes clicks; a person whose click
    // went unheeded clicks again.
    for (int attempt = 0; attempt < 20 && list.isVisible(); ++attempt) {
        if (attempt > 0)
            QTest::qWait(QApplication::doubleClickInterval() / 2);
        QTest::mouseMove(list.viewport(), at);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    }
    ASSERT_FALSE(list.isVisible()) << "the list took no click";
}

// A person's choice of an anchor on the page's database frame: the table at its place in the
// list of tables, then the anchor at its place in the picker's list of descriptions.
inline void chooseAnchor(frmAnchorInput& page, int table, int anchor) {
    AnchorDatabaseFrame& database = *page.fraAnchorDatabase;
    chooseInList(*database.cboAnchorTables, table);
    auto& picker = *database.cvPlovane1;
    chooseInList(*picker.PVComboBox, anchor,
                 picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
}

inline AnchorStruct& anchors() {
    return projectData().AnchorData;
}

class AnchorLayoutPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        input::planSketch() = input::PlanSketchRecord{};
        rectangularLayout();
    }
    void TearDown() override {
        page.reset();
        testsupport::freshProgram();
        input::planSketch() = input::PlanSketchRecord{};
    }

    frmAnchorInput& open() {
        page = std::make_unique<frmAnchorInput>(projectData());
        page->Load();
        return *page;
    }

    designtest::Shell shell;
    std::unique_ptr<frmAnchorInput> page;

    // The pages left, as the shell was told of them: "Anchor Layout changed".
    std::vector<std::string> pageMarks() const {
        std::vector<std::string> marks;
        for (const auto& [caption, changed] : shell.pagesLeft)
            marks.push_back(caption + (changed ? " changed" : " unchanged"));
        return marks;
    }
};

} // namespace anchorlayouttest
