/*
 * Converts between JSON arrays and vectors, and shortens exception messages for fault texts.
 */
#include "platform/loader/json_values.h"

namespace platform::loader {

std::optional<Vec3> vec3Of(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 3) return std::nullopt;
    for (auto& n : j)
        if (!n.is_number()) return std::nullopt;
    return Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

nlohmann::json jsonOf(Vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

std::string errorText(const std::exception& e) {
    std::string text = e.what();
    // "[json.exception.type_error.302] type must be number" becomes "type must be number"; text
    // without that prefix stays whole.
    if (text.rfind("[json.exception.", 0) == 0)
        if (auto close = text.find("] "); close != std::string::npos) text.erase(0, close + 2);
    return text;
}

} // namespace platform::loader
