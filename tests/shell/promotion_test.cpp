// The promotion tiles: their rotation from visit to visit by the persistent
// counters, and the pages their buttons open.
#include <gtest/gtest.h>

#include "platform/ui/image.h"
#include "shell/promotion_links.h"
#include "shell/promotion_shufflers.h"
#include "shell_fixture.h"

using namespace shell;
using namespace shell_testing;

namespace {

// Each visit helper builds a promotion object, lets it choose what to show, reads the choice and
// destroys the object again. Nothing but the persistent counters in the store carries the rotation
// from one visit to the next, so the tests can check the sequence and the stored number side by
// side. The link tests press the buttons' handlers directly and compare the "url" lines in the
// trace.
struct PromotionTest : ShellTest {
    // One visit of a screen with a tile set of `tiles` children: the tile shown.
    int visitTileSet(int tiles) {
        SceneObject& set = engine.createObject("Tiles");
        for (int i = 0; i < tiles; ++i)
            engine.createObject("Tile" + std::to_string(i), &set).setActive(false);
        // The component is added last, when its children exist and are dark, so the one tile found
        // lit after the step is the one it chose.
        set.add<AdsShuffling>();
        engine.step();
        int shown = -1;
        for (int i = 0; i < tiles; ++i)
            if (set.child(i).activeSelf()) shown = i;
        destroy(set);
        engine.step();
        return shown;
    }
    // One visit of a screen with a local shuffler over `pictures`: the picture shown.
    template <class S> int visitShuffler(int pictures) {
        SceneObject& o = engine.createObject("Promo");
        // The object stays inactive until its pictures and links are filled in. The choice is made
        // on activation, and the picture is read below without a step in between.
        o.setActive(false);
        Image& image = o.add<Image>();
        S& s = o.add<S>();
        for (int i = 0; i < pictures; ++i) {
            s.AdsImages.push_back(&sprites.at(static_cast<std::size_t>(i)));
            s.linksAndroid.push_back("https://example.org/minigames/promo/" + std::to_string(i));
        }
        o.setActive(true);
        // The image points into the contiguous sprites vector, so the pointer difference is the
        // picture's index.
        int shown = static_cast<int>(image.sprite - sprites.data());
        s.ClickADs();
        destroy(o);
        engine.step();
        return shown;
    }
    std::vector<Sprite> sprites = std::vector<Sprite>(4);
};

} // namespace

TEST_F(PromotionTest, ATileSetShowsTheNextTileAtEveryVisit) {
    std::vector<int> shown;
    for (int visit = 0; visit < 4; ++visit)
        shown.push_back(visitTileSet(3));
    // The counter is raised before the pick, so an empty store starts at tile 1: counts 1, 2, 3, 4
    // modulo 3 give 1, 2, 0, 1. The stored count itself is not wrapped and ends at 4.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(Store::getInt("AdsNumber"), 4);
    EXPECT_EQ(visitTileSet(0), -1); // no tiles: only the count moves on
    EXPECT_EQ(Store::getInt("AdsNumber"), 5);
}

TEST_F(PromotionTest, LocalShufflersRotateAndOpenTheLinkOfThePictureShown) {
    std::vector<int> shown;
    for (int visit = 0; visit < 4; ++visit)
        shown.push_back(visitShuffler<LocalAdsShuffler>(3));
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(texts("log"),
              (std::vector<std::string>{"value is 1", "value is 2", "value is 0", "value is 1"}));
    EXPECT_EQ(texts("url").back(), "https://example.org/minigames/promo/1");

    shown.clear();
    for (int visit = 0; visit < 4; ++visit)
        shown.push_back(visitShuffler<LocalAdsShuffler2>(2));
    // This shuffler keeps a counter of its own. The visits above left AdsNumber at 1, and stepping
    // on from there with two pictures would have shown 0 first.
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(texts("log").size(), 4u); // the second shuffler writes no log line
}

TEST_F(PromotionTest, TheTileSetAndTheLocalShufflerShareTheirCounter) {
    Store::setInt("AdsNumber", 11);
    visitTileSet(3);
    // The tile set raised 11 to 12. That is outside a list of four, so the shuffler starts again
    // at 0 and stores it, where a plain remainder of 13 would have given 1.
    EXPECT_EQ(visitShuffler<LocalAdsShuffler>(4), 0);
    EXPECT_EQ(Store::getInt("AdsNumber"), 0);
}

TEST_F(PromotionTest, LinkButtonsOpenTheirPages) {
    auto& links = make<ADsLinks>("More", [](ADsLinks& l) {
        for (const char* game : {"brivelle", "tamsorow", "quondra", "hollimare", "zestrun", "parvoline"})
            l.gamePages.push_back(std::string("https://example.org/minigames/games/") + game);
        l.AdsLinkName = GamesName::Hollimare;
    });
    links.OpenLinkAds();
    // Six pages take the indices 0 to 5, so 6 is one past the end and must open nothing.
    links.AdsLinkName = static_cast<GamesName>(6);
    links.OpenLinkAds();
    auto& plain =
        make<adsLink>("Plain", [](adsLink& l) { l.urlgame = "https://example.org/minigames/games/x"; });
    // The argument plays no part: both calls open urlgame, which is why the same page is expected
    // twice.
    plain.click_ad("ignored");
    plain.click_ad("");
    auto& tiles = make<AdsShuffling>("Tiles", [](AdsShuffling& t) {
        for (int i = 1; i <= 5; ++i)
            t.storePages.push_back("https://example.org/minigames/tile/" + std::to_string(i));
    });
    // Tile numbers count from 1, so 1 opens the first page and 5 the last, while 0 and 6 fall
    // outside and open nothing.
    for (int num : {0, 1, 4, 5, 6})
        tiles.ClickOnAds(num);
    EXPECT_EQ(texts("url"),
              (std::vector<std::string>{
                  "https://example.org/minigames/games/hollimare", "https://example.org/minigames/games/x",
                  "https://example.org/minigames/games/x", "https://example.org/minigames/tile/1",
                  "https://example.org/minigames/tile/4", "https://example.org/minigames/tile/5"}));
}
