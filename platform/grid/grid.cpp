// The spreadsheet grid: a table view over its own model of the texts and formats written.

#include "platform/grid/grid.h"
#include "platform/forms/text_fit.h"
#include "platform/text/text.h"

#include "platform/units/twips.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

const OleColour headerBack = rgb(212, 208, 200);

QColor toQColor(OleColour c) {
    return QColor(redOf(c), greenOf(c), blueOf(c));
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
        // A grid whose page checks the text it is left with (acceptText) takes every character
        // in its number cells: a letter refused there would join the digits around it.
        if (grid_->cellType(col, row) == CellType::Float && !grid_->acceptText)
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

// The grid's table model: counts of rows and columns, and each cell's data as the grid puts it
// together from what was written.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : cols;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        return index.isValid() ? grid_->cellData(index.row(), index.column(), role) : QVariant();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? grid_->cellFlags(index.row(), index.column()) : Qt::NoItemFlags;
    }
    // Only a person's click on a check box reaches here; code writes through the grid.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::CheckStateRole)
            return false;
        return grid_->personChecked(index.row(), index.column(),
                                    value.toInt() == static_cast<int>(Qt::Checked));
    }

    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;

    int rows = 1;
    int cols = 1;

private:
    Grid* grid_;
};

Grid::Grid(QWidget* parent)
    : QTableView(parent), delegate_(new GridDelegate(this)), model_(new GridModel(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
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
    QObject::connect(this, &QTableView::clicked, this,
                     [this](const QModelIndex& i) { Click.raise(i.column(), i.row()); });
    QObject::connect(this, &QTableView::doubleClicked, this,
                     [this](const QModelIndex& i) { DblClick.raise(i.column(), i.row()); });
}

Grid::~Grid() {
    // The focus leaves the grid while it is destroyed; it is no longer a grid by then.
    QObject::disconnect(focusConnection_);
}

int Grid::rowCount() const {
    return model_->rows;
}

int Grid::columnCount() const {
    return model_->cols;
}

int Grid::currentRow() const {
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int Grid::currentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void Grid::FormatChange::applyTo(Format& f) const {
    const auto take = [&](Part part, auto Format::*member) {
        if (parts & part)
            f.*member = values.*member;
    };
    take(Type, &Format::type);
    take(Decimals, &Format::decimals);
    take(Locked, &Format::locked);
    take(Bold, &Format::bold);
    take(Fore, &Format::fore);
    take(Back, &Format::back);
    take(Align, &Format::align);
}

// A caption starts shaded and static; the block settings, the marks of provided cells and the
// cell's own settings follow in the order they were made.
Grid::Format Grid::formatOf(int col, int row) const {
    Format f;
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return f;
    const bool caption = row == 0 || col == 0;
    if (caption)
        f.back = headerBack;
    const FormatChange* own = nullptr;
    if (auto it = cellFormats_.find({row, col}); it != cellFormats_.end())
        own = &it->second;
    auto provision = provisions_.begin();
    // The marks and the own setting made before a block setting go under it.
    const auto upTo = [&](std::uint64_t made) {
        for (; provision != provisions_.end() && provision->made < made; ++provision)
            if (provision->markParts != 0 && provision->contains(col, row))
                applyMark(*provision, col, row, f);
        if (own && own->made < made) {
            own->applyTo(f);
            own = nullptr;
        }
    };
    for (const FormatLayer& layer : layers_)
        if (layer.contains(col, row)) {
            upTo(layer.change.made);
            layer.change.applyTo(f);
        }
    upTo(UINT64_MAX);
    if (own)
        own->applyTo(f);
    if (caption) // captions stay static
        f.type = CellType::Static;
    return f;
}

void Grid::applyMark(const Provision& p, int col, int row, Format& f) const {
    const auto mark = p.providers->mark(col, row - p.shift);
    if (!mark)
        return;
    if ((p.markParts & FormatChange::Bold) && mark->bold)
        f.bold = true;
    if (p.markParts & FormatChange::Fore)
        f.fore = mark->fore;
}

const Grid::Provision* Grid::textProvisionAt(int col, int row) const {
    for (auto p = provisions_.rbegin(); p != provisions_.rend(); ++p)
        if (p->texts && p->contains(col, row))
            return &*p;
    return nullptr;
}

QString Grid::cellText(int col, int row) const {
    if (const auto it = texts_.find({row, col}); it != texts_.end())
        return it->second;
    if (const Provision* p = textProvisionAt(col, row))
        return QString::fromStdString(p->providers->text(col, row - p->shift));
    return {};
}

// The provided texts of a block go (a provision partly inside keeps its cells outside); the
// cells inside keep their marks.
void Grid::dropProvidedTexts(int col1, int row1, int col2, int row2) {
    std::vector<Provision> kept;
    for (const Provision& p : provisions_) {
        const int c1 = std::max(p.col1, col1), c2 = std::min(p.col2, col2);
        const int r1 = std::max(p.row1, row1), r2 = std::min(p.row2, row2);
        if (!p.texts || c1 > c2 || r1 > r2) {
            kept.push_back(p);
            continue;
        }
        const auto piece = [&](int pc1, int pr1, int pc2, int pr2, bool texts) {
            Provision part = p;
            part.col1 = pc1;
            part.row1 = pr1;
            part.col2 = pc2;
            part.row2 = pr2;
            part.texts = texts;
            kept.push_back(part);
        };
        if (r1 > p.row1)
            piece(p.col1, p.row1, p.col2, r1 - 1, true);
        if (c1 > p.col1)
            piece(p.col1, r1, c1 - 1, r2, true);
        if (p.markParts != 0)
            piece(c1, r1, c2, r2, false);
        if (c2 < p.col2)
            piece(c2 + 1, r1, p.col2, r2, true);
        if (r2 < p.row2)
            piece(p.col1, r2 + 1, p.col2, p.row2, true);
    }
    provisions_ = std::move(kept);
}

void Grid::provideCells(const Block& b, CellTextProvider text, CellMarkProvider mark) {
    const bool wholeColumns = b.row1 < 0 || b.row2 < 0;
    Block n = normalise(b);
    if (wholeColumns)
        n.row1 = 1;
    if (b.col1 < 0 || b.col2 < 0)
        n.col1 = 1;
    if (!text || n.col1 > n.col2 || (!wholeColumns && n.row1 > n.row2))
        return;
    const int row2 = wholeColumns ? allRows : n.row2;
    // Texts written before are replaced; only those written are visited.
    for (auto it = texts_.lower_bound({n.row1, INT_MIN});
         it != texts_.end() && it->first.first <= row2;)
        it = it->first.second >= n.col1 && it->first.second <= n.col2 ? texts_.erase(it)
                                                                      : std::next(it);
    dropProvidedTexts(n.col1, n.row1, n.col2, row2);
    Provision p;
    p.col1 = n.col1;
    p.row1 = n.row1;
    p.col2 = n.col2;
    p.row2 = row2;
    p.markParts = mark ? FormatChange::Bold | FormatChange::Fore : 0;
    p.made = ++settingsMade_;
    p.providers = std::make_shared<const Providers>(Providers{std::move(text), std::move(mark)});
    provisions_.push_back(std::move(p));
    cellsChanged(n.row1, n.col1, std::min(row2, MaxRows()), n.col2);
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

// One entry for the block, whatever its size: a single cell keeps its own settings; a block's
// setting takes over the parts it sets from the earlier settings it covers. Texts that a change of
// kind turns into another text (a float's decimals, a check box's state) are changed with it.
void Grid::setFormat(const Block& b, const FormatChange& change) {
    const bool wholeColumns = b.row1 < 0 || b.row2 < 0;
    Block n = normalise(b);
    // Whole rows or columns mean their data cells; captions are addressed as cells.
    if (wholeColumns)
        n.row1 = 1;
    if (b.col1 < 0 || b.col2 < 0)
        n.col1 = 1;
    if (n.col1 > n.col2 || (!wholeColumns && n.row1 > n.row2))
        return;
    FormatLayer layer{n.col1, n.row1, n.col2, wholeColumns ? allRows : n.row2, change};
    layer.change.made = ++settingsMade_;

    struct Converted {
        CellKey key;
        CellType before;
    };
    std::vector<Converted> converted;
    if (change.parts & FormatChange::Type)
        for (auto it = texts_.lower_bound({layer.row1, INT_MIN});
             it != texts_.end() && it->first.first <= layer.row2; ++it)
            if (layer.contains(it->first.second, it->first.first))
                converted.push_back({it->first, formatOf(it->first.second, it->first.first).type});

    const bool single = !wholeColumns && n.col1 == n.col2 && n.row1 == n.row2;
    if (single) {
        FormatChange& own = cellFormats_[{n.row1, n.col1}];
        change.applyTo(own.values);
        own.parts |= change.parts;
        own.made = layer.change.made;
    } else {
        std::erase_if(layers_, [&](FormatLayer& earlier) {
            if (layer.covers(earlier))
                earlier.change.parts &= ~change.parts;
            return earlier.change.parts == 0;
        });
        for (auto it = cellFormats_.lower_bound({layer.row1, INT_MIN});
             it != cellFormats_.end() && it->first.first <= layer.row2;) {
            if (layer.contains(it->first.second, it->first.first))
                it->second.parts &= ~change.parts;
            it = it->second.parts == 0 ? cellFormats_.erase(it) : std::next(it);
        }
        // A mark whose parts a later block setting has all taken over is gone with its text.
        std::erase_if(provisions_, [&](Provision& p) {
            if (layer.covers(FormatLayer{p.col1, p.row1, p.col2, p.row2, {}}))
                p.markParts &= ~change.parts;
            return !p.texts && p.markParts == 0;
        });
        layers_.push_back(layer);
    }

    for (const Converted& c : converted) {
        const auto [row, col] = c.key;
        const Format now = formatOf(col, row);
        if (now.type == c.before)
            continue;
        if (now.type == CellType::CheckBox || c.before == CellType::CheckBox)
            texts_.erase(c.key); // a new check box starts clear; a former one keeps no text
        else if (now.type == CellType::Float)
            storeText(
                row, col,
                QString::fromStdString(fixedDecimals(texts_[c.key].toStdString(), now.decimals)));
    }
    cellsChanged(n.row1, n.col1, std::min(layer.row2, MaxRows()), n.col2);
}

QVariant Grid::cellData(int row, int col, int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        if (cellType(col, row) == CellType::CheckBox)
            return {};
        QString text = cellText(col, row);
        return text.isEmpty() ? QVariant() : QVariant(std::move(text));
    }
    case Qt::CheckStateRole:
        if (cellType(col, row) != CellType::CheckBox)
            return {};
        return Text(col, row) == "1" ? Qt::Checked : Qt::Unchecked;
    case Qt::FontRole:
        return cellFont(col, row);
    case Qt::ForegroundRole:
        return QBrush(toQColor(formatOf(col, row).fore));
    case Qt::BackgroundRole:
        return QBrush(toQColor(formatOf(col, row).back));
    case Qt::TextAlignmentRole: {
        const Format f = formatOf(col, row);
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
        return static_cast<int>(a);
    }
    default:
        return {};
    }
}

Qt::ItemFlags Grid::cellFlags(int row, int col) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (isEditable(col, row))
        flags |=
            cellType(col, row) == CellType::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool Grid::personChecked(int row, int col, bool checked) {
    if (!isEditable(col, row) || cellType(col, row) != CellType::CheckBox)
        return false;
    writeText(col, row, checked ? "1" : "0");
    ChangeMade = true;
    ButtonClicked.raise(col, row, checked);
    return true;
}

// The views paint the cells anew; a cell being edited takes its new text into its editor.
void Grid::cellsChanged(int row1, int col1, int row2, int col2) {
    if (row1 > row2 || col1 > col2)
        return;
    if (delegate_->currentEditor()) {
        emit model_->dataChanged(model_->index(row1, col1), model_->index(row2, col2));
        return;
    }
    viewport()->update();
    for (QTableView* v : {frozenTop_, frozenLeft_, frozenCorner_})
        if (v && v->isVisible())
            v->viewport()->update();
}

// An empty text is kept only where it stands for a provided one.
void Grid::storeText(int row, int col, QString text) {
    if (text.isEmpty() && !textProvisionAt(col, row))
        texts_.erase({row, col});
    else
        texts_[{row, col}] = std::move(text);
}

// The rows and columns beyond a smaller grid go with their texts and settings; rows and columns
// added take the settings of whole columns only.
void Grid::resizeModel(int rows, int cols) {
    const int beforeRows = model_->rows, beforeCols = model_->cols;
    const auto dropped = [&](const CellKey& key) {
        return key.first >= rows || key.second >= cols;
    };
    if (rows < beforeRows || cols < beforeCols) {
        std::erase_if(texts_, [&](const auto& entry) { return dropped(entry.first); });
        std::erase_if(cellFormats_, [&](const auto& entry) { return dropped(entry.first); });
        std::erase_if(provisions_, [&](Provision& p) {
            if (p.row2 != allRows)
                p.row2 = std::min(p.row2, rows - 1);
            p.col2 = std::min(p.col2, cols - 1);
            return p.row1 > p.row2 || p.col1 > p.col2;
        });
        std::erase_if(layers_, [&](FormatLayer& layer) {
            if (layer.row2 != allRows)
                layer.row2 = std::min(layer.row2, rows - 1);
            if (layer.row2 != allRows || layer.col1 < cols)
                layer.col2 = std::min(layer.col2, std::max(cols - 1, layer.col1));
            return layer.row1 > layer.row2 || (layer.row2 != allRows && layer.col1 >= cols);
        });
    }
    if (rows < beforeRows) {
        model_->beginRemoveRows({}, rows, beforeRows - 1);
        model_->rows = rows;
        model_->endRemoveRows();
    } else if (rows > beforeRows) {
        model_->beginInsertRows({}, beforeRows, rows - 1);
        model_->rows = rows;
        model_->endInsertRows();
    }
    if (cols < beforeCols) {
        model_->beginRemoveColumns({}, cols, beforeCols - 1);
        model_->cols = cols;
        model_->endRemoveColumns();
    } else if (cols > beforeCols) {
        model_->beginInsertColumns({}, beforeCols, cols - 1);
        model_->cols = cols;
        model_->endInsertColumns();
    }
}

// An empty row at row: the cells below move down with their texts and settings; block settings
// that span the new row leave it out.
void Grid::insertModelRow(int row) {
    const auto shifted = [row](auto& cells) {
        std::remove_reference_t<decltype(cells)> moved;
        for (auto it = cells.lower_bound({row, INT_MIN}); it != cells.end();) {
            auto node = cells.extract(it++);
            ++node.key().first;
            moved.insert(std::move(node));
        }
        cells.merge(moved);
    };
    shifted(texts_);
    shifted(cellFormats_);
    std::vector<FormatLayer> below;
    for (FormatLayer& layer : layers_) {
        if (layer.row2 == allRows || layer.row2 < row)
            continue;
        if (layer.row1 >= row) {
            ++layer.row1;
            ++layer.row2;
        } else {
            FormatLayer rest = layer;
            rest.row1 = row + 1;
            ++rest.row2;
            layer.row2 = row - 1;
            below.push_back(rest);
        }
    }
    // Provided cells move down with the rows as written ones do; the new row is not provided.
    std::vector<Provision> provisions;
    for (Provision p : provisions_) {
        if (p.row2 == allRows || p.row2 < row) {
            provisions.push_back(p);
        } else if (p.row1 >= row) {
            ++p.row1;
            ++p.row2;
            ++p.shift;
            provisions.push_back(p);
        } else {
            Provision rest = p;
            p.row2 = row - 1;
            rest.row1 = row + 1;
            ++rest.row2;
            ++rest.shift;
            provisions.push_back(p);
            provisions.push_back(rest);
        }
    }
    provisions_ = std::move(provisions);
    // The part below keeps its place in the order of settings: right after its upper part.
    for (const FormatLayer& rest : below) {
        auto upper = std::find_if(layers_.begin(), layers_.end(), [&](const FormatLayer& l) {
            return l.row2 == rest.row1 - 2 && l.col1 == rest.col1 && l.col2 == rest.col2 &&
                   l.change.parts == rest.change.parts && l.change.values == rest.change.values;
        });
        layers_.insert(upper == layers_.end() ? upper : std::next(upper), rest);
    }
    model_->beginInsertRows({}, row, row);
    ++model_->rows;
    model_->endInsertRows();
}

// The row goes with its texts and settings; the cells below move up.
void Grid::removeModelRow(int row) {
    const auto shifted = [row](auto& cells) {
        cells.erase(cells.lower_bound({row, INT_MIN}), cells.lower_bound({row + 1, INT_MIN}));
        std::remove_reference_t<decltype(cells)> moved;
        for (auto it = cells.lower_bound({row + 1, INT_MIN}); it != cells.end();) {
            auto node = cells.extract(it++);
            --node.key().first;
            moved.insert(std::move(node));
        }
        cells.merge(moved);
    };
    shifted(texts_);
    shifted(cellFormats_);
    std::erase_if(layers_, [row](FormatLayer& layer) {
        if (layer.row2 == allRows || layer.row2 < row)
            return false;
        if (layer.row1 > row)
            --layer.row1;
        --layer.row2;
        return layer.row1 > layer.row2;
    });
    // The cells provided below move up, and are asked for by the rows they were provided at.
    std::vector<Provision> provisions;
    for (Provision p : provisions_) {
        if (p.row2 == allRows || p.row2 < row) {
            provisions.push_back(p);
            continue;
        }
        if (p.row1 < row) {
            Provision upper = p;
            upper.row2 = row - 1;
            provisions.push_back(upper);
            p.row1 = row + 1;
        } else if (p.row1 == row) {
            ++p.row1;
        }
        if (p.row1 > p.row2)
            continue;
        --p.row1;
        --p.row2;
        --p.shift;
        provisions.push_back(p);
    }
    provisions_ = std::move(provisions);
    model_->beginRemoveRows({}, row, row);
    --model_->rows;
    model_->endRemoveRows();
}

void Grid::setMaxRows(int rows) {
    rows = std::max(rows, 0);
    const int before = rowCount();
    resizeModel(rows + 1, columnCount());
    syncFrozenRows(before, rowCount() - 1);
    placeFrozen();
}

void Grid::setMaxCols(int cols) {
    cols = std::max(cols, 0);
    const int before = columnCount();
    resizeModel(rowCount(), cols + 1);
    syncFrozenColumns(before, columnCount() - 1);
    placeFrozen();
}

std::string Grid::Text(int col, int row) const {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return {};
    const QString text = cellText(col, row);
    if (cellType(col, row) == CellType::CheckBox)
        return text == QLatin1String("1") ? "1" : "0";
    return text.toStdString();
}

std::string Grid::displayText(int col, int row, const std::string& text) const {
    if (cellType(col, row) == CellType::Float)
        return fixedDecimals(text, decimals(col, row));
    return text;
}

void Grid::writeText(int col, int row, const std::string& text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    const Format f = formatOf(col, row);
    if (f.type == CellType::CheckBox) {
        std::string t = platform::trimmed(text, platform::blanks);
        bool on = !t.empty() && t != "0" && platform::parseNumber(t).value_or(0.0) != 0.0;
        storeText(row, col, on ? QStringLiteral("1") : QString());
    } else {
        storeText(row, col,
                  QString::fromStdString(f.type == CellType::Float ? fixedDecimals(text, f.decimals)
                                                                   : text));
    }
    cellsChanged(row, col, row, col);
}

void Grid::setText(int col, int row, const std::string& text) {
    writeText(col, row, text);
}

void Grid::setCellType(const Block& b, CellType type, int decimals) {
    FormatChange change{FormatChange::Type | FormatChange::Decimals, {}};
    change.values.type = type;
    change.values.decimals = decimals;
    setFormat(b, change);
}

CellType Grid::cellType(int col, int row) const {
    return formatOf(col, row).type;
}
int Grid::decimals(int col, int row) const {
    return formatOf(col, row).decimals;
}

void Grid::setLock(const Block& b, bool locked) {
    FormatChange change{FormatChange::Locked, {}};
    change.values.locked = locked;
    setFormat(b, change);
}

bool Grid::Lock(int col, int row) const {
    return formatOf(col, row).locked;
}

void Grid::setProtect(bool on) {
    protect_ = on;
    cellsChanged(0, 0, rowCount() - 1, columnCount() - 1);
}

bool Grid::isEditable(int col, int row) const {
    if (col < 1 || row < 1 || col > MaxCols() || row > MaxRows())
        return false;
    const Format f = formatOf(col, row);
    if (f.type == CellType::Static)
        return false;
    return !(protect_ && f.locked);
}

void Grid::setBold(const Block& b, bool bold) {
    FormatChange change{FormatChange::Bold, {}};
    change.values.bold = bold;
    setFormat(b, change);
}
bool Grid::Bold(int col, int row) const {
    return formatOf(col, row).bold;
}

void Grid::setForeColor(const Block& b, OleColour colour) {
    FormatChange change{FormatChange::Fore, {}};
    change.values.fore = colour;
    setFormat(b, change);
}
OleColour Grid::ForeColor(int col, int row) const {
    return formatOf(col, row).fore;
}

void Grid::setBackColor(const Block& b, OleColour colour) {
    FormatChange change{FormatChange::Back, {}};
    change.values.back = colour;
    setFormat(b, change);
}
OleColour Grid::BackColor(int col, int row) const {
    return formatOf(col, row).back;
}

// The application's font with the cell's weight, as the cells have always carried it.
QFont Grid::cellFont(int col, int row) const {
    QFont font;
    font.setBold(formatOf(col, row).bold);
    return font;
}

void Grid::setHAlign(const Block& b, HAlign align) {
    FormatChange change{FormatChange::Align, {}};
    change.values.align = align;
    setFormat(b, change);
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
        QTableView::setRowHeight(row, pixels);
    }
    syncFrozenRows(row, row);
    if (row == 0)
        placeFrozen();
}

