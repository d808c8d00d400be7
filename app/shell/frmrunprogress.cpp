/*
 * Keeps the program answering while a long run works on the same thread, and shows how far the run
 * has got. RunProgressShown hands advance to its watch_, and each progress report that reaches
 * advance may repaint the bar and turn the event loop. The window is made only once a report
 * arrives after the delay, so a run that ends sooner never shows one. A hold, when set, can keep
 * advance turning the event loop at a report.
 */
#include "app/shell/frmrunprogress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace kelvarin::shell {

namespace {

// Between two turns of the event loop the run works this long at most, so that repaints and
// timers wait no longer than a person notices.
constexpr std::chrono::milliseconds answerEvery{40};

} // namespace

frmRunProgress::frmRunProgress(QWidget* owner) : QDialog(owner) {
    setObjectName("frmRunProgress");
    setWindowTitle("Run");
    // Stays over the main window without taking its keys: Alt and a menu's letter still open
    // the main window's menus.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(this);
    lblRunning = new QLabel("Running the design...", this);
    lblRunning->setObjectName("lblRunning");
    prgRun = new QProgressBar(this);
    prgRun->setObjectName("prgRun");
    prgRun->setRange(0, 100);
    prgRun->setValue(0);
    prgRun->setMinimumWidth(300);
    layout->addWidget(lblRunning);
    layout->addWidget(prgRun);
}

// Refusing the event keeps the window up until RunProgressShown hides it; reject does the same for
// Escape by doing nothing.
void frmRunProgress::closeEvent(QCloseEvent* event) {
    event->ignore();
}

void frmRunProgress::reject() {}

std::chrono::milliseconds& runProgressDelay() {
    static std::chrono::milliseconds delay{500};
    return delay;
}

RunProgressHold& runProgressHold() {
    static RunProgressHold hold;
    return hold;
}

RunProgressShown::RunProgressShown(QWidget* owner)
    : RunProgressShown(owner, "Run", "Running the design...", runProgressDelay()) {}

// The delay is kept by reference, so what it refers to must outlive this object. watch_ is the
// last member, so everything advance reads exists before it and is destroyed after it.
RunProgressShown::RunProgressShown(QWidget* owner, QString caption, QString text,
                                   const std::chrono::milliseconds& delay)
    : owner_(owner), caption_(std::move(caption)), text_(std::move(text)), delay_(delay),
      started_(std::chrono::steady_clock::now()), answered_(started_),
      watch_([this](double done) { advance(done); }) {}

RunProgressShown::~RunProgressShown() {
    if (window_)
        window_->hide();
}

void RunProgressShown::advance(double done) {
    const auto now = std::chrono::steady_clock::now();
    const bool comesUp = !window_ && now - started_ >= delay_;
    const RunProgressHold& hold = runProgressHold();
    // A report 10 ms after the last answered one returns here; one 40 ms after goes on. The report
    // that brings the window up, or that a hold waits for, does not wait its turn.
    if (!comesUp && !(window_ && hold) && now - answered_ < answerEvery)
        return;
    if (comesUp) {
        window_ = std::make_unique<frmRunProgress>(owner_);
        window_->setWindowTitle(caption_);
        window_->lblRunning->setText(text_);
        window_->show();
    }
    // The share done, from 0 to 1, becomes a whole percentage: 0.375 gives 37.5, shown as 38.
    if (window_)
        window_->prgRun->setValue(static_cast<int>(std::lround(100 * done)));
    answered_ = now;
    QCoreApplication::processEvents();
    // The hold is looked up again on each turn, since the events answered in between may clear it.
    while (window_ && hold && hold(*window_))
        QCoreApplication::processEvents();
}

} // namespace kelvarin::shell
