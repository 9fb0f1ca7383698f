// The 3D world's own records over Bullet. Only the physics sources include this.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics_common.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"

namespace platform::physics_detail {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

struct BodyRecord;
struct ColliderRecord;

// What each Bullet object points back to (its user pointer).
struct Proxy {
    ColliderRecord* collider = nullptr; // the one collider of the object; null for a compound body
    BodyRecord* body = nullptr;         // the body the object moves with
    bool trigger = false;
    bool empty = false; // a body object without solid colliders: never pairs
};

// A shape built for Bullet, with whatever it needs kept alive.
struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
};

struct ColliderRecord {
    Collider* collider = nullptr;
    Handle<Collider> handle;
    unsigned serial = 0;
    bool appliedTrigger = false;
    BodyRecord* body = nullptr; // attached body, resolved at sync
    // Its known pairs where it is the lower serial: WorldImpl::pairs[pairsBegin, pairsEnd),
    // valid while pairsIndexed is the world's pairsIndexed.
    std::uint32_t pairsBegin = 0, pairsEnd = 0;
    std::uint64_t pairsIndexed = 0;
    // Its first pair found this step that was not known (WorldImpl::fresh), in the step freshStep.
    std::uint32_t freshFirst = 0;
    std::uint64_t freshStep = 0;
    ColliderShape applied;
    Vec3 appliedScale{1, 1, 1};
    bool built = false;
    BuiltShape shape;                          // null when the collider has no usable shape
    std::unique_ptr<btCollisionObject> object; // own object: static collider or trigger
    Proxy proxy;
    btTransform local = btTransform::getIdentity(); // pose in its body's frame (or identity)
    std::uint64_t stamp = 0;
    std::uint64_t parents = 0; // a static collider's chain of parents when last looked at for a body
    bool inWorld = false;      // own object added to the Bullet world

    // The collider's world pose, centre offset included (from the transforms).
    btTransform worldPose() const;
};

struct BodyRecord {
    RigidBody* body = nullptr;
    Handle<RigidBody> handle;
    unsigned serial = 0;
    int depth = 0;
    std::unique_ptr<btRigidBody> rb;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<ColliderRecord*> solids;
    std::vector<ColliderRecord*> triggers;
    Proxy proxy;
    bool dirty = true;
    bool inWorld = false;
    // Fields as last applied.
    float mass = 0, drag = -1, angularDrag = -1;
    bool useGravity = false, kinematic = false;
    Constraints constraints = Constraints::None;
    Vec3 gravityApplied;
    unsigned ownVersion = ~0u;
    std::uint64_t stamp = 0; // kinematic: the whole chain; dynamic: the parents only
    Vec3 preStepVelocity;
    bool poseOwed = false; // a parent moved; the body's pose goes back to its transform after the step
    // The pose last written back to the transform; valid until the body is moved from outside a step.
    btTransform written;
    bool writtenValid = false;

    bool isDynamic() const { return !kinematic; }
    ColliderRecord* solidAt(int index) const {
        if (solids.size() == 1) return solids[0];
        return index >= 0 && static_cast<std::size_t>(index) < solids.size()
                   ? solids[static_cast<std::size_t>(index)]
                   : nullptr;
    }
};

// Decides which Bullet objects may meet at all; see PhysicsWorld's event rules.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};
bool mayPair(const Proxy* a, const Proxy* b);

enum class PairKind : std::uint8_t { Contact, Trigger };

// Two colliders touching, kept from step to step in WorldImpl::pairs. `a` has
// the lower serial; the records outlive the pair (removing a collider drops
// its pairs).
struct KnownPair {
    std::uint64_t key = 0; // a's serial in the high half
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    std::uint64_t seen = 0;      // the step that last found it touching
    std::uint32_t points = 0;    // that step's points: WorldImpl::points[points, points + pointCount)
    std::uint32_t nextFresh = 0; // in WorldImpl::fresh: the next new pair of the same `a`, or ~0
    std::uint8_t pointCount = 0;
    PairKind kind = PairKind::Contact;    // as it touches now
    PairKind wasKind = PairKind::Contact; // as it touched before this step
};

