/*
 * Holds the closing steps shared by the win in hitObj and the loss in destruction_1. Both call
 * removeDrag before driveOff, so that followMouse starts no further moves against the drive-off
 * tween.
 */
#include "games/breaking/wall_demolition/machine_end.h"

#include "games/breaking/wall_demolition/follow_mouse.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween.h"

namespace games::wall_demolition {

namespace {
constexpr platform::Vec3 kDriveOff{-3.589f, 18.1f, 18.1f};
constexpr float kDriveOffTime = 0.5f;
constexpr float kDriveOffDelay = 0.2f;
} // namespace

void removeDrag(platform::SceneObject& machine) {
    platform::destroy(machine.need<followMouse>());
    machine.need<platform::BoxCollider>().setEnabled(false);
}

void driveOff(platform::SceneObject& machine) {
    // The delay comes on top of the travel time, so the machine arrives 0.7 s after the call.
    platform::localMoveTo(machine, kDriveOff, kDriveOffTime)
        .ease(platform::Ease::Linear)
        .delay(kDriveOffDelay);
}

void stopSounds() {
    platform::findNeeded("bricks_S").need<platform::AudioSource>().stop();
    platform::findNeeded("machine_S").need<platform::AudioSource>().stop();
}

} // namespace games::wall_demolition
