// Each kind of tween: where it ends, what it leaves alone, and its one
// completion callback at the update where its time is up.
#include <functional>
#include <string>

#include "platform/render/material.h"
#include "platform/tween/fades.h"
#include "platform/ui/image.h"
#include "tween_fixture.h"

using namespace platform;
using testing_support::expectNear;
using testing_support::expectTurned;

namespace {

// Starts tweens of every kind in the table below on real scene objects, runs a counted number of
// 1/60 s frames and compares the result with values worked out by hand. The fixture supplies a
// moved, turned and scaled chain of parents, so that a tween writing local values where world ones
// are meant, or the reverse, ends in the wrong place. The later tests use objects without a parent
// and look at easing, rotation modes, loops, relative targets and fades.
struct TweenKindsTest : testing_support::TweenFixture {
    // A child of a moved and turned parent, so world and local values differ.
    TweenKindsTest() : parent(object("Parent")), child(object("Child", &parent)) {
        parent.transform().setPosition({10, 0, 0});
        parent.transform().setRotation(Quat::euler(0, 90, 0));
        child.transform().setLocalPosition({1, 2, 3});
        child.transform().setLocalScale({2, 2, 2});
    }
    // The declaration order matters: members are initialised in this order, and child is created
    // under parent. The engine sits in the base class and so exists before both.
    SceneObject& parent;
    SceneObject& child;
};

// One row of the table: start launches the tween and hands back its handle, check looks at the end
// state. world0 is the world position before the start; the moveX, moveY and moveZ rows need it to
// show that the other two axes kept their values.
struct KindCase {
    const char* name;
    std::function<Tween(SceneObject&)> start;
    std::function<void(SceneObject&, Vec3 world0)> check;
};

} // namespace

