// The spreadsheet grid over QTableWidget: every cell is an item carrying its own format.

#include "platform/grid/grid.h"
#include "platform/forms/text_fit.h"
#include "platform/text/text.h"

#include "platform/units/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

constexpr int typeRole = Qt::UserRole + 1;
constexpr int decimalsRole = Qt::UserRole + 2;
constexpr int lockRole = Qt::UserRole + 3;
constexpr int alignRole = Qt::UserRole + 4;
const OleColour headerBack = rgb(212, 208, 200);

QColor toQColor(OleColour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
}
OleColour fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

// Resizes or hides rows or columns with the header's own repaint off while it lives. A header
// that repaints works out the place of every section again for each one resized, so a table
// that sets the height of each of its rows would cost the square of its rows; the view repaints
// the resized rows itself.
class QuietHeader {
public:
    explicit QuietHeader(QHeaderView* header)
        : header_(header), quieted_(header->updatesEnabled()) {
        if (quieted_)
            header_->setUpdatesEnabled(false);
    }
    ~QuietHeader() {
        if (quieted_)
            header_->setUpdatesEnabled(true);
    }
    QuietHeader(const QuietHeader&) = delete;
    QuietHeader& operator=(const QuietHeader&) = delete;

private:
    QHeaderView* header_;
    bool quieted_;
};

// Changes the data of a block of cells with the model's signal for each cell held back, then
// tells the views once about the whole block. Each held-back signal would have the views work
// out and repaint the cell's place, several times for each cell whose format changes.
class BatchedCells {
public:
    BatchedCells(QAbstractItemModel* model, int row1, int col1, int row2, int col2)
        : model_(model), row1_(row1), col1_(col1), row2_(row2), col2_(col2),
          wasBlocked_(model->blockSignals(true)) {}
    ~BatchedCells() {
        model_->blockSignals(wasBlocked_);
        if (wasBlocked_ || row1_ > row2_ || col1_ > col2_)
            return;
        emit model_->dataChanged(model_->index(row1_, col1_), model_->index(row2_, col2_));
    }
    BatchedCells(const BatchedCells&) = delete;
    BatchedCells& operator=(const BatchedCells&) = delete;

private:
    QAbstractItemModel* model_;
    int row1_, col1_, row2_, col2_;
    bool wasBlocked_;
};

} // namespace

std::string fixedDecimals(const std::string& text, int decimals) {
    std::string t = platform::trimmed(text, platform::blanks);
    if (t.empty())
        return {};
    // Read without the C locale, which may want a comma for the point.
    const auto parsed = platform::parseNumber(t);
    if (!parsed)
        return {};
    const double v = *parsed;
    if (decimals < 0)
        decimals = 0;
    // The exact decimal expansion of the double, rounded half away from zero by hand, so that a
    // value such as 0.125 shows as 0.13 with two decimals.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 30, std::fabs(v));
    std::string digits(buffer);
    auto point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string frac = digits.substr(point + 1);
    std::string kept = whole + frac.substr(0, decimals);
    bool up = frac[decimals] >= '5';
    if (up) {
        int i = static_cast<int>(kept.size()) - 1;
        for (; i >= 0; --i) {
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                break;
            }
        }
        if (i < 0)
            kept.insert(kept.begin(), '1');
    }
    std::size_t wholeLength = kept.size() - decimals;
    std::string result = kept.substr(0, wholeLength);
    if (decimals > 0)
        result += "." + kept.substr(wholeLength);
    bool zero = result.find_first_not_of("0.") == std::string::npos;
    if (v < 0 && !zero)
        result.insert(result.begin(), '-');
    return result;
}

// Edits cells with a line editor; float cells take a number only. Paints text that runs on into
// empty cells to its right when the grid allows it.
class GridDelegate : public QStyledItemDelegate {
public:
    explicit GridDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        int col = index.column(), row = index.row();
        if (!grid_->isEditable(col, row) || grid_->cellType(col, row) == CellType::CheckBox)
            return nullptr;
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        if (grid_->cellType(col, row) == CellType::Float)
            editor->setValidator(new QRegularExpressionValidator(
                QRegularExpression(R"(-?[0-9]*\.?[0-9]*)"), editor));
        QObject::connect(editor, &QLineEdit::textEdited, editor,
                         [g = grid_, col, row] { g->editorTextChanged(col, row); });
        current_ = editor;
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QLineEdit*>(editor)->setText(
            QString::fromStdString(grid_->Text(index.column(), index.row())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        const QScopedValueRollback storing(storing_, true);
        grid_->commitEdit(index.column(), index.row(),
                          static_cast<QLineEdit*>(editor)->text().toStdString());
    }
    // The edited text is being stored (its handlers may show a message).
    bool storing() const { return storing_; }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (current_ == editor)
            current_ = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!grid_->AllowCellOverflow() || option.widget != grid_) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        QString text = opt.text;
        int needed = opt.fontMetrics.horizontalAdvance(text) + 6;
        if (text.isEmpty() || needed <= opt.rect.width()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The grid draws the whole text over the empty cells to the right once every cell is
        // painted (a later cell's background would cover it otherwise).
        opt.text.clear();
        QStyledItemDelegate::paint(painter, opt, index);
    }

