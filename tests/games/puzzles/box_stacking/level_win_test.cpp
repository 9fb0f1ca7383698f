// The nine levels played by tapping their boxes: the orders that win raise
// "ShowMyScreen", switch every box's collider off and raise it again every
// frame; the hint's bars, lowest first, give a winning order.
#include <algorithm>

#include "box_stacking_fixture.h"
#include "platform/ui/ui_rect.h"

namespace {

using testing_support::BoxStackingScene;
using testing_support::kLevels;

struct Play {
    int index;
    std::vector<int> order;
    bool wins;
};

const Play kPlays[] = {
    {0, {1, 2, 3}, true},
    {0, {2, 1, 3}, false},
    {1, {1, 2}, true},
    {1, {2, 1}, false},
    {2, {1, 2, 3, 4}, true},
    {2, {2, 1, 4, 3}, true},
    {2, {3, 1, 2, 4}, false},
    {3, {1, 2, 3, 4, 5}, true},
    {3, {2, 1, 5, 3, 4}, true},
    {3, {1, 2, 3, 4}, false},
    {4, {1, 2, 3, 4}, true},
    {4, {3, 4, 1, 2}, true},
    {4, {2, 1, 3, 4}, false}, // box 2 unfolded before box 1 does not count
    {5, {1, 2, 3, 4}, true},
    {5, {1, 4, 3, 2}, true},
    {5, {2, 1, 3, 4}, false},
    {6, {1, 2, 3, 4, 5, 6, 7}, true},
    {6, {1, 3, 2, 7, 6, 5, 4}, true},
    {6, {1, 3, 4, 2, 5, 6, 7}, false}, // box 2 fourth
    {7, {1, 2, 3}, true},
    {7, {2, 1, 3}, false},
    {8, {1, 2, 3, 4}, true},
    {8, {2, 1, 3, 4}, true},
    {8, {2, 3, 1, 4}, true},
    {8, {3, 1, 2, 4}, false},
};

std::string describe(const Play& p) {
    std::string out = kLevels[p.index] + std::string(" taps");
    for (int k : p.order)
        out += " " + std::to_string(k);
    return out;
}

TEST_F(BoxStackingScene, EachLevelIsWonByItsOrdersAndNoOther) {
    for (const Play& p : kPlays) {
        SCOPED_TRACE(describe(p));
        engine.trace().clear();
        loadLevel(p.index);
        const std::string name = kLevels[p.index];
        std::vector<int> allButLast(p.order.begin(), p.order.end() - 1);
        tapInTurn(name, allButLast);
        EXPECT_EQ(wins(), 0u) << "won before the last box";
        tapInTurn(name, {p.order.back()});
        EXPECT_EQ(wins() > 0, p.wins);
        EXPECT_EQ(errors(), "");
        if (!p.wins) continue;

        int boxes = level(name).boxCount();
        for (int k = 1; k <= boxes; ++k) {
            ASSERT_NE(collider(name, k), nullptr) << "box " << k;
            EXPECT_FALSE(collider(name, k)->enabled()) << "box " << k;
        }
        EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
        // Every frame again, and a box takes no press (the win panel above it
        // takes none either: the finger slides off before it lets go).
        std::size_t before = wins();
        engine.run(10);
        EXPECT_EQ(wins(), before + 10);
        std::size_t sounds = engine.trace().count("sound");
        engine.input().press(screenPoint(box(name, 1).transform().position()));
        engine.run(3);
        EXPECT_FALSE(box(name, 1).need<games::SpriteMessageButton>().pressing());
        engine.input().moveTo({1, 1});
        engine.step();
        engine.input().release();
        engine.step();
        EXPECT_EQ(engine.trace().count("sound"), sounds);
    }
}

// The hint's bars stand where the boxes stand, in their colours; unfolding
// the boxes from the lowest bar up wins every level.
TEST_F(BoxStackingScene, TheHintsBarsLowestFirstWinEveryLevel) {
    for (int index = 0; index < 9; ++index) {
        const std::string name = kLevels[index];
        SCOPED_TRACE(name);
        loadLevel(index);
        int boxes = level(name).boxCount();
        auto& frame = at("Levels/" + name + "/Picture/Frame");
        ASSERT_EQ(frame.childCount(), boxes);
        std::vector<std::pair<float, int>> bars;
        std::vector<std::pair<float, int>> leftToRight;
        for (auto& bar : frame.children()) {
            int k = std::stoi(bar->name.substr(3));
            auto& rect = bar->need<platform::UiRect>();
            bars.push_back({rect.size.y, k});
            leftToRight.push_back({rect.position.x, k});
        }
        std::vector<std::pair<float, int>> boxesLeftToRight;
        for (int k = 1; k <= boxes; ++k)
            boxesLeftToRight.push_back({box(name, k).transform().position().x, k});
        std::sort(leftToRight.begin(), leftToRight.end());
        std::sort(boxesLeftToRight.begin(), boxesLeftToRight.end());
        for (int i = 0; i < boxes; ++i)
            EXPECT_EQ(leftToRight[i].second, boxesLeftToRight[i].second) << "place " << i;

        std::sort(bars.begin(), bars.end());
        std::vector<int> order;
        for (auto& [h, k] : bars)
            order.push_back(k);
        tapInTurn(name, order);
        EXPECT_GT(wins(), 0u);
        EXPECT_EQ(errors(), "");
    }
}

} // namespace
