// A 3D rigid body: the object moves under the physics world, with the
// colliders on it and on its children that have no body of their own.
//
// Scene fields: "mass" (1), "drag" (0), "angularDrag" (0.05), "useGravity"
// (true), "isKinematic" (false), "constraints" (0, or a list of names such as
// ["FreezeRotation", "FreezePositionY"]), "ridesWithParent" (false).
//
// The fields may be written at any time; the world takes them up before the
// next step or query. A dynamic body owns its world pose: after each step the
// pose is written back to the transform as world position and rotation, under
// whatever parent. A write to its own transform moves it there (keeping its
// velocity). A dynamic body that rides with its parent is carried by its
// parents' moves and turns instead: its pose follows them before the next
// step, its velocity kept. A kinematic body follows its transform's world pose and pushes
// dynamic bodies it meets; forces do not move it.
//
// Drag slows the velocity by the factor 1 / (1 + drag·dt) every step.
// Angular velocities are in radians per second, about world axes.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace platform {

class PhysicsWorld;
namespace physics_detail {
struct WorldImpl;
struct BodyRecord;
} // namespace physics_detail

class RigidBody : public Component {
  public:
    bool isPhysicsPart() const override { return true; }
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Constraints constraints = Constraints::None;
    bool ridesWithParent = false;

    ~RigidBody() override;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    // The body's world pose as the physics world holds it.
    Vec3 position() const;
    Quat rotation() const;

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { addForce({x, y, z}, mode); }
    // In the body's own axes.
    void addRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position` (lowered by `upwardsModifier` on y)
    // towards its centre, with `power` falling linearly from the centre to
    // nothing at `radius`, the distance taken to the body's nearest collider
    // surface (to its centre when it has none). Outside the radius: nothing.
    void addExplosionForce(float power, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool isSleeping() const;
    void wakeUp();

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<RigidBody>& d);

  private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    friend struct physics_detail::BodyRecord;
    PhysicsWorld* world_ = nullptr;
    physics_detail::BodyRecord* record_ = nullptr;
    // Motion asked for while the body is not in a world; applied when it joins.
    Vec3 pendingVelocity_, pendingAngularVelocity_;
};

} // namespace platform
