#pragma once
// The data grid of the anchor-table editor: a caption bar over a table view bound to a data set.
// It shows the data set's rows (one band: its fields as columns), lets the person edit them in
// place, keeps the data set's current row on the grid's active row, and hides or styles columns
// by field name. Edits go into the data set only; saving is the owner's business.

#include "platform/dialogs/dialogs.h"
#include "platform/events/events.h"
#include "platform/odbc/odbc.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QTableView;

namespace tessikor {

class RecordModel;

// Look of the caption and of a column header.
struct GridAppearance {
    bool fontBold = false;
    int fontSize = 0; // points; 0 keeps the grid's own size
    std::optional<platform::OleColour> foreColor;
    std::optional<platform::OleColour> backColor;
    bool operator==(const GridAppearance&) const = default;
};

// The mouse buttons as the grid reports them.
enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

class RecordGrid : public QWidget {
public:
    explicit RecordGrid(QWidget* parent = nullptr);
    ~RecordGrid() override;

    std::string Caption() const;
    void setCaption(const std::string& caption);
    const GridAppearance& CaptionAppearance() const { return captionAppearance_; }
    void setCaptionAppearance(const GridAppearance& appearance);

    // The data set shown (shared with its owner, never copied); null shows nothing.
    const std::shared_ptr<platform::Recordset>& DataSource() const { return data_; }
    void setDataSource(std::shared_ptr<platform::Recordset> data);
    // Reads the rows again after the owner changed the data set; the active row becomes
    // `activeRow` (0-based, -1 the first row when there is one).
    void refresh(int activeRow = -1);

    // The band of columns exists while an open data set is bound.
    bool hasBand() const;
    // Field names in field order.
    std::vector<std::string> columnNames() const;
    // Columns by field name, without regard to letter case; an unknown name throws.
    bool ColumnHidden(const std::string& field) const;
    void setColumnHidden(const std::string& field, bool hidden);
    GridAppearance HeaderAppearance(const std::string& field) const;
    void setHeaderAppearance(const std::string& field, const GridAppearance& appearance);

    int rowCount() const;
    // The cell text as shown; "" for a cell without a value.
    std::string cellText(int row, const std::string& field) const;
    // Writes a cell as the person typing into it would: numbers are checked against the
    // column's type and a refused text changes nothing (and says why). True when taken.
    bool editCell(int row, const std::string& field, const std::string& text);

    // The active cell: its row (-1 none) and its column's field name (none).
    int ActiveRow() const;
    std::optional<std::string> ActiveCellField() const;
    // Makes a cell active as a click on it would; the data set follows to its row.
    void setActiveCell(int row, const std::string& field);
    // Ends an edit in progress, taking its text as editCell would (OK and Apply reached by a
    // key leave the focus in the editor).
    void commitPendingEdit();
    // Marks the active row selected.
    void selectActiveRow();
    bool rowSelected(int row) const;

    // A mouse button pressed over the rows.
    platform::Event<MouseButton> MouseDown;

    QTableView* view() const { return view_; }

    // For the model: the data set moved to a row (0-based among the rows shown).
    void moveDataSourceTo(int row) const;

private:
    QLabel* caption_;
    QTableView* view_;
    RecordModel* model_;
    std::shared_ptr<platform::Recordset> data_;
    GridAppearance captionAppearance_;
    bool cellChosen_ = false;     // the person chose a cell (a row alone is active at first)
    bool settingCurrent_ = false; // the grid itself moves the active row

    int columnOf(const std::string& field) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tessikor
