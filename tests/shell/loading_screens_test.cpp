// The selection screen's scroll and tile press, the dotted loading overlay
// made from its stored template, and the fill-bar loading screen.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "platform/ui/scroll_bar.h"
#include "shell/fade_loding_screen_dotted_bar.h"
#include "shell/fade_screen_loding_screen.h"
#include "shell/selection_scene_manager.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

namespace {

// The dotted overlay's stored template: a root with the component and ten
// dots, all dark.
std::unique_ptr<SceneObject> dottedOverlay() {
    auto root = std::make_unique<SceneObject>("LoadingCanvas");
    auto dots = std::make_unique<SceneObject>("Dots");
    for (int i = 0; i < 10; ++i) {
        auto dot = std::make_unique<SceneObject>("Dot" + std::to_string(i));
        dot->setActive(false);
        dots->adoptChild(std::move(dot));
    }
    SceneObject& parent = root->adoptChild(std::move(dots));
    // The handle is taken once the dots hang under the root, which owns them from then on, so the
    // component and the object it points at live and die together.
    root->add<FadeLodingScreenDottedBar>().DottedBarParent = parent.handle();
    return root;
}

// Sets up the two scenes a press can move between, the overlay template under the path it is
// loaded by, and an ads handler for the press to ask. The tests add the selection manager
// themselves, since each needs its own scroll start.
struct SelectionTest : ShellTest {
    SelectionTest() {
        auto source = std::make_unique<ShellSceneSource>();
        source->add("selectionscreen", [](Scene&) {});
        source->add("game", [](Scene&) {});
        source->addTemplate("LoadingCanvas/LoadingCanvas", dottedOverlay);
        engine.setSceneSource(std::move(source));
        make<AdsHandler>("Ads");
    }
    SelectionSceneManager& selection(float scroll) {
        auto& bar = make<ScrollBar>("Scrollbar");
        bar.setValue(scroll);
        // The bar already has its value and is wired in before the manager goes live, so the
        // manager never runs without its scrollbar.
        return make<SelectionSceneManager>(
            "Manager", [&](SelectionSceneManager& m) { m.scrollbar = bar.handleAs<ScrollBar>(); });
    }
    // The overlay's dots lit so far.
    int litDots() {
        SceneObject* dots = find("LoadingCanvas")->findChild("Dots");
        int lit = 0;
        for (int i = 0; i < dots->childCount(); ++i)
            lit += dots->child(i).activeSelf();
        return lit;
    }
};

} // namespace

TEST_F(SelectionTest, EnteringResetsTheHubChoiceKeys) {
    Store::setString("camname", "red");
    Store::setString("obj", "yellow");
    selection(0);
    engine.step();
    EXPECT_EQ(Store::getString("camname"), "blue");
    EXPECT_EQ(Store::getString("obj"), "blue");
    // The first two lines are this test's own writes. The exact match also shows that entering
    // writes each key once and nothing else.
    EXPECT_EQ(texts("store"), (std::vector<std::string>{"camname \"red\"", "obj \"yellow\"",
                                                        "camname \"blue\"", "obj \"blue\""}));
}

TEST_F(SelectionTest, TheListScrollsOnceFromWhereItStarts) {
    struct Case {
        float start;
        int jumpFrame; // 0: never scrolls
    };
    // Starting 0.5 lower brings the jump 50 frames earlier, which is 0.01 a frame. A list that
    // starts at 0 is left where it is.
    for (const Case& c : {Case{1, 91}, Case{0.5f, 41}, Case{0, 0}}) {
        SelectionSceneManager& m = selection(c.start);
        ScrollBar& bar = *m.scrollbar;
        int jumped = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            float before = bar.value();
            engine.step();
            // Only a rise is recorded, and a later rise would overwrite the number, so the exact
            // match below also rules out a second jump within the 120 frames.
            if (bar.value() > before) jumped = frame;
        }
        EXPECT_EQ(jumped, c.jumpFrame) << "from " << c.start;
        EXPECT_FLOAT_EQ(bar.value(), c.jumpFrame ? 1.0f : c.start);
        // The flag drops with the jump, so it is still set for the list that never scrolled.
        EXPECT_EQ(m.isAutoScroll, c.jumpFrame == 0);
        destroy(m.object());
        destroy(bar.object());
        engine.step();
    }
}

TEST_F(SelectionTest, ATilePressLightsTheDotsAndAsksForTheAdThenTheScene) {
    auto& m = selection(0);
    engine.step();
    // The fixture sets this static to 0 for each test, so a test that expects the ad raises it
    // before the press.
    AdsHandler::timeStore = 100;
    m.OnClickLoadScene("game");
    EXPECT_EQ(texts("haptic"), (std::vector<std::string>{"preset selection"}));
    // The press falls between two frames, so the overlay's first frame is the next one. The frame
    // numbers below are offsets from it.
    long start = engine.clock().frame + 1;
    engine.step();
    // A dot lights every 15 frames, beginning at offset 0. Offset 74 therefore shows five dots (0,
    // 15, 30, 45, 60), and offset 75 brings the sixth together with the ad request.
    EXPECT_EQ(litDots(), 1);
    engine.run(74);
    EXPECT_EQ(litDots(), 5);
    EXPECT_FALSE(engine.trace().has("ad", "interstitial"));
    engine.step();
    EXPECT_EQ(litDots(), 6);
    EXPECT_EQ(framesOf("ad", "interstitial admob"), (std::vector<long>{start + 75}));
    // This ends at offset 134, with the ninth dot lit at 120. The next frame, offset 135, is the
    // tenth dot's turn and loads the scene.
    engine.run(59);
    EXPECT_EQ(litDots(), 9);
    EXPECT_EQ(activeScene().name(), "Test");
    engine.step();
    EXPECT_EQ(activeScene().name(), "game");
    EXPECT_EQ(framesOf("scene", "game"), (std::vector<long>{start + 135}));
}

