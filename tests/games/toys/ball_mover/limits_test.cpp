// The limits of world x and z: the clamp runs every frame after the move, so
// a ball pushed toward a limit, or put past it, stands on it; y is left alone.
#include <cmath>

#include "ball_mover_fixture.h"

namespace testing_support {
namespace {

TEST_F(BallMoverScene, ABallPlacedPastALimitStandsOnItAfterTheFrame) {
    struct Case {
        platform::Vec3 placed, expected;
    };
    const Case cases[] = {
        {{-5, 0.5f, 0}, {-3, 0.5f, 0}},       {{5, 0.5f, 0}, {3, 0.5f, 0}},
        {{2.5f, 0.5f, -6}, {2.5f, 0.5f, -4}}, {{2.5f, 0.5f, 6}, {2.5f, 0.5f, 4}},
        {{9, 0.5f, -9}, {3, 0.5f, -4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.placed.x) + ", " + testing::PrintToString(c.placed.z));
        place(c.placed);
        engine.step();
        EXPECT_FLOAT_EQ(position().x, c.expected.x);
        EXPECT_FLOAT_EQ(position().z, c.expected.z);
        EXPECT_NEAR(position().y, 0.5f, 0.05f);
    }
}

TEST_F(BallMoverScene, ABallPushedTowardALimitStopsOnIt) {
    struct Case {
        platform::Vec3 start;
        float yaw;
        Button button;
        bool alongX;
        float limit;
    };
    const Case cases[] = {
        {{2.5f, 0.5f, -3.8f}, 0, Right, false, -4},
        {{-2.8f, 0.5f, -3.4f}, 90, Left, true, 3}, // turned: forward is +x
        {{2.8f, 0.5f, -3.4f}, 90, Right, true, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        place(c.start, c.yaw);
        down(c.button);
        for (int frame = 0; frame < 400; ++frame) {
            engine.step();
            float v = c.alongX ? position().x : position().z;
            ASSERT_LE(std::abs(v), std::abs(c.limit)) << "past the limit at frame " << frame;
        }
        EXPECT_FLOAT_EQ(c.alongX ? position().x : position().z, c.limit);
        up(c.button);
    }
}

} // namespace
} // namespace testing_support
