#pragma once
// The engine's carry-on rule: a statement that fails is skipped, its target keeps its previous
// value, nothing is reported and the procedure goes on with the next statement.

#include <exception>

namespace grendolt {

template <class Statement> void carryOn(Statement&& statement) noexcept {
    try {
        statement();
    } catch (const std::exception&) {
        // Skipped: the target keeps its value.
    }
}

} // namespace grendolt
