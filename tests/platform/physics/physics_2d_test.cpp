// The 2D world: line casts in order, triggers, body velocity and poses.
#include <gtest/gtest.h>

#include "physics_recorder.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/rigid_body_2d.h"

namespace {

using namespace platform;
using namespace physics_testing;

// Builds small scenes of unit-square pieces, then either casts lines through them or steps the
// engine and reads back positions and recorded events. Pieces that get a body start without
// gravity, so a test that needs a fall sets gravityScale to 1 itself. A piece made with body false
// is a collider alone and stays where it is put. Line casts see new pieces at once, while motion
// and events need the engine to step.
struct World2D : ::testing::Test {
    Engine engine;
    World2D() { engine.newScene("Test"); }
    SceneObject& piece(const std::string& name, Vec2 at, bool body = true) {
        SceneObject& o = engine.createObject(name);
        o.transform().setPosition({at.x, at.y, 0});
        o.add<PolygonCollider2D>(); // a unit square
        if (body) o.add<RigidBody2D>().gravityScale = 0;
        return o;
    }
};

TEST_F(World2D, LineCastReportsEveryHitInOrderAlongTheLine) {
    piece("c", {4, 0});
    // Made after "c" but placed first along the line, so an answer in order of creation would
    // fail.
    piece("a", {-4, 0}, false);
    // Spans y -0.2 to 0.8, so the line at y 0 still crosses it off centre.
    piece("b", {0, 0.3f});
    piece("off", {0, 5});
    piece("layered", {2, 0}).layer = 9;
    auto hits = Physics2D::lineCastAll({-10, 0}, {10, 0});
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "layered", "c"}));
    EXPECT_NEAR(hits[0].point.x, -4.5f, 1e-3f);
    // The left face of "a" is at -4 - 0.5 = -4.5, which is 5.5 from the start at -10. Its normal
    // faces back towards the start.
    EXPECT_NEAR(hits[0].distance, 5.5f, 1e-3f);
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-3f);

    auto backwards = Physics2D::lineCastAll({10, 0}, {-10, 0}, ~layerBit(9));
    ASSERT_EQ(backwards.size(), 3u);
    EXPECT_EQ(backwards[0].object().name, "c");
    EXPECT_EQ(Physics2D::lineCast({10, 0}, {-10, 0}).object().name, "c");
    EXPECT_TRUE(Physics2D::lineCastAll({1, 1}, {1, 1}).empty());
}

TEST_F(World2D, ALineStartingInsideAColliderHitsItAtItsStart) {
    piece("under", {0, 0});
    piece("beyond", {3, 0});
    piece("trigger", {0.2f, 0.1f}, false).get<PolygonCollider2D>()->isTrigger = true;
    piece("masked", {0.1f, 0}).layer = 9;
    // The start at x 0.1 lies inside "under" (-0.5 to 0.5), "trigger" (-0.3 to 0.7) and "masked",
    // which the mask drops. The two left tie at distance 0 and are expected in the order they were
    // made.
    auto hits = Physics2D::lineCastAll({0.1f, 0}, {5, 0}, ~layerBit(9));
    std::vector<std::string> names;
    for (auto& h : hits)
        names.push_back(h.object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"under", "trigger", "beyond"}));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[0].point, Vec2(0.1f, 0));
    // With no face crossed, the normal is the line's direction reversed.
    EXPECT_NEAR(hits[0].normal.x, -1, 1e-6f);
    EXPECT_NEAR(hits[2].point.x, 2.5f, 1e-3f);
    EXPECT_TRUE(Physics2D::lineCastAll({0.1f, 0}, {0.1f, 0}).empty()) << "no line, no hit";
}

TEST_F(World2D, RewrittenPointsReshapeTheCollider) {
    SceneObject& o = piece("p", {0, 0}, false);
    auto& poly = *o.get<PolygonCollider2D>();
    // A 6 by 1 box with a fifth point as a tip on its left side. The line at y 0 meets that tip at
    // -3.5; the old unit square would have been met at -0.5.
    poly.points = {{-3, -0.5f}, {3, -0.5f}, {3, 0.5f}, {-3, 0.5f}, {-3.5f, 0}};
    auto hits = Physics2D::lineCastAll({-10, 0}, {0, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].point.x, -3.5f, 1e-3f);
}

TEST_F(World2D, FallingPieceEntersAStaticTrigger) {
    SceneObject& juicer = engine.createObject("Juicer");
    juicer.transform().setPosition({0, -5, 0});
    auto& box = juicer.add<BoxCollider2D>();
    box.size = {4, 1};
    box.isTrigger = true;
    juicer.add<EventRecorder>();
    SceneObject& fruit = piece("Fruit", {0, 0});
    fruit.get<RigidBody2D>()->gravityScale = 1;
    fruit.add<EventRecorder>();
    engine.runFor(2.0);
    EXPECT_EQ(countHits(engine, "Juicer triggerEnter2D Fruit"), 1);
    EXPECT_EQ(countHits(engine, "Fruit triggerEnter2D Juicer"), 1);
    EXPECT_GT(countHits(engine, "Juicer triggerStay2D Fruit"), 0);
    EXPECT_EQ(countHits(engine, "Juicer triggerExit2D Fruit"), 1); // it fell through
    // The trigger's bottom is at -5.5, so a unit square has left it once its centre is below -6.
    EXPECT_LT(fruit.transform().position().y, -6);
}

TEST_F(World2D, BodyVelocityMovesTheObjectAndIsCarriedToANewBody) {
    SceneObject& a = piece("a", {0, 0});
    auto& rb = *a.get<RigidBody2D>();
    // This step lets the body join the world first, so the velocity below goes to a live body; "b"
    // further down covers the other case.
    engine.step();
    rb.setVelocity({3, 0});
    engine.runFor(1.0);
    EXPECT_NEAR(a.transform().position().x, 3, 0.1f);
    EXPECT_NEAR(rb.velocity().x, 3, 1e-3f);

    SceneObject& b = piece("b", {0, 5});
    b.get<RigidBody2D>()->setVelocity(rb.velocity()); // before it joins the world
    engine.runFor(0.5);
    EXPECT_NEAR(b.transform().position().x, 1.5f, 0.1f);
}

TEST_F(World2D, SolidPiecesCollideAndReportContacts) {
    SceneObject& floor = piece("Floor", {0, -3}, false);
    floor.transform().setLocalScale({10, 1, 1});
    floor.add<EventRecorder>();
    SceneObject& p = piece("P", {0, 0});
    p.get<RigidBody2D>()->gravityScale = 1;
    p.add<EventRecorder>();
    engine.runFor(2.0);
    EXPECT_EQ(countHits(engine, "P contactEnter2D Floor"), 1);
    EXPECT_EQ(countHits(engine, "Floor contactEnter2D P"), 1);
    // The floor keeps its height of 1 when stretched, so its top is at -2.5 and the piece rests
    // half a unit above that.
    EXPECT_NEAR(p.transform().position().y, -2, 0.05f);
}

} // namespace
