// Ray casts, overlaps, the single-collider ray test, pointer events on
// colliders through the main camera and the drag at a press's depth.
#include <gtest/gtest.h>

#include <functional>

#include "physics_recorder.h"
#include "platform/camera.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/pointer_drag.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/mesh.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace {

using namespace platform;
using namespace physics_testing;

// Places colliders before a main camera at z -10 that looks along +z, then asks the physics
// queries and the pointer what they hit. Ray casts and overlaps are asked directly and see new or
// changed colliders without a step. Pointer tests go through the engine's input instead: a press,
// move or release is set first and the next engine step delivers it. Those tests aim by projecting
// a world point to the screen, so they hold no pixel positions of their own.
struct Queries : ::testing::Test {
    Engine engine;
    Camera* cam = nullptr;
    Queries() {
        engine.newScene("Test");
        SceneObject& c = engine.createObject("Main Camera");
        c.tag = "MainCamera";
        c.transform().setPosition({0, 0, -10});
        cam = &c.add<Camera>();
    }
    Vec2 screenOf(Vec3 world) {
        Vec3 s = cam->worldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(Queries, RayFromTheCameraThroughAScreenPointHitsTheObjectDrawnThere) {
    box(engine, "Left", {-3, 1, 0}, {1, 1, 1}, Body::None);
    box(engine, "Right", {3, -2, 5}, {1, 1, 1}, Body::Kinematic);
    // Right stands 15 units from the camera and Left 10, so the projection and the ray back have
    // to agree at more than one depth.
    for (auto [name, at] : {std::pair{"Left", Vec3{-3, 1, 0}}, std::pair{"Right", Vec3{3, -2, 5}}}) {
        Vec2 s = screenOf(at);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(cam->screenPointToRay({s.x, s.y, 0}), hit, 100)) << name;
        EXPECT_EQ(hit.object().name, name);
        EXPECT_EQ(hit.transform().object().name, name);
    }
    Vec2 empty = screenOf({0, 4, 0});
    EXPECT_FALSE(Physics::raycast(cam->screenPointToRay({empty.x, empty.y, 0})));
}

TEST_F(Queries, RaycastHonoursDistanceLayersAndHitsTriggers) {
    SceneObject& near = box(engine, "Near", {0, 0, 0}, {1, 1, 1}, Body::None, true);
    SceneObject& far = box(engine, "Far", {0, 0, 10}, {1, 1, 1}, Body::None);
    far.layer = 8;
    Ray ray{{0, 0, -10}, {0, 0, 1}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.object().name, "Near"); // a trigger is hit
    // The near face is at z -0.5, so 9.5 from the ray's start at -10. The limit of 9 further down
    // stops just short of it.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    EXPECT_FALSE(Physics::raycast(ray, hit, 9));
    // With only layer 8 in the mask, the ray passes through Near and reaches Far behind it.
    ASSERT_TRUE(Physics::raycast(ray, hit, kInfinity, Physics::layerMask({8})));
    EXPECT_EQ(hit.object().name, "Far");
    EXPECT_FALSE(Physics::raycast(ray, hit, kInfinity, ~Physics::layerMask({0, 8})));

    auto all = Physics::raycastAll(ray);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object().name, "Near");
    EXPECT_EQ(all[1].object().name, "Far");

    // A switched-off collider is out of the world.
    near.get<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(Physics::raycast(ray, hit));
    EXPECT_EQ(hit.object().name, "Far");
}

TEST_F(Queries, HitHandlesGoEmptyWhenTheColliderIsDestroyed) {
    SceneObject& o = box(engine, "Target", {}, {1, 1, 1}, Body::Dynamic);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{0, 0, -5}, {0, 0, 1}}, hit));
    EXPECT_TRUE(hit.rigidBody);
    engine.destroy(o);
    // The destroyed object is gone once this step has run. The kept hit then reads as empty, and
    // asking it for its object throws.
    engine.step();
    EXPECT_FALSE(hit.collider);
    EXPECT_THROW(hit.object(), MissingObject);
}

TEST_F(Queries, OverlapSphereFindsCollidersTouchingIt) {
    box(engine, "A", {1, 0, 0}, {1, 1, 1}, Body::None);
    box(engine, "B", {2.4f, 0, 0}, {1, 1, 1}, Body::Dynamic);
    box(engine, "C", {5, 0, 0}, {1, 1, 1}, Body::Kinematic, true);
    // Touching is enough. B spans x 1.9 to 2.9, so its near face is within the radius of 2 though
    // its centre is not; C starts at 4.5 and is left out.
    auto found = Physics::overlapSphere({0, 0, 0}, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->object().name, "A");
    EXPECT_EQ(found[1]->object().name, "B");
    EXPECT_EQ(Physics::overlapSphere({5, 0, 0}, 0.1f).size(), 1u); // inside a trigger
    EXPECT_TRUE(Physics::overlapSphere({0, 10, 0}, 1).empty());
}

