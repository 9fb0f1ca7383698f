// The machine's drag (a press anywhere, then a glide towards the pointer's
// point inside the box, and the snaps back past each edge), and the
// stand-alone drag_new on a small fixture.
#include "games/breaking/wall_demolition/drag_new.h"
#include "platform/physics/box_collider.h"
#include "platform/tween/tween.h"
#include "wall_demolition_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::kBoxBottom;
using testing_support::kBoxLeft;
using testing_support::kBoxRight;
using testing_support::kBoxTop;
using testing_support::kMachineStart;
using testing_support::WallDemolitionScene;

// The point at `distance` along the main camera's ray through the pixel.
Vec3 alongRay(Vec2 pixel, float distance) {
    return platform::Camera::main()->screenPointToRay({pixel.x, pixel.y, 0}).at(distance);
}

TEST_F(WallDemolitionScene, APressAnywhereThenAMoveInsideTheBoxGlidesTheMachineThere) {
    load();
    Vec3 camera = platform::Camera::main()->transform().position();
    float distance = (kMachineStart - camera).length();
    // Pressed far from the machine, in the lower left corner.
    Vec2 to = pointerFor(-1, 3);
    holdAndMove({60, 60}, to, 0.5f);
    EXPECT_TRUE(drag()->isDragging());
    EXPECT_EQ(count("sound", "machine_S play"), 1u) << "the noise plays once while held";
    Vec3 midway = machineAt();
    EXPECT_LT(midway.x, kMachineStart.x);
    EXPECT_GT(midway.x, -1);

    // Held still, each frame's new 0.7 s glide closes in on the point along
    // the ray, at the machine's own depth.
    engine.runFor(0.5);
    Vec3 p = alongRay(to, distance);
    EXPECT_EQ(drag()->target(), Vec3(p.x, p.y, kMachineStart.z));
    EXPECT_LT((machineAt() - drag()->target()).length(), (midway - drag()->target()).length());
    EXPECT_EQ(machineAt().z, kMachineStart.z);

    // The release stops the noise in its own frame; the last glide ends on the point.
    release();
    EXPECT_FALSE(drag()->isDragging());
    EXPECT_EQ(count("sound", "machine_S stop"), 1u);
    EXPECT_EQ(engine.trace().find("sound", "machine_S stop")[0]->frame, engine.clock().frame);
    engine.runFor(0.7);
    Vec3 left = machineAt();
    EXPECT_NEAR(left.x, p.x, 1e-4f);
    EXPECT_NEAR(left.y, p.y, 1e-4f);
    engine.runFor(1);
    EXPECT_EQ(machineAt(), left);

    // Pressed again anywhere, the drag goes on from the machine's distance as it stands now.
    float again = (left - camera).length();
    Vec2 next = pointerFor(2, 5);
    holdAndMove({1000, 1800}, next, 0.2f);
    release();
    engine.runFor(0.8);
    Vec3 q = alongRay(next, again);
    EXPECT_NEAR(machineAt().x, q.x, 1e-4f);
    EXPECT_NEAR(machineAt().y, q.y, 1e-4f);
    EXPECT_EQ(errors(), "");
}

// The machine set down past one edge, the pointer held past the same edge:
// it goes back to that edge; the top one is set at once.
struct Edge {
    const char* name;
    Vec3 machine; // where it is set down
    Vec2 pointer; // a world point at the machine's depth, outside the box
    bool xAtEdge; // x ends on the edge (else y)
    float edge;
};

TEST_F(WallDemolitionScene, PastEachEdgeTheMachineSnapsBack) {
    const Edge cases[] = {
        {"right", {kBoxRight + 1.5f, 3, 4.5f}, {kBoxRight + 3, 3}, true, kBoxRight},
        {"left", {kBoxLeft - 1.5f, 3, 4.5f}, {kBoxLeft - 3, 4}, true, kBoxLeft},
        {"bottom", {1, kBoxBottom - 1.5f, 4.5f}, {1, kBoxBottom - 3}, false, kBoxBottom},
        {"top", {-1, kBoxTop + 1.5f, 4.5f}, {-1.5f, kBoxTop + 3}, false, kBoxTop},
    };
    for (const Edge& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        machine().transform().setPosition(c.machine);
        Vec3 camera = platform::Camera::main()->transform().position();
        float distance = (c.machine - camera).length();
        Vec2 pixel = pointerFor(c.pointer.x, c.pointer.y);
        Vec3 p = alongRay(pixel, distance);
        engine.input().press(pixel);
        engine.step();
        if (c.edge == kBoxTop) {
            // Set at once, in the press's frame, under the pointer.
            EXPECT_EQ(machineAt(), Vec3(p.x, kBoxTop, c.machine.z));
            continue;
        }
        engine.runFor(0.05);
        Vec3 halfway = machineAt();
        engine.runFor(1);
        Vec3 end = machineAt();
        if (c.xAtEdge) {
            EXPECT_NE(halfway.x, c.machine.x);
            EXPECT_NEAR(end.x, c.edge, 1e-3f);
            EXPECT_NEAR(end.y, p.y, 1e-3f);
        } else {
            EXPECT_NEAR(end.y, c.edge, 1e-3f);
            EXPECT_NEAR(end.x, p.x, 1e-3f);
        }
        EXPECT_EQ(end.z, c.machine.z);
        release();
    }
    EXPECT_EQ(errors(), "");
}

