// The model of "BrickBuilderLevel", each model's start pile and build order,
// the next-level button with its interstitial after even levels, and a scene
// without models.
#include <climits>

#include "brick_blast_fixture.h"
#include "platform/ui/text_label.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::BrickScene;

TEST_F(BrickScene, TheStoredLevelChoosesTheModelAndTheLabel) {
    struct Case {
        const char* name;
        int stored; // 0 reads as a missing key
        int model;
        int kept;
    };
    // The model index is the level modulo six, wrapped to stay in 0 to 5: 6 gives 0, 7 gives 1,
    // and -1 gives 5 where the plain C++ remainder would be -1. INT_MAX is 6 * 357913941 + 1 and
    // so gives 1. Only the missing key is replaced in the store, by 1; the other values stay as
    // they were, and the label shows them unwrapped.
    const Case cases[] = {
        {"missing key", 0, 1, 1},      {"level 1", 1, 1, 1},
        {"level 6", 6, 0, 6},          {"level 7 of six models", 7, 1, 7},
        {"a negative key", -1, 5, -1}, {"the largest integer", INT_MAX, 1, INT_MAX},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reload({{"BrickBuilderLevel", c.stored}});
        EXPECT_EQ(modelIndex(), c.model);
        EXPECT_EQ(engine.store().getInt("BrickBuilderLevel"), c.kept);
        EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text,
                  "Level : " + std::to_string(c.kept));
        for (int i = 0; i < game().Models.count(); ++i)
            EXPECT_EQ(game().Models[i]->activeSelf(), i == c.model) << i;
        // The colour, the cannon and the colour bar are back at their starting state after each
        // load, whatever the level.
        EXPECT_EQ(game().selectedColour(), 3);
        EXPECT_FALSE(canon().activeSelf());
        EXPECT_TRUE(at("GameCanvas/ColorBar").activeSelf());
        EXPECT_EQ(errors(), "");
    }
}

// Every brick waits at its model's pile, held still; its home is where the
// scene placed it. Index 2 logs "level 2" once per brick.
TEST_F(BrickScene, EachModelsBricksWaitAtItsStartPileInBuildOrder) {
    const Vec3 piles[] = {{-29.5f, -16, -25.75f}, {-43, -7.6f, -17},      {1, -3.4f, -16.6f},
                          {0.08f, 61.56f, 0.3f},  {-0.18f, -5.7f, 0.26f}, {2.12f, -6.8f, -22.2f}};
    load();
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        // Cleared before the reload, because the log lines counted at the end are written while
        // the scene loads and starts.
        engine.trace().clear();
        // Index 0 is reached through level 6, since a stored 0 reads as missing and would show
        // model 1.
        reload({{"BrickBuilderLevel", index == 0 ? 6 : index}});
        ASSERT_EQ(modelIndex(), index);
        // Fetched after the reload, which puts new objects in place of the old scene's.
        SceneObject& model = *game().model();
        // Group by group, each from its last brick to its first.
        std::vector<SceneObject*> expected;
        for (auto& group : model.children())
            for (int i = group->childCount() - 1; i >= 0; --i)
                expected.push_back(&group->child(i));
        ASSERT_EQ(brickCount(), static_cast<int>(expected.size()));
        EXPECT_GE(brickCount(), 30);
        EXPECT_LE(brickCount(), 150);
        for (int i = 0; i < brickCount(); ++i) {
            EXPECT_EQ(&brick(i), expected[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(brick(i).transform().localPosition(), piles[index]) << i;
            if (auto* body = brick(i).get<platform::RigidBody>()) {
                EXPECT_TRUE(body->isKinematic) << i;
            }
        }
        EXPECT_EQ(logs("level 2"), index == 2 ? brickCount() : 0);
        // logs() compares whole lines, so index 1 is not confused with "level 1" or "10". The
        // brick count is at least 30, as checked above, and so cannot be mistaken for an index
        // from 0 to 5.
        EXPECT_EQ(logs(std::to_string(index)), 1) << "the model index";
        EXPECT_EQ(logs(std::to_string(brickCount())), 1) << "the brick count";
    }
}

TEST_F(BrickScene, TheBuildStartsAtTheBottomOfTheFirstGroup) {
    load();
    // The tower's first brick is its top course's rightmost.
    EXPECT_EQ(brick(0).name, "Brick 4");
    EXPECT_EQ(brick(0).parent()->name, "Course 1");
    // Homes are listed in build order: the first is at the right end, low down at y 0.25, and the
    // last at the left end, at y 6.25.
    EXPECT_EQ(game().homes()[0], (Vec3{1.5f, 0.25f, 0}));
    EXPECT_EQ(game().homes()[brickCount() - 1], (Vec3{-1.5f, 6.25f, 0})) << "the left merlon comes last";
}

TEST_F(BrickScene, NextLevelShowsAnInterstitialWhenTheKeyIsEvenBeforeRaisingIt) {
    struct Case {
        int level;
        bool interstitial;
        int stored;
    };
    // The key is tested before it is raised: 2 is even, so the ad shows and 3 is stored, while 3
    // shows none and becomes 4. INT_MAX is odd and stays as it is, since adding one would
    // overflow.
    const Case cases[] = {{2, true, 3}, {3, false, 4}, {INT_MAX, false, INT_MAX}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        reload({{"BrickBuilderLevel", c.level}});
        // Cleared after the reload, so the "scene" line found below can only come from NewLevel
        // and the step that follows it.
        engine.trace().clear();
        game().NewLevel();
        EXPECT_EQ(engine.trace().has("ad", "interstitial"), c.interstitial);
        EXPECT_EQ(engine.store().getInt("BrickBuilderLevel"), c.stored);
        engine.step();
        EXPECT_TRUE(engine.trace().has("scene", "BrickBuilder"));
        EXPECT_EQ(game().placedBricks(), 0) << "the reloaded scene's own controller";
    }
}

TEST_F(BrickScene, AnEmptyModelListIsOneErrorLineAndBuildsNothing) {
    app::registerAllComponents();
    engine.setSceneSource(std::make_unique<platform::SceneLibrary>(MINIGAMES_SCENES_DIR));
    ASSERT_TRUE(engine.loadSceneNow("BrickBuilder"));
    // The list has to be emptied between loading and the first frame, so the scene is loaded by
    // hand here, without a step in between.
    game().Models.clear();
    engine.run(3);
    EXPECT_EQ(engine.trace().count("error"), 1u) << errors();
    EXPECT_TRUE(engine.trace().has("error", "Models is empty"));
    EXPECT_EQ(brickCount(), 0);
    EXPECT_EQ(game().model(), nullptr);
    // Four held frames with no bricks must neither fail nor repeat the error line.
    hold(3);
    EXPECT_EQ(engine.trace().count("error"), 1u) << errors();
}

} // namespace