void Grid::setDataRowHeight(int twips) {
    if (twips <= 0 || rowCount() == 0)
        return;
    const int pixels = std::max(twipsToPixels(twips), 1);
    if (pixels < verticalHeader()->minimumSectionSize())
        verticalHeader()->setMinimumSectionSize(pixels);
    // The header's default size reaches every shown row at once; each row it resizes would
    // otherwise be reported, and the frozen views sized, one by one.
    for (QTableView* v : {static_cast<QTableView*>(this), frozenTop_, frozenLeft_, frozenCorner_}) {
        if (!v)
            continue;
        QHeaderView* header = v->verticalHeader();
        const int caption = header->sectionSize(0);
        const QSignalBlocker quiet(header);
        if (pixels < header->minimumSectionSize())
            header->setMinimumSectionSize(pixels);
        header->setDefaultSectionSize(pixels);
        if (!header->isSectionHidden(0))
            header->resizeSection(0, caption);
    }
    updateGeometries();
    viewport()->update();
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
    QSize s = QTableView::sizeHint();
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
    setCurrentIndex(model_->index(row, col));
    moving_ = false;
}

void Grid::selectBlock(const Block& b) {
    Block n = normalise(b);
    moving_ = true;
    clearSelection();
    selectionModel()->setCurrentIndex(model_->index(n.row1, n.col1), QItemSelectionModel::NoUpdate);
    selectionModel()->select(
        QItemSelection(model_->index(n.row1, n.col1), model_->index(n.row2, n.col2)),
        QItemSelectionModel::Select);
    moving_ = false;
}

