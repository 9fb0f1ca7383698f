// The pointer in the fruit-juice game's world plane: the main camera's
// world point for the pointer's screen position, its x and y.
#pragma once

#include "platform/math.h"

namespace games::fruit_juice {

// No main camera is a MissingObject.
platform::Vec2 pointerWorldPoint();

} // namespace games::fruit_juice
