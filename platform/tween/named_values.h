// Reads an enumeration written by name in a scene file.
#pragma once

#include <string>
#include <utility>

#include "platform/fields.h"

namespace platform {

// Names match exactly, case included. On a miss or a value that is no string, `out` keeps what it
// held and the error lists the choices: unknown loop type "Bounce" ("Restart", "Incremental",
// "Yoyo").
template <class E, std::size_t N>
void loadNamed(E& out, const Json& j, LoadContext& ctx, const std::pair<const char*, E> (&names)[N],
               const char* what) {
    if (j.is_string())
        for (auto& [name, value] : names)
            if (j.get<std::string>() == name) {
                out = value;
                return;
            }
    std::string known;
    for (auto& [name, value] : names)
        known += std::string(known.empty() ? "" : ", ") + "\"" + name + "\"";
    ctx.error(std::string("unknown ") + what + " " + j.dump() + " (" + known + ")");
}

} // namespace platform
