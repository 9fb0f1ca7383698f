// Weapon destruction before play: the level key picks the structure, the lock
// badges follow the owned flags, the weapon buttons buy or refuse, and the
// popup's rewarded video pays only when watched.
#include <climits>

#include "destruction_fixture.h"
#include "platform/standins/ads_library.h"
#include "platform/ui/text_label.h"

namespace {

using platform::AdsLibrary;
using platform::RewardedOutcome;
using testing_support::DestructionScene;

// One stored "level" value and the child index in MainObjects expected to be active for it.
struct LevelCase {
    int level;
    int shown;
};

// Joins the scene fixture with the test parameter, so each case loads its own scene through
// load().
class LevelKey : public DestructionScene, public ::testing::WithParamInterface<LevelCase> {};

// With three structures the key wraps: 5 % 3 = 2 shows structure 2, and 3 % 3 = 0 shows structure
// 0 again. The label carries that index and not the key, so key 3 reads "Level : 0".
TEST_P(LevelKey, PicksTheStructureModuloTheirCountAndLabelsItByIndex) {
    load({{"level", GetParam().level}});
    const auto& structures = game().MainObjects;
    // The expected indices in the cases are worked out for three structures; another count would
    // make them meaningless, so the test stops here.
    ASSERT_EQ(structures.count(), 3);
    for (int i = 0; i < structures.count(); ++i)
        EXPECT_EQ(structures[i]->activeSelf(), i == GetParam().shown) << "structure " << i;
    EXPECT_EQ(at("GameCanvas/LevelText").need<platform::TextLabel>().text,
              "Level : " + std::to_string(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelKey,
                         ::testing::Values(LevelCase{0, 0}, LevelCase{1, 1}, LevelCase{3, 0},
                                           LevelCase{5, 2}));

// Changed on purpose: the shared key stops at the largest integer instead of overflowing.
TEST_F(DestructionScene, NextReloadsTheSceneAndRaisesTheLevelKeyUpToTheLargestInteger) {
    // INT_MAX - 1 still rises by one, while INT_MAX stays put. 2147483647 % 3 is 1, so both of
    // those cases end on structure 1.
    for (auto [level, after] :
         {std::pair{0, 1}, std::pair{INT_MAX - 1, INT_MAX}, std::pair{INT_MAX, INT_MAX}}) {
        load({{"level", level}, {"Coins", 300}});
        // 300 coins is the exact pistol price. Buying it moves the play mode off 0, so the 0 read
        // after Next shows a fresh controller.
        click("GameCanvas/MainUi/PistolButton");
        ASSERT_EQ(game().playMode(), 1);
        game().NextButtonFun();
        EXPECT_EQ(engine.store().getInt("level"), after) << level;
        // The key is already written when NextButtonFun returns, but the new scene is in place
        // after a step, so mode and MainNum are read from here on.
        engine.step();
        EXPECT_EQ(game().playMode(), 0) << "the scene was loaded again";
        EXPECT_EQ(game().MainNum, after % 3) << level;
    }
}

// Changed on purpose: a controller without structures logs an error at creation
// instead of taking the level key modulo zero.
TEST(DestructionMainAlone, NoStructuresLogsAnErrorAndLeavesTheRestAlone) {
    platform::Engine engine;
    engine.newScene("Test");
    // MainObjects is left unfilled, which gives the empty list this test is about.
    auto& game = engine.createObject("Game").add<games::DestructionMain>();
    engine.run(2);
    EXPECT_TRUE(engine.trace().has("error", "MainObjects is empty"));
    EXPECT_EQ(game.MainNum, 0);
}

TEST_F(DestructionScene, LockBadgesHideForOwnedWeaponsOnly) {
    load({{"Pistol", 1}, {"Stone", 1}, {"Toop", 0}});
    EXPECT_FALSE(at("GameCanvas/MainUi/PistolButton/PistolLock").activeSelf());
    EXPECT_FALSE(at("GameCanvas/MainUi/StoneButton/StoneLock").activeSelf());
    EXPECT_TRUE(at("GameCanvas/MainUi/ToopButton/ToopLock").activeSelf());
}

// One click on a weapon button: the wallet and owned flag before it, the play mode and wallet
// after it.
struct PurchaseCase {
    const char* button;
    const char* flag; // the owned flag, or "" for the free tap
    int coins;
    int owned;
    int mode; // right after the click; 0: refused
    int coinsLeft;
};

class Purchase : public DestructionScene, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, ChargesOnceOrRefusesWithThePopup) {
    const PurchaseCase& c = GetParam();
    std::map<std::string, int> keys{{"Coins", c.coins}};
    // The free tap has no owned flag, so no key is stored for it and none is checked at the end.
    if (*c.flag) keys[c.flag] = c.owned;
    load(keys);
    click(std::string("GameCanvas/MainUi/") + c.button);
    EXPECT_EQ(game().playMode(), c.mode);
    EXPECT_EQ(coins(), c.coinsLeft);
    bool refused = c.mode == 0;
    // A refusal shows the popup and leaves the weapon menu up; an accepted choice leaves both
    // hidden, hence the same expected value twice.
    EXPECT_EQ(at("GameCanvas/PopUp").activeSelf(), refused);
    EXPECT_EQ(at("GameCanvas/MainUi").activeSelf(), refused);
    if (*c.flag) {
        // A purchase raises the flag from 0 to 1, an owned weapon keeps its value, and a refusal
        // leaves the flag as it was.
        EXPECT_EQ(engine.store().getInt(c.flag), refused ? c.owned : std::max(c.owned, 1));
    }
}

// The rows imply prices of 300 for the pistol, 800 for Toop (1000 leaves 200) and 500 for the
// stone.
INSTANTIATE_TEST_SUITE_P(
    Weapons, Purchase,
    ::testing::Values(PurchaseCase{"PistolButton", "Pistol", 300, 0, 1, 0},   // the exact price buys
                      PurchaseCase{"PistolButton", "Pistol", 299, 0, 0, 299}, // one coin short
                      PurchaseCase{"ToopButton", "Toop", 1000, 0, 2, 200},
                      PurchaseCase{"ToopButton", "Toop", 799, 0, 0, 799},
                      PurchaseCase{"ToopButton", "Toop", 0, 1, 2, 0},       // owned: free whatever the wallet
                      PurchaseCase{"StoneButton", "Stone", 900, 1, 4, 900}, // owned is never charged again
                      PurchaseCase{"StoneButton", "Stone", 500, 0, 4, 0},
                      PurchaseCase{"StoneButton", "Stone", 0, 0, 0, 0},
                      PurchaseCase{"TapButton", "", 0, 0, 3, 0}));

TEST_F(DestructionScene, ABoughtWeaponsBadgeIsGoneFromTheNextLoadOn) {
    load({{"Coins", 300}});
    click("GameCanvas/MainUi/PistolButton");
    // The purchase itself does not touch the badge; it is still showing until the reload reads the
    // owned flag.
    EXPECT_TRUE(at("GameCanvas/MainUi/PistolButton/PistolLock").activeSelf());
    game().ReloadFun();
    engine.step();
    EXPECT_FALSE(at("GameCanvas/MainUi/PistolButton/PistolLock").activeSelf());
    EXPECT_EQ(game().playMode(), 0);
}

// How the rewarded video ends, with the wallet and popup state expected afterwards.
struct RewardCase {
    RewardedOutcome outcome;
    int coinsAfter;
    bool popupAfter;
};

class RewardedCoins : public DestructionScene, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedCoins, PayFiftyAndCloseThePopupOnlyWhenWatched) {
    load({{"Coins", 10}});
    // 10 coins fall short of 300, so this click is refused and opens the popup that holds the
    // video button.
    click("GameCanvas/MainUi/PistolButton");
    ASSERT_TRUE(at("GameCanvas/PopUp").activeSelf());
    // The outcome has to be set before the video button is clicked, since that click starts the
    // ad.
    AdsLibrary::setRewardedOutcome(GetParam().outcome);
    click("GameCanvas/PopUp/VideoButton");
    engine.run(3);
    EXPECT_TRUE(engine.trace().has("log", "Rewarded Vedio Show Here"));
    EXPECT_TRUE(engine.trace().has("ad", "rewarded partner"));
    EXPECT_EQ(coins(), GetParam().coinsAfter);
    EXPECT_EQ(at("GameCanvas/PopUp").activeSelf(), GetParam().popupAfter);
    // Even a paid reward does not pick the weapon; the player must click its button again.
    EXPECT_EQ(game().playMode(), 0);
}

// Watching turns 10 coins into 60. Skipped and Never end alike: no coins and the popup still open.
INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedCoins,
                         ::testing::Values(RewardCase{RewardedOutcome::Watched, 60, false},
                                           RewardCase{RewardedOutcome::Skipped, 10, true},
                                           RewardCase{RewardedOutcome::Never, 10, true}));

