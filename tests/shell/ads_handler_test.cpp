// The ads facade over the ads stand-in: creation, the 60 s gate and the
// network alternation, banners, the banner remover, and rewarded unlocks.
#include <gtest/gtest.h>

#include "platform/standins/ads_library.h"
#include "shell/ads_handler.h"
#include "shell/remoev_banner_on_awake.h"
#include "shell/rewarded_video_ads_single.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

namespace {

struct AdsTest : ShellTest {
    // The settings go in through make's callback because creating the facade already asks for the
    // banner; set afterwards they would come too late for that first request.
    AdsHandler& facade(bool show = true, bool top = false) {
        return make<AdsHandler>("Ads", [&](AdsHandler& a) {
            a.isBannerShow = show;
            a.isBannerOnTop = top;
        });
    }
    std::vector<std::string> interstitials() { return texts("ad", "interstitial"); }
};

} // namespace

TEST_F(AdsTest, TheGatePassesOnlyAboveSixtySeconds) {
    facade();
    struct Case {
        float stored;
        bool passes;
    };
    // The limit itself does not pass: 60.0 is refused and 60.1 goes through. A refusal leaves the
    // stored time as it was, and a pass puts it back to 0. Count and trace are cleared for each
    // case so that an earlier pass cannot be counted again.
    for (const Case& c : {Case{59.9f, false}, Case{60.0f, false}, Case{60.1f, true}}) {
        Store::setInt("AdsCount", 0);
        engine.trace().clear();
        AdsHandler::timeStore = c.stored;
        AdsHandler::Instance().ShowShufflePartnerAdmob();
        EXPECT_EQ(Store::getInt("AdsCount"), c.passes ? 1 : 0) << c.stored;
        EXPECT_EQ(interstitials().size(), c.passes ? 1u : 0u) << c.stored;
        EXPECT_FLOAT_EQ(AdsHandler::timeStore, c.passes ? 0 : c.stored);
    }
}

TEST_F(AdsTest, FrameTimeFillsTheGateAndTwoRequestsInARowPassOnce) {
    facade();
    // At 60 frames a second 3594 frames are 59.9 s. The 12 frames further down bring the total to
    // 3606, or 60.1 s.
    engine.run(3594); // 59.9 s
    AdsHandler::Instance().ShowShufflePartnerAdmob();
    EXPECT_TRUE(interstitials().empty());
    engine.run(12); // 60.1 s
    AdsHandler::Instance().ShowShufflePartnerAdmob();
    // No frame runs between the two requests, so this one finds the time just reset to 0 and is
    // refused.
    AdsHandler::Instance().ShowShufflePartnerAdmob();
    EXPECT_EQ(interstitials(), (std::vector<std::string>{"interstitial admob"}));
    EXPECT_EQ(texts("log"), (std::vector<std::string>{"Admob ad"}));
    EXPECT_EQ(Store::getInt("AdsCount"), 1);
}

TEST_F(AdsTest, APlainRequestShowsAtOnceAndResetsTheGate) {
    facade();
    AdsHandler::timeStore = 100;
    AdsHandler::Instance().ShowIntestitial();
    // One second is added after the plain request. Had that request left the time at 100, the gate
    // would now stand at 101 and let the next request through.
    engine.run(60);
    AdsHandler::Instance().ShowShufflePartnerAdmob();
    EXPECT_EQ(interstitials(), (std::vector<std::string>{"interstitial mediation"}));
    EXPECT_EQ(Store::getInt("AdsCount"), 0);
}

TEST_F(AdsTest, PassingRequestsAlternateNetworksByAdsCount) {
    facade();
    // The count before a pass picks the network: 4 and 6 are even and give admob, 5 is odd and
    // gives partner. The three passes leave the count at 7.
    Store::setInt("AdsCount", 4);
    for (int i = 0; i < 3; ++i) {
        // Each pass empties the gate, so it has to be filled again for every round.
        AdsHandler::timeStore = 61;
        AdsHandler::Instance().ShowShufflePartnerAdmob();
    }
    EXPECT_EQ(Store::getInt("AdsCount"), 7);
    EXPECT_EQ(interstitials(),
              (std::vector<std::string>{"interstitial admob", "interstitial partner", "interstitial admob"}));
    EXPECT_EQ(texts("log"), (std::vector<std::string>{"Admob ad", "Partner ad", "Admob ad"}));
}

TEST_F(AdsTest, SingleNetworkRequestsLeaveTheCountAndTheAfterTimeRequestUsesIt) {
    facade();
    AdsHandler::timeStore = 30;
    AdsHandler& ads = AdsHandler::Instance();
    // These three requests show their ad although the gate stands at 30, and they do not reset it.
    ads.ShowIntestitialADmob();
    ads.ShowIntestitialPartner();
    ads.ShowIntestitialChartboost();
    // The stored 30 s are more than the 5 passed in, yet nothing is shown and the time stays. The
    // same call goes through further down at 60.5, and that pass resets the time.
    ads.ShowIntestitialAterTime(5);
    EXPECT_FLOAT_EQ(AdsHandler::timeStore, 30);
    AdsHandler::timeStore = 60.5f;
    ads.ShowIntestitialAterTime(5);
    EXPECT_FLOAT_EQ(AdsHandler::timeStore, 0);
    EXPECT_EQ(interstitials(),
              (std::vector<std::string>{"interstitial admob", "interstitial partner",
                                        "interstitial chartboost", "interstitial mediation"}));
}

