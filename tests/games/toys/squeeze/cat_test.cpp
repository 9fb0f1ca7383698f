// The cat levels: each press squashes fully at once and runs time three times
// faster until its release; a hold of any length is one press, and the fifth
// release wins.
#include "platform/engine.h"
#include "squeeze_fixture.h"

namespace {

using testing_support::SqueezeScene;

struct PressRow {
    int level;
    int presses;
    int heldFrames;
    bool wins;
};

const PressRow kPresses[] = {
    {5, 1, 1, false}, {5, 4, 1, false},   {5, 5, 1, true},
    {6, 5, 1, true},  {5, 1, 300, false}, // a long hold is still one press
    {6, 5, 90, true},
};

TEST_F(SqueezeScene, ACatLevelCountsPressesAndRunsTimeAtThreeOnlyWhileHeld) {
    for (const PressRow& row : kPresses) {
        SCOPED_TRACE("level " + std::to_string(row.level) + ", " + std::to_string(row.presses) +
                     " presses of " + std::to_string(row.heldFrames) + " frames");
        load({{"SqueezeLevel", row.level}});
        engine.trace().clear();
        platform::SceneObject& cat = levelObject(row.level);
        for (int p = 1; p <= row.presses; ++p) {
            press(row.heldFrames);
            EXPECT_EQ(timeScale(), 3);
            EXPECT_TRUE(game().catHeld());
            EXPECT_EQ(hand(), 100);
            EXPECT_EQ(weight(cat), 100);
            release();
            EXPECT_EQ(timeScale(), 1);
            EXPECT_FALSE(game().catHeld());
            EXPECT_EQ(hand(), 0);
            EXPECT_EQ(weight(cat), 0);
            EXPECT_EQ(game().presses(), p);
            EXPECT_EQ(game().won(), row.wins && p == row.presses) << "after press " << p;
        }
        EXPECT_EQ(logLines("Tap"), row.presses);
        EXPECT_EQ(engine.trace().count("sound", "Sounds/CatSound play SqueezeMeow"),
                  static_cast<std::size_t>(row.presses));
        EXPECT_EQ(logLines("complete"), row.wins ? 1 : 0);
        EXPECT_EQ(game().squeeze(), 0) << "the cats never squeeze the liquid's way";
        EXPECT_EQ(game().boxTarget(), 4.2f);
        EXPECT_FALSE(engine.trace().has("sound", "Sounds/sound"));

        engine.runFor(1.1);
        EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), row.wins ? 1u : 0u);
        if (row.wins) {
            // Presses after the win neither count nor change the time.
            press(3);
            EXPECT_EQ(timeScale(), 1);
            release();
            EXPECT_EQ(game().presses(), 5);
        }
        EXPECT_EQ(errors(), "");
    }
}

// The time scale belongs to the engine that runs the scene: a cat held down
// leaves it at 3 there, and a new engine starts at 1.
TEST_F(SqueezeScene, AHeldCatsTimeScaleStaysWithItsEngine) {
    load({{"SqueezeLevel", 5}});
    press(10);
    ASSERT_EQ(timeScale(), 3);
    double before = engine.clock().time;
    engine.step();
    EXPECT_NEAR(engine.clock().time - before, 3.0 / 60.0, 1e-6);
    {
        platform::Engine fresh;
        EXPECT_EQ(fresh.clock().scale, 1);
        EXPECT_EQ(platform::Time::scale(), 1);
    }
    EXPECT_EQ(platform::Time::scale(), 3);
}

} // namespace
