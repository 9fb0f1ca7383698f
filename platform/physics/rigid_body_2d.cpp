/*
 * Forwards velocity, position and force calls to a Box2D body, after live() has synced pending
 * changes. Without a live body, velocities wait in the pending members, the position comes from
 * the transform and forces are dropped.
 */
#include "platform/physics/rigid_body_2d.h"

#include "platform/fields.h"
#include "platform/physics/physics_2d_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

b2Body* live(PhysicsWorld2D* world, Body2DRecord* rec) {
    if (!world || !rec) return nullptr;
    World2DImpl& w = world->impl();
    // isKinematic is a plain field that can change without marking the record dirty, so it is
    // compared with the record's own value.
    if (w.structureDirty || rec->dirty || rec->body->isKinematic != rec->kinematic) w.sync();
    return rec->b2;
}

} // namespace

void RigidBody2D::describe(Describe<RigidBody2D>& d) {
    d.field("mass", &RigidBody2D::mass);
    d.field("gravityScale", &RigidBody2D::gravityScale);
    d.field("isKinematic", &RigidBody2D::isKinematic);
    d.field("drag", &RigidBody2D::drag);
    d.field("angularDrag", &RigidBody2D::angularDrag);
    d.field("freezeRotation", &RigidBody2D::freezeRotation);
}

// The record points back at this component, so a body destroyed while still registered must leave
// the world.
RigidBody2D::~RigidBody2D() {
    if (world_) world_->remove(*this);
}
void RigidBody2D::onEnable() {
    Engine::current().service<PhysicsWorld2D>().add(*this);
}
void RigidBody2D::onDisable() {
    if (world_) world_->remove(*this);
}

Vec2 RigidBody2D::velocity() const {
    if (b2Body* b = live(world_, record_)) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return pendingVelocity_;
}
void RigidBody2D::setVelocity(Vec2 v) {
    if (b2Body* b = live(world_, record_)) {
        if (!isKinematic) b->SetLinearVelocity({v.x, v.y});
    } else {
        pendingVelocity_ = v;
    }
}
float RigidBody2D::angularVelocity() const {
    if (b2Body* b = live(world_, record_)) return b->GetAngularVelocity() * kRadToDeg;
    return pendingAngularVelocity_;
}
void RigidBody2D::setAngularVelocity(float w) {
    if (b2Body* b = live(world_, record_)) {
        // Box2D takes radians per second, while callers and the pending value use degrees: 180
        // becomes about 3.14.
        if (!isKinematic) b->SetAngularVelocity(w * kDegToRad);
    } else {
        pendingAngularVelocity_ = w;
    }
}
Vec2 RigidBody2D::position() const {
    if (b2Body* b = live(world_, record_)) return {b->GetPosition().x, b->GetPosition().y};
    Vec3 p = transform().position();
    return {p.x, p.y};
}
void RigidBody2D::addForce(Vec2 f, ForceMode mode) {
    b2Body* b = live(world_, record_);
    if (!b || isKinematic) return;
    b2Vec2 v{f.x, f.y};
    switch (mode) {
    case ForceMode::Force:
        b->ApplyForceToCenter(v, true);
        break;
    case ForceMode::Acceleration:
        b->ApplyForceToCenter(b->GetMass() * v, true);
        break;
    case ForceMode::Impulse:
        b->ApplyLinearImpulseToCenter(v, true);
        break;
    case ForceMode::VelocityChange:
        // Box2D divides an impulse by the mass, so scaling first cancels it: at mass 2, a change
        // of 3 needs an impulse of 6.
        b->ApplyLinearImpulseToCenter(b->GetMass() * v, true);
        break;
    }
}

} // namespace platform
