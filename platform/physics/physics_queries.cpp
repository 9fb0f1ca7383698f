// Ray casts, overlaps and single-collider ray tests over the 3D world.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/physics/physics_internal.h"

namespace platform {

using namespace physics_detail;

namespace {

// Rays and sweeps longer than this are cut to it (Bullet works in floats).
constexpr float kLongestRay = 10000;

// Infinite and NaN distances become the longest ray, as does any finite one above it: 25000 gives
// 10000, while 50 stays 50. A negative value would pass through, so the casts turn it away before
// calling this.
float reach(float maxDistance) {
    return std::isfinite(maxDistance) ? std::min(maxDistance, kLongestRay) : kLongestRay;
}

// Each Bullet object's user pointer holds a Proxy. When it names a collider, that is the answer. A
// body with several solids names none, and the child index that Bullet reports in m_triangleIndex
// picks the solid; without shape info, -1 is passed. Null means the hit belongs to no collider and
// is to be ignored.
ColliderRecord* colliderOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    auto* p = static_cast<const Proxy*>(o->getUserPointer());
    if (!p) return nullptr;
    if (p->collider) return p->collider;
    return p->body ? p->body->solidAt(info ? info->m_triangleIndex : -1) : nullptr;
}

// The layer is read from the object at each test, so changing it needs no rebuild. layerBit()
// gives 0 outside 0 to 31, so a collider on such a layer matches no mask, not even kAllLayers.
bool onLayers(const ColliderRecord* c, int layerMask) {
    return (layerBit(c->collider->object().layer) & layerMask) != 0;
}

// `fraction` runs from 0 at the start of the ray to 1 at its end, and `normal` is in world space.
// Triggers noted on the side carry no normal, since only their order along the ray is used.
struct RayHitRecord {
    ColliderRecord* collider = nullptr;
    btScalar fraction = 1;
    btVector3 normal;
};

// Keeps the nearest hit, or the nearest hit of every collider.
struct RayCallback : btCollisionWorld::RayResultCallback {
    int layerMask = kAllLayers;
    bool skipTriggers = false;
    // In this mode m_closestHitFraction stays at its start value, so Bullet never cuts the ray
    // short at a near collider and the farther ones are still reported.
    bool all = false;
    // With skipTriggers: where the triggers skipped are noted, when set.
    std::vector<ColliderRecord*>* triggers = nullptr;
    RayHitRecord nearest;
    std::vector<RayHitRecord> hits;
    std::vector<RayHitRecord> triggerHits;

    // Bullet calls this for each hit, in no order of distance. The returned fraction limits how
    // far it goes on looking, so a hit that is passed over returns the limit unchanged and does
    // not hide what lies behind it.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderRecord* c = colliderOf(r.m_collisionObject, r.m_localShapeInfo);
        if (!c || !onLayers(c, layerMask)) return m_closestHitFraction;
        if (skipTriggers && c->appliedTrigger) {
            if (!triggers) return m_closestHitFraction;
            // A trigger may be reported more than once. It is noted once with its smallest
            // fraction: hits at 0.6 and then 0.4 leave 0.4.
            auto it = std::find_if(triggerHits.begin(), triggerHits.end(),
                                   [&](const RayHitRecord& h) { return h.collider == c; });
            if (it == triggerHits.end())
                triggerHits.push_back({c, r.m_hitFraction, {}});
            else
                it->fraction = std::min(it->fraction, r.m_hitFraction);
            return m_closestHitFraction;
        }
        // A local normal is turned by the object's rotation alone; being a direction, it takes no
        // translation.
        btVector3 normal = normalInWorldSpace
                               ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all) {
            auto it = std::find_if(hits.begin(), hits.end(),
                                   [&](const RayHitRecord& h) { return h.collider == c; });
            if (it == hits.end())
                hits.push_back({c, r.m_hitFraction, normal});
            else if (r.m_hitFraction < it->fraction)
                *it = {c, r.m_hitFraction, normal};
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        // The comparison is strict, so of two hits at the same fraction the one reported first
        // stays.
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            nearest = {c, r.m_hitFraction, normal};
        }
        return m_closestHitFraction;
    }
};