TEST_F(Queries, SingleColliderRayTestIgnoresEverythingElse) {
    SceneObject& front = box(engine, "Front", {0, 0, 0}, {1, 1, 1}, Body::None);
    SceneObject& back = box(engine, "Back", {0, 0, 5}, {1, 1, 1}, Body::None);
    Ray ray{{0, 0, -10}, {0, 0, 1}};
    RaycastHit hit;
    // Front stands in the ray's way but is not asked. Back's near face is at z 4.5, which is 14.5
    // from the start, so the limit of 10 below misses it.
    ASSERT_TRUE(back.get<BoxCollider>()->raycast(ray, hit, 1e8f));
    EXPECT_EQ(hit.object().name, "Back");
    EXPECT_NEAR(hit.distance, 14.5f, 1e-3f);
    EXPECT_FALSE(back.get<BoxCollider>()->raycast(ray, hit, 10));
    EXPECT_FALSE(front.get<BoxCollider>()->raycast(Ray{{0, 5, -10}, {0, 0, 1}}, hit));
}

TEST_F(Queries, BoxColliderFitsItsMeshAndFollowsScale) {
    Mesh mesh;
    mesh.vertices = {{-1, 0, -0.5f}, {1, 2, 0.5f}};
    SceneObject& o = engine.createObject("Fitted");
    // The mesh has to be set before the collider is added, as the collider takes its size when
    // added. The vertices span 2, 2 and 1, with the middle at y 1.
    o.add<MeshFilter>().mesh = &mesh;
    auto& c = o.add<BoxCollider>();
    EXPECT_EQ(c.size, (Vec3{2, 2, 1}));
    EXPECT_EQ(c.center, (Vec3{0, 1, 0}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 2, 1e-3f);
    // The scale stretches the centre as well as the size: the top goes from 1 + 1 = 2 to 2 + 2 =
    // 4, still below the ray's start at 5.
    o.transform().setLocalScale({1, 2, 1});
    ASSERT_TRUE(Physics::raycast(Ray{{0, 5, 0}, {0, -1, 0}}, hit));
    EXPECT_NEAR(hit.point.y, 4, 1e-3f);
}

// A box collider added at run time fits the shape as it stands then: a skinned
// mesh with its current weights, a sprite's rectangle; a plain mesh wins over both.
TEST_F(Queries, BoxColliderAddedLaterFitsTheCurrentShape) {
    Mesh mesh;
    mesh.vertices = {{-1, -1, -1}, {1, 1, 1}};
    // At full weight the two vertices move towards each other, from y -1 and 1 to -0.2 and 0.2, a
    // height of 0.4. At weight 50 they stand at -0.6 and 0.6, a height of 1.2.
    mesh.blendShapes.push_back({"Fold", {{0, 0.8f, 0}, {0, -0.8f, 0}}});
    SceneObject& folding = engine.createObject("Folding");
    auto& skin = folding.add<SkinnedMeshRenderer>();
    skin.sharedMesh = &mesh;
    skin.setBlendShapeWeight(0, 100);
    auto& folded = folding.add<BoxCollider>();
    EXPECT_NEAR(folded.size.y, 0.4f, 1e-6f);
    EXPECT_EQ(folded.size.x, 2);
    // The fit is made once per collider, so the new weight needs a new one.
    destroy(folded);
    skin.setBlendShapeWeight(0, 50);
    auto& half = folding.add<BoxCollider>();
    EXPECT_NEAR(half.size.y, 1.2f, 1e-6f);
    EXPECT_EQ(half.center, Vec3{});

    Sprite sprite;
    sprite.rect = {0, 0, 300, 100};
    // With the pivot in the corner, the box's centre lies half its size away, at 1.5 and 0.5. The
    // rectangle of 300 by 100 comes out as 3 by 1 units, with no depth.
    sprite.pivot = {0, 0};
    SceneObject& flat = engine.createObject("Flat");
    flat.add<SpriteRenderer>().sprite = &sprite;
    auto& card = flat.add<BoxCollider>();
    EXPECT_EQ(card.size, (Vec3{3, 1, 0}));
    EXPECT_EQ(card.center, (Vec3{1.5f, 0.5f, 0}));

    Mesh plain;
    plain.vertices = {{0, 0, 0}, {4, 4, 4}};
    SceneObject& both = engine.createObject("Both");
    // The sprite is added first, so the mesh does not win by being there earlier; the sprite alone
    // would give 3 by 1 by 0.
    both.add<SpriteRenderer>().sprite = &sprite;
    both.add<MeshFilter>().mesh = &plain;
    EXPECT_EQ(both.add<BoxCollider>().size, (Vec3{4, 4, 4}));

    SceneObject& bare = engine.createObject("Bare");
    bare.add<SkinnedMeshRenderer>();
    EXPECT_EQ(bare.add<BoxCollider>().size, (Vec3{1, 1, 1})) << "no mesh: the default size";
}

// Each shape kind with a centre and the object's scale: where a ray from above meets its top.
TEST_F(Queries, ShapesTakeTheirCentreAndTheObjectsScale) {
    struct ShapeCase {
        const char* name;
        // Called after the object has its position and scale, so the collider is made on an object
        // that is already scaled.
        std::function<void(SceneObject&)> add;
        Vec3 scale;
        // World height of the shape's highest point, with the object itself at y 0.
        float top;
    };
    const ShapeCase cases[] = {
        {"box",
         [](SceneObject& o) {
             // The default box reaches 0.5 above its centre at 1, and the y scale doubles both: (1
             // + 0.5) x 2 = 3.
             o.add<BoxCollider>().center = {0, 1, 0};
         },
         {1, 2, 1},
         3},
        {"sphere",
         [](SceneObject& o) {
             // The radius becomes 0.5 x 3 = 1.5 from the z scale, while the centre stays at 1
             // because y is not scaled: 1 + 1.5 = 2.5.
             auto& c = o.add<SphereCollider>();
             c.radius = 0.5f;
             c.center = {0, 1, 0};
         },
         {1, 1, 3}, // the radius takes the largest scale
         2.5f},
        {"capsule y",
         [](SceneObject& o) {
             // Half the height is 1.5, and the y scale of 2 makes it 3.
             auto& c = o.add<CapsuleCollider>();
             c.height = 3;
         },
         {1, 2, 1},
         3},
        {"capsule x",
         [](SceneObject& o) {
             // Lying along x, the capsule's top is set by its radius alone, which the y scale
             // doubles from 0.25 to 0.5.
             auto& c = o.add<CapsuleCollider>();
             c.direction = 0;
             c.radius = 0.25f;
         },
         {1, 2, 1},
         0.5f},
        {"convex mesh on a body",
         [](SceneObject& o) {
             // The cube reaches 0.5 above its middle, times the y scale of 3.
             auto& c = o.add<MeshCollider>();
             c.mesh = Mesh::primitive("Cube");
             auto& rb = o.add<RigidBody>();
             rb.isKinematic = true;
         },
         {1, 3, 1},
         1.5f},
    };
    float x = 0;
    for (const ShapeCase& c : cases) {
        SceneObject& o = engine.createObject(c.name);
        o.transform().setPosition({x, 0, 0});
        o.transform().setLocalScale(c.scale);
        c.add(o);
        RaycastHit hit;
        ASSERT_TRUE(Physics::raycast(Ray{{x, 20, 0}, {0, -1, 0}}, hit)) << c.name;
        EXPECT_EQ(hit.object().name, c.name);
        EXPECT_NEAR(hit.point.y, c.top, 0.02f) << c.name;
        // Shapes stand 20 apart so that each ray meets only its own.
        x += 20;
    }
}

TEST_F(Queries, StaticMeshColliderUsesTheTriangles) {
    Mesh* plane = Mesh::primitive("Plane");
    ASSERT_NE(plane, nullptr);
    SceneObject& ground = engine.createObject("Ground");
    // The collider is given no mesh of its own; it uses the one from this filter.
    ground.add<MeshFilter>().mesh = plane;
    ground.add<MeshCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(Ray{{2, 3, 2}, {0, -1, 0}}, hit));
    EXPECT_EQ(hit.object().name, "Ground");
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
}

