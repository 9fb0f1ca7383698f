// The scene objects the marble pattern reaches by name ("Main Camera",
// "DragBallsSound", the balls "1" to "9", ...): an active object of that
// name, or a MissingObject naming it, which the frame loop logs.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine.h"

namespace games {

inline platform::SceneObject& objectNamed(std::string_view name) {
    if (platform::SceneObject* o = platform::find(name)) return *o;
    throw platform::MissingObject("no object named \"" + std::string(name) + "\"");
}

} // namespace games