// `from` and `to` must be the ends the ray was cast with, because the fraction is relative to
// them: 0.25 on a ray 10 long gives distance 2.5. Without a body, hit.rigidBody stays empty.
RaycastHit hitFrom(const RayHitRecord& h, Vec3 from, Vec3 to) {
    RaycastHit hit;
    hit.collider = h.collider->handle;
    if (h.collider->body) hit.rigidBody = h.collider->body->handle;
    float length = (to - from).length();
    hit.distance = static_cast<float>(h.fraction) * length;
    hit.point = lerp(from, to, static_cast<float>(h.fraction));
    hit.normal = fromBt(h.normal).normalized();
    return hit;
}

// Looked up at each call instead of being kept, so the static facade follows whichever engine is
// current.
PhysicsWorld& world() {
    return Engine::current().service<PhysicsWorld>();
}

} // namespace

namespace physics_detail {

// Returns the nearest solid on the path, or null, and appends the triggers crossed before it. It
// does not call sync(), so it sees the poses already in the Bullet world, and it does not clear
// `triggers` first.
ColliderRecord* WorldImpl::particlePath(Vec3 from, Vec3 to, int layerMask,
                                        std::vector<ColliderRecord*>& triggers) {
    RayCallback cb;
    cb.layerMask = layerMask;
    cb.skipTriggers = true;
    cb.triggers = &triggers;
    world.rayTest(toBt(from), toBt(to), cb);
    // Triggers met before the nearest solid was known may lie beyond it.
    std::erase_if(cb.triggerHits,
                  [&](const RayHitRecord& h) { return h.fraction > cb.m_closestHitFraction; });
    // With a solid at 0.5, a trigger at 0.3 is still here and one at 0.7 is gone. The rest are put
    // in the order they are met; at equal fractions the collider registered first comes first.
    std::stable_sort(cb.triggerHits.begin(), cb.triggerHits.end(),
                     [](const RayHitRecord& a, const RayHitRecord& b) {
                         return a.fraction != b.fraction ? a.fraction < b.fraction
                                                         : a.collider->serial < b.collider->serial;
                     });
    for (auto& h : cb.triggerHits)
        triggers.push_back(h.collider);
    return cb.nearest.collider;
}

} // namespace physics_detail

// `hit` is cleared before anything else, so a miss never leaves an earlier result in it. Triggers
// count as hits here.
bool PhysicsWorld::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    hit = {};
    if (maxDistance < 0) return false;
    // Brings in transforms and fields changed since the last step; without it the ray would test
    // old poses.
    impl_->sync();
    // Normalizing makes maxDistance a length in world units, whatever the length of the given
    // direction.
    Vec3 from = ray.origin, to = ray.origin + ray.direction.normalized() * reach(maxDistance);
    RayCallback cb;
    cb.layerMask = layerMask;
    impl_->world.rayTest(toBt(from), toBt(to), cb);
    if (!cb.nearest.collider) return false;
    hit = hitFrom(cb.nearest, from, to);
    return true;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    if (maxDistance < 0) return {};
    impl_->sync();
    Vec3 from = ray.origin, to = ray.origin + ray.direction.normalized() * reach(maxDistance);
    RayCallback cb;
    cb.layerMask = layerMask;
    cb.all = true;
    impl_->world.rayTest(toBt(from), toBt(to), cb);
    // Hits were gathered in Bullet's order, so they are sorted by distance here, with the serial
    // settling ties to keep the result repeatable.
    std::stable_sort(cb.hits.begin(), cb.hits.end(), [](const RayHitRecord& a, const RayHitRecord& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->serial < b.collider->serial;
    });
    std::vector<RaycastHit> out;
    for (auto& h : cb.hits)
        out.push_back(hitFrom(h, from, to));
    return out;
}