    QLineEdit* currentEditor() const { return current_; }

    // A caption's carriage return ("Axial " CR "Kips") breaks the line.
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        QString t = QStyledItemDelegate::displayText(value, locale);
        // The item views lay text out on one line unless it holds Unicode line separators.
        t.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        t.replace('\r', QChar::LineSeparator);
        t.replace('\n', QChar::LineSeparator);
        return t;
    }

private:
    Grid* grid_;
    mutable QPointer<QLineEdit> current_;
    mutable bool storing_ = false;
};

Grid::Grid(QWidget* parent) : QTableWidget(1, 1, parent), delegate_(new GridDelegate(this)) {
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    ensureItems();
    // The person leaving the grid for another control leaves the edited cell.
    focusConnection_ =
        QObject::connect(qApp, &QApplication::focusChanged, this,
                         [this](QWidget* old, QWidget* now) { focusLeft(old, now); });
    // A resized row or column changes only that row or column of the frozen views.
    QObject::connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c) {
        syncFrozenColumns(c, c);
        if (c == 0)
            placeFrozen();
    });
    QObject::connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int r) {
        syncFrozenRows(r, r);
        if (r == 0)
            placeFrozen();
    });
    QObject::connect(this, &QTableWidget::cellClicked, this,
                     [this](int row, int col) { Click.raise(col, row); });
    QObject::connect(this, &QTableWidget::cellDoubleClicked, this,
                     [this](int row, int col) { DblClick.raise(col, row); });
    QObject::connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (updating_ || item->data(typeRole).toInt() != static_cast<int>(CellType::CheckBox))
            return;
        ChangeMade = true;
        ButtonClicked.raise(item->column(), item->row(), item->checkState() == Qt::Checked);
    });
}

Grid::~Grid() {
    // The focus leaves the grid while it is destroyed; it is no longer a grid by then.
    QObject::disconnect(focusConnection_);
}

QTableWidgetItem* Grid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return nullptr;
    return item(row, col);
}

void Grid::ensureItems() {
    QScopedValueRollback<bool> quiet(updating_, true);
    BatchedCells batch(model(), 0, 0, rowCount() - 1, columnCount() - 1);
    // Each new cell copies a formatted cell of its kind (captions, or its column's data cells):
    // formatting each cell anew would cost ten item changes a cell.
    std::map<int, QTableWidgetItem> patterns;
    const auto pattern = [&](int c, int r) -> const QTableWidgetItem& {
        const int key = r == 0 || c == 0 ? 0 : c;
        auto [found, made] = patterns.try_emplace(key);
        if (made) {
            Format f;
            if (r == 0 || c == 0) {
                f.back = headerBack;
                f.type = CellType::Static;
            } else if (auto d = columnDefaults_.find(c); d != columnDefaults_.end()) {
                f = d->second;
            }
            applyFormat(&found->second, f, nullptr, c, r);
        }
        return found->second;
    };
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (!item(r, c))
                setItem(r, c, new QTableWidgetItem(pattern(c, r)));
}

// Sets what differs from the format before (all of it for a new item).
void Grid::applyFormat(QTableWidgetItem* it, const Format& f, const Format* before, int col,
                       int row) {
    QScopedValueRollback<bool> quiet(updating_, true);
    const CellType typeBefore = before ? before->type : CellType::Edit;
    const auto changed = [before](auto member, const auto& value) {
        return !before || before->*member != value;
    };
    if (changed(&Format::type, f.type))
        it->setData(typeRole, static_cast<int>(f.type));
    if (changed(&Format::decimals, f.decimals))
        it->setData(decimalsRole, f.decimals);
    if (changed(&Format::locked, f.locked))
        it->setData(lockRole, f.locked);
    if (changed(&Format::align, f.align))
        it->setData(alignRole, static_cast<int>(f.align));
    if (changed(&Format::bold, f.bold)) {
        QFont font = it->font();
        font.setBold(f.bold);
        it->setFont(font);
    }
    if (changed(&Format::fore, f.fore))
        it->setForeground(toQColor(f.fore));
    if (changed(&Format::back, f.back))
        it->setBackground(toQColor(f.back));
    if (changed(&Format::align, f.align) || changed(&Format::type, f.type)) {
        Qt::Alignment a = Qt::AlignVCenter;
        switch (f.align) {
        case HAlign::Left:
            a |= Qt::AlignLeft;
            break;
        case HAlign::Right:
            a |= Qt::AlignRight;
            break;
        case HAlign::Center:
            a |= Qt::AlignHCenter;
            break;
        case HAlign::Default:
            a |= f.type == CellType::Float ? Qt::AlignRight : Qt::AlignLeft;
            break;
        }
        it->setTextAlignment(a);
    }
    if (f.type == CellType::CheckBox && typeBefore != CellType::CheckBox) {
        it->setText({});
        it->setCheckState(Qt::Unchecked);
    } else if (f.type != CellType::CheckBox && typeBefore == CellType::CheckBox) {
        it->setData(Qt::CheckStateRole, QVariant());
    } else if (f.type == CellType::Float && typeBefore != CellType::Float) {
        it->setText(QString::fromStdString(fixedDecimals(it->text().toStdString(), f.decimals)));
    }
    refreshFlags(it, col, row);
}

