#pragma once
// The About box: the program's title, version and description, a legal notice, and the System
// Info button that shows the facts of this machine in a window of their own.

#include "platform/forms/forms.h"

#include <QPointer>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace kelvarin::shell {

using SystemFacts = std::vector<std::pair<std::string, std::string>>;

class frmAbout : public platform::Form {
public:
    explicit frmAbout(QWidget* owner = nullptr);

    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QFrame* Line1[2];
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;

    void cmdOK_Click();
    void cmdSysInfo_Click();

    // The system information window, once the button has shown it.
    QWidget* systemInfoWindow() const { return systemInfo_; }

    // Where the System Info window takes its facts: the system facts and the machine profile by
    // default (tests replace it). Empty facts, or a failure, mean none are available.
    static std::function<SystemFacts()>& systemInfoSource();

protected:
    void Form_Load() override;
    void Form_KeyPress(std::int16_t& KeyAscii) override;

private:
    void StartSysInfo();
    QPointer<QWidget> systemInfo_;
};

// Help > About: shows the About box modally, owned by the main window.
void showAboutBox();

} // namespace kelvarin::shell
