// Base of the 2D colliders. A 2D collider moves with the nearest enabled
// RigidBody2D on its object or above it; without one it is static and
// follows its transform. Shapes are in the object's own x-y axes, scaled by
// its lossy scale.
//
// Scene fields shared by every 2D collider: "isTrigger" (false), "offset" ([0, 0]).
//
// Which pairs report: the 2D world needs a dynamic body on at least one side
// (a kinematic or static pair never meets). Trigger pairs report enter, stay
// and exit; solid pairs report enter and exit.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

class PhysicsWorld2D;
class RigidBody2D;
namespace physics_detail {
struct Collider2DRecord;
struct World2DImpl;
} // namespace physics_detail

class Collider2D : public Component {
  public:
    bool isTrigger = false;
    Vec2 offset;

    ~Collider2D() override;

    RigidBody2D* attachedBody() const;

    // The shape as convex polygons in the object's own axes (offset applied,
    // scale not); the world rebuilds the collider when they change.
    virtual std::vector<std::vector<Vec2>> polygons() const = 0;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Collider2D>& d);

  private:
    friend class PhysicsWorld2D;
    friend struct physics_detail::World2DImpl;
    PhysicsWorld2D* world_ = nullptr;
    physics_detail::Collider2DRecord* record_ = nullptr;
};

} // namespace platform
