// The animal and level by the stored keys, Next's writes, a replay's none,
// and the mends: a negative or huge key, and a scene without animals.
#include <climits>
#include <string>

#include "pixel_roller_fixture.h"
#include "platform/ui/text_label.h"

namespace {

using testing_support::PixelRollerScene;

struct LevelRow {
    int stored; // "animalIndex"
    int level;  // "levelAnimalIndex"
    int shown;  // the animal on
    const char* label;
    int nextLevel; // "levelAnimalIndex" after Next
};

const LevelRow kLevels[] = {
    {0, 0, 0, "Level : 1", 1},
    {1, 1, 1, "Level : 2", 2},
    {2, 2, 2, "Level : 3", 3},
    {3, 3, 0, "Level : 4", 4}, // three animals: 3 plays the first again
    {-1, -1, 2, "Level : 0", 0},
    {-4, 6, 2, "Level : 7", 7},
    {INT_MIN, INT_MAX, 1, "Level : 2147483647", INT_MAX}, // the level stops at the largest integer
    {INT_MAX, INT_MIN, 1, "Level : -2147483647", INT_MIN + 1},
};

TEST_F(PixelRollerScene, TheKeysPickTheAnimalAndTheLabelAndNextWritesTheNextOnes) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("animalIndex " + std::to_string(row.stored) + ", levelAnimalIndex " +
                     std::to_string(row.level));
        load({{"animalIndex", row.stored}, {"levelAnimalIndex", row.level}});
        EXPECT_EQ(shownAnimal(), row.shown);
        EXPECT_EQ(manager().animal(), row.shown);
        for (const char* name : kAnimals)
            EXPECT_FALSE(at(std::string("BreakAnimals/") + name).activeSelf()) << name;
        EXPECT_EQ(label(), row.label);

        manager().OnClickBtnNext();
        EXPECT_EQ(storeInt("animalIndex"), row.shown + 1);
        EXPECT_EQ(storeInt("levelAnimalIndex"), row.nextLevel);
        EXPECT_TRUE(engine.loadPending());
        engine.step();
        EXPECT_EQ(errors(), "");
    }
}

// Three Nexts from the start run through every animal and back to the first.
TEST_F(PixelRollerScene, NextGoesRoundTheAnimalsWhileTheLevelKeepsRising) {
    load();
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(shownAnimal(), (level - 1) % 3);
        EXPECT_EQ(label(), "Level : " + std::to_string(level));
        manager().OnClickBtnNext();
        engine.step();
        engine.step();
    }
    EXPECT_EQ(storeInt("animalIndex"), 1);
    EXPECT_EQ(errors(), "");
}

TEST_F(PixelRollerScene, AReplayOrAReturnHomeWritesNoKey) {
    load({{"animalIndex", 2}, {"levelAnimalIndex", 5}});
    buildAndRoll();
    for (int i = 0; i < 3; ++i)
        click("Canvas/BtnBreak");
    engine.runFor(1);
    ASSERT_TRUE(on("UiCanvas/Win"));
    engine.trace().clear();
    click("UiCanvas/Win/Replay");
    engine.run(3);
    EXPECT_TRUE(engine.trace().has("scene", "PixelRoller"));
    EXPECT_FALSE(engine.trace().has("store"));
    EXPECT_EQ(shownAnimal(), 2);
    EXPECT_EQ(label(), "Level : 6");
}

// A scene whose animals' parent is empty: one error line, no animal, the label all the same.
TEST_F(PixelRollerScene, NoAnimalsIsOneErrorLineAndNoLevel) {
    engine.newScene("Bare");
    auto& label = engine.createObject("Label").add<platform::TextLabel>();
    auto& animals = engine.createObject("Animals");
    auto& game = engine.createObject("PixelRollerManager").add<games::PixelRollerManager>();
    game.animals = animals.handle();
    game.txtLevel = label.handleAs<platform::TextLabel>();
    engine.store().setInt("animalIndex", 4);
    engine.step();
    ASSERT_EQ(engine.trace().count("error"), 1u) << errors();
    EXPECT_NE(errors().find("animals is empty"), std::string::npos) << errors();
    EXPECT_EQ(label.text, "Level : 1");
}

} // namespace