Block Grid::SelectedBlock() const {
    const QItemSelection ranges = selectionModel()->selection();
    if (ranges.isEmpty())
        return Block::cell(ActiveCol(), ActiveRow());
    int c1 = ranges[0].left(), c2 = ranges[0].right();
    int r1 = ranges[0].top(), r2 = ranges[0].bottom();
    for (const auto& range : ranges) {
        c1 = std::min(c1, range.left());
        c2 = std::max(c2, range.right());
        r1 = std::min(r1, range.top());
        r2 = std::max(r2, range.bottom());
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
    const QItemSelection ranges = selectionModel()->selection();
    if (ranges.isEmpty())
        return false;
    if (ranges.size() > 1)
        return true;
    return ranges[0].height() * ranges[0].width() > 1;
}

void Grid::insertRowAt(int row) {
    if (row < 1 || row > MaxRows())
        return;
    const int rows = MaxRows();
    insertModelRow(row);
    resizeModel(rows + 1, columnCount()); // the last row drops
    syncFrozenRows(row, row);
    placeFrozen();
}

void Grid::deleteRowAt(int row) {
    if (row < 1 || row > MaxRows())
        return;
    const int rows = MaxRows();
    removeModelRow(row);
    resizeModel(rows + 1, columnCount()); // an empty row comes last
    syncFrozenRows(rowCount() - 1, rowCount() - 1);
    placeFrozen();
}

// Only the texts written are visited, not every cell of the block.
void Grid::clearText(const Block& b) {
    Block n = normalise(b);
    if (b.row1 < 0 || b.row2 < 0)
        n.row1 = 1;
    if (b.col1 < 0 || b.col2 < 0)
        n.col1 = 1;
    for (auto it = texts_.lower_bound({n.row1, INT_MIN});
         it != texts_.end() && it->first.first <= n.row2;) {
        const auto [row, col] = it->first;
        const bool cleared =
            col >= n.col1 && col <= n.col2 && cellType(col, row) != CellType::CheckBox;
        it = cleared ? texts_.erase(it) : std::next(it);
    }
    dropProvidedTexts(n.col1, n.row1, n.col2, b.row1 < 0 || b.row2 < 0 ? allRows : n.row2);
    cellsChanged(n.row1, n.col1, n.row2, n.col2);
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
    QTableView::currentChanged(current, previous);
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
        QTableView::mousePressEvent(event);
}

QTableView* Grid::makeFrozen() {
    auto* v = new QTableView(this);
    // Rows and columns the model adds come with the grid's usual sizes, as the grid's own do.
    for (const auto& [grid, frozen] : {std::pair(verticalHeader(), v->verticalHeader()),
                                       std::pair(horizontalHeader(), v->horizontalHeader())}) {
        frozen->setMinimumSectionSize(grid->minimumSectionSize());
        frozen->setDefaultSectionSize(grid->defaultSectionSize());
    }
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

// Only what differs is changed: a header lays itself out anew for each row it hides or resizes.
// A hidden row takes its height when it is shown again.
void Grid::syncFrozenRows(int first, int last) {
    if (!frozenTop_)
        return;
    last = std::min(last, rowCount() - 1);
    for (QTableView* v : {frozenTop_, frozenLeft_, frozenCorner_}) {
        const QHeaderView* header = v->verticalHeader();
        QuietHeader quiet(v->verticalHeader());
        for (int r = std::max(first, 0); r <= last; ++r) {
            const bool hidden = isRowHidden(r) || (v != frozenLeft_ && r > 0);
            if (header->isSectionHidden(r) != hidden)
                v->setRowHidden(r, hidden);
            if (!hidden && header->sectionSize(r) != rowHeight(r))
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
    QTableView::updateGeometries();
    placeFrozen();
}

void Grid::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    shown_ = true;
    placeFrozen();
}

void Grid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (!overflow_)
        return;
    QPainter painter(viewport());
    int firstRow = std::max(rowAt(0), 0);
    int lastRow = rowAt(viewport()->height());
    if (lastRow < 0)
        lastRow = rowCount() - 1;
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            if (isColumnHidden(c) || isRowHidden(r))
                continue;
            const QString text = cellText(c, r);
            if (text.isEmpty() || cellType(c, r) == CellType::CheckBox)
                continue;
            QRect rect = visualRect(model_->index(r, c));
            const QFont font = cellFont(c, r);
            int needed = QFontMetrics(font).horizontalAdvance(text) + 6;
            if (needed <= rect.width())
                continue;
            for (int n = c + 1; n < columnCount() && rect.width() < needed; ++n) {
                if (isColumnHidden(n))
                    continue;
                if (!Text(n, r).empty())
                    break;
                rect.setRight(rect.right() + columnWidth(n));
            }
            const Format f = formatOf(c, r);
            painter.save();
            painter.setClipRect(rect);
            // The cell has drawn its own cut-off text already: cover it before the whole text.
            painter.fillRect(rect.adjusted(1, 1, -1, -1), toQColor(f.back));
            painter.setFont(font);
            painter.setPen(toQColor(f.fore));
            painter.drawText(rect.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
            painter.restore();
        }
    }
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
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
    return QTableView::eventFilter(watched, event);
}

void Grid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTableView::scrollTo(index, hint);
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
constexpr int gridLine = 1; // the views draw a cell's text inside its grid line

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

// Whether a caption laid out as the views draw it (wrapped at its blanks inside the cell less its
// grid line and text margins) shows whole in a cell of this size: no line wider than the cell, no
// line below it.
bool wrappedCaptionFits(const QFont& font, const QString& text, int width, int height) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    const qreal lineWidth = width - gridLine - captionPadding;
    qreal used = 0;
    bool fits = lineWidth > 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); fits && line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        used += line.height();
        fits = line.naturalTextWidth() <= lineWidth;
    }
    layout.endLayout();
    return fits && used <= height - gridLine;
}

