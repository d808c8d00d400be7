// The property store of custom controls.

#include "platform/properties/properties.h"
#include "platform/text/text.h"

#include <cctype>

namespace platform {

namespace {
std::string lower(const std::string& s) {
    return platform::toLower(s);
}
} // namespace

std::string PropertyBag::ReadProperty(const std::string& name,
                                      const std::string& defaultValue) const {
    auto it = values_.find(lower(name));
    return it == values_.end() ? defaultValue : it->second;
}

void PropertyBag::WriteProperty(const std::string& name, const std::string& value,
                                const std::string& defaultValue, bool always) {
    std::string key = lower(name);
    if (value == defaultValue && !always)
        values_.erase(key);
    else
        values_[key] = value;
}

bool PropertyBag::contains(const std::string& name) const {
    return values_.count(lower(name)) != 0;
}

std::vector<std::pair<std::string, std::string>> PropertyBag::entries() const {
    return {values_.begin(), values_.end()};
}

} // namespace platform
