// Each layout played with real physics from the hold on its board to the
// reload after ball "9" has landed, and what the game leaves behind: the
// gravity it found.
#include "marble_fixture.h"

namespace {

using platform::Vec3;
using testing_support::MarbleScene;

struct LayoutRun {
    int key;
    double rideSeconds; // the camera's ride from the gate's touch
};

TEST_F(MarbleScene, EachLayoutsRunBringsBallNineToItsBoardAsTheRideEnds) {
    for (LayoutRun run : {LayoutRun{0, 9}, LayoutRun{1, 10}, LayoutRun{2, 6}, LayoutRun{3, 6},
                          LayoutRun{4, 6}, LayoutRun{5, 11}, LayoutRun{6, 43}}) {
        SCOPED_TRACE("layout " + std::to_string(run.key + 1));
        engine.trace().clear();
        load(run.key);
        arm();
        tapGate();
        long opened = engine.clock().frame - 1;
        ASSERT_TRUE(runUntilReloaded(run.rideSeconds + 10)) << "ball 9 never landed";
        // Ball 9 lands 1.2 s before the completion sound.
        double landedAfter = (firstFrame("sound", "CompletedSound play") - opened) / 60.0 - 1.2;
        EXPECT_GE(landedAfter, run.rideSeconds * (run.key == 6 ? 1 : 0.8));
        EXPECT_LE(landedAfter, run.rideSeconds + 5);
        EXPECT_GE(engine.trace().count("sound", "DropBallSound play"), 1u);
        EXPECT_EQ(storeInt(kKey), (run.key + 1) % 7);
        EXPECT_TRUE(errors().empty()) << errors();
    }
}

TEST_F(MarbleScene, TheScenesAfterTheGameFallAsBefore) {
    const Vec3 standard{0, -9.81f, 0};
    // Leaving layout 7 in its second leg, when the gravity is along -Z.
    load(6);
    arm();
    tapGate();
    engine.runFor(9);
    ASSERT_EQ(gravity(), (Vec3{0, 0, -30}));
    {
        // The gravity belongs to this engine's physics world: another engine, as
        // the next test makes, starts with its own.
        platform::Engine other;
        EXPECT_EQ(platform::Physics::gravity(), standard);
    }
    EXPECT_EQ(gravity(), (Vec3{0, 0, -30}));
    click("MarbleCanvas/Home");
    engine.step();
    EXPECT_EQ(engine.activeScene().name(), "selectionscreen");
    EXPECT_EQ(gravity(), standard);

    // Through a reload: each layout finds the gravity the last one gave back.
    engine.trace().clear();
    load(0);
    arm();
    tapGate();
    ASSERT_TRUE(runUntilReloaded(20));
    engine.run(2);
    EXPECT_EQ(root(), "Layout2");
    EXPECT_EQ(gravity(), (Vec3{0, 0, -50}));
    click("MarbleCanvas/Home");
    engine.step();
    EXPECT_EQ(gravity(), standard);
    EXPECT_TRUE(errors().empty()) << errors();
}

} // namespace