TEST_F(TweenKindsTest, EachKindEndsAtItsValueAndCompletesOnceWhenItsTimeIsUp) {
    const KindCase cases[] = {
        {"moveTo",
         [](SceneObject& o) {
             return moveTo(o, {4, 5, 6}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().position(), {4, 5, 6});
         }},
        {"moveX", [](SceneObject& o) { return moveX(o, 7, 0.5f); },
         [](SceneObject& o, Vec3 w) {
             expectNear(o.transform().position(), {7, w.y, w.z});
         }},
        {"moveY", [](SceneObject& o) { return moveY(o, 7, 0.5f); },
         [](SceneObject& o, Vec3 w) {
             expectNear(o.transform().position(), {w.x, 7, w.z});
         }},
        {"moveZ", [](SceneObject& o) { return moveZ(o, 7, 0.5f); },
         [](SceneObject& o, Vec3 w) {
             expectNear(o.transform().position(), {w.x, w.y, 7});
         }},
        {"localMoveTo",
         [](SceneObject& o) {
             return localMoveTo(o, {4, 5, 6}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localPosition(), {4, 5, 6});
         }},
        {"localMoveX", [](SceneObject& o) { return localMoveX(o, -8, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localPosition(), {-8, 2, 3});
         }},
        {"localMoveY", [](SceneObject& o) { return localMoveY(o, -8, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localPosition(), {1, -8, 3});
         }},
        {"localMoveZ", [](SceneObject& o) { return localMoveZ(o, -8, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localPosition(), {1, 2, -8});
         }},
        {"rotateTo",
         [](SceneObject& o) {
             // With Parent turned 90 degrees about y, a world rotation of (90, 0, 0) needs a
             // different local one, so storing the target straight into the local rotation would
             // fail.
             return rotateTo(o, {90, 0, 0}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectTurned(o.transform().rotation(), {90, 0, 0});
         }},
        {"localRotateTo",
         [](SceneObject& o) {
             return localRotateTo(o, {0, 0, 50}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectTurned(o.transform().localRotation(), {0, 0, 50});
         }},
        {"scaleTo",
         [](SceneObject& o) {
             // Scale tweens work on the local scale. Child is itself scaled by 2, so the object's
             // overall size is not the number checked here.
             return scaleTo(o, Vec3{0.5f, 1, 1.5f}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localScale(), {0.5f, 1, 1.5f});
         }},
        {"scaleTo uniform", [](SceneObject& o) { return scaleTo(o, 25.0f, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localScale(), {25, 25, 25});
         }},
        {"scaleX", [](SceneObject& o) { return scaleX(o, 3, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localScale(), {3, 2, 2});
         }},
        {"scaleY", [](SceneObject& o) { return scaleY(o, 3, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localScale(), {2, 3, 2});
         }},
        {"scaleZ", [](SceneObject& o) { return scaleZ(o, 3, 0.5f); },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().localScale(), {2, 2, 3});
         }},
        {"path",
         [](SceneObject& o) {
             return moveAlongPath(o, {{10, 0, 0}, {10, 0, 10}}, 0.5f);
         },
         [](SceneObject& o, Vec3) {
             expectNear(o.transform().position(), {10, 0, 10});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh object under Child, two levels deep, so no row inherits the end
        // state of another.
        SceneObject& o = object(c.name, &child);
        // The single-axis rows count on these numbers: localMoveX expects y and z still at 2 and
        // 3, scaleX expects the other two axes still at 2. In world space y is 2 + 2 * 2 = 6, well
        // apart from the local 2.
        o.transform().setLocalPosition({1, 2, 3});
        o.transform().setLocalScale({2, 2, 2});
        Vec3 world0 = o.transform().position();
        int completions = 0;
        // The handle is kept beyond the end of the tween, because active is asked five frames
        // after completion and must then say no.
        Tween t = c.start(o).onComplete([&] { ++completions; });
        // 29 frames are about 0.483 s, one frame short, so a completion that comes early is caught
        // here.
        engine.run(29);
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(t.playing());
        engine.step(); // 30 frames of 1/60 s: 0.5 s
        EXPECT_EQ(completions, 1);
        c.check(o, world0);
        engine.run(5);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.active());
    }
}

TEST_F(TweenKindsTest, DefaultEaseIsOutQuadLinearIsEvenAndBackOvershoots) {
    SceneObject& a = object("A");
    SceneObject& b = object("B");
    SceneObject& c = object("C");
    localMoveX(a, 10, 1);
    localMoveX(b, 10, 1).ease(Ease::Linear);
    localMoveX(c, 10, 1).ease(Ease::OutBack);
    engine.run(36);
    EXPECT_NEAR(a.transform().localPosition().x, 8.4f, 1e-3f); // 1 - (1 - 0.6)^2
    EXPECT_NEAR(b.transform().localPosition().x, 6.0f, 1e-3f);
    // Out-back at 0.6 is about 1.099, so x stands near 10.99, beyond its target of 10.
    EXPECT_GT(c.transform().localPosition().x, 10.5f);
    engine.run(24);
    // Compared exactly: the last update has to land on the target itself, even for an ease that
    // overshoots on the way.
    EXPECT_EQ(c.transform().localPosition().x, 10);
}

TEST_F(TweenKindsTest, FastRotationTakesTheShortWayAndFullTurnTurnsPast360) {
    SceneObject& fast = object("Fast");
    SceneObject& full = object("Full");
    fast.transform().setEulerAngles({0, 1, 0});
    rotateTo(fast, {0, 180, 0}, 1).ease(Ease::Linear); // 179 degrees about y, by way of y = 90.5
    rotateTo(full, {0, 720, 0}, 1, RotateMode::FullTurn).ease(Ease::Linear);
    // 1 + 179 / 4 = 45.75 for the short way, 720 / 4 = 180 for the full turn. These checks during
    // the run matter because at the end a 720 degree turn looks the same as no turn.
    engine.run(15); // a quarter of the way
    expectTurned(fast.transform().rotation(), {0, 45.75f, 0});
    expectTurned(full.transform().rotation(), {0, 180, 0});
    engine.run(15);
    expectTurned(fast.transform().rotation(), {0, 90.5f, 0});
    expectTurned(full.transform().rotation(), {0, 0, 0}); // one full turn done
    engine.run(30);
    expectTurned(fast.transform().rotation(), {0, 180, 0});
    expectTurned(full.transform().rotation(), {0, 0, 0});
}

TEST_F(TweenKindsTest, FullTurnOfAllAxesForthAndBackAsALayerFinishDoes) {
    SceneObject& layer = object("Layer");
    std::vector<Quat> seen;
    // Rotations are recorded at every update, since the layer starts and ends in the same
    // orientation and the end state alone would prove nothing.
    rotateTo(layer, {360, 360, 360}, 1, RotateMode::FullTurn)
        .loops(2, LoopType::Yoyo)
        .ease(Ease::Linear)
        .onUpdate([&] { seen.push_back(layer.transform().rotation()); });
    engine.run(120);
    ASSERT_EQ(seen.size(), 120u);
    // A quarter of the way forth each angle stands at 90 (the shortest way
    // would not move at all: 360, 360, 360 is where it starts); on the way back,
    // a quarter into the second play, at 270.
    expectTurned(seen[14], {90, 90, 90});
    // Index 74 is the 75th update, 15 frames into the way back: 360 - 90 = 270. Index 14 is
    // likewise the 15th update, 15 / 60 * 360 = 90.
    expectTurned(seen[74], {270, 270, 270});
    expectTurned(layer.transform().rotation(), {0, 0, 0});
    EXPECT_FALSE(isTweening(layer));
}

TEST_F(TweenKindsTest, RelativeTweensAddToTheValueAtTheirStart) {
    SceneObject& o = object("Cube");
    o.transform().setLocalPosition({0, 3, 0});
    localMoveY(o, 5, 0.25f).relative();
    o.transform().setLocalPosition({0, 4, 0}); // moved before the tween starts
    // 0.25 s is 15 frames. The start value is read when the tween first runs, not when it is made:
    // 4 + 5 = 9, where the earlier position would have given 8.
    engine.run(15);
    expectNear(o.transform().localPosition(), {0, 9, 0});
}

TEST_F(TweenKindsTest, FadesChangeOnlyAlphaOfImagesMaterialsAndColours) {
    SceneObject& o = object("Img");
    Image& image = o.add<Image>();
    image.color = {0.2f, 0.4f, 0.6f, 1};
    Material material;
    material.color = {1, 0, 0, 0};
    // This colour and the number below belong to no scene object, so they show that a tween can
    // drive a plain value.
    Color free{0, 1, 0, 0.5f};
    float number = 2;
    int done = 0;
    fade(image, 0, 0.5f).onComplete([&] { ++done; });
    fade(material, 1, 0.5f).onComplete([&] { ++done; });
    fadeTo(free, 0.25f, 0.5f).onComplete([&] { ++done; });
    // The lambdas hold number by reference, so the tween must be finished before this test
    // returns; the 30 frames below cover its whole 0.5 s.
    tweenFloat([&] { return number; }, [&](float v) { number = v; }, -4, 0.5f).onComplete([&] { ++done; });
    engine.run(30);
    EXPECT_EQ(done, 4);
    // Red, green and blue are compared exactly, so a fade that rewrote them with even a small
    // rounding error would fail.
    EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(material.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(free, (Color{0, 1, 0, 0.25f}));
    EXPECT_FLOAT_EQ(number, -4);
}
