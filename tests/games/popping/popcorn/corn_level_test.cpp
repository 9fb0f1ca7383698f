// The popcorn level's set-up from "CornLevel" and "CornType", the win, and
// the end screen's reward and decline buttons that move on to the next cob.
#include "platform/render/animator.h"
#include "platform/standins/true_random_client.h"
#include "platform/tween/tween.h"
#include "popcorn_fixture.h"

namespace {

using platform::RewardedOutcome;
using testing_support::PopcornScene;

// What one value of "CornType" selects: the name of the kernels, the material they start with, and
// whether they change material over time.
struct Variant {
    const char* kernelName;
    const char* firstMaterial;
    bool flipbook;
};
// The index is "CornType" modulo nine. The last entry repeats the first, so nine types give eight
// different looks.
const Variant kVariants[9] = {
    {"RedCorn", "CornRed1", true},       {"LightYellow", "CornLightYellow1", true},
    {"PinkCorn", "CornPink1", true},     {"GreenCorn", "CornGreen1", true},
    {"Metal1Corn", "CornMetal1", false}, {"Metal2Corn", "CornMetal2", false},
    {"Metal3Corn", "CornMetal3", false}, {"Metal4Corn", "CornMetal4", false},
    {"RedCorn", "CornRed1", true},
};

// The name is returned by reference, so it is valid only as long as the material lives. The kernel
// must have a renderer with a material.
const std::string& materialOf(const platform::SceneObject& kernel) {
    return kernel.need<platform::MeshRenderer>().sharedMaterial()->name;
}

TEST_F(PopcornScene, AFreshStartIsLevelOneWithTheRedCobAndShuffledKernels) {
    load();
    EXPECT_EQ(storeInt("CornLevel"), 1);
    EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text, "Level : 1");
    EXPECT_EQ(game().totalClicable, 108);
    EXPECT_EQ(game().cornType, 0);
    ASSERT_EQ(game().kernels().size(), 108u);
    // The list keeps its 108 entries even though the loop below finds no animator left on any
    // kernel.
    EXPECT_EQ(game().kernelAnimators().size(), 108u);

    std::vector<platform::SceneObject*> inChildOrder;
    for (auto& k : at("Corn/Kernels").children()) {
        inChildOrder.push_back(k.get());
        EXPECT_EQ(k->name, "RedCorn");
        EXPECT_EQ(materialOf(*k), "CornRed1");
        EXPECT_EQ(k->get<platform::Animator>(), nullptr) << "the set-up removes each kernel's animator";
    }
    std::vector<platform::SceneObject*> shuffled;
    for (auto& h : game().kernels())
        shuffled.push_back(h.get());
    // This comparison needs the shuffled order, so it must come before the sorting. A shuffle that
    // changes nothing would fail it, but the chance of that among 108 kernels is negligible.
    EXPECT_NE(shuffled, inChildOrder);
    // With both lists of pointers sorted, equality means the same set of kernels, so one that was
    // lost or listed twice would show.
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(inChildOrder.begin(), inChildOrder.end());
    EXPECT_EQ(shuffled, inChildOrder) << "the shuffle holds each kernel once";

    // The level opens with the cob free to turn and the picker off.
    EXPECT_FALSE(picker().enabled());
    EXPECT_TRUE(at("Corn").need<games::RotateCorn>().enabled());
}

TEST_F(PopcornScene, TheCountdownRunsFromTheStartAndStopsAtZeroWithoutEndingThePlay) {
    load();
    auto& label = at("GameCanvas/Timer/Text").need<platform::TextLabel>();
    EXPECT_EQ(label.text, "02:00");
    engine.runFor(30);
    EXPECT_EQ(label.text, "01:30");
    // 30 and 90 seconds use up the full 02:00 exactly.
    engine.runFor(90);
    EXPECT_EQ(label.text, "00:00");
    EXPECT_FALSE(at("GameCanvas/Timer").need<games::TimeBar>().running());
    // There is no lost state: nothing else happens at 00:00.
    EXPECT_FALSE(engine.trace().has("log", "Game Over"));
    EXPECT_FALSE(at("GameCanvas/EndingPanel").activeSelf());
}

