// The clamped drag on a small table: a camera looking down, the carrier and
// two objects, one of the carrier's name and one of another.
#include <gtest/gtest.h>

#include "games/popping/pair_matching/match_3d_drag.h"
#include "platform/builtins.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/transform.h"

using namespace platform;

namespace {

// Each test gets its own engine with a camera straight above the table. The pointers refer to
// objects that the engine created, and nothing here frees them.
struct Match3DDragTest : ::testing::Test {
    Match3DDragTest() {
        registerPlatformComponents();
        engine.newScene("Table");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 20, -9});
        // A pitch of 90 degrees from y 20 puts objects at y 4 at a depth of 16 units.
        cam.transform().setEulerAngles({90, 0, 0});
        camera = &cam.add<Camera>();
        // The carrier has the same name as the object to be picked, and it gets no collider, so a
        // press can only hit the two placed boxes.
        drag = &engine.createObject("Cube").add<games::Match3DDrag>();
        cube = &placed("Cube", {1, 4, -9});
        ball = &placed("Ball", {-2, 4, -9});
        engine.step();
    }
    SceneObject& placed(const char* name, Vec3 at) {
        SceneObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.add<BoxCollider>();
        return o;
    }
    Vec2 screenOf(Vec3 world) const {
        Vec3 p = camera->worldToScreenPoint(world);
        return {p.x, p.y};
    }
    Vec3 at(const SceneObject& o) const { return o.transform().position(); }

    Engine engine;
    Camera* camera = nullptr;
    games::Match3DDrag* drag = nullptr;
    SceneObject* cube = nullptr;
    SceneObject* ball = nullptr;
};

TEST_F(Match3DDragTest, APressPicksOnlyAnObjectOfTheCarriersName) {
    engine.input().press(screenOf(at(*ball)));
    engine.step();
    EXPECT_FALSE(drag->isMouseDrag);
    engine.input().moveTo(screenOf({0, 4, -5}));
    engine.step();
    EXPECT_EQ(at(*ball), (Vec3{-2, 4, -9}));
    engine.input().release();
    engine.step();
    // No log line at all means that neither the press, the move nor the release was taken as a
    // drag.
    EXPECT_FALSE(engine.trace().has("log"));

    // Ten pixels off the centre still hits the box, and the logged target is the object's own
    // position, not the pressed point.
    engine.input().press(screenOf(at(*cube)) + Vec2{10, 0});
    engine.step();
    EXPECT_TRUE(drag->isMouseDrag);
    EXPECT_EQ(drag->targetObject(), cube);
    EXPECT_TRUE(engine.trace().has("log", "target position :(1.00, 4.00, -9.00)"));
    engine.input().release();
    engine.step();
    EXPECT_FALSE(drag->isMouseDrag);
    EXPECT_EQ(engine.trace().count("log", "working in up"), 1u);
}

TEST_F(Match3DDragTest, TheObjectKeepsItsOffsetFromTheFingerInsideTheClamps) {
    Vec2 press = screenOf(at(*cube)) + Vec2{10, 0};
    engine.input().press(press);
    engine.step();
    struct Case {
        const char* name;
        Vec3 finger; // where the press point goes, at the object's depth
        Vec3 expected;
    };
    // The cases show limits of -4 to 4 in x and -18 to -1 in z. A goal of (7, 4, 2) ends at (4, 4,
    // -1), and y stays at 4.
    const Case cases[] = {
        {"inside", {2, 4, -6}, {2, 4, -6}},
        {"past the right and the front", {7, 4, 2}, {4, 4, -1}},
        {"past the left and the back", {-7, 4, -20}, {-4, 4, -18}},
    };
    // The z of a screen point is its depth, so the object's depth turns the pressed pixel back
    // into a world point level with the object's centre.
    Vec3 pressedAt = camera->screenToWorldPoint({press.x, press.y, camera->worldToScreenPoint(at(*cube)).z});
    Vec3 offset = at(*cube) - pressedAt;
    // One press serves all three cases, so the offset taken at the press must survive a clamped
    // move: the third case starts from the limit that the second one reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the offset away puts the pointer where pointer plus offset equals c.finger, so
        // the expected position is c.finger after clamping.
        engine.input().moveTo(screenOf(c.finger - offset));
        engine.step();
        EXPECT_NEAR(at(*cube).x, c.expected.x, 1e-3);
        EXPECT_NEAR(at(*cube).y, c.expected.y, 1e-3);
        EXPECT_NEAR(at(*cube).z, c.expected.z, 1e-3);
    }
}

} // namespace
