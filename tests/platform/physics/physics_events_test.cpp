// Contact and trigger events: which pairs report, to which objects, and
// what the dispatch skips.
#include <gtest/gtest.h>

#include "physics_recorder.h"
#include "platform/physics/sphere_collider.h"
#include "platform/tween/tween.h"

namespace {

using namespace platform;
using namespace physics_testing;

struct Events : ::testing::Test {
    Engine engine;
    Events() { engine.newScene("Test"); }
    SceneObject& recorded(SceneObject& o) {
        o.add<EventRecorder>();
        return o;
    }
};

TEST_F(Events, FallingBoxEntersStaysAndLeavesTheFloor) {
    recorded(box(engine, "Floor", {0, -0.5f, 0}, {10, 1, 10}, Body::None));
    SceneObject& b = recorded(box(engine, "Box", {0, 1, 0}));
    engine.runFor(1.0);
    EXPECT_EQ(countHits(engine, "Box contactEnter Floor"), 1);
    EXPECT_EQ(countHits(engine, "Floor contactEnter Box"), 1);
    EXPECT_GT(countHits(engine, "Box contactStay Floor"), 10);
    EXPECT_EQ(countHits(engine, "contactExit"), 0);

    b.get<RigidBody>()->setVelocity({0, 20, 0});
    engine.runFor(0.5);
    EXPECT_EQ(countHits(engine, "Box contactExit Floor"), 1);
    EXPECT_EQ(countHits(engine, "Floor contactExit Box"), 1);
}

TEST_F(Events, KinematicTriggerMovedByTransformWritesEntersAndLeavesABody) {
    SceneObject& blade = recorded(box(engine, "Blade", {-5, 0, 0}, {1, 1, 1}, Body::Kinematic, true));
    recorded(box(engine, "Piece", {0, 0, 0}, {1, 1, 1}, Body::Kinematic));
    for (int i = 0; i <= 40; ++i) {
        blade.transform().setPosition({-5 + 0.25f * i, 0, 0});
        engine.step();
    }
    EXPECT_EQ(countHits(engine, "Blade triggerEnter Piece"), 1);
    EXPECT_EQ(countHits(engine, "Piece triggerEnter Blade"), 1);
    EXPECT_EQ(countHits(engine, "Blade triggerExit Piece"), 1);
    EXPECT_EQ(countHits(engine, "Piece triggerExit Blade"), 1);
    EXPECT_GT(countHits(engine, "Blade triggerStay Piece"), 0);
    EXPECT_EQ(countHits(engine, "contact"), 0);
}

// A trigger sphere on a kinematic body, its scale tweened up, meets the
// bodies in the order it reaches them, each once, as its radius passes them.
TEST_F(Events, AGrowingTriggerEntersEachColliderItReachesOnce) {
    SceneObject& sphere = recorded(engine.createObject("Sphere"));
    sphere.transform().setLocalScale({0.2f, 0.2f, 0.2f});
    sphere.add<SphereCollider>().isTrigger = true; // radius 0.5
    sphere.add<RigidBody>().isKinematic = true;
    const float nearSides[] = {2, 4, 6};
    for (float d : nearSides)
        box(engine, "Box at " + std::to_string(static_cast<int>(d)), {d + 0.5f, 0, 0}, {1, 1, 1},
            Body::Kinematic);
    box(engine, "Far box", {30, 0, 0}, {1, 1, 1}, Body::Kinematic);
    scaleTo(sphere, 14, 1.8f).ease(Ease::Linear);
    bool switchedOff = false;
    for (int frame = 0; frame < 150; ++frame) {
        engine.step();
        if (!switchedOff && sphere.transform().localScale().x >= 14) {
            sphere.setActive(false); // as a grown sphere is put away
            switchedOff = true;
        }
    }
    EXPECT_TRUE(switchedOff);
    std::vector<std::string> enters = hits(engine, "triggerEnter");
    EXPECT_EQ(enters,
              (std::vector<std::string>{"Sphere triggerEnter Box at 2", "Sphere triggerEnter Box at 4",
                                        "Sphere triggerEnter Box at 6"}));
    // Each enter comes within a physics step or two of the radius reaching the box.
    for (float d : nearSides) {
        auto lines = engine.trace().find("hit", "triggerEnter Box at " + std::to_string(static_cast<int>(d)));
        ASSERT_EQ(lines.size(), 1u);
        double reached = (2 * d - 0.2) / (14 - 0.2) * 1.8; // when 0.5 x scale = d
        EXPECT_NEAR(lines[0]->time, reached, 0.05) << d;
    }
    EXPECT_EQ(countHits(engine, "triggerExit"), 0); // switched off: no exits
}

// Kinematic bodies riding on a parent that a tween moves (items on a belt)
// enter a static trigger as the parent carries them in, nearest first, each
// once, and leave it on the far side.
TEST_F(Events, KinematicChildrenOfATweenedParentEnterAStaticTrigger) {
    recorded(box(engine, "Gate", {0, 0, -3}, {4, 1, 0.4f}, Body::None, true));
    SceneObject& belt = engine.createObject("Belt");
    for (int i = 1; i <= 3; ++i) {
        SceneObject& item =
            box(engine, "Item " + std::to_string(i), {0, 0, 2.0f * i}, {0.5f, 0.5f, 0.5f}, Body::Kinematic);
        item.setParent(&belt);
    }
    localMoveZ(belt, -12, 3).ease(Ease::Linear);
    engine.runFor(3.2);
    EXPECT_EQ(hits(engine, "Gate triggerEnter"),
              (std::vector<std::string>{"Gate triggerEnter Item 1", "Gate triggerEnter Item 2",
                                        "Gate triggerEnter Item 3"}));
    EXPECT_EQ(countHits(engine, "Gate triggerExit"), 3);
    // Item 1's near face (z 1.75) meets the gate's (z -2.8) once the parent
    // has moved 4.55 of its 12 units.
    auto first = engine.trace().find("hit", "Gate triggerEnter Item 1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0]->time, 4.55 / 12 * 3, 0.05);
}

// Which pairs report: a trigger needs a body (kinematic included) on one side;
// a contact needs a dynamic body; two colliders without bodies never report.
struct PairCase {
    const char* name;
    Body a;
    bool aTrigger;
    Body b;
    bool bTrigger;
    const char* expected; // what A hears, or "" for nothing
};

TEST_F(Events, PairsReportByTheirKinds) {
    const PairCase cases[] = {
        {"static trigger, static solid", Body::None, true, Body::None, false, ""},
        {"static trigger, static trigger", Body::None, true, Body::None, true, ""},
        {"static solid, static solid", Body::None, false, Body::None, false, ""},
        {"kinematic trigger, static solid", Body::Kinematic, true, Body::None, false, "triggerEnter"},
        {"static trigger, kinematic solid", Body::None, true, Body::Kinematic, false, "triggerEnter"},
        {"kinematic trigger, kinematic trigger", Body::Kinematic, true, Body::Kinematic, true,
         "triggerEnter"},
        {"dynamic trigger, static solid", Body::Dynamic, true, Body::None, false, "triggerEnter"},
        {"kinematic solid, static solid", Body::Kinematic, false, Body::None, false, ""},
        {"kinematic solid, kinematic solid", Body::Kinematic, false, Body::Kinematic, false, ""},
        {"dynamic solid, kinematic solid", Body::Dynamic, false, Body::Kinematic, false, "contactEnter"},
        {"dynamic solid, static solid", Body::Dynamic, false, Body::None, false, "contactEnter"},
    };
    float x = 0;
    for (const PairCase& c : cases) {
        std::string a = std::string("A ") + c.name, b = std::string("B ") + c.name;
        SceneObject& oa = recorded(box(engine, a, {x, 0, 0}, {1, 1, 1}, c.a, c.aTrigger));
        box(engine, b, {x + 0.5f, 0, 0}, {1, 1, 1}, c.b, c.bTrigger);
        if (auto* rb = oa.get<RigidBody>()) rb->useGravity = false;
        x += 10;
    }
    engine.run(3);
    for (const PairCase& c : cases) {
        std::string a = std::string("A ") + c.name;
        auto heard = hits(engine, a + " ");
        if (*c.expected)
            EXPECT_FALSE(heard.empty()) << c.name;
        else
            EXPECT_TRUE(heard.empty()) << c.name << ": " << (heard.empty() ? "" : heard[0]);
        if (*c.expected && !heard.empty()) {
            EXPECT_NE(heard[0].find(c.expected), std::string::npos) << c.name;
        }
    }
}

TEST_F(Events, ChildColliderReportsToItsObjectAndToItsBodysObject) {
    box(engine, "Floor", {0, -0.5f, 0}, {10, 1, 10}, Body::None);
    SceneObject& root = recorded(engine.createObject("Root"));
    root.transform().setPosition({0, 1, 0});
    root.add<RigidBody>();
    SceneObject& leg = recorded(engine.createObject("Leg", &root));
    leg.transform().setLocalPosition({0, -0.25f, 0});
    leg.add<BoxCollider>().size = {1, 0.5f, 1};
    engine.runFor(1.0);
    EXPECT_EQ(countHits(engine, "Leg contactEnter Floor"), 1);
    EXPECT_EQ(countHits(engine, "Root contactEnter Floor"), 1);
    // The body rests on its child's box: its origin a quarter above the bottom of the leg.
    EXPECT_NEAR(root.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(leg.get<BoxCollider>()->attachedBody(), root.get<RigidBody>());
}

// Switches its own object off on the first trigger event it hears.
struct SwitchOff : Component {
    void onEnterTrigger(Collider&) override {
        traceLine("hit", object().name + " switching off");
        object().setActive(false);
    }
};

TEST_F(Events, ObjectsSwitchedOffOrDestroyedHearNothingMore) {
    SceneObject& trigger = box(engine, "Zone", {0, 0, 0}, {4, 4, 4}, Body::None, true);
    trigger.add<SwitchOff>();
    recorded(trigger);
    SceneObject& a = recorded(box(engine, "A", {0, 0, 0}, {1, 1, 1}, Body::Kinematic));
    SceneObject& b = recorded(box(engine, "B", {1, 0, 0}, {1, 1, 1}, Body::Kinematic));
    engine.destroy(b);
    engine.run(3);
    // The zone switched itself off at its first event: its recorder (after it) heard nothing.
    EXPECT_EQ(countHits(engine, "Zone switching off"), 1);
    EXPECT_EQ(countHits(engine, "Zone trigger"), 0);
    EXPECT_EQ(countHits(engine, "A triggerEnter Zone"), 1);
    EXPECT_EQ(countHits(engine, "B "), 0);
    EXPECT_EQ(countHits(engine, "Exit"), 0); // switching off raises no exit
    (void)a;
}

TEST_F(Events, DisablingAColliderRaisesNoExitAndEnablingEntersAgain) {
    SceneObject& zone = recorded(box(engine, "Zone", {}, {4, 4, 4}, Body::None, true));
    recorded(box(engine, "K", {}, {1, 1, 1}, Body::Kinematic));
    engine.run(3);
    zone.get<BoxCollider>()->setEnabled(false);
    engine.run(3);
    EXPECT_EQ(countHits(engine, "Exit"), 0);
    zone.get<BoxCollider>()->setEnabled(true);
    engine.run(3);
    EXPECT_EQ(countHits(engine, "K triggerEnter Zone"), 2);
}

TEST_F(Events, StaticTriggerMovedOverASleepingBodyEntersIt) {
    box(engine, "Floor", {0, -0.5f, 0}, {10, 1, 10}, Body::None);
    SceneObject& resting = recorded(box(engine, "Resting", {0, 0.5f, 0}));
    engine.runFor(4.0);
    ASSERT_TRUE(resting.get<RigidBody>()->isSleeping());
    SceneObject& hand = box(engine, "Hand", {5, 0.5f, 0}, {1, 1, 1}, Body::None, true);
    for (int i = 0; i < 30; ++i) {
        hand.transform().setPosition({5 - 0.25f * i, 0.5f, 0});
        engine.step();
    }
    EXPECT_EQ(countHits(engine, "Resting triggerEnter Hand"), 1);
}

TEST_F(Events, TriggerFlagAndKinematicFlagSwitchesKeepThePairWithoutNewEnters) {
    box(engine, "Floor", {0, -0.5f, 0}, {10, 1, 10}, Body::None);
    SceneObject& p = recorded(box(engine, "P", {0, 0.5f, 0}, {1, 1, 1}, Body::Kinematic));
    SceneObject& zone = recorded(box(engine, "Zone", {0, 0.5f, 0}, {3, 3, 3}, Body::None, true));
    engine.run(3);
    p.get<RigidBody>()->isKinematic = false;
    engine.run(30);
    EXPECT_EQ(countHits(engine, "P triggerEnter Zone"), 1);
    EXPECT_EQ(countHits(engine, "P contactEnter Floor"), 1);
    EXPECT_EQ(countHits(engine, "Exit"), 0);
    (void)zone;
}

TEST_F(Events, ContactCarriesTheOtherSideAndPoints) {
    struct Reader : Component {
        Contact seen;
        bool got = false;
        void onContactEnter(const Contact& c) override {
            if (!got) seen = c;
            got = true;
        }
    };
    box(engine, "Floor", {0, -0.5f, 0}, {10, 1, 10}, Body::None);
    SceneObject& ball = engine.createObject("Ball");
    ball.transform().setPosition({0, 2, 0});
    ball.add<SphereCollider>().radius = 0.5f;
    ball.add<RigidBody>();
    auto& r = ball.add<Reader>();
    engine.runFor(1.5);
    ASSERT_TRUE(r.got);
    EXPECT_EQ(r.seen.object().name, "Floor");
    EXPECT_FALSE(r.seen.rigidBody);
    ASSERT_GE(r.seen.pointCount, 1);
    EXPECT_NEAR(r.seen.point(0).point.y, 0, 0.05f);
    EXPECT_NEAR(r.seen.point(0).normal.y, 1, 1e-3f); // from the floor towards the ball
    EXPECT_LT(r.seen.relativeVelocity.y, -3);        // falling onto the floor
    EXPECT_THROW(r.seen.point(r.seen.pointCount), MissingObject);
}

} // namespace
