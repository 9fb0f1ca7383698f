// The start (one building at random, its dust colour, the level line), the
// countdown and its loss, and the next level.
#include <climits>
#include <set>

#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "wall_demolition_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::kDriveOff;
using testing_support::WallDemolitionScene;

TEST_F(WallDemolitionScene, TheLevelLineShowsTheKeyOrOneForZero) {
    struct Case {
        int levelVal;
        const char* shown;
    };
    for (Case c :
         {Case{0, "Level : 1"}, Case{1, "Level : 1"}, Case{5, "Level : 5"}, Case{-3, "Level : -3"}}) {
        SCOPED_TRACE(c.levelVal);
        load({{"levelVal", c.levelVal}});
        EXPECT_EQ(levelText(), c.shown);
    }
}

TEST_F(WallDemolitionScene, OneBuildingAtRandomIsShownWithItsDustColour) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        load({}, seed);
        int shown = 0;
        for (auto& b : game().buildings)
            shown += b->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(building().activeSelf());
        EXPECT_EQ(at("machine/Striker/Dust").need<platform::ParticleSystem>().startColor,
                  game().partClr[games::destruction_1::buildingVal]);
        EXPECT_TRUE(game().startTimer);
        drawn.insert(games::destruction_1::buildingVal);
    }
    EXPECT_GT(drawn.size(), 4u) << "the building is drawn, whatever the level";
    EXPECT_EQ(errors(), "");
}

TEST_F(WallDemolitionScene, TheCountdownShowsThirtyThenEachWholeSecondAndLosesBelowOne) {
    // A first frame of no time shows the countdown as it stands.
    load({}, 1, 0);
    EXPECT_EQ(timerText(), "30");
    engine.setFrameDelta(1.0f / 60.0f);

    std::vector<std::string> shown{timerText()};
    int frames = 0;
    while (losses() == 0 && frames < 40 * 60) {
        engine.step();
        ++frames;
        if (timerText() != shown.back()) shown.push_back(timerText());
    }
    std::vector<std::string> expected;
    for (int s = 30; s >= 0; --s)
        expected.push_back(std::to_string(s));
    EXPECT_EQ(shown, expected) << "the loss frame shows 0";
    // The first frame with less than a second left, about 29 s in.
    EXPECT_LT(game().time1[0], 1);
    EXPECT_GE(game().time1[0], 1 - 1.0f / 60.0f - 1e-4f);
    EXPECT_NEAR(frames / 60.0, 29.0, 0.02);
    EXPECT_FALSE(game().startTimer);

    // The loss's steps, all in that frame.
    EXPECT_EQ(losses(), 1u);
    EXPECT_EQ(wins(), 0u);
    EXPECT_EQ(drag(), nullptr) << "the drag is removed";
    EXPECT_FALSE(machine().need<platform::BoxCollider>().enabled());
    EXPECT_FALSE(at("PlayCanvas").activeSelf());
    EXPECT_TRUE(at("UiCanvas/Loss").activeSelf());
    EXPECT_EQ(count("sound", "bricks_S stop"), 1u);
    EXPECT_EQ(count("sound", "machine_S stop"), 1u);

    // The machine waits 0.2 s, then drives off in 0.5 s, at an even pace
    // (the loss frame's tween stage counted the first frame of the wait).
    Vec3 before = machineAt();
    engine.run(10);
    EXPECT_EQ(machineAt(), before) << "11 frames into the wait";
    engine.run(15);
    float progress = (26.0f / 60 - 0.2f) / 0.5f;
    EXPECT_NEAR(machineAt().y, before.y + (kDriveOff.y - before.y) * progress, 0.01f);
    EXPECT_NEAR(machineAt().x, before.x + (kDriveOff.x - before.x) * progress, 0.01f);
    engine.runFor(0.3);
    EXPECT_EQ(machineAt(), kDriveOff);

    // The countdown has stopped: nothing more is shown or raised.
    float left = game().time1[0];
    engine.runFor(2);
    EXPECT_EQ(game().time1[0], left);
    EXPECT_EQ(timerText(), "0");
    EXPECT_EQ(losses(), 1u);
    EXPECT_EQ(errors(), "");
}

TEST_F(WallDemolitionScene, NextRaisesTheLevelAndReloadsTheScene) {
    load({{"levelVal", 4}});
    runOutTheClock();
    click("UiCanvas/Loss/Next");
    engine.step();
    EXPECT_EQ(engine.store().getInt("levelVal"), 5);
    EXPECT_EQ(count("scene", "WallDemolition"), 2u);
    EXPECT_EQ(levelText(), "Level : 5");
    EXPECT_TRUE(game().startTimer);
    EXPECT_EQ(timerText(), "29");

    load({{"levelVal", INT_MAX}});
    game().nextLevel();
    engine.run(2);
    EXPECT_EQ(engine.store().getInt("levelVal"), INT_MAX);
    EXPECT_EQ(errors(), "");
}

} // namespace
