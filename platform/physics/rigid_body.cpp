/*
 * Forwards a body's velocity, pose and force calls to its Bullet body and loads its scene fields.
 * The calls go through live(), which first brings the Bullet body up to date, so a field written
 * just before a call already counts in it. When live() gives null, velocities are kept in the
 * pending members, the pose comes from the transform, and forces and torques are dropped.
 */
#include "platform/physics/rigid_body.h"

#include <algorithm>

#include "platform/fields.h"
#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

// "constraints": a number (the flags of physics_types.h) or a list of their names.
template <> struct FieldCodec<Constraints> {
    // An integer is taken as the flags themselves. A lone name is wrapped in a one-element list to
    // share the loop, which joins the flags. An unknown name is reported and skipped, and the rest
    // of the list still counts.
    static void load(Constraints& out, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<Constraints>(j.get<int>());
            return;
        }
        static const std::pair<const char*, Constraints> names[] = {
            {"None", Constraints::None},
            {"FreezePositionX", Constraints::FreezePositionX},
            {"FreezePositionY", Constraints::FreezePositionY},
            {"FreezePositionZ", Constraints::FreezePositionZ},
            {"FreezeRotationX", Constraints::FreezeRotationX},
            {"FreezeRotationY", Constraints::FreezeRotationY},
            {"FreezeRotationZ", Constraints::FreezeRotationZ},
            {"FreezePosition", Constraints::FreezePosition},
            {"FreezeRotation", Constraints::FreezeRotation},
            {"FreezeAll", Constraints::FreezeAll},
        };
        out = Constraints::None;
        for (auto& item : j.is_array() ? j : Json::array({j})) {
            auto it =
                std::find_if(std::begin(names), std::end(names), [&](auto& n) { return item == n.first; });
            if (it == std::end(names)) {
                ctx.error("unknown constraint " + item.dump());
                continue;
            }
            out = out | it->second;
        }
    }
    static void copy(const Constraints& s, Constraints& d, CopyContext&) { d = s; }
};

void RigidBody::describe(Describe<RigidBody>& d) {
    d.field("mass", &RigidBody::mass);
    d.field("drag", &RigidBody::drag);
    d.field("angularDrag", &RigidBody::angularDrag);
    d.field("useGravity", &RigidBody::useGravity);
    d.field("isKinematic", &RigidBody::isKinematic);
    d.field("constraints", &RigidBody::constraints);
    d.field("ridesWithParent", &RigidBody::ridesWithParent);
}

namespace {

// The body, brought up to date with its fields, or null when it is not in a world.
btRigidBody* live(const RigidBody& b, PhysicsWorld* world, BodyRecord* rec) {
    if (!world || !rec) return nullptr;
    WorldImpl& w = world->impl();
    // A pending structural change syncs the whole world; otherwise refreshing this one record is
    // enough, with a rebuild when the body has switched between dynamic and kinematic.
    if (w.structureDirty) {
        w.sync();
    } else {
        if (b.isKinematic != rec->kinematic) rec->dirty = true;
        if (rec->dirty)
            w.rebuildBody(*rec);
        else
            w.applyBodyFields(*rec, false);
    }
    return rec->inWorld ? rec->rb.get() : nullptr;
}

// Gives 0 for a frozen axis and 1 for a free one: with FreezePositionY the factor is (1, 0, 1), so
// (3, 4, 5) times it becomes (3, 0, 5).
btVector3 factor(Constraints c, bool angular) {
    auto keep = [&](Constraints f) { return has(c, f) ? 0.0f : 1.0f; };
    if (angular)
        return {keep(Constraints::FreezeRotationX), keep(Constraints::FreezeRotationY),
                keep(Constraints::FreezeRotationZ)};
    return {keep(Constraints::FreezePositionX), keep(Constraints::FreezePositionY),
            keep(Constraints::FreezePositionZ)};
}

} // namespace

RigidBody::~RigidBody() {
    if (world_) world_->remove(*this);
}

void RigidBody::onEnable() {
    Engine::current().service<PhysicsWorld>().add(*this);
}
void RigidBody::onDisable() {
    if (world_) world_->remove(*this);
}

