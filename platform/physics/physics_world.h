// The 3D physics world of an engine (Engine::service<PhysicsWorld>()), over
// Bullet. Each physics step of the frame steps the world once by exactly the
// step time, writes dynamic bodies' poses back to their transforms, moves
// particles, and then dispatches the contact, trigger and particle events
// buffered during the step, in a fixed order. Its input stage sends pointer
// press, drag and release to the collider under the pointer.
//
// Event rules:
//   - Contact events (enter, stay, exit) need two solid colliders and at least
//     one dynamic body. Trigger events need a trigger on one side and a body,
//     kinematic included, on at least one side: so a kinematic trigger meets
//     static colliders, and a static trigger meets kinematic bodies. Two
//     colliders without bodies, or of the same body, never report.
//   - Each event goes to every component of the collider's object and, when
//     the collider moves with a body on another object, of the body's object.
//     Disabled components hear them too; objects switched off, or whose
//     destruction is requested, hear nothing, also when that happened earlier
//     in the same dispatch.
//   - A collider leaving the world (switched off, destroyed, its object
//     switched off) ends its pairs without exit events.
//   - Pointer events go to enabled components of the collider's own object.
#pragma once

#include <memory>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/physics_types.h"

namespace platform {

class Collider;
class RigidBody;
class ParticleSystem;
namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld : public Service {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void onPhysicsStep(float dt) override;
    void onInput() override;
    void onSceneUnloaded() override;

    Vec3 gravity() const;
    void setGravity(Vec3 g);

    bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance, int layerMask);
    std::vector<Collider*> overlapSphere(Vec3 center, float radius, int layerMask);

    // Brings the physics world up to date with the scene (done before every
    // step and query; exposed for tests and the benchmark).
    void sync();
    // Counts, for tests and the benchmark.
    int bodyCount() const;
    int colliderCount() const;

    // Membership, called by the components.
    void add(Collider& c);
    void remove(Collider& c);
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(ParticleSystem& p);
    void remove(ParticleSystem& p);

    physics_detail::WorldImpl& impl() { return *impl_; }

  private:
    std::unique_ptr<physics_detail::WorldImpl> impl_;
};

} // namespace platform
