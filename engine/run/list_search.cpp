#include "engine/run/list_search.h"

#include "platform/errors/errors.h"

namespace grendolt {

namespace {

const char* const kSource = "grendolt";

void checkPosition(const ValueList& values, long position) {
    if (position < 0 || position >= static_cast<long>(values.size()))
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, kSource);
}

// The positions first, first + step, ... up to lastStart + step, as the stepped searches visit
// them. A step that does not advance would never end the search.
template <class Better>
float steppedSearch(const ValueList& values, long lastStart, long first, long step,
                    std::int16_t& position, Better better) {
    if (step <= 0)
        platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, kSource);
    checkPosition(values, first);
    for (long i = first; i <= lastStart; i += step)
        checkPosition(values, i + step);

    float value = values[first];
    long at = first;
    for (long i = first; i <= lastStart; i += step)
        if (better(values[i + step], value)) {
            value = values[i + step];
            at = i + step;
        }
    position = static_cast<std::int16_t>(at);
    return value;
}

} // namespace

void FindMinimumValue(std::int16_t first, std::int16_t last, const ValueList& values,
                      float& minimum, std::int16_t& position) {
    if (last == 0)
        return;
    checkPosition(values, first);
    for (long i = first; i <= long(last) - 1; ++i)
        checkPosition(values, i + 1);

    float smallest = values[first];
    long at = first;
    for (long i = first; i <= long(last) - 1; ++i)
        if (values[i + 1] < smallest) {
            smallest = values[i + 1];
            at = i + 1;
        }
    minimum = smallest;
    position = static_cast<std::int16_t>(at);
}

float FindMaximumValue(const ValueList& values, std::int16_t lastStart, std::int16_t first,
                       std::int16_t step, std::int16_t& position) {
    return steppedSearch(values, lastStart, first, step, position,
                         [](float candidate, float current) { return candidate >= current; });
}

float FindSmallestValue(const ValueList& values, std::int16_t lastStart, std::int16_t first,
                        std::int16_t step, std::int16_t& position) {
    return steppedSearch(values, lastStart, first, step, position,
                         [](float candidate, float current) { return candidate < current; });
}

} // namespace grendolt
