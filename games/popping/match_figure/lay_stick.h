// Lays one stick of a figure: the loose match glides over its place (1.3 to
// the left of it, at the loose match's own height, in 0.1 s with the default
// ease) and the stick's renderer comes on.
#pragma once

#include "platform/scene_object.h"

namespace games {

void layStick(platform::SceneObject& looseMatch, platform::SceneObject& stick);

} // namespace games
