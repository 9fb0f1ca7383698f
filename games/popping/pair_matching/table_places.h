// The pair-matching table's places. The table stands at the origin, unrotated,
// and the objects' parents too, so these local places are world places.
#pragma once

#include "platform/math.h"

namespace games::pair_matching {

// The zone: world x in (-1.5, 2.4) and z in (-18.5, -14), bounds excluded.
inline bool insideZone(platform::Vec3 world) {
    return -1.5f < world.x && world.x < 2.4f && -18.5f < world.z && world.z < -14;
}

inline constexpr platform::Vec3 kLeftSlot{-0.5f, 4, -16.8f};
inline constexpr platform::Vec3 kRightSlot{1, 4, -16.8f};
inline constexpr platform::Vec3 kMergePoint{0, 4, -16.8f};

// The gates, local to their parent.
inline constexpr platform::Vec3 kGate1Closed{-9.747632f, 0.5f, -0.6406038f};
inline constexpr platform::Vec3 kGate1Open{-9.747632f, 0.5f, -1.73f};
inline constexpr platform::Vec3 kGate2Closed{-9.75f, 0.5f, 0.67f};
inline constexpr platform::Vec3 kGate2Open{-9.747632f, 0.5f, 1.86f};

// Where a poured object is tweened to, and where a wrong name is pushed back to.
inline constexpr platform::Vec3 kPourPoint{0, 2.5f, -5};
inline constexpr float kPushBackZ = -8;

// The controller's drag: the height it holds and its clamps.
inline constexpr float kDragHeight = 4;
inline constexpr float kDragMinX = -5, kDragMaxX = 4.5f;
inline constexpr float kDragMinZ = -20, kDragMaxZ = -2.5f;

// The parking place of the trigger behind the zone.
inline constexpr platform::Vec3 kParkingPlace{-0.5f, 4, -20};

} // namespace games::pair_matching
