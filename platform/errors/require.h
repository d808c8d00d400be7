#pragma once
// The object behind a reference, or error 91 ("Object variable not set") when there is none, as
// using a missing object always has raised it.

#include "platform/errors/errors.h"

#include <memory>
#include <string>

namespace platform {

template <class T> T& require(T* object, const std::string& source = {}) {
    if (!object)
        raiseError(ErrorNumber::ObjectVariableNotSet, source);
    return *object;
}

template <class T> T& require(const std::shared_ptr<T>& object, const std::string& source = {}) {
    return require(object.get(), source);
}

} // namespace platform
