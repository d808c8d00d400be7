#pragma once
// What the anchor picker tells the person. Every message box of the picker is asked here.

#include <string>

namespace plovane {

inline constexpr char DataAccessErrorTitle[] = "Data Access Error";

// The database file could not be reached (or its tables not listed): an exclamation box with
// OK, naming the file.
void showDataAccessError(const std::string& dataFile);

} // namespace plovane
