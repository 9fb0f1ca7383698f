// The fold and unfold steps of the levels, one box at a time and overlapping:
// heights, the recorded values, the counts, the busy flag of boxes 1 to 3,
// the soft vibration, and the taps that change nothing.
#include "box_stacking_fixture.h"

namespace {

using testing_support::BoxStackingScene;

// Indexes into kLevels and values for "MainNum", each one below the number in the level's name: 6
// loads LevelSeven.
constexpr int kLevelOne = 0, kLevelTwo = 1, kLevelThree = 2, kLevelFive = 4, kLevelSix = 5, kLevelSeven = 6,
              kLevelEight = 7;

// Blend shape weight 100 is a collapsed box and 0 an unfolded one. MovCheck is the height at which
// the next box will stand; Count is the number of boxes counted towards the win.
TEST_F(BoxStackingScene, ABoxUnfoldsOverElevenFramesAndFoldsBackToTheFloor) {
    loadLevel(kLevelSeven);
    auto& seven = running("LevelSeven");
    EXPECT_FLOAT_EQ(seven.MovCheck, 0.2f);
    // A copy, because the unfold removes this collider and the fold has to bring the same size
    // back on a new one.
    platform::Vec3 collapsed = collider("LevelSeven", 4)->size;
    tapBox("LevelSeven", 4);
    // tapBox stops in the frame in which the step begins, so the weight has not moved yet while
    // the collider, the button and the height have already changed.
    EXPECT_EQ(weight("LevelSeven", 4), 100);
    EXPECT_EQ(collider("LevelSeven", 4), nullptr) << "its collider goes at the start";
    EXPECT_FALSE(box("LevelSeven", 4).need<games::SpriteMessageButton>().enabled());
    EXPECT_FLOAT_EQ(height("LevelSeven", 4), 0.2f);
    // Ten of the eleven frames bring the weight to 0; the bookkeeping waits for the eleventh,
    // which adds 1 to Count, raises MovCheck from 0.2 to 0.4 and makes the new collider.
    engine.run(10);
    EXPECT_EQ(weight("LevelSeven", 4), 0);
    EXPECT_EQ(seven.Count, 0);
    engine.step();
    EXPECT_EQ(seven.Count, 1);
    EXPECT_FLOAT_EQ(seven.MovCheck, 0.4f);
    ASSERT_NE(collider("LevelSeven", 4), nullptr);
    EXPECT_FLOAT_EQ(collider("LevelSeven", 4)->size.y, 1) << "the new collider fits the unfolded box";
    EXPECT_TRUE(box("LevelSeven", 4).need<games::SpriteMessageButton>().enabled());
    EXPECT_EQ(engine.trace().count("haptic", "soft"), 1u);

    engine.run(20); // the button's hold
    tapBox("LevelSeven", 4);
    EXPECT_TRUE(box("LevelSeven", 4).need<games::SpriteMessageButton>().enabled()) << "on through a fold";
    finishStep();
    EXPECT_EQ(weight("LevelSeven", 4), 100);
    EXPECT_FLOAT_EQ(height("LevelSeven", 4), 0);
    EXPECT_EQ(collider("LevelSeven", 4)->size, collapsed);
    EXPECT_EQ(collider("LevelSeven", 4)->center, level("LevelSeven").collapsedCentre(4));
    EXPECT_EQ(seven.Count, 0);
    EXPECT_FLOAT_EQ(seven.MovCheck, 0.2f);
    EXPECT_EQ(engine.trace().count("haptic", "soft"), 2u);
}

// Box 1 holds the busy flag `tap` for the eleven frames of its step. The tap on box 2 gets through
// about six frames later, finds the flag set and is dropped, not kept for later.
TEST_F(BoxStackingScene, InLevelSevenBoxTwoTappedWhileBoxOneUnfoldsStaysCollapsed) {
    loadLevel(kLevelSeven);
    tapBox("LevelSeven", 1);
    tapBox("LevelSeven", 2);
    EXPECT_GT(weight("LevelSeven", 1), 0) << "box 1 still unfolds";
    // Enough for the rest of box 1's step and for a whole step of box 2, had one begun.
    engine.run(20);
    EXPECT_EQ(weight("LevelSeven", 1), 0);
    EXPECT_EQ(weight("LevelSeven", 2), 100);
    EXPECT_FLOAT_EQ(height("LevelSeven", 2), 0);
    // One raise only, 0.2 to 0.4; a step of box 2 would have made it 0.6.
    EXPECT_FLOAT_EQ(running("LevelSeven").MovCheck, 0.4f);
    EXPECT_FALSE(running("LevelSeven").tap);
}

// Boxes 4 and 5 do not wait for the busy flag. Each takes its height from MovCheck when its step
// starts, and MovCheck rises only when a step ends, so both stand at 0.2. The two ends then add
// 0.2 each: 0.2, 0.4, 0.6.
TEST_F(BoxStackingScene, InLevelSevenTwoOverlappingUnfoldsShareAHeight) {
    loadLevel(kLevelSeven);
    tapBox("LevelSeven", 5);
    tapBox("LevelSeven", 4);
    EXPECT_GT(weight("LevelSeven", 5), 0) << "box 5 still unfolds";
    engine.run(20);
    EXPECT_EQ(weight("LevelSeven", 4), 0);
    EXPECT_EQ(weight("LevelSeven", 5), 0);
    EXPECT_FLOAT_EQ(height("LevelSeven", 4), 0.2f);
    EXPECT_FLOAT_EQ(height("LevelSeven", 5), 0.2f);
    EXPECT_FLOAT_EQ(running("LevelSeven").MovCheck, 0.6f);
    EXPECT_EQ(running("LevelSeven").Count, 2);
}

// The end of any step clears the busy flag, also that of box 4: box 2 may
// then start while box 1 still unfolds.
TEST_F(BoxStackingScene, TheEndOfAnyStepClearsTheBusyFlag) {
    loadLevel(kLevelSeven);
    send("LevelSeven", "4");
    engine.run(5);
    send("LevelSeven", "1");
    EXPECT_TRUE(running("LevelSeven").tap);
    // Box 4 is now 12 frames past its start and done, while box 1 has had 7 of its 11. The flag
    // that box 1 set is therefore cleared with four frames of its step still to go.
    engine.run(7);
    EXPECT_FALSE(running("LevelSeven").tap) << "box 4's step is over";
    send("LevelSeven", "2");
    EXPECT_GT(weight("LevelSeven", 1), 0);
    engine.step();
    EXPECT_LT(weight("LevelSeven", 2), 100) << "box 2 unfolds beside box 1";
    engine.run(12);
    EXPECT_EQ(weight("LevelSeven", 1), 0);
    EXPECT_EQ(weight("LevelSeven", 2), 0);
}

// The last case shows the floor: 0.1 less the step of 0.2 would be -0.1, and 0 is kept.
TEST_F(BoxStackingScene, AFoldLowersTheRunningHeightByAStepAndNeverBelowZero) {
    for (auto [before, after] : {std::pair{0.6f, 0.4f}, std::pair{0.2f, 0.0f}, std::pair{0.1f, 0.0f}}) {
        SCOPED_TRACE(before);
        loadLevel(kLevelSeven);
        send("LevelSeven", "4");
        finishStep();
        // One frame beyond the eleven, so that the unfold is over before MovCheck is overwritten;
        // its end would otherwise add to the value under test.
        engine.step();
        running("LevelSeven").MovCheck = before;
        send("LevelSeven", "4");
        finishStep();
        engine.step();
        EXPECT_EQ(weight("LevelSeven", 4), 100);
        EXPECT_FLOAT_EQ(running("LevelSeven").MovCheck, after);
    }
}

// Box 1 adds nothing to Count itself. It decides whether a step of box 2 changes Count, both when
// box 2 unfolds and when it folds.
TEST_F(BoxStackingScene, InLevelFiveBoxTwoCountsOnlyWhileBoxOneIsUnfolded) {
    loadLevel(kLevelFive);
    auto& five = running("LevelFive");
    tapInTurn("LevelFive", {2});
    EXPECT_EQ(weight("LevelFive", 2), 0);
    EXPECT_EQ(five.Count, 0) << "box 1 is collapsed";
    tapInTurn("LevelFive", {2});
    EXPECT_EQ(five.Count, 0);

    // 1 up, 2 up, 1 down, 2 down: box 2's fold finds box 1 collapsed and takes nothing off.
    tapInTurn("LevelFive", {1, 2});
    EXPECT_EQ(five.Count, 1);
    tapInTurn("LevelFive", {1, 2});
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(weight("LevelFive", k), 100) << "box " << k;
    EXPECT_EQ(five.Count, 1) << "left one high";
}

// This level keeps a table of slots instead of a running height: Move is the number of slots taken
// and picks the height of the next box. Folding box 1 brings Move from 2 back to 1, so box 3 gets
// the slot at 0.8 where box 2 still stands, and there is no win.
TEST_F(BoxStackingScene, InLevelOneAFoldedBoxStandsAndRecordsAtPointThree) {
    loadLevel(kLevelOne);
    auto& one = level<games::LevelOne>("LevelOne");
    platform::Vec3 collapsed = collider("LevelOne", 1)->size;
    tapInTurn("LevelOne", {1, 2});
    EXPECT_FLOAT_EQ(height("LevelOne", 2), 0.8f);
    EXPECT_EQ(one.Complete[1], 0.8f);
    EXPECT_EQ(one.Move, 2);
    engine.run(20);
    tapInTurn("LevelOne", {1});
    EXPECT_EQ(weight("LevelOne", 1), 100);
    EXPECT_FLOAT_EQ(height("LevelOne", 1), 0.3f);
    EXPECT_EQ(one.Complete[0], 0.3f) << "the first term of the win holds for a folded box 1";
    EXPECT_EQ(collider("LevelOne", 1)->size, collapsed);
    EXPECT_EQ(one.Move, 1);
    tapInTurn("LevelOne", {3});
    EXPECT_FLOAT_EQ(height("LevelOne", 3), 0.8f) << "the next box takes the freed slot";
    EXPECT_EQ(wins(), 0u);
}

// Where box 1's height is recorded, and where box 2 stands and records.
TEST_F(BoxStackingScene, BoxOneAndBoxTwoRecordAsTheirLevelSays) {
    // `boxOneMidway` is what Complete[0] holds five frames into box 1's unfold: 0.2 where the
    // height is recorded at the start, 0 in LevelEight, where it comes only at the end.
    // `boxTwoHeight` is where box 2 stands, which can differ from the 0.4 it records.
    struct Case {
        int index;
        float boxOneMidway;
        float boxTwoHeight;
    };
    for (Case c : {Case{kLevelSeven, 0.2f, 0.4f}, Case{kLevelEight, 0, 0.4f}, Case{kLevelFive, 0.2f, 0.7f},
                   Case{kLevelSix, 0.2f, 0.5f}}) {
        const std::string name = testing_support::kLevels[c.index];
        SCOPED_TRACE(name);
        loadLevel(c.index);
        auto& l = running(name);
        send(name, "1");
        engine.run(5);
        EXPECT_FLOAT_EQ(l.Complete[0], c.boxOneMidway);
        // Twelve frames in all, so box 1's step is over and the busy flag is clear when box 2 is
        // sent.
        engine.run(7);
        EXPECT_FLOAT_EQ(l.Complete[0], 0.2f);
        send(name, "2");
        // No frame has run since the message: the box is put at its height while the message is
        // handled.
        EXPECT_FLOAT_EQ(height(name, 2), c.boxTwoHeight);
        EXPECT_FLOAT_EQ(l.Complete[1], 0) << "box 2 records at the end of its unfold";
        engine.run(12);
        EXPECT_FLOAT_EQ(l.Complete[1], 0.4f);
    }
}

// The counts are totals since the trace was cleared. In LevelTwo the total stays at 1 through the
// eleventh frame, so the end of the step adds no second vibration there.
TEST_F(BoxStackingScene, TheSoftVibrationComesAtTheEndOfEachStepButInLevelTwoAtTheTap) {
    for (auto [index, name, atTap] :
         {std::tuple{kLevelOne, "LevelOne", false}, std::tuple{kLevelTwo, "LevelTwo", true},
          std::tuple{kLevelThree, "LevelThree", false}}) {
        SCOPED_TRACE(name);
        engine.trace().clear();
        loadLevel(index);
        send(name, "1");
        EXPECT_EQ(engine.trace().count("haptic", "soft"), atTap ? 1u : 0u);
        engine.run(10);
        EXPECT_EQ(engine.trace().count("haptic", "soft"), atTap ? 1u : 0u);
        engine.step();
        EXPECT_EQ(engine.trace().count("haptic", "soft"), 1u);
        send(name, "1");
        finishStep();
        EXPECT_EQ(engine.trace().count("haptic", "soft"), 2u) << "the fold too";
    }
}

TEST_F(BoxStackingScene, ANumberOtherThanABoxOfTheLevelDoesNothing) {
    // "5" is one past the four boxes of this level. "1.5" and "2x" begin with the number of a real
    // box, so a parser that stops at the first odd character would wrongly move box 1 or box 2.
    for (const char* num : {"0", "5", "7", "8", "-1", "", "x", "1.5", "2x"}) {
        SCOPED_TRACE(num);
        loadLevel(kLevelThree);
        send("LevelThree", num);
        // Longer than the eleven frames of a step, so a step begun by mistake would have ended and
        // left its mark on the weight, the height and the vibrations.
        engine.run(15);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(weight("LevelThree", k), 100);
        EXPECT_FLOAT_EQ(running("LevelThree").MovCheck, 0.2f);
        EXPECT_FALSE(running("LevelThree").tap);
        EXPECT_FALSE(engine.trace().has("haptic"));
        EXPECT_EQ(errors(), "");
    }
}

// A second "TapOnObject" for a box whose own step runs is dropped, in a
// level with a busy flag for it or without.
TEST_F(BoxStackingScene, ATapOnABoxWhoseStepRunsChangesNothing) {
    // With `duringFold` the box is unfolded first, so that the step interrupted by the second
    // message is its fold.
    struct Case {
        int index;
        int box;
        bool duringFold;
    };
    for (Case c : {Case{kLevelSeven, 4, true}, Case{kLevelSeven, 4, false}, Case{kLevelOne, 2, true},
                   Case{kLevelOne, 2, false}, Case{kLevelThree, 1, true}}) {
        const std::string name = testing_support::kLevels[c.index];
        SCOPED_TRACE(name + " box " + std::to_string(c.box) + (c.duringFold ? " folding" : " unfolding"));
        loadLevel(c.index);
        const std::string num = std::to_string(c.box);
        if (c.duringFold) {
            send(name, num);
            finishStep();
            engine.step();
        }
        send(name, num);
        engine.run(4);
        EXPECT_TRUE(level(name).stepRuns(c.box));
        send(name, num);
        // Time for the running step to end and for another whole one after it. Had the second
        // message been queued, the box would end in the opposite state.
        engine.run(20);
        EXPECT_FALSE(level(name).stepRuns(c.box));
        EXPECT_EQ(weight(name, c.box), c.duringFold ? 100 : 0);
        ASSERT_NE(collider(name, c.box), nullptr);
        // The two kinds of level keep different books, Move or MovCheck. Either must show exactly
        // one step: 1 or 0.4 after the unfold, 0 or 0.2 after the fold that followed one.
        if (auto* slots = dynamic_cast<games::SlotTableLevel*>(&level(name)))
            EXPECT_EQ(slots->Move, c.duringFold ? 0 : 1);
        else
            EXPECT_FLOAT_EQ(running(name).MovCheck, c.duringFold ? 0.2f : 0.4f);
        EXPECT_EQ(errors(), "");
        // The box plays on: one more step from where it stands.
        send(name, num);
        finishStep();
        engine.step();
        EXPECT_EQ(weight(name, c.box), c.duringFold ? 0 : 100);
    }
}

// In LevelFive the count can reach the win while box 1 unfolds, when box 1
// has no collider: the others go off, the win is raised, and box 1's new
// collider goes off in the frame after it comes.
TEST_F(BoxStackingScene, TheLevelFiveWinReachedWhileBoxOneUnfoldsIsRaised) {
    loadLevel(kLevelFive);
    tapInTurn("LevelFive", {1, 2});
    engine.run(20);
    // Boxes 1 and 2 fold, which leaves the 1 that box 2 had added, then boxes 3 and 4 add one
    // each. Count is 3 with box 1 collapsed, and that is not a win yet.
    tapInTurn("LevelFive", {1, 2, 3, 4});
    ASSERT_EQ(running("LevelFive").Count, 3);
    ASSERT_EQ(wins(), 0u);
    send("LevelFive", "1");
    engine.step();
    EXPECT_EQ(collider("LevelFive", 1), nullptr);
    // The win needs box 1's unfold only to have begun, not to have ended.
    EXPECT_EQ(wins(), 1u);
    for (int k = 2; k <= 4; ++k)
        EXPECT_FALSE(collider("LevelFive", k)->enabled()) << "box " << k;
    engine.run(10);
    ASSERT_NE(collider("LevelFive", 1), nullptr);
    EXPECT_TRUE(collider("LevelFive", 1)->enabled()) << "made after this frame's win test";
    engine.step();
    EXPECT_FALSE(collider("LevelFive", 1)->enabled());
    // One for each frame since the message: 1 + 10 + 1.
    EXPECT_EQ(wins(), 12u);
    EXPECT_EQ(errors(), "");
}

} // namespace
