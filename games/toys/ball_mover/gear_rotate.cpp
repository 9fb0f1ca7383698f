/*
 * Adds a small z rotation on each frame, scaled by the frame time so that the turning rate does
 * not follow the frame rate.
 */
#include "games/toys/ball_mover/gear_rotate.h"

#include "platform/fields.h"
#include "platform/transform.h"

namespace games {

namespace {
constexpr float kDegreesASecond = 2;
}

void GearRotate::describe(platform::Describe<GearRotate>& d) {
    d.field("speed", &GearRotate::speed);
}

void GearRotate::onStart() {
    speed = kDegreesASecond;
}

void GearRotate::onFrame() {
    transform().rotate({0, 0, speed * platform::Time::delta()});
}

} // namespace games
