/*
 * Shows the fields and rows of a data set in a table under a caption bar and lets the person edit
 * them in place. Each refresh copies fields and rows into the model, and the view paints from that
 * copy, not from the data set. Text typed into a cell goes from the model's setData to the grid's
 * editCell, which checks it, writes it to the data set and then to the copy. Row numbers tie the
 * two together, so an owner that adds, removes or reorders rows must refresh before the next edit
 * or move.
 */
#include "anchordb/editor/recordgrid.h"

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <QAbstractTableModel>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace tessikor {

namespace {

QColor toColour(platform::OleColour c) {
    return QColor(platform::redOf(c), platform::greenOf(c), platform::blueOf(c));
}

enum class ValueKind { Text, Whole, Number };

// What a column takes, from the type it was declared with (SQLite's own affinity rules: a
// type naming INT is whole, one naming REAL, FLOA, DOUB, NUM or DEC a number, BIT a flag).
ValueKind kindOfColumn(const std::string& declaredType) {
    // Upper case first, so that the words below match however the type was written in the table's
    // declaration.
    const std::string type = platform::toUpper(declaredType);
    // The whole-number words are tried first, so a type holding words of both groups counts as
    // whole: FLOATING POINT contains INT and never reaches the loop below. DECIMAL(10,2) has none
    // of these three and becomes a number through DEC.
    if (type.find("INT") != std::string::npos || type.find("BIT") != std::string::npos ||
        type.find("BOOL") != std::string::npos)
        return ValueKind::Whole;
    for (const char* word : {"REAL", "FLOA", "DOUB", "NUM", "DEC", "CURRENCY"})
        if (type.find(word) != std::string::npos)
            return ValueKind::Number;
    // What is left takes text as typed, for example VARCHAR, DATE or a column declared without a
    // type.
    return ValueKind::Text;
}

bool sameName(const std::string& a, const std::string& b) {
    return platform::toLower(a) == platform::toLower(b);
}

} // namespace

// The rows of the bound data set as the grid shows them: read once per refresh, written
// through the data set at every edit.
class RecordModel : public QAbstractTableModel {
public:
    explicit RecordModel(RecordGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    // Takes a null or closed data set too: the model then has no fields and no rows. The reset
    // also makes the view forget its current cell, which is why refresh sets one again afterwards.
    void reload(const std::shared_ptr<platform::Recordset>& data) {
        beginResetModel();
        const auto oldFields = fields_;
        fields_.clear();
        rows_.clear();
        if (data && data->isOpen()) {
            for (std::size_t i = 0; i < data->fieldCount(); ++i)
                fields_.push_back(data->fieldInfo(i));
            // A clone walks the rows, so that the bound data set keeps its own current row.
            auto reader = data->clone();
            if (reader->recordCount() > 0)
                for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
                    std::vector<platform::FieldValue> values;
                    for (std::size_t i = 0; i < fields_.size(); ++i)
                        values.push_back(reader->value(i));
                    rows_.push_back(std::move(values));
                }
        }
        // Header looks belong to the fields: kept while the same fields are shown.
        bool sameFields = oldFields.size() == fields_.size();
        // Names are compared in order and with their letter case, unlike the lookup in columnOf. A
        // renamed, added or moved column therefore drops the looks and hidden flags of all
        // columns, while another data set with the same names in the same order keeps them.
        for (std::size_t i = 0; sameFields && i < fields_.size(); ++i)
            sameFields = oldFields[i].name == fields_[i].name;
        if (!sameFields) {
            headers_.assign(fields_.size(), GridAppearance{});
            hidden_.assign(fields_.size(), false);
        }
        // Comes after headers_ has its new size: the view asks headerData again once the reset
        // ends, and headers_.at would throw for a column without an entry.
        endResetModel();
    }

    const std::vector<platform::ColumnInfo>& fields() const { return fields_; }
    GridAppearance& header(int column) { return headers_.at(static_cast<std::size_t>(column)); }
    bool hidden(int column) const { return hidden_.at(static_cast<std::size_t>(column)); }
    void setHidden(int column, bool on) { hidden_.at(static_cast<std::size_t>(column)) = on; }

    const platform::FieldValue& value(int row, int column) const {
        return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
    }
    // Changes the shown copy only and tells the view to repaint the cell; editCell has already
    // written the data set.
    void storeValue(int row, int column, const platform::FieldValue& value) {
        rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = value;
        emit dataChanged(index(row, column), index(row, column));
    }
    void headerChanged(int column) { emit headerDataChanged(Qt::Horizontal, column, column); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        // A table has no child rows, so Qt's model rules ask for 0 under a valid parent.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(fields_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return QString::fromStdString(value(index.row(), index.column()).toText());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid() || role != Qt::EditRole)
            return false;
        // Returning false tells the delegate that the text was not taken. On success the repaint
        // signal has already gone out through storeValue.
        return grid_.editCell(index.row(),
                              fields_.at(static_cast<std::size_t>(index.column())).name,
                              value.toString().toStdString());
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid())
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // The vertical header gets nothing here, so the rows carry no numbers.
        if (orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(fields_.size()))
            return {};
        const GridAppearance& look = headers_.at(static_cast<std::size_t>(section));
        switch (role) {
        case Qt::DisplayRole:
            return QString::fromStdString(fields_[static_cast<std::size_t>(section)].name);
        case Qt::FontRole: {
            QFont font = grid_.font();
            font.setBold(look.fontBold);
            if (look.fontSize > 0)
                font.setPointSize(look.fontSize);
            return font;
        }
        case Qt::ForegroundRole:
            // An empty QVariant leaves the colour to the view's own style.
            return look.foreColor ? QVariant(toColour(*look.foreColor)) : QVariant();
        case Qt::BackgroundRole:
            return look.backColor ? QVariant(toColour(*look.backColor)) : QVariant();
        default:
            return {};
        }
    }

private:
    RecordGrid& grid_;
    std::vector<platform::ColumnInfo> fields_;
    // By row, then by field in the order of fields_. headers_ and hidden_ run parallel to fields_
    // and must keep its length.
    std::vector<std::vector<platform::FieldValue>> rows_;
    std::vector<GridAppearance> headers_;
    std::vector<bool> hidden_;
};

