// The physics drag on a small scene: a camera looking down +z at a body
// without gravity. One physics step a frame, so each move is seen by one.
#include <gtest/gtest.h>

#include "games/popping/candy_sorting/dragable_object.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace {

using namespace platform;

// Every test gets its own engine and scene. The drag sits on the camera's object and the unit box
// stands ten units in front of the eye.
struct DragableObjectTest : ::testing::Test {
    DragableObjectTest() {
        engine.newScene("Test");
        // The expected pull below multiplies by this same 0.02, so the two values must change
        // together.
        engine.setFrameDelta(0.02f);
        SceneObject& eye = engine.createObject("Camera");
        eye.tag = "MainCamera";
        camera = &eye.add<Camera>();
        drag = &eye.add<games::DragableObject>();
        SceneObject& box = engine.createObject("Box");
        box.transform().setPosition({0, 0, 10});
        box.add<BoxCollider>();
        body = &box.add<RigidBody>();
        // With gravity off, a velocity can only come from the drag, which lets the tests compare
        // it with zero or with its earlier value.
        body->useGravity = false;
        engine.step();
    }
    Vec2 pixelOf(Vec3 world) {
        Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    Engine engine;
    Camera* camera = nullptr;
    games::DragableObject* drag = nullptr;
    RigidBody* body = nullptr;
};

TEST_F(DragableObjectTest, TheBodyIsPulledTowardsThePointerAtThePressDistance) {
    Vec2 start = pixelOf({0, 0, 10});
    engine.input().press(start);
    engine.step();
    ASSERT_EQ(drag->selected(), body);
    EXPECT_LT(body->velocity().length(), 1e-4f) << "the pointer has not moved";

    Vec2 moved = start + Vec2{60, -30};
    engine.input().moveTo(moved);
    engine.step();
    // The distance of the press: from the ray's origin (on the near plane) to the box's face.
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast(camera->screenPointToRay({start.x, start.y, 0}), hit));
    // The near face of the box is 10 - 0.5 = 9.5 from the eye, and the ray starts nearClip further
    // on.
    EXPECT_NEAR(hit.distance, 9.5f - camera->nearClip, 1e-3f);
    // Both pixels are projected at the press distance, and the offset between them is multiplied
    // by 500 * 0.02 = 10, so an offset of 0.5 units gives a speed of 5.
    Vec3 expected = (camera->screenToWorldPoint({moved.x, moved.y, hit.distance}) -
                     camera->screenToWorldPoint({start.x, start.y, hit.distance})) *
                    (500 * 0.02f);
    EXPECT_LT(distance(body->velocity(), expected), 1e-3f * expected.length());

    engine.input().release();
    engine.step();
    EXPECT_EQ(drag->selected(), nullptr);
    Vec3 after = body->velocity();
    engine.input().moveTo(start);
    engine.step();
    EXPECT_EQ(body->velocity(), after) << "let go: no more pulls";
}

TEST_F(DragableObjectTest, WithoutACameraOnItsObjectItDoesNothing) {
    SceneObject& other = engine.createObject("Idle");
    auto& idle = other.add<games::DragableObject>();
    // The fixture's own drag would take this press, so it is switched off and only the one without
    // a camera is left.
    drag->setEnabled(false);
    engine.step();
    engine.input().press(pixelOf({0, 0, 10}));
    engine.step();
    engine.input().moveTo(pixelOf({2, 0, 10}));
    engine.run(3);
    EXPECT_EQ(idle.selected(), nullptr);
    EXPECT_LT(body->velocity().length(), 1e-4f);
}

} // namespace
