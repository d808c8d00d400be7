#pragma once
// The one error type that procedures let reach their callers, shared by every component.

#include <stdexcept>
#include <string>

namespace platform {

// Error numbers the program and its components raise and test for. They keep the numbers of the
// runtime the program was first written against, because stored logs and messages show them.
namespace ErrorNumber {
inline constexpr long InvalidProcedureCall = 5;
inline constexpr long Overflow = 6;
inline constexpr long SubscriptOutOfRange = 9;
inline constexpr long DivisionByZero = 11;
inline constexpr long TypeMismatch = 13;
inline constexpr long FileNotFound = 53;
inline constexpr long BadFileMode = 54;
inline constexpr long FileAlreadyOpen = 55;
inline constexpr long DiskFull = 61;
inline constexpr long InputPastEndOfFile = 62;
inline constexpr long PermissionDenied = 70;
inline constexpr long PathFileAccessError = 75;
inline constexpr long PathNotFound = 76;
inline constexpr long ObjectVariableNotSet = 91;
inline constexpr long InvalidPropertyValue = 380;
inline constexpr long ObjectDoesNotSupportProperty = 438;
inline constexpr long KeyAlreadyAssociated = 457;
} // namespace ErrorNumber

class Error : public std::runtime_error {
public:
    Error(long number, std::string description, std::string source = {});

    long number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const std::string& source() const noexcept { return source_; }

private:
    long number_;
    std::string description_;
    std::string source_;
};

// The runtime's own description of a standard error number ("Overflow", "Subscript out of
// range", ...); an empty text for a number it does not know.
std::string standardErrorDescription(long number);

// Throws an Error with the standard description of the number.
[[noreturn]] void raiseError(long number, std::string source = {});

} // namespace platform
