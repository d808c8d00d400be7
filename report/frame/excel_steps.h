#pragma once
// What the workbook report's writers share besides the writer itself: the step that passes over
// a failing statement, the engine reads that fail when an object is missing, and the formats
// and sizes of the report sheet.

#include "platform/errors/errors.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace vantrel::excel {

// Runs one statement of a section; a spreadsheet call or engine read that fails is passed over
// so that the rest of the report is still written.
template <typename Statement> void step(Statement&& statement) noexcept {
    try {
        statement();
    } catch (const std::exception&) {
    }
}

// The object behind an engine reference; a missing one fails the statement that reads it.
template <typename T> T& require(const std::shared_ptr<T>& object) {
    if (!object)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, "clsExcelReport");
    return *object;
}

template <typename T> T& require(T* object) {
    if (!object)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, "clsExcelReport");
    return *object;
}

// A row number as the report's 16-bit rows hold it; a row past their range fails the statement.
std::int16_t row16(long long row);

// "##0.###": at least one integer digit, at most three decimals, a whole number keeping its
// point ("12."), as the report's tables show their values.
std::string tableNumber(double value);

inline constexpr double FontSize = 8;
inline constexpr double TitleFontSize = 10;
inline constexpr long TitleColor = 0xFF0000; // &HBBGGRR: RGB(0, 0, 255), blue
inline constexpr long Blue = 0xFF0000;
inline constexpr long Red = 0x0000FF; // RGB(255, 0, 0)
inline constexpr const char* TableFormat = "##0.###";
inline constexpr int TableColumns = 9;

} // namespace vantrel::excel
