// The vanishing puzzle finds a few scene objects by their names.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace games::vanishing {

// The first active object of that name; a MissingObject when there is none.
platform::SceneObject& named(std::string_view name);

} // namespace games::vanishing
