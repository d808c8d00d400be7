#pragma once
// Sorting members by a named property and grouping sorted members into strips. Used by the
// strip info; not part of the component's published classes.

#include "strips/members.h"
#include "strips/stripinfo.h"

#include <memory>
#include <string_view>

namespace skelmar {

// A new collection of copies of the source's members, in order of the sort property (ascending
// or descending); members of equal value keep their relative order. The copies are keyed by
// OriginalID, except that a copy that had to move is keyed by the key property's value as text,
// or has no key when no key property is named (the empty name). The source's centroid and
// distance sums are copied and its MembersAtCentroid shared. More than 32,767 members overflow.
std::shared_ptr<collMembers> SortCollection(const collMembers& source,
                                            std::string_view sortProperty, bool ascending,
                                            std::string_view keyProperty);

// One strip per value of the offset property (exact 32-bit equality), numbered in the order the
// values first appear, each strip's members copied and sorted by the along property.
std::shared_ptr<collStrips> CreateStrips(const collMembers& sorted, std::string_view offsetProperty,
                                         std::string_view alongProperty,
                                         cvStripDirection direction);

} // namespace skelmar