Grid::Format Grid::formatOf(int col, int row) const {
    Format f;
    QTableWidgetItem* it = cell(col, row);
    if (!it)
        return f;
    f.type = static_cast<CellType>(it->data(typeRole).toInt());
    f.decimals = it->data(decimalsRole).toInt();
    f.locked = it->data(lockRole).toBool();
    f.align = static_cast<HAlign>(it->data(alignRole).toInt());
    f.bold = it->font().bold();
    f.fore = fromQColor(it->foreground().color());
    f.back = fromQColor(it->background().color());
    return f;
}

Block Grid::normalise(const Block& b) const {
    Block n = b;
    if (n.col1 < 0 || n.col2 < 0) {
        n.col1 = 0;
        n.col2 = MaxCols();
    }
    if (n.row1 < 0 || n.row2 < 0) {
        n.row1 = 0;
        n.row2 = MaxRows();
    }
    if (n.col1 > n.col2)
        std::swap(n.col1, n.col2);
    if (n.row1 > n.row2)
        std::swap(n.row1, n.row2);
    n.col2 = std::min(n.col2, MaxCols());
    n.row2 = std::min(n.row2, MaxRows());
    return n;
}

void Grid::setFormat(const Block& b, const std::function<void(Format&)>& change) {
    bool allRows = b.row1 < 0 || b.row2 < 0;
    Block n = normalise(b);
    // Whole rows or columns mean their data cells; captions are addressed as cells.
    if (allRows)
        n.row1 = 1;
    if (b.col1 < 0 || b.col2 < 0)
        n.col1 = 1;
    if (allRows) // whole columns: rows added later take the format too
        for (int c = std::max(n.col1, 1); c <= n.col2; ++c) {
            auto [it, inserted] = columnDefaults_.try_emplace(c, formatOf(c, 1));
            if (inserted && MaxRows() < 1)
                it->second = Format{};
            change(it->second);
        }
    BatchedCells batch(model(), n.row1, n.col1, n.row2, n.col2);
    for (int r = n.row1; r <= n.row2; ++r)
        for (int c = n.col1; c <= n.col2; ++c)
            if (QTableWidgetItem* it = cell(c, r)) {
                const Format before = formatOf(c, r);
                Format f = before;
                change(f);
                if (r == 0 || c == 0) // captions stay static
                    f.type = CellType::Static;
                if (!(f == before))
                    applyFormat(it, f, &before, c, r);
            }
    viewport()->update();
}

void Grid::refreshFlags(QTableWidgetItem* it, int col, int row) {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Read from the item: a cell being made is not in the grid yet.
    const auto type = static_cast<CellType>(it->data(typeRole).toInt());
    const bool editable = col >= 1 && row >= 1 && col <= MaxCols() && row <= MaxRows() &&
                          type != CellType::Static && !(protect_ && it->data(lockRole).toBool());
    if (editable && type == CellType::CheckBox)
        flags |= Qt::ItemIsUserCheckable;
    else if (editable)
        flags |= Qt::ItemIsEditable;
    if (it->flags() == flags)
        return;
    QScopedValueRollback<bool> quiet(updating_, true);
    it->setFlags(flags);
}

void Grid::setMaxRows(int rows) {
    rows = std::max(rows, 0);
    const int before = rowCount();
    setRowCount(rows + 1);
    ensureItems();
    syncFrozenRows(before, rowCount() - 1);
    placeFrozen();
}

void Grid::setMaxCols(int cols) {
    cols = std::max(cols, 0);
    const int before = columnCount();
    setColumnCount(cols + 1);
    ensureItems();
    syncFrozenColumns(before, columnCount() - 1);
    placeFrozen();
}

std::string Grid::Text(int col, int row) const {
    QTableWidgetItem* it = cell(col, row);
    if (!it)
        return {};
    if (static_cast<CellType>(it->data(typeRole).toInt()) == CellType::CheckBox)
        return it->checkState() == Qt::Checked ? "1" : "0";
    return it->text().toStdString();
}

std::string Grid::displayText(int col, int row, const std::string& text) const {
    if (cellType(col, row) == CellType::Float)
        return fixedDecimals(text, decimals(col, row));
    return text;
}

void Grid::writeText(int col, int row, const std::string& text) {
    QTableWidgetItem* it = cell(col, row);
    if (!it)
        return;
    QScopedValueRollback<bool> quiet(updating_, true);
    if (cellType(col, row) == CellType::CheckBox) {
        std::string t = platform::trimmed(text, platform::blanks);
        bool on = !t.empty() && t != "0" && platform::parseNumber(t).value_or(0.0) != 0.0;
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    } else {
        it->setText(QString::fromStdString(displayText(col, row, text)));
    }
}

