// When tweens run: their order on one property, delays and start values,
// loops, 0 s tweens, pause and kill by id and by target, destroyed targets,
// failing callbacks and tweens made in callbacks.
#include <string>
#include <vector>

#include "platform/tween/tween_system.h"
#include "tween_fixture.h"

using namespace platform;
using testing_support::expectNear;

namespace {
using TweenTimingTest = testing_support::TweenFixture;
} // namespace

// Starts tweens on objects of a test engine, advances it and compares transforms, counts and logs
// with values worked out by hand. A frame is 1/60 s, so run(30) takes a 1 s tween to its middle,
// while runFor counts in seconds. Values checked part-way belong to Linear tweens, where the share
// of time gone is the share of the distance covered. Callbacks capture the test's locals by
// reference, so the engine must be stepped only while those are in scope.
TEST_F(TweenTimingTest, TweensOnOnePropertyAllRunAndTheNewestWritesLast) {
    SceneObject& o = object();
    std::vector<std::string> order;
    localMoveX(o, 10, 1).ease(Ease::Linear).onUpdate([&] { order.push_back("old"); });
    localMoveX(o, -10, 1).ease(Ease::Linear).onUpdate([&] { order.push_back("new"); });
    localMoveY(o, 4, 1).ease(Ease::Linear); // another axis of the same property
    engine.run(30);
    // Two callbacks in each of 30 frames; a newer tween that replaced the older one would leave
    // fewer entries.
    EXPECT_EQ(order.size(), 60u);
    EXPECT_EQ(order[0], "old");
    EXPECT_EQ(order[1], "new");
    // The newer tween took its start value in frame 1, after the older one had
    // written 10/60 there.
    float from = 10.0f / 60;
    // From 1/6 half way to -10 gives x = -4.917. The older tween alone would have x at 5, so its
    // write must come first in each frame. The y tween is half way to 4 and keeps its own axis.
    expectNear(o.transform().localPosition(), {from + (-10 - from) * 0.5f, 2, 0}, 1e-3f);
    engine.run(30);
    expectNear(o.transform().localPosition(), {-10, 4, 0});
}

