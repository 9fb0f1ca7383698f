// Holding and releasing on a liquid level: the squeeze grows by frame time,
// the box's target sinks and rises by fixed amounts a frame, the liquid shows
// and goes, and the win comes once past 94, with the end screen a second later.
#include "platform/audio/audio_source.h"
#include "platform/physics/particle_system.h"
#include "squeeze_fixture.h"

namespace {

using testing_support::SqueezeScene;

constexpr float kStep = 100.0f / 60.0f;

TEST_F(SqueezeScene, HoldingSquashesFromTheFirstFrameAndWinsOnceInTheFiftySeventhFrame) {
    load();
    engine.trace().clear();
    engine.input().press({540, 960});
    engine.step();
    long first = engine.clock().frame;
    // The press frame already squeezes: the liquid is out, at the hand's weight.
    EXPECT_EQ((std::vector<int>{logLines("Tap"), logLines("1"), logLines("4")}), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(game().held());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(water(i).activeSelf());
        EXPECT_FLOAT_EQ(weight(water(i)), kStep);
    }
    EXPECT_FLOAT_EQ(weight(levelObject(0)), kStep);
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/sound play SqueezeSqueeze"));

    // The box's target falls 0.1 a frame, and the box follows it.
    for (int frame = 2; frame <= 56; ++frame) {
        engine.step();
        ASSERT_NEAR(game().boxTarget(), 4.2f - 0.1f * frame, 1e-4f) << frame;
        ASSERT_FALSE(game().won()) << frame;
    }
    EXPECT_NEAR(at("box").transform().position().y, game().boxTarget(), 0.3f);
    engine.step();
    EXPECT_TRUE(game().won());
    EXPECT_GT(game().squeeze(), 94);
    EXPECT_EQ(frameOf("log", "complete") - first, 56) << "the 57th frame of the hold";
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/sound stop"));
    EXPECT_FALSE(at("Canvas/taphold").activeSelf());
    EXPECT_FALSE(at("Canvas/taptap").activeSelf());

    engine.runFor(1.1);
    EXPECT_EQ(logLines("complete"), 1);
    ASSERT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    long shown = frameOf("event", "ShowMyScreen") - frameOf("log", "complete");
    EXPECT_GE(shown, 59);
    EXPECT_LE(shown, 61);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(errors(), "");
}

TEST_F(SqueezeScene, AfterTheWinInputChangesNothingButTheLabelIsStillWritten) {
    load();
    squeezeToWin();
    float squeezed = game().squeeze(), box = game().boxTarget(), held = hand();
    engine.trace().clear();
    release(30);
    press(30);
    release(5);
    EXPECT_EQ(game().squeeze(), squeezed);
    EXPECT_EQ(game().boxTarget(), box);
    EXPECT_EQ(hand(), held);
    EXPECT_EQ(engine.trace().count("log"), 0u) << "no \"Tap\", no \"Tap UP\"";
    EXPECT_FALSE(engine.trace().has("sound", "Sounds/"));
    engine.store().setInt("SqueezeLevelNumber", 42);
    engine.step();
    EXPECT_EQ(label(), "Level:42");
}

TEST_F(SqueezeScene, ReleasingBeforeTheWinSpringsBackPerFrameAndTheNextSqueezeStartsFromThere) {
    load();
    press(30);
    float squeezed = game().squeeze(), box = game().boxTarget();
    engine.trace().clear();
    release();
    EXPECT_FALSE(game().held());
    EXPECT_EQ(logLines("Tap UP"), 1);
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/sound stop"));
    EXPECT_TRUE(engine.trace().has("sound", "Sounds/objbreak stop"));
    EXPECT_FALSE(at("Liquid/watrpt").need<platform::ParticleSystem>().isPlaying());
    EXPECT_FLOAT_EQ(game().squeeze(), squeezed - 0.5f);
    EXPECT_FLOAT_EQ(game().boxTarget(), box + 0.025f);

    // 0.5 a frame down, 0.025 a frame up; the liquid goes once below 5.
    int frames = 1;
    while (hand() > 0 && frames < 200) {
        bool liquidOn = water(1).activeSelf();
        EXPECT_EQ(liquidOn, game().squeeze() >= 5) << frames;
        engine.step();
        ++frames;
    }
    float rest = game().squeeze();
    EXPECT_GE(frames, 100) << "50 at 0.5 a frame, down to 0";
    EXPECT_LE(frames, 101);
    EXPECT_GE(rest, -0.5f);
    EXPECT_LE(rest, 0);
    EXPECT_NEAR(game().boxTarget(), box + 0.025f * frames, 1e-3f);
    EXPECT_FALSE(water(2).activeSelf());
    EXPECT_EQ(weight(levelObject(0)), rest);

    // Nothing moves any more, and the box stands at its target.
    engine.run(20);
    EXPECT_EQ(game().squeeze(), rest);
    EXPECT_NEAR(at("box").transform().position().y, game().boxTarget(), 1e-4f);

    press();
    EXPECT_FLOAT_EQ(game().squeeze(), rest + kStep);
    EXPECT_EQ(errors(), "");
}

} // namespace
