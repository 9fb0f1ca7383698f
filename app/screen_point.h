// Where a script presses for an object.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace app {

// The object at a scene path ("Root/Child"), in the active scene or among the
// objects kept across loads, inactive ones included; null when absent.
platform::SceneObject* objectAtPath(platform::Engine& engine, std::string_view path);

// The screen point in pixels of an object: the centre of its UI rectangle,
// else its world position through the main camera. Throws std::runtime_error
// with the reason when it has none on screen.
platform::Vec2 screenPointOf(const platform::SceneObject& object);

} // namespace app