Vec3 RigidBody::velocity() const {
    if (btRigidBody* rb = live(*this, world_, record_)) return fromBt(rb->getLinearVelocity());
    return pendingVelocity_;
}
void RigidBody::setVelocity(Vec3 v) {
    btRigidBody* rb = live(*this, world_, record_);
    if (!rb) {
        // Stored even for a kinematic body, whereas a live kinematic body ignores the call.
        pendingVelocity_ = v;
    } else if (!isKinematic) {
        rb->setLinearVelocity(toBt(v));
        // Setting a velocity does not wake a sleeping Bullet body, so without this it would stay
        // still.
        rb->activate(true);
    }
}
Vec3 RigidBody::angularVelocity() const {
    if (btRigidBody* rb = live(*this, world_, record_)) return fromBt(rb->getAngularVelocity());
    return pendingAngularVelocity_;
}
void RigidBody::setAngularVelocity(Vec3 w) {
    btRigidBody* rb = live(*this, world_, record_);
    if (!rb) {
        pendingAngularVelocity_ = w;
    } else if (!isKinematic) {
        rb->setAngularVelocity(toBt(w));
        rb->activate(true);
    }
}
Vec3 RigidBody::position() const {
    if (btRigidBody* rb = live(*this, world_, record_)) return fromBt(rb->getWorldTransform().getOrigin());
    return transform().position();
}
Quat RigidBody::rotation() const {
    if (btRigidBody* rb = live(*this, world_, record_)) return fromBt(rb->getWorldTransform().getRotation());
    return transform().rotation();
}

void RigidBody::addForce(Vec3 f, ForceMode mode) {
    btRigidBody* rb = live(*this, world_, record_);
    if (!rb || isKinematic) return;
    btVector3 v = toBt(f);
    switch (mode) {
    case ForceMode::Force:
        rb->applyCentralForce(v);
        break;
    case ForceMode::Acceleration:
        // Bullet multiplies a force by the inverse mass, so dividing by it here cancels the mass:
        // at mass 2, an acceleration of 3 becomes a force of 6.
        rb->applyCentralForce(v / rb->getInvMass());
        break;
    case ForceMode::Impulse:
        rb->applyCentralImpulse(v);
        break;
    case ForceMode::VelocityChange:
        // Writing the velocity bypasses the linear factor Bullet applies to forces and impulses,
        // so frozen axes are masked here.
        rb->setLinearVelocity(rb->getLinearVelocity() + v * factor(constraints, false));
        break;
    }
    rb->activate(true);
}

void RigidBody::addRelativeForce(Vec3 f, ForceMode mode) {
    addForce(rotation() * f, mode);
}

void RigidBody::addTorque(Vec3 t, ForceMode mode) {
    btRigidBody* rb = live(*this, world_, record_);
    if (!rb || isKinematic) return;
    btVector3 v = toBt(t);
    // Inverting the inverse tensor gives the world inertia, which turns a wanted angular
    // acceleration into the torque that produces it.
    btMatrix3x3 inertia = rb->getInvInertiaTensorWorld().inverse();
    switch (mode) {
    case ForceMode::Force:
        rb->applyTorque(v);
        break;
    case ForceMode::Acceleration:
        rb->applyTorque(inertia * v);
        break;
    case ForceMode::Impulse:
        rb->applyTorqueImpulse(v);
        break;
    case ForceMode::VelocityChange:
        rb->setAngularVelocity(rb->getAngularVelocity() + v * factor(constraints, true));
        break;
    }
    rb->activate(true);
}

void RigidBody::addRelativeTorque(Vec3 t, ForceMode mode) {
    addTorque(rotation() * t, mode);
}

void RigidBody::addExplosionForce(float power, Vec3 at, float radius, float upwardsModifier, ForceMode mode) {
    btRigidBody* rb = live(*this, world_, record_);
    if (!rb || isKinematic || radius <= 0) return;
    Vec3 centre = fromBt(rb->getWorldTransform().getOrigin());
    // The centre distance is the starting value, so a body without colliders still has one; solids
    // and triggers can then lower it.
    float nearest = distance(at, centre);
    for (auto* list : {&record_->solids, &record_->triggers})
        for (ColliderRecord* c : *list)
            nearest = std::min(nearest, distance(at, c->collider->closestPoint(at)));
    if (nearest > radius) return;
    Vec3 from = at - Vec3{0, upwardsModifier, 0};
    Vec3 dir = (centre - from).normalized();
    // When the centre coincides with the lowered point there is no direction to push in, so up is
    // used.
    if (dir == Vec3{}) dir = Vec3::up();
    // Power 100, radius 5 and a nearest distance of 2 give 100 * (1 - 0.4) = 60.
    addForce(dir * (power * (1 - nearest / radius)), mode);
}

bool RigidBody::isSleeping() const {
    btRigidBody* rb = live(*this, world_, record_);
    return rb && !rb->isActive();
}
void RigidBody::wakeUp() {
    if (btRigidBody* rb = live(*this, world_, record_)) rb->activate(true);
}

} // namespace platform
