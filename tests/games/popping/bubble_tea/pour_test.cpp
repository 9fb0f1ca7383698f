// The pour after the boba and the swell: a tick at the ball limit starts the
// pour once a play, however long the finger stays down; 5 s later the swell
// opens, and each held frame grows every ball by 0.004 (counted in frames).
#include "bubble_tea_fixture.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/text_label.h"

namespace {

using platform::SceneObject;
using testing_support::BubbleTeaScene;

TEST_F(BubbleTeaScene, AFingerHeldPastTheLimitPoursTheWaterOnceAndNeverReopensTheSwell) {
    load();
    walkIn();
    engine.input().press({540, 960});
    ASSERT_TRUE(runUntil([this] { return dropper().dropped() == kBalls; }, 5));
    engine.runFor(0.3); // the next tick is at the limit
    EXPECT_EQ(engine.routineCount(&dropper()), 1);
    engine.runFor(1.6);
    EXPECT_FALSE(waterPour().isPlaying()) << "2 s after the limit";
    EXPECT_EQ(engine.routineCount(&dropper()), 1) << "one pour, with the finger still down";
    engine.runFor(0.4);
    EXPECT_TRUE(waterPour().isPlaying());
    EXPECT_TRUE(waterSounds());
    EXPECT_EQ(flags(), "drop scale juice cream");
    EXPECT_FALSE(hint().activeSelf()) << "the limit is reached, so the hint stays off";
    engine.runFor(3.1);
    EXPECT_EQ(flags(), "Drop Scale juice cream");
    EXPECT_FALSE(waterPour().isPlaying());
    EXPECT_FALSE(waterSounds());
    EXPECT_EQ(logLines("Activate"), 1);

    // Held on through the swell, the tea and more: no second pour.
    ASSERT_TRUE(runUntil([] { return BubbleTea::isJuiceFillup; }, 5)) << flags();
    release();
    for (int i = 0; i < 4; ++i) {
        press(30);
        release(30);
        ASSERT_FALSE(BubbleTea::isBubbleScale) << i;
    }
    EXPECT_EQ(logLines("Activate"), 1);
    EXPECT_EQ(engine.trace().count("sound", "Water play"), 1u + 4u) << "the pour, then each tea press";
    EXPECT_EQ(engine.trace().count("sound", "Water stop"), 1u);
    EXPECT_EQ(dropper().dropped(), kBalls);
    EXPECT_EQ(errors(), "");
}

TEST_F(BubbleTeaScene, TheSwellGrowsEveryBallAndItsColliderUntilTheTeaOpens) {
    load();
    dropAndPour();
    EXPECT_TRUE(hint().activeSelf()) << "the swell's hint";
    engine.trace().clear();
    press();
    EXPECT_FALSE(hint().activeSelf());
    EXPECT_EQ(logLines("Scale up 0.3"), 1);
    press(29);
    float grown = 0.3f + 30 * 0.004f;
    EXPECT_NEAR(dropper().ballScale(), grown, 1e-5f);
    for (auto& ball : dropper().balls()) {
        EXPECT_NEAR(ball->transform().localScale().y, grown, 1e-5f);
        EXPECT_NEAR(ball->need<platform::SphereCollider>().radius, grown + 0.2f, 1e-5f);
    }
    release();
    EXPECT_TRUE(hint().activeSelf());
    release(30);
    EXPECT_NEAR(dropper().ballScale(), grown, 1e-5f) << "no growth while released";

    // At the largest size the tea opens, and the hint says so once it shows again.
    engine.input().press({540, 960});
    int frames = 0;
    while (!BubbleTea::isJuiceFillup && frames < 200) {
        engine.step();
        ++frames;
    }
    EXPECT_EQ(frames, 90) << "120 frames of 0.004 from 0.3 to 0.78, 30 already held";
    EXPECT_EQ(flags(), "Drop scale Juice cream");
    EXPECT_FALSE(hint().activeSelf());
    EXPECT_EQ(hint().child(0).need<platform::TextLabel>().text, "<<Tap to Add Iced Tea>>");
    release();
    EXPECT_TRUE(hint().activeSelf());
    EXPECT_EQ(errors(), "");
}

// The swell counts frames, the cream counts seconds: the same second and a
// half at 30 and at 60 frames a second.
struct RateCase {
    float frame;
    int frames; // in 1.5 s
};

class BubbleTeaRates : public BubbleTeaScene, public ::testing::WithParamInterface<RateCase> {};

TEST_P(BubbleTeaRates, SwellGrowsPerFrameAndCreamPerSecond) {
    const RateCase c = GetParam();
    load();
    engine.setFrameDelta(c.frame);
    BubbleTea::isBubbleScale = true; // the swell, straight away
    press(c.frames);
    EXPECT_NEAR(dropper().ballScale(), 0.3f + 0.004f * static_cast<float>(c.frames), 1e-4f);
    release();

    BubbleTea::isBubbleScale = false;
    BubbleTea::isCreamUp = true; // the cream, straight away
    at("glass/CreamLayer").setActive(true);
    at("creamBag").setActive(true);
    engine.step();
    press(c.frames);
    EXPECT_NEAR(tea().cream(), 17 * 1.5f, 0.01f);
    release();
    EXPECT_EQ(errors(), "");
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BubbleTeaRates,
                         ::testing::Values(RateCase{1.0f / 60, 90}, RateCase{1.0f / 30, 45}));

} // namespace