RecordGrid::RecordGrid(QWidget* parent)
    : QWidget(parent), caption_(new QLabel(this)), view_(new QTableView(this)),
      model_(new RecordModel(*this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    caption_->setAlignment(Qt::AlignCenter);
    // Lets the label paint the palette's Window colour, which setCaptionAppearance uses for the
    // bar's background.
    caption_->setAutoFillBackground(true);
    caption_->setMargin(2);
    layout->addWidget(caption_);
    layout->addWidget(view_, 1);
    // Setting a model gives the view a new selection model, so this must come before the two
    // connections below; setting another model later would leave them on the old one.
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // Mouse presses over the cells arrive at the viewport, not at the table view itself.
    view_->viewport()->installEventFilter(this);
    // The data set's current row follows the active row, as with a bound grid.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& current) {
                         // Without a current row the data set stays where it is.
                         if (current.isValid())
                             moveDataSourceTo(current.row());
                     });
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         // Keyboard moves and setActiveCell count as a choice as well; refresh
                         // raises settingCurrent_ to keep its own move out.
                         if (!settingCurrent_ && current.isValid())
                             cellChosen_ = true;
                     });
}

// The caption, the view and the model are children of the grid, so Qt deletes them.
RecordGrid::~RecordGrid() = default;

std::string RecordGrid::Caption() const {
    return caption_->text().toStdString();
}

void RecordGrid::setCaption(const std::string& caption) {
    caption_->setText(QString::fromStdString(caption));
}

void RecordGrid::setCaptionAppearance(const GridAppearance& appearance) {
    captionAppearance_ = appearance;
    QFont font = this->font();
    font.setBold(appearance.fontBold);
    if (appearance.fontSize > 0)
        font.setPointSize(appearance.fontSize);
    // The font starts from the grid's own at each call, whereas the palette starts from the
    // caption's present one, so a colour left unset keeps what the caption already shows.
    caption_->setFont(font);
    QPalette palette = caption_->palette();
    if (appearance.foreColor)
        palette.setColor(QPalette::WindowText, toColour(*appearance.foreColor));
    if (appearance.backColor)
        palette.setColor(QPalette::Window, toColour(*appearance.backColor));
    caption_->setPalette(palette);
}

