// The end: the clock running out loses, twenty-five pairs win; either is
// raised once and stops the clock and the input.
#include "pair_matching_fixture.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using testing_support::PairMatchingScene;

// The loss must come from the clock alone: no pair is matched before it, and the press after it
// must neither pick an object nor raise the event a second time.
TEST_F(PairMatchingScene, SixMinutesRaiseTheLossOnceAndStopThePlay) {
    load();
    pourAll();
    // The limit leaves one second over the 360 that the clock runs, so a late loss fails here
    // instead of hanging the test.
    ASSERT_TRUE(runUntil([this] { return engine.trace().has("event", "ShowLostScreen"); }, 6 * 60 + 1));
    EXPECT_GT(engine.clock().time, 6 * 60) << "six full minutes";
    EXPECT_FALSE(at("Ui").activeSelf());
    EXPECT_TRUE(at("UiCanvas/Loss").activeSelf());
    EXPECT_FALSE(at("UiCanvas/Win").activeSelf());

    SceneObject& o = look("Red Cube");
    engine.input().press(screenPoint(o.transform().position()));
    engine.runFor(3);
    engine.input().release();
    engine.step();
    EXPECT_EQ(game().targetObject(), nullptr) << "no input after the end";
    EXPECT_EQ(lines("event", "ShowLostScreen"), 1u);
    EXPECT_EQ(lines("event", "ShowMyScreen"), 0u);
    EXPECT_EQ(errors(), "");
}

TEST_F(PairMatchingScene, TwentyFivePairsWinEvenWithASecondLeft) {
    loadAndPour();
    SceneObject& looks = at("PairsA");
    // One list of names serves both sets, because matchPair looks up the same name under "PairsA"
    // and "PairsB".
    std::vector<std::string> names;
    for (auto& child : looks.children())
        names.push_back(child->name);
    ASSERT_EQ(names.size(), 25u);
    // The bound i + 1 leaves out the last name, so 24 pairs are matched here and the 25th is kept
    // for the final seconds.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        matchPair(names[i]);
        ASSERT_EQ(game().completeCount(), static_cast<int>(i) + 1);
    }
    EXPECT_EQ(label("Ui/TotalStar"), "24");
    // matchPair takes about 3.9 s: two drags of 0.8 s, waits of 0.6 s and 1.6 s, and four single
    // frames. Started just under 4.8 s, it leaves about 0.9 s, inside the 0.5 to 1.5 checked
    // below.
    ASSERT_TRUE(
        runUntil([this] { return game().minutesLeft() == 0 && game().secondsLeft() < 4.8f; }, 6 * 60));
    matchPair(names.back());
    EXPECT_EQ(game().completeCount(), 25);
    EXPECT_EQ(game().minutesLeft(), 0);
    float left = game().secondsLeft();
    EXPECT_GT(left, 0.5f);
    EXPECT_LT(left, 1.5f);
    engine.runFor(3);
    EXPECT_EQ(game().secondsLeft(), left) << "the clock stops";
    EXPECT_EQ(lines("event", "ShowMyScreen"), 1u);
    EXPECT_EQ(lines("event", "ShowLostScreen"), 0u);
    EXPECT_FALSE(at("Ui").activeSelf());
    EXPECT_TRUE(at("UiCanvas/Win").activeSelf());
    EXPECT_EQ(errors(), "");
}

} // namespace