void Grid::setText(int col, int row, const std::string& text) {
    writeText(col, row, text);
}

void Grid::setCellType(const Block& b, CellType type, int decimals) {
    setFormat(b, [&](Format& f) {
        f.type = type;
        f.decimals = decimals;
    });
}

// Read on every text written: the one role, not the whole format.
CellType Grid::cellType(int col, int row) const {
    QTableWidgetItem* it = cell(col, row);
    return it ? static_cast<CellType>(it->data(typeRole).toInt()) : CellType::Edit;
}
int Grid::decimals(int col, int row) const {
    QTableWidgetItem* it = cell(col, row);
    return it ? it->data(decimalsRole).toInt() : Format{}.decimals;
}

void Grid::setLock(const Block& b, bool locked) {
    setFormat(b, [&](Format& f) { f.locked = locked; });
}

bool Grid::Lock(int col, int row) const {
    QTableWidgetItem* it = cell(col, row);
    return it && it->data(lockRole).toBool();
}

void Grid::setProtect(bool on) {
    protect_ = on;
    BatchedCells batch(model(), 0, 0, rowCount() - 1, columnCount() - 1);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c))
                refreshFlags(it, c, r);
}

bool Grid::isEditable(int col, int row) const {
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows())
        return false;
    if (cellType(col, row) == CellType::Static)
        return false;
    return !(protect_ && Lock(col, row));
}

void Grid::setBold(const Block& b, bool bold) {
    setFormat(b, [&](Format& f) { f.bold = bold; });
}
bool Grid::Bold(int col, int row) const {
    return formatOf(col, row).bold;
}

void Grid::setForeColor(const Block& b, OleColour colour) {
    setFormat(b, [&](Format& f) { f.fore = colour; });
}
OleColour Grid::ForeColor(int col, int row) const {
    return formatOf(col, row).fore;
}

void Grid::setBackColor(const Block& b, OleColour colour) {
    setFormat(b, [&](Format& f) { f.back = colour; });
}
OleColour Grid::BackColor(int col, int row) const {
    return formatOf(col, row).back;
}

void Grid::setHAlign(const Block& b, HAlign align) {
    setFormat(b, [&](Format& f) { f.align = align; });
}
HAlign Grid::hAlign(int col, int row) const {
    return formatOf(col, row).align;
}

void Grid::setAllowCellOverflow(bool on) {
    overflow_ = on;
    viewport()->update();
}

void Grid::setColWidth(int col, int twips) {
    if (col < 0 || col >= columnCount())
        return;
    QuietHeader quiet(horizontalHeader());
    if (twips <= 0) {
        hideColumn(col);
    } else {
        showColumn(col);
        // A narrow column as given (a separator), not widened to the header's usual least.
        const int pixels = std::max(twipsToPixels(twips), 1);
        if (pixels < horizontalHeader()->minimumSectionSize())
            horizontalHeader()->setMinimumSectionSize(pixels);
        setColumnWidth(col, pixels);
    }
    syncFrozenColumns(col, col);
    if (col == 0)
        placeFrozen();
}

int Grid::ColWidth(int col) const {
    return isColumnHidden(col) ? 0 : static_cast<int>(pixelsToTwips(columnWidth(col)));
}

void Grid::setRowHeight(int row, int twips) {
    if (row < 0 || row >= rowCount())
        return;
    QuietHeader quiet(verticalHeader());
    if (twips <= 0) {
        hideRow(row);
    } else {
        showRow(row);
        const int pixels = std::max(twipsToPixels(twips), 1);
        if (pixels < verticalHeader()->minimumSectionSize())
            verticalHeader()->setMinimumSectionSize(pixels);
        QTableWidget::setRowHeight(row, pixels);
    }
    syncFrozenRows(row, row);
    if (row == 0)
        placeFrozen();
}

int Grid::RowHeight(int row) const {
    return isRowHidden(row) ? 0 : static_cast<int>(pixelsToTwips(rowHeight(row)));
}

int gridWidthUnitsToTwips(double units) {
    return static_cast<int>(std::lround(units * gridWidthUnitTwips));
}

int gridHeightUnitsToTwips(double units) {
    return static_cast<int>(std::lround(units * gridHeightUnitTwips));
}

void Grid::setColWidthInUnits(int col, double units) {
    setColWidth(col, gridWidthUnitsToTwips(units));
}

double Grid::ColWidthInUnits(int col) const {
    return ColWidth(col) / gridWidthUnitTwips;
}

void Grid::setRowHeightInUnits(int row, double units) {
    setRowHeight(row, gridHeightUnitsToTwips(units));
}

double Grid::RowHeightInUnits(int row) const {
    return RowHeight(row) / gridHeightUnitTwips;
}

void Grid::setVisibleRows(int rows) {
    visibleRows_ = std::max(rows, 0);
    updateGeometry();
}

