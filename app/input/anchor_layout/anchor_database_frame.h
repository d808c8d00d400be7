#pragma once
// The "ANCHOR DATABASE" frame of the anchor layout page: the database file, its table, the
// diameter that narrows the table and the anchor picker. Choosing a row copies the product into
// every anchor of the project (app/data/anchor_product.h) and shows its material.
//
// The product a design holds stands as it is stored until the person chooses a row (or changes
// what its values depend on, SwitchProductValues): binding the picker to the stored anchor and
// leaving the page read nothing of the row into the design, whose stored values may differ from
// the database's. The frame keeps the product as the design held it when the page was bound (or
// the person last chose a row), for the anchor type and concrete condition it was held for: a
// switch back to those gives it back whole, so that a click and its undo leave every number.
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
    // The caption of the page's concrete condition choice: the tick off, or "Cracked" or
    // "Uncracked".
    std::function<std::string(std::int16_t select, std::int16_t uncracked)> ConditionCaption =
        [](std::int16_t, std::int16_t) { return std::string(); };

    // Fills txtDatabasePathAndName from the settings (the page's setup).
    void ShowDatabasePathAndName();
    // Binds the picker to the database and table of the settings and the project, selects the
    // stored anchor and refills the table list. Called by the page's load and by the main window
    // when the anchor database was edited. A stored anchor that is no row of the table stays the
    // design's anchor, with no row chosen; the person is told once a visit. When the table cannot
    // be read the design keeps its anchor and its stored index.
    void UpdateDataControls();
    // The person comes to the page (its node selected): a stored anchor the table lacks is told
    // again at the binding that follows. The page shown again by Run or a refresh is no visit.
    void BeginVisit();
    // The project is let go: the product held for it is forgotten, the next binding holds the
    // next project's own.
    void ForgetHeldProduct();
    // Where the design holds the row's values for a type or condition chosen away from the held
    // product's, and the row gives that product's own type and condition other values than it
    // holds: the choices that give it back, captioned, and those values ("\"Post-installed
    // Bonded Anchor\": \"Seismic Tension Pullout Strength\" 0.55 (the row: none)"), which a file
    // saved now does not keep. Nothing otherwise.
    std::optional<std::string> ValuesTheFileWillNotKeep() const;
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
    // The person chose another anchor type or concrete condition (`chosen`, as its option reads;
    // the project and the page already hold it), leaving `kept`. A post-installed product's
    // values depend on them: back on the type and condition the design's product is held for,
    // the design takes that product again, whole; otherwise the values come from the anchor's row
    // of the table, read from the database file at the click (another program may have changed
    // it since the page was bound), and where that row gives other values than the held product
    // for its own type and condition, the person is told once which. When the row cannot be read
    // (the file locked by another program, the database, the table or the row gone, a value it
    // lacks) or serves another type of anchor than the one chosen, the switch is refused by name
    // and false returned: the caller puts `kept` back, and the design keeps its product. Cast-in
    // anchors take the same values of any such choice: nothing is read. A design without a
    // product of its own reads the row chosen, at once where `copyNow`, else with the next copy.
    bool SwitchProductValues(const std::string& chosen, const std::string& kept, bool copyNow);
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
    // What a product's values are for: the anchor type and, for a post-installed one, the
    // concrete condition as the copy reads it (a cast-in anchor's values are the same for all).
    struct ProductKey {
        AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
        std::int16_t selectCondition = 0;
        std::int16_t uncracked = 0;
        std::int16_t userFactors = 0;
        bool operator==(const ProductKey&) const = default;
    };
    // The values a copy of a row writes into the project, as the design held them.
    struct HeldProduct;

    ProjectData& project_;
    std::int16_t acceptedKey_ = 0; // the key of the row last taken (0: none)
    bool restoring_ = false;       // the picker goes back to the row last taken
    bool binding_ = false;         // the picker goes to the stored anchor as the page is bound
    bool storedProductStands_ = false; // the design keeps its stored product: no row is copied
    std::set<std::string> told_;   // notices already told, by file, table and cause
    // The product the design held when the page was bound or a row last taken, and the type
    // and condition it is for; what the design's product values are for now.
    std::shared_ptr<const HeldProduct> held_;
    std::optional<ProductKey> valuesFor_;
    // What the design's product and the values beside it were as this frame last set them.
    std::string leftState_;
    // The held product's values that its row gives otherwise, as the last switch away told them.
    std::string heldDifferences_;

    ProductKey productKey() const;
    HeldProduct capture() const;
    void restore(const HeldProduct& held);
    void holdProduct();
    // The values of a held product, with the type and condition and the design's anchor, as text
    // that tells two states apart.
    std::string stateText(const HeldProduct& held) const;
    // The row of the design's anchor as the anchor database file holds it now, found as the
    // binding finds it (by its material and size); nothing, with why, when it cannot be read,
    // and whether another program holds the file locked.
    struct RowNow {
        std::shared_ptr<platform::Recordset> rows;
        std::string why;
        bool locked = false;
    };
    RowNow designRowNow() const;
    // The values of the held product the row gives otherwise for the held type and condition,
    // as a message lists them ("" when none).
    std::string rowDifferences(const ProductRow& row);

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