// 260 coins are refused, the video lifts them to 310, and the second click pays 300 and leaves 10.
TEST_F(DestructionScene, RewardedCoinsThenBuyTheWeapon) {
    load({{"Coins", 260}});
    click("GameCanvas/MainUi/PistolButton");
    AdsLibrary::setRewardedOutcome(RewardedOutcome::Watched);
    click("GameCanvas/PopUp/VideoButton");
    engine.run(3);
    ASSERT_EQ(coins(), 310);
    click("GameCanvas/MainUi/PistolButton");
    EXPECT_EQ(game().playMode(), 1);
    EXPECT_EQ(coins(), 10);
}

TEST_F(DestructionScene, CloseHidesThePopupAndAddPaysAHundredShownOnTheLabel) {
    load({{"Coins", 5}});
    // 5 coins cannot cover Toop, so the refusal opens the popup that the next click closes.
    click("GameCanvas/MainUi/ToopButton");
    click("GameCanvas/PopUp/CloseButton");
    EXPECT_FALSE(at("GameCanvas/PopUp").activeSelf());
    click("GameCanvas/CoinBar/AddCoinsButton");
    EXPECT_EQ(coins(), 105);
    EXPECT_EQ(at("GameCanvas/CoinBar/MainCoinText").need<platform::TextLabel>().text, "105");
}

} // namespace
