// The shell's own scene data, loaded from the real scene files: the road
// from the start scene to a game behind the dotted overlay, the selection
// tiles against the build, and the stored end screen that games place.
#include <gtest/gtest.h>

#include "app/components.h"
#include "platform/binding.h"
#include "platform/loader/scene_library.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "shell/ads_handler.h"
#include "shell/event_manager.h"
#include "shell/fade_screen_loding_screen.h"
#include "shell_fixture.h"

using namespace platform;

namespace {

// Runs the shell on the scene files under MINIGAMES_SCENES_DIR, so a renamed object, a lost button
// binding or a missing template fails here. Tests load a scene, find objects by path and click
// them through the input layer, then follow the active scene and the trace. The components are
// registered before any scene is loaded. The ASSERTs inside click and runUntilScene leave only the
// helper, so a test runs on after they fail.
struct ShellScenes : ::testing::Test {
    ShellScenes() {
        app::registerAllComponents();
        auto library = std::make_unique<SceneLibrary>(MINIGAMES_SCENES_DIR);
        // The raw pointer is taken before ownership moves to the engine. It stays usable because
        // the engine holds the library for the rest of the test.
        scenes = library.get();
        engine.setSceneSource(std::move(library));
        shell::AdsHandler::timeStore = 0;
    }
    SceneObject& at(const std::string& path) {
        SceneObject* o = activeScene().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // A press and a release on a UI element's centre, a frame each.
    void click(const std::string& path) {
        auto centre = uiScreenCentre(at(path));
        ASSERT_TRUE(centre) << path;
        // Press and release each get a frame of their own, so the UI sees the button go down and
        // then come up.
        engine.input().press(*centre);
        engine.step();
        engine.input().release();
        engine.step();
    }
    void runUntilScene(const std::string& name, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && activeScene().name() != name; ++i)
            engine.step();
        ASSERT_EQ(activeScene().name(), name);
    }
    std::vector<long> framesOf(std::string_view kind, std::string_view text) {
        return shell_testing::framesOf(engine.trace(), kind, text);
    }

    Engine engine;
    SceneLibrary* scenes = nullptr;
};

} // namespace

TEST_F(ShellScenes, EveryGameSceneOfTheBuildHasATileThatEntersIt) {
    ASSERT_TRUE(engine.loadSceneNow("selectionscreen"));
    std::vector<std::string> tiled;
    // Every press binding of every tile is collected, so a tile with two bindings adds two names
    // and fails the comparison below.
    for (auto& tile : at("SelectionCanvas/TileList/Content").children())
        for (const Binding& b : tile->need<Button>().onPress) {
            EXPECT_EQ(b.operation, "OnClickLoadScene") << tile->name;
            tiled.push_back(std::get<std::string>(b.argument));
        }
    std::vector<std::string> games;
    for (int i = 0; i < scenes->sceneCount(); ++i)
        if (std::string n = scenes->sceneName(i); n != "Splash" && n != "MainMenu" && n != "selectionscreen")
            games.push_back(n);
    // Tiles need not stand in build order, so both lists are sorted. Duplicates survive the sort,
    // which means a game with two tiles fails just as one with none does.
    std::sort(tiled.begin(), tiled.end());
    std::sort(games.begin(), games.end());
    EXPECT_EQ(tiled, games);
    EXPECT_EQ(scenes->sceneName(0), "Splash");
}