TEST_F(TweenTimingTest, ZeroSecondTweenCompletesAtTheNextTweenUpdate) {
    SceneObject& ball = object("Ball");
    struct Probe : Component {
        std::vector<std::string>* log;
        void onFrame() override { log->push_back("frame"); }
        void onLateFrame() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    // Set before the first step, because both hooks write through this pointer without a check.
    object("Probe").add<Probe>().log = &log;
    scaleTo(ball, 0.5f, 0).onComplete([&] { log.push_back("done"); });
    // Making the tween changes nothing yet, even with a duration of 0; the value is written in the
    // step below.
    EXPECT_EQ(ball.transform().localScale(), Vec3::one());
    engine.step();
    // The tween update lies between onFrame and onLateFrame, so late hooks already see the final
    // scale of that frame.
    EXPECT_EQ(log, (std::vector<std::string>{"frame", "done", "late"}));
    EXPECT_EQ(ball.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTimingTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    SceneObject& piece = object("Piece");
    int done = 0;
    localMoveX(piece, 10, 0.5f).delay(0.5f).ease(Ease::Linear).onComplete([&] { ++done; });
    engine.run(15);
    // Moves the object after the tween was made but before it starts. A start value taken at
    // creation would be 0 and give 5 at the half-way check instead of 7.
    piece.transform().setLocalPosition({4, 0, 0}); // during the delay
    engine.run(15);                                // 0.5 s: the delay is over, the tween starts
    EXPECT_NEAR(piece.transform().localPosition().x, 4, 1e-4f);
    engine.run(15);
    EXPECT_NEAR(piece.transform().localPosition().x, 7, 1e-3f); // half way from 4, not from 0
    engine.run(15);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(piece.transform().localPosition().x, 10);
}

// An Incremental play begins where the last one ended, so its second play runs 10 to 20 and is at
// 15 half way. Yoyo turns round on each play: three plays end at 10, two end back at 0.
TEST_F(TweenTimingTest, LoopsRestartIncrementAndGoForthAndBack) {
    struct Case {
        LoopType type;
        int count;
        float atOneAndAHalf; // x after 1.5 plays of 0 -> 10
        float atEnd;         // x when the plays are over (endless: after 2 5/6 plays)
    } cases[] = {
        {LoopType::Restart, 3, 5, 10}, {LoopType::Incremental, 3, 15, 30},    {LoopType::Yoyo, 3, 5, 10},
        {LoopType::Yoyo, 2, 5, 0},     {LoopType::Restart, -1, 5, 25.0f / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " x" << c.count);
        SceneObject& o = object();
        int done = 0;
        Tween t = localMoveX(o, 10, 1).ease(Ease::Linear).loops(c.count, c.type).onComplete([&] { ++done; });
        engine.run(90);
        EXPECT_NEAR(o.transform().localPosition().x, c.atOneAndAHalf, 1e-3f);
        // Brings finite cases exactly to their end: 2 plays need 120 frames, 90 of them done. The
        // endless case reaches frame 170, 50 frames into its third play: 10 * 50/60 = 25/3.
        engine.run(c.count < 0 ? 80 : 60 * c.count - 90);
        EXPECT_NEAR(o.transform().localPosition().x, c.atEnd, 1e-3f);
        // onComplete belongs to the whole tween, not to a single play, so three loops still count
        // once and an endless tween never gets there.
        EXPECT_EQ(done, c.count < 0 ? 0 : 1);
        EXPECT_EQ(t.active(), c.count < 0);
        // The endless tween is still live here, and its callback refers to this iteration's done,
        // which is about to go out of scope.
        t.kill();
    }
}

TEST_F(TweenTimingTest, EndlessIncrementalRotationKeepsAddingItsAmount) {
    SceneObject& corn = object("corn");
    localRotateTo(corn, {0, 20, 0}, 2)
        .relative()
        .ease(Ease::Linear)
        .loops(-1, LoopType::Incremental)
        .id("CornRotation");
    engine.runFor(5); // two and a half plays: 50 degrees
    testing_support::expectTurned(corn.transform().localRotation(), {0, 50, 0});
    EXPECT_EQ(pauseTweens("CornRotation"), 1);
    engine.runFor(2);
    // Without the pause, two more seconds would be one more play and bring it to 70 degrees.
    testing_support::expectTurned(corn.transform().localRotation(), {0, 50, 0});
}

TEST_F(TweenTimingTest, PauseAndPlayByIdAndByTarget) {
    SceneObject& ind = object("ind");
    SceneObject& other = object("other");
    localMoveY(ind, 10, 1).ease(Ease::Linear);
    localMoveX(ind, 10, 1).ease(Ease::Linear).id("side");
    localMoveY(other, 10, 1).ease(Ease::Linear).id("side");
    engine.run(30);
    // Pausing by target takes both tweens of ind, with or without an id; the tween on other shares
    // the id "side" but runs on.
    EXPECT_EQ(pauseTweens(ind), 2);
    engine.run(30);
    expectNear(ind.transform().localPosition(), {5, 5, 0});
    EXPECT_FLOAT_EQ(other.transform().localPosition().y, 10);
    EXPECT_TRUE(isTweening(ind));     // paused tweens are still there
    EXPECT_EQ(playTweens("side"), 1); // the other one has completed
    engine.run(30);
    // Only x went on, from 5 to 10. The y tween has no id, so playing "side" left it paused at 5.
    expectNear(ind.transform().localPosition(), {10, 5, 0});
    // A tween started after the pause is not paused by it.
    localMoveZ(ind, 3, 0.5f);
    engine.run(30);
    EXPECT_FLOAT_EQ(ind.transform().localPosition().z, 3);
    // Only the y tween is left to resume: x and z have completed and no longer count.
    EXPECT_EQ(playTweens(ind), 1);
    engine.run(30);
    expectNear(ind.transform().localPosition(), {10, 10, 3});
}

TEST_F(TweenTimingTest, KillEndsWithoutTheCallbackAndTheHandleStaysSafe) {
    SceneObject& o = object();
    int done = 0;
    Tween byId = localMoveX(o, 10, 1).id("a").onComplete([&] { ++done; });
    Tween byTarget = localMoveY(o, 10, 1).onComplete([&] { ++done; });
    engine.run(10);
    EXPECT_EQ(killTweens("a"), 1);
    // The count is 1, not 2, because the kill by id has already taken the x tween off this object.
    EXPECT_EQ(killTweens(o), 1);
    engine.run(60);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(byId.active());
    byId.ease(Ease::Linear).delay(1).onComplete([&] { ++done; }); // inert
    byTarget.restart();
    engine.run(60);
    EXPECT_EQ(done, 0);
    // Neither the setters nor restart on a dead handle may bring a tween back to life.
    EXPECT_EQ(tweenSystem().liveCount(), 0u);
}

TEST_F(TweenTimingTest, DestroyedTargetEndsItsTweensQuietly) {
    SceneObject& o = object();
    SceneObject& keeper = object("keeper");
    int done = 0;
    localMoveX(o, 10, 0.1f).onComplete([&] { ++done; });
    // The control: 0.1 s is 6 frames, so this one completes within the 10 and accounts for the
    // single done.
    localMoveX(keeper, 10, 0.1f).onComplete([&] { ++done; });
    destroy(o);
    engine.run(10);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(engine.trace().find("error").empty());
}

TEST_F(TweenTimingTest, FailingCallbackLogsAndTheOthersGoOn) {
    SceneObject& o = object();
    int done = 0;
    localMoveX(o, 1, 0).onComplete([] { throw MissingObject("missing object"); });
    // Made second so that it is still waiting when the first callback throws in the same update.
    localMoveY(o, 1, 0).onComplete([&] { ++done; });
    engine.step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(engine.trace().count("error", "tween onComplete"), 1u);
}

TEST_F(TweenTimingTest, TweenMadeInACallbackFirstRunsInTheNextFrame) {
    SceneObject& coin = object("Coin");
    scaleTo(coin, 1.1f, 0.1f).onComplete([&] { scaleTo(coin, 1.0f, 0.1f); });
    engine.run(6); // the first tween completes in frame 6
    // Exactly 1.1 shows that the new tween did not run in frame 6; had it done so, the scale would
    // already be below that. It takes frames 7 to 12, so a start any later would fail the last
    // check.
    EXPECT_FLOAT_EQ(coin.transform().localScale().x, 1.1f);
    engine.run(6);
    EXPECT_FLOAT_EQ(coin.transform().localScale().x, 1.0f);
}

TEST_F(TweenTimingTest, SceneUnloadDropsTweensOfTheOldScene) {
    SceneObject& kept = object("kept");
    kept.keepAcrossLoads();
    localMoveX(kept, 10, 1);
    localMoveX(object("gone"), 10, 1);
    engine.run(1);
    engine.newScene("Next");
    // Checked before another frame runs, so the tween of "gone" has to be dropped by the scene
    // change itself.
    EXPECT_EQ(tweenSystem().liveCount(), 1u);
    engine.runFor(1);
    EXPECT_FLOAT_EQ(kept.transform().localPosition().x, 10);
}
