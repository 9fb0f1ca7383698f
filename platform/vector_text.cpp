/*
 * Formats a vector into a fixed buffer; snprintf cuts text that would not fit.
 */
#include "platform/vector_text.h"

#include <cstdio>

namespace platform {

std::string vectorText(Vec3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

} // namespace platform
