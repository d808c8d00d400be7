#pragma once
// dlgAnchorReport: the report layout dialog of a custom report. The person moves sections
// between the Available and the Included list, picks the workbook or the HTML report on the
// toolbar and presses OK, which makes the report with the included sections. The lists start
// afresh each time the dialog loads; Cancel, Escape and the close box make no report.

#include "platform/forms/forms.h"
#include "platform/toolbar/toolbar.h"
#include "platform/widgets/widgets.h"
#include "report/frame/layout_dialog.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class QFrame;

namespace vantrel {

class dlgAnchorReport : public platform::Form, public ReportLayoutDialog {
public:
    explicit dlgAnchorReport(QWidget* owner = nullptr);

    static constexpr int designWidth = 7455;
    static constexpr int designHeight = 5580;

    platform::Toolbar* tbrReport;
    std::array<platform::Label*, 2> Label1{};
    std::array<platform::ListBox*, 2> lstReport{};     // 0 Available, 1 Included
    std::array<platform::CommandButton*, 2> cmdMove{}; // 0 "Add >>", 1 "<< Remove"
    QFrame* Line;
    platform::CommandButton* cmdDefault;
    platform::CommandButton* OKButton;
    platform::CommandButton* CancelButton;
    platform::ImageList imlToolbarIcons;

    // Loads the dialog (filling its lists from DesignCode) and shows it modally.
    bool showModal() override;

    void cmdMove_Click(int Index);
    void tbrReport_ButtonClick(const std::string& tag);
    void cmdDefault_Click();
    void OKButton_Click();
    void CancelButton_Click();

    // The section codes of a list, top to bottom.
    std::vector<int> codesOf(int Index) const;

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;

private:
    void showReportType();

    bool made_ = false;
};

} // namespace vantrel
