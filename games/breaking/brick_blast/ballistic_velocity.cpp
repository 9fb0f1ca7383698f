/*
 * Aims a shot: flat direction first, then the climb, then the speed scaled on.
 */
#include "games/breaking/brick_blast/ballistic_velocity.h"

#include <cmath>

namespace games {

using platform::Vec3;

std::optional<Vec3> ballisticVelocity(Vec3 from, Vec3 to, float angleDegrees, float gravity) {
    Vec3 d = to - from;
    float h = d.y;
    d.y = 0;
    float dist = d.length();
    float a = angleDegrees * platform::kDegToRad;
    d.y = dist * std::tan(a);
    dist += h / std::tan(a);
    // Level range 5, gravity 10 and 45 degrees give 50, so a speed of about 7.07.
    float square = dist * gravity / std::sin(2 * a);
    if (!(square >= 0)) return std::nullopt;
    return d.normalized() * std::sqrt(square);
}

} // namespace games
