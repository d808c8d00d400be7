#pragma once
// Reading and writing a property by its name. Several steps of the run serve the X and the Z
// direction with one routine by passing property names, and the program reads some results by
// name, so each record class that is reached this way keeps a closed table of its properties.
// Names compare without regard to letter case, as late-bound calls always have.

#include "platform/errors/errors.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace grendolt {

class cAnchorCapacity;
class collAxialLoads;
class collStripResults;

// The types a property reached by name can have. Enumerations travel as 32-bit integers.
using PropertyValue =
    std::variant<bool, std::int16_t, std::int32_t, float, std::string,
                 std::shared_ptr<cAnchorCapacity>, std::shared_ptr<collAxialLoads>,
                 std::shared_ptr<collStripResults>>;

// Error raised for a name the class does not have, or a write to a property that cannot be written.
inline constexpr long kNoSuchPropertyError = platform::ErrorNumber::ObjectDoesNotSupportProperty;

// A numeric (or Boolean) value as a 32-bit float or a double; anything else is a type mismatch.
float propertyAsSingle(const PropertyValue& value);
double propertyAsDouble(const PropertyValue& value);

namespace byname {

// Stores a value into a field of the given type, converting between the numeric types as an
// assignment always has (to an integer: nearest, a half to even; out of range: Overflow). Text and
// objects convert to nothing else (Type mismatch).
void assign(bool& target, const PropertyValue& value);
void assign(std::int16_t& target, const PropertyValue& value);
void assign(std::int32_t& target, const PropertyValue& value);
void assign(float& target, const PropertyValue& value);
void assign(std::string& target, const PropertyValue& value);
void assign(std::shared_ptr<cAnchorCapacity>& target, const PropertyValue& value);
void assign(std::shared_ptr<collAxialLoads>& target, const PropertyValue& value);
void assign(std::shared_ptr<collStripResults>& target, const PropertyValue& value);
template <class E>
requires std::is_enum_v<E>
void assign(E& target, const PropertyValue& value) {
    std::int32_t number = 0;
    assign(number, value);
    target = static_cast<E>(number);
}

template <class V> PropertyValue toValue(const V& value) {
    if constexpr (std::is_enum_v<V>)
        return static_cast<std::int32_t>(value);
    else
        return value;
}

template <class T> struct NamedProperty {
    std::string_view name;
    PropertyValue (*get)(const T&);        // nullptr: write only
    void (*set)(T&, const PropertyValue&); // nullptr: read only
};

// A public data member.
template <class T, auto Member> constexpr NamedProperty<T> field(std::string_view name) {
    return {name, [](const T& object) { return toValue(object.*Member); },
            [](T& object, const PropertyValue& value) { assign(object.*Member, value); }};
}

// A property with behaviour: Name() and setName(value).
template <class T, auto Getter, auto Setter>
constexpr NamedProperty<T> accessor(std::string_view name) {
    return {name, [](const T& object) { return toValue((object.*Getter)()); },
            [](T& object, const PropertyValue& value) {
                std::decay_t<decltype((std::declval<const T&>().*Getter)())> converted{};
                assign(converted, value);
                (object.*Setter)(converted);
            }};
}

template <class T, auto Getter> constexpr NamedProperty<T> readOnly(std::string_view name) {
    return {name, [](const T& object) { return toValue((object.*Getter)()); }, nullptr};
}

template <class V, class T, auto Setter>
constexpr NamedProperty<T> writeOnly(std::string_view name) {
    return {name, nullptr, [](T& object, const PropertyValue& value) {
                V converted{};
                assign(converted, value);
                (object.*Setter)(converted);
            }};
}

bool sameName(std::string_view a, std::string_view b);
[[noreturn]] void raiseNoSuchProperty(std::string_view className);

template <class T>
PropertyValue read(std::span<const NamedProperty<T>> table, const T& object, std::string_view name,
                   std::string_view className) {
    for (const auto& property : table)
        if (sameName(property.name, name) && property.get)
            return property.get(object);
    raiseNoSuchProperty(className);
}

template <class T>
void write(std::span<const NamedProperty<T>> table, T& object, std::string_view name,
           const PropertyValue& value, std::string_view className) {
    for (const auto& property : table)
        if (sameName(property.name, name) && property.set) {
            property.set(object, value);
            return;
        }
    raiseNoSuchProperty(className);
}

} // namespace byname
} // namespace grendolt
