// The property store of custom controls.

#include "platform/properties/properties.h"
#include "platform/text/text.h"

namespace platform {

// Keeps a control's properties as text in one map, with each name lowered before it is used as a
// key, so "Caption" and "CAPTION" reach the same entry. The Boolean calls are built on the text
// calls and share that map.
std::string PropertyBag::ReadProperty(const std::string& name,
                                      const std::string& defaultValue) const {
    auto it = values_.find(toLower(name));
    return it == values_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const std::string& name, const std::string& value,
                                const std::string& defaultValue, bool always) {
    std::string key = toLower(name);
    // Erasing matters when a property returns to its default: otherwise the older value would
    // still be read. The comparison is exact, including letter case.
    if (value == defaultValue && !always)
        values_.erase(key);
    else
        values_[key] = value;
}

std::optional<bool> PropertyBag::ReadBoolean(const std::string& name, bool defaultValue) const {
    // Checked first so that an absent key gives the default, while nullopt is left to mean a
    // stored value that cannot be read.
    if (!contains(name))
        return defaultValue;
    std::string value = toLower(ReadProperty(name));
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    if (auto number = parseNumber(value))
        return *number != 0;
    return std::nullopt;
}

void PropertyBag::WriteBoolean(const std::string& name, bool value, bool defaultValue,
                               bool always) {
    // The default is spelled the same way as the value, so that WriteProperty can compare them as
    // text.
    WriteProperty(name, value ? "True" : "False", defaultValue ? "True" : "False", always);
}

bool PropertyBag::contains(const std::string& name) const {
    return values_.count(toLower(name)) != 0;
}

std::vector<std::pair<std::string, std::string>> PropertyBag::entries() const {
    return {values_.begin(), values_.end()};
}

} // namespace platform
