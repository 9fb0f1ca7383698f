// The shape and label by "ShapeLevel", and the road through six wins: each
// raises the key, and the end screen's Next replays the scene on the next
// shape, the seventh play on the first again.
#include <climits>
#include <string>

#include "shape_colours_fixture.h"

namespace {

using testing_support::ShapeColoursScene;

struct LevelRow {
    int stored;
    int shape;
    const char* label;
};

const LevelRow kLevels[] = {
    {0, 0, "Level : 1"}, {1, 1, "Level : 2"},  {2, 2, "Level : 3"},
    {3, 3, "Level : 4"}, {4, 4, "Level : 5"},  {5, 5, "Level : 6"},
    {6, 0, "Level : 7"}, {-1, 5, "Level : 0"}, {INT_MAX, 1, "Level : 2147483647"},
};

TEST_F(ShapeColoursScene, TheKeyPicksTheShapeModuloSixAndTheLabelShowsItPlusOne) {
    for (const LevelRow& row : kLevels) {
        SCOPED_TRACE("ShapeLevel " + std::to_string(row.stored));
        load({{"ShapeLevel", row.stored}});
        EXPECT_EQ(game().shape(), row.shape);
        EXPECT_EQ(label(), row.label);
        EXPECT_EQ(logLines(std::to_string(row.shape)), 1);
        EXPECT_EQ(errors(), "");
        engine.trace().clear();
    }
}

TEST_F(ShapeColoursScene, SixWinsAndReplaysComeBackToTheFirstShape) {
    load();
    for (int win = 1; win <= 6; ++win) {
        SCOPED_TRACE("play " + std::to_string(win));
        EXPECT_EQ(game().shape(), win - 1);
        playShape();
        EXPECT_EQ(storeInt("ShapeLevel"), win);
        ASSERT_TRUE(runUntil([this] { return at("UiCanvas/Win").activeSelf(); }, 3.5));
        engine.run(30);
        click("UiCanvas/Win/Next");
        engine.step();
        EXPECT_EQ(errors(), "");
    }
    EXPECT_EQ(game().shape(), 0);
    EXPECT_EQ(label(), "Level : 7");
}

} // namespace
