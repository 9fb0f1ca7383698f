// Base of the 3D colliders. A collider moves with the nearest enabled
// RigidBody on its object or above it (attachedBody()); without one it is
// static and follows its transform's world pose. Switching it off
// (Component::setEnabled(false)) or switching its object off takes it out of
// the world without an exit event.
//
// Scene fields shared by every collider: "isTrigger" (false).
//
// Which pairs report (see PhysicsWorld):
//   contact events  two solid colliders, at least one on a dynamic (non-kinematic) body;
//   trigger events  at least one trigger collider, and a body (kinematic included) on at least one side;
//   nothing         two colliders without bodies, or two colliders of the same body.
#pragma once

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace platform {

class PhysicsWorld;
class Mesh;
namespace physics_detail {
struct WorldImpl;
struct ColliderRecord;
} // namespace physics_detail

// A collider's shape in its object's own axes, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh } kind = Kind::Box;
    Vec3 center;
    Vec3 size{1, 1, 1};  // box
    float radius = 0.5f; // sphere, capsule
    float height = 2;    // capsule, end to end
    int direction = 1;   // capsule axis: 0 x, 1 y, 2 z
    const Mesh* mesh = nullptr;
    bool convex = false;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
  public:
    bool isTrigger = false;

    ~Collider() override;
    bool isPhysicsPart() const override { return true; }

    // The body this collider moves with; null when it is static.
    RigidBody* attachedBody() const;
    // Tests a ray against this collider alone; a collider out of the world is never hit.
    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) const;
    // The point of this collider nearest to `p` (p itself when inside).
    Vec3 closestPoint(Vec3 p) const;

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<Collider>& d);

    // The shape as its fields stand; the world rebuilds the collider when it changes.
    virtual ColliderShape shape() const = 0;

  protected:
    // Fits the shape to the object's mesh when the collider was added without
    // sizes of its own (called once, at creation).
    virtual void fitToMesh() {}
    void onCreate() override;
    // Describes a sizing field: one given by a scene file or carried by a copy stops the fit.
    template <class T, class F> static void describeFitted(Describe<T>& d, const char* name, F T::*member);
    bool fitPending_ = true;

  private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    friend struct physics_detail::ColliderRecord;
    PhysicsWorld* world_ = nullptr;
    physics_detail::ColliderRecord* record_ = nullptr;
};

} // namespace platform