TEST_F(AdsTest, TheCountStandsStillAtTimeScaleZero) {
    facade();
    engine.run(10);
    float before = AdsHandler::timeStore;
    Time::setScale(0);
    engine.run(10);
    EXPECT_FLOAT_EQ(AdsHandler::timeStore, before);
}

TEST_F(AdsTest, CreationNeverGrantsConsentAndShowsTheBannerItsSettingsAsk) {
    facade(true, true);
    AdsLibrary& lib = AdsLibrary::get();
    EXPECT_FALSE(lib.consentRecorded());
    EXPECT_TRUE(lib.initialized());
    // The order matters as well as the content: the library is initialised first, and the banner
    // is asked for afterwards, at the top as the settings say.
    EXPECT_EQ(texts("ad"), (std::vector<std::string>{"initialise consent unrecorded", "banner show top"}));
}

TEST_F(AdsTest, ARecordedConsentIsLeftAsItStands) {
    // The answer is recorded before the facade exists, so its initialisation meets a refusal
    // already in place and must report it without changing it.
    AdsLibrary::get().setUserConsent(false);
    facade();
    EXPECT_EQ(AdsLibrary::get().consentState(), "denied");
    EXPECT_TRUE(engine.trace().has("ad", "initialise consent denied"));
}

TEST_F(AdsTest, ABannerOnScreenIsNotAskedForAgainWhateverThePosition) {
    facade(true, false);
    // The banner has been at the bottom since creation. Changing the setting and asking again adds
    // no trace line, so the new position does not move a banner that is already shown.
    AdsHandler::Instance().isBannerOnTop = true;
    AdsHandler::Instance().ShowBanner();
    EXPECT_EQ(texts("ad", "banner"), (std::vector<std::string>{"banner show bottom"}));
}

TEST_F(AdsTest, TheBannerRemoverHidesWhileEnabledAndBringsTheBannerBack) {
    facade(true, false);
    // Making the remover enables it, which hides the banner at once; switching its object off is
    // what brings the banner back.
    auto& remover = make<RemoevBannerOnAwake>("NoBanner");
    EXPECT_FALSE(AdsLibrary::get().isBannerOnScreen());
    remover.object().setActive(false);
    EXPECT_TRUE(AdsLibrary::get().isBannerOnScreen());
    EXPECT_EQ(texts("ad", "banner"),
              (std::vector<std::string>{"banner show bottom", "banner hide", "banner show bottom"}));
}

TEST_F(AdsTest, WithoutBannersTheRemoverNeverBringsOneBack) {
    facade(false);
    auto& remover = make<RemoevBannerOnAwake>("NoBanner");
    // The remover still asks for a hide when no banner was shown, but its removal must not show
    // one, since the facade's settings want none.
    destroy(remover.object());
    engine.step();
    EXPECT_EQ(texts("ad", "banner"), (std::vector<std::string>{"banner hide"}));
}

TEST_F(AdsTest, WithoutAFacadeEveryRequestIsWithoutEffect) {
    // Instance() can be called with no facade in the scene, and requests on what it returns do
    // nothing. The stored time stays at 100 too: no request resets it, and the step adds no frame
    // time.
    AdsHandler& absent = AdsHandler::Instance();
    AdsHandler::timeStore = 100;
    absent.ShowShufflePartnerAdmob();
    absent.ShowIntestitial();
    absent.ShowIntestitialADmob();
    absent.ShowRewardedVideo();
    absent.ShowBanner();
    absent.RemoveBanner();
    make<RemoevBannerOnAwake>("NoBanner");
    engine.step();
    EXPECT_FALSE(engine.trace().has("ad"));
    EXPECT_FALSE(engine.trace().has("error"));
    EXPECT_FLOAT_EQ(AdsHandler::timeStore, 100);
}

