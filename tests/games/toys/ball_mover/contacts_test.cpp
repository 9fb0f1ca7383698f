// Contacts: a contact with "Obstacle" raises the count and sounds only from
// 0, so overlapping ones sound once; the end of any contact lets the next one
// sound.
#include "ball_mover_fixture.h"
#include "platform/physics/collider.h"

namespace testing_support {
namespace {

platform::Contact with(platform::SceneObject& other) {
    platform::Contact c;
    c.collider = other.need<platform::Collider>().handleAs<platform::Collider>();
    return c;
}

TEST_F(BallMoverScene, OverlappingObstacleContactsSoundOnceAndAnyEndLetsTheNextSound) {
    const platform::Contact obstacle = with(at("Obstacle"));
    const platform::Contact floor = with(at("Field/Floor"));
    controller().onContactEnter(obstacle);
    controller().onContactEnter(obstacle);
    EXPECT_EQ(controller().contacts(), 2);
    EXPECT_EQ(sounds("BallHitSound play"), 1);

    controller().onContactExit(floor); // the floor's end counts as well
    EXPECT_EQ(controller().contacts(), 0);
    controller().onContactEnter(obstacle);
    EXPECT_EQ(sounds("BallHitSound play"), 2);
    controller().onContactEnter(floor);
    EXPECT_EQ(controller().contacts(), 1) << "only the obstacle counts";
}

TEST_F(BallMoverScene, PushedIntoTheObstacleTheBallHitsItOnce) {
    down(Right);
    ASSERT_TRUE(runUntil([&] { return sounds("BallHitSound play") > 0; }, 3));
    EXPECT_NEAR(position().z, -1, 0.05f) << "against its face";
    engine.run(60);
    EXPECT_EQ(sounds("BallHitSound play"), 1) << "pushing on keeps the one contact";
    EXPECT_GT(position().z, -1.2f) << "held back by the obstacle";
    up(Right);
}

} // namespace
} // namespace testing_support
