#pragma once
// Internal to the design run: whether the last run completed, and how a failure of the run is
// told to the person.

#include <string>
#include <vector>

namespace kelvarin::design::detail {

// Set false when a run starts and true when it has computed the design.
bool& lastRunComplete();

// What failed, in the program's words, and what the person can do about it.
struct RunFailure {
    std::string description;
    std::string advice;
};

// The text of the exception being handled, for the person.
std::string currentErrorDescription();

// One message box listing every failure once.
void tellPerson(const std::string& heading, const std::vector<RunFailure>& failures);

} // namespace kelvarin::design::detail
