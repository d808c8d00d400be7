#include "errors.h"

namespace platform {

Error::Error(long number, std::string description, std::string source)
    : std::runtime_error(description), number_(number), description_(std::move(description)),
      source_(std::move(source)) {}

std::string standardErrorDescription(long number) {
    switch (number) {
    case ErrorNumber::InvalidProcedureCall:
        return "Invalid procedure call or argument";
    case ErrorNumber::Overflow:
        return "Overflow";
    case ErrorNumber::SubscriptOutOfRange:
        return "Subscript out of range";
    case ErrorNumber::DivisionByZero:
        return "Division by zero";
    case ErrorNumber::TypeMismatch:
        return "Type mismatch";
    case ErrorNumber::FileNotFound:
        return "File not found";
    case ErrorNumber::BadFileMode:
        return "Bad file mode";
    case ErrorNumber::FileAlreadyOpen:
        return "File already open";
    case ErrorNumber::DiskFull:
        return "Disk full";
    case ErrorNumber::InputPastEndOfFile:
        return "Input past end of file";
    case ErrorNumber::PermissionDenied:
        return "Permission denied";
    case ErrorNumber::PathFileAccessError:
        return "Path/File access error";
    case ErrorNumber::PathNotFound:
        return "Path not found";
    case ErrorNumber::ObjectVariableNotSet:
        return "Object variable or With block variable not set";
    case ErrorNumber::InvalidPropertyValue:
        return "Invalid property value";
    case ErrorNumber::ObjectDoesNotSupportProperty:
        return "Object doesn't support this property or method";
    case ErrorNumber::KeyAlreadyAssociated:
        return "This key is already associated with an element of this collection";
    default:
        return {};
    }
}

void raiseError(long number, std::string source) {
    throw Error(number, standardErrorDescription(number), std::move(source));
}

} // namespace platform
