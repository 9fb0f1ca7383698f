// Bullet shapes for the collider kinds, with the object's scale baked in.
#include <algorithm>
#include <cmath>

#include "platform/physics/physics_internal.h"
#include "platform/render/mesh.h"

namespace platform::physics_detail {

namespace {

// The least half extent or radius, so that a flat or zero-sized collider still gets a shape with
// some volume.
constexpr float kMinExtent = 1e-4f;
constexpr float kMaxMargin = 0.04f;

float component(Vec3 v, int axis) {
    return axis == 0 ? v.x : axis == 2 ? v.z : v.y;
}

// Bullet takes half sizes: size (2, 1, 0) at scale (1, 3, 1) gives (1, 1.5, 0), and the zero is
// raised to kMinExtent. Negative sizes count by their absolute value.
BuiltShape box(const ColliderShape& s, Vec3 scale) {
    Vec3 half = platform::scale(s.size, scale) * 0.5f;
    half = {std::max(std::fabs(half.x), kMinExtent), std::max(std::fabs(half.y), kMinExtent),
            std::max(std::fabs(half.z), kMinExtent)};
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // The margin lies inside a box's extents; keep it small for thin boxes.
    shape->setMargin(std::min(kMaxMargin, 0.2f * std::min({half.x, half.y, half.z})));
    return {std::move(shape), nullptr};
}

// A sphere cannot be stretched, so the largest scale applies to all of it: radius 0.5 at scale (1,
// 3, 2) becomes 1.5.
BuiltShape sphere(const ColliderShape& s, Vec3 scale) {
    float r = std::fabs(s.radius) * std::max({scale.x, scale.y, scale.z});
    return {std::make_unique<btSphereShape>(std::max(r, kMinExtent)), nullptr};
}

BuiltShape capsule(const ColliderShape& s, Vec3 scale) {
    int axis = std::clamp(s.direction, 0, 2);
    float along = component(scale, axis);
    float across = axis == 0   ? std::max(scale.y, scale.z)
                   : axis == 1 ? std::max(scale.x, scale.z)
                               : std::max(scale.x, scale.y);
    float r = std::max(std::fabs(s.radius) * across, kMinExtent);
    // `height` includes both round ends, while Bullet wants only the straight part between their
    // centres: height 2 with radius 0.5 leaves 1. A height below two radii leaves 0, which is a
    // sphere.
    float cylinder = std::max(std::fabs(s.height) * along - 2 * r, 0.0f);
    std::unique_ptr<btCollisionShape> shape;
    if (axis == 0)
        shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    else if (axis == 2)
        shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    else
        shape = std::make_unique<btCapsuleShape>(r, cylinder);
    return {std::move(shape), nullptr};
}

// Gives an empty result for a mesh without vertices. Bodies get a convex hull even when `convex`
// is off, because Bullet's triangle mesh shape is meant for geometry that does not move.
BuiltShape mesh(const ColliderShape& s, Vec3 scale, bool onBody) {
    const Mesh* m = s.mesh;
    if (!m || m->vertices.empty()) return {};
    if (onBody || s.convex || m->indices.size() < 3) {
        auto hull = std::make_unique<btConvexHullShape>();
        // `false` puts off the bounding box, which is then computed once after the last point.
        for (Vec3 v : m->vertices)
            hull->addPoint(toBt(platform::scale(v, scale)), false);
        hull->recalcLocalAabb();
        if (m->vertices.size() > 32) hull->optimizeConvexHull();
        hull->setMargin(0.01f);
        return {std::move(hull), nullptr};
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    for (std::size_t i = 0; i + 2 < m->indices.size(); i += 3) {
        auto at = [&](std::size_t k) {
            unsigned idx = m->indices[i + k];
            // An index past the vertex list becomes the origin instead of reading outside the
            // list.
            return idx < m->vertices.size() ? toBt(platform::scale(m->vertices[idx], scale))
                                            : btVector3(0, 0, 0);
        };
        triangles->addTriangle(at(0), at(1), at(2), true);
    }
    if (triangles->getNumTriangles() == 0) return {};
    auto shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    // The shape refers to the triangle data without owning it, so both are handed back together
    // and the data must outlive the shape.
    return {std::move(shape), std::move(triangles)};
}

} // namespace

// Callers must check the shape for null before using it.
BuiltShape buildShape(const ColliderShape& s, Vec3 scale, bool onBody) {
    switch (s.kind) {
    case ColliderShape::Kind::Box:
        return box(s, scale);
    case ColliderShape::Kind::Sphere:
        return sphere(s, scale);
    case ColliderShape::Kind::Capsule:
        return capsule(s, scale);
    case ColliderShape::Kind::Mesh:
        return mesh(s, scale, onBody);
    }
    return {};
}

} // namespace platform::physics_detail