TEST_F(Queries, PointerPressDragAndReleaseGoToTheColliderPressed) {
    SceneObject& pin = box(engine, "Pin", {0, 0, 0}, {1, 1, 1}, Body::None);
    pin.add<EventRecorder>();
    SceneObject& other = box(engine, "Other", {3, 0, 0}, {1, 1, 1}, Body::None);
    other.add<EventRecorder>();
    engine.input().press(screenOf({0, 0, 0}));
    engine.step();
    engine.input().moveTo(screenOf({3, 0, 0})); // over another collider: the drag stays with the pin
    engine.step();
    // The pointer has not moved since the last step, yet a held press sends another drag.
    engine.step();
    engine.input().release();
    engine.step();
    // The list is not filtered by name, so an event sent to Other would show up here too. The step
    // with the release sends no drag.
    EXPECT_EQ(hits(engine), (std::vector<std::string>{"Pin press", "Pin drag", "Pin drag", "Pin release"}));

    // A press on nothing sends nothing.
    engine.trace().clear();
    engine.input().press(screenOf({0, 4, 0}));
    engine.step();
    engine.input().release();
    engine.step();
    EXPECT_TRUE(hits(engine).empty());
}

TEST_F(Queries, PointerEventsSkipDisabledComponentsAndDestroyedObjects) {
    SceneObject& pin = box(engine, "Pin", {0, 0, 0}, {1, 1, 1}, Body::None);
    // The press still takes hold of the pin although its recorder is off and hears nothing. Once
    // switched on, the recorder gets the drag of the next step, without the press it missed.
    pin.add<EventRecorder>().setEnabled(false);
    engine.input().press(screenOf({0, 0, 0}));
    engine.step();
    EXPECT_TRUE(hits(engine).empty());
    pin.get<EventRecorder>()->setEnabled(true);
    engine.step();
    EXPECT_EQ(hits(engine), (std::vector<std::string>{"Pin drag"}));
    engine.destroy(pin);
    engine.input().release();
    engine.step();
    // Unchanged from before: the release had no object left to go to.
    EXPECT_EQ(hits(engine), (std::vector<std::string>{"Pin drag"}));
}

