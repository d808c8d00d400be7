#pragma once
// frmBrowser: the report viewer, a window of its own over the platform's browser. It opens its
// starting address when it loads and keeps its caption to the page's title while the page loads.

#include "platform/shell/shell.h"

#include <QWidget>

#include <string>

class QTimer;

namespace vantrel {

class frmBrowser : public QWidget {
public:
    explicit frmBrowser(std::string startingAddress);

    platform::Browser* brwWebBrowser;
    QTimer* timTimer;

    const std::string& StartingAddress() const { return startingAddress_; }

    void Form_Load();
    void Form_Resize();
    void timTimer_Timer();
    void brwWebBrowser_DownloadComplete();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string startingAddress_;
};

} // namespace vantrel
