// Steps the three surprises share: the camera's move to a surprise's pose,
// the ray from the main camera through the pointer, and a waiting piece let
// fall.
#pragma once

#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/scene_object.h"

namespace games {

// The pose of the paint and screen surprises, and every surprise's turn.
constexpr platform::Vec3 kCloseUpPosition{0, 5.25f, -6.32f};
constexpr platform::Vec3 kSurpriseRotation{10, 0, 0};

// Tweens the camera's local position and world rotation over 1 s, linearly.
void moveCameraToPose(platform::SceneObject& camera, platform::Vec3 localPosition, platform::Vec3 rotation);
// The nearest collider under the pointer, up to 100 units from the main
// camera. No main camera is a MissingObject.
bool hitUnderPointer(platform::RaycastHit& hit);
// The object's own rigid body falls: not kinematic, with gravity.
void letFall(platform::SceneObject& piece);

} // namespace games
