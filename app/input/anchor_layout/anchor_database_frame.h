#pragma once
// The "ANCHOR DATABASE" frame of the anchor layout page: the database file, its table, the
// diameter that narrows the table and the anchor picker. Choosing a row copies the product into
// every anchor of the project (app/data/anchor_product.h) and shows its material.
//
// The product a design holds stands as it is stored until the person chooses a row (or changes
// what its values depend on, ProductValuesNeeded): binding the picker to the stored anchor and
// leaving the page read nothing of the row into the design, whose stored values may differ from
// the database's.
//
// The page hosts the frame and gives it the anchor type chosen on the page and its refresh; the
// frame writes AnchorData (table name, anchor key, property records), DatabaseBearingArea,
// PostInstalledAnchorData and the psi factors of the product, and the program-wide database
// folder, file name and diameter-filter switch. Messages about missing product columns are told
// once for each cause and table, not on every refresh.

#include "app/data/anchor_product.h"
#include "controls/plovane/cvplovane.h"
#include "platform/combos/combos.h"
#include "platform/odbc/odbc.h"
#include "platform/widgets/widgets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kelvarin {

struct ProjectData;

// Settings of the anchor database, section "AnchorOptions".
inline constexpr const char* anchorOptionsSection = "AnchorOptions";
inline constexpr const char* anchorDataBasePathKey = "AnchorDataBasePath";
inline constexpr const char* anchorDataBaseNameKey = "AnchorDataBaseName";
inline constexpr const char* anchorTableNameKey = "AnchorTableName";

class AnchorDatabaseFrame : public platform::Frame {
public:
    // Works on the project it is given.
    explicit AnchorDatabaseFrame(ProjectData& project, QWidget* parent = nullptr);

    // The page's anchor type option (0 to 4); the frame reads it before every copy.
    std::function<AnchorTypeIndex()> GetSelectedAnchorType = [] {
        return AnchorTypeIndex::HeadedBolt;
    };
    // The page's refresh after an input change (nothing while the page loads).
    std::function<void()> UpdateInput = [] {};

    // Fills txtDatabasePathAndName from the settings (the page's setup).
    void ShowDatabasePathAndName();
    // Binds the picker to the database and table of the settings and the project, selects the
    // stored anchor and refills the table list. Called by the page's load and by the main window
    // when the anchor database was edited. A stored anchor that is no row of the table stays the
    // design's anchor, with no row chosen; the person is told once. When the table cannot be read
    // the design keeps its anchor and its stored index.
    void UpdateDataControls();
    // Stores the program's database folder and file name in the settings, each one that is set.
    static void SaveDatabaseSettings();
    // The folder part of a full file name, up to and including the last separator; "" when none.
    static std::string GetDirNameFromFilePath(const std::string& sFilePath);
    // Applies the table named in cboAnchorTables: its full name switches the table; any other
    // text changes nothing of the design and marks the box.
    void ChangeAnchorTable();
    // The line that names the table box's text while it is marked (it names no table), for the
    // page's message as it is left; nothing otherwise.
    std::optional<std::string> UnknownTableEntry() const;
    // Narrows the picker's rows to one diameter.
    void FilterByDiameter(float diameter);
    // The same, with the diameter shown chosen in the diameter list (a page opened again while
    // the filter is set).
    void ShowDiameterFilter(float diameter);
    // Copies the current row into the project; true when there is no current row (the project
    // is left as it is). While the design's stored product stands, the row is not copied either
    // (false).
    bool GetAnchorProperties();
    // The person changed what the product's values depend on (the anchor type, the concrete
    // condition): the stored product no longer stands, the next copy reads the chosen row.
    void ProductValuesNeeded();
    // Fills the two material labels from the current row.
    void DisplayMaterialPropertyValues();

    // The folder of the database when the settings name none: the user's prepared copy.
    static std::string defaultDatabaseFolder();

    // Controls, as laid out.
    platform::Label* lblDatabase;
    platform::TextBox* txtDatabasePathAndName;
    platform::CommandButton* cmdDatabasePath;
    platform::Label* lblTable;
    platform::ComboBox* cboAnchorTables;
    platform::Label* lblDiameter;
    platform::ComboBox* cboDiameter;
    platform::Label* lblAnchor;
    plovane::cvPlovane* cvPlovane1;
    platform::Label* lblYieldStrength;
    platform::Label* lblDesignation;

private:
    ProjectData& project_;
    std::int16_t acceptedKey_ = 0; // the key of the row last taken (0: none)
    bool restoring_ = false;       // the picker goes back to the row last taken
    bool binding_ = false;         // the picker goes to the stored anchor as the page is bound
    bool storedProductStands_ = false; // the design keeps its stored product: no row is copied
    std::set<std::string> told_;   // notices already told, by file, table and cause

    void build();

    void cmdDatabasePath_Click();
    void cboDiameter_Click();
    void cvPlovane1_DataChanged();

    bool GetDatabaseFileName(std::string& sFileName);
    // Shows the database file's full name in txtDatabasePathAndName and its tooltip.
    void showDatabaseFile(const std::string& name);
    // Whether the text is the full name of a table of the database.
    bool namesTable(const std::string& text) const;
    void FindUniqueAnchorDiameters();
    std::shared_ptr<platform::Recordset> GetCurrentAnchorRecord();
    static std::shared_ptr<platform::Recordset> rowWithKey(const platform::Recordset& rows,
                                                           std::int16_t key);
    // Whether the picker holds the rows of its table (the database file was read).
    bool tableRead() const;
    // Tells why the person's choice is not taken, and puts the picker back on the row last
    // taken (or none).
    void refusePick(const std::string& message);
    // The description of the design's anchor; "" when it holds none.
    std::string designAnchorName() const;
    // The picker's box shows the design's anchor while the picker stands on no row.
    void showDesignAnchor();
    // Why a row cannot be taken: it lacks a value the design takes. Nothing when it can.
    std::optional<ProductNotice> productRefusal(const ProductRow& row, AnchorTypeIndex type) const;
    // The first column the design takes that the picker's table lacks.
    std::optional<std::string> missingColumn() const;
    // The key column, when the file holds the design's table but without it; nothing when the
    // file has no such table.
    std::optional<std::string> designTableKeyMissing() const;
    // The products of the picker's table whose key is `key`, by description, in row order.
    std::vector<std::string> rowsSharingKey(std::int32_t key) const;
    // Forgets the causes told of the picker's file and table that the table no longer shows, so
    // that a damage mended and come back is told again.
    void forgetMendedCauses();
    // Tells that a table cannot be read: the file lacks it, or it lacks a column.
    void tellUnusableTable(const std::string& table,
                           const std::optional<std::string>& missingColumn);
    // A row chosen from the table the picker shows makes it the design's table.
    void takeShownTable();
    void tell(const std::vector<ProductNotice>& notices);
};

} // namespace kelvarin