// The least width from room up to oneLine at which a caption wraps into a cell of this height;
// oneLine when even that does not hold it.
int wrappedCaptionWidth(const QFont& font, const QString& text, int room, int oneLine, int height) {
    if (room >= oneLine || wrappedCaptionFits(font, text, room, height))
        return room;
    if (!wrappedCaptionFits(font, text, oneLine, height))
        return oneLine;
    // A wider cell never needs more lines: the least width that fits lies between.
    int low = room + 1, high = oneLine;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (wrappedCaptionFits(font, text, mid, height))
            high = mid;
        else
            low = mid + 1;
    }
    return high;
}

// The width of a caption's line at a font. The captions are the same each time a table is
// fitted (as its window loads, shows and resizes), and a measure shapes the text anew each time.
int captionLineWidth(const QString& fontKey, const QFontMetrics& metrics, const QString& line) {
    static QHash<QString, int> widths;
    const QString key = fontKey + QChar(0x1f) + line;
    if (const auto it = widths.constFind(key); it != widths.constEnd())
        return *it;
    return *widths.insert(key, metrics.horizontalAdvance(line));
}

// The columns of one caption row widened to its texts; the height its tallest caption needs. The
// header rows' texts are centred with padding blanks, which take no room.
int fitCaptionsOfRow(Grid& grid, int row) {
    const auto shown = [&grid, row](int c) {
        const QString text = QString::fromStdString(grid.Text(c, row));
        return row == 0 ? text : text.trimmed();
    };
    const bool wrap = row == 0 && grid.CaptionWrap();
    int tallest = 0;
    for (int c = 0; c < grid.columnCount(); ++c) {
        if (grid.isColumnHidden(c) || shown(c).isEmpty())
            continue;
        QFont font = row == 0 ? grid.cellFont(c, row) : grid.font();
        if (row > 0)
            font.setBold(grid.Bold(c, row));
        const QFontMetrics metrics(font);
        const QString fontKey = font.key();
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n|\u2028"));
        const QStringList lines = shown(c).split(lineBreak);
        int widest = 0;
        for (const QString& line : lines)
            widest = std::max(widest, captionLineWidth(fontKey, metrics, line));
        const int ownLines =
            static_cast<int>(lines.size()) * metrics.lineSpacing() + captionLinePadding;
        tallest = std::max(tallest, ownLines);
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
                if (!shown(n).isEmpty())
                    break;
                room += grid.columnWidth(n);
            }
        int needed = widest + captionPadding;
        if (wrap)
            needed = wrappedCaptionWidth(font, lines.join(QChar::LineSeparator), room,
                                         needed + gridLine, std::max(grid.rowHeight(0), ownLines));
        if (const int missing = needed - room; missing > 0)
            grid.setColumnWidth(last, grid.columnWidth(last) + missing);
    }
    return tallest;
}

bool fitCaptionRow(QWidget& w) {
    auto* grid = dynamic_cast<Grid*>(&w);
    if (!grid)
        return false;
    grid->fitCaptions();
    return true;
}

const bool captionRowFitted = (addTextFitter(fitCaptionRow), true);

} // namespace

void Grid::fitCaptions() {
    for (int row : captionRows(*this)) {
        const int tallest = fitCaptionsOfRow(*this, row);
        // Only the grid's own caption row grows: the header rows keep the table's row height.
        if (row == 0 && tallest > rowHeight(0))
            QTableView::setRowHeight(0, tallest);
    }
}

void Grid::setCaptionWrap(bool on) {
    captionWrap_ = on;
    viewport()->update();
}

int Grid::widthForColumns() const {
    int width = 2 * frameWidth() + horizontalHeader()->length();
    // Sideways scrolling gone, the rows have the grid's whole height.
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
        verticalHeader()->length() > height() - 2 * frameWidth())
        width += verticalScrollBar()->sizeHint().width();
    return width;
}

} // namespace platform
