// The reset zone: the "Die" sound, the ball back at its start however far it
// came, kinematic from the touch until the zero-length tween completes, and
// the buttons moving it again afterwards.
#include "ball_mover_fixture.h"

namespace testing_support {
namespace {

// Writes whether the ball's body is kinematic in each frame's update and late update.
class KinematicLog : public platform::Component {
  public:
    platform::Handle<platform::RigidBody> body;
    std::vector<std::pair<bool, bool>> frames; // (update, late update)
    void onFrame() override { frames.push_back({body->isKinematic, false}); }
    void onLateFrame() override { frames.back().second = body->isKinematic; }
};

TEST_F(BallMoverScene, TheResetZoneSendsTheBallBackToItsStartFromNearAndFar) {
    const platform::Vec3 start = controller().start();
    EXPECT_NEAR(start.z, 0, 1e-4f);
    auto& log = engine.createObject("Log").add<KinematicLog>();
    log.body = body().handleAs<platform::RigidBody>();

    struct Case {
        const char* name;
        platform::Vec3 from;
    };
    const Case cases[] = {
        {"near: from the start", start},
        {"far: from the far corner", {2.8f, 0.5f, -3.9f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.trace().clear();
        place(c.from);
        down(Left);
        ASSERT_TRUE(runUntil([&] { return sounds("Die play BallMoverDie") > 0; }, 10));
        // The frame of the touch: kinematic in its update, dynamic again once the tween ran.
        EXPECT_EQ(log.frames.back(), std::make_pair(true, false));
        EXPECT_NEAR(position().x, start.x, 1e-4f);
        EXPECT_NEAR(position().z, start.z, 1e-4f);
        EXPECT_FALSE(body().isKinematic);
        EXPECT_EQ(sounds("Die play"), 1);
        up(Left);

        // The buttons work on.
        down(Right);
        float from = position().z;
        engine.run(20);
        EXPECT_NEAR(position().z - from, -20 * kFrame, 1e-4f);
        up(Right);
        EXPECT_FALSE(body().isKinematic);
    }
}

} // namespace
} // namespace testing_support
