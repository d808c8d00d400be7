#pragma once
// Reaching an element of a run array by ID on the tension side: an index outside the array raises
// "Subscript out of range", as reaching past an array always has, so that the step's own failure
// rule decides what happens next.

#include "platform/errors/errors.h"

#include <vector>

namespace grendolt::tension {

template <class T> T& elementAt(std::vector<T>& values, long index) {
    if (index < 0 || index >= static_cast<long>(values.size()))
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
    return values[static_cast<std::size_t>(index)];
}

template <class T> const T& elementAt(const std::vector<T>& values, long index) {
    if (index < 0 || index >= static_cast<long>(values.size()))
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
    return values[static_cast<std::size_t>(index)];
}

inline bool flagAt(const std::vector<bool>& flags, long index) {
    if (index < 0 || index >= static_cast<long>(flags.size()))
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
    return flags[static_cast<std::size_t>(index)];
}

inline void setFlagAt(std::vector<bool>& flags, long index, bool value) {
    if (index < 0 || index >= static_cast<long>(flags.size()))
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
    flags[static_cast<std::size_t>(index)] = value;
}

} // namespace grendolt::tension
