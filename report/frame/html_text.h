#pragma once
// Text put into the HTML report: every text that comes from the project, the anchors or the loads
// goes through htmlText, so that a "<" or "&" in a description shows as typed and cannot open a
// tag or end an attribute.

#include <string>
#include <string_view>

namespace vantrel {

// The text with &, <, > and both quotation marks replaced by their character references.
std::string htmlText(std::string_view text);

} // namespace vantrel
