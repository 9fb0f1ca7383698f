// The pin dragged: it follows the pointer at its depth inside its box, and
// only a drag past local x -1.8 pulls it, which takes PinDrag off the pin.
#include "games/breaking/grenade/pin_drag.h"
#include "games/breaking/grenade/swipe_detector.h"
#include "grenade_fixture.h"

namespace testing_support {
namespace {

constexpr float kStartX = -0.55f; // the box's right end
constexpr float kHeight = 1.12f;

struct DragCase {
    const char* name;
    Vec3 to;    // the pointer's world point at the pin's depth
    float pinX; // where the pin is left
};

class GrenadeDragTest : public GrenadeScene, public ::testing::WithParamInterface<DragCase> {};

// The swipes are off here: a drag to the right across the pin is a right swipe.
TEST_P(GrenadeDragTest, ADragThatStaysRightOfThePullLeavesThePinInItsBox) {
    const DragCase& c = GetParam();
    load();
    at("GrenadeSceneHandler").need<games::SwipeDetector>().setEnabled(false);
    Vec2 from = onPin();
    engine.input().press(from);
    engine.step();
    moveInSteps(from, screenPoint(c.to), 10);
    engine.input().release();
    engine.run(30);
    Vec3 local = pin().transform().localPosition();
    EXPECT_NEAR(local.x, c.pinX, 0.01f);
    EXPECT_FLOAT_EQ(local.y, kHeight);
    EXPECT_FLOAT_EQ(local.z, 0);
    EXPECT_FALSE(game().pullStarted());
    EXPECT_TRUE(pinColliderOn());
    EXPECT_TRUE(pin().get<games::PinDrag>());
    EXPECT_EQ(pinSounds(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Drags, GrenadeDragTest,
                         ::testing::Values(DragCase{"Left", {-1.2f, kHeight, 0}, -1.2f},
                                           DragCase{"JustShortOfThePull", {-1.75f, kHeight, 0}, -1.75f},
                                           DragCase{"UpAndLeft", {-1.0f, kHeight + 1, 0}, -1.0f},
                                           DragCase{"Right", {1.0f, kHeight, 0}, kStartX}),
                         [](const ::testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(GrenadeScene, ADragPastThePullStartsItAndTakesPinDragOff) {
    load();
    dragPinTo(-2.2f);
    EXPECT_TRUE(game().pullStarted());
    EXPECT_FALSE(pin().get<games::PinDrag>());
    EXPECT_FALSE(pinColliderOn());
    EXPECT_EQ(pinSounds(), 1u);
    EXPECT_EQ(errors(), "");
}

// The grab offset counts twice: pressed right of its middle, the pin jumps
// left by that offset at the first drag step.
TEST_F(GrenadeScene, TheFirstDragStepMovesThePinByTheGrabOffset) {
    load();
    Vec2 grab = onPin({0.3f, 0, 0});
    engine.input().press(grab);
    engine.step();
    engine.input().moveTo(grab + Vec2{0, 1});
    engine.step();
    EXPECT_NEAR(pin().transform().localPosition().x, kStartX - 0.3f, 0.01f);
}

} // namespace
} // namespace testing_support
