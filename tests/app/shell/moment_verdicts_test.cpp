// The verdict a person reads for a group that moments about both axes leave partly in tension,
// typed from File > New through the pages, key by key, and run: the tension page's eccentricities
// e'N, psi ec,N, projected area and design breakout strength, and the Interaction Ratios page's
// ratios and remark, at the loads typed and at 1.3 times them.

#include "app/data/project_data.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/member/frmpierinput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

#include <ostream>
#include <string>
#include <utility>

using namespace kelvarin::shell;
using kelvarin::projectData;
using kelvarin::results::kHeaderRows;

namespace {

// Positions in the factory tables and the picker's list.
constexpr int castInTable = 0;
constexpr int fiveEighthsInchBolt = 1; // "5/8 in. F1554 Gr. 36 Bolt", second of the table

// What the tension page shows of a combination in its steel-and-breakout grid: e'N along X and Z,
// psi ec,N, ANc and the design breakout strength phi Ncbg.
struct Breakout {
    std::string eX, eZ, psiEc, area, design;
    bool operator==(const Breakout&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Breakout& b) {
    return out << "{" << b.eX << ", " << b.eZ << ", " << b.psiEc << ", " << b.area << ", "
               << b.design << "}";
}

// What the Interaction Ratios page shows of a combination: the tension ratio, the combined ratio
// and the remark.
struct Verdict {
    std::string tension, combined, remark;
    bool operator==(const Verdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Verdict& v) {
    return out << "{" << v.tension << ", " << v.combined << ", \"" << v.remark << "\"}";
}

class MomentVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    // A click on the item of a list with this text.
    static void clickItem(QListWidget& list, const char* text) {
        const auto found = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(found.front()).center());
    }

    // The Live case's axial load, moment about Z, shear along Z and moment about X typed into
    // its row of the Load Cases grid (columns 1, 3, 4 and 5), then the page left.
    void typeLiveLoads(const char* axial, const char* momentZ, const char* shearZ,
                       const char* momentX) {
        auto loads = visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        ASSERT_TRUE(loads);
        QCoreApplication::processEvents(); // the page lays out its grid before the click
        constexpr int live = 2;
        const std::pair<int, const char*> cells[] = {
            {1, axial}, {3, momentZ}, {4, shearZ}, {5, momentX}};
        for (const auto& [column, text] : cells) {
            testsupport::typeIntoCell(*loads->vaSpread1, column, live, text);
            testsupport::keyToFocus(Qt::Key_Tab);
        }
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    }

    Breakout breakout(int id) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        const platform::Grid& g = *page->vaSpreadGroupTension1;
        const int row = kHeaderRows + id;
        return {g.Text(5, row), g.Text(6, row), g.Text(7, row), g.Text(8, row), g.Text(10, row)};
    }

    Verdict verdict(int id) {
        auto page = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& shear = *page->vaSpreadComb[0];
        const platform::Grid& tension = *page->vaSpreadComb[1];
        return {tension.Text(4, id), shear.Text(8, id), shear.Text(10, id)};
    }
};

} // namespace

