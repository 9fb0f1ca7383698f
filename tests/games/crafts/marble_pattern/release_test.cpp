// The release controllers: the held-frame counter on the board, the balls and
// their sounds, the hints, the camera's rise, the gate and the ride, for each
// of the seven layouts; layout 7's placements and its three camera legs.
#include "marble_fixture.h"
#include "platform/physics/particle_system.h"

namespace {

using platform::Vec3;
using testing_support::MarbleScene;

struct Member {
    int key;
    const char* type;
    int firstBall; // M
    Vec3 gravity;
    const char* riser; // what rises at count 9, and to which local Y in how long
    float riseY, riseSeconds;
    const char* right; // the gates and where they slide
    const char* left;
    bool slidesAlongZ;
    float rightTo, leftTo;
};

const Member kMembers[] = {
    {0,
     "PatternScript",
     11,
     {0, 0, -70},
     "CameraRig/Main Camera",
     18,
     3,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {1,
     "Pattern_2",
     11,
     {0, 0, -50},
     "CameraRig/Main Camera",
     18,
     3,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {2,
     "PAttern_3",
     13,
     {0, 0, -5},
     "CameraRig/Main Camera",
     18.8f,
     2,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {3,
     "Pattern_4",
     11,
     {0, 0, -40},
     "CameraRig/Main Camera",
     19,
     3,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {4,
     "PATTERN_5",
     13,
     {0, 0, -90},
     "CameraRig/Main Camera",
     18.8f,
     2,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {5,
     "Pattern_6",
     13,
     {0, 0, -50},
     "CameraRig/Main Camera",
     18.8f,
     2,
     "Gates/Right",
     "Gates/Left",
     false,
     -8,
     8},
    {6,
     "Pattern_7",
     13,
     {0, 0, -70},
     "CameraRig",
     59.2f,
     1,
     "Gates (1)/Right (1)",
     "Gates (1)/Left (1)",
     true,
     19.69f,
     -19.69f},
};

float along(const platform::SceneObject& o, bool z) {
    return z ? o.transform().localPosition().z : o.transform().localPosition().x;
}

TEST_F(MarbleScene, EachControllerCountsHeldFramesOnItsBoardReleasesTheBallsAndOpensTheGateOnceArmed) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        load(m.key);
        const std::string layout = root();
        EXPECT_EQ(layout, "Layout" + std::to_string(m.key + 1));
        EXPECT_EQ(controller().typeName(), m.type);
        EXPECT_EQ(gravity(), m.gravity);
        const int M = m.firstBall;
        auto soundsOf = [&](int ballNumber) {
            return engine.trace().count("sound", layout + "/" + std::to_string(ballNumber) + " play");
        };

        // Nothing after M - 1 held frames, nor for frames held off the board.
        holdOnBoard(M - 1);
        EXPECT_EQ(released(), 0);
        hold(onWall(), 5);
        EXPECT_EQ(controller().heldCount(), M - 1);
        EXPECT_EQ(soundsOf(1), 0u);

        // A new hold resumes: the M-th frame releases entry 8 of BallsArray, ball "1".
        holdOnBoard(1);
        EXPECT_EQ(released(), 1);
        EXPECT_EQ(controller().BallsArray[8].get(), &ball(1));
        EXPECT_TRUE(ball(1).activeSelf());
        EXPECT_EQ(soundsOf(1), 1u);
        // Its sound starts again in every held frame while the count stands at 1.
        holdOnBoard(M - 2);
        EXPECT_EQ(released(), 1);
        EXPECT_EQ(soundsOf(1), static_cast<std::size_t>(M - 1));
        holdOnBoard(1);
        EXPECT_EQ(released(), 2);
        EXPECT_TRUE(ball(2).activeSelf());

        // Ball "9" after M - 1 frames for each of the seven others: the hints swap.
        holdOnBoard(7 * (M - 1));
        EXPECT_EQ(released(), 9);
        EXPECT_EQ(ballCounter(), 9);
        EXPECT_FALSE(at(layout + "/TAP").activeSelf());
        EXPECT_TRUE(at(layout + "/ARROW").activeSelf());

        // The gate does nothing before it is armed.
        platform::SceneObject& right = at(layout + "/" + m.right);
        platform::SceneObject& left = at(layout + "/" + m.left);
        float rightAt = along(right, m.slidesAlongZ);
        tapGate();
        EXPECT_EQ(ballCounter(), 9);
        EXPECT_TRUE(at(layout + "/ARROW").activeSelf());
        engine.run(40);
        EXPECT_EQ(along(right, m.slidesAlongZ), rightAt);

        // M - 1 more held frames arm it; the rise has ended where it was going.
        holdOnBoard(M - 2);
        EXPECT_EQ(ballCounter(), 9);
        holdOnBoard(1);
        EXPECT_EQ(ballCounter(), 10);
        engine.runFor(m.riseSeconds);
        EXPECT_NEAR(at(m.riser).transform().localPosition().y, m.riseY, 1e-3f);

        // The gate opens: the arrow goes, the rolling sound starts, the gates slide apart in 0.5 s.
        tapGate();
        EXPECT_EQ(ballCounter(), 12);
        EXPECT_FALSE(at(layout + "/ARROW").activeSelf());
        EXPECT_EQ(engine.trace().count("sound", "DragBallsSound play"), 1u);
        engine.runFor(0.45);
        EXPECT_NE(along(right, m.slidesAlongZ), m.rightTo);
        engine.runFor(0.05);
        EXPECT_FLOAT_EQ(along(right, m.slidesAlongZ), m.rightTo);
        EXPECT_FLOAT_EQ(along(left, m.slidesAlongZ), m.leftTo);

        // Once open, the gate and the board change nothing but the held count.
        tapGate();
        holdOnBoard(3);
        EXPECT_EQ(ballCounter(), 12);
        EXPECT_EQ(engine.trace().count("sound", "DragBallsSound play"), 1u);
        EXPECT_TRUE(errors().empty()) << errors();
        engine.trace().clear();
    }
}

struct Ride {
    int key;
    float z, seconds;
};

TEST_F(MarbleScene, LayoutsOneToSixRideTheCameraDownTheRunOnceTheGatesOpen) {
    for (Ride ride : {Ride{0, -11.89f, 9}, Ride{1, -11.89f, 10}, Ride{2, -11.89f, 6}, Ride{3, -11.89f, 6},
                      Ride{4, -11.89f, 6}, Ride{5, -13, 11}}) {
        SCOPED_TRACE("layout " + std::to_string(ride.key + 1));
        load(ride.key);
        arm();
        tapGate();
        engine.runFor(ride.seconds - 0.1);
        EXPECT_GT(camera().transform().localPosition().z, ride.z);
        engine.runFor(0.1);
        EXPECT_FLOAT_EQ(camera().transform().localPosition().z, ride.z);
    }
}

TEST_F(MarbleScene, LayoutSevenPlacesItsCameraStarsHintAndGatesAtStart) {
    load(6);
    EXPECT_EQ(camera().transform().position(), (Vec3{0.08f, 69, 111.5f}));
    platform::SceneObject& stars = at("finalstars");
    EXPECT_EQ(stars.transform().localScale(), (Vec3{6.91221f, 6.9122f, 6.91221f}));
    EXPECT_EQ(stars.transform().position(), (Vec3{0.1f, 8, -178}));
    // The hint bobs about where it was put.
    Vec3 tap = at("Layout7/TAP").transform().position();
    EXPECT_FLOAT_EQ(tap.x, 0.1538f);
    EXPECT_FLOAT_EQ(tap.y, 54);
    EXPECT_NEAR(tap.z, 108, 0.5f);
    EXPECT_FALSE(at("Layout7/Gates/Left").activeSelf());
    EXPECT_FALSE(at("Layout7/Gates/Right").activeSelf());
    EXPECT_TRUE(at("Layout7/Gates (1)/Left (1)").activeSelf());
    EXPECT_TRUE(at("Layout7/Gates (1)/Right (1)").activeSelf());
}

TEST_F(MarbleScene, LayoutSevenRidesInThreeLegsAndChangesGravityAtTheEndOfTheFirstTwo) {
    load(6);
    arm();
    tapGate();
    double opened = engine.clock().time - 2.0 / 60; // the tap's press frame
    // Each leg's end: the camera there, and the next leg's gravity from that frame.
    struct Leg {
        double endsAt; // seconds after the gate's touch
        float cameraZ;
        float gravityZ; // during the leg
        float nextGravityZ;
    };
    for (Leg leg : {Leg{8, 100, -70, -30}, Leg{21, -2, -30, -50}}) {
        SCOPED_TRACE("leg to " + std::to_string(leg.cameraZ));
        EXPECT_EQ(gravity(), (Vec3{0, 0, leg.gravityZ}));
        ASSERT_TRUE(runUntil([&] { return gravity().z != leg.gravityZ; }, 15));
        EXPECT_NEAR(engine.clock().time - opened, leg.endsAt, 2.0 / 60);
        EXPECT_EQ(gravity(), (Vec3{0, 0, leg.nextGravityZ}));
        EXPECT_FLOAT_EQ(camera().transform().localPosition().z, leg.cameraZ);
    }
    engine.runFor(22 - 0.1);
    EXPECT_GT(camera().transform().localPosition().z, -162);
    engine.runFor(0.2);
    EXPECT_FLOAT_EQ(camera().transform().localPosition().z, -162);
    EXPECT_EQ(gravity(), (Vec3{0, 0, -50}));
    EXPECT_TRUE(errors().empty()) << errors();
}

TEST_F(MarbleScene, LayoutFourLogsATouchOfThePlane) {
    load(3);
    hold(screenPoint({-4.5f, -0.3f, 20}), 2);
    EXPECT_EQ(engine.trace().count("log", "NOError"), 2u);
    EXPECT_EQ(controller().heldCount(), 0);
}

} // namespace
