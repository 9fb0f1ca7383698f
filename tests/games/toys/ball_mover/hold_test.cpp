// The hold buttons: the move a frame by the press frame's time along the
// ball's forward or backward axis, what a release does while the other
// button is held, and the buttons' pressed looks and clicks.
#include "ball_mover_fixture.h"

namespace testing_support {
namespace {

TEST_F(BallMoverScene, EachHeldFrameMovesTheBallByThePressFramesTime) {
    struct Case {
        const char* name;
        bool left, right;
        float yaw;           // the ball's own axes: forward is +z at 0, +x at 90
        platform::Vec3 step; // a held frame's move
    };
    const Case cases[] = {
        {"left alone: forward", true, false, 0, {0, 0, kFrame}},
        {"right alone: back", false, true, 0, {0, 0, -kFrame}},
        {"both: in place", true, true, 0, {}},
        {"left, turned: along its own forward axis", true, false, 90, {kFrame, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        place({0, 0.5f, 0}, c.yaw);
        if (c.left) down(Left);
        if (c.right) down(Right);
        platform::Vec3 from = position();
        engine.run(30);
        platform::Vec3 moved = (position() - from) * (1.0f / 30);
        EXPECT_NEAR(moved.x, c.step.x, 1e-5f);
        EXPECT_NEAR(moved.z, c.step.z, 1e-5f);
        if (c.left) up(Left);
        if (c.right) up(Right);
    }
}

TEST_F(BallMoverScene, TheStepIsTheFrameTimeSampledAtThePress) {
    place({2.5f, 0.5f, 0}); // clear of the obstacle
    platform::Time::setScale(3);
    down(Right); // a frame three times as long
    platform::Time::setScale(1);
    float from = position().z;
    engine.run(30);
    EXPECT_NEAR(position().z - from, -30 * 3 * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(controller().speed, 3 * kFrame);
    up(Right);
}

TEST_F(BallMoverScene, AReleaseStopsTheBallThoughTheOtherButtonIsHeld) {
    down(Left);
    down(Right);
    up(Left);
    EXPECT_TRUE(controller().rightHeld());
    EXPECT_EQ(controller().speed, 0);
    float from = position().z;
    engine.run(30);
    EXPECT_NEAR(position().z, from, 1e-5f);

    // Pressed again, the held button moves it again.
    up(Right);
    down(Right);
    from = position().z;
    engine.run(30);
    EXPECT_NEAR(position().z - from, -30 * kFrame, 1e-4f);
}

TEST_F(BallMoverScene, AButtonShowsItsPressedLookWhileHeldAndClicks) {
    EXPECT_FALSE(pressedLook(Left));
    EXPECT_FALSE(pressedLook(Right));
    down(Left);
    EXPECT_TRUE(pressedLook(Left));
    EXPECT_FALSE(pressedLook(Right));
    EXPECT_EQ(sounds("ClickDown play"), 1);
    down(Right);
    up(Left);
    EXPECT_FALSE(pressedLook(Left));
    EXPECT_TRUE(pressedLook(Right));
    up(Right);
    EXPECT_FALSE(pressedLook(Right));
    EXPECT_EQ(sounds("ClickDown play"), 2);
    EXPECT_EQ(sounds("ClickUp play"), 2);
}

} // namespace
} // namespace testing_support