// A 12 in deep footing, 18 in wide and 96 in long, of 4,000 psi concrete, cracked; a 2 x 2 of
// 5/8 in. F1554 Gr. 36 headed bolts at 6 in, hef 8 in, centred across the footing and 40 in along
// it from its centre; no reinforcement. The Live case: 4 kips of tension, 1 kip of shear along Z
// and 1 kip-ft about each axis. Combination 2, 1.2D + 1.6L, governs:
//   shares 6.4 / 4 = 1.6 kips; each moment 12 x 1.6 x 3 / (4 x 9) = 1.6 kips at the anchors;
//   anchors 4.8, 1.6 and 1.6 kips in tension, the fourth 1.6 in compression: 8.0 kips.
//   Three edges within 1.5 hef (6, 6 and 5 in): hef' = max(6 / 1.5, 6 / 3) = 4 in (D.5.2.3).
//   e'N = 0.8 in each way: the tension anchors' centroid 1 in from the group's centre each way,
//   their resultant (4.8 x 3 + 1.6 x 3 - 1.6 x 3) / 8 = 1.8 in (D.5.2.4);
//   psi ec,N = (1 / (1 + 2 x 0.8 / (3 x 4)))^2 = 0.88235^2 = 0.779.
//   ANc = 276 sq in: the squares of side 12 in of the two tension anchors of the row at 37 in span
//   the footing's 18 in from Z 31 to 43 in (216), the third's adds 12 x 5 (60) to the +Z face.
//   Ncbg = 276 / 144 x 0.779 x (0.7 + 0.3 x 5 / 6) x 1.0 x 24 sqrt(4000) 4^1.5 = 17.214 kips;
//   phi 0.70 (condition B): 12.050 kips; tension ratio 8.0 / 12.050 = 0.664.
// The program read e'N 0.000 and psi ec,N 1.000, ANc 285 (the strips), phi Ncbg 15.98 kips and
// a tension ratio of 0.501. With every Live load times 1.3 (10.4 kips of tension) the ratio is
// 0.863 and the combined ratio 1.251 against the allowable 1.2 (D.7.3): "No Good", where the
// program read 1.039 and "OK".
TEST_F(MomentVerdicts, TwoMomentsThatPressAnAnchorTakeTheEccentricityOfTheOtherThree) {
    main->mnuFileNew->click();

    auto member = visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
    ASSERT_TRUE(member && member->isLoaded());
    clickItem(*member->lstMemberType, "Footing");
    QCheckBox& bars = *member->chkEnableReinfParam; // no reinforcement input
    if (bars.isChecked())
        QTest::mouseClick(&bars, Qt::LeftButton, {}, QPoint(8, bars.height() / 2));
    for (auto [box, value] : {std::pair{member->cboConcreteCompressiveStrength, "4000"},
                              {member->cboPierHeight, "12"},
                              {member->cboPierDimX, "18"},
                              {member->cboPierDimZ, "96"}})
        testsupport::typeThenTab(*box, value);

    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    ASSERT_TRUE(layout);
    anchorlayouttest::chooseAnchor(*layout, castInTable, fiveEighthsInchBolt);
    testsupport::clickOn(*layout->optType[0]); // headed bolt
    testsupport::clickOn(*layout->optAnchorPattern[0]);
    testsupport::clickOn(*layout->optRectPattern[0]); // solid
    for (auto* count : {layout->cboNumAnchors[0], layout->cboNumAnchors[1]})
        testsupport::typeThenTab(*count, "2");
    for (auto* spacing : layout->cboSpacing)
        testsupport::typeThenTab(*spacing, "6");
    testsupport::typeThenTab(*layout->txtOffset[0], "0");
    testsupport::typeThenTab(*layout->txtOffset[1], "40");
    testsupport::typeThenTab(*layout->cboEmbedmentDepth, "8");
    if (!layout->chkConcCondition->isChecked())
        testsupport::clickOn(*layout->chkConcCondition);
    testsupport::clickOn(*layout->optConcCondition[0]); // cracked
    clickItem(*layout->lstYcv, "1.0");

    auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    ASSERT_TRUE(parameters);
    for (QCheckBox* all : {parameters->chkDefAllTensionAnchors, parameters->chkDefAllShearAnchors})
        if (!all->isChecked())
            testsupport::clickOn(*all);
    testsupport::clickOn(*parameters->optReinftTension[0]); // No
    testsupport::clickOn(*parameters->optReinftShear[0]);

    typeLiveLoads("-4", "1", "1", "1");
    // The page proposes the combinations of ACI 318 9.2 for the cases Dead, Live, Wind and
    // Earthquake; the second is 1.2D + 1.6L.
    ASSERT_TRUE(
        visit<kelvarin::input::frmUltComb>("Factored Load Combinations", PageKind::UltComb));
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    const auto& anchors = projectData().AnchorData;
    ASSERT_EQ(anchors.NumAnchors, 4);
    EXPECT_EQ(anchors.AnchorProps[1].AnchorDescription, "5/8 in. F1554 Gr. 36 Bolt");
    run();

    constexpr int factored = 2; // 1.2D + 1.6L
    EXPECT_EQ(breakout(factored), (Breakout{"0.800", "0.800", "0.779", "276.000", "12.050"}));
    EXPECT_EQ(verdict(factored).tension, "0.664");

    typeLiveLoads("-5.2", "1.3", "1.3", "1.3");
    run();
    EXPECT_EQ(verdict(factored), (Verdict{"0.863", "1.251", kelvarin::frmAnchorGroup::kNoGood}));
}
