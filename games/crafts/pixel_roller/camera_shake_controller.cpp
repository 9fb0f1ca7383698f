/*
 * Shakes by a routine that writes the camera once a frame until `elapsed_` reaches `duration`.
 * Shake() starts a routine only when none runs; during a shake it just sets the shared timer back
 * to 0. putBackRest() closes a shake, called by the routine at its end or by onDisable() in the
 * middle.
 */
#include "games/crafts/pixel_roller/camera_shake_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/fields.h"

namespace games {

using platform::Random;
using platform::Vec3;

namespace {

// -1..1
float swing() {
    return 2 * Random::value() - 1;
}

} // namespace

void CameraShakeController::onStart() {
    if (!theCamera)
        if (auto* own = object().get<platform::Camera>()) theCamera = own->handleAs<platform::Camera>();
    if (!theCamera) platform::logLine("CAN'T FIND THE CAMERA FOR CAMERA SHAKING");
}

// Without a camera there is nothing to shake.
void CameraShakeController::Shake() {
    if (!theCamera) return;
    elapsed_ = 0;
    if (running_) return;
    running_ = true;
    startRoutine(theCamera->orthographic ? shakeOrthographic() : shakePerspective());
}

float CameraShakeController::nextStrength() {
    elapsed_ += platform::Time::delta();
    // Below 0 for the first three quarters of the time, hence the clamp. With a duration of 2, 1.5
    // s gives 0 and full strength, 1.75 s gives 0.5 and half, 2 s gives 1 and none.
    float damper = std::clamp(elapsed_ / duration * 4 - 3, 0.0f, 1.0f);
    return (1 - damper) * magnitude;
}

void CameraShakeController::putBackRest() {
    if (!running_) return;
    // With the flag down a later call, such as onDisable() after a finished shake, leaves the
    // camera where it is.
    running_ = false;
    if (!theCamera) return;
    if (theCamera->orthographic)
        theCamera->orthographicSize = restSize_;
    else
        theCamera->transform().setPosition(restPosition_);
}

void CameraShakeController::onDisable() {
    putBackRest();
}

platform::Routine CameraShakeController::shakeOrthographic() {
    // Recorded before the first write; a restarted shake does not come back here, so it can't take
    // a shaken size for the rest.
    restSize_ = theCamera->orthographicSize;
    for (;;) {
        float strength = nextStrength();
        theCamera->orthographicSize = restSize_ - std::fabs(swing() * strength * direction.z);
        if (elapsed_ >= duration) break;
        co_await platform::nextFrame();
    }
    putBackRest();
    co_await platform::nextFrame();
}

platform::Routine CameraShakeController::shakePerspective() {
    restPosition_ = theCamera->transform().position();
    for (;;) {
        float strength = nextStrength();
        float x = swing() * strength * direction.x;
        float y = swing() * strength * direction.y;
        float z = swing() * strength * direction.z;
        theCamera->transform().setPosition(restPosition_ + Vec3{x, y, z});
        if (elapsed_ >= duration) break;
        co_await platform::nextFrame();
    }
    putBackRest();
    co_await platform::nextFrame();
}

void CameraShakeController::describe(platform::Describe<CameraShakeController>& d) {
    d.field("theCamera", &CameraShakeController::theCamera)
        .field("magnitude", &CameraShakeController::magnitude)
        .field("duration", &CameraShakeController::duration)
        .field("direction", &CameraShakeController::direction)
        .op("Shake", &CameraShakeController::Shake);
}

} // namespace games
