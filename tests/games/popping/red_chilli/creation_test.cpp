// Creation and start: "Num" picks the item set and the picture of the item
// to tap; the level label, the play bar's first share and the belt's look,
// whose texture scrolls a fixed step every frame.
#include <climits>
#include <set>

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene.h"
#include "red_chilli_fixture.h"

namespace {

using platform::SceneObject;
using testing_support::RedChilliScene;

struct ByNum {
    int num;
    int set;     // the set switched on
    int picture; // the damageobj entry indi shows; -1: indi is off
};

TEST_F(RedChilliScene, NumPicksTheSetAndThePictureToTap) {
    const ByNum cases[] = {
        {0, 0, 0},        {2, 2, 2},  // the last set
        {3, 2, -1},                   // after the last unlock: the last set plays again, no picture
        {7, 2, -1},                   // above it
        {INT_MAX, 2, -1}, {-1, 2, 2}, // a negative value wraps
        {INT_MIN, 1, 1},
    };
    for (const ByNum& c : cases) {
        SCOPED_TRACE(c.num);
        load({{"Num", c.num}});
        EXPECT_EQ(shownSet(), c.set);
        SceneObject* indi = engine.activeScene().findPath("Canvas/Ui/indi");
        if (c.picture < 0) {
            EXPECT_FALSE(indi && indi->activeSelf());
        } else {
            ASSERT_TRUE(indi);
            EXPECT_EQ(indi->need<platform::Image>().sprite, game().damageobj[c.picture]);
        }
        EXPECT_EQ(storeInt("Num"), c.num) << "creation leaves the key as it is";
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(RedChilliScene, TheLabelShowsTheStoredLevelPlusOne) {
    load({{"currentLevelRedChill", 4}});
    EXPECT_EQ(at("Canvas/Ui/txtLevel").need<platform::TextLabel>().text, "Level : 5");
    EXPECT_EQ(game().shownLevel(), 5);
    load({{"currentLevelRedChill", INT_MAX}});
    EXPECT_EQ(at("Canvas/Ui/txtLevel").need<platform::TextLabel>().text, "Level : 2147483647");
}

TEST_F(RedChilliScene, ThePlayBarStartsAtOnePartInTheStopsOfChking) {
    load();
    EXPECT_EQ(game().itemsOnBar(), 10); // eleven stops
    EXPECT_FLOAT_EQ(game().Fillamount, 0.1f);
    EXPECT_FLOAT_EQ(fillOf("Canvas/Ui/PlayBar/barfil"), 0.1f);
    EXPECT_EQ(game().count, 5);
    EXPECT_EQ(texts("log", "Totoal"), (std::vector<std::string>{"Totoal Objects=10"}));
}

// Changed on purpose: with fewer than two stops there is no share to divide
// out; start writes one error line and the bar stays empty.
TEST_F(RedChilliScene, FewerThanTwoStopsLeaveThePlayBarEmpty) {
    load();
    SceneObject& chking = at("Canvas/Ui/PlayBar/chking");
    SceneObject& aside = engine.createObject("Aside");
    while (chking.childCount() > 1)
        chking.children().back()->setParent(&aside);
    engine.trace().clear();
    SceneObject& second = platform::copy(at("SortSpot"));
    engine.step();
    auto& copied = second.need<games::SortSpot>();
    EXPECT_EQ(copied.itemsOnBar(), 0);
    EXPECT_EQ(copied.Fillamount, 0);
    EXPECT_EQ(texts("error").size(), 1u) << errors();
    EXPECT_EQ(texts("log", "Totoal"), (std::vector<std::string>{"Totoal Objects=0"}));
}

TEST_F(RedChilliScene, TheBeltShowsOneOfTheFirstFiveLooksAndScrollsEveryFrame) {
    load();
    platform::Material* shown = at("Conveyor/conveyor1").need<platform::MeshRenderer>().sharedMaterial();
    int look = game().beltLook();
    ASSERT_GE(look, 0);
    ASSERT_LT(look, 5);
    EXPECT_EQ(shown, game().belts[look]);
    float before = shown->mainTextureOffset.y;
    EXPECT_FLOAT_EQ(before, -0.002f) << "one frame has run";
    engine.run(10);
    EXPECT_NEAR(shown->mainTextureOffset.y, before - 10 * 0.002f, 1e-5f);
    EXPECT_EQ(shown->mainTextureOffset.x, 0);
    EXPECT_FLOAT_EQ(game().beltOffset(), shown->mainTextureOffset.y);
}

// Over many seeds every look of the first five is drawn, and none past them.
TEST_F(RedChilliScene, TheLookIsDrawnFromTheFirstFive) {
    std::set<int> drawn;
    for (int seed = 1; seed <= 40; ++seed) {
        engine.random().reseed(seed);
        load();
        drawn.insert(game().beltLook());
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

} // namespace