void Grid::setVisibleCols(int cols) {
    visibleCols_ = std::max(cols, 0);
    updateGeometry();
}

QSize Grid::sizeHint() const {
    QSize s = QTableWidget::sizeHint();
    int frame = 2 * frameWidth();
    if (visibleRows_ > 0) {
        int h = frame + (isRowHidden(0) ? 0 : rowHeight(0));
        for (int r = 1; r <= visibleRows_; ++r)
            h += r < rowCount() ? rowHeight(r) : verticalHeader()->defaultSectionSize();
        s.setHeight(h);
    }
    if (visibleCols_ > 0) {
        int w = frame + (isColumnHidden(0) ? 0 : columnWidth(0));
        for (int c = 1; c <= visibleCols_; ++c)
            w += c < columnCount() ? columnWidth(c) : horizontalHeader()->defaultSectionSize();
        s.setWidth(w);
    }
    return s;
}

int Grid::ActiveCol() const {
    return currentColumn() < 0 ? 1 : currentColumn();
}
int Grid::ActiveRow() const {
    return currentRow() < 0 ? 1 : currentRow();
}

void Grid::setActiveCell(int col, int row) {
    // The page has taken the grid over: an earlier edit is no longer left by the person.
    editedCol_ = editedRow_ = -1;
    moving_ = true;
    setCurrentCell(row, col);
    moving_ = false;
}

void Grid::selectBlock(const Block& b) {
    Block n = normalise(b);
    moving_ = true;
    clearSelection();
    setCurrentCell(n.row1, n.col1, QItemSelectionModel::NoUpdate);
    setRangeSelected(QTableWidgetSelectionRange(n.row1, n.col1, n.row2, n.col2), true);
    moving_ = false;
}

Block Grid::SelectedBlock() const {
    auto ranges = selectedRanges();
    if (ranges.isEmpty())
        return Block::cell(ActiveCol(), ActiveRow());
    int c1 = ranges[0].leftColumn(), c2 = ranges[0].rightColumn();
    int r1 = ranges[0].topRow(), r2 = ranges[0].bottomRow();
    for (const auto& range : ranges) {
        c1 = std::min(c1, range.leftColumn());
        c2 = std::max(c2, range.rightColumn());
        r1 = std::min(r1, range.topRow());
        r2 = std::max(r2, range.bottomRow());
    }
    Block b{c1, r1, c2, r2};
    // A block over every column (captions included) is whole rows, and likewise for columns.
    if (c1 == 0 && c2 == MaxCols() && MaxCols() > 0 && !(r1 == 0 && r2 == MaxRows())) {
        b.col1 = b.col2 = -1;
    } else if (r1 == 0 && r2 == MaxRows() && MaxRows() > 0 && !(c1 == 0 && c2 == MaxCols())) {
        b.row1 = b.row2 = -1;
    }
    return b;
}

bool Grid::isBlockSelected() const {
    auto ranges = selectedRanges();
    if (ranges.isEmpty())
        return false;
    if (ranges.size() > 1)
        return true;
    return ranges[0].rowCount() * ranges[0].columnCount() > 1;
}

void Grid::insertRowAt(int row) {
    if (row < 1 || row > MaxRows())
        return;
    int rows = MaxRows();
    insertRow(row);
    ensureItems();
    removeRow(rows + 1);
    syncFrozenRows(row, row);
    placeFrozen();
}

void Grid::deleteRowAt(int row) {
    if (row < 1 || row > MaxRows())
        return;
    int rows = MaxRows();
    removeRow(row);
    setRowCount(rows + 1);
    ensureItems();
    syncFrozenRows(rowCount() - 1, rowCount() - 1);
    placeFrozen();
}

void Grid::clearText(const Block& b) {
    Block n = normalise(b);
    if (b.row1 < 0 || b.row2 < 0)
        n.row1 = 1;
    if (b.col1 < 0 || b.col2 < 0)
        n.col1 = 1;
    BatchedCells batch(model(), n.row1, n.col1, n.row2, n.col2);
    for (int r = n.row1; r <= n.row2; ++r)
        for (int c = n.col1; c <= n.col2; ++c)
            if (cellType(c, r) != CellType::CheckBox)
                writeText(c, r, "");
}

namespace {

Block dataPart(Block b) {
    b.col1 = std::max(b.col1, 1);
    b.row1 = std::max(b.row1, 1);
    return b;
}

} // namespace

bool Grid::copyBlock() {
    Block b = dataPart(normalise(SelectedBlock()));
    if (b.col1 > b.col2 || b.row1 > b.row2)
        return false;
    QString text;
    for (int r = b.row1; r <= b.row2; ++r) {
        for (int c = b.col1; c <= b.col2; ++c) {
            if (c > b.col1)
                text += '\t';
            text += QString::fromStdString(Text(c, r));
        }
        text += "\r\n";
    }
    QApplication::clipboard()->setText(text);
    return true;
}

