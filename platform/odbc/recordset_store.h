#pragma once
// The rows a data set and its clones share; private to the data-access layer.

#include "platform/odbc/odbc.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Recordset::Row {
    enum class Status { Unchanged, Added, Modified, Deleted };

    std::optional<std::int64_t> rowid; // where the row is in its table; none until inserted
    std::vector<FieldValue> values;
    std::vector<FieldValue> original; // as last read from or written to the database
    Status status = Status::Unchanged;
};

struct Recordset::Store {
    std::string table;
    std::vector<ColumnInfo> fields;
    // The field that is the table's rowid under another name (an INTEGER PRIMARY KEY), if any:
    // changing its value moves the row.
    std::optional<std::size_t> rowidField;
    std::vector<std::shared_ptr<Row>> rows;
};

// Makes an open data set over a store; used by the connection when it loads a table.
std::shared_ptr<Recordset> makeRecordset(std::shared_ptr<Recordset::Store> store,
                                         std::shared_ptr<OdbcConnection> connection);

// Text compared without regard to ASCII letter case, as the database compares names.
bool sameNameIgnoringCase(const std::string& a, const std::string& b);

} // namespace platform
