// Strengths a person reads after the Run command where a result could follow something other than
// the input: the shear strength of each direction of a grid whose other direction or other
// combination decides the governing mode. The product is chosen from the anchor database on the
// Anchor Layout page, the pages are reached through the explorer and the values read where the
// person reads them.

#include "app/data/anchor_product.h"
#include "app/data/project_data.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "controls/plovane/cvplovane.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTreeWidget>

#include <string>
#include <utility>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;
namespace anchorcolumn = kelvarin::anchorcolumn;
using kelvarin::results::kHeaderRows;

namespace {

// Positions in the factory tables and the picker's list.
constexpr int mechanicalTable = 2;
constexpr int fiveEighthsInch = 2; // the 5/8 in. product, third in each table

class BondAndShearVerdicts : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    QTreeWidget& tree() { return *explorer().tree(); }
    template <class Page> std::shared_ptr<Page> visit(const std::string& caption, PageKind kind) {
        testsupport::clickNode(tree(), caption);
        QCoreApplication::processEvents(); // the pane lays the page out
        return std::dynamic_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // The connection as the project on screen (interaction limit 1.2, no reinforcement input),
    // then on Anchor Layout the person picks the 5/8 in. product of the table and, when asked
    // for, the concrete condition; then leaves the page.
    void enter(const resultfixtures::Connection& c, int table, int condition = -1) {
        resultfixtures::writeProject(c);
        projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        projectData().MemberData.EnableReinfParameters = 0;
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        ASSERT_TRUE(layout);
        auto& database = *layout->fraAnchorDatabase;
        auto& picker = *database.cvPlovane1;
        anchorlayouttest::chooseInList(*database.cboAnchorTables, table);
        anchorlayouttest::chooseInList(*picker.PVComboBox, fiveEighthsInch,
                                       picker.GetColumnIndex(anchorcolumn::AnchorDescription));
        if (condition >= 0)
            testsupport::clickOn(*layout->optConcCondition[static_cast<std::size_t>(condition)]);
        testsupport::clickNode(tree(), "Project Information");
    }

    void run() {
        shell.messages.clear();
        pressRun();
        ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();
    }
};

// ---- Shear strength of each direction ------------------------------------------------------

// Two factory "5/8 in. Sample Wedge Anchor" (da 0.625 in, Vsa 7.5 kips, kc 17), hef 4 in, at
// (24, -3) and (24, 3) in a 60 x 60 x 12 in member of 4,000 psi cracked concrete: 6 in from
// the edge at X = 30, far from the others.
//   Steel (D.6.1): 2 x 7.5 = 15 kips, phi 0.65: 9.750 kips.
//   Breakout along X (D.6.2): ca1 = 6 in, le = hef = 4 in, Vb = 7 (4 / 0.625)^0.2 sqrt(0.625)
//   sqrt(4000) 6^1.5 = 7.456 kips; Av = (9 + 6 + 9) x 9 = 216, Avo = 4.5 x 6^2 = 162, every psi
//   1: Vcbg = 216 / 162 x 7.456 = 9.942 kips, phi 0.70: 6.959 kips.
//   Pryout (D.6.3): Nb = 17 sqrt(4000) 4^1.5 = 8.601 kips, ANc / ANco = (6 + 6) (6 + 6 + 6) / 144
//   = 1.5, Vcpg = 2 x 1.5 x 8.601 = 25.804 kips, phi 0.70: 18.063 kips.
//   Along Z the edges are 27 in away: its breakout lies above the steel.
resultfixtures::Connection wedgesNearAnEdge(std::vector<resultfixtures::Combination> loads) {
    resultfixtures::Connection c = resultfixtures::mechanical();
    c.pattern = 2;
    c.width = c.length = 60;
    c.height = 12;
    c.embedment = 4;
    c.anchors = {{24, -3}, {24, 3}};
    c.concreteCondition = 0;
    c.combinations = std::move(loads);
    return c;
}

TEST_F(BondAndShearVerdicts, EachShearDirectionIsHeldToItsBreakoutSteelAndPryout) {
    const auto interaction = [&] {
        return visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
    };

    // 3 kips along X alone: the breakout along X governs (6.959 kips, ratio 3 / 6.959 = 0.431);
    // along Z the strength is the steel's 9.750 kips, not the breakout strip's.
    enter(wedgesNearAnEdge({{"1.2D + 1.6L", 0, 3}}), mechanicalTable);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Wedge Anchor");
    run();
    {
        const platform::Grid& shear = *interaction()->vaSpreadComb[0];
        EXPECT_EQ(shear.Text(3, 1), "6.959");
        EXPECT_EQ(shear.Text(4, 1), "0.431");
        EXPECT_EQ(shear.Text(6, 1), "9.750");
        EXPECT_EQ(shear.Text(7, 1), "0.000");
    }

    // A second combination adds 10 kips along Z: Z now controls the design and steel governs
    // both combinations as a whole, yet X keeps its breakout, 6.959 kips, in each. Along Z:
    // 10 / 9.750 = 1.026, above the strength: 0.431 + 1.026 = 1.457, No Good.
    enter(wedgesNearAnEdge({{"1.2D + 1.6L", 0, 3}, {"1.2D + 1.6L + 0.5S", 0, 3, 10}}),
          mechanicalTable);
    run();
    auto page = interaction();
    const platform::Grid& shear = *page->vaSpreadComb[0];
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(shear.Text(3, id), "6.959");
        EXPECT_EQ(shear.Text(4, id), "0.431");
        EXPECT_EQ(shear.Text(6, id), "9.750");
    }
    EXPECT_EQ(shear.Text(7, 2), "1.026");
    EXPECT_EQ(shear.Text(8, 2), "1.457");
    EXPECT_EQ(shear.Text(10, 2), kelvarin::frmAnchorGroup::kNoGood);
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorGroup-wedges-near-an-edge.png"));
}

} // namespace
