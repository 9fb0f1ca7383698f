// The layout a stored "level" shows, with its juice and particle colours,
// the labels, and the end screen's buttons that reload the scene.
#include <climits>
#include <set>

#include "fruit_juice_fixture.h"
#include "platform/render/particle_renderer.h"
#include "platform/render/renderer.h"

namespace {

using namespace testing_support;

// Each test writes "level" to the store, has the scene loaded again and reads what the new scene
// shows. The store outlives the load, while the scene's objects do not, so game() and at() are
// asked again after every load. The write must come before the load for the new scene to see it.
class FruitJuiceLevels : public FruitJuiceScene {};

TEST_F(FruitJuiceLevels, TheStoredLevelPicksTheLayoutAndOnePastTheLastPlaysTheFirst) {
    struct Case {
        int stored, shown;
    };
    // Values 0 to 3 show their own layout, 4 and 9 fall back to layout 0, and -1 shows the last
    // one, 3.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{4, 0}, Case{9, 0}, Case{-1, 3}}) {
        engine.store().setInt("level", c.stored);
        // Only the first case goes through the fixture's load; the later ones find the scene
        // active and load it again directly, with the key already stored above.
        if (engine.activeScene().name() != "Cuting")
            load({{"level", c.stored}});
        else
            ASSERT_TRUE(engine.loadSceneNow("Cuting")) << errors();
        engine.step();
        games::Cutting& g = game();
        EXPECT_EQ(g.levelShown(), c.shown) << c.stored;
        for (int i = 0; i < g.levels.count(); ++i)
            EXPECT_EQ(g.levels[i]->activeSelf(), i == c.shown) << c.stored << " layout " << i;
        // Which hurdle is on is left open, since it differs from load to load; the rule is that
        // exactly one is.
        int hurdlesOn = 0;
        for (auto& h : g.hurdles)
            hurdlesOn += h->activeSelf() ? 1 : 0;
        EXPECT_EQ(hurdlesOn, 1) << c.stored;
        EXPECT_EQ(at("Juicer/Holder/Juice").need<platform::MeshRenderer>().sharedMaterial(),
                  g.JuiceLayerMat[c.shown]);
        for (const char* p : {"Juicer/Drops", "Juicer/Splash"})
            EXPECT_EQ(at(p).need<platform::ParticleRenderer>().sharedMaterial(), g.particles[c.shown]) << p;
        EXPECT_EQ(engine.store().getInt("level"), c.stored) << "the key is not changed";
        // The label prints the stored number, not the layout: a stored 9 reads "Level:9" over
        // layout 0.
        EXPECT_EQ(label("GameCanvas/LevelText"), "Level:" + std::to_string(c.stored));
        EXPECT_EQ(label("GameCanvas/MoveText"), "20");
    }
}

TEST_F(FruitJuiceLevels, EveryHurdleIsDrawnInTime) {
    load();
    std::set<std::string> seen;
    // The loop stops as soon as three names are seen. If the three were drawn evenly, the chance
    // of missing one in 40 loads would be about 3 * (2/3)^40, below one in a million.
    for (int i = 0; i < 40 && seen.size() < 3; ++i) {
        ASSERT_TRUE(engine.loadSceneNow("Cuting"));
        engine.step();
        for (auto& h : game().hurdles)
            if (h->activeSelf()) seen.insert(h->name);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FruitJuiceLevels, NextRaisesTheLevelBeforeTheSceneComesBackAndTheOthersOnlyReload) {
    struct Case {
        const char* button;
        int before, after;
    };
    load();
    // At INT_MAX, Next leaves the value where it is, so the raise cannot overflow into a negative
    // level.
    for (const Case& c : {Case{"UiCanvas/Win/Next", 0, 1}, Case{"UiCanvas/Loss/Next", 3, 4},
                          Case{"UiCanvas/Win/Next", INT_MAX, INT_MAX}, Case{"UiCanvas/Win/Replay", 2, 2},
                          Case{"UiCanvas/Loss/Home", 2, 2}}) {
        // The store changes under a running scene, so Next has to work from the stored value at
        // the click: the second case stores 3 in a scene loaded with 1 and expects 4.
        engine.store().setInt("level", c.before);
        std::string panel =
            std::string(c.button).find("Win") != std::string::npos ? "UiCanvas/Win" : "UiCanvas/Loss";
        at(panel).setActive(true);
        // Clearing the trace makes the single "Cuting" entry below belong to this click.
        engine.trace().clear();
        click(c.button);
        EXPECT_EQ(texts("scene", "Cuting").size(), 1u) << c.button;
        EXPECT_EQ(engine.store().getInt("level"), c.after) << c.button;
        engine.step();
        // The stored value may lie past the last layout: 3 raised to 4 stays 4 in the store but
        // shows layout 0, as does INT_MAX.
        int expected = c.after >= 0 && c.after < 4 ? c.after : 0;
        EXPECT_EQ(game().levelShown(), expected) << c.button;
    }
}

} // namespace