bool Grid::cutBlock() {
    if (!copyBlock())
        return false;
    Block b = dataPart(normalise(SelectedBlock()));
    for (int r = b.row1; r <= b.row2; ++r)
        for (int c = b.col1; c <= b.col2; ++c)
            if (isEditable(c, r) && cellType(c, r) != CellType::CheckBox)
                writeText(c, r, "");
    ChangeMade = true;
    return true;
}

bool Grid::paste() {
    QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return false;
    QStringList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    Block target = dataPart(normalise(SelectedBlock()));
    struct Pending {
        int col, row;
        std::string text;
    };
    std::vector<Pending> pending;
    for (int i = 0; i < lines.size(); ++i) {
        int row = target.row1 + i;
        if (row > MaxRows())
            break;
        QString line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        QStringList fields = line.split('\t');
        for (int j = 0; j < fields.size(); ++j) {
            int col = target.col1 + j;
            if (col > MaxCols())
                break;
            if (!isEditable(col, row))
                continue;
            std::string t = fields[j].toStdString();
            if (acceptText && !acceptText(col, row, t))
                return false; // the whole paste is refused; nothing has changed
            pending.push_back({col, row, t});
        }
    }
    for (const auto& p : pending)
        writeText(p.col, p.row, p.text);
    if (!pending.empty())
        ChangeMade = true;
    return true;
}

bool Grid::EditMode() const {
    return delegate_->currentEditor() != nullptr;
}

void Grid::setEditMode(bool on) {
    if (on) {
        if (!EditMode() && isEditable(ActiveCol(), ActiveRow()))
            edit(model()->index(ActiveRow(), ActiveCol()));
        return;
    }
    // The grid's own view ends the edit: the frozen panes paint the same cells but never edit
    // them, so the editor is not theirs to close.
    if (QLineEdit* editor = delegate_->currentEditor()) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void Grid::commitPendingEdit() {
    setEditMode(false);
    leaveEditedCell();
}

void Grid::leaveEditedCell() {
    if (editedCol_ < 0)
        return;
    const int col = editedCol_, row = editedRow_;
    // Cleared first: a handler's message box takes the focus and must not leave the cell again.
    editedCol_ = editedRow_ = -1;
    bool cancel = false;
    LeaveCell.raise(col, row, -1, -1, cancel);
}

void Grid::focusLeft(QWidget* old, QWidget* now) {
    const auto inside = [this](QWidget* w) { return w == this || isAncestorOf(w); };
    // A window that loses activation keeps its focus in the grid; the edit goes on on return.
    if (!old || !now || !inside(old) || inside(now))
        return;
    // A message that storing the edited text shows (a refused value) takes the focus: the store
    // ends the edit itself once it returns, and an editor closed here as well would be closed
    // twice.
    if (delegate_->storing())
        return;
    commitPendingEdit();
}

std::string Grid::EditText() const {
    if (QLineEdit* editor = delegate_->currentEditor())
        return editor->text().toStdString();
    return Text(ActiveCol(), ActiveRow());
}

void Grid::editorTextChanged(int col, int row) {
    EditChange.raise(col, row);
}

bool Grid::commitEdit(int col, int row, const std::string& text) {
    std::string before = Text(col, row);
    std::string shown = displayText(col, row, text);
    if (shown == before)
        return true;
    if (acceptText && !acceptText(col, row, text))
        return false;
    writeText(col, row, text);
    ChangeMade = true;
    editedCol_ = col;
    editedRow_ = row;
    Change.raise(col, row);
    return true;
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableWidget::currentChanged(current, previous);
    if (moving_ || !previous.isValid() || !current.isValid() || current == previous)
        return;
    bool cancel = false;
    const int editedCol = editedCol_, editedRow = editedRow_;
    editedCol_ = editedRow_ = -1;
    LeaveCell.raise(previous.column(), previous.row(), current.column(), current.row(), cancel);
    if (cancel) {
        // The person stays in the refused cell; leaving the grid leaves it again.
        editedCol_ = editedCol;
        editedRow_ = editedRow;
        moving_ = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
        moving_ = false;
    }
}

bool Grid::captionPress(const QModelIndex& index, Qt::MouseButton button) {
    if (button == Qt::RightButton) {
        if (index.isValid())
            RightClick.raise(index.column(), index.row());
        return true;
    }
    if (index.isValid() && (index.column() == 0 || index.row() == 0) && button == Qt::LeftButton) {
        // A caption selects its whole row or column (the corner selects everything).
        int c = index.column(), r = index.row();
        Block b = c == 0 && r == 0 ? Block{-1, -1, -1, -1}
                  : c == 0         ? Block{-1, r, -1, r}
                                   : Block{c, -1, c, -1};
        selectBlock(b);
        Click.raise(c, r);
        return true;
    }
    return false;
}

void Grid::mousePressEvent(QMouseEvent* event) {
    if (!captionPress(indexAt(event->position().toPoint()), event->button()))
        QTableWidget::mousePressEvent(event);
}

QTableView* Grid::makeFrozen() {
    auto* v = new QTableView(this);
    v->setModel(model());
    v->setSelectionModel(selectionModel());
    // A delegate of its own: an editor's commit and close reach only the view that edits.
    v->setItemDelegate(new GridDelegate(this));
    v->setFocusPolicy(Qt::NoFocus);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->horizontalHeader()->hide();
    v->verticalHeader()->hide();
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->setFrameShape(QFrame::NoFrame);
    v->viewport()->installEventFilter(this);
    v->hide();
    return v;
}

// The frozen views are made the first time the grid shows its caption row or column; a grid
// that hides both (the result tables) never needs them.
void Grid::makeFrozenViews() {
    frozenTop_ = makeFrozen();
    frozenLeft_ = makeFrozen();
    frozenCorner_ = makeFrozen();
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozenTop_,
                     [this](int v) { frozenTop_->horizontalScrollBar()->setValue(v); });
    QObject::connect(verticalScrollBar(), &QScrollBar::valueChanged, frozenLeft_,
                     [this](int v) { frozenLeft_->verticalScrollBar()->setValue(v); });
    syncFrozenColumns(0, columnCount() - 1);
    syncFrozenRows(0, rowCount() - 1);
}

