#include "platform/odbc/odbc.h"
#include "platform/odbc/recordset_store.h"
#include "platform/text/text.h"

#include "platform/errors/errors.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const char* const noCurrentRecordText =
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation "
    "requires a current record.";
const char* const closedText = "Operation is not allowed when the object is closed.";
const char* const badArgumentsText = "Arguments are of the wrong type, are out of acceptable "
                                     "range, or are in conflict with one another.";

[[noreturn]] void itemNotFound(const std::string& name) {
    throw Error(OdbcError::ItemNotFound,
                "Item cannot be found in the collection corresponding to the requested name or "
                "ordinal: '" +
                    name + "'");
}

std::optional<double> parseDecimal(const std::string& text) {
    double value = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    if (first == last)
        return std::nullopt;
    auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return platform::equalsNoCase(a, b);
}

// ---------------------------------------------------------------------------------------------
// FieldValue

FieldValue FieldValue::null() {
    FieldValue v;
    v.kind_ = Kind::Null;
    return v;
}

FieldValue::FieldValue(std::int64_t value) : kind_(Kind::Integer), integer_(value) {}
FieldValue::FieldValue(double value) : kind_(Kind::Real), real_(value) {}
FieldValue::FieldValue(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

double FieldValue::toDouble() const {
    switch (kind_) {
    case Kind::Integer:
        return static_cast<double>(integer_);
    case Kind::Real:
        return real_;
    case Kind::Text:
        if (auto parsed = parseDecimal(platform::trimmed(text_, " \t")))
            return *parsed;
        break;
    default:
        break;
    }
    raiseError(ErrorNumber::TypeMismatch);
}

std::int64_t FieldValue::toInt64() const {
    if (kind_ == Kind::Integer)
        return integer_;
    double rounded = std::nearbyint(toDouble()); // the default rounding: half to even
    // 2^63 is the first double above the range.
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        raiseError(ErrorNumber::Overflow);
    return static_cast<std::int64_t>(rounded);
}

std::string FieldValue::toText() const {
    switch (kind_) {
    case Kind::Integer:
        return std::to_string(integer_);
    case Kind::Real: {
        char buffer[64];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, real_);
        return error == std::errc() ? std::string(buffer, end) : std::string();
    }
    case Kind::Text:
        return text_;
    default:
        return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Recordset

struct Recordset::EditSnapshot {
    std::shared_ptr<Row> row;
    std::vector<FieldValue> values;
    Row::Status status = Row::Status::Unchanged;
};

std::shared_ptr<Recordset> makeRecordset(std::shared_ptr<Recordset::Store> store,
                                         std::shared_ptr<OdbcConnection> connection) {
    auto data = std::make_shared<Recordset>();
    data->store_ = std::move(store);
    data->connection_ = std::move(connection);
    data->moveTo(nullptr, Recordset::Position::Bof);
    if (data->recordCount() > 0)
        data->moveFirst();
    return data;
}

Recordset::Recordset() = default;
Recordset::~Recordset() = default;

bool Recordset::isOpen() const {
    return store_ != nullptr;
}

const std::string& Recordset::tableName() const {
    static const std::string none;
    return store_ ? store_->table : none;
}

void Recordset::close() {
    store_.reset();
    current_.reset();
    edit_.reset();
    position_ = Position::Bof;
    filter_.clear();
}

void Recordset::setActiveConnection(std::shared_ptr<OdbcConnection> connection) {
    connection_ = std::move(connection);
}

const std::shared_ptr<OdbcConnection>& Recordset::activeConnection() const {
    return connection_;
}

void Recordset::requireOpen() const {
    if (!store_)
        throw Error(OdbcError::ObjectClosed, closedText);
}

void Recordset::requery() {
    requireOpen();
    if (!connection_)
        throw Error(OdbcError::ObjectClosed, closedText);
    auto fresh = connection_->openTable(store_->table);
    // Clones keep seeing the same rows: the shared store takes the fresh content.
    *store_ = std::move(*fresh->store_);
    edit_.reset();
    filter_.clear();
    moveTo(nullptr, Position::Bof);
    if (recordCount() > 0)
        moveFirst();
}

void Recordset::updateBatch() {
    requireOpen();
    if (!connection_)
        throw Error(OdbcError::ObjectClosed, closedText);
    connection_->updateBatch(*this);
}

std::size_t Recordset::fieldCount() const {
    return store_ ? store_->fields.size() : 0;
}

const ColumnInfo& Recordset::fieldInfo(std::size_t index) const {
    requireOpen();
    if (index >= store_->fields.size())
        itemNotFound(std::to_string(index));
    return store_->fields[index];
}

std::optional<std::size_t> Recordset::fieldIndex(const std::string& name) const {
    if (!store_)
        return std::nullopt;
    for (std::size_t i = 0; i < store_->fields.size(); ++i)
        if (sameNameIgnoringCase(store_->fields[i].name, name))
            return i;
    return std::nullopt;
}

std::shared_ptr<Recordset> Recordset::clone() const {
    requireOpen();
    return makeRecordset(store_, connection_);
}

bool Recordset::isVisible(const Row& row) const {
    if (row.status == Row::Status::Deleted)
        return false;
    if (filter_.empty())
        return true;
    const FieldValue& value = row.values[filterField_];
    if (!value.hasValue())
        return false;
    if (value.isNumber()) {
        auto wanted = filterValue_.isNumber()
                          ? std::optional<double>(filterValue_.toDouble())
                          : parseDecimal(platform::trimmed(filterValue_.toText(), " \t"));
        return wanted && value.toDouble() == *wanted;
    }
    return sameNameIgnoringCase(value.toText(), filterValue_.toText());
}

std::vector<std::shared_ptr<Recordset::Row>> Recordset::visibleRows() const {
    std::vector<std::shared_ptr<Row>> rows;
    if (!store_)
        return rows;
    for (const auto& row : store_->rows)
        if (isVisible(*row))
            rows.push_back(row);
    return rows;
}

long Recordset::recordCount() const {
    return static_cast<long>(visibleRows().size());
}

bool Recordset::isBof() const {
    return position_ == Position::Bof || recordCount() == 0;
}
bool Recordset::isEof() const {
    return position_ == Position::Eof || recordCount() == 0;
}

bool Recordset::hasCurrentRow() const {
    return store_ && position_ == Position::OnRow && current_ &&
           current_->status != Row::Status::Deleted;
}

void Recordset::moveTo(const std::shared_ptr<Row>& row, Position ifNone) {
    if (!(edit_ && edit_->row == row))
        edit_.reset();
    current_ = row;
    position_ = row ? Position::OnRow : ifNone;
}

void Recordset::moveFirst() {
    requireOpen();
    auto rows = visibleRows();
    moveTo(rows.empty() ? nullptr : rows.front(), Position::Bof);
}

void Recordset::moveLast() {
    requireOpen();
    auto rows = visibleRows();
    moveTo(rows.empty() ? nullptr : rows.back(), Position::Eof);
}

void Recordset::moveNext() {
    requireOpen();
    if (position_ == Position::Eof)
        throw Error(OdbcError::NoCurrentRecord, noCurrentRecordText);
    auto& rows = store_->rows;
    auto from = rows.begin();
    if (position_ == Position::OnRow) {
        from = std::find(rows.begin(), rows.end(), current_);
        if (from != rows.end())
            ++from;
    }
    auto next = std::find_if(from, rows.end(), [this](const auto& r) { return isVisible(*r); });
    moveTo(next == rows.end() ? nullptr : *next, Position::Eof);
}

void Recordset::movePrevious() {
    requireOpen();
    if (position_ == Position::Bof)
        throw Error(OdbcError::NoCurrentRecord, noCurrentRecordText);
    auto& rows = store_->rows;
    auto from = rows.rbegin();
    if (position_ == Position::OnRow) {
        from = std::find(rows.rbegin(), rows.rend(), current_);
        if (from != rows.rend())
            ++from;
    }
    auto previous =
        std::find_if(from, rows.rend(), [this](const auto& r) { return isVisible(*r); });
    moveTo(previous == rows.rend() ? nullptr : *previous, Position::Bof);
}

Recordset::Row& Recordset::currentRow() const {
    requireOpen();
    if (!hasCurrentRow())
        throw Error(OdbcError::NoCurrentRecord, noCurrentRecordText);
    return *current_;
}

std::optional<FieldValue> Recordset::field(const std::string& name) const {
    Row& row = currentRow();
    auto index = fieldIndex(name);
    if (!index)
        return std::nullopt;
    return row.values[*index];
}

const FieldValue& Recordset::value(std::size_t index) const {
    Row& row = currentRow();
    if (index >= row.values.size())
        itemNotFound(std::to_string(index));
    return row.values[index];
}

void Recordset::beginEdit() {
    if (edit_ && edit_->row == current_)
        return;
    edit_ =
        std::make_shared<EditSnapshot>(EditSnapshot{current_, current_->values, current_->status});
}

void Recordset::setValue(const std::string& name, const FieldValue& value) {
    currentRow();
    auto index = fieldIndex(name);
    if (!index)
        itemNotFound(name);
    setValue(*index, value);
}

void Recordset::setValue(std::size_t index, const FieldValue& value) {
    Row& row = currentRow();
    if (index >= row.values.size())
        itemNotFound(std::to_string(index));
    beginEdit();
    row.values[index] = value;
    if (row.status == Row::Status::Unchanged)
        row.status = Row::Status::Modified;
}

void Recordset::addNew() {
    requireOpen();
    auto row = std::make_shared<Row>();
    row->values.resize(store_->fields.size());
    row->original = row->values;
    row->status = Row::Status::Added;
    store_->rows.push_back(row);
    moveTo(row, Position::Eof);
    // Cancelling this edit takes the whole row back.
    edit_ = std::make_shared<EditSnapshot>(EditSnapshot{row, row->values, Row::Status::Deleted});
}

void Recordset::deleteCurrent() {
    Row& row = currentRow();
    edit_.reset();
    // A row that never reached the database has nothing to delete there.
    row.status = Row::Status::Deleted;
}

bool Recordset::editPending() const {
    return hasCurrentRow() && edit_ && edit_->row == current_;
}

void Recordset::cancelUpdate() {
    if (!editPending())
        return;
    current_->values = edit_->values;
    current_->status = edit_->status;
    edit_.reset();
}

void Recordset::setFilter(const std::string& filter) {
    requireOpen();
    std::string text = platform::trimmed(filter, " \t");
    if (text.empty()) {
        filter_.clear();
        moveFirst();
        return;
    }
    // Field name: [any text] or everything before the "=".
    std::string name;
    std::size_t pos = 0;
    if (text[0] == '[') {
        auto close = text.find(']');
        if (close == std::string::npos)
            throw Error(OdbcError::BadArguments, badArgumentsText);
        name = text.substr(1, close - 1);
        pos = close + 1;
    } else {
        pos = text.find('=');
        if (pos == std::string::npos)
            throw Error(OdbcError::BadArguments, badArgumentsText);
        name = platform::trimmed(text.substr(0, pos), " \t");
    }
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    if (pos >= text.size() || text[pos] != '=')
        throw Error(OdbcError::BadArguments, badArgumentsText);
    std::string literal = platform::trimmed(text.substr(pos + 1), " \t");
    FieldValue wanted;
    if (literal.size() >= 2 && literal.front() == '\'' && literal.back() == '\'') {
        std::string inner;
        for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
            inner += literal[i];
            if (literal[i] == '\'') {
                // A quote inside the text is written twice.
                if (i + 2 < literal.size() && literal[i + 1] == '\'')
                    ++i;
                else
                    throw Error(OdbcError::BadArguments, badArgumentsText);
            }
        }
        wanted = FieldValue(inner);
    } else if (auto number = parseDecimal(literal)) {
        wanted = FieldValue(*number);
    } else {
        throw Error(OdbcError::BadArguments, badArgumentsText);
    }
    auto index = fieldIndex(name);
    if (name.empty() || !index)
        itemNotFound(name);
    filter_ = text;
    filterField_ = *index;
    filterValue_ = wanted;
    moveFirst();
}

const std::string& Recordset::filter() const {
    return filter_;
}

bool Recordset::hasPendingChanges() const {
    if (!store_)
        return false;
    return std::any_of(store_->rows.begin(), store_->rows.end(), [](const auto& row) {
        return row->status == Row::Status::Modified || row->status == Row::Status::Added ||
               (row->status == Row::Status::Deleted && row->rowid);
    });
}

std::vector<std::string> Recordset::emptyFieldsOfChangedRows() const {
    std::vector<std::string> names;
    if (!store_)
        return names;
    for (std::size_t i = 0; i < store_->fields.size(); ++i) {
        // A cell of a new row never given a value, or a cell of a row read from the database
        // whose value was taken away: a row's value is lost either way. A cell the database
        // held empty may stay so.
        bool empty = std::any_of(store_->rows.begin(), store_->rows.end(), [i](const auto& row) {
            if (row->status == Row::Status::Added)
                return row->values[i].isEmpty();
            return row->status == Row::Status::Modified && !row->values[i].hasValue() &&
                   i < row->original.size() && row->original[i].hasValue();
        });
        if (empty)
            names.push_back(store_->fields[i].name);
    }
    return names;
}

std::vector<Recordset::ChangedRow> Recordset::changedRows() const {
    std::vector<ChangedRow> changed;
    if (!store_)
        return changed;
    for (const auto& row : store_->rows) {
        if (row->status != Row::Status::Added && row->status != Row::Status::Modified)
            continue;
        ChangedRow each{clone(), {}};
        each.row->moveTo(row, Position::Eof);
        for (std::size_t i = 0; i < store_->fields.size(); ++i)
            if (row->status == Row::Status::Added || i >= row->original.size() ||
                !(row->values[i] == row->original[i]))
                each.fields.push_back(store_->fields[i].name);
        changed.push_back(std::move(each));
    }
    return changed;
}

std::optional<std::int64_t> Recordset::largestValue(std::size_t index) const {
    requireOpen();
    if (index >= store_->fields.size())
        itemNotFound(std::to_string(index));
    std::optional<std::int64_t> largest;
    for (const auto& row : store_->rows) {
        const FieldValue& value = row->values[index];
        if (!value.hasValue())
            continue;
        try {
            std::int64_t number = value.toInt64();
            if (!largest || number > *largest)
                largest = number;
        } catch (const Error&) {
            // A key that is no number cannot be the largest one.
        }
    }
    return largest;
}

} // namespace platform
