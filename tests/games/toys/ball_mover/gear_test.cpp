// The gear turns about its own z axis at 2 degrees a second, whatever rate
// the scene gave it.
#include "ball_mover_fixture.h"
#include "games/toys/ball_mover/gear_rotate.h"

namespace testing_support {
namespace {

TEST_F(BallMoverScene, TheGearTurnsTwoDegreesASecondAboutItsOwnZ) {
    auto& gear = engine.createObject("Fast gear");
    gear.transform().setEulerAngles({30, 40, 0});
    const platform::Quat start = gear.transform().rotation();
    gear.add<games::GearRotate>().speed = 90;
    engine.run(60);
    EXPECT_FLOAT_EQ(gear.need<games::GearRotate>().speed, 2);
    const platform::Quat expected = start * platform::Quat::euler({0, 0, 2});
    EXPECT_NEAR(platform::angleBetween(gear.transform().rotation(), expected), 0, 0.05f);

    // The scene's own gear, as well.
    platform::Quat sceneGear = at("Gear").transform().rotation();
    engine.run(30);
    EXPECT_NEAR(platform::angleBetween(at("Gear").transform().rotation(), sceneGear), 1, 0.02f);
}

} // namespace
} // namespace testing_support
