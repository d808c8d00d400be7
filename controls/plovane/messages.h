#pragma once
// What the anchor picker tells the person. Every message box of the picker is asked here.

#include <string>

namespace plovane {

inline constexpr char DataAccessErrorTitle[] = "Data Access Error";

// The database file could not be reached (or its tables not listed): an exclamation box with
// OK, naming the file. A file in use or damaged (the error number that stopped the listing) is
// told in those words (durnixa::unusableDatabaseMessage), any other failure as unreachable.
void showDataAccessError(const std::string& dataFile, long errorNumber = 0);

} // namespace plovane
