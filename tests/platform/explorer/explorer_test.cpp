// The explorer: a cancelled selection stays where it was, the results pane switches to the
// window the handler gives the node (and back out of it), two windows share the pane at the
// split, the selected pane can be shown again, pictures and ticks; and the keyed design tree.

#include "platform/errors/errors.h"
#include "platform/explorer/explorer.h"
#include "qt_application.h"

#include <QTest>
#include <QTreeWidget>

using namespace platform;

namespace {

// Sets up an explorer with six nodes and four plain windows, and keeps a journal of the events it
// raises, so that tests can compare the exact order of leaving and displaying. Selecting a node
// first asks the selection handler, which may refuse, and then the display handler, which names
// the windows for the pane. Later tests use the same explorer for splitting, pictures and
// clearing. The last two work without this fixture: one on a keyed tree, one on forms that load
// and unload as the selection moves.
struct Document {
    Explorer explorer;
    QWidget members, loads, failureMode, shear;
    std::vector<std::string> journal;
    Document() {
        explorer.resize(800, 600);
        // Positions follow from these calls: 0 Anchor Design, 1 Input Data, 2 Member Geometry, 3
        // Load Cases, 4 Results, 5 Failure Mode. The tests address nodes by these numbers, so a
        // node added in between shifts them.
        ExplorerNode& root = explorer.addNode("Anchor Design");
        ExplorerNode& input = explorer.addNode("Input Data", &root);
        explorer.addNode("Member Geometry", &input);
        explorer.addNode("Load Cases", &input);
        ExplorerNode& results = explorer.addNode("Results", &root);
        explorer.addNode("Failure Mode", &results);
        explorer.BeforeNodeSelectionChange.connect(
            [this](ExplorerNode* before, ExplorerNode* now, bool& cancel) {
                // Written before the decision, so a refused move still leaves a "leave" entry,
                // with no "display" after it. The node being left is used without a null check,
                // which relies on the first selection not raising this event.
                journal.push_back("leave " + before->Caption());
                cancel = now->Caption() == "Input Data" || now->Caption() == "Results";
            });
        explorer.BeforeDisplayResultsPane.connect([this](ExplorerNode* n) {
            journal.push_back("display " + n->Caption());
            if (n->Caption() == "Member Geometry")
                n->WindowObject = &members;
            else if (n->Caption() == "Load Cases")
                n->WindowObject = &loads;
            else if (n->Caption() == "Failure Mode") {
                n->WindowObject = &failureMode;
                // The only node with a second window, so it alone fills the lower part of the
                // pane.
                n->LowerWindow = &shear;
            }
            n->setChecked(true);
        });
        explorer.show();
    }
};

} // namespace

TEST(Explorer, CancelledSelectionStaysAndPaneSwitches) {
    Document d;
    d.explorer.node(2).setSelected(true); // the first selection leaves nothing
    EXPECT_EQ(d.journal, (std::vector<std::string>{"display Member Geometry"}));
    EXPECT_EQ(d.explorer.upperShown(), &d.members);
    EXPECT_TRUE(d.members.isVisible());
    EXPECT_TRUE(d.explorer.node(2).Checked());

    d.journal.clear();
    d.explorer.node(1).setSelected(true); // "Input Data" is refused
    EXPECT_EQ(d.journal, (std::vector<std::string>{"leave Member Geometry"}));
    // The explorer's own record and the tree widget's current item are checked separately, since a
    // refusal must leave both on the old node.
    EXPECT_EQ(d.explorer.SelectedNode(), &d.explorer.node(2));
    EXPECT_EQ(d.explorer.tree()->currentItem()->text(0), "Member Geometry");
    EXPECT_TRUE(d.members.isVisible());

    // A person's click on "Load Cases".
    d.journal.clear();
    // The path is Anchor Design, Input Data, then its second child. Changing the tree's current
    // item goes through the same two events as a selection made by code.
    d.explorer.tree()->setCurrentItem(d.explorer.tree()->topLevelItem(0)->child(0)->child(1));
    EXPECT_EQ(d.journal, (std::vector<std::string>{"leave Member Geometry", "display Load Cases"}));
    EXPECT_EQ(d.explorer.upperShown(), &d.loads);
    EXPECT_FALSE(d.members.isVisible());
    EXPECT_EQ(d.members.parentWidget(), nullptr); // handed back to its owner

    // Showing the same node again raises the display event alone, as no node is left.
    d.journal.clear();
    d.explorer.redisplaySelected();
    EXPECT_EQ(d.journal, (std::vector<std::string>{"display Load Cases"}));
}

