#pragma once
// The one bounds-checked element access of the program's 0-based arrays.

#include "platform/errors/errors.h"

#include <cstddef>
#include <string>

namespace kelvarin {

// Element index of array. Outside it: platform::Error SubscriptOutOfRange from source, described
// by describe(index) when a describer is given, else by the error's own text.
template <class Array> auto& element(Array& array, long index, const char* source = "") {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, source);
    return array[static_cast<std::size_t>(index)];
}

template <class Array, class Describe>
auto& element(Array& array, long index, const char* source, Describe&& describe) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              std::string(describe(index)), source);
    return array[static_cast<std::size_t>(index)];
}

} // namespace kelvarin
