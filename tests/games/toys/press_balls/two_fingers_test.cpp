// Both balls held by two fingers on their two controls: the two presses share
// one last weight, the first lift ends both, and each lift judges the last
// weight written by either ball.
#include "press_balls_fixture.h"

namespace testing_support {
namespace {

TEST_F(PressBallsScene, TwoFingersShareTheLastWeightAndTheFirstLiftEndsBothPresses) {
    down(Green, 0);
    engine.run(7);
    down(Orange, 1); // green's 9th step, orange's 1st
    engine.run(4);   // green 77 (13th step), orange 29 (5th)
    ASSERT_EQ(weight(Green), 77);
    ASSERT_EQ(weight(Orange), 29);
    EXPECT_EQ(toy().pressed(), 29) << "orange writes last";

    // Green is in past 60, but the lift judges orange's 29: green springs back from there.
    up(0);
    EXPECT_EQ(weight(Green), 24);
    engine.run(10);
    EXPECT_EQ(weight(Green), 0);
    EXPECT_EQ(weight(Orange), 29) << "its press ended at its next step; orange is still held";
    EXPECT_FALSE(toy().greenLeftIn());

    up(1);
    EXPECT_EQ(weight(Orange), 24);
    engine.run(10);
    EXPECT_EQ(weight(Orange), 0);
    EXPECT_FALSE(toy().orangeLeftIn());
    EXPECT_EQ(sounds("audio play PressBallsSpringBack"), 2);
    EXPECT_EQ(sounds("PressBallsPop"), 0);
}

TEST_F(PressBallsScene, TwoFingersHeldInTogetherLeaveBothInAndTurnTheBoard) {
    down(Green, 0);
    down(Orange, 1);
    engine.run(20);
    up(1);
    EXPECT_TRUE(toy().orangeLeftIn());
    up(0);
    EXPECT_TRUE(toy().turnedOver());
    EXPECT_EQ(sounds("audio2 play PressBallsPop"), 2);
    EXPECT_EQ(sounds("audio play PressBallsTurn"), 1);
}

} // namespace
} // namespace testing_support