void RecordGrid::setDataSource(std::shared_ptr<platform::Recordset> data) {
    data_ = std::move(data);
    refresh();
    // Widths are measured from the model's contents, so the new rows must have been read first.
    view_->resizeColumnsToContents();
}

void RecordGrid::refresh(int activeRow) {
    model_->reload(data_);
    cellChosen_ = false;
    // Hidden columns stay hidden while the same fields are shown.
    for (int column = 0; column < model_->columnCount(); ++column)
        view_->setColumnHidden(column, model_->hidden(column));
    const int rows = model_->rowCount();
    // With no rows nothing becomes active, and ActiveRow gives -1.
    if (rows == 0)
        return;
    // A row past the end falls back to the first as well: with 5 rows, both -1 and 5 become 0.
    if (activeRow < 0 || activeRow >= rows)
        activeRow = 0;
    // Finds the first visible column: with column 0 hidden it stops at 1. The last column is taken
    // without a test, so the index stays in range even if all are hidden.
    int column = 0;
    while (column < model_->columnCount() - 1 && view_->isColumnHidden(column))
        ++column;
    // A row becomes active; no cell is chosen until the person chooses one.
    settingCurrent_ = true;
    // NoUpdate makes the cell current without marking it selected. The row signal still fires and
    // brings the data set to this row.
    view_->selectionModel()->setCurrentIndex(model_->index(activeRow, column),
                                             QItemSelectionModel::NoUpdate);
    settingCurrent_ = false;
    cellChosen_ = false;
}

bool RecordGrid::hasBand() const {
    // An open data set without rows still has its band; the columns counted are those read at the
    // last refresh.
    return data_ && data_->isOpen() && model_->columnCount() > 0;
}

std::vector<std::string> RecordGrid::columnNames() const {
    std::vector<std::string> names;
    for (const auto& field : model_->fields())
        names.push_back(field.name);
    return names;
}

int RecordGrid::columnOf(const std::string& field) const {
    const auto& fields = model_->fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (sameName(fields[i].name, field))
            return static_cast<int>(i);
    throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                          "Key not found: '" + field + "'");
}

bool RecordGrid::ColumnHidden(const std::string& field) const {
    return view_->isColumnHidden(columnOf(field));
}

void RecordGrid::setColumnHidden(const std::string& field, bool hidden) {
    const int column = columnOf(field);
    // Kept in the model as well as the view, because refresh restores hidden columns from the
    // model's flags.
    model_->setHidden(column, hidden);
    view_->setColumnHidden(column, hidden);
}

GridAppearance RecordGrid::HeaderAppearance(const std::string& field) const {
    // The caller gets a copy; a change shows only after it is handed back through
    // setHeaderAppearance.
    return model_->header(columnOf(field));
}

void RecordGrid::setHeaderAppearance(const std::string& field, const GridAppearance& appearance) {
    const int column = columnOf(field);
    model_->header(column) = appearance;
    model_->headerChanged(column);
    view_->resizeColumnToContents(column); // a bold heading is wider
}

int RecordGrid::rowCount() const {
    return model_->rowCount();
}

std::string RecordGrid::cellText(int row, const std::string& field) const {
    // A row outside the table throws here, whereas editCell answers it with false.
    return model_->value(row, columnOf(field)).toText();
}

