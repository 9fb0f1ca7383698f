// Cutting while the button is held: each ordinary slice the blade touches
// adds one to the score, puts a new slice at the stack's bottom (every fifth
// cut of the second template), plays the light haptic, the sawdust and the
// halves' effect where the slice was. With the button up the blade is off;
// the saw only comes down while held, tilted by the button.
#include <climits>

#include "chainsaw_fixture.h"
#include "platform/physics/particle_system.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::ChainsawScene;

class ChainsawCutting : public ChainsawScene {
  protected:
    // The kiwi stack without its forbidden wedges: a hold cuts straight down.
    void loadWithoutWedges(int score = 0) {
        loadKind(testing_support::kKiwi, score);
        for (SceneObject* wedge : childrenNamed(stack(), "Not"))
            wedge->setActive(false);
    }
};

TEST_F(ChainsawCutting, EachSliceTouchedCountsAndIsReplacedAtTheBottom) {
    loadWithoutWedges(7);
    EXPECT_EQ(scoreLabel(), "7");
    std::vector<float> heights;
    for (SceneObject* s : slices())
        heights.push_back(s->transform().localPosition().y);
    press();
    const int cuts = 6;
    ASSERT_TRUE(runUntil([&] { return knife().cuts() >= cuts; }, 3));
    release();
    ASSERT_EQ(knife().cuts(), cuts) << "one slice a cut";
    engine.step();

    EXPECT_EQ(knife().runningScore(), 7 + cuts);
    EXPECT_EQ(scoreLabel(), std::to_string(7 + cuts));
    EXPECT_EQ(count("haptic", "preset light"), cuts);
    auto now = slices();
    ASSERT_EQ(now.size(), 40u) << "40 stay below the blade";
    // The top six are gone; the six new ones continue the spacing at the bottom.
    EXPECT_NEAR(now.front()->transform().localPosition().y, heights[cuts], 1e-4f);
    for (int n = 1; n <= cuts; ++n) {
        SceneObject& added = *now[now.size() - static_cast<std::size_t>(cuts - n + 1)];
        EXPECT_NEAR(added.transform().localPosition().y, -10.75f - 0.31f * static_cast<float>(n), 1e-4f) << n;
        EXPECT_EQ(added.name, n == 5 ? "KiwiSliceGold" : "KiwiSlice") << "cut " << n;
    }
    EXPECT_NEAR(game().lastPos, -10.75f - 0.31f * cuts, 1e-4f);

    // One effect copy a cut, where its slice was, each with its sound at a pitch of 1 to 1.2.
    auto effects = childrenNamed(stack(), "KiwiCut");
    ASSERT_EQ(effects.size(), static_cast<std::size_t>(cuts));
    for (int n = 0; n < cuts; ++n) {
        SceneObject& effect = *effects[static_cast<std::size_t>(n)];
        EXPECT_NEAR(effect.transform().localPosition().y, heights[static_cast<std::size_t>(n)], 1e-4f);
        float pitch = effect.need<platform::AudioSource>().pitch;
        EXPECT_GE(pitch, 1);
        EXPECT_LE(pitch, 1.2f);
    }
    EXPECT_EQ(count("sound", "Kiwi/KiwiCut play ChainsawKiwiCut"), cuts);
    EXPECT_TRUE(at("Target/ChainSaw/CuttingFx").need<platform::ParticleSystem>().particleCount() > 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(ChainsawCutting, TheScoreStopsAtTheLargestInteger) {
    loadWithoutWedges(INT_MAX);
    press();
    ASSERT_TRUE(runUntil([&] { return knife().cuts() >= 2; }, 2));
    EXPECT_EQ(knife().runningScore(), INT_MAX);
    engine.step();
    EXPECT_EQ(scoreLabel(), std::to_string(INT_MAX));
}

TEST_F(ChainsawCutting, TheHalvesFlyApartAndGoAfterThreeSeconds) {
    loadWithoutWedges();
    press();
    ASSERT_TRUE(runUntil([&] { return !childrenNamed(stack(), "KiwiCut").empty(); }, 2));
    release();
    SceneObject& effect = *childrenNamed(stack(), "KiwiCut").front();
    platform::Handle<SceneObject> kept = effect.handle();
    SceneObject& left = effect.child(0);
    SceneObject& right = effect.child(1);
    Vec3 leftStart = left.transform().position(), rightStart = right.transform().position();
    engine.run(6);
    // Up and apart along the halves' own x axis.
    Vec3 apart = effect.transform().rotation() * Vec3::right();
    EXPECT_GT(left.need<platform::RigidBody>().velocity().y, 0);
    EXPECT_GT(right.need<platform::RigidBody>().velocity().y, 0);
    EXPECT_LT(dot(left.transform().position() - leftStart, apart), 0);
    EXPECT_GT(dot(right.transform().position() - rightStart, apart), 0);
    engine.runFor(3);
    EXPECT_FALSE(kept) << "the copy is gone 3 s after its start";
}

TEST_F(ChainsawCutting, TheScoreIconPulsesOnACut) {
    loadWithoutWedges();
    SceneObject& icon = at("HudCanvas/ScoreBar/CoinIcon");
    press();
    ASSERT_TRUE(runUntil([&] { return knife().cuts() == 1; }, 2));
    release();
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        largest = std::max(largest, icon.transform().localScale().x);
        engine.step();
    }
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_NEAR(icon.transform().localScale().x, 1, 1e-4f);
}

TEST_F(ChainsawCutting, WithTheButtonUpTheBladeTouchesNothing) {
    loadWithoutWedges();
    EXPECT_FALSE(blade().enabled());
    float y = target().transform().position().y;
    // Set down in the stack, the blade that is off cuts nothing.
    sawAt(-1);
    engine.runFor(1);
    EXPECT_EQ(knife().cuts(), 0);
    EXPECT_EQ(slices().size(), 40u);
    // A press and release: the saw stops where it was let go.
    target().transform().setPosition({0.8f, y, 3.15f});
    press();
    engine.runFor(0.5);
    release();
    EXPECT_FALSE(blade().enabled());
    int cuts = knife().cuts();
    EXPECT_GT(cuts, 0);
    float stopped = target().transform().position().y;
    engine.runFor(1);
    EXPECT_EQ(target().transform().position().y, stopped);
    EXPECT_EQ(knife().cuts(), cuts);
    EXPECT_EQ(count("haptic"), cuts);
}

TEST_F(ChainsawCutting, HeldTheSawComesDownTiltedAndTheCameraFollows) {
    loadWithoutWedges();
    SceneObject& rig = at("CameraHolder");
    Vec3 rigStart = rig.transform().position();
    float y = target().transform().position().y;
    press();
    EXPECT_TRUE(game().pressed());
    EXPECT_TRUE(blade().enabled());
    engine.runFor(0.25);
    EXPECT_LT(distance(saw().transform().localEulerAngles(), Vec3{20, 340, 0}), 0.01f);
    // Down its own axis by speed x the smoothed frame time, a frame at a time.
    float before = target().transform().position().y;
    engine.step();
    float after = target().transform().position().y;
    EXPECT_NEAR(before - after, 2.0f / 60, 1e-5f);
    EXPECT_LT(after, y);
    // The rig takes the height the saw had at the start of the frame.
    EXPECT_NEAR(rig.transform().position().y, before, 1e-5f);
    EXPECT_EQ(rig.transform().position().x, rigStart.x);
    EXPECT_EQ(rig.transform().position().z, rigStart.z);
    release();
    EXPECT_FALSE(game().pressed());
    engine.runFor(0.25);
    EXPECT_LT(distance(saw().transform().localEulerAngles(), Vec3{0, 340, 0}), 0.01f);
}

struct ClampCase {
    Vec3 written;
    Vec3 kept;
};

TEST_F(ChainsawScene, TargetComesBackIntoItsBoxInTheNextFrame) {
    load();
    const ClampCase cases[] = {
        {{-4, 1, 10}, {0.57f, 1, 3.15f}},
        {{80, -2, -3}, {57, -2, 3.15f}},
        {{12, 0.5f, 3.15f}, {12, 0.5f, 3.15f}},
        {{0.57f, 3, 3.2f}, {0.57f, 3, 3.15f}},
    };
    for (const ClampCase& c : cases) {
        target().transform().setPosition(c.written);
        engine.step();
        EXPECT_LT(distance(target().transform().position(), c.kept), 1e-5f)
            << c.written.x << " " << c.written.y << " " << c.written.z;
    }
}

} // namespace
