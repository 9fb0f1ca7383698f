/*
 * Turns the fields of each 3D collider into a ColliderShape and ties the component to the
 * PhysicsWorld. Loading or copying a sizing field settles fitPending_, onCreate() then fits the
 * shape to the object if the flag still stands, and enabling adds the collider to the world.
 * Disabling and destruction remove it through world_. attachedBody() reads the world's record
 * where there is one, while closestPoint() works from the fields and the transform alone.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/fields.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_internal.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace platform {

using namespace physics_detail;

namespace {

Vec3 absScaleOf(const Transform& t) {
    // Mirroring scales count as positive, so a scale of -2 doubles a size and never turns it
    // negative.
    Vec3 s = t.lossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

float axisOf(Vec3 v, int axis) {
    return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

// `half` must not be negative on any axis, since std::clamp is undefined when the low end lies
// above the high one.
Vec3 clampBox(Vec3 p, Vec3 half) {
    return {std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y),
            std::clamp(p.z, -half.z, half.z)};
}

const Mesh* meshOf(const SceneObject& o) {
    if (auto* f = o.get<MeshFilter>()) return f->mesh;
    return nullptr;
}

// What a box collider added now fits: a plain mesh's bounds, else a skinned
// mesh's blended vertices as they stand, else a sprite's rectangle (no depth).
std::optional<Bounds> shapeBoundsOf(const SceneObject& o) {
    // The first match wins. A skinned renderer without a mesh is passed over, so a sprite on the
    // same object can still be used.
    if (const Mesh* m = meshOf(o)) return m->bounds();
    if (auto* r = o.get<SkinnedMeshRenderer>(); r && r->sharedMesh) return r->localBounds();
    if (auto* r = o.get<SpriteRenderer>(); r && r->sprite) return r->localBounds();
    return std::nullopt;
}

} // namespace

// A field that, once given by a scene file or carried by a copy, keeps the
// collider from fitting itself to the mesh.
template <class T, class F> void Collider::describeFitted(Describe<T>& d, const char* name, F T::*member) {
    d.field(name, member);
    // field() has just appended this entry, so back() must be read before anything else is
    // registered.
    FieldInfo& fi = d.info().fields.back();
    // The original functions are copied out first because the new ones replace them in the same
    // entry and still have to call them.
    auto load = fi.load;
    auto copy = fi.copy;
    fi.load = [load](Component& c, const Json& j, LoadContext& ctx) {
        load(c, j, ctx);
        // One loaded field stops the whole fit: a box given just a center keeps its size of (1, 1,
        // 1).
        static_cast<Collider&>(c).fitPending_ = false;
    };
    fi.copy = [copy](const Component& s, Component& dst, CopyContext& cc) {
        copy(s, dst, cc);
        // The copy takes over the source's state. A source already created has the flag cleared,
        // so its sizes are kept; one still waiting leaves the copy to fit itself.
        static_cast<Collider&>(dst).fitPending_ = static_cast<const Collider&>(s).fitPending_;
    };
}

// ---- the base ---------------------------------------------------------------------------

Collider::~Collider() {
    if (world_) world_->remove(*this);
}

void Collider::describe(Describe<Collider>& d) {
    d.field("isTrigger", &Collider::isTrigger);
}

void Collider::onCreate() {
    if (fitPending_) fitToMesh();
    // Cleared even when nothing was found to fit, so a mesh added later does not resize the
    // collider.
    fitPending_ = false;
}

void Collider::onEnable() {
    Engine::current().service<PhysicsWorld>().add(*this);
}

void Collider::onDisable() {
    // Uses the stored world, so removal needs no current engine.
    if (world_) world_->remove(*this);
}

RigidBody* Collider::attachedBody() const {
    if (record_) {
        // A pending structure change can leave the record's body out of date, so the world is
        // synced before it is read.
        if (world_ && world_->impl().structureDirty) world_->sync();
        return record_->body ? record_->body->body : nullptr;
    }
    // Without a record, the search climbs from the collider's own object. A disabled body is
    // skipped and the climb goes on to the parents.
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (auto* b = o->get<RigidBody>(); b && b->enabled()) return b;
    return nullptr;
}

Vec3 Collider::closestPoint(Vec3 p) const {
    ColliderShape s = shape();
    const Transform& t = transform();
    Vec3 sc = absScaleOf(t);
    Quat rot = t.rotation();
    Vec3 centre = t.position() + rot * scale(s.center, sc);
    // Only position and rotation are undone. Scale goes into the sizes instead, so lengths stay in
    // world units and the nearest point is right under uneven scale.
    Vec3 local = rot.inverse() * (p - centre);
    Vec3 nearest;
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        nearest = clampBox(local, scale(s.size, sc) * 0.5f);
        break;
    case ColliderShape::Kind::Sphere: {
        // A sphere stays round by taking the largest axis: radius 0.5 at scale (1, 2, 3) becomes
        // 1.5.
        float r = s.radius * std::max({sc.x, sc.y, sc.z});
        nearest = local.length() <= r ? local : local.normalized() * r;
        break;
    }
    case ColliderShape::Kind::Capsule: {
        int axis = std::clamp(s.direction, 0, 2);
        float across = axis == 0   ? std::max(sc.y, sc.z)
                       : axis == 1 ? std::max(sc.x, sc.z)
                                   : std::max(sc.x, sc.y);
        float r = s.radius * across;
        // Half the length of the core segment, without the round ends. Radius 0.5 and height 2
        // along y at scale (2, 1, 1) give r = 1 and half = 0, which is a plain sphere.
        float half = std::max(s.height * axisOf(sc, axis) * 0.5f - r, 0.0f);
        Vec3 onAxis{};
        float along = std::clamp(axisOf(local, axis), -half, half);
        (axis == 0 ? onAxis.x : axis == 2 ? onAxis.z : onAxis.y) = along;
        // The capsule is every point within r of the core segment, so the nearest point on that
        // segment settles the answer.
        Vec3 d = local - onAxis;
        nearest = d.length() <= r ? local : onAxis + d.normalized() * r;
        break;
    }
    case ColliderShape::Kind::Mesh: {
        // A mesh is treated as its bounding box here, so the result can lie off the triangles.
        // Without a mesh the box shrinks to the object's position.
        Bounds b = s.mesh ? s.mesh->bounds() : Bounds{{}, {}};
        Vec3 c = scale(b.center, sc);
        nearest = c + clampBox(local - c, scale(b.size, sc) * 0.5f);
        break;
    }
    }
    return centre + rot * nearest;
}

// ---- box --------------------------------------------------------------------------------

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Box;
    s.size = size;
    s.center = center;
    return s;
}

void BoxCollider::fitToMesh() {
    // With nothing to fit, size and center keep their values.
    if (std::optional<Bounds> shape = shapeBoundsOf(object())) {
        Bounds b = *shape;
        size = b.size;
        center = b.center;
    }
}

void BoxCollider::describe(Describe<BoxCollider>& d) {
    d.base<Collider>();
    describeFitted(d, "size", &BoxCollider::size);
    describeFitted(d, "center", &BoxCollider::center);
}

// ---- sphere -----------------------------------------------------------------------------

ColliderShape SphereCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

void SphereCollider::fitToMesh() {
    if (const Mesh* m = meshOf(object())) {
        Bounds b = m->bounds();
        // Half the longest side: bounds of (2, 4, 1) give radius 2.
        radius = std::max({b.size.x, b.size.y, b.size.z}) * 0.5f;
        center = b.center;
    }
}

void SphereCollider::describe(Describe<SphereCollider>& d) {
    d.base<Collider>();
    describeFitted(d, "radius", &SphereCollider::radius);
    describeFitted(d, "center", &SphereCollider::center);
}

// ---- capsule ----------------------------------------------------------------------------

ColliderShape CapsuleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    s.center = center;
    return s;
}

void CapsuleCollider::fitToMesh() {
    if (const Mesh* m = meshOf(object())) {
        Bounds b = m->bounds();
        int axis = std::clamp(direction, 0, 2);
        // The capsule's own axis is zeroed so that the larger of the other two sets the radius.
        // Bounds of (1, 4, 2) along y give radius 1 and height 4.
        Vec3 across = b.size;
        (axis == 0 ? across.x : axis == 2 ? across.z : across.y) = 0;
        radius = std::max({across.x, across.y, across.z}) * 0.5f;
        // Keeps room for both round ends: bounds of (3, 1, 2) along y give radius 1.5 and height
        // 3, not 1.
        height = std::max(axisOf(b.size, axis), 2 * radius);
        center = b.center;
    }
}

void CapsuleCollider::describe(Describe<CapsuleCollider>& d) {
    d.base<Collider>();
    describeFitted(d, "radius", &CapsuleCollider::radius);
    describeFitted(d, "height", &CapsuleCollider::height);
    describeFitted(d, "direction", &CapsuleCollider::direction);
    describeFitted(d, "center", &CapsuleCollider::center);
}

// ---- mesh -------------------------------------------------------------------------------

ColliderShape MeshCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Mesh;
    s.mesh = mesh;
    s.convex = convex;
    return s;
}

void MeshCollider::fitToMesh() {
    // The fields below are registered without describeFitted(), so fitPending_ doesn't show that a
    // mesh was given; this test keeps one that was.
    if (!mesh)
        if (auto* f = object().get<MeshFilter>()) mesh = f->mesh;
}

void MeshCollider::describe(Describe<MeshCollider>& d) {
    d.base<Collider>();
    d.field("mesh", &MeshCollider::mesh);
    d.field("convex", &MeshCollider::convex);
}

} // namespace platform
