// The 2D physics world of an engine (Engine::service<PhysicsWorld2D>()),
// over Box2D. Each physics step of the frame steps it once by the step time,
// writes dynamic bodies' poses back, and dispatches the buffered 2D contact
// and trigger events (to the collider's object and its body's object, never
// to an object switched off or whose destruction is requested).
#pragma once

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/physics_2d.h"

namespace platform {

class Collider2D;
class RigidBody2D;
namespace physics_detail {
struct World2DImpl;
}

class PhysicsWorld2D : public Service {
  public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;

    void onPhysicsStep(float dt) override;
    void onSceneUnloaded() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    std::vector<RaycastHit2D> lineCastAll(Vec2 start, Vec2 end, int layerMask);
    void sync();

    void add(Collider2D& c);
    void remove(Collider2D& c);
    void add(RigidBody2D& b);
    void remove(RigidBody2D& b);

    physics_detail::World2DImpl& impl() { return *impl_; }

  private:
    std::unique_ptr<physics_detail::World2DImpl> impl_;
};

} // namespace platform