// Checks and converts the text before touching anything, so a refusal leaves both the data set and
// the shown copy as they were. An unknown field throws.
bool RecordGrid::editCell(int row, const std::string& field, const std::string& text) {
    const int column = columnOf(field);
    if (row < 0 || row >= model_->rowCount() || !data_)
        return false;
    const auto& info = model_->fields()[static_cast<std::size_t>(column)];
    platform::FieldValue value = platform::FieldValue::null(); // a cleared cell holds no value
    const std::string trimmed(platform::trim(text, " \t"));
    if (!trimmed.empty()) {
        switch (kindOfColumn(info.declaredType)) {
        case ValueKind::Text:
            // Text keeps its outer blanks, since the trimmed form only decides whether the cell is
            // empty; blanks and tabs alone store null.
            value = platform::FieldValue(text);
            break;
        case ValueKind::Whole: {
            auto number = platform::parseNumber(trimmed);
            // 12.5 is refused because nearbyint gives 12. Up to 9.0e15, which lies below 2^53, a
            // double holds whole numbers exactly and the cast to 64 bits cannot overflow. Infinity
            // fails the size test, and NaN fails the comparison since it never equals itself.
            if (!number || std::nearbyint(*number) != *number || std::fabs(*number) > 9.0e15) {
                platform::msgBox("The column '" + info.name + "' takes whole numbers only.",
                                 platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 "Edit Anchors");
                return false;
            }
            value = platform::FieldValue(static_cast<std::int64_t>(*number));
            break;
        }
        case ValueKind::Number: {
            auto number = platform::parseNumber(trimmed);
            if (!number) {
                platform::msgBox("The column '" + info.name + "' takes numbers only.",
                                 platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 "Edit Anchors");
                return false;
            }
            value = platform::FieldValue(*number);
            break;
        }
        }
    }
    // setValue writes to the data set's current row, so the move must come first or another row
    // would be changed.
    moveDataSourceTo(row);
    data_->setValue(static_cast<std::size_t>(column), value);
    model_->storeValue(row, column, value);
    return true;
}

void RecordGrid::commitPendingEdit() {
    const QModelIndex current = view_->currentIndex();
    QWidget* editor = view_->indexWidget(current);
    QAbstractItemDelegate* delegate = view_->itemDelegateForIndex(current);
    if (!editor || !delegate)
        return;
    // The view answers this by passing the editor's text to the model and so to editCell. It must
    // precede closing, which discards the text. The editor closes even when the text is refused,
    // and the cell then shows its former value.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

int RecordGrid::ActiveRow() const {
    const QModelIndex current = view_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

std::optional<std::string> RecordGrid::ActiveCellField() const {
    const QModelIndex current = view_->currentIndex();
    // After a refresh a row can be active while no field is given, so callers must handle the
    // empty case.
    if (!cellChosen_ || !current.isValid())
        return std::nullopt;
    return model_->fields().at(static_cast<std::size_t>(current.column())).name;
}

void RecordGrid::setActiveCell(int row, const std::string& field) {
    const QModelIndex cell = model_->index(row, columnOf(field));
    // A row out of range gives an invalid index and changes nothing, while an unknown field has
    // already thrown in columnOf.
    if (!cell.isValid())
        return;
    view_->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    cellChosen_ = true; // also when the cell was already the current one
}

void RecordGrid::selectActiveRow() {
    const int row = ActiveRow();
    if (row >= 0)
        view_->selectRow(row);
}

bool RecordGrid::rowSelected(int row) const {
    // True only when the whole row is selected; in a table of several columns, the single cell
    // marked by setActiveCell is not enough.
    return view_->selectionModel()->isRowSelected(row, QModelIndex());
}

void RecordGrid::moveDataSourceTo(int row) const {
    if (!data_ || !data_->isOpen() || data_->recordCount() == 0)
        return;
    // Counts from the first record in the order reload read them: row 2 means moveFirst and two
    // moveNext calls. The work grows with the row number, and the walk stops at the end if the
    // data set has become shorter.
    data_->moveFirst();
    for (int i = 0; i < row && !data_->isEof(); ++i)
        data_->moveNext();
}

bool RecordGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        // The filter runs before the view handles the press, so the current cell is still the
        // earlier one here. A press on the cell that is already current raises no currentChanged
        // signal, hence the flag set directly below.
        auto* press = static_cast<QMouseEvent*>(event);
        // A click on a cell chooses it.
        if (press->button() == Qt::LeftButton && view_->indexAt(press->pos()).isValid())
            cellChosen_ = true;
        switch (press->button()) {
        case Qt::LeftButton:
            MouseDown.raise(MouseButton::Left);
            break;
        case Qt::RightButton:
            MouseDown.raise(MouseButton::Right);
            break;
        case Qt::MiddleButton:
            MouseDown.raise(MouseButton::Middle);
            break;
        default:
            break;
        }
    }
    // The base filter returns false, so the press goes on to the view for its normal selecting and
    // editing.
    return QWidget::eventFilter(watched, event);
}

} // namespace tessikor
