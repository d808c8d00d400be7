#pragma once
// Text put into the HTML report: every text that comes from the project, the anchors or the loads
// goes through htmlText, so that a "<" or "&" in a description shows as typed and cannot open a
// tag or end an attribute.

#include <string>
#include <string_view>

namespace vantrel {

// The text with &, <, > and both quotation marks replaced by their character references.
std::string htmlText(std::string_view text);

// A file's path as the address of an attribute (SRC, HREF): "%", "#" and "?", which would start
// an escape, a fragment or a query of the address, are percent-encoded, and the result is
// escaped as htmlText escapes, so that any folder name leads to the file and keeps the tag whole.
std::string htmlPathAddress(std::string_view path);

} // namespace vantrel
