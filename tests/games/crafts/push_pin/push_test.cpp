// Placing and pushing: which release moves placing on, presses that push
// nothing, a push paused and resumed, its end and the top view that follows.
#include "platform/standins/touch_drag.h"
#include "push_pin_fixture.h"
#include "shell/object_limit_roller.h"

namespace {

using testing_support::PushPinScene;

// Each pressed frame lowers the value by 0.75 from 40. After 42 steps it is 8.5 and the push goes
// on; after 43 it is 7.75 and the next pressed frame ends it.
constexpr int kPushSteps = 43;

TEST_F(PushPinScene, TheReleaseThatEndsThePinsCountsFirstAndTheNextFixesTheObject) {
    load();
    fillBoard();
    ASSERT_EQ(game().moveDown(), 1);
    // Placing: the drag moves the object and pushes nothing.
    platform::Vec3 before = mainObject().transform().position();
    // The press is stepped before the finger moves, so the drag has a starting point.
    engine.input().press({540, 960});
    engine.step();
    moveInSteps({540, 960}, {700, 1000}, 10);
    EXPECT_FALSE(game().pushing());
    platform::Vec3 moved = mainObject().transform().position();
    EXPECT_GT(moved.x, before.x + 1);
    EXPECT_FLOAT_EQ(moved.y, 40) << "the clamp keeps the object at its height";
    // Leaves only what the release itself causes, so the sound stop checked below cannot come from
    // an earlier moment.
    engine.trace().clear();
    lift();

    EXPECT_EQ(game().moveDown(), 2);
    EXPECT_FALSE(on("GestureInput"));
    // With the drag and the clamp both off, the presses that push later cannot slide the object
    // sideways.
    EXPECT_FALSE(mainObject().need<platform::TouchDragTranslate>().enabled());
    EXPECT_FALSE(mainObject().need<shell::ObjectLimitRoller>().enabled());
    EXPECT_TRUE(engine.trace().has("sound", "Sound stop"));
    EXPECT_TRUE(on("ParentObj/MainObject/MovPoint")) << "the hint stays until the first push";
    EXPECT_EQ(errors(), "");
}

TEST_F(PushPinScene, APausedPushEndsOnTheFirstPressedFrameAfter43Steps) {
    load();
    fillBoard();
    placeObject();
    ASSERT_EQ(game().moveDown(), 2);
    engine.trace().clear();
    // Three holds of 10 frames, each a release after it: 30 steps.
    for (int pause = 0; pause < 3; ++pause) {
        // hold() adds a frame for the release, and that frame pushes nothing, so three holds make
        // exactly 30 steps.
        hold(10);
        EXPECT_FALSE(game().pushing());
        engine.run(5);
    }
    EXPECT_FLOAT_EQ(game().movVal(), 40 - 30 * 0.75f);
    // The object trails the value by one step, as a step places it first and lowers the value
    // afterwards: the value is 17.5 here and the height 18.25.
    EXPECT_FLOAT_EQ(mainObject().transform().localPosition().y, 40 - 29 * 0.75f);
    EXPECT_FALSE(on("ParentObj/MainObject/MovPoint"));
    EXPECT_EQ(engine.trace().count("haptic"), 0u);

    // The finger stays down from here past the end of the push, so the end is seen to come from a
    // pressed frame and not from a release.
    engine.input().press({540, 960});
    for (int step = 31; step <= kPushSteps; ++step) {
        engine.step();
        ASSERT_EQ(game().moveDown(), 2) << "ended at step " << step;
    }
    EXPECT_FLOAT_EQ(mainObject().transform().localPosition().y, 8.5f);
    // None came in the first 30 steps, so all ten belong to the last 13.
    EXPECT_EQ(engine.trace().count("haptic", "preset light"), 10u);
    EXPECT_EQ(engine.trace().count("haptic"), 10u);
    // The 44th pressed frame only ends the push: the height stays at 8.5.
    engine.step();
    EXPECT_EQ(game().moveDown(), 3);
    EXPECT_FALSE(game().forTap());
    EXPECT_FALSE(on("ParentObj/Point"));
    EXPECT_TRUE(engine.trace().has("sound", "Sound stop"));
    EXPECT_FLOAT_EQ(mainObject().transform().localPosition().y, 8.5f);
    lift();

    // Done: presses move nothing; the win and the top view come 1 s later.
    hold(10);
    EXPECT_FLOAT_EQ(mainObject().transform().localPosition().y, 8.5f);
    EXPECT_EQ(engine.trace().count("haptic"), 10u);
    EXPECT_FALSE(engine.trace().has("event"));
    // The lift and the hold took 12 frames, 0.2 s, so this wait reaches about 1.1 s after the end,
    // just past the 1 s delay.
    engine.runFor(0.9);
    EXPECT_TRUE(engine.trace().has("event", "ShowMyScreen"));
    EXPECT_TRUE(on("UiCanvas/Win"));
    engine.runFor(1.1);
    platform::Transform& cam = at("MainCam").transform();
    EXPECT_NEAR((cam.localPosition() - platform::Vec3{0, 142, 4.7f}).length(), 0, 1e-3f);
    // Comparing where the forward axis points avoids the two signs a quaternion can have for one
    // turn; a roll about the view line would go unnoticed.
    EXPECT_NEAR((cam.rotation() * platform::Vec3{0, 0, 1} - platform::Vec3{0, -1, 0}).length(), 0, 1e-3f)
        << "the camera looks straight down";
    platform::Transform& board = at("ParentObj").transform();
    EXPECT_NEAR((board.rotation() * platform::Vec3{0, 1, 0} - platform::Vec3{0, -1, 0}).length(), 0, 1e-3f)
        << "the board is upside down";
    EXPECT_NEAR(board.localPosition().y, 30, 1e-3f) << "the board's own tween played";
    EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    EXPECT_EQ(errors(), "");
}

} // namespace
