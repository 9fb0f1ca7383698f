/*
 * Passes the address on to traceLine unchanged, under the kind "url".
 */
#include "platform/standins/browser.h"

#include "platform/trace.h"

namespace platform {

void Browser::openUrl(std::string_view address) {
    traceLine("url", address);
}

} // namespace platform
