// The board's turn once both balls are left in: its 1.5 s shortest-way turn
// with the default ease, the flags cleared in the frame it starts, and which
// face's meshes it resets.
#include "press_balls_fixture.h"

namespace testing_support {
namespace {

TEST_F(PressBallsScene, BothBallsLeftInTurnTheBoardOverAndTheNextPairTurnsItBack) {
    leaveBothIn();
    // The frame of the second lift: the turn has begun, the flags are down.
    expectTurnBegun(1, true, 2);

    // Half the time: three quarters of the way (ease-out quadratic).
    engine.run(44);
    EXPECT_NEAR(boardTurn(), 135, 3);
    engine.run(46);
    EXPECT_NEAR(boardTurn(), 180, 0.01);
    platform::Vec3 up = at("Board").transform().up();
    EXPECT_NEAR(up.y, -1, 1e-4) << "turned about z: the other face is up";
    EXPECT_NEAR(up.z, 0, 1e-4);

    leaveBothIn();
    expectTurnBegun(2, false, 1);
    engine.run(90);
    EXPECT_NEAR(boardTurn(), 0, 0.01);
    EXPECT_NEAR(at("Board").transform().up().y, 1, 1e-4);
}

TEST_F(PressBallsScene, APressDuringTheTurnPushesTheBallIn) {
    leaveBothIn();
    engine.run(20);
    hold(Green, 3);
    EXPECT_EQ(weight(Green), 12) << "17, then the spring-back's first step";
    engine.run(80);
    EXPECT_NEAR(boardTurn(), 180, 0.01);
    EXPECT_EQ(weight(Green), 0);
}

} // namespace
} // namespace testing_support
