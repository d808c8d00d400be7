#pragma once
// The stored properties of a custom control, kept by its host window: values under fixed keys,
// matched without regard to letter case and kept in lower case. Reading gives the default when
// the key is absent. A value equal to its default is not written (an earlier value under the key
// is removed) unless the control asks for it always to be written.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class PropertyBag {
public:
    std::string ReadProperty(const std::string& name, const std::string& defaultValue = {}) const;
    void WriteProperty(const std::string& name, const std::string& value,
                       const std::string& defaultValue = {}, bool always = false);
    // Booleans are written "True" or "False". Reading also takes either in any letter case, or a
    // number (0 false, any other true); a value that is none of these gives nothing, so the
    // control keeps what it had.
    std::optional<bool> ReadBoolean(const std::string& name, bool defaultValue) const;
    void WriteBoolean(const std::string& name, bool value, bool defaultValue, bool always = false);
    bool contains(const std::string& name) const;
    // The stored keys (lower case) and values, in key order.
    std::vector<std::pair<std::string, std::string>> entries() const;
    void clear() { values_.clear(); }

private:
    std::map<std::string, std::string> values_;
};

} // namespace platform