TEST_F(PopcornScene, TheStoredTypeModuloNineChoosesTheVariant) {
    load();
    // 0 to 8 cover every variant, and 9 and 17 check the wrap: they give types 0 and 8.
    for (int stored : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17}) {
        SCOPED_TRACE("CornType " + std::to_string(stored));
        // The type has to be stored before the scene is loaded, since the set-up takes it from the
        // store.
        engine.store().setInt("CornType", stored);
        ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
        engine.step();
        const Variant& v = kVariants[stored % 9];
        EXPECT_EQ(game().cornType, stored % 9);
        // The list is shuffled, so this may be any kernel; all of them share one name and one
        // first material.
        platform::SceneObject& kernel = *game().kernels().front();
        EXPECT_EQ(kernel.name, v.kernelName);
        EXPECT_EQ(materialOf(kernel), v.firstMaterial);
        // Colour kernels flicker through their frames; metal ones keep their material.
        engine.runFor(1.5);
        int changed = 0;
        for (auto& k : game().kernels())
            changed += materialOf(*k) != v.firstMaterial ? 1 : 0;
        // Only a count above 50 of the 108 is asked for, since at any one moment some kernels may
        // be showing their first frame again.
        if (v.flipbook)
            EXPECT_GT(changed, 50);
        else
            EXPECT_EQ(changed, 0);
    }
}

TEST_F(PopcornScene, TheWinRaisesBothCountersShowsTheEndScreenAndPausesTheTurn) {
    load({{"CornLevel", 4}, {"CornType", 3}});
    // An endless turn is started under the id "CornRotation" so that there is something for the
    // win to pause. Without it the two equal angles below would prove nothing.
    platform::localRotateTo(at("Corn"), {0, 20, 0}, 2).relative().loops(-1).id("CornRotation");
    engine.step();
    game().ShowWinningPanel();
    EXPECT_EQ(storeInt("CornLevel"), 5);
    EXPECT_EQ(storeInt("CornType"), 4);
    EXPECT_TRUE(engine.trace().has("event", "ShowMyScreen"));
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_TRUE(at("EndingParticles").activeSelf());
    platform::Vec3 turned = at("Corn").transform().localEulerAngles();
    engine.runFor(0.5);
    EXPECT_EQ(at("Corn").transform().localEulerAngles(), turned);
    // "CornLevel" is raised before the event and "CornType" after it.
    auto stores = texts("store");
    auto level = std::find(stores.begin(), stores.end(), "CornLevel 5");
    auto type = std::find(stores.begin(), stores.end(), "CornType 4");
    // Both lines must be found before their order is compared, because an end iterator would make
    // the comparison meaningless.
    ASSERT_NE(level, stores.end());
    ASSERT_NE(type, stores.end());
    EXPECT_LT(level, type);
}

// Each level is won, then moved on by the reward (watched) or, after a
// skipped reward that changes nothing, by the decline button: "CornType"
// climbs by two a level, so the variants come in the order 0, 2, 4, 6, 8, 1, 3, 5, 7.
TEST_F(PopcornScene, MovingOnStepsTheVariantByTwo) {
    load();
    // The win adds one to the type and the move-on adds another, modulo nine: 8 becomes 10 and so
    // 1, and 7 becomes 9 and so 0. The tenth entry shows the cycle closing.
    const int expected[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 0};
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE("level " + std::to_string(level + 1));
        ASSERT_EQ(game().cornType, expected[level]);
        EXPECT_EQ(game().kernels().front()->name, kVariants[expected[level]].kernelName);
        game().ShowWinningPanel();
        engine.step();
        // Emptying the trace here removes the scene lines of earlier loads, so the checks below
        // see only what this level's buttons do.
        engine.trace().clear();
        if (level % 2 == 0) {
            platform::AdsLibrary::setRewardedOutcome(RewardedOutcome::Watched);
            click("UiCanvas/Win/Next");
        } else {
            platform::AdsLibrary::setRewardedOutcome(RewardedOutcome::Skipped);
            click("UiCanvas/Win/Next");
            // The outcome of the video comes some time after the click, so time must pass before
            // the absence of a scene change means anything.
            engine.runFor(0.5);
            EXPECT_TRUE(engine.trace().has("ad", "rewarded result skipped"));
            EXPECT_FALSE(engine.trace().has("scene"))
                << "a skipped video leaves the player on the end screen";
            click("UiCanvas/Win/Home");
            EXPECT_TRUE(engine.trace().has("sound", "CornCoins"));
        }
        ASSERT_TRUE(runUntil([&] { return engine.trace().has("scene", "Popcorn"); }, 1));
        // Exactly one load is expected, also at the odd indices where two buttons were pressed.
        EXPECT_EQ(engine.trace().count("scene"), 1u);
        engine.step();
        // The index starts at 0 while levels start at 1, so winning at index 0 stores level 2.
        EXPECT_EQ(storeInt("CornLevel"), level + 2);
    }
}