TEST(Explorer, TwoWindowsShareThePaneAtTheSplit) {
    Document d;
    d.explorer.findNode("Failure Mode")->setSelected(true);
    EXPECT_EQ(d.explorer.upperShown(), &d.failureMode);
    EXPECT_EQ(d.explorer.lowerShown(), &d.shear);
    d.explorer.setSplit(200);
    EXPECT_EQ(d.explorer.Split(), 200);
    // Both positions are mapped to the explorer, because y values relative to different parents
    // could not be compared.
    EXPECT_LT(d.failureMode.mapTo(&d.explorer, QPoint(0, 0)).y(),
              d.shear.mapTo(&d.explorer, QPoint(0, 0)).y());
    // This node names no lower window, so the one shown before must be taken out of the pane.
    d.explorer.node(2).setSelected(true);
    EXPECT_EQ(d.explorer.lowerShown(), nullptr);
    EXPECT_FALSE(d.shear.isVisible());
}

TEST(Explorer, NodesByPositionPicturesAndRebuild) {
    Document d;
    ImageList images;
    QPixmap aqua(16, 16);
    aqua.fill(QColor(0, 255, 255));
    images.add("Light Blue", QPixmap(16, 16));
    images.add("Aqua", aqua);
    d.explorer.setImageList(&images);
    // Pictures count from 1: with two in the list, 2 is the last one, "Aqua". The tree item
    // checked below, first child of the second child of the root, is this same node.
    d.explorer.node(5).setImage(2);
    EXPECT_EQ(d.explorer.node(5).Image(), 2);
    EXPECT_FALSE(d.explorer.tree()->topLevelItem(0)->child(1)->child(0)->icon(0).isNull());
    EXPECT_EQ(d.explorer.node(5).Parent(), &d.explorer.node(4));
    EXPECT_THROW(d.explorer.node(6), Error);

    // A window must be on show first, or the empty pane after clearing would prove nothing.
    d.explorer.node(2).setSelected(true);
    d.explorer.clearNodes();
    EXPECT_EQ(d.explorer.nodeCount(), 0);
    EXPECT_EQ(d.explorer.upperShown(), nullptr);
    EXPECT_EQ(d.explorer.SelectedNode(), nullptr);
}

TEST(Explorer, KeyedTreeListsDesigns) {
    KeyedTree designs;
    designs.add("", "AD", "Anchor Designs");
    designs.add("AD", "AD 1", "Anchor Design 1");
    designs.add("AD", "AD 2", "Anchor Design 2");
    EXPECT_EQ(designs.keys(), (std::vector<std::string>{"AD", "AD 1", "AD 2"}));
    // Caught by hand rather than with EXPECT_THROW because the error number matters too. FAIL ends
    // the test if the duplicate key is accepted.
    try {
        designs.add("AD", "AD 1", "again");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 35602);
    }
    EXPECT_THROW(designs.add("XX", "AD 3", "orphan"), Error);
    designs.select("AD 2");
    EXPECT_EQ(designs.selectedKey(), "AD 2");
    designs.remove("AD 1");
    // Three keys less the removed one gives 2, which also shows that the two rejected adds left
    // nothing behind.
    EXPECT_EQ(designs.count(), 2);
    EXPECT_EQ(designs.text("AD 2"), "Anchor Design 2");
}

TEST(Explorer, PageFormLoadsWhenItsWindowIsAskedForAndUnloadsOnLeaving) {
    class frmPage : public Form {
    public:
        // Counts loads, so a form that was merely shown again can be told from one that loaded
        // anew.
        int loads = 0;

    protected:
        void Form_Load() override { ++loads; }
    } projectInfo, loadCases;
    Explorer explorer;
    explorer.resize(600, 400);
    explorer.addNode("Project Information");
    explorer.addNode("Load Cases");
    explorer.BeforeNodeSelectionChange.connect([&](ExplorerNode* before, ExplorerNode*, bool&) {
        if (before->Caption() == "Project Information")
            projectInfo.Unload();
    });
    explorer.BeforeDisplayResultsPane.connect([&](ExplorerNode* n) {
        // Asking for hWnd is what loads a form. The conditional evaluates only the chosen side, so
        // the other form is not loaded by accident.
        n->WindowObject = n->Caption() == "Load Cases" ? loadCases.hWnd() : projectInfo.hWnd();
    });
    explorer.show();
    explorer.node(0).setSelected(true);
    EXPECT_EQ(projectInfo.loads, 1);
    EXPECT_TRUE(projectInfo.isVisible());
    // Leaving the first node unloads its form through the selection handler; "Load Cases" has no
    // such rule and its form is not unloaded when left.
    explorer.node(1).setSelected(true);
    EXPECT_FALSE(projectInfo.isLoaded());
    EXPECT_TRUE(loadCases.isVisible());
    explorer.node(0).setSelected(true); // shown again: loads anew
    EXPECT_EQ(projectInfo.loads, 2);
    EXPECT_TRUE(projectInfo.isVisible());
}
