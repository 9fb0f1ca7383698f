// Small readers of JSON values shared by the scene loader's parts.
#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/math.h"

namespace platform::loader {

// [x, y, z] of numbers; nothing for any other value.
std::optional<Vec3> vec3Of(const nlohmann::json& j);
nlohmann::json jsonOf(Vec3 v);
// An error's text without the JSON library's "[json.exception.…] " prefix.
std::string errorText(const std::exception& e);

} // namespace platform::loader
