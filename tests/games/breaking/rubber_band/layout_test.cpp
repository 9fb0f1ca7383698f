// The layout and level line from "MoveNext" and "RubberLevel", the next
// button, and what follows the last band of each kind of surprise.
#include <climits>
#include <optional>

#include "platform/physics/box_collider.h"
#include "platform/ui/text_label.h"
#include "rubber_band_fixture.h"
#include "shell/event_manager.h"

namespace {

using platform::BoxCollider;
using testing_support::RubberBandScene;
using namespace testing_support;

// Loads the scene with chosen stored keys and checks the layout, the level line and the backdrop,
// then what Next stores and what the last band of each layout sets off. A key left as nullopt is
// absent from the store, which differs from a stored 0. The keys outlive a load, so the tests set
// or delete them before loading. One test builds a bare scene instead, to reach the case with no
// layouts.
struct KeyCase {
    std::optional<int> moveNext, rubberLevel;
    int layout;
    const char* label;
};

TEST_F(RubberBandScene, TheKeysPickTheLayoutAndTheLevelLine) {
    // The layout number wraps both ways: 6 gives the same layout as a missing key, and -1 the last
    // one. A level of 0 or a missing one reads as 1.
    const KeyCase cases[] = {
        {std::nullopt, std::nullopt, kBulb, "Level:1"},
        {6, 7, kBulb, "Level:7"},
        {8, 2, kPaint, "Level:2"},
        {-1, 0, kBombs, "Level:1"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(std::string("MoveNext ") + (c.moveNext ? std::to_string(*c.moveNext) : "missing"));
        std::map<std::string, int> keys;
        if (c.moveNext) keys["MoveNext"] = *c.moveNext;
        if (c.rubberLevel) keys["RubberLevel"] = *c.rubberLevel;
        // The store still holds the previous row's values, so both keys are removed before the
        // row's own are written by load.
        engine.store().deleteKey("MoveNext");
        engine.store().deleteKey("RubberLevel");
        load(keys);
        EXPECT_EQ(game().MainNum, c.layout);
        EXPECT_EQ(label(), c.label);
        for (int i = 0; i < kLayouts; ++i) {
            EXPECT_EQ(game().RuberObjects[i]->activeSelf(), i == c.layout) << "bands " << i;
            EXPECT_EQ(game().SurpriseObjects[i]->activeSelf(), i == c.layout) << "surprise " << i;
            EXPECT_EQ(game().Boxes[i]->activeSelf(), i == c.layout) << "stand " << i;
        }
        EXPECT_EQ(game().RuberCounts, static_cast<int>(bands().size()));
        // Wall and floor must share one material object, compared by pointer, and it must be the
        // entry of BG that BgMatNum names.
        const auto* wall = at("Wall").need<platform::MeshRenderer>().sharedMaterial();
        EXPECT_EQ(at("Floor").need<platform::MeshRenderer>().sharedMaterial(), wall);
        EXPECT_EQ(wall, game().BG[game().BgMatNum]);
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(RubberBandScene, NextRaisesBothKeysAndReloadsUpToTheLargestInteger) {
    load({{"MoveNext", 2}, {"RubberLevel", 3}});
    shell::EventManager::TriggerEvent("ShowMyScreen");
    engine.step();
    click("UiCanvas/Win/Next");
    engine.step();
    EXPECT_EQ(engine.store().getInt("MoveNext"), 3);
    EXPECT_EQ(engine.store().getInt("RubberLevel"), 4);
    // One entry from the first load and one from the reload by Next.
    EXPECT_EQ(count("scene", "Rubberband"), 2u);
    EXPECT_EQ(game().MainNum, kScreen);
    EXPECT_EQ(label(), "Level:4");

    load({{"MoveNext", INT_MAX}, {"RubberLevel", INT_MAX}});
    // At INT_MAX another increment would overflow a signed int, so both keys stay as they are
    // while the scene still reloads.
    game().NextButton();
    engine.run(2);
    EXPECT_EQ(engine.store().getInt("MoveNext"), INT_MAX);
    EXPECT_EQ(engine.store().getInt("RubberLevel"), INT_MAX);
    EXPECT_EQ(game().MainNum, INT_MAX % kLayouts);
    EXPECT_EQ(label(), "Level:2147483647");
}

TEST_F(RubberBandScene, WithoutLayoutsOneErrorLineAndNothingIsBuilt) {
    app::registerAllComponents();
    engine.newScene("Rubberband");
    SceneObject& text = engine.createObject("LevelText");
    text.add<platform::TextLabel>();
    SceneObject& holder = engine.createObject("Game");
    // Inactive while the component is added, so that LevelText is set before the component wakes.
    holder.setActive(false);
    auto& bare = holder.add<games::RubberBand>();
    bare.LevelText = text.handle();
    holder.setActive(true);
    engine.run(10);
    // The empty text matches any error line. One in total after ten frames means the message is
    // not repeated every frame.
    EXPECT_EQ(count("error", ""), 1u) << errors();
    EXPECT_EQ(count("error", "RuberObjects is empty"), 1u) << errors();
    EXPECT_EQ(text.need<platform::TextLabel>().text, "Level:1");
    EXPECT_EQ(bare.RuberCounts, 0);
}

// What the surprise's tag makes of the last band, and that it happens once:
// whatever it changed, put back, stays put.
struct FollowUp {
    int layout;
    const char* component; // enabled by the follow-up, or null
    bool cutterHidden;
    bool wins;
};

// Any name other than the first two is taken as PartsBreaking, and a null must not reach here, so
// callers test c.component first.
bool componentEnabled(SceneObject& surprise, const std::string& type) {
    if (type == "BreakAbleObjects") return surprise.need<games::BreakAbleObjects>().enabled();
    if (type == "ForMasking") return surprise.need<games::ForMasking>().enabled();
    return surprise.need<games::PartsBreaking>().enabled();
}

TEST_F(RubberBandScene, EachSurpriseFollowsItsLastBandOnce) {
    const FollowUp cases[] = {
        {kBulb, nullptr, true, true},        {kModel, "BreakAbleObjects", true, false},
        {kPaint, "ForMasking", true, false}, {kScreen, "PartsBreaking", true, false},
        {kBalloon, nullptr, false, false},   {kBombs, nullptr, true, true},
    };
    for (const FollowUp& c : cases) {
        SCOPED_TRACE("layout " + std::to_string(c.layout));
        engine.trace().clear();
        loadLayout(c.layout);
        if (c.component) {
            // Off before the cuts, so finding it on afterwards shows that the last band enabled
            // it.
            EXPECT_FALSE(componentEnabled(surprise(), c.component));
        }
        // Taken before cutting, while the bands still exist; only the balloon layout has none.
        std::size_t lastBand = bands().size();
        cutAllBands();
        // A single cut leaves this at 1 while bands remain, so 0 after cutting them all shows that
        // the follow-up resets it.
        EXPECT_EQ(game().RuberCuting, 0);
        EXPECT_EQ(cutterScript().object().activeSelf(), !c.cutterHidden);
        if (c.component) {
            EXPECT_TRUE(componentEnabled(surprise(), c.component));
        }
        if (c.layout == kModel) {
            EXPECT_TRUE(surprise().need<BoxCollider>().enabled());
            for (auto& part : surprise().children())
                for (auto& piece : part->children())
                    EXPECT_TRUE(piece->need<BoxCollider>().enabled());
        }
        EXPECT_EQ(at("SprayCan").activeSelf(), c.layout == kPaint);
        EXPECT_EQ(lastBand == 0, c.layout == kBalloon);

        // Undoes what the follow-up changed. If it ran again within the next 2.5 s, it would hide
        // the cutter or show the spray can once more.
        cutter().setActive(true);
        at("SprayCan").setActive(false);
        engine.runFor(2.5);
        EXPECT_TRUE(cutter().activeSelf()) << "the follow-up ran again";
        EXPECT_FALSE(at("SprayCan").activeSelf());
        // The same wait covers the delay of the win. The layouts with a component to enable, and
        // the balloon, must not have won by then.
        EXPECT_EQ(wins(), c.wins ? 1u : 0u);
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

} // namespace
