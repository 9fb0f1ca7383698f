// Rigid bodies over the real physics world: falling, force modes,
// explosions, constraints, drag, poses under parents.
#include <gtest/gtest.h>

#include "physics_recorder.h"
#include "platform/physics/physics.h"

namespace {

using namespace platform;
using namespace physics_testing;

// Drives rigid bodies through the engine's real physics world and compares poses and velocities
// with values worked out by hand. The tests build bodies with box or floatingBody, mostly step the
// engine once so that the world has them, then act and step again. Where exactly one step matters
// they call PhysicsWorld::onPhysicsStep themselves instead of stepping the engine. The fixture
// gives each test its own Engine and scene.
struct Bodies : ::testing::Test {
    Engine engine;
    Bodies() { engine.newScene("Test"); }
    // Relies on box adding a dynamic body by default, so the lookup finds one. With gravity off,
    // the velocity changes only through what the test does to the body.
    RigidBody& floatingBody(const std::string& name = "b", Vec3 at = {}) {
        SceneObject& o = box(engine, name, at);
        auto& rb = *o.get<RigidBody>();
        rb.useGravity = false;
        return rb;
    }
};

TEST_F(Bodies, KinematicPiecesWaitAndFallWhenReleased) {
    box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20}, Body::None);
    SceneObject& piece = box(engine, "piece", {0, 5, 0}, {1, 1, 1}, Body::Kinematic);
    piece.get<RigidBody>()->useGravity = false;
    engine.run(30);
    EXPECT_FLOAT_EQ(piece.transform().position().y, 5);

    piece.get<RigidBody>()->isKinematic = false;
    piece.get<RigidBody>()->useGravity = true;
    engine.run(20);
    float y = piece.transform().position().y;
    EXPECT_LT(y, 4.5f);
    EXPECT_LT(piece.get<RigidBody>()->velocity().y, -2);
    engine.run(180);
    // The floor's top is at -0.5 + 0.5 = 0, so a box 1 high rests with its centre at 0.5; the
    // tolerance leaves room for contact settling.
    EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.05f); // resting on the floor
}

// One physics step of 0.02 s on a body of mass 2 from rest, without gravity.
struct ModeCase {
    ForceMode mode;
    // When set, the push goes along the body's own z after a quarter turn, and must give the same
    // world x velocity as the unturned case.
    bool relative;
    float expectedAtOnce; // velocity x right after the call
    // Force divides by the mass, 10 * 0.02 / 2 = 0.1, while Acceleration ignores it, 10 * 0.02 =
    // 0.2. The other two modes act at once, and the step must add nothing more.
    float expectedAfterStep;
};

TEST_F(Bodies, ForceModesChangeVelocityAsTheirRulesSay) {
    const ModeCase cases[] = {
        {ForceMode::Force, false, 0, 10 * 0.02f / 2},      {ForceMode::Acceleration, false, 0, 10 * 0.02f},
        {ForceMode::Impulse, false, 10.0f / 2, 10.0f / 2}, {ForceMode::VelocityChange, false, 10, 10},
        {ForceMode::Impulse, true, 10.0f / 2, 10.0f / 2},
    };
    int i = 0;
    for (const ModeCase& c : cases) {
        // Earlier bodies stay in the scene, so each case starts 10 units further along to keep
        // them apart.
        RigidBody& rb = floatingBody("b" + std::to_string(i), {static_cast<float>(10 * i), 0, 0});
        // Raised before the checks, so a failure message ending in 1 means the first case, body
        // b0.
        ++i;
        rb.mass = 2;
        if (c.relative) rb.transform().setRotation(Quat::euler(0, 90, 0)); // own +z is world +x
        engine.step();                                                     // in the world, at rest
        if (c.relative)
            rb.addRelativeForce({0, 0, 10}, c.mode);
        else
            rb.addForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb.velocity().x, c.expectedAtOnce, 1e-4f) << i;
        // Runs a single step of known length; a whole engine frame would tie the result to the
        // frame time.
        engine.service<PhysicsWorld>().onPhysicsStep(0.02f);
        EXPECT_NEAR(rb.velocity().x, c.expectedAfterStep, 1e-4f) << i;
        EXPECT_NEAR(rb.velocity().z, 0, 1e-4f) << i;
    }
}

