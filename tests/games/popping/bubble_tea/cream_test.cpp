// The cream: holding squeezes the bag along its path and fills the cream;
// a release pauses both; at 100 the character claps, the bag leaves upwards
// and the win comes 2 s later with "BubbleTeaLevel" raised.
#include <climits>

#include "bubble_tea_fixture.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/transform.h"
#include "shell/buttons_system.h"

namespace {

using platform::SceneObject;
using testing_support::BubbleTeaScene;

class BubbleTeaCream : public BubbleTeaScene {
  protected:
    void openCream() {
        BubbleTea::isCreamUp = true;
        at("glass/CreamLayer").setActive(true);
        at("creamBag").setActive(true);
        engine.step();
    }
    platform::Vec3 bag() { return at("creamBag").transform().position(); }
    float creamWeight() {
        return at("glass/CreamLayer").need<platform::SkinnedMeshRenderer>().getBlendShapeWeight(0);
    }
};

TEST_F(BubbleTeaCream, AReleasePausesTheBagWhereItStandsAndAPressResumesIt) {
    load();
    openCream();
    platform::Vec3 start = bag();
    engine.trace().clear();
    press(60);
    EXPECT_NEAR(tea().cream(), 17, 0.01f);
    EXPECT_FLOAT_EQ(creamWeight(), tea().cream());
    EXPECT_TRUE(engine.trace().has("haptic", "continuous 0.43 0.18 0.5"));
    EXPECT_TRUE(waterSounds());
    platform::Vec3 held = bag();
    EXPECT_GT((held - start).length(), 0.5f) << "the bag moved along its path";

    release();
    EXPECT_FALSE(tea().creamHeld());
    EXPECT_TRUE(engine.trace().has("haptic", "stop"));
    EXPECT_FALSE(waterSounds());
    platform::Vec3 paused = bag();
    release(60);
    EXPECT_EQ(bag(), paused);
    EXPECT_NEAR(tea().cream(), 17, 0.01f);

    press(2);
    platform::Vec3 resumed = bag();
    EXPECT_GT((resumed - paused).length(), 0);
    EXPECT_LT((resumed - paused).length(), 0.2f) << "on from where it stood, not from the start";
    EXPECT_EQ(errors(), "");
}

TEST_F(BubbleTeaCream, FullCreamClapsSendsTheBagAwayAndWinsTwoSecondsLater) {
    load();
    openCream();
    engine.input().press({540, 960});
    ASSERT_TRUE(runUntil([] { return !BubbleTea::isCreamUp; }, 8));
    EXPECT_GE(tea().cream(), 100);
    EXPECT_TRUE(engine.trace().has("anim", "Charactor Clap true"));
    EXPECT_FALSE(waterSounds());
    long clap = engine.clock().frame;
    engine.runFor(1.1);
    EXPECT_NEAR(at("creamBag").transform().localPosition().y, 20, 1e-3f);
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen"));
    engine.runFor(1.0);
    auto shown = engine.trace().find("event", "ShowMyScreen");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NEAR(shown.front()->frame - clap, 120, 2);
    EXPECT_EQ(engine.store().getInt("BubbleTeaLevel"), 1);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    release(120);
    EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    EXPECT_EQ(errors(), "");
}

TEST_F(BubbleTeaCream, TheLevelKeyStopsAtTheLargestInteger) {
    load();
    engine.store().setInt("BubbleTeaLevel", INT_MAX);
    tea().startRoutine("DelayinScreen");
    engine.runFor(2.1);
    EXPECT_EQ(engine.store().getInt("BubbleTeaLevel"), INT_MAX);
    EXPECT_TRUE(engine.trace().has("event", "ShowMyScreen"));
}

// The flags are static: only the controller's start puts them back, and a
// reload (the end screen's Next and Replay) starts from the intro.
TEST_F(BubbleTeaCream, AReloadStartsAgainFromTheIntro) {
    load();
    openCream();
    press(30);
    release();
    BubbleTea::isBubbleScale = true;
    BubbleTea::isJuiceFillup = true;
    at("UiCanvas").need<shell::ButtonsSystem>().Replay();
    engine.run(2); // the load at the end of the first, the starts in the second
    EXPECT_EQ(flags(), "Drop scale juice cream");
    EXPECT_FALSE(at("glass/CreamLayer").activeSelf());
    EXPECT_FALSE(hint().activeSelf());
    EXPECT_EQ(tea().cream(), 0);
    press(30);
    EXPECT_EQ(dropper().dropped(), 0) << "the walk-in again first";
    release();
    walkIn();
    EXPECT_EQ(errors(), "");
}

} // namespace
