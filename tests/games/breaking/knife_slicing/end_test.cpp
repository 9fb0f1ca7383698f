// The end of a food and Next: the win after the last slice's release, and
// the keys Next writes before the scene comes again.
#include <algorithm>
#include <string>

#include "knife_fixture.h"
#include "shell/event_manager.h"

namespace {

using testing_support::KnifeScene;

TEST_F(KnifeScene, TheLastSlicesReleaseHidesTheKnifeAndCanvasAndShowsTheWinOnce) {
    load();
    engine.run(15);
    int slices = food().childCount();
    for (int i = 0; i < slices - 1; ++i)
        cutSlice();
    EXPECT_EQ(slicer().slice(), slices - 1);
    EXPECT_FALSE(engine.trace().has("event", "ShowMyScreen"));
    press(kStrokeFrames + 2);
    EXPECT_TRUE(knife().activeSelf()) << "the win waits for the release";
    release(3);
    EXPECT_FALSE(knife().activeSelf());
    EXPECT_FALSE(at(levelPath() + "/Canvas").activeSelf());
    EXPECT_EQ(engine.trace().count("event", "ShowMyScreen"), 1u);
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(errors(), "");
}

struct NextRow {
    int index, level;         // stored before the load
    int nextIndex, nextLevel; // stored by Next
    const char* logLine;
    const char* label; // after the reload
};

const NextRow kNexts[] = {
    {0, 0, 1, 1, "1--4", "Level : 2"},   {2, 6, 3, 7, "3--4", "Level : 8"},
    {3, 9, 0, 10, "4--4", "Level : 11"}, // the last food wraps, the level goes on
    {4, 1, 1, 2, "1--4", "Level : 3"},   // a stored count played food 0
    {-1, 0, 1, 1, "1--4", "Level : 2"},  // so did -1
};

TEST_F(KnifeScene, NextStoresTheNextFoodWrappingAfterTheLastAndTheShownLevel) {
    for (const NextRow& row : kNexts) {
        SCOPED_TRACE("indexSliceObjects " + std::to_string(row.index));
        load({{"indexSliceObjects", row.index}, {"slicerLevelNum", row.level}});
        engine.trace().clear();
        shell::EventManager::TriggerEvent("ShowMyScreen");
        engine.step();
        click("UiCanvas/Win/Next");
        engine.step(); // the reloaded scene's first frame
        EXPECT_TRUE(engine.trace().has("sound", "SoundManagerSlicer/Efx play KnifeClick"));
        auto logs = texts("log");
        EXPECT_NE(std::find(logs.begin(), logs.end(), row.logLine), logs.end());
        EXPECT_EQ(storeInt("indexSliceObjects"), row.nextIndex);
        EXPECT_EQ(storeInt("slicerLevelNum"), row.nextLevel);
        EXPECT_TRUE(engine.trace().has("scene", "KnifeSlicing"));
        EXPECT_EQ(shownLevel(), row.nextIndex);
        EXPECT_EQ(label(), row.label);
        EXPECT_EQ(errors(), "");
    }
}

} // namespace
