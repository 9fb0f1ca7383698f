// Values the 3D physics hands to game code: force modes, body constraints,
// layer masks, ray hits and contacts.
#pragma once

#include <array>
#include <limits>

#include "platform/handle.h"
#include "platform/math.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// How a force or torque changes a body's motion (m the mass, dt the physics step):
//   Force           F·dt/m added to the velocity over the next step
//   Acceleration    a·dt over the next step, whatever the mass
//   Impulse         I/m at once
//   VelocityChange  Δv at once, whatever the mass
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Axes on which a body may not move or turn (world axes). Combine with |.
enum class Constraints : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = 7,
    FreezeRotation = 56,
    FreezeAll = 63,
};
constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool has(Constraints set, Constraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Layer masks: bit n stands for layer n (SceneObject::layer).
constexpr int kAllLayers = -1;
constexpr int kIgnoreRaycastLayer = 2;
// What pointer picking and "the default layers" test: every layer but "Ignore Raycast".
constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
constexpr int layerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1 << layer) : 0;
}

// One hit of a ray. The handles test empty once the collider or body is gone.
struct RaycastHit {
    Handle<Collider> collider;
    Handle<RigidBody> rigidBody; // the body the collider moves with, if any
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    // The collider's object.
    SceneObject& object() const;
    // The body's transform when the collider moves with a body, else the collider's.
    Transform& transform() const;
};

struct ContactPoint {
    Vec3 point;  // world position
    Vec3 normal; // from the other collider towards this one
    float separation = 0;
};

// A contact as one side sees it: `collider` and `rigidBody` are the other side's.
struct Contact {
    Handle<Collider> collider;
    Handle<RigidBody> rigidBody; // empty when the other collider has no body
    Handle<Collider> thisCollider;
    // This side's velocity minus the other side's, just before the step that reported it.
    Vec3 relativeVelocity;
    std::array<ContactPoint, 4> points{};
    int pointCount = 0;

    // The other collider's object and transform (the body's, when it has one).
    SceneObject& object() const;
    Transform& transform() const;
    // Throws MissingObject past pointCount.
    const ContactPoint& point(int i) const;
};

} // namespace platform
