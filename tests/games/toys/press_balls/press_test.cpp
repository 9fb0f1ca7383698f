// Pressing a ball: the weights each hold writes to both of its meshes, what
// a release at 60 or less and at 61 or more does, and pressing again.
#include "press_balls_fixture.h"

namespace testing_support {
namespace {

using Weights = std::vector<float>;

// 5, 11, ... up to the last of `steps` press steps.
Weights pressed(int steps) {
    // Three steps give 5, 11, 17; seventeen give 5 + 6 * 16 = 101, the full weight.
    Weights w;
    for (int i = 0; i < steps; ++i)
        w.push_back(static_cast<float>(5 + 6 * i));
    return w;
}

TEST_F(PressBallsScene, AHoldPushesInAStepAFrameAndTheReleaseJudgesTheLastWeight) {
    struct Case {
        int steps;
        Weights after; // the weights after the last press step, to rest
        bool leftIn;
    };
    // Ten steps reach 59 and spring back, to 54 in the lift frame and then by 6 to 0; eleven reach
    // 65 and stay. The cases share one scene, so the left-in ones must come last: the flag they
    // raise is not lowered by a later light press.
    const Case cases[] = {
        {1, {0}, false},
        {10, {54, 48, 42, 36, 30, 24, 18, 12, 6, 0}, false},
        {11, {}, true},
        {17, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("released after " + std::to_string(c.steps) + " steps");
        engine.trace().clear();
        down(Green);
        // down already ran the first press frame, hence one step fewer here.
        Weights seen = weightsOver(Green, c.steps - 1);
        up();
        if (weight(Green) != seen.back()) seen.push_back(weight(Green));
        // The first value returned is the current weight, already in seen, so it is skipped.
        // Thirty frames outlast the longest spring-back, which needs nine after the lift.
        for (float w : weightsOver(Green, 30))
            if (w != seen.back()) seen.push_back(w);

        Weights expected = pressed(c.steps);
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(toy().greenLeftIn(), c.leftIn);
        EXPECT_FALSE(toy().orangeLeftIn());
        EXPECT_EQ(weight(Orange), 0);
        EXPECT_EQ(sounds("audio play PressBallsSquish"), 1);
        EXPECT_EQ(sounds("audio play PressBallsSpringBack"), c.leftIn ? 0 : 1);
        EXPECT_EQ(sounds("audio2 play PressBallsPop"), c.leftIn ? 1 : 0);
        EXPECT_EQ(sounds("audio stop"), c.leftIn ? 1 : 0);
    }
    EXPECT_FALSE(toy().turnedOver()) << "one ball left in turns nothing";
}

TEST_F(PressBallsScene, AFullHoldStopsAt101) {
    down(Orange);
    Weights seen = weightsOver(Orange, 60);
    // Sixty frames give only seventeen values because repeats are kept once: the weight stays at
    // 101.
    EXPECT_EQ(seen, pressed(17));
    EXPECT_TRUE(toy().held());
    up();
    EXPECT_EQ(weight(Orange), 101);
    EXPECT_TRUE(toy().orangeLeftIn());
    EXPECT_FALSE(toy().held());
}

TEST_F(PressBallsScene, ABallLeftInStartsAgainFrom5AndKeepsItsFlagUntilATurn) {
    hold(Green, 17);
    ASSERT_TRUE(toy().greenLeftIn());
    down(Green);
    EXPECT_EQ(weight(Green), 5) << "at once, in the press frame";
    up();
    engine.run(5);
    EXPECT_EQ(weight(Green), 0);
    EXPECT_TRUE(toy().greenLeftIn()) << "a light press leaves the flag";

    // Green rests at 0 by now, yet its flag is still up, so leaving Orange in at 65 is enough to
    // turn the board. The turn goes by the flags, not the weights.
    hold(Orange, 11);
    EXPECT_TRUE(toy().turnedOver());
    EXPECT_FALSE(toy().greenLeftIn());
    EXPECT_FALSE(toy().orangeLeftIn());
}

TEST_F(PressBallsScene, OtherValuesDoNothing) {
    for (int v : {-1, 4, 99})
        toy().Balls(v);
    engine.run(5);
    EXPECT_TRUE(texts("sound").empty());
    EXPECT_EQ(weight(Green), 0);
    // Reads true after these calls even though no ball moved and no sound played.
    EXPECT_TRUE(toy().held());
}

} // namespace
} // namespace testing_support