// The top view shows the caption row only, the left view the caption column only, the corner
// both; each takes the grid's sizes.
void Grid::syncFrozenColumns(int first, int last) {
    if (!frozenTop_)
        return;
    last = std::min(last, columnCount() - 1);
    for (QTableView* v : {frozenTop_, frozenLeft_, frozenCorner_}) {
        QuietHeader quiet(v->horizontalHeader());
        for (int c = std::max(first, 0); c <= last; ++c) {
            v->setColumnHidden(c, isColumnHidden(c) || (v != frozenTop_ && c > 0));
            v->setColumnWidth(c, columnWidth(c));
        }
    }
}

void Grid::syncFrozenRows(int first, int last) {
    if (!frozenTop_)
        return;
    last = std::min(last, rowCount() - 1);
    for (QTableView* v : {frozenTop_, frozenLeft_, frozenCorner_}) {
        QuietHeader quiet(v->verticalHeader());
        for (int r = std::max(first, 0); r <= last; ++r) {
            v->setRowHidden(r, isRowHidden(r) || (v != frozenLeft_ && r > 0));
            v->setRowHeight(r, rowHeight(r));
        }
    }
}

void Grid::placeFrozen() {
    const int h0 = rowCount() > 0 && !isRowHidden(0) ? rowHeight(0) : 0;
    const int w0 = columnCount() > 0 && !isColumnHidden(0) ? columnWidth(0) : 0;
    if (!frozenTop_) {
        if (!shown_ || (h0 == 0 && w0 == 0))
            return;
        makeFrozenViews();
    }
    QRect vp = viewport()->geometry();
    frozenTop_->setGeometry(vp.x(), vp.y(), vp.width(), std::min(h0, vp.height()));
    frozenLeft_->setGeometry(vp.x(), vp.y(), std::min(w0, vp.width()), vp.height());
    frozenCorner_->setGeometry(vp.x(), vp.y(), std::min(w0, vp.width()), std::min(h0, vp.height()));
    frozenTop_->setVisible(h0 > 0);
    frozenLeft_->setVisible(w0 > 0);
    frozenCorner_->setVisible(h0 > 0 && w0 > 0);
    frozenTop_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    frozenLeft_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    frozenTop_->raise();
    frozenLeft_->raise();
    frozenCorner_->raise();
}

void Grid::updateGeometries() {
    QTableWidget::updateGeometries();
    placeFrozen();
}

void Grid::showEvent(QShowEvent* event) {
    QTableWidget::showEvent(event);
    shown_ = true;
    placeFrozen();
}

void Grid::paintEvent(QPaintEvent* event) {
    QTableWidget::paintEvent(event);
    if (!overflow_)
        return;
    QPainter painter(viewport());
    int firstRow = std::max(rowAt(0), 0);
    int lastRow = rowAt(viewport()->height());
    if (lastRow < 0)
        lastRow = rowCount() - 1;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (!it || isColumnHidden(c) || isRowHidden(r) || it->text().isEmpty())
                continue;
            QRect rect = visualRect(model()->index(r, c));
            QFontMetrics metrics(it->font());
            int needed = metrics.horizontalAdvance(it->text()) + 6;
            if (needed <= rect.width())
                continue;
            for (int n = c + 1; n < columnCount() && rect.width() < needed; ++n) {
                if (isColumnHidden(n))
                    continue;
                if (!Text(n, r).empty())
                    break;
                rect.setRight(rect.right() + columnWidth(n));
            }
            painter.save();
            painter.setClipRect(rect);
            // The cell has drawn its own cut-off text already: cover it before the whole text.
            painter.fillRect(rect.adjusted(1, 1, -1, -1), it->background().style() == Qt::NoBrush
                                                              ? viewport()->palette().base()
                                                              : it->background());
            painter.setFont(it->font());
            painter.setPen(it->foreground().color());
            painter.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             it->text());
            painter.restore();
        }
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    placeFrozen();
}