enum class PairPhase : std::uint8_t { Enter, Stay, Exit };

// One event of a step, as found before any handler runs. The records of
// colliders and bodies taken out during the dispatch are kept until it ends.
struct PairEvent {
    ColliderRecord* a = nullptr;
    ColliderRecord* b = nullptr;
    BodyRecord* bodyA = nullptr; // the bodies as the step found them
    BodyRecord* bodyB = nullptr;
    Vec3 velocityA, velocityB;
    std::uint32_t points = 0; // in WorldImpl::points
    std::uint8_t pointCount = 0;
    PairPhase phase = PairPhase::Enter;
    PairKind kind = PairKind::Contact;
};

struct WorldImpl {
    WorldImpl();
    ~WorldImpl();

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<ColliderRecord>> colliders; // in the order they joined
    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<BodyRecord*> byDepth; // parents before children, for writing poses back
    std::vector<ParticleSystem*> particles;
    // Touching pairs, sorted by key, and the buffers a step reuses to find and report them.
    std::vector<KnownPair> pairs;      // touching after the last step
    std::vector<KnownPair> fresh;      // found this step and not known before
    std::vector<ContactPoint> points;  // this step's contact points; normals point from b towards a
    std::vector<PairEvent> pairEvents; // this step's events, in key order
    std::uint64_t stepNumber = 0;
    std::uint64_t pairsIndexed = 1; // bumped whenever `pairs` changes; see ColliderRecord::pairsBegin
    bool pairsStale = true;         // the records' ranges need indexing again
    bool dispatching = false;       // records taken out now wait in `retired` until the dispatch ends
    std::vector<std::unique_ptr<ColliderRecord>> retiredColliders;
    std::vector<std::unique_ptr<BodyRecord>> retiredBodies;
    bool structureDirty = true;
    Vec3 gravity{0, -9.81f, 0};
    unsigned nextSerial = 1;
    std::uint64_t nextSeed = 1;

    // Pointer on colliders.
    Handle<Collider> pressed;
    bool pointerTaken = false;

    void sync();
    void resolveAttachments();
    void rebuildBody(BodyRecord& b);
    void rebuildStatic(ColliderRecord& c);
    void removeFromWorld(BodyRecord& b);
    void removeFromWorld(ColliderRecord& c);
    void applyBodyFields(BodyRecord& b, bool force);
    void placeTriggers(BodyRecord& b);
    void writeBack();
    void step(float dt);
    void beforeStep(float dt); // keeps the velocities before the step and applies drag
    // After a step: marks the known pairs touching now (their points in `points`) and
    // gathers the new ones in `fresh`.
    void findTouching();
    KnownPair& touch(ColliderRecord* a, ColliderRecord* b);
    void indexPairs();
    void dropPairsOf(const ColliderRecord* c);
    // Turns the step's findings into pairEvents and brings `pairs` up to date.
    void collectPairEvents();
    void dispatchPairEvents();
    void moveParticles(float dt);
    void dispatchParticleHits();
    // A particle's path over a step, on the layers of the mask: the nearest
    // solid (non-trigger) collider on the segment, or null, and in `triggers`
    // the trigger colliders the segment touches before it (or to its end).
    ColliderRecord* particlePath(Vec3 from, Vec3 to, int layerMask, std::vector<ColliderRecord*>& triggers);
    struct ParticleEvent {
        Handle<Component> system;
        Handle<SceneObject> other;
        bool trigger; // a trigger crossed, else a collider hit
    };
    std::vector<ParticleEvent> particleEvents; // in the order found, each pair once a step

    ColliderRecord* find(const Collider& c) const;
    BodyRecord* bodyAbove(const SceneObject& from) const; // nearest body in the world, on `from` or above
};

BuiltShape buildShape(const ColliderShape& s, Vec3 scale, bool onBody);
// The body's centre-of-mass frame in world space as Bullet holds it.
inline btTransform bodyPose(const BodyRecord& b) {
    return b.rb->getWorldTransform();
}
// Whether an object holds components other than the physics ones (so events to it matter).
bool hasListeners(const SceneObject& o);

} // namespace platform::physics_detail
