// Objects made in play from the built-in meshes: the mesh, a renderer and a
// collider fitted to the mesh, live in the physics world at once.
#include <gtest/gtest.h>

#include <functional>

#include "platform/builtins.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"
#include "platform/primitive_object.h"
#include "platform/render/renderer.h"

using namespace platform;

namespace {

struct PrimitiveObject : ::testing::Test {
    // The component types are registered before the scene and its objects are made.
    PrimitiveObject() {
        registerPlatformComponents();
        engine.newScene("Test");
    }
    Engine engine;
};

TEST_F(PrimitiveObject, EachKindGetsItsMeshARendererAndTheColliderThatFitsIt) {
    struct Case {
        PrimitiveType type;
        const char* name;
        std::function<bool(SceneObject&)> collider;
        Ray ray;
        float surface; // where the ray meets the collider, along its way
    };
    // Each ray starts 20 units from the origin, so the expected distance is 20 less the shape's
    // reach towards it. Sphere and cube reach 0.5, giving 19.5; capsule and cylinder reach 1,
    // giving 19; the flat plane and quad give 20. The quad is met along z, the plane from above.
    const Ray fromAbove{{0, 20, 0}, {0, -1, 0}}, fromFront{{0, 0, -20}, {0, 0, 1}};
    const Case cases[] = {
        {PrimitiveType::Sphere, "Sphere",
         [](SceneObject& o) { return o.get<SphereCollider>() && o.get<SphereCollider>()->radius == 0.5f; },
         fromAbove, 19.5f},
        {PrimitiveType::Capsule, "Capsule",
         [](SceneObject& o) {
             auto* c = o.get<CapsuleCollider>();
             // Direction 1 stands the capsule along y; with a height of 2 its top is at y = 1,
             // where the ray from above meets it.
             return c && c->radius == 0.5f && c->height == 2 && c->direction == 1;
         },
         fromAbove, 19},
        {PrimitiveType::Cylinder, "Cylinder",
         [](SceneObject& o) { return o.get<CapsuleCollider>() != nullptr; }, fromAbove, 19},
        {PrimitiveType::Cube, "Cube",
         [](SceneObject& o) { return o.get<BoxCollider>() && o.get<BoxCollider>()->size == Vec3::one(); },
         fromAbove, 19.5f},
        {PrimitiveType::Plane, "Plane",
         [](SceneObject& o) { return o.get<MeshCollider>() && o.get<MeshCollider>()->mesh; }, fromAbove, 20},
        {PrimitiveType::Quad, "Quad",
         [](SceneObject& o) { return o.get<MeshCollider>() && o.get<MeshCollider>()->mesh; }, fromFront, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& o = createPrimitive(c.type);
        EXPECT_EQ(o.name, c.name);
        // Ends the test here if the filter is absent, since the next line goes through the
        // pointer. The renderer is guarded in the same way.
        ASSERT_TRUE(o.get<MeshFilter>());
        EXPECT_EQ(o.get<MeshFilter>()->mesh, Mesh::primitive(c.name));
        ASSERT_TRUE(o.get<MeshRenderer>());
        EXPECT_EQ(o.get<MeshRenderer>()->sharedMaterial(), nullptr); // the plain look
        EXPECT_TRUE(c.collider(o));
        EXPECT_EQ(o.transform().position(), Vec3{});
        RaycastHit hit;
        // No step has run since the object was made, so the collider must already be known to
        // physics.
        ASSERT_TRUE(Physics::raycast(c.ray, hit, 100));
        EXPECT_EQ(&hit.object(), &o);
        EXPECT_NEAR(hit.distance, c.surface, 0.02f);
        // Destruction waits for the end of a frame, hence the step. Without it this shape would
        // still be at the origin and could catch the next case's ray.
        engine.destroy(o);
        engine.step();
    }
}

TEST_F(PrimitiveObject, UnderAParentItStandsAtItsOriginAndTakesItsScale) {
    SceneObject& parent = engine.createObject("Holder");
    parent.transform().setPosition({3, 0, 0});
    parent.transform().setLocalScale({2, 2, 2});
    // The new object's local placement is zero and its local scale one, so its world position is
    // the parent's, (3, 0, 0), and the parent's scale alone doubles it.
    SceneObject& sphere = createPrimitive(PrimitiveType::Sphere, &parent);
    EXPECT_EQ(sphere.parent(), &parent);
    EXPECT_EQ(sphere.transform().position(), (Vec3{3, 0, 0}));
    EXPECT_EQ(sphere.transform().localScale(), Vec3::one());
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{3, 20, 0}, {0, -1, 0}}, hit, 100));
    EXPECT_NEAR(hit.point.y, 1, 0.02f); // radius 0.5 at scale 2

    // Made under an inactive parent, it joins the world when the parent comes on.
    SceneObject& off = engine.createObject("Off");
    off.transform().setPosition({-3, 0, 0});
    off.setActive(false);
    // Stands at x = -3, well away from the sphere, which spans x from 2 to 4, so the rays below
    // can only meet this cube.
    createPrimitive(PrimitiveType::Cube, &off);
    EXPECT_FALSE(Physics::raycast(Ray{{-3, 20, 0}, {0, -1, 0}}, 100));
    // Activation alone brings the collider in: no step comes between this and the ray.
    off.setActive(true);
    EXPECT_TRUE(Physics::raycast(Ray{{-3, 20, 0}, {0, -1, 0}}, 100));
}

} // namespace