TEST_F(PopcornScene, TheDeclineButtonAsksForAnInterstitialAfterOddLevels) {
    for (int won : {1, 2, 3}) {
        SCOPED_TRACE("won level " + std::to_string(won));
        load({{"CornLevel", won}});
        game().ShowWinningPanel();
        engine.step();
        engine.trace().clear();
        click("UiCanvas/Win/Home");
        // It is the parity of the level just won that counts, although the store already holds the
        // next one: after winning level 1 it holds 2, and the advert is still asked for.
        EXPECT_EQ(engine.trace().has("ad", "interstitial"), won % 2 == 1);
        // The move-on waits 0.2 s, then raises "CornType" and reloads by build index.
        EXPECT_FALSE(engine.trace().has("scene"));
        // The trace line carries the build index after the name, which tells this reload from one
        // by name.
        const std::string byIndex = "Popcorn " + std::to_string(engine.activeScene().buildIndex());
        ASSERT_TRUE(runUntil([&] { return engine.trace().has("scene", byIndex); }, 0.3));
        // One step comes from the win and one from the move-on.
        EXPECT_EQ(storeInt("CornType"), 2);
        // The keys given to load hold only "CornLevel", so the type is put back by hand for the
        // next case, which again expects to end at 2.
        engine.store().setInt("CornType", 0);
    }
}

TEST_F(PopcornScene, TwoMoveOnRequestsMoveOnOnce) {
    load();
    game().ShowWinningPanel();
    engine.step();
    engine.trace().clear();
    // A second tap on the decline button, a watched reward beside them, and
    // a reward callback: each tap still does its own steps (the coins, the
    // interstitial after the odd level, the video), but the game moves on once.
    click("UiCanvas/Win/Home");
    click("UiCanvas/Win/Home");
    platform::AdsLibrary::setRewardedOutcome(RewardedOutcome::Watched);
    click("UiCanvas/Win/Next");
    // The reward callback is called directly here, on top of the three clicks, as a fourth request
    // to move on.
    game().LoadScene(true);
    EXPECT_TRUE(game().movingOn());
    EXPECT_EQ(engine.trace().count("sound", "CornCoins"), 2u);
    EXPECT_EQ(engine.trace().count("ad", "interstitial"), 2u);
    // The video was requested but its outcome is still waiting, so it arrives only after the
    // move-on has begun.
    EXPECT_EQ(platform::AdsLibrary::get().pendingRewarded(), 1);
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("scene", "Popcorn"); }, 1));
    // The extra half second gives a second move-on the time to show itself if there were one.
    engine.runFor(0.5);
    EXPECT_EQ(engine.trace().count("scene"), 1u);
    // The win and a single move-on make 2; a repeated move-on would have raised it further.
    EXPECT_EQ(storeInt("CornType"), 2);
}

TEST_F(PopcornScene, ARewardThatArrivesAfterItsControllerIsGoneIsDropped) {
    load();
    game().ShowWinningPanel();
    // The request is made by the controller of the scene that is about to be replaced, so its
    // outcome has nobody to go to.
    game().OnClickBtnX3();
    // The scene is replaced before the video's outcome comes.
    ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
    engine.trace().clear();
    engine.runFor(0.5);
    EXPECT_TRUE(engine.trace().has("ad", "rewarded result dropped"));
    EXPECT_FALSE(engine.trace().has("scene"));
    // Only the step of the win is stored. The dropped reward must not add the second one to a play
    // it does not belong to.
    EXPECT_EQ(storeInt("CornType"), 1);
}

