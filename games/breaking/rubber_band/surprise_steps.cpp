/*
 * Holds the camera, pointer and physics steps that the surprise components call. The functions
 * keep no state, so they can be called in any order, and the camera tween runs on after its call
 * has returned.
 */
#include "games/breaking/rubber_band/surprise_steps.h"

#include "platform/camera.h"
#include "platform/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/tween/tween.h"

namespace games {

namespace {
constexpr float kPoseTime = 1;
constexpr float kRayLength = 100;
} // namespace

void moveCameraToPose(platform::SceneObject& camera, platform::Vec3 localPosition, platform::Vec3 rotation) {
    platform::localMoveTo(camera, localPosition, kPoseTime).ease(platform::Ease::Linear);
    platform::rotateTo(camera, rotation, kPoseTime).ease(platform::Ease::Linear);
}

bool hitUnderPointer(platform::RaycastHit& hit) {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    // False means that nothing lay within reach, and callers then leave hit unread.
    return platform::Physics::raycast(camera->screenPointToRay(platform::Input::mousePosition()), hit,
                                      kRayLength);
}

void letFall(platform::SceneObject& piece) {
    auto& body = piece.need<platform::RigidBody>();
    // Both flags are needed: a kinematic body ignores gravity, and without gravity a freed one
    // would hang in place.
    body.isKinematic = false;
    body.useGravity = true;
}

} // namespace games