// Runs a contact test with a temporary sphere that is never added to the world. Each collider
// touched is returned once, in order of registration.
std::vector<Collider*> PhysicsWorld::overlapSphere(Vec3 center, float radius, int layerMask) {
    impl_->sync();
    // A zero or negative radius still tests a tiny sphere.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    struct Callback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        int layerMask = kAllLayers;
        std::vector<ColliderRecord*> found;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                                 const btCollisionObjectWrapper* w1, int, int index1) override {
            // Bullet may pass the probe on either side; the other side's object and its child
            // index must be taken together.
            bool probeFirst = w0->getCollisionObject() == probe;
            const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
            auto* p = static_cast<const Proxy*>(other->getUserPointer());
            // A body without solids carries a placeholder shape, which must not count as an
            // overlap.
            if (!p || p->empty) return 0;
            ColliderRecord* c = p->collider ? p->collider : p->body->solidAt(probeFirst ? index1 : index0);
            // A positive distance is a gap: a point at 0.01 is near but not touching. One collider
            // can yield several points, hence the search before adding.
            if (c && onLayers(c, layerMask) && cp.getDistance() <= 0 &&
                std::find(found.begin(), found.end(), c) == found.end())
                found.push_back(c);
            return 0;
        }
    } cb;
    cb.probe = &probe;
    cb.layerMask = layerMask;
    impl_->world.contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
    std::vector<Collider*> out;
    for (ColliderRecord* c : cb.found)
        out.push_back(c->collider);
    return out;
}

// Tests the ray against this one collider, through a temporary object that stands outside the
// world, so nothing else can block it.
bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    hit = {};
    if (!world_ || !record_ || maxDistance < 0) return false;
    world_->sync();
    ColliderRecord* c = record_;
    if (!c || !c->shape.shape) return false;
    // On a body, the pose follows the simulated body and the collider's place on it; otherwise it
    // comes from the transform.
    btTransform pose = c->body && c->body->rb ? c->body->rb->getWorldTransform() * c->local : c->worldPose();
    Vec3 from = ray.origin, to = ray.origin + ray.direction.normalized() * reach(maxDistance);
    btCollisionObject probe;
    probe.setCollisionShape(c->shape.shape.get());
    probe.setWorldTransform(pose);
    // RayCallback drops hits whose object has no Proxy. This one names the collider directly, so
    // no child index is needed, and it only has to last through rayTestSingle().
    Proxy proxy{c, nullptr, c->appliedTrigger, false};
    probe.setUserPointer(&proxy);
    RayCallback cb;
    btTransform a(btQuaternion::getIdentity(), toBt(from)), b(btQuaternion::getIdentity(), toBt(to));
    btCollisionWorld::rayTestSingle(a, b, &probe, c->shape.shape.get(), pose, cb);
    if (!cb.nearest.collider) return false;
    hit = hitFrom(cb.nearest, from, to);
    return true;
}

// ---- the static facade ------------------------------------------------------------------

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    return world().raycast(ray, hit, maxDistance, layerMask);
}
bool Physics::raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return world().raycast(Ray{origin, direction.normalized()}, hit, maxDistance, layerMask);
}
bool Physics::raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return world().raycast(ray, hit, maxDistance, layerMask);
}
std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, int layerMask) {
    return world().raycastAll(ray, maxDistance, layerMask);
}
std::vector<Collider*> Physics::overlapSphere(Vec3 center, float radius, int layerMask) {
    return world().overlapSphere(center, radius, layerMask);
}
Vec3 Physics::gravity() {
    return world().gravity();
}
void Physics::setGravity(Vec3 g) {
    world().setGravity(g);
}

SceneObject& RaycastHit::object() const {
    return collider->object();
}
// If the body is gone since the cast, its handle gives null and the collider's transform is used
// instead.
Transform& RaycastHit::transform() const {
    if (RigidBody* b = rigidBody.get()) return b->transform();
    return collider->transform();
}
SceneObject& Contact::object() const {
    return collider->object();
}
Transform& Contact::transform() const {
    if (RigidBody* b = rigidBody.get()) return b->transform();
    return collider->transform();
}
// The limit is pointCount, not the array's four slots: with two points, point(2) throws although
// the slot exists. Negative indices throw too.
const ContactPoint& Contact::point(int i) const {
    if (i < 0 || i >= pointCount) throw MissingObject("contact point " + std::to_string(i) + " past the end");
    return points[static_cast<std::size_t>(i)];
}

} // namespace platform
