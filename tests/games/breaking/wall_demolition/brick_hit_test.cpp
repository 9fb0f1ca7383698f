// Bricks the striking part meets: each one falls, is gone 3 s later and
// fills the bar by Val, once; a full bar wins; after either end nothing
// counts and the machine cannot be dragged.
#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "wall_demolition_fixture.h"

namespace {

using platform::SceneObject;
using testing_support::kDriveOff;
using testing_support::kVal;
using testing_support::WallDemolitionScene;

TEST_F(WallDemolitionScene, AStruckBrickFallsFillsTheBarOnceAndIsGoneThreeSecondsLater) {
    load();
    SceneObject& first = *bricks()[0];
    SceneObject& second = *bricks()[1];
    auto firstLeft = first.handle();

    strike(first);
    EXPECT_EQ(first.tag, "parts");
    EXPECT_TRUE(falling(first));
    EXPECT_EQ(fill(), kVal);
    EXPECT_EQ(count("haptic", "preset light"), 1u);
    EXPECT_EQ(count("sound", "bricks_S play"), 1u);
    EXPECT_TRUE(at("machine/Striker/Dust").need<platform::ParticleSystem>().isPlaying());

    // A second brick while the falling sound still plays: it is not started again.
    strike(second);
    EXPECT_EQ(fill(), 2 * kVal);
    EXPECT_EQ(count("haptic", "preset light"), 2u);
    EXPECT_EQ(count("sound", "bricks_S play"), 1u);

    // A knocked-out brick ("parts") that meets the striking part again counts nothing.
    strike(first);
    EXPECT_EQ(fill(), 2 * kVal);
    EXPECT_EQ(count("haptic", "preset light"), 2u);

    engine.runFor(3 - 9.0 / 60 - 0.05);
    EXPECT_TRUE(firstLeft) << "still there just before 3 s";
    engine.runFor(0.1);
    EXPECT_FALSE(firstLeft);
    EXPECT_EQ(errors(), "");
}

TEST_F(WallDemolitionScene, SweepingUntilTheBarIsFullWinsThreeSecondsLater) {
    load();
    ASSERT_TRUE(sweepUntil([&] { return !striker().winOpen(); })) << "the bar filled to " << fill();
    EXPECT_EQ(fill(), 1);
    EXPECT_GE(count("haptic", "preset light"), 34u) << "34 bricks of 0.03 fill the bar";

    // The win's steps.
    for (SceneObject* brick : bricks())
        EXPECT_FALSE(brick->activeSelf()) << brick->name;
    EXPECT_EQ(drag(), nullptr);
    EXPECT_FALSE(machine().need<platform::BoxCollider>().enabled());
    EXPECT_FALSE(game().startTimer);
    EXPECT_FALSE(at("PlayCanvas").activeSelf());
    EXPECT_EQ(count("sound", "bricks_S stop"), 1u);
    float leftOnTheClock = game().time1[0];

    // A brick in the wall met during the drive-off counts nothing, and the
    // machine drives off whatever the pointer does.
    auto standing = bricks();
    auto wall =
        std::find_if(standing.begin(), standing.end(), [](SceneObject* b) { return b->compareTag("wall"); });
    ASSERT_NE(wall, standing.end()) << "the bar filled before the building was down";
    SceneObject& late = **wall;
    late.setActive(true);
    strike(late);
    EXPECT_EQ(late.tag, "wall");
    EXPECT_FALSE(falling(late));
    holdAndMove(pointerFor(0, 3), pointerFor(-2, 1), 1);
    release();
    EXPECT_EQ(machineAt(), kDriveOff);
    EXPECT_EQ(fill(), 1);
    EXPECT_EQ(game().time1[0], leftOnTheClock) << "the countdown stopped";

    engine.runFor(2.5);
    ASSERT_EQ(wins(), 1u);
    double won = engine.trace().find("sound", "bricks_S stop")[0]->time;
    EXPECT_NEAR(engine.trace().find("event", "ShowMyScreen")[0]->time - won, 3, 1.5 / 60);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    engine.runFor(5);
    EXPECT_EQ(wins(), 1u);
    EXPECT_EQ(losses(), 0u);
    EXPECT_EQ(errors(), "");
}

TEST_F(WallDemolitionScene, AfterTheLossBricksCountNothingAndTheMachineCannotBeDragged) {
    load();
    strike(*bricks()[0]);
    runOutTheClock();
    ASSERT_EQ(losses(), 1u);

    SceneObject& brick = *bricks()[1];
    strike(brick);
    EXPECT_EQ(brick.tag, "wall");
    EXPECT_FALSE(falling(brick));
    EXPECT_EQ(fill(), kVal) << "the bar stays as it is";
    EXPECT_EQ(count("haptic", "preset light"), 1u);

    holdAndMove(pointerFor(3, 3), pointerFor(-3, 5), 1);
    release();
    EXPECT_EQ(machineAt(), kDriveOff);
    engine.runFor(4);
    EXPECT_EQ(wins(), 0u);
    EXPECT_EQ(errors(), "");
}

} // namespace
