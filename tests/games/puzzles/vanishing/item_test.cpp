// The item and label read from the store at start, and the win panel's next
// and replay buttons.
#include <climits>

#include "platform/ui/text_label.h"
#include "vanishing_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;
using testing_support::kItems;
using testing_support::VanishingScene;

TEST_F(VanishingScene, TheStoredItemShowsOnlyItsRootAndTheRawLevelCount) {
    struct Case {
        std::map<std::string, int> keys;
        int shown;
        const char* text;
    };
    // An item outside 0 to 6 wraps round the seven: 9 gives 9 - 7 = 2, and -1 gives 6, where a
    // bare % in C++ would leave -1. The level is shown as stored, whatever the item.
    const Case cases[] = {
        {{}, 0, "Level : 0"},
        {{{"itemVal", 1}, {"levelValVanishing", 1}}, 1, "Level : 1"},
        {{{"itemVal", 2}, {"levelValVanishing", 9}}, 2, "Level : 9"},
        {{{"itemVal", 3}}, 3, "Level : 0"},
        {{{"itemVal", 4}}, 4, "Level : 0"},
        {{{"itemVal", 5}}, 5, "Level : 0"},
        {{{"itemVal", 6}, {"levelValVanishing", 41}}, 6, "Level : 41"},
        // A damaged store still picks an item of the list.
        {{{"itemVal", 9}}, 2, "Level : 0"},
        {{{"itemVal", -1}}, 6, "Level : 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "itemVal " << (c.keys.count("itemVal") ? c.keys.at("itemVal") : 0));
        // The store outlives each pass, and a case may name just one key or none. Without this
        // reset, the case with item 3 would still show the level 9 of the case before it.
        engine.store().setInt("itemVal", 0);
        engine.store().setInt("levelValVanishing", 0);
        load(c.keys);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(root(i).activeSelf(), i == c.shown) << kItems[i].root;
        EXPECT_EQ(game().itemNumber(), c.shown + 1);
        EXPECT_EQ(game().mymesh->text, c.text);
        EXPECT_FALSE(games::vanishingscene::moveIt);
        EXPECT_FALSE(games::vanishingscene::enableIt);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(VanishingScene, TheSharedFlagsAreClearedAtStart) {
    // The flags are shared variables, not part of the scene, so a reload alone would leave them
    // set and a new level would begin as if its piece were already placed.
    games::vanishingscene::moveIt = true;
    games::vanishingscene::enableIt = true;
    load();
    EXPECT_FALSE(games::vanishingscene::moveIt);
    EXPECT_FALSE(games::vanishingscene::enableIt);
}

TEST_F(VanishingScene, NextMovesBothKeysOnBeforeTheReloadedSceneStarts) {
    struct Case {
        int item, level, nextItem, nextLevel;
    };
    // The item goes round from 6 to 0 while the level keeps counting, so the two drift apart, as
    // in 6 and 30. An item of 11 would be shown as 4 at start, yet next leads to 0, not to 5.
    const Case cases[] = {
        {0, 0, 1, 1},
        {5, 5, 6, 6},
        {6, 6, 0, 7},
        {6, 30, 0, 31},
        // The level count stops at the largest integer instead of turning negative.
        {2, INT_MAX, 3, INT_MAX},
        // A stored item outside the list starts the cycle again.
        {11, 3, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "itemVal " << c.item << ", levelValVanishing " << c.level);
        load({{"itemVal", c.item}, {"levelValVanishing", c.level}});
        engine.trace().clear();
        // Both keys are written during the call, while the scene change waits for the next step.
        // The new scene reads the store as it starts, so the other order would show the old item
        // again.
        game().next();
        EXPECT_EQ(engine.store().getInt("itemVal"), c.nextItem);
        EXPECT_EQ(engine.store().getInt("levelValVanishing"), c.nextLevel);
        EXPECT_FALSE(engine.trace().has("scene"));
        engine.step();
        // The reload by build index has run; its scene shows the next item.
        auto scenes = texts("scene");
        ASSERT_EQ(scenes.size(), 1u);
        EXPECT_EQ(scenes[0], "Vanishing " + std::to_string(engine.activeScene().buildIndex()));
        // The reloaded scene gets one more frame for its start before its root and label are read.
        engine.step();
        EXPECT_TRUE(root(c.nextItem).activeSelf());
        EXPECT_EQ(game().mymesh->text, "Level : " + std::to_string(c.nextLevel));
    }
}

TEST_F(VanishingScene, TheWinPanelsButtonsMoveOnOrReplay) {
    load({{"itemVal", 3}, {"levelValVanishing", 3}});
    // The panel is opened by hand, which spares the test a played level.
    at("UiCanvas/Win").setActive(true);
    click("UiCanvas/Win/Replay");
    EXPECT_TRUE(engine.trace().has("scene", "Vanishing"));
    EXPECT_EQ(engine.store().getInt("itemVal"), 3);
    engine.step();
    EXPECT_TRUE(root(3).activeSelf());

    // The replay has loaded a new scene, so the panel has to be looked up and opened once more.
    at("UiCanvas/Win").setActive(true);
    // Replay and next load the same scene; without clearing, the replay's line would satisfy the
    // last check below.
    engine.trace().clear();
    click("UiCanvas/Win/Next");
    EXPECT_TRUE(engine.trace().has("store", "levelValVanishing 4"));
    EXPECT_TRUE(engine.trace().has("store", "itemVal 4"));
    EXPECT_TRUE(engine.trace().has("scene", "Vanishing"));
}

TEST_F(VanishingScene, TheHomeButtonLeadsToTheSelectionScreen) {
    load();
    click("GameCanvas/Home");
    EXPECT_TRUE(engine.trace().has("scene", "selectionscreen"));
}

} // namespace
