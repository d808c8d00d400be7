#pragma once
// What the program left in the per-user settings: a key's stored text, or notWritten where the
// key was never saved.

#include "platform/folders/folders.h"
#include "platform/settings/settings.h"

#include <string>

namespace testsupport {

inline const std::string notWritten = "<not written>";

inline std::string setting(const std::string& section, const std::string& key) {
    return platform::GetSetting(platform::applicationTitle, section, key, notWritten);
}

} // namespace testsupport
