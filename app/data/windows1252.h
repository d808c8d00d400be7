#pragma once
// Texts of the project file are Windows-1252 bytes; the program holds UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace kelvarin {

// Every byte has a character: the five bytes that Windows-1252 leaves undefined become the
// control characters of the same number, so that a text read and written again is unchanged.
std::string windows1252ToUtf8(std::string_view bytes);

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or holds a
// character that Windows-1252 lacks.
std::optional<std::string> utf8ToWindows1252(std::string_view text);

} // namespace kelvarin
