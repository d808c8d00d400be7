#include "report/frame/windows/frmbrowser.h"

#include "platform/dialogs/dialogs.h"
#include "platform/forms/forms.h"
#include "platform/units/twips.h"
#include "report/frame/viewer.h"
#include "report/frame/windows/report_windows.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <utility>

namespace vantrel {

namespace {
// Twips of the window's design size, before its first resize.
constexpr int designWidthTwips = 6540;
constexpr int designHeightTwips = 5130;
constexpr int timerIntervalMs = 5;
} // namespace

frmBrowser::frmBrowser(std::string startingAddress)
    : brwWebBrowser(new platform::Browser(this)), timTimer(new QTimer(this)) {
    resize(platform::twipsToPixels(designWidthTwips), platform::twipsToPixels(designHeightTwips));
    timTimer->setInterval(timerIntervalMs);
    QObject::connect(timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });
    brwWebBrowser->DownloadComplete.connect([this] { brwWebBrowser_DownloadComplete(); });
    Load(std::move(startingAddress));
}

void frmBrowser::Load(std::string startingAddress) {
    startingAddress_ = std::move(startingAddress);
    timTimer->stop();
    setWindowTitle({});
    platform::maximise(*this);
    Form_Load();
}

void frmBrowser::Form_Load() {
    if (startingAddress_.empty())
        return;
    timTimer->start();
    // A window opened again keeps its earlier page out of sight until the new one is in: the
    // report shown is never one of an earlier run or project.
    if (!brwWebBrowser->LocationURL().empty())
        brwWebBrowser->setVisible(false);
    if (!brwWebBrowser->Navigate(startingAddress_) || !brwWebBrowser->Busy())
        brwWebBrowser->setVisible(true);
}

void frmBrowser::Form_Resize() {
    brwWebBrowser->setGeometry(0, 0, width(), height());
}

void frmBrowser::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::timTimer_Timer() {
    if (brwWebBrowser->Busy()) {
        setWindowTitle("Working...");
        return;
    }
    timTimer->stop();
    setWindowTitle(QString::fromStdString(brwWebBrowser->LocationName()));
}

void frmBrowser::brwWebBrowser_DownloadComplete() {
    brwWebBrowser->setVisible(true);
    setWindowTitle(QString::fromStdString(brwWebBrowser->LocationName()));
}

namespace {

// The viewer of the process: it keeps the starting address; the window is loaded each time it is
// shown after being closed, and a window still open keeps its page. The window itself is made
// once and kept, closed or open, until the program ends: a second report comes up without
// building the window and the browser engine's view again.
class BrowserViewer : public ReportViewer {
public:
    std::string StartingAddress() const override { return address_; }
    void setStartingAddress(const std::string& address) override { address_ = address; }

    void showModal() override {
        frmBrowser& window = load();
        platform::runModal(window, window.windowTitle().toStdString());
    }

    double prepareStep() override {
        // A window still open keeps its page (load()).
        if (live() && live()->isVisible())
            return 1;
        if (!prepared_) {
            // The engine's library loads and the engine starts here, with the window's first
            // page: on the GUI thread, as its libraries' own start-up asks.
            prepared_ = true;
            pageAsked_ = std::chrono::steady_clock::now();
            if (!live())
                makeWindow();
            else
                live()->Load(address_);
            return 0.5;
        }
        if (live() && live()->brwWebBrowser->Busy() &&
            std::chrono::steady_clock::now() - pageAsked_ < longestHiddenLoad) {
            answerEvents();
            return 0.5;
        }
        return 1;
    }

    void showModeless() override {
        frmBrowser& window = load();
        window.show();
        window.activateWindow();
        window.raise();
    }

    static QPointer<frmBrowser>& live() {
        static QPointer<frmBrowser> window;
        return window;
    }

private:
    // A page that takes longer than this to come in out of sight is shown coming in.
    static constexpr std::chrono::seconds longestHiddenLoad{60};
    // Between two looks at the page, the program answers its events this long.
    static constexpr int answerMs = 25;

    static void answerEvents() {
        QEventLoop loop;
        QTimer::singleShot(answerMs, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void makeWindow() {
        live() = new frmBrowser(address_);
        // The window goes before the application does (its page's view goes before the
        // browser engine whenever the window was made).
        static const bool removedAtExit = (qAddPostRoutine([] {
                                               if (live())
                                                   delete live().data();
                                           }),
                                           true);
        (void)removedAtExit;
    }

    // The window, loaded anew on the address unless it is open or was made ready for it.
    frmBrowser& load() {
        if (std::exchange(prepared_, false) && live())
            return *live();
        if (!live())
            makeWindow();
        else if (!live()->isVisible())
            live()->Load(address_);
        return *live();
    }

    std::string address_;
    // The window holds the page at address_, or is loading it, out of sight.
    bool prepared_ = false;
    std::chrono::steady_clock::time_point pageAsked_;
};

} // namespace

void installReportViewer() {
    setReportViewerMaker([] { return std::make_unique<BrowserViewer>(); });
}

} // namespace vantrel
