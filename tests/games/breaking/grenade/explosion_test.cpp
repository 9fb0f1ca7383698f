// The pull and the explosion: the pin out in two half-second slides with the
// cap turned and thrown off, then the body swapped for its fragments at once,
// the fragments let fall 0.15 s later with the particles and the camera's
// shake, and the scene again in the next colour 3 s after that.
#include "games/breaking/grenade/pin_drag.h"
#include "games/breaking/grenade/shake.h"
#include "grenade_fixture.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/rigid_body.h"

namespace testing_support {
namespace {

class GrenadeExplosionTest : public GrenadeScene {
  protected:
    // Pulls the pin by a swipe and runs until the explosion's sound.
    void pullAndRunToTheExplosion() {
        swipe(onPin(), {40, 0});
        ASSERT_TRUE(game().pullStarted());
        ASSERT_TRUE(runUntil([&] { return explosions() == 1; }, 1.5));
    }
    bool kinematic(int k) { return piece(k).need<platform::RigidBody>().isKinematic; }
};

TEST_F(GrenadeExplosionTest, ThePinSlidesOutAndTheCapTurnsAndFliesOff) {
    load();
    swipe(onPin(), {40, 0});
    engine.run(27); // the first slide's end
    EXPECT_NEAR(pin().transform().localPosition().x, -5, 0.05f);
    engine.run(35);
    EXPECT_NEAR(pin().transform().localPosition().x, -15, 0.05f);
    EXPECT_NEAR(at("Grenade/Cap").transform().localEulerAngles().z, 50, 0.1f);
    engine.run(32);
    EXPECT_NEAR(at("Grenade/Cap").transform().localPosition().x, 20, 0.05f);
}

TEST_F(GrenadeExplosionTest, TheBodyGivesWayToFragmentsThatFallAQuarterOfASecondLater) {
    load();
    pullAndRunToTheExplosion();
    long exploded = engine.clock().frame;
    EXPECT_FALSE(at("Grenade/Body").activeSelf());
    EXPECT_TRUE(at("Grenade/Frag").activeSelf());
    EXPECT_TRUE(at("Grenade/Frag/Smoke Green").activeInHierarchy());
    for (int k = 0; k < kPieces; ++k)
        EXPECT_TRUE(kinematic(k)) << k;

    ASSERT_TRUE(runUntil([&] { return !kinematic(0); }, 0.5));
    EXPECT_NEAR(static_cast<double>(engine.clock().frame - exploded) / 60, 0.15, 1.5 / 60);
    std::vector<float> heights;
    for (int k = 0; k < kPieces; ++k) {
        EXPECT_FALSE(kinematic(k)) << k;
        heights.push_back(piece(k).transform().position().y);
    }
    EXPECT_TRUE(at("ExplosionFx").need<platform::ParticleSystem>().isPlaying());
    engine.run(30);
    for (int k = 0; k < kPieces; ++k)
        EXPECT_LT(piece(k).transform().position().y, heights[static_cast<std::size_t>(k)] - 0.1f) << k;
    EXPECT_EQ(errors(), "");
}

TEST_F(GrenadeExplosionTest, TheCameraShakesForItsDurationAndComesBack) {
    load();
    SceneObject& camera = at("Main Camera");
    Vec3 home = camera.transform().position();
    float duration = camera.need<games::Shake>().duration;
    pullAndRunToTheExplosion();
    engine.run(12);
    EXPECT_GT(distance(camera.transform().position(), home), 1e-4f);
    engine.run(static_cast<int>(duration * 60));
    EXPECT_EQ(camera.transform().position(), home);
}

TEST_F(GrenadeExplosionTest, TheSceneComesBackInTheNextColourThreeSecondsAfterTheRelease) {
    load({{"GrenadeC", 4}});
    pullAndRunToTheExplosion();
    engine.run(9 + 178);
    EXPECT_EQ(engine.trace().count("scene", "Grenade"), 1u);
    engine.run(4);
    EXPECT_EQ(engine.trace().count("scene", "Grenade"), 2u);
    EXPECT_EQ(engine.store().getInt("GrenadeC"), 0);
    EXPECT_EQ(game().colour(), 0);
    EXPECT_TRUE(pinColliderOn());
}

// A grenade is pulled once: two fingers swiping right in one frame, or a
// swipe followed by a drag to the left, give one pull, one explosion and one
// colour on. (Here the drag also ends when the pull switches the pin's
// collider off.)
TEST_F(GrenadeExplosionTest, TwoFingersSwipingRightInOneFramePullOnce) {
    load();
    Vec2 from = onPin({-0.2f, 0, 0});
    engine.input().press(from, 0);
    engine.input().press(from, 1);
    engine.step();
    engine.input().moveTo(from + Vec2{40, 0}, 0);
    engine.input().moveTo(from + Vec2{100, 0}, 1);
    engine.step();
    EXPECT_EQ(logs("Swipe Right"), 2u);
    engine.input().release(0);
    engine.input().release(1);
    engine.run(6 * 60);
    EXPECT_EQ(pinSounds(), 1u);
    EXPECT_EQ(explosions(), 1u);
    EXPECT_EQ(engine.store().getInt("GrenadeC"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(GrenadeExplosionTest, ASwipeThenADragToTheLeftPullOnce) {
    load();
    Vec2 from = onPin();
    engine.input().press(from);
    engine.step();
    engine.input().moveTo(from + Vec2{40, 0});
    engine.step();
    ASSERT_TRUE(game().pullStarted());
    Vec2 left = screenPoint({-2.2f, 1.12f, 0});
    moveInSteps(from, left, 10);
    engine.input().release();
    engine.step();
    EXPECT_TRUE(pin().get<games::PinDrag>()) << "the drag pulled the pin again";
    engine.run(6 * 60);
    EXPECT_EQ(pinSounds(), 1u);
    EXPECT_EQ(explosions(), 1u);
    EXPECT_EQ(engine.store().getInt("GrenadeC"), 1);
    EXPECT_EQ(errors(), "");
}

} // namespace
} // namespace testing_support