TEST_F(PopcornScene, SkipAndReplayMoveTheVariantOnOnlyOnce) {
    load();
    // During play the game's own replay button starts the level again as it was.
    click("GameCanvas/ReplayButton");
    // The two lines are the first load and the replay, and the second is there before another
    // frame runs.
    EXPECT_EQ(engine.trace().count("scene", "Popcorn"), 2u);
    engine.step();
    EXPECT_EQ(game().cornType, 0);
    EXPECT_EQ(storeInt("CornLevel"), 1);

    game().ShowWinningPanel();
    game().OnClickSkip();
    engine.step();
    EXPECT_TRUE(engine.trace().has("scene", "selectionscreen"));
    // Skipping adds nothing to the type beyond the win's own step, unlike the reward and decline
    // buttons, which add a second one.
    EXPECT_EQ(storeInt("CornType"), 1);

    ASSERT_TRUE(engine.loadSceneNow("Popcorn"));
    engine.step();
    EXPECT_EQ(game().cornType, 1);
    EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text, "Level : 2");
    game().ShowWinningPanel();
    click("UiCanvas/Win/Replay");
    engine.step();
    // The end screen's replay acts the same way: the type was 1, the win made it 2, and the button
    // leaves it there.
    EXPECT_EQ(game().cornType, 2);
}

TEST_F(PopcornScene, GameOverStopsThePlayAndShowsTheEndingPanel) {
    load();
    // The picker is off when a level starts, so it is switched on first; otherwise finding it off
    // afterwards would say nothing about OnGameOver.
    picker().setEnabled(true);
    platform::localRotateTo(at("Corn"), {0, 20, 0}, 2).relative().loops(-1).id("CornRotation");
    engine.step();
    game().OnGameOver();
    EXPECT_TRUE(engine.trace().has("log", "Game Over"));
    EXPECT_FALSE(picker().enabled());
    EXPECT_FALSE(at("GameCanvas/Timer").activeSelf());
    EXPECT_FALSE(at("GestureInput").activeSelf());
    EXPECT_TRUE(at("GameCanvas/EndingPanel").activeSelf());
    // The rotation is compared exactly, half a second apart, so even a slow remaining turn would
    // fail.
    platform::Quat turned = at("Corn").transform().rotation();
    engine.runFor(0.5);
    EXPECT_EQ(at("Corn").transform().rotation(), turned);
}

TEST_F(PopcornScene, TheControllerSubscribesWhileOnAndLeavesItsSceneIndexWhenOff) {
    load();
    auto& client = platform::TrueRandomClient::get();
    // With an argument the count covers that one controller; without it, it covers all
    // subscribers, so the zeros below show that nobody is left.
    EXPECT_EQ(client.integerStartSubscribers(&game()), 1);
    EXPECT_EQ(client.integerFinishedSubscribers(&game()), 1);
    at("CornManager").setActive(false);
    EXPECT_EQ(client.integerStartSubscribers(), 0);
    EXPECT_EQ(client.integerFinishedSubscribers(), 0);
    EXPECT_TRUE(
        engine.trace().has("store", "LastPlayedScene " + std::to_string(engine.activeScene().buildIndex())));

    // The handlers only log (no request is ever sent, so they never run in play).
    game().onGenerateIntegerStart(7);
    game().onGenerateIntegerFinished({4, 9}, 7);
    EXPECT_EQ(game().randomIntegers(), (std::vector<int>{4, 9}));
    auto logs = texts("log");
    // The finished handler logs how many numbers came, here 2, and then each number. The 7 passed
    // as its second argument is not logged.
    EXPECT_EQ(std::vector<std::string>(logs.end() - 4, logs.end()),
              (std::vector<std::string>{"Start generating numbers: 7", "2", "4", "9"}));

    // Leaving the scene switches the controller off too: it writes the index of
    // the scene it leaves.
    at("CornManager").setActive(true);
    // The text is built before the load, because afterwards the active scene and its index are
    // different ones.
    const std::string left = "LastPlayedScene " + std::to_string(engine.activeScene().buildIndex());
    // Switching the controller off above wrote this same line, so the trace is emptied to make
    // sure that the one found comes from leaving the scene.
    engine.trace().clear();
    ASSERT_TRUE(engine.loadSceneNow("selectionscreen"));
    EXPECT_TRUE(engine.trace().has("store", left));
    EXPECT_EQ(client.integerStartSubscribers(), 0);
}

} // namespace
