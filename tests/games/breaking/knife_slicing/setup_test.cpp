// What the stored keys set up: the food shown, the label, the food's colour,
// and the food's slide to its first stop.
#include <climits>
#include <set>
#include <string>

#include "games/breaking/knife_slicing/local_poses.h"
#include "knife_fixture.h"
#include "platform/render/material.h"

namespace {

using testing_support::KnifeScene;

struct SetUpRow {
    int index; // "indexSliceObjects"
    int level; // "slicerLevelNum"
    int shown; // the food level on
    const char* label;
    bool coloured; // every slice in one colour of `colors`
};

const SetUpRow kSetUps[] = {
    {0, 0, 0, "Level : 1", false},  {2, 3, 2, "Level : 4", false}, // level 4 keeps the scene's materials
    {3, 4, 3, "Level : 5", true},                                  // from level 5 on, one random colour
    {1, 11, 1, "Level : 12", true}, {4, 2, 0, "Level : 3", false}, // an index of the count plays food 0
    {-1, 0, 0, "Level : 1", false}, {99, INT_MAX, 0, "Level : 2147483647", true},
};

const std::string& materialName(const platform::SceneObject& o) {
    return o.need<platform::SkinnedMeshRenderer>().sharedMaterial()->name;
}

TEST_F(KnifeScene, TheStoredKeysPickTheFoodTheLabelAndTheColour) {
    for (const SetUpRow& row : kSetUps) {
        SCOPED_TRACE("indexSliceObjects " + std::to_string(row.index) + ", slicerLevelNum " +
                     std::to_string(row.level));
        load({{"indexSliceObjects", row.index}, {"slicerLevelNum", row.level}});
        EXPECT_EQ(shownLevel(), row.shown);
        EXPECT_EQ(manager().objectIndex(), row.shown);
        EXPECT_EQ(label(), row.label);

        std::set<std::string> colours;
        for (int i = 0; i < food().childCount(); ++i)
            colours.insert(materialName(slice(i)));
        ASSERT_EQ(colours.size(), 1u);
        const std::string& colour = *colours.begin();
        bool fromColours = false;
        for (platform::Material* m : manager().colors)
            fromColours |= m->name == colour;
        EXPECT_EQ(fromColours, row.coloured) << colour;
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(KnifeScene, TheFoodSlidesToItsFirstStopInAFifthOfASecond) {
    load();
    const auto& xpos = food().need<games::localPoses>().xpos;
    float start = food().transform().localPosition().x;
    engine.step(); // the cutting controller starts once its level is on
    EXPECT_TRUE(engine.trace().has("log", "dd-0.3"));
    EXPECT_GT(start, xpos[0]);
    engine.run(6); // halfway, linearly
    EXPECT_NEAR(food().transform().localPosition().x, (start + xpos[0]) / 2, 0.06f);
    engine.run(7);
    EXPECT_FLOAT_EQ(food().transform().localPosition().x, xpos[0]);
    for (int i = 0; i < food().childCount(); ++i)
        EXPECT_EQ(weight(i), 100) << "slice " << i << " stands straight";
    EXPECT_FALSE(stroke().tween().playing());
}

// The stops must reach every slice; a food without one for its last slice
// would leave the player with a slice the knife never comes to.
TEST_F(KnifeScene, EveryFoodHasOneStopPerSliceEachOneSliceFurther) {
    load();
    for (const char* name : kFoods) {
        SCOPED_TRACE(name);
        platform::SceneObject& f = at(std::string("Levels/") + name + "/Food");
        const auto& xpos = f.need<games::localPoses>().xpos;
        ASSERT_EQ(xpos.count(), f.childCount());
        for (int i = 1; i < xpos.count(); ++i) {
            float step =
                f.child(i).transform().localPosition().x - f.child(i - 1).transform().localPosition().x;
            EXPECT_NEAR(xpos[i - 1] - xpos[i], step, 1e-4f) << "stop " << i;
        }
    }
}

} // namespace
