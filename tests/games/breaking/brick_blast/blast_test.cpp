// The blast: a ball's first contact with anything but the ground frees and
// pushes every body within its radius, plays the blast, ends the ball and
// wins the level 2 s later, once per ball.
#include "brick_blast_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"

namespace {

using platform::RigidBody;
using platform::SceneObject;
using platform::Vec3;
using testing_support::BrickScene;

bool thrown(SceneObject& o) {
    auto& body = o.need<RigidBody>();
    return !body.isKinematic && body.useGravity;
}

// A still body beside the model, kinematic.
SceneObject& post(const char* name, Vec3 at, const char* tag = "Untagged") {
    SceneObject& o = platform::Engine::current().createObject(name);
    o.tag = tag;
    o.transform().setPosition(at);
    o.add<platform::BoxCollider>();
    o.add<RigidBody>().isKinematic = true;
    return o;
}

TEST_F(BrickScene, AFirstContactWithTheGroundDoesNotExplodeTheNextDoes) {
    load();
    build();
    engine.trace().clear();
    // Dropped onto the ground in front of the model, then rolled into it.
    SceneObject& ball = throwBall({1.87f, 0.6f, -9}, {0, 0, 0});
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("log", "enter"); }, 1));
    engine.run(10);
    EXPECT_EQ(logs("enter"), 1);
    EXPECT_FALSE(engine.trace().has("event", "ShowFinalScreen"));
    EXPECT_FALSE(ball.destroyRequested());
    ball.need<RigidBody>().setVelocity({0, 0, 8});
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("event", "ShowFinalScreen"); }, 2));
    EXPECT_EQ(logs("enter"), 2);
    EXPECT_TRUE(engine.trace().has("sound", "blast play BrickBuilder.Blast"));
    EXPECT_TRUE(engine.trace().has("haptic", "continuous 0.2 0.2 4"));
    engine.step();
    EXPECT_TRUE(balls().empty());
    EXPECT_EQ(errors(), "");
}

TEST_F(BrickScene, TheBlastFreesAndPushesTheBodiesWithinItsRadiusOnly) {
    load({{"BrickBuilderLevel", 3}}); // the castle, the largest model
    build();
    SceneObject& near = post("Near", {-3, 0.5f, -9});
    SceneObject& ground = post("Marked ground", {6, 0.5f, -9}, "Respawn");
    SceneObject& far = post("Far", {1.87f, 0.5f, 30});
    Vec3 blockBefore = at("ShapeCreator").child(0).transform().position();
    engine.trace().clear();
    tapWorld(brick(20).transform().position());
    ASSERT_TRUE(runUntil([&] { return engine.trace().has("event", "ShowFinalScreen"); }, 1));
    engine.step();
    int moving = 0;
    for (int i = 0; i < brickCount(); ++i) {
        EXPECT_TRUE(thrown(brick(i))) << brick(i).path();
        moving += brick(i).need<RigidBody>().velocity().length() > 1 ? 1 : 0;
    }
    EXPECT_GT(moving, brickCount() / 2) << "they are pushed, not only let go";
    EXPECT_TRUE(thrown(near));
    EXPECT_GT(near.need<RigidBody>().velocity().length(), 0.5f);
    EXPECT_FALSE(thrown(ground)) << "a \"Respawn\" body is skipped";
    EXPECT_FALSE(thrown(far)) << "outside the radius";
    EXPECT_EQ(at("ShapeCreator").child(0).get<RigidBody>(), nullptr)
        << "a collider without a body is skipped";
    EXPECT_EQ(at("ShapeCreator").child(0).transform().position(), blockBefore);
    EXPECT_EQ(engine.trace().count("event", "ShowFinalScreen"), 1u) << "one blast for one ball";
    EXPECT_EQ(errors(), "");
}

TEST_F(BrickScene, EachBlastWinsTwoSecondsLaterSoTwoBallsOneSecondApartWinOneSecondApart) {
    load();
    build();
    engine.trace().clear();
    // Each ball just short of what it hits: the model, then the wall behind it.
    throwBall({1.87f, 1.5f, -7}, {0, 0, 20});
    engine.runFor(1);
    throwBall({1.87f, 1.5f, -1.05f}, {0, 0, 20});
    engine.runFor(4);
    auto blasts = times("event", "ShowFinalScreen");
    auto wins = times("event", "ShowMyScreen");
    ASSERT_EQ(blasts.size(), 2u);
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_NEAR(blasts[1] - blasts[0], 1, 0.04);
    EXPECT_NEAR(wins[0] - blasts[0], 2, 0.02);
    EXPECT_NEAR(wins[1] - wins[0], 1, 0.04);
    EXPECT_EQ(engine.trace().count("anim", "UiCanvas/Win Show"), 2u) << "the end screen shows each time";
    EXPECT_EQ(logs("Show final Screen"), 2);
    EXPECT_EQ(errors(), "");
}

} // namespace