TEST_F(Queries, ADepthDragKeepsThePressOffsetAtThePressDepth) {
    SceneObject& crate = box(engine, "Crate", {2, 1, 5}, {2, 2, 2}, Body::None);
    // A point on the crate's front face (z 4), half a unit off its centre both ways, so the
    // pointer and the object's origin differ.
    Vec2 press = screenOf({2.5f, 1.5f, 4});
    engine.input().press(press);
    engine.step();
    RaycastHit hit;
    ASSERT_EQ(objectUnderPointer(*cam, hit), &crate);
    DepthDrag drag;
    drag.begin(*cam, crate.transform().position());
    // The depth is that of the position given to begin, 5 - (-10) = 15, not that of the face under
    // the pointer, which would be 14.
    EXPECT_NEAR(drag.screenPosition().z, 15, 1e-4f);
    // The pointer has not moved yet, so the object must stay where it is and not jump to the
    // pointer.
    Vec3 start = drag.follow(*cam);
    EXPECT_NEAR(start.x, 2, 1e-4f);
    EXPECT_NEAR(start.y, 1, 1e-4f);
    EXPECT_NEAR(start.z, 5, 1e-4f);

    // The pointer moves on by what a world unit is at that depth: so does the object.
    Vec2 oneRight = screenOf({3, 1, 5}) - screenOf({2, 1, 5});
    engine.input().moveTo(press + oneRight * 2);
    engine.step();
    Vec3 moved = drag.follow(*cam);
    EXPECT_NEAR(moved.x, 4, 1e-3f);
    EXPECT_NEAR(moved.y, 1, 1e-3f);
    EXPECT_NEAR(moved.z, 5, 1e-3f);

    // Nothing has moved the crate itself, as follow only returns a position. It still spans x 1 to
    // 3, well away from this point.
    engine.input().moveTo(screenOf({-4, 4, 5}));
    engine.step();
    EXPECT_EQ(objectUnderPointer(*cam, hit), nullptr);
}

TEST_F(Queries, TheObjectUnderThePointerIsOnTheMasksLayers) {
    SceneObject& crate = box(engine, "Crate", {2, 1, 5}, {2, 2, 2}, Body::None);
    SceneObject& shelf = box(engine, "Shelf", {2, 1, 8}, {2, 2, 2}, Body::None);
    crate.layer = kIgnoreRaycastLayer;
    engine.input().press(screenOf({2, 1, 4}));
    engine.step();
    RaycastHit hit;
    // Without a mask, the crate is found even on the layer that kDefaultRaycastLayers leaves out.
    // With that mask the ray goes on to the shelf behind it.
    EXPECT_EQ(objectUnderPointer(*cam, hit), &crate);
    EXPECT_EQ(objectUnderPointer(*cam, hit, kDefaultRaycastLayers), &shelf);
    shelf.layer = kIgnoreRaycastLayer;
    engine.step();
    EXPECT_EQ(objectUnderPointer(*cam, hit, kDefaultRaycastLayers), nullptr);
}

TEST_F(Queries, TheKeptMainCameraIsLookedUpAgainOnceSwitchedOffOrGone) {
    SceneObject& second = engine.createObject("Second");
    second.tag = "MainCamera";
    Camera& spare = second.add<Camera>();
    MainCameraRef ref;
    EXPECT_EQ(&ref.get(), cam);
    cam->setEnabled(false);
    EXPECT_EQ(&ref.get(), &spare);
    engine.destroy(second);
    engine.step();
    // The first camera is still switched off and the second is gone, so there is none to return
    // and get throws.
    EXPECT_THROW(ref.get(), MissingObject);
    cam->setEnabled(true);
    // The failed lookup is not kept: the next call searches again and finds the camera that is
    // back on.
    EXPECT_EQ(&ref.get(), cam);
}

} // namespace
