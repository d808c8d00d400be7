#include "app/shell/frmabout.h"

#include "app/data/program_state.h"
#include "app/shell/error_reporter.h"
#include "app/shell/program_icon.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/shell.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelvarin::shell {

namespace {

constexpr int keyEnter = 13;
constexpr int keyEscape = 27;
constexpr const char* designedFontFamily = "MS Sans Serif";
constexpr double designedFontPoints = 8;

const char* const description =
    "Kelvarin is an anchor design solution that completes individual and group anchor "
    "capacity "
    "calculations in seconds. It recommends safe anchorage solution for anchoring "
    "structures or equipment to concrete foundations.";

const char* const disclaimer =
    "Warning: this program is protected by copyright law and international treaties. Copying "
    "or distributing it without the permission of Corvalin is prohibited. Offenders may face "
    "civil and criminal penalties.";

std::string megabytesText(std::uint64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

// The system facts followed by the machine profile of the error log.
SystemFacts machineFacts() {
    SystemFacts facts = platform::systemFacts();
    SystemProfile profile = currentSystemProfile();
    facts.emplace_back("User name", profile.userName);
    if (profile.secondsSinceStart) {
        // "Hours since reboot: 27:04:05" and its line break, as the error log writes it.
        std::string line = uptimeLine(*profile.secondsSinceStart);
        std::size_t colon = line.find(": ");
        facts.emplace_back("Time since start-up", line.substr(colon + 2, line.size() - colon - 4));
    }
    const platform::MemoryFigures& m = profile.memory;
    facts.emplace_back("Total RAM", megabytesText(m.totalRam));
    facts.emplace_back("Available RAM", megabytesText(m.availableRam));
    facts.emplace_back("Total swap", megabytesText(m.totalSwap));
    facts.emplace_back("Available swap", megabytesText(m.availableSwap));
    facts.emplace_back("Total virtual memory", megabytesText(m.totalAddressSpace));
    facts.emplace_back("Available virtual memory", megabytesText(m.availableAddressSpace));
    for (const auto& fs : profile.fileSystems)
        if (fs.sizeBytes > 0)
            facts.emplace_back(fs.mountPoint, fs.type + ", " + megabytesText(fs.freeBytes) +
                                                  " free of " + megabytesText(fs.sizeBytes));
    return facts;
}

QWidget* makeSystemInfoWindow(const SystemFacts& facts, QWidget* owner) {
    auto* window = new QWidget(owner, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("System Information");
    auto* table = new QTableWidget(static_cast<int>(facts.size()), 2, window);
    table->setObjectName("facts");
    table->setHorizontalHeaderLabels({"Item", "Value"});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < static_cast<int>(facts.size()); ++row) {
        table->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(facts[row].first)));
        table->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(facts[row].second)));
    }
    table->resizeColumnsToContents();
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(table);
    window->resize(560, 420);
    window->show();
    return window;
}

} // namespace

std::function<SystemFacts()>& frmAbout::systemInfoSource() {
    static std::function<SystemFacts()> source = machineFacts;
    return source;
}

frmAbout::frmAbout(QWidget* owner) : platform::Form(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    Tag = "1050";
    setCaption("About ");
    setFixedSize(platform::twipsToPixels(5865), platform::twipsToPixels(3855));

    picIcon = new QLabel(this);
    lblTitle = new QLabel(this);
    lblVersion = new QLabel(this);
    lblDescription = new QLabel(this);
    Line1[0] = new QFrame(this);
    Line1[1] = new QFrame(this);
    lblDisclaimer = new QLabel(this);
    cmdOK = new QPushButton("OK", this);
    cmdSysInfo = new QPushButton("&System Info...", this);

    platform::placeTwips(*picIcon, 240, 240, 540, 540);
    platform::placeTwips(*lblTitle, 1050, 240, 4092, 480);
    platform::placeTwips(*lblVersion, 1050, 780, 4092, 225);
    platform::placeTwips(*lblDescription, 1050, 1125, 4092, 1170);
    // The etched separator: a grey line with a white one under it.
    platform::placeTwips(*Line1[1], 225, 2430, 5657 - 225, 15);
    platform::placeTwips(*Line1[0], 240, 2445, 5657 - 240, 30);
    platform::placeTwips(*lblDisclaimer, 255, 2640, 3870, 1065);
    platform::placeTwips(*cmdOK, 4245, 2625, 1467, 345);
    platform::placeTwips(*cmdSysInfo, 4260, 3075, 1452, 345);

    setFont(platform::makeFont(designedFontFamily, designedFontPoints));
    for (QLabel* label : {lblTitle, lblVersion, lblDescription, lblDisclaimer})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Line1[1]->setStyleSheet("background: grey");
    Line1[0]->setStyleSheet("background: white");
    picIcon->setPixmap(programIcon().pixmap(platform::twipsToPixels(540)));
    lblTitle->setWordWrap(true);
    lblDescription->setWordWrap(true);
    lblDisclaimer->setWordWrap(true);
    cmdOK->setDefault(true);
    KeyPreview = true; // Enter and Escape close the box

    QObject::connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    QObject::connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load() {
    const std::string title = platform::applicationTitle;
    setCaption("About " + title);
    lblVersion->setText(QString::fromStdString("Version " + std::to_string(programMajorVersion) +
                                               "." + std::to_string(programMinorVersion) + "." +
                                               std::to_string(programRevision)));
    lblTitle->setText(QString::fromStdString(title));
    lblDescription->setText(description);
    lblDisclaimer->setText(disclaimer);
    if (QWidget* owner = parentWidget()) {
        QRect area = owner->frameGeometry();
        move(area.center() - rect().center());
    }
}

void frmAbout::Form_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == keyEscape || (KeyAscii == keyEnter && focusWidget() != cmdSysInfo)) {
        KeyAscii = 0;
        cmdOK_Click();
    } else if (KeyAscii == keyEnter) {
        KeyAscii = 0;
        cmdSysInfo_Click();
    }
}

void frmAbout::cmdOK_Click() {
    Unload();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
    try {
        SystemFacts facts = systemInfoSource() ? systemInfoSource()() : SystemFacts{};
        if (!facts.empty()) {
            systemInfo_ = makeSystemInfoWindow(facts, this);
            return;
        }
    } catch (...) {
        // Told below.
    }
    platform::msgBox("System Information Is Unavailable At This Time", platform::MsgButtons::OK,
                     platform::MsgIcon::None, platform::applicationTitle);
}

void showAboutBox() {
    frmAbout box(platform::mainForm());
    box.Show(platform::ShowMode::Modal);
    box.Unload();
}

} // namespace kelvarin::shell
