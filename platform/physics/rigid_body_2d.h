// A 2D rigid body, moving in the world's x-y plane with the 2D colliders on
// its object and on its children that have no body of their own.
//
// Scene fields: "mass" (1), "gravityScale" (1), "isKinematic" (false),
// "drag" (0), "angularDrag" (0.05), "freezeRotation" (false).
//
// Like the 3D body it owns its world pose (x, y and the turn about z; z and
// the other turns stay as they are) and takes up field writes before the next
// step. Angular velocity is in degrees per second.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace platform {

class PhysicsWorld2D;
namespace physics_detail {
struct Body2DRecord;
struct World2DImpl;
} // namespace physics_detail

class RigidBody2D : public Component {
  public:
    float mass = 1;
    float gravityScale = 1;
    bool isKinematic = false;
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    ~RigidBody2D() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    Vec2 position() const;
    // Force: F·dt/m over the next step; Impulse: I/m at once (the 2D world has these two).
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<RigidBody2D>& d);

  private:
    friend class PhysicsWorld2D;
    friend struct physics_detail::World2DImpl;
    PhysicsWorld2D* world_ = nullptr;
    physics_detail::Body2DRecord* record_ = nullptr;
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;
};

} // namespace platform
