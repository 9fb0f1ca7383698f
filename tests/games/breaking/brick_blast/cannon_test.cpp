// The cannon: each press on the scene fires a ball from the muzzle along +z
// and turns the cannon by the ballistic velocity; points out of its reach
// leave it turned as it was.
#include <cmath>

#include "brick_blast_fixture.h"
#include "games/breaking/brick_blast/ballistic_velocity.h"
#include "platform/vector_text.h"

namespace {

using games::ballisticVelocity;
using platform::Quat;
using platform::SceneObject;
using platform::Vec3;
using testing_support::BrickScene;
using testing_support::near;

// False if a component is NaN or infinite. A NaN compares false with everything, so a plain range
// check could give a misleading answer about it.
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(BallisticVelocity, AimsAlongTheLaunchAngleWithTheSpeedThatCarriesThere) {
    struct Case {
        const char* name;
        Vec3 to;
        std::optional<Vec3> velocity;
    };
    // At 45 degrees the speed for a level distance of 10 is sqrt(10 * 9.81), about 9.90. Dividing
    // by sqrt(2) splits it into equal forward and upward parts of about 7.00.
    const float level = std::sqrt(10 * 9.81f) / std::sqrt(2.0f);
    // The expected values fit speed squared = 9.81 * (d + h), with d the distance along the ground
    // and h the height of the target over the cannon. For 10 away and 4 below that is 9.81 * 6 =
    // 58.86, a speed of 7.67 and parts of 5.4249. A sum of zero gives a zero velocity, and a
    // negative one, such as 10 - 11, gives no value.
    const Case cases[] = {
        {"level, 10 along x", {10, 0, 0}, Vec3{level, level, 0}},
        {"2 above, 10 along z", {0, 2, 10}, Vec3{0, 7.6720f, 7.6720f}},
        {"4 below, 10 along x", {10, -4, 0}, Vec3{5.4249f, 5.4249f, 0}},
        {"as far below as away: no speed", {10, -10, 0}, Vec3{0, 0, 0}},
        {"further below than away", {10, -11, 0}, std::nullopt},
        {"just in front, well below", {1, -2.5f, 0}, std::nullopt},
        {"straight below", {0, -3, 0}, std::nullopt},
        {"straight above: no direction", {0, 5, 0}, Vec3{0, 0, 0}},
        {"the cannon itself", {0, 0, 0}, Vec3{0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto v = ballisticVelocity({0, 0, 0}, c.to, 45, 9.81f);
        // This has to be an ASSERT: it ends the test on a mismatch, so c.velocity is dereferenced
        // below only when it holds a value.
        ASSERT_EQ(v.has_value(), c.velocity.has_value());
        if (v) {
            EXPECT_TRUE(near(*v, *c.velocity)) << platform::vectorText(*v);
        }
    }
    // The cannon's own place only shifts the difference.
    EXPECT_TRUE(near(*ballisticVelocity({3, 1, -2}, {13, 1, -2}, 45, 9.81f), {level, level, 0}));
}

TEST_F(BrickScene, ATapFiresABallFromTheMuzzleAlongZAndTurnsTheCannon) {
    load();
    build();
    engine.trace().clear();
    SceneObject& target = brick(10);
    // The aim goes by the point where the ray meets the scene, which lies on a surface and not at
    // the brick's centre. It is worked out before the tap, along with the positions of cannon and
    // muzzle, since the tap turns the cannon and moves the muzzle with it.
    Vec3 p = rayHit(target.transform().position());
    Vec3 cannon = canon().transform().position();
    Vec3 muzzle = at("Canon/Muzzle").transform().position();
    Vec3 v = *ballisticVelocity(cannon, p, 45, 9.81f);
    tapWorld(target.transform().position());
    EXPECT_EQ(engine.trace().count("haptic", "preset heavy"), 1u);
    EXPECT_EQ(logs("Firing at " + platform::vectorText(p) + " velocity " + platform::vectorText(v)), 1)
        << engine.trace().find("log", "Firing")[0]->text;
    EXPECT_LT(platform::angleBetween(canon().transform().rotation(), Quat::lookRotation(cannon - v)), 0.01f);
    ASSERT_EQ(balls().size(), 1u);
    SceneObject& ball = *balls()[0];
    EXPECT_NEAR(ball.transform().position().x, muzzle.x, 1e-3f)
        << "it left the muzzle as it stood before the turn";
    // Height gets a wider margin than x, as gravity may already have acted on the ball. z is not
    // compared: at 50 units a second the ball covers about 0.83 in one 1/60 s step.
    EXPECT_NEAR(ball.transform().position().y, muzzle.y, 0.1f);
    EXPECT_NEAR(ball.need<platform::RigidBody>().velocity().z, 50, 1) << "world forward, whatever its facing";
    EXPECT_NEAR(ball.need<platform::RigidBody>().velocity().x, 0, 1e-3f);
    EXPECT_LT(platform::angleBetween(ball.transform().rotation(), Quat::lookRotation(p - muzzle)), 5.0f)
        << "it faces the point hit";
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("event", "ShowFinalScreen"); }, 1));
    EXPECT_TRUE(balls().empty() || balls()[0]->destroyRequested());
    EXPECT_EQ(errors(), "");
}

TEST_F(BrickScene, PointsBelowTheCannonOutOfItsReachLeaveItTurnedAsItWasWhileABallStillFlies) {
    struct Case {
        const char* name;
        Vec3 offset; // from the cannon's foot on the ground
    };
    const Case cases[] = {{"just in front", {0, 0, 1}}, {"straight below", {0, 0, 0}}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty map writes no key and just loads the scene afresh, so each case starts with a
        // cannon that no earlier shot has turned.
        reload({});
        build();
        engine.trace().clear();
        Vec3 cannon = canon().transform().position();
        Quat before = canon().transform().rotation();
        tapWorld(Vec3{cannon.x, 0, cannon.z} + c.offset);
        auto lines = engine.trace().find("log", "Firing at");
        ASSERT_EQ(lines.size(), 1u);
        // When ballisticVelocity has no value for the point, the log line shows a zero velocity,
        // and the shot is still fired.
        EXPECT_NE(lines[0]->text.find(" velocity (0.00, 0.00, 0.00)"), std::string::npos) << lines[0]->text;
        EXPECT_EQ(canon().transform().rotation(), before);
        ASSERT_EQ(balls().size(), 1u);
        SceneObject& ball = *balls()[0];
        engine.run(5);
        EXPECT_TRUE(finite(ball.transform().position()));
        EXPECT_GT(ball.need<platform::RigidBody>().velocity().z, 40) << "it flies on";
        // A shot within reach still aims.
        tapWorld(brick(0).transform().position());
        EXPECT_NE(canon().transform().rotation(), before);
        // The muzzle hangs under the cannon, so a NaN in the cannon's rotation would show up in
        // the muzzle's world position.
        EXPECT_TRUE(finite(at("Canon/Muzzle").transform().position()));
        EXPECT_EQ(errors(), "");
    }
}

} // namespace
