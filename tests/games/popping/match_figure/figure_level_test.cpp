// The level's figure from "StickBurningLevel", and the end screen's
// next-level button with its interstitial after even levels.
#include <climits>

#include "match_figure_fixture.h"
#include "platform/render/material.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::MatchFigureScene;

// Figures repeat every nine levels: the index is the level less one, modulo nine and never
// negative. Level 10 gives 9 mod 9 = 0, and -1 gives -2, which wraps to 7.
TEST_F(MatchFigureScene, TheStoredLevelChoosesTheFigureAndItsCopies) {
    struct Case {
        const char* name;
        std::map<std::string, int> keys;
        int figure;
        const char* label;
        int stored;
    };
    const Case cases[] = {
        {"missing key", {}, 0, "Level : 1", 1},
        {"level 2", {{"StickBurningLevel", 2}}, 1, "Level : 2", 2},
        {"level 9", {{"StickBurningLevel", 9}}, 8, "Level : 9", 9},
        {"level 10", {{"StickBurningLevel", 10}}, 0, "Level : 10", 10},
        {"a negative key", {{"StickBurningLevel", -1}}, 7, "Level : -1", -1},
        {"the largest integer", {{"StickBurningLevel", INT_MAX}}, 0, "Level : 2147483647", INT_MAX},
    };
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store outlives a scene reload, so without this the case with no keys would read
        // whatever level was stored before it.
        engine.store().setInt("StickBurningLevel", 0); // reads as a missing key
        reload(c.keys);
        // Asserted, since figure() and the checks below index the scene's arrays by this number.
        ASSERT_EQ(game().MainNum, c.figure);
        EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text, c.label);
        EXPECT_EQ(storeInt("StickBurningLevel"), c.stored);
        // This count includes the last child, which is no stick, so it is one more than sticks().
        EXPECT_EQ(game().stickCount(), figure().childCount());
        for (int i = 0; i < 9; ++i) {
            bool chosen = i == c.figure;
            EXPECT_EQ(game().Levels[i]->activeSelf(), chosen) << i;
            EXPECT_EQ(game().LowOpactiy[i]->activeSelf(), chosen) << i;
            EXPECT_EQ(game().MatchesForGenrationStiks[i]->activeSelf(), chosen) << i;
        }
        EXPECT_EQ(game().Cover->mainTexture, game().MatchCovers[c.figure]);
        EXPECT_EQ(errors(), "");
    }
}

TEST_F(MatchFigureScene, EachFiguresSticksLieHiddenWithTheirFireAsChildZero) {
    load();
    for (int level = 1; level <= 9; ++level) {
        reload({{"StickBurningLevel", level}});
        SCOPED_TRACE(figure().name);
        EXPECT_GE(sticks(), 3);
        // The loop below pairs both copies by child index, so their counts must agree.
        EXPECT_EQ(faded().childCount(), figure().childCount()) << "the faded copy is child for child";
        for (int i = 0; i < sticks(); ++i) {
            SceneObject& s = stick(i);
            EXPECT_EQ(s.tag, "obj");
            EXPECT_FALSE(shown(s));
            EXPECT_TRUE(shown(faded().child(i)));
            EXPECT_TRUE(s.need<platform::RigidBody>().isKinematic);
            ASSERT_EQ(s.childCount(), 1);
            EXPECT_NE(s.child(0).get<games::MatchStickManager>(), nullptr);
            EXPECT_FALSE(s.child(0).need<platform::ParticleSystem>().isPlaying());
            EXPECT_EQ(s.child(0).transform().localPosition(), (Vec3{0, 0, -1}));
        }
        // sticks() is the child count less one, which makes it the index of the last child.
        EXPECT_EQ(figure().child(sticks()).childCount(), 0) << "the last child is no stick and gets no fire";
    }
}

TEST_F(MatchFigureScene, NextLevelRaisesTheKeyWithAnInterstitialAfterEvenLevelsAndReloads) {
    struct Case {
        int level;
        bool interstitial;
        int stored;
    };
    // Parity is judged on the level just finished, before the raise: 2 shows the ad and stores 3.
    // INT_MAX is odd and stays as it is, since one more would overflow.
    const Case cases[] = {{2, true, 3}, {3, false, 4}, {INT_MAX, false, INT_MAX}};
    load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        reload({{"StickBurningLevel", c.level}});
        // Drops the lines of the reload and of the case before, so that the ad and scene checks
        // see only what NewLevel causes.
        engine.trace().clear();
        game().NewLevel();
        EXPECT_EQ(engine.trace().has("ad", "interstitial"), c.interstitial);
        EXPECT_EQ(storeInt("StickBurningLevel"), c.stored);
        // The key is already raised when NewLevel returns, while the new scene is looked for only
        // after this step. game() searches by path at each call, so it finds the new controller.
        engine.step();
        EXPECT_TRUE(engine.trace().has("scene", "MatchFigure"));
        EXPECT_EQ(game().stickCount(), figure().childCount()) << "the reloaded scene's own controller";
    }
}

} // namespace
