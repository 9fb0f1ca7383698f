// The progress indicator's two ends, in its local space, and its linear
// moves there.
#pragma once

#include "platform/math.h"

namespace platform {
class SceneObject;
}

namespace games {

inline constexpr platform::Vec3 kIndicatorBottom{-32, -163, 0};
inline constexpr platform::Vec3 kIndicatorTop{-32, 166, 0};

// To the top in 1.6 s, while a point is massaged.
void indicatorUp(platform::SceneObject& ind);
// To the bottom in 0.1 s.
void indicatorDown(platform::SceneObject& ind);

} // namespace games
