// The launch velocity that carries a ball from one point to another at a
// fixed launch angle under gravity of the given strength.
#pragma once

#include <optional>

#include "platform/math.h"

namespace games {

// The velocity along the horizontal direction to `to`, raised by
// `angleDegrees`, whose speed is the square root of (range x gravity /
// sin(2 x angle)), the range lengthened by the height difference over
// tan(angle). No velocity when that square is negative (or not a number):
// a target further below than its horizontal distance cannot be reached.
std::optional<platform::Vec3> ballisticVelocity(platform::Vec3 from, platform::Vec3 to, float angleDegrees,
                                                float gravity);

} // namespace games
