#include "report/frame/windows/frmbrowser.h"

#include "platform/dialogs/dialogs.h"
#include "platform/units/twips.h"
#include "report/frame/viewer.h"
#include "report/frame/windows/report_windows.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace vantrel {

namespace {
// Twips of the window's design size, before its first resize.
constexpr int designWidthTwips = 6540;
constexpr int designHeightTwips = 5130;
constexpr int timerIntervalMs = 5;
} // namespace

frmBrowser::frmBrowser(std::string startingAddress)
    : brwWebBrowser(new platform::Browser(this)), timTimer(new QTimer(this)),
      startingAddress_(std::move(startingAddress)) {
    setAttribute(Qt::WA_DeleteOnClose);
    resize(platform::twipsToPixels(designWidthTwips), platform::twipsToPixels(designHeightTwips));
    timTimer->setInterval(timerIntervalMs);
    QObject::connect(timTimer, &QTimer::timeout, this, [this] { timTimer_Timer(); });
    brwWebBrowser->DownloadComplete.connect([this] { brwWebBrowser_DownloadComplete(); });
    Form_Load();
}

void frmBrowser::Form_Load() {
    if (startingAddress_.empty())
        return;
    timTimer->start();
    brwWebBrowser->Navigate(startingAddress_);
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
    setWindowTitle(QString::fromStdString(brwWebBrowser->LocationName()));
}

namespace {

// The viewer of the process: it keeps the starting address; the window is loaded each time it is
// shown after being closed, and a window still open keeps its page.
class BrowserViewer : public ReportViewer {
public:
    std::string StartingAddress() const override { return address_; }
    void setStartingAddress(const std::string& address) override { address_ = address; }

    void showModal() override {
        frmBrowser& window = load();
        platform::runModal(window, window.windowTitle().toStdString());
        // Closing the modal window unloads it; the next show loads it again.
        if (live() && !live()->isVisible())
            delete live().data();
    }

    void showModeless() override {
        frmBrowser& window = load();
        window.showMaximized();
    }

    static QPointer<frmBrowser>& live() {
        static QPointer<frmBrowser> window;
        return window;
    }

private:
    frmBrowser& load() {
        if (!live()) {
            live() = new frmBrowser(address_);
            // The window goes before the application does, and before the browser engine it
            // shows pages in: clean-ups registered later run earlier, and the engine registers
            // its own when its first page is made, as it just was.
            static const bool removedAtExit = (qAddPostRoutine([] {
                                                   if (live())
                                                       delete live().data();
                                               }),
                                               true);
            (void)removedAtExit;
            live()->setWindowState(Qt::WindowMaximized);
        }
        return *live();
    }

    std::string address_;
};

} // namespace

void installReportViewer() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    setReportViewerMaker([] { return std::make_unique<BrowserViewer>(); });
}

} // namespace vantrel