TEST_F(SelectionTest, AtTimeScaleTwoTheDotsComeTwiceAsFast) {
    auto& m = selection(0);
    engine.step();
    AdsHandler::timeStore = 100;
    Time::setScale(2);
    m.OnClickLoadScene("game");
    long start = engine.clock().frame + 1;
    engine.run(80);
    // Waits end on whole frames, so these are not simply half of 75 and 135. A 15-frame wait
    // becomes 7.5 and takes 8 frames, which puts the ad at 5 x 8 = 40 and the scene at 9 x 8 = 72.
    EXPECT_EQ(framesOf("ad", "interstitial"), (std::vector<long>{start + 40}));
    EXPECT_EQ(framesOf("scene", "game"), (std::vector<long>{start + 72}));
}

TEST_F(SelectionTest, ATileWithoutASceneLightsEveryDotAndStays) {
    auto& m = selection(0);
    engine.step();
    m.OnClickLoadScene("");
    // Three seconds go well past the 135 frames after which a tile with a scene would have loaded
    // it, so the overlay has run its full course.
    engine.runFor(3);
    EXPECT_EQ(litDots(), 10);
    EXPECT_FALSE(engine.trace().has("scene"));
    m.OnClickLoadAd("https://example.org/minigames/games/brivelle");
    EXPECT_EQ(texts("url"), (std::vector<std::string>{"https://example.org/minigames/games/brivelle"}));
}

namespace {

// Builds the loading screen in code, with the component on the root and the image it fills on a
// child. Both scenes come from the same source, so a test can pass through the loading screen
// repeatedly while the store and the ads handler carry over.
struct FillBarTest : ShellTest {
    FillBarTest() {
        auto source = std::make_unique<ShellSceneSource>();
        source->add("start", [](Scene& s) {
            auto& root = s.adopt(std::make_unique<SceneObject>("Loading"));
            auto& bar = root.adoptChild(std::make_unique<SceneObject>("FillBar"));
            bar.add<Image>().setFillAmount(0);
            auto& screen = root.add<FadeScreenLodingScreen>();
            screen.fillbar = bar.handle();
            screen.speed = 3; // set to 0.4 at start whatever the scene says
            screen.sceneName = "menu";
        });
        source->add("menu", [](Scene&) {});
        engine.setSceneSource(std::move(source));
        make<AdsHandler>("Ads"); // kept across the loads
    }
    // Loads the fill-bar scene and runs until the menu is loaded; the frames it took.
    long loadThrough() {
        // An EXPECT is used because ASSERT macros return without a value and do not compile in a
        // function that returns a long.
        EXPECT_TRUE(engine.loadSceneNow("start"));
        long began = engine.clock().frame;
        // The limit of 600 frames keeps a screen that never finishes from hanging the test run.
        while (activeScene().name() != "menu" && engine.clock().frame < began + 600)
            engine.step();
        return engine.clock().frame - began;
    }
};

} // namespace

TEST_F(FillBarTest, TheBarPausesPastSevenTenthsThenLoads) {
    ASSERT_TRUE(engine.loadSceneNow("start"));
    engine.step();
    auto& bar = find("FillBar")->need<Image>();
    // With the step above this makes 105 frames, or 1.75 s. At 0.4 a second the bar has then
    // reached 0.7 but not passed it.
    engine.run(104);
    EXPECT_LE(bar.fillAmount(), 0.7f);
    EXPECT_FALSE(engine.trace().has("log", "ShowIntersicial"));
    engine.run(2); // just over 1.75 s of filling
    EXPECT_GT(bar.fillAmount(), 0.7f);
    EXPECT_EQ(engine.trace().count("log", "ShowIntersicial"), 1u);
    float paused = bar.fillAmount();
    // The pause lasts about 2 s, or 120 frames: after 119 the bar and the scene are unchanged, and
    // two frames more bring the menu.
    engine.run(119);
    EXPECT_FLOAT_EQ(bar.fillAmount(), paused);
    EXPECT_EQ(activeScene().name(), "start");
    engine.run(2);
    EXPECT_EQ(activeScene().name(), "menu");
    EXPECT_EQ(texts("log").front(), "FillBar");
}

TEST_F(FillBarTest, AdsValRisesEveryLoadAndOnlyEvenLoadsAskForTheGatedAd) {
    AdsHandler::timeStore = 100;
    long first = loadThrough();
    EXPECT_EQ(Store::getInt("adsVal"), 1);
    EXPECT_FALSE(engine.trace().has("ad", "interstitial"));
    long second = loadThrough();
    EXPECT_EQ(Store::getInt("adsVal"), 2);
    EXPECT_EQ(texts("ad", "interstitial"), (std::vector<std::string>{"interstitial admob"}));
    // The second load asked for an ad and the first did not, yet both took the same number of
    // frames, so the request does not hold up the loading.
    EXPECT_EQ(first, second);
    // The log line comes with both loads, so it marks the call and not an ad. Only the "ad" line
    // shows that the request got through.
    EXPECT_EQ(engine.trace().count("log", "ShowIntersicial"), 2u);
}
