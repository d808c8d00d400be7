#pragma once
// While a design run works, the main window keeps answering (its menus open, it repaints,
// moves and resizes) but nothing of the design is in reach: no command that changes the design,
// opens, closes or saves a project, starts another run, opens a dialog or exits, and no click or
// key on the document windows. A close of the main window asked for meanwhile is taken once the
// run has ended, through the ordinary close with its question about saving.

#include <QObject>
#include <QPointer>

#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace kelvarin::shell {

class frmMain;

class RunGuard : public QObject {
public:
    // Puts the main window's commands and document windows out of reach for as long as it lives,
    // then gives each back exactly the state it had.
    explicit RunGuard(frmMain& main);
    ~RunGuard() override;
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

    // Whether a run holds the main window now.
    static bool active();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeAction(QAction* action);
    void takeMenu(QMenu* menu);
    bool outOfReach(QObject* watched) const;

    struct HeldAction {
        QPointer<QAction> action;
        bool enabled;
    };
    struct HeldWidget {
        QPointer<QWidget> widget;
        bool disabledBefore;
    };
    QPointer<frmMain> main_;
    std::vector<HeldAction> actions_;
    HeldWidget runButton_;
    std::vector<QPointer<QWidget>> outOfReach_;
    bool closeAsked_ = false;
};

} // namespace kelvarin::shell
