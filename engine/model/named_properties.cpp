#include "engine/model/named_properties.h"
#include "platform/text/text.h"

#include "engine/model/arithmetic.h"

#include <cctype>

namespace grendolt {

namespace {

[[noreturn]] void typeMismatch() {
    platform::raiseError(platform::ErrorNumber::TypeMismatch, "grendolt");
}

// The numeric value of a number or a Boolean (True is -1).
double numberOf(const PropertyValue& value) {
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? -1.0 : 0.0;
    if (const auto* i = std::get_if<std::int16_t>(&value))
        return *i;
    if (const auto* i = std::get_if<std::int32_t>(&value))
        return *i;
    if (const auto* f = std::get_if<float>(&value))
        return *f;
    typeMismatch();
}

template <class Object>
void assignObject(std::shared_ptr<Object>& target, const PropertyValue& value) {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&value);
    if (!object)
        typeMismatch();
    target = *object;
}

} // namespace

float propertyAsSingle(const PropertyValue& value) {
    return toSingle(numberOf(value));
}

double propertyAsDouble(const PropertyValue& value) {
    return numberOf(value);
}

namespace byname {

void assign(bool& target, const PropertyValue& value) {
    target = numberOf(value) != 0;
}

void assign(std::int16_t& target, const PropertyValue& value) {
    target = toInteger16(numberOf(value));
}

void assign(std::int32_t& target, const PropertyValue& value) {
    target = toInteger32(numberOf(value));
}

void assign(float& target, const PropertyValue& value) {
    target = toSingle(numberOf(value));
}

void assign(std::string& target, const PropertyValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text)
        typeMismatch();
    target = *text;
}

void assign(std::shared_ptr<cAnchorCapacity>& target, const PropertyValue& value) {
    assignObject(target, value);
}

void assign(std::shared_ptr<collAxialLoads>& target, const PropertyValue& value) {
    assignObject(target, value);
}

void assign(std::shared_ptr<collStripResults>& target, const PropertyValue& value) {
    assignObject(target, value);
}

bool sameName(std::string_view a, std::string_view b) {
    return platform::equalsNoCase(a, b);
}

void raiseNoSuchProperty(std::string_view className) {
    throw platform::Error(kNoSuchPropertyError, "Object doesn't support this property or method",
                          std::string(className));
}

} // namespace byname
} // namespace grendolt
