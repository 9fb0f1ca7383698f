// Small steps on the objects of a structure that several of the game's
// components share.
#pragma once

#include "platform/scene_object.h"

namespace games {

// Switches the object's own rigid body to a falling one: not kinematic,
// with gravity. A missing body is a MissingObject.
void dropBody(platform::SceneObject& object);
// Every rigid body on the object and its active descendants, falling.
void dropHierarchy(platform::SceneObject& object);
// The number of active objects in the object's hierarchy, itself included.
int countActiveObjects(const platform::SceneObject& object);

} // namespace games
