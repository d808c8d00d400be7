#pragma once
// The window a Run shows while a long design run works: how far it has gone, over the main
// window (a tool window of it, which leaves the main window active and answering), with no
// button and no close: a run is not stopped half-way.

#include "engine/model/run_progress.h"

#include <QDialog>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QWidget;

namespace kelvarin::shell {

class frmRunProgress : public QDialog {
public:
    explicit frmRunProgress(QWidget* owner);

    QLabel* lblRunning = nullptr;
    QProgressBar* prgRun = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape leaves the run to end
};

// How long a run goes before its progress window comes up (half a second).
std::chrono::milliseconds& runProgressDelay();

// A hand on the run for a test's steps of a person: while it is set, the run calls it with its
// progress window at each of its steps once the window is up (not only every few hundredths of a
// second), and goes on answering the program's events and calling it again for as long as it
// returns true. So a test acts during a run however fast the build and the machine make it.
using RunProgressHold = std::function<bool(frmRunProgress& window)>;
RunProgressHold& runProgressHold();

// For as long as it lives, the design run on this thread tells its progress here: the program
// answers its events (repaints, menus, timers) between the run's combinations, and once the run
// has taken longer than runProgressDelay the progress window comes up over `owner`. What the
// person may reach meanwhile is the Run command's RunGuard.
class RunProgressShown {
public:
    explicit RunProgressShown(QWidget* owner);
    // The progress of other long work (a report) shown the same way: the window's caption and
    // text, and the delay before it comes up (read as the work goes, so that tests may set it).
    RunProgressShown(QWidget* owner, QString caption, QString text,
                     const std::chrono::milliseconds& delay);
    ~RunProgressShown();
    RunProgressShown(const RunProgressShown&) = delete;
    RunProgressShown& operator=(const RunProgressShown&) = delete;

private:
    void advance(double done);

    QWidget* owner_;
    QString caption_;
    QString text_;
    const std::chrono::milliseconds& delay_;
    std::chrono::steady_clock::time_point started_;
    std::chrono::steady_clock::time_point answered_;
    std::unique_ptr<frmRunProgress> window_;
    grendolt::RunProgressWatch watch_;
};

} // namespace kelvarin::shell
