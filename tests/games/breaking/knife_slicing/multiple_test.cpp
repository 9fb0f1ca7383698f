// The three-object controller on a small scene of its own: three objects a
// unit apart and a knife whose stroke is a one-second local move down.
#include <gtest/gtest.h>

#include "app/components.h"
#include "games/breaking/knife_slicing/mesh_slicer_manager_multiple.h"
#include "platform/engine.h"
#include "platform/tween/tween_animation.h"

namespace {

using games::MeshSlicerManagerMultiple;
using platform::SceneObject;

// Builds its scene in code and drives the controller by calling its press, release and NextPos
// methods directly, with no finger input. The objects start at x 0, 1 and 2 and the knife at y 2.
// SetUp ends with one engine step, so each test body begins after the controller's first frame.
class ThreeObjects : public ::testing::Test {
  protected:
    void SetUp() override {
        app::registerAllComponents();
        engine.newScene("Three");
        for (int i = 0; i < 3; ++i) {
            objects[i] = &engine.createObject("Object " + std::to_string(i));
            objects[i]->transform().setLocalPosition({static_cast<float>(i), 0, 0});
        }
        knife = &engine.createObject("Knife");
        knife->transform().setLocalPosition({0, 2, 0});
        auto& stroke = knife->add<platform::TweenAnimation>();
        stroke.kind = platform::TweenKind::LocalMove;
        stroke.ease = platform::Ease::Linear;
        // The knife has to wait at y 2 until the controller plays the stroke; the second test
        // reads that height before its first press.
        stroke.autoPlay = false;
        auto& c = engine.createObject("Slicer").add<MeshSlicerManagerMultiple>();
        c.currentSliceObject1 = objects[0]->handle();
        c.currentSliceObject2 = objects[1]->handle();
        c.currentSliceObject3 = objects[2]->handle();
        c.knife = knife->handle();
        c.offsetX = -0.5f;
        controller = &c;
        engine.step();
    }
    float x(int i) { return objects[i]->transform().localPosition().x; }
    float knifeY() { return knife->transform().localPosition().y; }

    platform::Engine engine;
    SceneObject* objects[3] = {};
    SceneObject* knife = nullptr;
    MeshSlicerManagerMultiple* controller = nullptr;
};

TEST_F(ThreeObjects, EachStepsByTheOffsetAtStartAndAtEveryNextPos) {
    // Twelve frames let the slide finish. Object 2 goes from 2 to 1.5 here and to 1 after NextPos,
    // so each offset adds to the last stop.
    engine.run(12);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(x(i), i - 0.5f);
    controller->NextPos();
    engine.run(13);
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(x(i), i - 1.0f);
    EXPECT_EQ(engine.trace().count("error"), 0u);
}

TEST_F(ThreeObjects, PressPlaysTheKnifeReleasePausesItAndNextPosRestartsIt) {
    EXPECT_FLOAT_EQ(knifeY(), 2);
    controller->OnMouseDownEvent();
    engine.run(30);
    float halfway = knifeY();
    // Thirty frames are half of the stroke from 2 down to 0, hence about 1.
    EXPECT_NEAR(halfway, 1, 0.05f);
    controller->OnMouseUpEvent();
    engine.run(10);
    EXPECT_EQ(knifeY(), halfway);
    controller->OnMouseDownEvent();
    engine.run(10);
    EXPECT_LT(knifeY(), halfway);
    controller->NextPos();
    engine.step();
    // One frame of a fresh stroke takes off about 0.03, leaving roughly 1.97. A stroke that merely
    // went on would be below 1.
    EXPECT_GT(knifeY(), 1.9f) << "the stroke starts again from the top";
    EXPECT_TRUE(knife->need<platform::TweenAnimation>().tween().playing());
    controller->BendObject(); // does nothing
    EXPECT_EQ(engine.trace().count("error"), 0u);
}

} // namespace
