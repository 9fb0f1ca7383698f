// The argument of a named operation, message or routine started by name.
#pragma once

#include <string>
#include <variant>

#include "platform/handle.h"

namespace platform {

class SceneObject;

using Value = std::variant<std::monostate, bool, int, float, std::string, Handle<SceneObject>>;

inline bool hasValue(const Value& v) {
    return !std::holds_alternative<std::monostate>(v);
}
std::string describeValue(const Value& v);

} // namespace platform
