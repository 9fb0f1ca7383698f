// 2D physics values and static queries over the current engine's 2D world
// (Box2D). The 2D world works in the x-y plane of world space: a 2D body
// owns its object's world x, y and its turn about z.
#pragma once

#include <vector>

#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"

namespace platform {

class Collider2D;
class RigidBody2D;
class SceneObject;

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Handle<RigidBody2D> rigidBody; // empty when the collider has no body
    Vec2 point;
    Vec2 normal;
    float distance = 0; // from the line's start
    float fraction = 0; // of the line's length

    explicit operator bool() const { return static_cast<bool>(collider); }
    SceneObject& object() const; // the collider's object
};

// A 2D contact as one side sees it: `collider` and `rigidBody` are the other side's.
struct Contact2D {
    Handle<Collider2D> collider;
    Handle<RigidBody2D> rigidBody;
    Handle<Collider2D> thisCollider;
    Vec2 relativeVelocity; // this side's velocity minus the other's
    Vec2 point;            // a world point of the contact (zero at exit)
    Vec2 normal;

    SceneObject& object() const;
};

struct Physics2D {
    // Every collider the segment from `start` to `end` crosses, nearest
    // first, one hit per collider, triggers included. A collider the segment
    // starts inside is hit at its start (distance 0, the normal pointing back
    // along the line); those come first. A segment of no length hits nothing.
    static std::vector<RaycastHit2D> lineCastAll(Vec2 start, Vec2 end, int layerMask = kAllLayers);
    // The nearest of those, or an empty hit.
    static RaycastHit2D lineCast(Vec2 start, Vec2 end, int layerMask = kAllLayers);

    static Vec2 gravity();
    static void setGravity(Vec2 g);
};

} // namespace platform
