#pragma once
// Window tests: a small project typed through the pages as a person enters a new design: the
// member on Member Geometry, the table, product, type, pattern and embedment on Anchor Layout,
// "Consider All Anchors" and the seismic risk on Anchor Parameters, the loads typed into the
// default load cases, and the default factored combinations shown. Keys are typed one by one,
// lists opened and rows clicked, pages changed through the explorer.

#include "app/data/project_data.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "controls/plovane/cvplovane.h"
#include "list_box_typing.h"
#include "person_input.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {

// The rows of the factory anchor database's table list.
inline constexpr int englishTable = 0;
inline constexpr int mechanicalTable = 2;
inline constexpr int bondedTable = 3;

// The values of one default load case (Dead, Live, Wind, Earthquake), in the columns of the
// Load Cases grid: axial (tension negative), shear X, moment about Z, shear Z, moment about X.
struct TypedLoadCase {
    const char* name;
    std::array<const char*, 5> values;
};

struct TypedProject {
    const char* name;
    // Member Geometry, without reinforcement input.
    const char* memberType = "Footing";
    bool circular = false;
    const char* height = "12";
    const char* width = "48"; // or the diameter of a circular member
    const char* length = "48";
    const char* octagonSide = nullptr; // an octagonal member of so long a side
    const char* fc = "4000";
    // Anchor Layout: the table and the anchor (rows of their lists), the anchor type option (0
    // headed bolt, 3 mechanical, 4 bonded), the concrete condition (-1 not chosen, 0 cracked, 1
    // uncracked), a rectangular pattern or a bolt circle, the embedment.
    int table = englishTable;
    int product = 2;
    int anchorType = 0;
    int concreteCondition = -1;
    const char* alongX = "2";
    const char* alongZ = "2";
    const char* spacing = "6";
    const char* offsetX = nullptr;
    const char* circleAnchors = nullptr; // a bolt circle of so many anchors
    const char* radius = nullptr;
    const char* embedment = "6";
    // Anchor Parameters: the seismic risk option (0 none, 1 intermediate, 2 high).
    int seismicRisk = 0;
    // Anchors rigidly connected to the attachment: "No" (0) or "Yes" (1); -1 leaves it as it is.
    int rigidAttachment = -1;
    std::vector<TypedLoadCase> loads;
};

inline void PrintTo(const TypedProject& p, std::ostream* out) {
    *out << p.name;
}

// Eight "5/8 in. Sample Adhesive Anchor" (the bonded table's third row) on a 20 in circle, hef 6,
// in a 60 x 60 x 24 in footing, cracked; the seismic risk and load cases given.
inline TypedProject adhesiveCircle(const char* name, std::vector<TypedLoadCase> loads,
                                   int seismicRisk = 0) {
    return {.name = name,
            .height = "24",
            .width = "60",
            .length = "60",
            .table = bondedTable,
            .product = 2,
            .anchorType = 4,
            .concreteCondition = 0,
            .circleAnchors = "8",
            .radius = "10",
            .embedment = "6",
            .seismicRisk = seismicRisk,
            .loads = std::move(loads)};
}

// A click on the explorer's node: the page it shows.
template <class Page>
std::shared_ptr<Page> showPage(QTreeWidget& tree, const std::string& caption,
                               kelvarin::shell::PageKind kind) {
    testsupport::clickNode(tree, caption);
    QCoreApplication::processEvents(); // the pane lays the page out
    return std::dynamic_pointer_cast<Page>(kelvarin::shell::pageOf(kind, "AD 1"));
}

// A click on an option or a tick box where a person clicks it, on its mark: a click beside the
// short caption of a wide button takes nothing.
inline void clickChoice(QWidget& choice) {
    QTest::mouseClick(&choice, Qt::LeftButton, {}, QPoint(8, choice.height() / 2));
}

// A click on a row of a list, as a person picks it.
inline void clickListRow(QListWidget& list, const QString& text) {
    const auto found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    list.scrollToItem(found.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(found.front()).center());
}

// A row chosen in the list of a box; the window goes on taking the person's keys and clicks,
// as it does once a list has closed.
inline void chooseRow(QComboBox& box, int row, int column = 0) {
    anchorlayouttest::chooseInList(box, row, column);
    ASSERT_TRUE(testsupport::activateWindow(*box.window()));
}

