// A vector as the debug log writes it: "(x, y, z)", two decimals each.
#pragma once

#include <string>

#include "platform/math.h"

namespace platform {

std::string vectorText(Vec3 v);

} // namespace platform