bool Grid::eventFilter(QObject* watched, QEvent* event) {
    for (QTableView* v : {frozenTop_, frozenLeft_, frozenCorner_})
        if (v && watched == v->viewport()) {
            if (event->type() == QEvent::MouseButtonPress) {
                auto* m = static_cast<QMouseEvent*>(event);
                QModelIndex index = v->indexAt(m->position().toPoint());
                if (!captionPress(index, m->button()) && index.isValid()) {
                    // A data cell under the frozen pane (scrolled there): make it active.
                    setCurrentIndex(index);
                }
                return true;
            }
            if (event->type() == QEvent::MouseButtonDblClick) {
                QModelIndex index =
                    v->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
                if (index.isValid())
                    DblClick.raise(index.column(), index.row());
                return true;
            }
            if (event->type() == QEvent::Wheel) {
                QCoreApplication::sendEvent(viewport(), event);
                return true;
            }
            return false;
        }
    return QTableWidget::eventFilter(watched, event);
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableWidget::scrollTo(index, hint);
    // Keep the cell clear of the frozen captions.
    if (!index.isValid())
        return;
    int h0 = !isRowHidden(0) ? rowHeight(0) : 0;
    int w0 = !isColumnHidden(0) ? columnWidth(0) : 0;
    for (int guard = 0; guard < rowCount() && index.row() > 0 && visualRect(index).top() < h0 &&
                        verticalScrollBar()->value() > 0;
         ++guard)
        verticalScrollBar()->setValue(verticalScrollBar()->value() - 1);
    for (int guard = 0; guard < columnCount() && index.column() > 0 &&
                        visualRect(index).left() < w0 && horizontalScrollBar()->value() > 0;
         ++guard)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 1);
}

namespace {

// The caption row (row 0) shows each caption whole at its font: a shown column narrower than its
// caption is widened (the caption's room takes in a span, and with overflow on the empty cells
// after it), and the row grows for a caption of several lines. A grid that hides its caption row
// draws its captions in the bold rows it starts with (the result tables): those are fitted alike.
constexpr int captionPadding = 6; // the cells draw their text 3 pixels in from either side
constexpr int captionLinePadding = 4;

std::vector<int> captionRows(const Grid& grid) {
    if (!grid.isRowHidden(0) && grid.rowHeight(0) > 0)
        return {0};
    std::vector<int> rows;
    for (int r = 1; r < grid.rowCount() && grid.columnCount() > 1; ++r) {
        if (!grid.Bold(1, r) || grid.isRowHidden(r))
            break;
        rows.push_back(r);
    }
    return rows;
}

// The columns of one caption row widened to its texts; the height its tallest caption needs. The
// header rows' texts are centred with padding blanks, which take no room.
int fitCaptions(Grid& grid, int row) {
    const auto shown = [row](const QTableWidgetItem* item) {
        return row == 0 ? item->text() : item->text().trimmed();
    };
    int tallest = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        QTableWidgetItem* it = grid.item(row, c);
        if (grid.isColumnHidden(c) || !it || shown(it).isEmpty())
            continue;
        QFont font = row == 0 ? it->font() : grid.font();
        if (row > 0)
            font.setBold(grid.Bold(c, row));
        const QFontMetrics metrics(font);
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n|\u2028"));
        const QStringList lines = shown(it).split(lineBreak);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line));
        tallest = std::max(tallest, static_cast<int>(lines.size()) * metrics.lineSpacing() +
                                        captionLinePadding);
        const int span = std::max(grid.columnSpan(row, c), 1);
        int last = c;
        int room = 0;
        for (int s = c; s < c + span && s < grid.columnCount(); ++s)
            if (!grid.isColumnHidden(s)) {
                room += grid.columnWidth(s);
                last = s;
            }
        if (grid.AllowCellOverflow())
            for (int n = c + span; n < grid.columnCount(); ++n) {
                if (grid.isColumnHidden(n))
                    continue;
                const QTableWidgetItem* next = grid.item(row, n);
                if (next && !shown(next).isEmpty())
                    break;
                room += grid.columnWidth(n);
            }
        if (const int missing = widest + captionPadding - room; missing > 0)
            grid.setColumnWidth(last, grid.columnWidth(last) + missing);
    }
    return tallest;
}

bool fitCaptionRow(QWidget& w) {
    auto* grid = dynamic_cast<Grid*>(&w);
    if (!grid)
        return false;
    for (int row : captionRows(*grid)) {
        const int tallest = fitCaptions(*grid, row);
        // Only the grid's own caption row grows: the header rows keep the table's row height.
        if (row == 0 && tallest > grid->rowHeight(0))
            static_cast<QTableWidget*>(grid)->setRowHeight(0, tallest);
    }
    return true;
}

const bool captionRowFitted = (addTextFitter(fitCaptionRow), true);

} // namespace

} // namespace platform
