// One stage of the paint mixing toy: the first tap moves the hand to the
// spot, the second pulls the blob with its sound and haptic, and the carry
// that follows starts once, drops the blob into the bowl and hands over to
// the next stage.
#include "paint_mixing_fixture.h"

namespace {

using platform::Vec3;
using testing_support::PaintMixingScene;

const Vec3 kSpot1{-0.8f, 2.2f, -0.8f};
const Vec3 kCarryPoint{0.3f, 7.9f, 0.1f};

TEST_F(PaintMixingScene, ASingleTapOnlyMovesTheHandToTheSpot) {
    load();
    tapHand();
    engine.runFor(0.5);
    EXPECT_LT(distance(hand().transform().position(), kSpot1), 1e-4f);
    EXPECT_FALSE(game().firstTapNext());
    engine.runFor(10);
    EXPECT_LT(distance(hand().transform().position(), kSpot1), 1e-4f);
    EXPECT_EQ(count("sound", "Pull"), 0);
    EXPECT_EQ(count("haptic", ""), 0);
    EXPECT_EQ(stretch(1), 0);
    EXPECT_EQ(stage(), 1);
    EXPECT_TRUE(handTappable());
    EXPECT_EQ(errors(), "");
}

TEST_F(PaintMixingScene, TheSecondTapPullsWithTheSoundAndTheContinuousHaptic) {
    load();
    startPull();
    EXPECT_EQ(texts("sound"), std::vector<std::string>{"Sounds/Pull play PaintMixingPull"});
    EXPECT_EQ(texts("haptic"), std::vector<std::string>{"continuous 0.2 0.2 2"});
    EXPECT_FALSE(handTappable());
    EXPECT_TRUE(game().firstTapNext());
    engine.runFor(2);
    // The hand rises towards 6.5 in 5 s while the blob stretches 3 every 0.1 s.
    EXPECT_NEAR(hand().transform().position().y, 2.2f + 4.3f * 2.0f / 5, 0.05f);
    EXPECT_NEAR(stretch(1), 60, 3);
    EXPECT_EQ(blob(1).parent(), &at("Spots/Spot 1")) << "the blob stays in its place while pulled";
}

TEST_F(PaintMixingScene, TheCarryStartsOnceInThe193rdFrameAfterThePullingTapAndOneSplashFollows) {
    load();
    tapHand();
    engine.runFor(0.3);
    pressHand();
    release();
    long pulled = frameOf("sound", "Pull play");
    ASSERT_GE(pulled, 0);
    EXPECT_EQ(frameOf("haptic", "continuous"), pulled);

    ASSERT_TRUE(runUntil([&] { return count("sound", "Pull stop") > 0; }, 4));
    EXPECT_EQ(frameOf("sound", "Pull stop") - pulled, 193);
    EXPECT_EQ(blob(1).parent(), &hand()) << "the hand carries the blob";
    Vec3 below = hand().transform().position() - blob(1).transform().position();

    // The blob travels with the hand to the drop point...
    engine.runFor(1.5);
    EXPECT_LT(distance(hand().transform().position() - blob(1).transform().position(), below), 1e-3f);
    EXPECT_EQ(count("sound", "Splash"), 0);
    // ... and falls into the bowl, where it stays.
    ASSERT_TRUE(runUntil([&] { return stage() == 2; }, 3));
    EXPECT_EQ(texts("sound", "Splash"), std::vector<std::string>{"Sounds/Splash play PaintMixingSplash"});
    EXPECT_EQ(blob(1).parent(), &at("root"));
    EXPECT_NEAR(blob(1).transform().position().y, 1.06f, 0.02f);
    auto& body = blob(1).need<platform::RigidBody>();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_FALSE(blob(1).need<platform::BoxCollider>().enabled());
    EXPECT_NEAR(at("root").transform().eulerAngles().y, 165, 0.01f);
    EXPECT_TRUE(handTappable());
    EXPECT_TRUE(game().firstTapNext());

    // The pull's last weight stretches the blob to 99 but starts no second carry.
    engine.runFor(5);
    EXPECT_EQ(stretch(1), 99);
    EXPECT_EQ(game().pullProgress(), 0);
    EXPECT_EQ(count("sound", "Pull stop"), 1);
    EXPECT_EQ(count("sound", "Splash"), 1);
    EXPECT_EQ(stage(), 2);
    EXPECT_LT(distance(hand().transform().position(), kCarryPoint), 1e-4f);
    EXPECT_EQ(errors(), "");
}

TEST_F(PaintMixingScene, TapsDuringThePullAndTheCarryDoNothing) {
    load();
    startPull();
    for (int frame = 0; stage() == 1 && frame < 8 * 60; frame += 12) {
        tapHand();
        engine.run(10);
    }
    EXPECT_EQ(stage(), 2);
    EXPECT_EQ(count("sound", "Pull play"), 1);
    EXPECT_EQ(count("haptic", ""), 1);
    EXPECT_EQ(count("sound", "Splash"), 1);
    EXPECT_EQ(count("sound", "Pull stop"), 1);
    EXPECT_EQ(stretch(2), 0) << "no tap reached stage 2";
    EXPECT_LT(distance(hand().transform().position(), kCarryPoint), 1e-4f);
}

} // namespace
