/*
 * Reads a colour from hex text or a number array; a wrong length or shape is reported and leaves
 * the field unchanged.
 */
#include "platform/fields.h"

#include <cstdlib>

namespace platform {

void FieldCodec<Color>::load(Color& out, const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) {
            ctx.error("colour \"" + s + "\" is not #RRGGBB or #RRGGBBAA");
            return;
        }
        auto byte = [&](std::size_t at) {
            return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        // Offsets start past the first character: "#FF8000" gives 1, 128/255 (about 0.5), 0 and
        // alpha 1.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return;
    }
    if (!j.is_array() || j.size() < 3) {
        ctx.error("a colour is [r, g, b], [r, g, b, a] or \"#RRGGBB\"");
        return;
    }
    // Numbers are stored unscaled and unclamped; elements past the fourth are ignored.
    out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

} // namespace platform