// drag_new on a machine of its own: a camera at (0, 0, -10) and a box of
// x and y from -5 to 5.
struct DragNewTest : ::testing::Test {
    DragNewTest() {
        engine.newScene("Test");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.add<platform::Camera>();
    }
    games::drag_new& place(const char* name, Vec3 at) {
        SceneObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.add<platform::BoxCollider>();
        auto& d = o.add<games::drag_new>();
        d.Xgreater = 5;
        d.posXless = -5;
        d.Ygreater = 5;
        d.Yless = -5;
        return d;
    }
    Vec2 screenOf(Vec3 world) {
        Vec3 s = camera->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    platform::Engine engine;
    platform::Camera* camera = nullptr;
};

TEST_F(DragNewTest, APressOnTheMachineDragsItKeepingItsOffset) {
    games::drag_new& d = place("machine", {1, 1, 0});
    SceneObject& m = d.object();
    // A press beside the machine takes no hold.
    engine.input().press(screenOf({3, 3, 0}));
    engine.step();
    EXPECT_FALSE(d.isDragging());
    engine.input().release();
    engine.step();

    engine.input().press(screenOf({1.3f, 0.8f, 0}));
    engine.step();
    EXPECT_TRUE(d.isDragging());
    EXPECT_TRUE(engine.trace().has("log", "target position :(1.00, 1.00, 0.00)"));
    engine.input().moveTo(screenOf({3.3f, -1.2f, 0}));
    engine.step();
    Vec3 at = m.transform().position();
    EXPECT_NEAR(at.x, 3, 1e-3f);
    EXPECT_NEAR(at.y, -1, 1e-3f);
    EXPECT_NEAR(at.z, 0, 1e-3f);
    engine.input().release();
    engine.step();
    EXPECT_FALSE(d.isDragging());
    engine.input().moveTo(screenOf({-3, -3, 0}));
    engine.step();
    EXPECT_EQ(m.transform().position(), at);
}

TEST_F(DragNewTest, TheMachinePastEachLimitSnapsToItsLine) {
    struct Limit {
        const char* name;
        Vec3 pointer;
        Vec3 end;
    };
    const Limit cases[] = {
        {"right", {6, 0, 0}, {7.5f, 0, 0}},          {"left", {-6, 1, 0}, {-14.4f, 1, 0}},
        {"bottom", {2, -6, 0}, {2, 3.15f, 0}},       {"top", {-2, 6, 0}, {-2, 173.8f, 0}},
        {"top right", {6, 6, 0}, {7.5f, 173.8f, 0}},
    };
    for (const Limit& c : cases) {
        SCOPED_TRACE(c.name);
        engine.newScene("Test");
        SceneObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.add<platform::Camera>();
        games::drag_new& d = place("machine", {0, 0, 0});
        engine.input().press(screenOf({0, 0, 0}));
        engine.step();
        engine.input().moveTo(screenOf(c.pointer));
        engine.step();
        Vec3 at = d.object().transform().position();
        EXPECT_NEAR(at.x, c.end.x, 1e-3f);
        EXPECT_NEAR(at.y, c.end.y, 1e-3f);
        EXPECT_NEAR(at.z, c.end.z, 1e-3f);
        engine.input().release();
        engine.step();
    }
}

TEST_F(DragNewTest, AnObjectOfAnotherNameIsDraggedWithoutSnaps) {
    games::drag_new& d = place("Crate", {0, 0, 0});
    engine.input().press(screenOf({0, 0, 0}));
    engine.step();
    engine.input().moveTo(screenOf({8, -7, 0}));
    engine.step();
    Vec3 at = d.object().transform().position();
    EXPECT_NEAR(at.x, 8, 1e-3f);
    EXPECT_NEAR(at.y, -7, 1e-3f);
    EXPECT_FALSE(platform::isTweening(d.object()));
}

} // namespace