TEST_F(Bodies, TorqueTurnsTheBody) {
    RigidBody& rb = floatingBody();
    engine.step();
    // VelocityChange leaves inertia out, so the 3 appears unchanged in the angular velocity before
    // any step.
    rb.addTorque({0, 3, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb.angularVelocity().y, 3 * (1 - 0), 1e-4f);
    engine.run(10);
    EXPECT_GT(rb.transform().eulerAngles().y, 1);
}

TEST_F(Bodies, ExplosionPushesBodiesInsideItsRadiusOnly) {
    // The boxes are 1 wide, so their nearest faces lie half a unit closer to the blast than their
    // centres: 1.5 for near, 2.5 for above and 7.5 for far, which is beyond the radius of 5.
    RigidBody& near = floatingBody("near", {2, 0, 0});
    RigidBody& far = floatingBody("far", {-8, 0, 0});
    RigidBody& above = floatingBody("above", {0, 3, 0});
    engine.step();
    for (RigidBody* rb : {&near, &far, &above})
        rb->addExplosionForce(100, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    EXPECT_GT(near.velocity().x, 0);
    EXPECT_NEAR(near.velocity().y, 0, 1e-4f);
    EXPECT_EQ(far.velocity(), Vec3{});
    EXPECT_GT(above.velocity().y, 0);
    // Strength falls linearly with the distance to the nearest surface: 1.5 of 5 for "near".
    EXPECT_NEAR(near.velocity().x, 100 * (1 - 1.5f / 5), 0.01f);
    // Half of the strength is left at 2.5 of 5, giving 50, against 70 for near. Impulse divides by
    // mass, so both figures hold for bodies of mass 1.
    EXPECT_NEAR(above.velocity().y, 100 * (1 - 2.5f / 5), 0.01f);
}

TEST_F(Bodies, ExplosionUpwardModifierLiftsThePush) {
    RigidBody& rb = floatingBody("b", {2, 0, 0});
    engine.step();
    // The modifier of 2 lowers the point the push comes from by 2, so the direction (2, 2, 0) has
    // equal x and y. Only their ratio is checked, which cancels the falloff with distance.
    rb.addExplosionForce(10, {0, 0, 0}, 5, 2, ForceMode::VelocityChange);
    Vec3 v = rb.velocity();
    EXPECT_GT(v.x, 0);
    EXPECT_NEAR(v.y / v.x, 1, 1e-3f); // from (0, -2, 0) towards (2, 0, 0)
}

TEST_F(Bodies, ConstraintsFreezeAxes) {
    RigidBody& rb = floatingBody();
    // Leaves y and z free, so the test can tell frozen axes from a body that does not move at all:
    // gravity must still lower it and the push must still carry it along z.
    rb.constraints = Constraints::FreezePositionX | Constraints::FreezeRotation;
    rb.useGravity = true;
    engine.step();
    rb.addForce({5, 0, 5}, ForceMode::VelocityChange);
    rb.addTorque({1, 1, 1}, ForceMode::Impulse);
    engine.run(10);
    EXPECT_FLOAT_EQ(rb.transform().position().x, 0);
    EXPECT_GT(rb.transform().position().z, 0.5f);
    EXPECT_LT(rb.transform().position().y, 0);
    EXPECT_NEAR(angleBetween(rb.transform().rotation(), Quat{}), 0, 1e-3f);
}

TEST_F(Bodies, DragSlowsByItsFactorEachStep) {
    // Strong drags too: a factor far below 1 a step must not stop the body dead.
    for (float drag : {0.5f, 5.0f, 20.0f, 60.0f, 200.0f}) {
        SCOPED_TRACE("drag " + std::to_string(drag));
        RigidBody& rb = floatingBody("b" + std::to_string(drag));
        rb.drag = drag;
        rb.angularDrag = drag;
        engine.step();
        rb.setVelocity({10, 0, 0});
        rb.setAngularVelocity({0, 4, 0});
        engine.service<PhysicsWorld>().onPhysicsStep(0.02f);
        // For drag 5 this is 1 / 1.1, about 0.909, so 10 drops to 9.09. For drag 200 it is 1 / 5,
        // so 10 becomes 2 after one step and 0.4 after two.
        float keep = 1 / (1 + drag * 0.02f);
        EXPECT_NEAR(rb.velocity().x, 10 * keep, 1e-3f);
        EXPECT_NEAR(rb.angularVelocity().y, 4 * keep, 1e-3f);
        engine.service<PhysicsWorld>().onPhysicsStep(0.02f);
        EXPECT_NEAR(rb.velocity().x, 10 * keep * keep, 1e-3f);
        // The next body starts at the same origin, so this one is removed, and a step run, before
        // that one is made; otherwise the two would overlap.
        platform::destroy(rb.object());
        engine.step();
    }
}

TEST_F(Bodies, UnderGravityADraggedBodyKeepsToItsTerminalSpeed) {
    // Each step keeps 1 / (1 + drag·dt) of the velocity and then adds g·dt:
    // the speed settles at g·dt / (1 - keep) = g / drag + g·dt.
    Physics::setGravity({0, 0, -70});
    // Drag 8 settles at 70 / 8 + 1.4 = 10.15 and drag 60 at about 2.57. The g·dt part matters most
    // for strong drag, where g / drag alone would give only 1.17.
    for (float drag : {8.0f, 60.0f}) {
        SCOPED_TRACE("drag " + std::to_string(drag));
        SceneObject& o = box(engine, "fall" + std::to_string(drag), {});
        o.get<RigidBody>()->drag = drag;
        // Three seconds are 150 steps of 0.02 s. At drag 8 a step keeps about 0.86 of the
        // velocity, so nothing of the start from rest is left to measure.
        engine.runFor(3);
        EXPECT_NEAR(o.get<RigidBody>()->velocity().z, -(70 / drag + 70 * 0.02f), 0.01f);
        platform::destroy(o);
        engine.step();
    }
}

TEST_F(Bodies, GravityIsGlobalAndCanBeChanged) {
    // Gravity is set through a static call and other tests change it, so within one process this
    // holds only if a fresh Engine starts from the default again.
    EXPECT_EQ(Physics::gravity(), (Vec3{0, -9.81f, 0}));
    SceneObject& o = box(engine, "ball", {});
    engine.run(3);
    Physics::setGravity({0, 0, -70});
    // Read after the change but before the next frame, so the drop below is due to the new gravity
    // alone.
    float z = o.transform().position().z;
    engine.run(10);
    EXPECT_LT(o.transform().position().z, z - 0.5f);
    RigidBody& off = floatingBody("off", {10, 0, 0});
    engine.run(10);
    EXPECT_EQ(off.transform().position(), (Vec3{10, 0, 0}));
}

TEST_F(Bodies, DynamicBodyKeepsItsWorldPoseUnderAMovingParent) {
    SceneObject& parent = engine.createObject("parent");
    RigidBody& rb = floatingBody("child");
    rb.object().setParent(&parent);
    engine.step();
    for (int i = 0; i < 10; ++i) {
        // The parent ends at x = 9, turned by 90 degrees. The child sat on the parent's origin, so
        // it would end at (9, 0, 0) if it were carried along.
        parent.transform().setPosition({static_cast<float>(i), 0, 0});
        parent.transform().setRotation(Quat::euler(0, 10.0f * i, 0));
        engine.step();
    }
    EXPECT_NEAR(rb.transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(angleBetween(rb.transform().rotation(), Quat{}), 0, 0.01f);
    // A write to its own transform moves it.
    rb.transform().setPosition({3, 3, 3});
    // The write reaches the body during a step, so rb.position() is read only after one.
    engine.step();
    EXPECT_NEAR(distance(rb.position(), Vec3{3, 3, 3}), 0, 1e-4f);
}

TEST_F(Bodies, ARidingBodyIsCarriedByItsParentsMovesAndTurnsWithItsVelocityKept) {
    SceneObject& grand = engine.createObject("grand");
    SceneObject& parent = engine.createObject("parent", &grand);
    RigidBody& rb = floatingBody("child", {0, 0, 2});
    // This flag is what sets the case apart from the test above, where the parent's moves leave
    // the body in place.
    rb.ridesWithParent = true;
    rb.object().setParent(&parent);
    engine.step();
    rb.setVelocity({0, 1, 0});
    // One frame a step (0.02 s), so that every move of the parents meets a step.
    engine.setFrameDelta(0.02f);
    for (int i = 1; i <= 10; ++i) {
        // Both ancestors change in each round, so the carry has to follow the parent's full world
        // pose; its local move alone would miss the grandparent's turn.
        parent.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        grand.transform().setRotation(Quat::euler(0, 9.0f * i, 0));
        engine.step();
    }
    // The grandparent's last turn of 90 degrees takes the parent's (10, 0, 0) to (0, 0, -10)
    // and the child's (0, 0, 2) on top of it to (2, 0, 0); its own motion lifted it 0.2.
    EXPECT_NEAR(distance(rb.position(), Vec3{2, 0.2f, -10}), 0, 0.02f);
    EXPECT_NEAR(distance(rb.transform().position(), rb.position()), 0, 1e-4f);
    EXPECT_NEAR(angleBetween(rb.rotation(), Quat::euler(0, 90, 0)), 0, 0.1f);
    // The parent's local move is 1 unit per 0.02 s, or 50 units a second. None of that may show up
    // in the body's velocity, which keeps just the upward 1 it was given.
    EXPECT_NEAR(distance(rb.velocity(), Vec3{0, 1, 0}), 0, 1e-4f);
}

TEST_F(Bodies, ARidingBodyUnderAStillParentFallsAsBefore) {
    SceneObject& parent = engine.createObject("parent");
    parent.transform().setPosition({0, 10, 0});
    SceneObject& plain = box(engine, "plain", {0, 10, 0});
    // Placed 5 units to the side, so the two boxes fall without touching and can be compared
    // directly.
    SceneObject& riding = box(engine, "riding", {5, 10, 0});
    riding.get<RigidBody>()->ridesWithParent = true;
    riding.setParent(&parent);
    engine.runFor(1);
    // A free fall of one second covers about 4.9, so the box should be near 5.1.
    EXPECT_LT(plain.transform().position().y, 6);
    EXPECT_NEAR(riding.transform().position().y, plain.transform().position().y, 1e-4f);
    EXPECT_NEAR(riding.get<RigidBody>()->velocity().y, plain.get<RigidBody>()->velocity().y, 1e-4f);
}

TEST_F(Bodies, KinematicBodyFollowsTransformWritesUpItsParents) {
    SceneObject& parent = engine.createObject("parent");
    SceneObject& o = box(engine, "k", {1, 0, 0}, {1, 1, 1}, Body::Kinematic);
    o.setParent(&parent);
    engine.step();
    // Only the parent is written to. The child's world position rises from (1, 0, 0) to (1, 4, 0),
    // and the next step has to bring the body there too.
    parent.transform().setPosition({0, 4, 0});
    engine.step();
    EXPECT_NEAR(distance(o.get<RigidBody>()->position(), Vec3{1, 4, 0}), 0, 1e-4f);
    EXPECT_NEAR(distance(o.transform().position(), Vec3{1, 4, 0}), 0, 1e-4f);
}

// A static collider that has been moving joins a body when it is re-parented
// under one, and leaves it when it is taken out again; moves alone leave it static.
TEST_F(Bodies, AMovedStaticColliderJoinsTheBodyItIsReParentedUnder) {
    SceneObject& holder = engine.createObject("holder");
    SceneObject& carrier = box(engine, "carrier", {5, 0, 0}, {1, 1, 1}, Body::Kinematic);
    SceneObject& pin = box(engine, "pin", {0, 0, 0}, {1, 1, 1}, Body::None, true);
    pin.setParent(&holder);
    for (int i = 1; i <= 3; ++i) {
        holder.transform().setPosition({0, static_cast<float>(i), 0});
        engine.step();
        EXPECT_EQ(pin.get<BoxCollider>()->attachedBody(), nullptr);
    }
    // The test writes no position here, so the change of parent by itself has to be noticed by the
    // next step. The carrier is kinematic and stays put meanwhile.
    pin.setParent(&carrier);
    engine.step();
    EXPECT_EQ(pin.get<BoxCollider>()->attachedBody(), carrier.get<RigidBody>());
    pin.setParent(&holder);
    engine.step();
    EXPECT_EQ(pin.get<BoxCollider>()->attachedBody(), nullptr);
}

TEST_F(Bodies, ForcesOnKinematicBodiesDoNothing) {
    // Gravity is left on, so the exact comparison also shows that it does not pull a kinematic
    // body.
    SceneObject& o = box(engine, "k", {}, {1, 1, 1}, Body::Kinematic);
    engine.step();
    o.get<RigidBody>()->addForce({0, 100, 0}, ForceMode::Impulse);
    engine.run(5);
    EXPECT_EQ(o.transform().position(), Vec3{});
}

TEST_F(Bodies, AForceAddedBeforeARescaleStillActsOnTheNextStep) {
    RigidBody& rb = floatingBody();
    rb.mass = 2;
    engine.step();
    rb.addForce({0, 0, 2500});
    rb.transform().setLocalScale({0.1f, 0.01f, 0.1f}); // the body is rebuilt before the next step
    engine.run(2);
    // The force must count for exactly one step: 2500 * 0.02 / 2 = 25. Losing it in the rebuild
    // would give 0, and applying it in two steps would give 50.
    EXPECT_FLOAT_EQ(rb.velocity().z, 2500 * 0.02f / 2);
}

} // namespace
