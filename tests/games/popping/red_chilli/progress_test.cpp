// The stored progress: a won play adds its flicks to "Bar" and shows the bar
// a second later; a full bar resets and unlocks the next item set ("Num")
// with the popup of the new item 2 s after the win. After the last set the
// bar resets without an unlock, and a loss keeps the bar as it was.
#include <climits>

#include "platform/scene.h"
#include "red_chilli_fixture.h"

namespace {

using platform::SceneObject;
using testing_support::RedChilliScene;

struct Progress {
    const char* what;
    float bar, fil;
    int num;
    bool won;
    float barAfter;
    int numAfter;
    bool popup;
};

TEST_F(RedChilliScene, AWonPlayFillsTheBarAndAFullBarUnlocksTheNextSet) {
    const Progress cases[] = {
        {"a win adds its flicks", 0.2f, 0.3f, 0, true, 0.5f, 0, false},
        {"a win without flicks", 0.6f, 0, 1, true, 0.6f, 1, false},
        {"exactly full", 0.75f, 0.25f, 0, true, 0, 1, true},
        {"past full", 0.9f, 0.3f, 1, true, 0, 2, true},
        {"full on the last set", 0.9f, 0.3f, 2, true, 0, 3, true},
        {"full after the last set", 0.9f, 0.3f, 3, true, 0, 3, false},
        {"a negative set wraps but still counts up", 0.9f, 0.3f, -1, true, 0, 0, true},
        {"a loss keeps the bar", 0.9f, 0.3f, 0, false, 0.9f, 0, false},
    };
    for (const Progress& c : cases) {
        SCOPED_TRACE(c.what);
        load({{"Num", c.num}}, c.bar);
        game().Fil = c.fil;
        if (c.won)
            game().End = true;
        else
            game().count = 0;
        engine.step();
        ASSERT_TRUE(game().ended());
        EXPECT_EQ(shown("Canvas/WinUi"), c.won);
        EXPECT_EQ(shown("Canvas/LoseUi"), !c.won);
        if (c.won) {
            EXPECT_FLOAT_EQ(storedBar(), c.bar + c.fil) << "added at once";
        }
        engine.runFor(1.9);
        EXPECT_FALSE(at("Canvas/WinUi/Newobj").need<platform::AuthoredTween>().tween().playing())
            << "no popup before 2 s";
        engine.runFor(0.15);
        EXPECT_FLOAT_EQ(storedBar(), c.barAfter);
        EXPECT_EQ(storeInt("Num"), c.numAfter);
        SceneObject* popup = engine.activeScene().findPath("Canvas/WinUi/Newobj");
        bool grown = popup && popup->transform().localScale().x > 0;
        EXPECT_EQ(grown, c.popup);
        if (c.popup) {
            EXPECT_EQ(popup->need<platform::Image>().sprite, game().newobjs[1]);
            engine.runFor(0.6);
            EXPECT_NEAR(popup->transform().localScale().x, 1, 1e-4);
        }
        EXPECT_EQ(errors(), "");
    }
}

// The bar shown in the HUD follows the stored bar every frame.
TEST_F(RedChilliScene, TheUnlockBarShowsTheStoredBar) {
    load({}, 0.35f);
    EXPECT_FLOAT_EQ(fillOf("Canvas/Ui/UnlockBar/BarFil"), 0.35f);
    engine.store().setFloat("Bar", 0.6f);
    engine.step();
    EXPECT_FLOAT_EQ(fillOf("Canvas/Ui/UnlockBar/BarFil"), 0.6f);
}

// "new" is read by the popup: up to 5 it picks newobjs["new" + 1] (wrapped
// into the list), above it no popup shows.
TEST_F(RedChilliScene, ThePopupPictureFollowsNew) {
    struct Case {
        int stored;
        int picture; // -1: no popup
    } const cases[] = {{0, 1}, {1, 2}, {-1, 0}, {2, 0}, {5, 0}, {6, -1}, {INT_MIN, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        load({{"new", c.stored}, {"Num", 0}}, 0.9f);
        game().Fil = 0.3f;
        game().End = true;
        engine.runFor(2.7);
        SceneObject& popup = at("Canvas/WinUi/Newobj");
        if (c.picture < 0) {
            EXPECT_EQ(popup.transform().localScale().x, 0);
        } else {
            EXPECT_NEAR(popup.transform().localScale().x, 1, 1e-4);
            EXPECT_EQ(popup.need<platform::Image>().sprite, game().newobjs[c.picture]);
        }
        EXPECT_EQ(storeInt("Num"), 1);
        EXPECT_EQ(errors(), "");
    }
}

} // namespace