TEST_F(AdsTest, TheFirstFacadeOutlivesSceneLoadsAndALaterCopyRemovesItselfAfterItsSteps) {
    auto source = std::make_unique<ShellSceneSource>();
    auto withFacade = [](bool top) {
        return [top](Scene& s) {
            // The fields are filled after the component is added. That is early enough because the
            // facade reads them when the loaded scene goes live, as the two banner positions in
            // the trace show.
            auto& ads = s.adopt(std::make_unique<SceneObject>("Ads")).add<AdsHandler>();
            ads.isBannerShow = true;
            ads.isBannerOnTop = top;
            s.adopt(std::make_unique<SceneObject>("Behind"));
        };
    };
    source->add("first", withFacade(false));
    source->add("later", withFacade(true));
    engine.setSceneSource(std::move(source));
    ASSERT_TRUE(engine.loadSceneNow("first"));
    // The root behind the facade still goes live when the facade leaves the scene.
    EXPECT_NE(find("Behind"), nullptr);
    AdsHandler* kept = &AdsHandler::Instance();
    EXPECT_EQ(kept->object().scene(), &engine.keptScene());
    engine.run(60);
    // Without this hide the copy's banner step would leave no trace, because a banner on screen is
    // not asked for again.
    kept->RemoveBanner();
    ASSERT_TRUE(engine.loadSceneNow("later"));
    // The step gives the copy time to remove itself, after which the first facade is the one left.
    engine.step();
    EXPECT_EQ(&AdsHandler::Instance(), kept);
    EXPECT_EQ(engine.findComponents<AdsHandler>().size(), 1u);
    // The 60 frames before the load and the one step after it make 61 frames. The copy neither
    // resets the shared time nor adds a frame of its own.
    EXPECT_NEAR(AdsHandler::timeStore, 61.0f / 60.0f, 1e-4);
    // The copy initialises again and runs the banner step under its own settings.
    EXPECT_EQ(texts("ad"),
              (std::vector<std::string>{"initialise consent unrecorded", "banner show bottom", "banner hide",
                                        "initialise consent unrecorded", "banner show top"}));
}

namespace {

struct RewardedTest : AdsTest {
    RewardedTest() {
        auto source = std::make_unique<ShellSceneSource>();
        source->add("shop", [](Scene&) {});
        source->add("unlocked", [](Scene&) {});
        engine.setSceneSource(std::move(source));
        // The spinner starts switched off, so finding it on later proves that a request turned it
        // on.
        spinner = &engine.createObject("Spinner");
        spinner->setActive(false);
    }
    RewardedVideoAdsSingle& button(bool navigate = true) {
        return make<RewardedVideoAdsSingle>("Unlock", [&](RewardedVideoAdsSingle& r) {
            // This id is also the store key under which a watched video leaves "Watched".
            r.rewardUniqID = "GoldenSkin";
            r.IsNavigateToNextscene = navigate;
            r.sceneName = "unlocked";
            r.loading = spinner->handle();
        });
    }
    SceneObject* spinner;
};

} // namespace

TEST_F(RewardedTest, AWatchedVideoUnlocksInALaterFrameAndLoadsItsScene) {
    auto& unlock = button();
    engine.step();
    unlock.ShowRewardeVideo();
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_EQ(Store::getString("GoldenSkin"), ""); // never inside the request
    // The outcome arrives with this step, which both writes the store and brings in the next
    // scene.
    engine.step();
    EXPECT_EQ(Store::getString("GoldenSkin"), "Watched");
    EXPECT_EQ(activeScene().name(), "unlocked");
}

TEST_F(RewardedTest, ASkippedVideoChangesNothingButTheSpinnerAndAnUnansweredOneLeavesItOn) {
    auto& unlock = button();
    engine.step();
    // The outcome is set on the library, not on the button, and has to be in place before the
    // request it should answer.
    AdsLibrary::setRewardedOutcome(RewardedOutcome::Skipped);
    unlock.ShowRewardeVideo();
    engine.run(2);
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_TRUE(unlock.object().activeSelf());
    EXPECT_FALSE(Store::hasKey("GoldenSkin"));

    AdsLibrary::setRewardedOutcome(RewardedOutcome::Never);
    unlock.ShowRewardeVideo();
    // Thirty frames without an answer leave the spinner on, so the request has no time limit
    // within that span.
    engine.run(30);
    EXPECT_TRUE(spinner->activeSelf());
    EXPECT_FALSE(Store::hasKey("GoldenSkin"));
}

TEST_F(RewardedTest, WithoutNavigationAWatchedUnlockHidesItselfAndItsSpinner) {
    auto& unlock = button(false);
    engine.step();
    unlock.ShowRewardeVideo();
    engine.step();
    EXPECT_FALSE(unlock.object().activeSelf());
    EXPECT_FALSE(spinner->activeSelf());
    EXPECT_FALSE(engine.loadPending());
    EXPECT_EQ(activeScene().name(), "Test");

    // The new button uses the same id, and the store already holds "Watched" for it, so it hides
    // itself without a request.
    auto& again = button(false); // a later visit: hidden at its start
    engine.step();
    EXPECT_FALSE(again.object().activeSelf());
}

TEST_F(RewardedTest, AnOutcomeForAButtonThatIsGoneIsDropped) {
    auto& unlock = button();
    engine.step();
    unlock.ShowRewardeVideo();
    // The button goes after its request and before the answer. The late outcome must then write
    // nothing to the store and leave a "dropped" line, not an error.
    destroy(unlock.object());
    engine.run(2);
    EXPECT_FALSE(Store::hasKey("GoldenSkin"));
    EXPECT_TRUE(engine.trace().has("ad", "dropped"));
    EXPECT_FALSE(engine.trace().has("error"));
}
