#pragma once
// Window tests: the texts of a combo's list, in their order.

#include "platform/combos/combos.h"

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> listOf(const platform::ComboBox& box) {
    std::vector<std::string> items;
    for (int i = 0; i < box.ListCount(); ++i)
        items.push_back(box.List(i));
    return items;
}

} // namespace testsupport
