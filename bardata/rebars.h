#pragma once
// Reinforcing-bar records: one bar (cRebars), the keyed collections of the English and the
// metric bar table, and the flat record RebarData. The component stores what it is given and
// computes nothing; the program refills it at every load of its bar tables.

#include "platform/collections/collections.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hovattel {

// One bar as a flat record, fields in this order.
struct RebarData {
    std::int16_t iId = 0;   // row number of the bar in its table
    std::int16_t iSize = 0; // English bar number or metric size
    float rDiameter = 0.0f;
    float rArea = 0.0f;
    float rWeight = 0.0f;
};

// One bar. Every member stores and returns exactly what it is given.
class cRebars {
public:
    std::string Key;
    std::int16_t Id = 0;
    std::int16_t Size = 0;
    float Diameter = 0.0f;
    float Area = 0.0f;
    float Weight = 0.0f;

    // Copies the bar into the caller's record.
    void GetRebarParameters(RebarData& udtRebarResults) const;
};

// The keyed list of bars and the copy array that both bar-table collections share.
class RebarCollection : public platform::KeyedCollection<cRebars> {
public:
    // Appends a new bar whose Key is Key, under the collection key sKey when that is not empty.
    // Never fails: a bar the list refuses (sKey already in use) is still returned, outside the
    // list.
    std::shared_ptr<cRebars> Add(const std::string& Key, const std::string& sKey = {});

    // Copies the bars into the copy array, indexes 1 to Count (element 0 all zero). An empty
    // collection leaves the array as it was.
    void SaveRebarParameters();

    // The copy array, for inspection only.
    const std::vector<RebarData>& SavedParameters() const { return copy_; }

protected:
    RebarCollection() = default;

private:
    std::vector<RebarData> copy_;
};

// The English bar table's collection.
class collEngRebars : public RebarCollection {};

// The metric bar table's collection: the same behaviour under its own type.
class collMetRebars : public RebarCollection {};

} // namespace hovattel
