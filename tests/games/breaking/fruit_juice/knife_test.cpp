// The swipe's picture: the line while held, the knife that jumps to the
// swipe and retreats with its sound, the hint, the knife's aim; and the
// free drag that no object of the scene carries.
#include <cmath>

#include "fruit_juice_fixture.h"
#include "games/breaking/fruit_juice/blank_drag_3d.h"
#include "games/breaking/fruit_juice/look_mouse.h"
#include "platform/physics/box_collider.h"
#include "platform/render/line_renderer.h"

namespace {

using namespace testing_support;
using platform::Vec3;

// The tests drive the loaded scene with simulated pointer input and read the outcome from
// transforms, components and the engine's trace. Each press, move or release is followed by a
// step, and the checks come after that step. Moves decides whether a press starts a swipe at all,
// so some tests set it by hand before pressing. The last test needs nothing of the game itself: it
// puts its own object into the scene and drags that.
class FruitJuiceKnife : public FruitJuiceScene {};

TEST_F(FruitJuiceKnife, TheLineFollowsAHeldSwipeAndTheKnifeJumpsToItsEndAndRetreats) {
    load();
    auto& line = at("Swipe").need<platform::LineRenderer>();
    SceneObject& knife = at("Knife");
    EXPECT_EQ(line.sortingLayerName, "Foreground");
    EXPECT_TRUE(at("GameCanvas/SwipeHint").activeSelf());

    engine.input().press(onScreen({-2, 4}));
    engine.step();
    EXPECT_FALSE(at("GameCanvas/SwipeHint").activeSelf());
    // The knife is already at the pointer on the press frame, before any movement; the release
    // later finds it at the other end.
    EXPECT_NEAR(distance(knife.transform().position(), Vec3(-2, 4, 0)), 0, 1e-3f);
    engine.input().moveTo(onScreen({2, 3}));
    engine.step();
    EXPECT_TRUE(line.enabled());
    EXPECT_NEAR(distance(line.getPosition(0), Vec3(-2, 4, 0)), 0, 1e-3f);
    EXPECT_NEAR(distance(line.getPosition(1), Vec3(2, 3, 0)), 0, 1e-3f);
    engine.input().release();
    engine.step();
    EXPECT_FALSE(line.enabled());
    EXPECT_NEAR(distance(knife.transform().position(), Vec3(2, 3, 0)), 0, 1e-3f);
    EXPECT_EQ(texts("sound", "Knife play FruitJuiceSlice").size(), 1u);

    // The two runs bracket the wait: 0.2 s after the release frame the knife has not moved, and at
    // 0.45 s the 0.25 s wait is over and the retreat has finished. Only x changes in the retreat;
    // y keeps the 3 of the swipe's end.
    engine.runFor(0.2);
    EXPECT_NEAR(knife.transform().position().x, 2, 1e-3f) << "the retreat waits 0.25 s";
    engine.runFor(0.25);
    EXPECT_NEAR(knife.transform().localPosition().x, -100, 1e-3f);
    EXPECT_NEAR(knife.transform().localPosition().y, 3, 1e-3f);
}

TEST_F(FruitJuiceKnife, WithoutMovesThePressLeavesTheHintAndTheKnifeOnlyRetreats) {
    load();
    game().Moves = 0;
    // A frame passes with Moves at 0 before the press, so the swipe begins in a scene that has
    // already seen the change.
    engine.step();
    swipe({-2, 4}, {2, 3});
    EXPECT_TRUE(at("GameCanvas/SwipeHint").activeSelf());
    EXPECT_FALSE(at("Swipe").need<platform::LineRenderer>().enabled());
    EXPECT_TRUE(texts("sound", "Knife").empty());
    EXPECT_NEAR(at("Knife").transform().position().x, -100, 1e-3f);
}

TEST_F(FruitJuiceKnife, TheKnifeTurnsTowardsThePointerWhileDragging) {
    struct Case {
        platform::Vec2 a, b;
        float angle;
    };
    // The expected angles agree with minus atan2 of a - b, in degrees. With b to the right, a - b
    // is (-0.3, 0), whose atan2 is 180, giving -180; with b above it is (0, -0.3), giving 90.
    // Equal points give 0. The sign at the half turn matters here, since 180 would fail the
    // comparison although it is the same turn.
    for (const Case& c : {Case{{0.5f, 0.5f}, {0.5f, 0.5f}, 0}, Case{{0.5f, 0.5f}, {0.2f, 0.5f}, 0},
                          Case{{0.5f, 0.5f}, {0.8f, 0.5f}, -180}, Case{{0.5f, 0.5f}, {0.5f, 0.8f}, 90},
                          Case{{0.5f, 0.5f}, {0.5f, 0.2f}, -90}})
        EXPECT_NEAR(games::LookMouse::AngleBetweenTwoPoints(c.a, c.b), c.angle, 1e-3f);

    load();
    SceneObject& knife = at("Knife");
    // Compares where two axes end up instead of the quaternions' components, because q and -q are
    // the same rotation. Two matching axes fix the third, and a dot product above 0.9999 allows a
    // little under one degree.
    auto sameTurn = [](platform::Quat a, platform::Quat b) {
        return dot(a * Vec3::right(), b * Vec3::right()) > 0.9999f &&
               dot(a * Vec3::up(), b * Vec3::up()) > 0.9999f;
    };
    // A drag begun without moves leaves it as it is.
    game().Moves = 0;
    engine.step();
    platform::Quat before = knife.transform().rotation();
    swipe({0, 4}, {0, 0});
    EXPECT_TRUE(sameTurn(knife.transform().rotation(), before));

    game().Moves = 5;
    engine.input().press(onScreen({0, 4}));
    engine.step();
    // On the press frame the knife has jumped to the pointer, so the two points coincide, the
    // angle is 0 and the z turn stays at 60.
    EXPECT_TRUE(sameTurn(knife.transform().rotation(), platform::Quat::euler({0, -120, 60})));
    engine.input().moveTo(onScreen({0, 0}));
    engine.step();
    // The pointer straight below the knife: 60 - 90 about z, after -120 about y.
    EXPECT_TRUE(sameTurn(knife.transform().rotation(), platform::Quat::euler({0, -120, -30})));
    engine.input().release();
    engine.step();
    platform::Quat released = knife.transform().rotation();
    // Half a second covers the retreat, which carries the knife far from the pointer; a knife
    // still aiming would change its turn here.
    engine.runFor(0.5);
    EXPECT_TRUE(sameTurn(knife.transform().rotation(), released)) << "no turn once released";
}

TEST_F(FruitJuiceKnife, AFreeDragCarriesItsObjectAtItsDepth) {
    load();
    SceneObject& box = engine.createObject("Crate");
    box.transform().setPosition({2, 5, 0});
    box.add<platform::BoxCollider>();
    auto& drag = box.add<games::BlankDrag3D>();
    engine.step();
    // The press lands 0.2 above the crate's centre, and the drag has to keep that offset: a
    // pointer at (-1, 3.2) leaves the crate at (-1, 3). The logged position is the crate's own,
    // 5.00, not the pressed 5.2.
    engine.input().press(onScreen({2, 5.2f}));
    engine.step();
    EXPECT_TRUE(drag.dragging());
    EXPECT_EQ(texts("log", "target position :(2.00, 5.00, 0.00)").size(), 1u);
    engine.input().moveTo(onScreen({-1, 3.2f}));
    engine.step();
    EXPECT_NEAR(distance(box.transform().position(), Vec3(-1, 3, 0)), 0, 1e-3f);
    engine.input().release();
    engine.step();
    EXPECT_FALSE(drag.dragging());
    EXPECT_EQ(texts("log", "working in up").size(), 1u);
    engine.input().press(onScreen({-3, -5}));
    engine.step();
    EXPECT_FALSE(drag.dragging()) << "a press elsewhere";
}

} // namespace
