// The panels' buttons: Next stores the shown level and plays again, Replay
// plays again as it was, Home leads to the selection screen (from the HUD
// too).
#include <climits>

#include "red_chilli_fixture.h"

namespace {

using platform::SceneObject;
using testing_support::RedChilliScene;

TEST_F(RedChilliScene, NextStoresTheShownLevelAndPlaysAgain) {
    // The store holds one less than the label shows: 4 is played as level 5. Next writes that 5,
    // and the new scene shows 6.
    load({{"currentLevelRedChill", 4}});
    game().End = true;
    engine.runFor(0.5);
    ASSERT_TRUE(shown("Canvas/WinUi"));
    // Cleared after the win, so that the store entries checked below come from the button alone.
    engine.trace().clear();
    click("Canvas/WinUi/Next");
    engine.step(); // the first frame of the new scene
    EXPECT_EQ(texts("store", "currentLevelRedChill"), (std::vector<std::string>{"currentLevelRedChill 5"}));
    EXPECT_TRUE(engine.trace().has("scene", "RedChillis"));
    EXPECT_FALSE(game().ended());
    EXPECT_FALSE(shown("Canvas/WinUi"));
    EXPECT_EQ(at("Canvas/Ui/txtLevel").need<platform::TextLabel>().text, "Level : 6");
}

TEST_F(RedChilliScene, NextAtTheLargestLevelStaysThere) {
    // One more than INT_MAX would overflow, so the label and the stored value both stay at the
    // largest int, through the win and the reload.
    load({{"currentLevelRedChill", INT_MAX}});
    game().End = true;
    engine.runFor(0.5);
    click("Canvas/WinUi/Next");
    engine.step(); // the first frame of the new scene
    EXPECT_EQ(storeInt("currentLevelRedChill"), INT_MAX);
    EXPECT_EQ(at("Canvas/Ui/txtLevel").need<platform::TextLabel>().text, "Level : 2147483647");
    EXPECT_EQ(errors(), "");
}

TEST_F(RedChilliScene, ReplayPlaysTheSameLevelAgain) {
    load({{"currentLevelRedChill", 2}});
    // Running out of hearts is what loses the play, so setting the count to 0 brings up the lose
    // panel without waiting for spoiled items.
    game().count = 0;
    engine.runFor(0.5);
    ASSERT_TRUE(shown("Canvas/LoseUi"));
    engine.trace().clear();
    click("Canvas/LoseUi/Replay");
    engine.step();
    EXPECT_TRUE(engine.trace().has("scene", "RedChillis"));
    // Replay writes nothing to the store, so the level stays at 2 and the label at 3, while the
    // hearts and the belt start afresh.
    EXPECT_FALSE(engine.trace().has("store"));
    EXPECT_EQ(game().count, 5);
    EXPECT_EQ(heartsShown(), 5);
    EXPECT_TRUE(beltPlaying());
    EXPECT_EQ(at("Canvas/Ui/txtLevel").need<platform::TextLabel>().text, "Level : 3");
}

TEST_F(RedChilliScene, HomeLeadsToTheSelectionScreen) {
    struct Case {
        const char* button;
        bool won;
        bool lost;
    } const cases[] = {
        {"Canvas/Ui/Home", false, false},
        {"Canvas/WinUi/Home", true, false},
        {"Canvas/LoseUi/Home", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        load();
        // With neither flag set the play is still going on, which covers the button on the HUD.
        if (c.won) game().End = true;
        if (c.lost) game().count = 0;
        engine.runFor(0.5);
        engine.trace().clear();
        click(c.button);
        EXPECT_EQ(engine.activeScene().name(), "selectionscreen");
        // Going home after a win does not move the level on; that is left to Next.
        EXPECT_FALSE(engine.trace().has("store", "currentLevelRedChill"));
    }
}

} // namespace
