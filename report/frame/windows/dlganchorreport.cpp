#include "report/frame/windows/dlganchorreport.h"

#include "platform/colours/colours.h"
#include "platform/fonts/fonts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"
#include "report/frame/windows/report_windows.h"

#include <QFrame>
#include <QPainter>

namespace vantrel {

namespace {

constexpr platform::OleColour captionBlue = platform::rgb(0, 0, 192);
constexpr const char* excelTag = "1";
constexpr const char* htmlTag = "2";
constexpr int iconSize = 16;

constexpr const char* dialogFamily = "MS Sans Serif";
constexpr double dialogPoints = 8.25;

QFont dialogBold() {
    return platform::makeFont(dialogFamily, dialogPoints, true);
}

// A small worksheet: a green title band over a grid of cells.
QPixmap worksheetIcon() {
    QPixmap icon(iconSize, iconSize);
    icon.fill(Qt::white);
    QPainter p(&icon);
    p.fillRect(0, 0, iconSize, 4, QColor(0, 128, 64));
    p.setPen(QColor(0, 128, 64));
    for (int x = 0; x < iconSize; x += 5)
        p.drawLine(x, 4, x, iconSize - 1);
    for (int y = 4; y < iconSize; y += 4)
        p.drawLine(0, y, iconSize - 1, y);
    p.drawRect(0, 0, iconSize - 1, iconSize - 1);
    return icon;
}

// A page of text with a blue link line.
QPixmap webPageIcon() {
    QPixmap icon(iconSize, iconSize);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.fillRect(2, 0, iconSize - 4, iconSize, Qt::white);
    p.setPen(Qt::darkGray);
    p.drawRect(2, 0, iconSize - 5, iconSize - 1);
    for (int y = 3; y < iconSize - 2; y += 3) {
        p.setPen(y == 6 ? QColor(0, 0, 255) : QColor(Qt::gray));
        p.drawLine(4, y, iconSize - 5, y);
    }
    return icon;
}

int selectedCount(const platform::ListBox& list) {
    return static_cast<int>(list.selectedItems().size());
}

} // namespace

dlgAnchorReport::dlgAnchorReport(QWidget* owner) : platform::Form(owner) {
    setCaption("Kelvarin - Report");
    // A fixed dialog border without minimise or maximise, kept out of the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    setFont(platform::makeFont(dialogFamily, dialogPoints));

    imlToolbarIcons.add("EXCEL2", worksheetIcon());
    imlToolbarIcons.add("IEXPLORE13", webPageIcon());
    tbrReport = new platform::Toolbar(this);
    tbrReport->setToolButtonStyle(Qt::ToolButtonIconOnly);
    platform::placeTwips(*tbrReport, 0, 0, designWidth, 420);
    tbrReport->addButton("", excelTag, "Generate report in Microsoft Excel",
                         imlToolbarIcons.picture(imlToolbarIcons.indexOf("EXCEL2")));
    tbrReport->addButton("", htmlTag, "Generate HTML report",
                         imlToolbarIcons.picture(imlToolbarIcons.indexOf("IEXPLORE13")));

    const char* listCaptions[] = {"Available Sections", "Included Sections"};
    const int listLefts[] = {180, 4500};
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new platform::Label(listCaptions[i], this);
        platform::placeTwips(*Label1[i], listLefts[i], 720, 2775, 195);
        Label1[i]->setAlignment(Qt::AlignCenter);
        Label1[i]->setFont(dialogBold());
        Label1[i]->setForeColor(captionBlue);
        lstReport[i] = new platform::ListBox(this);
        platform::placeTwips(*lstReport[i], listLefts[i], 1020, 2775, 3765);
        // Shift and Ctrl extend the selection.
        lstReport[i]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    cmdMove[0] = new platform::CommandButton("Add >>", this);
    platform::placeTwips(*cmdMove[0], 3180, 1320, 1155, 315);
    cmdMove[1] = new platform::CommandButton("<< Remove", this);
    platform::placeTwips(*cmdMove[1], 3180, 2700, 1155, 315);
    for (platform::CommandButton* b : cmdMove)
        b->setFont(dialogBold());

    // The rule above the buttons, in the colour of an inactive title bar.
    Line = new QFrame(this);
    platform::placeTwips(*Line, 60, 4920, 7320, 15);
    Line->setAutoFillBackground(true);
    QPalette linePalette = Line->palette();
    linePalette.setColor(QPalette::Window, palette().color(QPalette::Inactive, QPalette::Mid));
    Line->setPalette(linePalette);

    cmdDefault = new platform::CommandButton("&Restore Default Report...", this);
    platform::placeTwips(*cmdDefault, 300, 5100, 2055, 315);
    OKButton = new platform::CommandButton("&OK", this);
    platform::placeTwips(*OKButton, 4620, 5100, 1215, 375);
    CancelButton = new platform::CommandButton("&Cancel", this);
    platform::placeTwips(*CancelButton, 5940, 5100, 1215, 375);
    CancelButton->setCancel(true);

    tbrReport->ButtonClick.connect([this](const std::string& tag) { tbrReport_ButtonClick(tag); });
    cmdMove[0]->Click.connect([this] { cmdMove_Click(0); });
    cmdMove[1]->Click.connect([this] { cmdMove_Click(1); });
    cmdDefault->Click.connect([this] { cmdDefault_Click(); });
    OKButton->Click.connect([this] { OKButton_Click(); });
    CancelButton->Click.connect([this] { CancelButton_Click(); });
}

bool dlgAnchorReport::showModal() {
    made_ = false;
    Show(platform::ShowMode::Modal);
    Unload();
    return made_;
}

void dlgAnchorReport::Form_Load() {
    made_ = false;
    for (platform::ListBox* list : lstReport)
        list->Clear();
    for (const ReportSection& section : availableReportSections(DesignCode)) {
        lstReport[0]->AddItem(section.text);
        lstReport[0]->setItemData(lstReport[0]->ListCount() - 1, section.code);
    }
    showReportType();
}

void dlgAnchorReport::Form_Unload(std::int16_t& Cancel) {
    (void)Cancel;
    ReportWriter.reset();
}

std::vector<int> dlgAnchorReport::codesOf(int Index) const {
    const platform::ListBox& list = *lstReport[static_cast<std::size_t>(Index)];
    std::vector<int> codes;
    for (int i = 0; i < list.ListCount(); ++i)
        codes.push_back(list.ItemData(i));
    return codes;
}

// Moves the selected sections of one list into the other, each to its place by code; headings
// stay where they are, selected or not.
void dlgAnchorReport::cmdMove_Click(int Index) {
    platform::ListBox& source = *lstReport[static_cast<std::size_t>(Index)];
    platform::ListBox& target = *lstReport[static_cast<std::size_t>(1 - Index)];
    int i = 0;
    while (i < source.ListCount() && selectedCount(source) > 0) {
        const int code = source.ItemData(i);
        if (!source.Selected(i) || code <= 0) {
            ++i;
            continue;
        }
        const int position = static_cast<int>(sectionInsertPosition(codesOf(1 - Index), code));
        target.AddItem(source.List(i), position);
        target.setItemData(position, code);
        // The next entry moves up into this index.
        source.RemoveItem(i);
    }
}

void dlgAnchorReport::tbrReport_ButtonClick(const std::string& tag) {
    ReportType = static_cast<cvReportType>(platform::toInt32(platform::val(tag)));
    showReportType();
}

// The default report is the full one: every listed section included.
void dlgAnchorReport::cmdDefault_Click() {
    lstReport[0]->selectAll();
    cmdMove_Click(0);
}

void dlgAnchorReport::OKButton_Click() {
    // The program answers its events while the report is made: the dialog takes no clicks
    // meanwhile (OK again would start a second report over the first).
    setEnabled(false);
    try {
        made_ = GenerateReport(codesOf(1), codesOf(0));
    } catch (...) {
        made_ = false; // the writers tell the person of their own failures
    }
    setEnabled(true);
    Unload();
}

void dlgAnchorReport::CancelButton_Click() {
    Unload();
}

// The button of the kind in force is shown pressed in.
void dlgAnchorReport::showReportType() {
    tbrReport->setButtonChecked(excelTag, ReportType == cvReportType::enExcelReport ||
                                              ReportType == cvReportType::enSummaryReport);
    tbrReport->setButtonChecked(htmlTag, ReportType == cvReportType::enHTMLReport);
}

void installReportLayoutDialog() {
    setReportLayoutDialogMaker(
        [] { return std::make_unique<dlgAnchorReport>(platform::mainForm()); });
}

} // namespace vantrel
