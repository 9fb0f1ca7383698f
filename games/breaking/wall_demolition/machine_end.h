// What both ends of a level do to the machine and the two sounds.
#pragma once

#include "platform/scene_object.h"

namespace games::wall_demolition {

// Takes the drag off the machine (its followMouse is removed) and switches
// its box collider off.
void removeDrag(platform::SceneObject& machine);
// The machine drives off: to its local (-3.589, 18.1, 18.1) in 0.5 s,
// linear, after 0.2 s.
void driveOff(platform::SceneObject& machine);
// Stops the audio sources of "bricks_S" and "machine_S".
void stopSounds();

} // namespace games::wall_demolition
