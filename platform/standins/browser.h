// Stand-in for the device's browser and store: opening an address writes it
// to the trace (kind "url") and nothing else.
#pragma once

#include <string_view>

namespace platform {

struct Browser {
    static void openUrl(std::string_view address);
};

} // namespace platform
