/*
 * Turns the start flag into a run of the Shaking routine, which displaces its own object frame by
 * frame. GrenadeSceneHandler sets the flag on the camera's component at the explosion.
 */
#include "games/breaking/grenade/shake.h"

#include "platform/clock.h"
#include "platform/fields.h"
#include "platform/random.h"
#include "platform/transform.h"

namespace games {

void Shake::onFrame() {
    if (!start) return;
    // Cleared before the routine starts, so one request gives one shake and not one a frame.
    start = false;
    startRoutine("Shaking");
}

platform::Routine Shake::Shaking() {
    platform::Vec3 startPosition = transform().position();
    float elapsed = 0;
    // A duration of 0 skips the loop, so the division below never sees it.
    while (elapsed < duration) {
        elapsed += platform::Time::delta();
        float strength = curve.evaluate(elapsed / duration);
        // Each offset is taken from startPosition, not from the last place, so the throws do not
        // add up to a drift.
        transform().setPosition(startPosition + platform::Random::insideUnitSphere() * strength);
        co_await platform::nextFrame();
    }
    transform().setPosition(startPosition);
}

void Shake::describe(platform::Describe<Shake>& d) {
    d.field("start", &Shake::start).field("curve", &Shake::curve).field("duration", &Shake::duration);
    d.routine("Shaking", &Shake::Shaking);
}

} // namespace games