inline void typeMember(QTreeWidget& tree, const TypedProject& p) {
    using kelvarin::input::frmPierInput;
    auto member =
        showPage<frmPierInput>(tree, "Member Geometry", kelvarin::shell::PageKind::PierInput);
    ASSERT_TRUE(member && member->isLoaded());
    clickListRow(*member->lstMemberType, p.memberType);
    if (member->chkEnableReinfParam->Value() == 1)
        clickChoice(*member->chkEnableReinfParam);
    ASSERT_EQ(member->chkEnableReinfParam->Value(), 0);
    if (p.circular)
        chooseRow(*member->cbopiershape, 1);
    else if (p.octagonSide)
        chooseRow(*member->cbopiershape, 2);
    testsupport::typeThenTab(*member->cboPierHeight, p.height);
    if (p.circular) {
        testsupport::typeThenTab(*member->cboPierDiameter, p.width);
    } else if (p.octagonSide) {
        testsupport::typeThenTab(*member->cboPierOctSideLength, p.octagonSide);
    } else {
        testsupport::typeThenTab(*member->cboPierDimX, p.width);
        testsupport::typeThenTab(*member->cboPierDimZ, p.length);
    }
    testsupport::typeThenTab(*member->cboConcreteCompressiveStrength, p.fc);
}

inline void typeLayout(QTreeWidget& tree, const TypedProject& p) {
    using kelvarin::input::frmAnchorInput;
    auto layout =
        showPage<frmAnchorInput>(tree, "Anchor Layout", kelvarin::shell::PageKind::AnchorInput);
    ASSERT_TRUE(layout);
    auto& database = *layout->fraAnchorDatabase;
    auto& picker = *database.cvPlovane1;
    if (p.anchorType != 0)
        clickChoice(*layout->optType[static_cast<std::size_t>(p.anchorType)]);
    if (p.table != englishTable)
        chooseRow(*database.cboAnchorTables, p.table);
    chooseRow(*picker.PVComboBox, p.product,
              picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
    if (p.concreteCondition >= 0) {
        clickChoice(*layout->chkConcCondition);
        clickChoice(*layout->optConcCondition[static_cast<std::size_t>(p.concreteCondition)]);
    }
    if (p.circleAnchors) {
        clickChoice(*layout->optAnchorPattern[1]);
        testsupport::typeThenTab(*layout->cboNumAnchors[2], p.circleAnchors);
        testsupport::typeThenTab(*layout->txtRadiusToAnchors, p.radius);
    } else {
        testsupport::typeThenTab(*layout->cboNumAnchors[0], p.alongX);
        testsupport::typeThenTab(*layout->cboNumAnchors[1], p.alongZ);
        for (std::size_t i = 0; i < 2; ++i)
            if (layout->cboSpacing[i]->isEnabled())
                testsupport::typeThenTab(*layout->cboSpacing[i], p.spacing);
        if (p.offsetX)
            testsupport::typeThenTab(*layout->txtOffset[0], p.offsetX);
    }
    testsupport::typeThenTab(*layout->cboEmbedmentDepth, p.embedment);
}

inline void typeParameters(QTreeWidget& tree, const TypedProject& p) {
    using kelvarin::input::frmInput;
    auto parameters =
        showPage<frmInput>(tree, "Anchor Parameters", kelvarin::shell::PageKind::Input);
    ASSERT_TRUE(parameters);
    parameters->SSTab1->setTab(0);
    for (platform::CheckBox* tick :
         {parameters->chkDefAllTensionAnchors, parameters->chkDefAllShearAnchors})
        if (tick->Value() == 0)
            clickChoice(*tick);
    clickChoice(*parameters->optSeisRisk[static_cast<std::size_t>(p.seismicRisk)]);
    if (p.rigidAttachment >= 0)
        clickChoice(*parameters->optRigidAttachment[static_cast<std::size_t>(p.rigidAttachment)]);
}

// A coordinate of an anchor typed into Anchor Layout's grid after a click on "Modify".
struct TypedPoint {
    const char* x;
    const char* z;
};

// Anchor Layout: "Modify", the count typed, then each anchor's X and Z typed into its row of the
// grid (columns 6 and 7, anchor 1 on row 4); the design holds what was typed.
inline void typeCoordinates(QTreeWidget& tree, const std::vector<TypedPoint>& anchors) {
    auto layout = showPage<kelvarin::input::frmAnchorInput>(tree, "Anchor Layout",
                                                            kelvarin::shell::PageKind::AnchorInput);
    ASSERT_TRUE(layout);
    clickChoice(*layout->optAnchorPattern[2]);
    testsupport::typeThenTab(*layout->txtUserNumAnchors, std::to_string(anchors.size()).c_str());
    QCoreApplication::processEvents(); // the page lays out its grid before the clicks
    constexpr int columnX = 6, columnZ = 7, firstRow = 4;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        const int row = firstRow + static_cast<int>(i);
        for (const auto& [column, value] :
             {std::pair{columnX, anchors[i].x}, std::pair{columnZ, anchors[i].z}}) {
            testsupport::typeIntoCell(*layout->vaSpread1, column, row, value);
            testsupport::keyToFocus(Qt::Key_Tab);
        }
    }
    const auto& stored = kelvarin::projectData().AnchorData.AnchorCoords;
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        ASSERT_EQ(stored.at(i + 1).X, std::stof(anchors[i].x)) << "anchor " << i + 1;
        ASSERT_EQ(stored.at(i + 1).Z, std::stof(anchors[i].z)) << "anchor " << i + 1;
    }
}

