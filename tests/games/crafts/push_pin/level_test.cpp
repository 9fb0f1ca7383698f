// The object and label by the stored keys, Next's raises and reload, a
// replay's writes (none), and the mends: a negative or largest key, and a
// scene without objects.
#include <climits>
#include <string>

#include "platform/ui/text_label.h"
#include "push_pin_fixture.h"

namespace {

using testing_support::PushPinScene;

struct LevelRow {
    int level;      // "Level"
    int shownLevel; // "PinLevelNum"
    int object;     // the object that comes up
    const char* label;
    int nextLevel, nextShown; // the keys after Next
};

const LevelRow kLevels[] = {
    {0, 0, 0, "Level:1", 1, 2}, // a first run: "PinLevelNum" is raised to 1 at once
    {3, 5, 0, "Level:5", 4, 6}, // three objects: 3 shows the first again
    {4, 0, 1, "Level:1", 5, 2},
    {-1, -3, 2, "Level:1", 0, 2}, // a damaged store: a negative key wraps
    {-4, 7, 2, "Level:7", -3, 8},
    {INT_MAX, INT_MAX, 1, "Level:2147483647", INT_MAX, INT_MAX}, // the raises stop at the largest integer
};

TEST_F(PushPinScene, TheKeysPickTheObjectAndTheLabelAndNextRaisesThemAndReloads) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("Level " + std::to_string(row.level) + ", PinLevelNum " +
                     std::to_string(row.shownLevel));
        load({{"Level", row.level}, {"PinLevelNum", row.shownLevel}});
        EXPECT_EQ(game().ObjectNum, row.object);
        EXPECT_EQ(shownObject(), -1) << "an object is out before the pins";
        EXPECT_EQ(label(), row.label);
        fillBoard();
        EXPECT_EQ(shownObject(), row.object);

        engine.trace().clear();
        game().NextButton();
        EXPECT_EQ(storeInt("Level"), row.nextLevel);
        EXPECT_EQ(storeInt("PinLevelNum"), row.nextShown);
        ASSERT_TRUE(engine.loadPending());
        engine.step();
        EXPECT_TRUE(
            engine.trace().has("scene", "PushPin " + std::to_string(engine.activeScene().buildIndex())));
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(PushPinScene, AReplayWritesNothing) {
    load({{"Level", 2}, {"PinLevelNum", 3}});
    fillBoard();
    placeObject();
    hold(50);
    engine.runFor(1.2);
    ASSERT_TRUE(on("UiCanvas/Win"));
    engine.trace().clear();
    click("UiCanvas/Win/Replay");
    engine.run(2);
    EXPECT_TRUE(engine.trace().has("scene", "PushPin"));
    EXPECT_FALSE(engine.trace().has("store"));
    EXPECT_EQ(game().ObjectNum, 2);
    EXPECT_EQ(label(), "Level:3");
}

// A scene whose `Objects` is empty: one error line and no level; the label
// still shows and the first run's level number is still stored.
TEST_F(PushPinScene, NoObjectsIsOneErrorLineAndNoLevel) {
    engine.newScene("Bare");
    auto& text = engine.createObject("LevelText");
    text.add<platform::TextLabel>();
    auto& holder = engine.createObject("PushPinArt");
    holder.setActive(false);
    auto& game = holder.add<games::PushPinArt>();
    game.LevelText = text.handle();
    engine.store().setInt("Level", 4);
    holder.setActive(true);
    engine.step();
    ASSERT_EQ(engine.trace().count("error"), 1u) << errors();
    EXPECT_NE(errors().find("Objects is empty"), std::string::npos) << errors();
    EXPECT_EQ(game.ObjectNum, 0);
    EXPECT_EQ(text.need<platform::TextLabel>().text, "Level:1");
    EXPECT_EQ(engine.store().getInt("PinLevelNum"), 1);
}

} // namespace
