// The end screen's buttons: Next raises both keys and loads the scene again
// with the next object; Replay reloads the same level; keys at the largest
// integer stay there.
#include <climits>

#include "platform/ui/ui_rect.h"
#include "squeeze_fixture.h"

namespace {

using testing_support::SqueezeScene;

TEST_F(SqueezeScene, NextRaisesBothKeysAndLoadsTheNextObject) {
    load({{"SqueezeLevel", 3}, {"SqueezeLevelNumber", 4}});
    squeezeToWin();
    engine.runFor(1.1);
    ASSERT_TRUE(at("UiCanvas/Win").activeSelf());
    engine.trace().clear();
    click("UiCanvas/Win/Next");
    engine.step(); // the first frame of the new scene
    EXPECT_EQ(texts("store"), (std::vector<std::string>{"SqueezeLevel 4", "SqueezeLevelNumber 5"}));
    EXPECT_TRUE(engine.trace().has("scene", "Squize3D"));
    EXPECT_EQ(game().levelNum(), 4);
    EXPECT_EQ(shownObject(), 4);
    EXPECT_FALSE(game().won());
    EXPECT_EQ(label(), "Level:5");
    EXPECT_EQ(errors(), "");
}

TEST_F(SqueezeScene, ReplayKeepsTheKeysAndTheObject) {
    load({{"SqueezeLevel", 8}, {"SqueezeLevelNumber", 9}});
    squeezeToWin();
    engine.runFor(1.1);
    engine.trace().clear();
    click("UiCanvas/Win/Replay");
    engine.step();
    EXPECT_TRUE(engine.trace().has("scene", "Squize3D"));
    EXPECT_FALSE(engine.trace().has("store"));
    EXPECT_EQ(shownObject(), 8);
    EXPECT_FALSE(game().won());
    EXPECT_EQ(game().squeeze(), 0);
    EXPECT_EQ(label(), "Level:9");
}

// Changed on purpose: a raise at the largest integer stays there instead of
// turning into a negative level.
TEST_F(SqueezeScene, KeysAtTheLargestIntegerStayThere) {
    load({{"SqueezeLevel", INT_MAX}, {"SqueezeLevelNumber", INT_MAX}});
    EXPECT_EQ(game().levelNum(), INT_MAX % 10);
    EXPECT_EQ(label(), "Level:2147483647");
    game().OnNextButton();
    engine.run(2); // the reload, then the new scene's first frame
    EXPECT_EQ(storeInt("SqueezeLevel"), INT_MAX);
    EXPECT_EQ(storeInt("SqueezeLevelNumber"), INT_MAX);
    EXPECT_EQ(shownObject(), INT_MAX % 10);
    EXPECT_EQ(label(), "Level:2147483647");
    EXPECT_EQ(errors(), "");
}

TEST_F(SqueezeScene, TheHomeButtonLeadsToTheSelectionScreen) {
    load({{"SqueezeLevel", 5}});
    click("Canvas/Home");
    EXPECT_EQ(engine.activeScene().name(), "selectionscreen");
    EXPECT_EQ(timeScale(), 1) << "its release ended the cat's press";
}

} // namespace
