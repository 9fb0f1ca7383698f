// The level switcher: "MainNum" picks the level shown, its hint and the
// label; the end screen's Next raises the key (with an interstitial on even
// values) and Replay reloads the same level.
#include <climits>

#include "box_stacking_fixture.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/text_label.h"

namespace {

using testing_support::BoxStackingScene;
using testing_support::kLevels;

// The level shown is the stored number modulo nine, wrapped to stay in 0 to 8: 20 gives 2, and -1
// gives 8 where the plain C++ remainder would be -1. The label shows the number unwrapped, and the
// hint pictures count from one, so level 4 has "BoxStackingHint5".
TEST_F(BoxStackingScene, TheStoredNumberPicksTheLevelItsHintAndTheLabel) {
    struct Case {
        const char* name;
        std::map<std::string, int> keys;
        int shown;
        const char* label;
    };
    const Case cases[] = {
        {"first play", {}, 0, "Level : 0"},
        {"the fifth", {{"MainNum", 4}}, 4, "Level : 4"},
        {"nine levels on", {{"MainNum", 9}}, 0, "Level : 9"},
        {"twenty", {{"MainNum", 20}}, 2, "Level : 20"},
        {"a negative value wraps", {{"MainNum", -1}}, 8, "Level : -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.keys);
        EXPECT_EQ(switcher().shownLevel(), c.shown);
        EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text, c.label);
        EXPECT_EQ(at("GameCanvas/Hint").need<platform::Image>().sprite->name,
                  "BoxStackingHint" + std::to_string(c.shown + 1));
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(at(std::string("Levels/") + kLevels[i]).activeSelf(), i == c.shown) << kLevels[i];
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(BoxStackingScene, NextRaisesTheKeyAndAsksForAnInterstitialOnEvenValues) {
    load();
    switcher().NextButtonFun();
    // The load asked for by Next is carried out in this step. The calls to switcher() look the
    // component up again, which matters because the reload replaces the scene's objects.
    engine.step();
    EXPECT_EQ(engine.store().getInt("MainNum"), 1);
    EXPECT_FALSE(engine.trace().has("ad", "interstitial"));
    EXPECT_EQ(switcher().shownLevel(), 1) << "the scene was loaded again";
    // The first load and the one made by Next.
    EXPECT_EQ(engine.trace().count("scene", "BoxStacking"), 2u);

    switcher().NextButtonFun();
    engine.step();
    EXPECT_EQ(engine.store().getInt("MainNum"), 2);
    EXPECT_EQ(engine.trace().count("ad", "interstitial"), 1u);
    EXPECT_EQ(switcher().shownLevel(), 2);

    switcher().ReplayButtonFun();
    engine.step();
    EXPECT_EQ(engine.store().getInt("MainNum"), 2);
    EXPECT_EQ(switcher().shownLevel(), 2);
    // Replay asks for no ad although the stored 2 is even; the one counted here is still that of
    // Next.
    EXPECT_EQ(engine.trace().count("ad", "interstitial"), 1u);
    switcher().HomeButtonFun();
    engine.step();
    EXPECT_FALSE(engine.loadPending());
    EXPECT_EQ(engine.activeScene().name(), "BoxStacking") << "the switcher's home does nothing";
}

// One more would overflow a signed int, so Next leaves the key as it is and the same level comes
// back: 2147483647 % 9 is 1, LevelTwo.
TEST_F(BoxStackingScene, NextStopsTheKeyAtTheLargestInteger) {
    load({{"MainNum", INT_MAX}});
    EXPECT_EQ(switcher().shownLevel(), INT_MAX % 9);
    switcher().NextButtonFun();
    engine.run(2);
    EXPECT_EQ(engine.store().getInt("MainNum"), INT_MAX);
    EXPECT_FALSE(engine.trace().has("ad", "interstitial")) << "the largest integer is odd";
    EXPECT_EQ(switcher().shownLevel(), INT_MAX % 9);
    EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text, "Level : 2147483647");
    EXPECT_EQ(errors(), "");
}

TEST_F(BoxStackingScene, TheEndScreensButtonsGoThroughTheSwitcher) {
    load({{"MainNum", 1}});
    // "MainNum" 1 shows LevelTwo, which boxes 1 and 2 win in that order.
    tapInTurn("LevelTwo", {1, 2});
    ASSERT_TRUE(at("UiCanvas/Win").activeSelf());
    click("UiCanvas/Win/Replay");
    engine.step();
    EXPECT_EQ(engine.store().getInt("MainNum"), 1);
    EXPECT_EQ(engine.trace().count("scene", "BoxStacking"), 2u);
    EXPECT_FALSE(at("UiCanvas/Win").activeSelf());

    // The reload has collapsed the boxes again, so the same two taps win a second time.
    tapInTurn("LevelTwo", {1, 2});
    click("UiCanvas/Win/Next");
    engine.step();
    EXPECT_EQ(engine.store().getInt("MainNum"), 2);
    EXPECT_TRUE(engine.trace().has("ad", "interstitial"));
    EXPECT_TRUE(at("Levels/LevelThree").activeSelf());

    // This button does leave for the selection screen, unlike the switcher's own HomeButtonFun.
    click("GameCanvas/Home");
    engine.step();
    EXPECT_EQ(engine.activeScene().name(), "selectionscreen");
}

// An empty list of levels shows none: one error line, and the label still
// shows the stored number.
TEST_F(BoxStackingScene, AnEmptyListOfLevelsShowsNoneAndLogsAnError) {
    app::registerAllComponents();
    // Stored before the switcher exists, so the number is there whenever it is first read.
    engine.store().setInt("MainNum", 3);
    engine.newScene("Empty");
    auto& label = engine.createObject("Label").add<platform::TextLabel>();
    auto& hint = engine.createObject("Hint").add<platform::Image>();
    auto& role = engine.createObject("Switcher").add<games::ColourRole>();
    // No frame has run yet: the error comes while the component is being added, before it has a
    // label or a hint.
    EXPECT_EQ(engine.trace().count("error"), 1u) << errors();
    EXPECT_TRUE(engine.trace().has("error", "empty"));
    role.uiTextLabel = label.handleAs<platform::TextLabel>();
    role.Hint = hint.object().handle();
    // The label is filled in during these frames, from the handle set after the component was
    // added. The error count must stay at 1, so the empty list is not reported again each frame.
    engine.run(3);
    EXPECT_EQ(label.text, "Level : 3");
    EXPECT_EQ(hint.sprite, nullptr);
    EXPECT_EQ(engine.trace().count("error"), 1u);
}

} // namespace
