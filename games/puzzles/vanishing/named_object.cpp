/*
 * Turns a failed name lookup into a `MissingObject` exception, so callers get a reference and need
 * no null check.
 */
#include "games/puzzles/vanishing/named_object.h"

#include <string>

namespace games::vanishing {

platform::SceneObject& named(std::string_view name) {
    if (platform::SceneObject* o = platform::find(name)) return *o;
    throw platform::MissingObject("no active object named \"" + std::string(name) + "\"");
}

} // namespace games::vanishing
