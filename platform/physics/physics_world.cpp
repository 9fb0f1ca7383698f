/*
 * Keeps a Bullet world in line with the scene's transforms and component fields, and carries the
 * outcome of each step back to the transforms. add() and remove() only keep records and flag
 * changes; sync() later ties colliders to the nearest body above them and builds Bullet objects
 * where something differs from what was last applied. step() sets the order: sync, damping, one
 * Bullet step, write-back, then contacts, particles and events. The records own the Bullet
 * objects, and a Proxy behind each user pointer leads from Bullet back to its record. Transform
 * versions noted at write-back let sync() tell the world's own writes from those of others.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace physics_detail {

namespace {

constexpr float kWorldGravityOff = 0;

// Carries no scale; the scale is baked into the shapes, so a change of scale means building them
// anew.
btTransform poseOf(const Transform& t) {
    return btTransform(toBt(t.rotation()), toBt(t.position()));
}

// Drag keeps 1 / (1 + drag·dt) of the velocity each step. The world applies
// it itself before each step: Bullet's own damping keeps (1 - d)^dt, and for
// a strong drag 1 - d is too small for a float, so Bullet would stop the body
// dead in every step.
btScalar keptBy(float drag, float dt) {
    // A drag of 2 at dt 0.02 keeps 1 / 1.04, about 0.96, of the velocity. Zero or negative drag
    // keeps all of it.
    return drag > 0 ? static_cast<btScalar>(1.0 / (1.0 + static_cast<double>(drag) * dt)) : btScalar(1);
}

// The objects from `o` up to the root: changes when `o` or a parent is re-parented.
std::uint64_t parentChain(const SceneObject& o) {
    // The addresses are mixed in order from `o` upwards, so the same parents in another order give
    // another value.
    std::uint64_t h = 1469598103934665603ull;
    for (const SceneObject* p = &o; p; p = p->parent())
        h = (h ^ reinterpret_cast<std::uintptr_t>(p)) * 1099511628211ull;
    return h;
}

// A quaternion and its negative are the same rotation, hence the absolute value of w. The limit on
// the squared length allows an offset of about 1e-6.
bool isIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-12f && std::fabs(std::fabs(t.getRotation().w()) - 1) < 1e-6f;
}

} // namespace

// Uses the applied centre and scale, so both must be set before the call. The centre is scaled and
// then turned: (0, 1, 0) on an unrotated object of scale 2 lies 2 above its position.
btTransform ColliderRecord::worldPose() const {
    const Transform& t = collider->transform();
    const Quat rotation = t.rotation(); // walks the parents: once, not twice
    Vec3 offset = rotation * scale(applied.center, appliedScale);
    return btTransform(toBt(rotation), toBt(t.position() + offset));
}

// Two colliders without bodies never pair, nor do parts of one body. A trigger pairs with anything
// else as long as one side has a body. Solids need a dynamic body on one side, so a kinematic body
// and a static collider do not pair unless one is a trigger.
bool mayPair(const Proxy* a, const Proxy* b) {
    if (!a || !b || a->empty || b->empty) return false;
    if (a->body && a->body == b->body) return false;
    if (!a->body && !b->body) return false;
    if (a->trigger || b->trigger) return true;
    return (a->body && a->body->isDynamic()) || (b->body && b->body->isDynamic());
}

// Once set as the filter callback, this replaces Bullet's own group and mask test when pairs are
// made.
bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
    if (!oa || !ob) return false;
    return mayPair(static_cast<const Proxy*>(oa->getUserPointer()),
                   static_cast<const Proxy*>(ob->getUserPointer()));
}

WorldImpl::WorldImpl() {
    // The world's gravity stays zero because applyBodyFields() gives each body its own, which lets
    // useGravity differ between bodies.
    world.setGravity(btVector3(0, kWorldGravityOff, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Bullet then refreshes the bounding boxes of active objects only, so code that moves a
    // resting object must call updateSingleAabb() itself.
    world.setForceUpdateAllAabbs(false);
}

// Bullet's world holds plain pointers to these objects, so they are taken out before the records
// that own them go.
WorldImpl::~WorldImpl() {
    for (auto& b : bodies)
        removeFromWorld(*b);
    for (auto& c : colliders)
        removeFromWorld(*c);
}

ColliderRecord* WorldImpl::find(const Collider& c) const {
    return c.record_;
}

// The search starts at the object itself, so a body on the same object wins over one on a parent.
// A RigidBody without a record is passed over and the search goes on upwards.
BodyRecord* WorldImpl::bodyAbove(const SceneObject& from) const {
    for (const SceneObject* o = &from; o; o = o->parent())
        for (auto& comp : o->components())
            if (auto* rb = dynamic_cast<RigidBody*>(comp.get()); rb && rb->record_) return rb->record_;
    return nullptr;
}

// May be called repeatedly, as inWorld guards it. The Bullet object itself is kept.
void WorldImpl::removeFromWorld(ColliderRecord& c) {
    if (c.inWorld && c.object) world.removeCollisionObject(c.object.get());
    c.inWorld = false;
}

// The solids are part of the body's shape and leave with it; triggers are objects of their own and
// must be taken out one by one.
void WorldImpl::removeFromWorld(BodyRecord& b) {
    for (ColliderRecord* t : b.triggers)
        removeFromWorld(*t);
    if (b.inWorld && b.rb) world.removeRigidBody(b.rb.get());
    b.inWorld = false;
}

// Ties each collider to the nearest body above it. When that changes, the body it leaves and the
// body it joins are both marked for rebuilding, and the collider's own object is dropped.
void WorldImpl::resolveAttachments() {
    for (auto& c : colliders) {
        BodyRecord* found = bodyAbove(c->collider->object());
        if (found == c->body) continue;
        if (c->body) {
            removeFromWorld(*c->body);
            c->body->dirty = true;
        }
        removeFromWorld(*c);
        c->object.reset();
        c->body = found;
        c->built = false;
        if (found) found->dirty = true;
    }
    byDepth.clear();
    for (auto& b : bodies) {
        b->depth = depthOf(b->body->object());
        byDepth.push_back(b.get());
    }
    // Shallow bodies come first. writeBack() needs this: writing a parent's transform carries its
    // children along, and the child's own write must come after it to stand.
    std::stable_sort(byDepth.begin(), byDepth.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    structureDirty = false;
}

// Builds the object of a collider that has no body. The old object leaves the world before its
// shape is replaced, since it points to that shape.
void WorldImpl::rebuildStatic(ColliderRecord& c) {
    removeFromWorld(c);
    c.object.reset();
    Collider& col = *c.collider;
    c.applied = col.shape();
    c.appliedTrigger = col.isTrigger;
    c.appliedScale = absLossyScale(col.transform());
    c.shape = buildShape(c.applied, c.appliedScale, false);
    c.built = true;
    c.stamp = chainStamp(&col.object());
    c.proxy = Proxy{&c, nullptr, c.appliedTrigger, false};
    // Without a shape the collider stays out of the world, but `built` is already set, so sync()
    // does not try again until its fields or scale change.
    if (!c.shape.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.shape.get());
    c.object->setWorldTransform(c.worldPose());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.appliedTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->setUserPointer(&c.proxy);
    // Static solids rest: their pairs with sleeping bodies are not tested again until one
    // wakes. Static triggers stay awake, so that moving one over a sleeping body still enters.
    c.object->setActivationState(c.appliedTrigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world.addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.inWorld = true;
}

// Makes the Bullet body anew from the component and its colliders. Velocities and forces are read
// from the old body before it leaves the world, and given to the new one after its mass is set.
void WorldImpl::rebuildBody(BodyRecord& b) {
    RigidBody& r = *b.body;
    Vec3 v = r.pendingVelocity_, w = r.pendingAngularVelocity_;
    // Forces added since the last step are kept for the next one.
    btVector3 force(0, 0, 0), torque(0, 0, 0);
    // A dynamic body already in the world has the true velocity; the pending values serve one that
    // is just being built. They are cleared below so that they are used once.
    if (b.rb && b.inWorld && !b.kinematic) {
        v = fromBt(b.rb->getLinearVelocity());
        w = fromBt(b.rb->getAngularVelocity());
        force = b.rb->getTotalForce();
        torque = b.rb->getTotalTorque();
    }
    if (r.isKinematic) v = w = Vec3{};
    r.pendingVelocity_ = r.pendingAngularVelocity_ = Vec3{};
    removeFromWorld(b);

    b.solids.clear();
    b.triggers.clear();
    // Sorted by the current isTrigger: solids join the body's shape, triggers become separate
    // objects that follow the body.
    for (auto& c : colliders)
        if (c->body == &b) (c->collider->isTrigger ? b.triggers : b.solids).push_back(c.get());

    const Transform& bt = r.transform();
    btTransform bodyWorld = poseOf(bt);
    btTransform inverse = bodyWorld.inverse();
    b.compound.reset();
    // Lets a body without solids be simulated all the same; its Proxy is marked empty so that it
    // pairs with nothing.
    btCollisionShape* shape = &emptyShape;
    std::vector<ColliderRecord*> usable;
    for (ColliderRecord* c : b.solids) {
        Collider& col = *c->collider;
        c->applied = col.shape();
        c->appliedTrigger = false;
        c->appliedScale = absLossyScale(col.transform());
        c->shape = buildShape(c->applied, c->appliedScale, true);
        c->built = true;
        // Covers the chain up to the body only, so the body's own motion does not look like the
        // collider moving on it.
        c->stamp = chainStamp(&col.object(), &r.object());
        // The pose relative to the body: a body at (5, 0, 0) and a collider at (5, 2, 0), both
        // unrotated, give (0, 2, 0).
        c->local = inverse * c->worldPose();
        c->object.reset();
        if (c->shape.shape) usable.push_back(c);
    }
    // Colliders without a shape drop out here, before the compound is filled, so that child i of
    // the compound is solids[i] and a reported child index finds its collider.
    b.solids = usable;
    // A lone collider that sits exactly on the body needs no compound around its shape.
    if (b.solids.size() == 1 && isIdentity(b.solids[0]->local)) {
        shape = b.solids[0]->shape.shape.get();
    } else if (!b.solids.empty()) {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
        for (ColliderRecord* c : b.solids)
            b.compound->addChildShape(c->local, c->shape.shape.get());
        shape = b.compound.get();
    }

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
    b.rb = std::make_unique<btRigidBody>(info);
    b.rb->setWorldTransform(bodyWorld);
    b.rb->setInterpolationWorldTransform(bodyWorld);
    // Makes writeBack() write the pose after the next step even if it equals the last one written.
    b.writtenValid = false;
    // Without this flag, addRigidBody() would overwrite the body's gravity with the world's zero.
    b.rb->setFlags(b.rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rb->setSleepingThresholds(0.1f, 0.1f);
    // With one solid the Proxy names it directly; with several it names none and the child index
    // decides.
    b.proxy = Proxy{b.solids.size() == 1 ? b.solids[0] : nullptr, &b, false, b.solids.empty()};
    b.rb->setUserPointer(&b.proxy);
    b.kinematic = r.isKinematic;
    // Must precede addRigidBody(): the body was made with mass 0, and Bullet checks on adding
    // whether it is static.
    applyBodyFields(b, true);
    world.addRigidBody(b.rb.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (b.kinematic) b.rb->forceActivationState(DISABLE_DEACTIVATION);
    b.inWorld = true;
    if (!b.kinematic) {
        b.rb->setLinearVelocity(toBt(v));
        b.rb->setAngularVelocity(toBt(w));
        b.rb->applyCentralForce(force);
        b.rb->applyTorque(torque);
        b.rb->activate(true);
    }
    b.ownVersion = bt.version();
    // A dynamic body's own moves show in its transform version, so its stamp starts at the parent.
    // A kinematic body's stamp includes its own object.
    b.stamp = b.kinematic ? chainStamp(&r.object()) : chainStamp(r.object().parent());

    // Body triggers are kinematic objects without contact response. They never sleep, and
    // placeTriggers() moves them with the body.
    for (ColliderRecord* c : b.triggers) {
        Collider& col = *c->collider;
        c->applied = col.shape();
        c->appliedTrigger = true;
        c->appliedScale = absLossyScale(col.transform());
        c->shape = buildShape(c->applied, c->appliedScale, true);
        c->built = true;
        c->stamp = chainStamp(&col.object(), &r.object());
        c->local = inverse * c->worldPose();
        c->proxy = Proxy{c, &b, true, false};
        c->object.reset();
        if (!c->shape.shape) continue;
        c->object = std::make_unique<btCollisionObject>();
        c->object->setCollisionShape(c->shape.shape.get());
        c->object->setWorldTransform(bodyWorld * c->local);
        c->object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                     btCollisionObject::CF_NO_CONTACT_RESPONSE);
        c->object->setActivationState(DISABLE_DEACTIVATION);
        c->object->setUserPointer(&c->proxy);
        world.addCollisionObject(c->object.get(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
        c->inWorld = true;
    }
    b.dirty = false;
}

// Each group of fields is written only when it differs from the copy last applied, or when `force`
// is set for a new body. Mass comes before gravity, because a new mass makes gravity due again.
void WorldImpl::applyBodyFields(BodyRecord& b, bool force) {
    RigidBody& r = *b.body;
    btRigidBody& rb = *b.rb;
    bool changed = false;
    if (force || r.mass != b.mass) {
        b.mass = r.mass;
        if (b.kinematic) {
            // A kinematic body is not static: it moves, stays awake and meets static colliders.
            rb.setMassProps(0, btVector3(0, 0, 0));
            rb.setCollisionFlags((rb.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        } else {
            // Bullet takes mass 0 for a static body, so zero or negative masses are raised to a
            // tiny one.
            btScalar m = std::max(r.mass, 1e-6f);
            // Stands for a body without solids, using the inertia of a unit cube: mass 6 gives 1
            // about each axis.
            btVector3 inertia(m / 6, m / 6, m / 6);
            if (!b.solids.empty()) rb.getCollisionShape()->calculateLocalInertia(m, inertia);
            rb.setMassProps(m, inertia);
        }
        rb.updateInertiaTensor();
        b.gravityApplied = Vec3{1e30f, 0, 0}; // mass scales Bullet's gravity force: set it again
        changed = true;
    }
    if (force || r.drag != b.drag || r.angularDrag != b.angularDrag) {
        b.drag = r.drag;
        b.angularDrag = r.angularDrag;
        // Bullet's damping stays off because beforeStep() applies the drag.
        rb.setDamping(0, 0);
        changed = true;
    }
    if (force || r.constraints != b.constraints) {
        b.constraints = r.constraints;
        // A factor of 0 blocks an axis and 1 leaves it free; FreezePosition, being 7, blocks all
        // three linear axes.
        auto keep = [&](Constraints f) { return has(r.constraints, f) ? 0.0f : 1.0f; };
        rb.setLinearFactor(btVector3(keep(Constraints::FreezePositionX), keep(Constraints::FreezePositionY),
                                     keep(Constraints::FreezePositionZ)));
        rb.setAngularFactor(btVector3(keep(Constraints::FreezeRotationX), keep(Constraints::FreezeRotationY),
                                      keep(Constraints::FreezeRotationZ)));
        changed = true;
    }
    // Compared at each sync, so a new world gravity or a switched useGravity reaches the body
    // here.
    Vec3 g = (r.useGravity && !b.kinematic) ? gravity : Vec3{};
    b.useGravity = r.useGravity;
    if (g != b.gravityApplied) {
        b.gravityApplied = g;
        rb.setGravity(toBt(g));
        changed = true;
    }
    // A sleeping body would not react to the new values until something woke it.
    if (changed && !b.kinematic && b.inWorld) rb.activate(true);
}

void WorldImpl::placeTriggers(BodyRecord& b) {
    if (b.triggers.empty() || !b.rb) return;
    btTransform pose = b.rb->getWorldTransform();
    for (ColliderRecord* c : b.triggers)
        if (c->inWorld) {
            // The body's shape does not contain its triggers, so their poses and bounding boxes
            // are brought along here.
            c->object->setWorldTransform(pose * c->local);
            world.updateSingleAabb(c->object.get());
        }
}

// Works in two passes. The first checks the colliders, rebuilding those without a body and only
// marking bodies dirty; the second handles the bodies. A body is thus rebuilt once however many of
// its colliders changed.
void WorldImpl::sync() {
    if (structureDirty) resolveAttachments();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderRecord& c = *colliders[i];
        Collider& col = *c.collider;
        const SceneObject* stop = c.body ? &c.body->body->object() : nullptr;
        // A collider on its body's own object moves only with the body.
        std::uint64_t stamp = stop == &col.object() ? c.stamp : chainStamp(&col.object(), stop);
        bool moved = stamp != c.stamp;
        if (moved && !c.body) {
            // Re-parented under a body: attach at the next pass. Only a new
            // chain of parents can have brought one (a body added above is a
            // change of structure already), so a mere move looks for none.
            std::uint64_t parents = parentChain(col.object());
            if (parents != c.parents) {
                c.parents = parents;
                if (bodyAbove(col.object())) structureDirty = true;
            }
        }
        bool reshape = !c.built || col.shape() != c.applied || col.isTrigger != c.appliedTrigger;
        // A scale change anywhere above also shows as a move. Since scale is baked into the shape,
        // it calls for a rebuild; a plain move does not.
        if (moved && !reshape && absLossyScale(col.transform()) != c.appliedScale) reshape = true;
        if (c.body) {
            if (reshape || moved) c.body->dirty = true;
            if (moved && bodyAbove(col.object()) != c.body) structureDirty = true;
        } else if (reshape) {
            rebuildStatic(c);
        } else if (moved) {
            c.stamp = stamp;
            if (c.inWorld) {
                c.object->setWorldTransform(c.worldPose());
                // Static solids rest, so Bullet would not refresh this box and rays would look for
                // the collider in its old place.
                world.updateSingleAabb(c.object.get());
            }
        }
    }
    // The pass above may have found new parents. Colliders that lost their body are built here,
    // since the loop that builds static ones is over.
    if (structureDirty) {
        resolveAttachments();
        for (auto& c : colliders)
            if (!c->body && !c->built) rebuildStatic(*c);
    }
    for (BodyRecord* bp : byDepth) {
        BodyRecord& b = *bp;
        RigidBody& r = *b.body;
        const Transform& t = r.transform();
        if (r.isKinematic != b.kinematic) b.dirty = true;
        unsigned version = t.version();
        std::uint64_t stamp = r.isKinematic ? chainStamp(&r.object()) : chainStamp(r.object().parent());
        // writeBack() and the last sync noted the version, so a different one means that someone
        // else wrote the transform.
        bool ownWrite = version != b.ownVersion;
        if (!b.dirty && (ownWrite || stamp != b.stamp)) {
            for (ColliderRecord* c : b.solids)
                if (absLossyScale(c->collider->transform()) != c->appliedScale) b.dirty = true;
            for (ColliderRecord* c : b.triggers)
                if (absLossyScale(c->collider->transform()) != c->appliedScale) b.dirty = true;
            // The parents moved: a riding body goes with them, another one's pose goes back.
            bool rides = !b.kinematic && r.ridesWithParent;
            if (!b.kinematic && !ownWrite && !rides) b.poseOwed = true;
            // A kinematic body follows any change in its chain of parents or its own transform. A
            // dynamic one follows only a write to its own transform, or its parents when
            // ridesWithParent is set; otherwise the simulated pose stands.
            bool follow = b.kinematic ? stamp != b.stamp : ownWrite || rides;
            if (!b.dirty && follow) {
                btTransform pose = poseOf(t);
                b.rb->setWorldTransform(pose);
                b.rb->setInterpolationWorldTransform(pose);
                b.writtenValid = false;
                if (!b.kinematic) b.rb->activate(true);
                world.updateSingleAabb(b.rb.get());
            }
        }
        b.ownVersion = version;
        b.stamp = stamp;
        if (b.dirty) {
            // Covers the fields and the triggers as well, so the other branch is needed only when
            // the body is kept.
            rebuildBody(b);
        } else {
            applyBodyFields(b, false);
            placeTriggers(b);
        }
    }
}

// Sleeping bodies, and awake ones the step left where they were, keep their transforms untouched.
void WorldImpl::writeBack() {
    for (BodyRecord* b : byDepth) {
        // poseOwed overrides sleep: a sleeping body whose parent moved was carried off with it and
        // must be put back at its simulated pose.
        if (b->kinematic || !b->inWorld || (!b->rb->isActive() && !b->poseOwed)) continue;
        const btTransform& pose = b->rb->getWorldTransform();
        if (!b->poseOwed && b->writtenValid && pose == b->written) continue;
        b->poseOwed = false;
        Transform& t = b->body->transform();
        t.setPositionAndRotation(fromBt(pose.getOrigin()), fromBt(pose.getRotation()));
        // Noting the version after the write keeps the next sync() from taking it for a move and
        // waking the body.
        b->ownVersion = t.version();
        b->written = pose;
        b->writtenValid = true;
    }
}

// Keeps each body's velocity from before the step (the velocity of an impact)
// and damps awake dynamic bodies where Bullet would, before the step adds
// gravity and forces.
void WorldImpl::beforeStep(float dt) {
    for (auto& b : bodies) {
        if (!b->inWorld) {
            b->preStepVelocity = Vec3{};
            continue;
        }
        // inWorld is set only after rb is made, so the pointer can be followed here.
        btRigidBody& rb = *b->rb;
        b->preStepVelocity = fromBt(rb.getLinearVelocity());
        if (b->kinematic || !rb.isActive()) continue;
        if (b->drag > 0) rb.setLinearVelocity(rb.getLinearVelocity() * keptBy(b->drag, dt));
        if (b->angularDrag > 0) rb.setAngularVelocity(rb.getAngularVelocity() * keptBy(b->angularDrag, dt));
    }
}

void WorldImpl::step(float dt) {
    sync();
    beforeStep(dt);
    // With 0 substeps Bullet takes a single step of length dt, without saving up time or
    // interpolating poses.
    world.stepSimulation(dt, 0, dt);
    writeBack();
    findTouching();
    collectPairEvents();
    moveParticles(dt);
    // Events go out after the write-back, so their receivers read transforms that already show
    // this step.
    dispatchPairEvents();
    dispatchParticleHits();
}

} // namespace physics_detail

// ---- the service ----------------------------------------------------------------------

namespace {

// Takes a record out of its list; while events are being dispatched it is kept in `keep`.
template <class R>
void retire(std::vector<std::unique_ptr<R>>& list, R* rec, std::vector<std::unique_ptr<R>>* keep) {
    auto it =
        std::find_if(list.begin(), list.end(), [rec](const std::unique_ptr<R>& r) { return r.get() == rec; });
    // A record not in the list is left alone.
    if (it == list.end()) return;
    // Code in the middle of dispatching may still hold plain pointers to the record, so it must
    // not be freed yet.
    if (keep) keep->push_back(std::move(*it));
    list.erase(it);
}

} // namespace

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<WorldImpl>()) {}

// Cuts the components' pointers back to the world and its records, which are about to go; a later
// remove through a component then finds no record.
PhysicsWorld::~PhysicsWorld() {
    for (auto& c : impl_->colliders) {
        c->collider->world_ = nullptr;
        c->collider->record_ = nullptr;
    }
    for (auto& b : impl_->bodies) {
        b->body->world_ = nullptr;
        b->body->record_ = nullptr;
    }
    for (ParticleSystem* p : impl_->particles)
        p->world_ = nullptr;
}

void PhysicsWorld::onPhysicsStep(float dt) {
    impl_->step(dt);
}

// Forgets contacts and the pressed collider. Colliders and bodies keep their records until they
// are removed.
void PhysicsWorld::onSceneUnloaded() {
    impl_->pairs.clear();
    impl_->pairsStale = true;
    impl_->pressed = {};
}

Vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}
void PhysicsWorld::setGravity(Vec3 g) {
    // Bodies receive it in the next sync(), which also wakes those it affects.
    impl_->gravity = g;
}
void PhysicsWorld::sync() {
    impl_->sync();
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(impl_->bodies.size());
}
int PhysicsWorld::colliderCount() const {
    return static_cast<int>(impl_->colliders.size());
}

// A second add does nothing. The Bullet object is not made here but in the next sync(), so fields
// set in between are taken in.
void PhysicsWorld::add(Collider& c) {
    if (c.record_) return;
    auto rec = std::make_unique<ColliderRecord>();
    rec->collider = &c;
    rec->handle = c.handleAs<Collider>();
    // Serials rise with registration and are shared with bodies, which gives queries a stable
    // order for ties.
    rec->serial = impl_->nextSerial++;
    c.record_ = rec.get();
    c.world_ = this;
    impl_->colliders.push_back(std::move(rec));
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(Collider& c) {
    ColliderRecord* rec = c.record_;
    if (!rec) return;
    WorldImpl& w = *impl_;
    if (BodyRecord* b = rec->body) {
        // The body's shape still refers to the collider's shape, which may be freed below, so the
        // body leaves the world and is rebuilt from what remains.
        w.removeFromWorld(*b);
        b->dirty = true;
        std::erase(b->solids, rec);
        std::erase(b->triggers, rec);
        // Keeps the body's Proxy from naming a record that is going away.
        b->proxy.collider = nullptr;
    }
    w.removeFromWorld(*rec);
    w.dropPairsOf(rec);
    if (w.pressed.get() == &c) w.pressed = {};
    retire(w.colliders, rec, w.dispatching ? &w.retiredColliders : nullptr);
    c.record_ = nullptr;
    c.world_ = nullptr;
}

void PhysicsWorld::add(RigidBody& b) {
    if (b.record_) return;
    auto rec = std::make_unique<BodyRecord>();
    rec->body = &b;
    rec->handle = b.handleAs<RigidBody>();
    rec->serial = impl_->nextSerial++;
    b.record_ = rec.get();
    b.world_ = this;
    impl_->bodies.push_back(std::move(rec));
    impl_->structureDirty = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    BodyRecord* rec = b.record_;
    if (!rec) return;
    WorldImpl& w = *impl_;
    if (rec->inWorld && !rec->kinematic) {
        // Kept on the component, so that a body added again goes on with the velocity it had:
        // removed at 3 along x, it starts again at 3.
        b.pendingVelocity_ = fromBt(rec->rb->getLinearVelocity());
        b.pendingAngularVelocity_ = fromBt(rec->rb->getAngularVelocity());
    }
    w.removeFromWorld(*rec);
    // Its colliders stay registered. The next sync() ties them to a body higher up or builds them
    // as static ones.
    for (auto& c : w.colliders)
        if (c->body == rec) {
            w.removeFromWorld(*c);
            c->object.reset();
            c->body = nullptr;
            c->built = false;
        }
    // byDepth holds plain pointers, so the entry must go before the record can be freed.
    std::erase(w.byDepth, rec);
    retire(w.bodies, rec, w.dispatching ? &w.retiredBodies : nullptr);
    w.structureDirty = true;
    b.record_ = nullptr;
    b.world_ = nullptr;
}

void PhysicsWorld::add(ParticleSystem& p) {
    if (p.world_ == this) return;
    // Seeded only the first time, so a system that is removed and added again continues its random
    // sequence.
    if (!p.seeded_) {
        p.random_.reseed(impl_->nextSeed++);
        p.seeded_ = true;
    }
    p.world_ = this;
    // The list does not own the system; remove() has to take it out before it is destroyed.
    impl_->particles.push_back(&p);
}

void PhysicsWorld::remove(ParticleSystem& p) {
    std::erase(impl_->particles, &p);
    p.world_ = nullptr;
}

} // namespace platform