// Anchor Parameters: an embedment of the anchor's own typed key by key into its cell, then Tab.
inline void typeOwnEmbedment(kelvarin::input::frmInput& page, int anchor, const char* depth) {
    page.SSTab1->setTab(0);
    QApplication::processEvents(); // the page lays out its grid before the click
    testsupport::typeIntoCell(*page.vaSpreadAB, 1, anchor, depth);
    testsupport::keyToFocus(Qt::Key_Tab);
}

// Anchor Parameters: the anchor's "Resists Tension?" box clicked, then ticked or cleared with the
// space bar.
inline void toggleResistsTension(kelvarin::input::frmInput& page, int anchor) {
    constexpr int tension = 2;
    platform::Grid& grid = *page.vaSpreadAB;
    page.SSTab1->setTab(0);
    QApplication::processEvents();
    grid.scrollTo(grid.model()->index(anchor, tension));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      testsupport::cellCentre(grid, tension, anchor));
    QTest::keyClick(grid.viewport(), Qt::Key_Space);
}

inline void typeLoads(QTreeWidget& tree, const TypedProject& p) {
    using kelvarin::input::frmAppLoads;
    auto loads = showPage<frmAppLoads>(tree, "Load Cases", kelvarin::shell::PageKind::AppLoads);
    ASSERT_TRUE(loads);
    platform::Grid& grid = *loads->vaSpread1;
    for (const TypedLoadCase& load : p.loads) {
        int row = 0;
        for (int r = 1; r <= grid.MaxRows() && row == 0; ++r)
            if (grid.Text(0, r) == load.name)
                row = r;
        ASSERT_NE(row, 0) << "no load case " << load.name;
        for (int column = 1; column <= 5; ++column) {
            const char* value = load.values[static_cast<std::size_t>(column - 1)];
            if (!value)
                continue;
            testsupport::typeIntoCell(grid, column, row, value);
            testsupport::keyToFocus(Qt::Key_Tab);
        }
    }
    // The program's own factored combinations of the cases.
    showPage<kelvarin::input::frmUltComb>(tree, "Factored Load Combinations",
                                          kelvarin::shell::PageKind::UltComb);
}

// The whole project, page after page, ending on Project Information so that the last page is
// left as a person leaves it.
inline void typeProject(QTreeWidget& tree, const TypedProject& p) {
    typeMember(tree, p);
    typeLayout(tree, p);
    typeParameters(tree, p);
    typeLoads(tree, p);
    testsupport::clickNode(tree, "Project Information");
    QCoreApplication::processEvents();
}

} // namespace shelltest
