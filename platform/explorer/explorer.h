#pragma once
// The design document's explorer: a tree of captioned nodes with pictures from an image list
// and a tick mark, beside a results pane that shows the page window the selected node asks for
// (one window, or two stacked with a split). Selecting a node raises BeforeNodeSelectionChange
// (which can cancel), then BeforeDisplayResultsPane, in which the handler gives the node its
// window(s); the pane then shows them. Also the hidden keyed tree that lists the designs.
//
// The pane borrows the page windows: it never deletes them, and hands them back (without a
// parent) when another node is shown or the explorer goes away.

#include "platform/events/events.h"
#include "platform/widgets/widgets.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class Explorer;

class ExplorerNode {
public:
    std::string Caption() const;
    void setCaption(const std::string& caption);
    int Image() const { return image_; }
    void setImage(int index); // 1-based in the explorer's image list, 0 none
    bool Checked() const { return checked_; }
    void setChecked(bool on);
    bool Selected() const;
    void setSelected(bool on);           // selecting runs the events as a person's selection does
    void setGroupStyle(bool on);         // bold caption, expanded
    int Index() const { return index_; } // position in order of addition, from 0
    ExplorerNode* Parent() const { return parent_; }

    // The page windows the pane shows for this node.
    QPointer<QWidget> WindowObject;
    QPointer<QWidget> LowerWindow;

private:
    friend class Explorer;
    Explorer* owner_ = nullptr;
    QTreeWidgetItem* item_ = nullptr;
    ExplorerNode* parent_ = nullptr;
    int index_ = 0;
    int image_ = 0;
    bool checked_ = false;
};

class Explorer : public QWidget {
public:
    explicit Explorer(QWidget* parent = nullptr);
    ~Explorer() override;

    void setImageList(const ImageList* images);
    ExplorerNode& addNode(const std::string& caption, ExplorerNode* parent = nullptr);
    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    ExplorerNode& node(int index); // throws platform::Error 9 outside 0..count-1
    ExplorerNode* findNode(const std::string& caption);
    ExplorerNode* SelectedNode() const { return selected_; }
    void clearNodes(); // the pane is emptied too

    // Shows the selected node's pane again (BeforeDisplayResultsPane runs again).
    void redisplaySelected();
    // Split between the upper and the lower window, in pixels from the top of the pane.
    void setSplit(int pixels);
    int Split() const;
    QWidget* upperShown() const { return upperShown_; }
    QWidget* lowerShown() const { return lowerShown_; }
    QTreeWidget* tree() const { return tree_; }

    Event<ExplorerNode*, ExplorerNode*, bool&> BeforeNodeSelectionChange; // previous, new, cancel
    Event<ExplorerNode*> BeforeDisplayResultsPane;

    void select(ExplorerNode* node); // for the nodes
    void refreshPicture(ExplorerNode& node);

private:
    void display(ExplorerNode* node);
    int paneSpace() const;
    void release();
    QTreeWidget* tree_;
    QSplitter* pane_;
    QWidget* empty_;
    std::vector<std::unique_ptr<ExplorerNode>> nodes_;
    ExplorerNode* selected_ = nullptr;
    const ImageList* images_ = nullptr;
    QPointer<QWidget> upperShown_;
    QPointer<QWidget> lowerShown_;
    bool selecting_ = false;
    int split_ = -1;
};

// A keyed tree (the hidden list of designs): nodes with a unique key, a text and a parent.
class KeyedTree : public QWidget {
public:
    explicit KeyedTree(QWidget* parent = nullptr);
    // Adds a node under parentKey ("" for a root); throws platform::Error 35602 (key not unique)
    // or 35601 (parent not found).
    void add(const std::string& parentKey, const std::string& key, const std::string& text);
    void remove(const std::string& key); // with its children
    bool contains(const std::string& key) const;
    std::string text(const std::string& key) const;
    std::vector<std::string> keys() const; // in tree order
    int count() const;
    std::string selectedKey() const;
    void select(const std::string& key);
    void clear();

private:
    QTreeWidgetItem* find(const std::string& key) const;
    QTreeWidget* tree_;
};

} // namespace platform
