// The rising wobble: up the world's y axis at its speed, swinging along its
// right direction with the game time, while `chk` holds.
#include <cmath>

#include "games/popping/match_figure/for_misle_move.h"
#include "match_figure_fixture.h"
#include "platform/clock.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::MatchFigureScene;

TEST_F(MatchFigureScene, TheMissileRisesAndWobblesAlongItsRightWhileChecked) {
    load();
    SceneObject& missile = engine.createObject("Missile");
    missile.transform().setPosition({2, 1, 3});
    missile.transform().setRotation(platform::Quat::euler(0, 90, 0)); // its right is -z
    auto& move = missile.add<games::ForMisleMove>();
    move.frequency = 4;
    move.magnitude = 0.5f;
    move.speed = 2;
    engine.step(); // its start: the centre is where it stands
    engine.run(30);
    EXPECT_EQ(missile.transform().position(), (Vec3{2, 1, 3})) << "still until checked";

    move.chk = true;
    double began = engine.clock().time;
    for (int i = 0; i < 90; ++i) {
        engine.step();
        float t = static_cast<float>(engine.clock().time);
        float risen = 2 * static_cast<float>(engine.clock().time - began);
        Vec3 right = missile.transform().right();
        Vec3 want = Vec3{2, 1 + risen, 3} + right * (std::sin(t * 4) * 0.5f);
        Vec3 p = missile.transform().position();
        ASSERT_NEAR(p.x, want.x, 1e-3f) << i;
        ASSERT_NEAR(p.y, want.y, 1e-3f) << i;
        ASSERT_NEAR(p.z, want.z, 1e-3f) << i;
    }
    move.chk = false;
    Vec3 stopped = missile.transform().position();
    engine.run(10);
    EXPECT_EQ(missile.transform().position(), stopped);
}

} // namespace
