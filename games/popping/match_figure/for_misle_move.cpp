/*
 * Keeps the straight climb in `pos` and adds the wobble only to the position it sets, so the
 * sideways swing does not build up. The starting point and the axis are taken once, at start.
 */
#include "games/popping/match_figure/for_misle_move.h"

#include <cmath>

#include "platform/clock.h"
#include "platform/fields.h"

namespace games {

void ForMisleMove::onStart() {
    pos = transform().position();
    axis = transform().right();
}

void ForMisleMove::onFrame() {
    if (!chk) return;
    pos += platform::Vec3::up() * speed * platform::Time::delta();
    // With magnitude 1 the object swings up to one unit to either side.
    transform().setPosition(pos + axis * std::sin(platform::Time::time() * frequency) * magnitude);
}

void ForMisleMove::describe(platform::Describe<ForMisleMove>& d) {
    d.field("frequency", &ForMisleMove::frequency)
        .field("magnitude", &ForMisleMove::magnitude)
        .field("speed", &ForMisleMove::speed)
        .field("chk", &ForMisleMove::chk);
}

} // namespace games
