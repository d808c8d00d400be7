#pragma once
// The page "Project Information" of a design: the company, the designer and checker and the
// project's texts. It shows the design's ProjectInfoRecord and remembers nine of its texts and
// every client entered in the "ProjInfoData" settings, so that a new design starts with the
// texts last entered and the client box offers the clients entered before. What is typed is
// taken as it is; every edit marks the page and the project as changed.

#include "app/data/project_data.h"
#include "app/data/windows/page_window.h"
#include "platform/combos/combos.h"
#include "platform/widgets/widgets.h"

#include <string>

namespace kelvarin {

inline constexpr const char* projInfoSection = "ProjInfoData";

// The number of clients that a stored "NoOfClients" text lists: its number rounded to the
// nearest whole number (a half to the even one), 0 when the text is no number.
// Throws platform::Error (Overflow) when the number lies outside the 16-bit range.
std::int16_t storedClientCount(const std::string& text);

class frmProjinfo : public PageWindow {
public:
    // Shows and edits the information of the given project's current design.
    explicit frmProjinfo(ProjectData& project, QWidget* parent = nullptr);

    // Designed size, in twips.
    static constexpr int designWidth = 7200;
    static constexpr int designHeight = 6255;

    // The page's controls into a record, unchanged, and a record into the controls (the nine
    // remembered texts fall back to the settings where the record's text is empty).
    void fill(const ProjectInfoRecord& record);
    void store(ProjectInfoRecord& record) const;

    bool bDirty = false;

    platform::Frame* fraCompany;
    platform::Frame* fraProject;
    platform::TextBox* txtCoName;
    platform::MultiLineTextBox* txtCoAdd;
    platform::TextBox* txtEngineer;
    platform::TextBox* txtChecker;
    platform::TextBox* txtProjname;
    platform::MultiLineTextBox* txtlocation;
    platform::ComboBox* cboClient;
    platform::TextBox* txtProjno;
    platform::ComboBox* cboPlantype;
    platform::TextBox* txtProjDesc;
    platform::ComboBox* cboJobtype;
    platform::TextBox* txtPlantyear;

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
    void WriteBackNow() override;

private:
    void markEdited();
    void ApplyChanges();
    void SaveParameters();
    void loadClients();
    void saveClients();

    ProjectData& project_;
    bool filling_ = false; // the page itself fills its boxes
};

} // namespace kelvarin