TEST_F(ShellScenes, FromStartUpToAGameBehindTheDottedOverlay) {
    ASSERT_TRUE(engine.loadSceneNow(0));
    // One ads handler exists after start-up, and the same count at the end of the test shows that
    // the scene changes neither lost nor doubled it.
    EXPECT_EQ(engine.findComponents<shell::AdsHandler>().size(), 1u);
    runUntilScene("MainMenu");
    EXPECT_EQ(engine.store().getInt("adsVal"), 1);
    click("MenuCanvas/PrivacyPolicy");
    EXPECT_TRUE(engine.trace().has("url", "https://example.org/minigames/privacy"));
    click("MenuCanvas/Play");
    ASSERT_EQ(activeScene().name(), "selectionscreen");
    engine.run(100); // the tile list's scroll is over
    EXPECT_EQ(engine.store().getString("obj"), "blue");

    // The value is raised only now, after the start-up screens, so that the tile press is what
    // asks for the ad.
    shell::AdsHandler::timeStore = 100;
    click("SelectionCanvas/TileList/Content/WeaponDestruction");
    auto pressed = framesOf("haptic", "preset selection");
    // A click spans two frames, so the frame of the press is read from its haptic line instead of
    // the clock. It must be the only such line for pressed[0] to be this press.
    ASSERT_EQ(pressed.size(), 1u);
    long start = pressed[0]; // the press comes in the input stage, before the frame's starts
    runUntilScene("WeaponDestruction");
    EXPECT_EQ(framesOf("ad", "interstitial admob"), (std::vector<long>{start + 75}));
    EXPECT_EQ(framesOf("scene", "WeaponDestruction"), (std::vector<long>{start + 135}));
    EXPECT_EQ(engine.findComponents<shell::AdsHandler>().size(), 1u);
}

TEST_F(ShellScenes, ThePlacedEndScreenShowsItsPanelsAndItsButtonsLeadOn) {
    ASSERT_TRUE(engine.loadSceneNow("MainMenu"));
    // The event manager is placed before the end screen goes live and before TriggerEvent is
    // called.
    engine.createObject("EventManager").add<shell::EventManager>();
    SceneObject* stored = engine.loadTemplate("UiCanvas");
    ASSERT_NE(stored, nullptr);
    // The template is copied, not placed itself, so it can be copied again after the replay.
    copy(*stored);
    engine.step();
    shell::EventManager::TriggerEvent("ShowLostScreen");
    EXPECT_TRUE(at("UiCanvas/Loss").activeSelf());
    EXPECT_FALSE(at("UiCanvas/Win").activeSelf());
    EXPECT_TRUE(engine.trace().has("anim", "UiCanvas/Loss Show"));
    click("UiCanvas/Loss/Replay");
    // One line is the load at the top of the test, the other comes from Replay, which loads the
    // active scene again.
    EXPECT_EQ(framesOf("scene", "MainMenu").size(), 2u);

    // The replay started the scene afresh, so the event manager and the end screen are both placed
    // once more for the win panel.
    engine.createObject("EventManager").add<shell::EventManager>();
    copy(*stored);
    engine.step();
    shell::EventManager::TriggerEvent("ShowMyScreen");
    click("UiCanvas/Win/Home");
    EXPECT_EQ(activeScene().name(), "selectionscreen");
}

TEST_F(ShellScenes, TheLoadingScreensFadeTheirTwoImages) {
    ASSERT_TRUE(engine.loadSceneNow(0));
    auto& screen = at("LoadingScreen").need<shell::FadeScreenLodingScreen>();
    Image& outer = at("LoadingScreen/Panel/LoadingImg").need<Image>();
    Image& inner = at("LoadingScreen/Panel/LoadingImg/Image").need<Image>();
    screen.FadeOutLoadingScreen(0.5f);
    // The fade lasts 0.5 s. The extra 0.05 s gives it a few more frames to finish, and the alpha
    // must then stand at its end value.
    engine.runFor(0.55);
    EXPECT_FLOAT_EQ(outer.color.a, 0);
    EXPECT_FLOAT_EQ(inner.color.a, 0);
    screen.FadeInLoadingScreen(0.5f);
    engine.runFor(0.55);
    EXPECT_FLOAT_EQ(outer.color.a, 1);
    EXPECT_FLOAT_EQ(inner.color.a, 1);
    SceneObject* overlay = engine.loadTemplate("LoadingCanvas/LoadingCanvas");
    ASSERT_NE(overlay, nullptr);
    // The code-built overlay in the loading screen tests also has ten dots under "Dots", so this
    // ties their frame counts to the stored template.
    EXPECT_EQ(overlay->findChild("Dots")->childCount(), 10);
}
