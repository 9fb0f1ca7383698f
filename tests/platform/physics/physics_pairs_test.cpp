// The world's book of touching pairs over many steps: pairs that come and go
// in a churning pile, the order of a step's events, and handlers that switch
// colliders and bodies off while the step's events are still being delivered.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "physics_recorder.h"

namespace {

using namespace platform;
using namespace physics_testing;

// Keeps every pair this object hears as open or closed and counts each event
// that does not follow enter, stay..., exit.
struct PairLedger : Component {
    static inline int faults = 0, enters = 0, exits = 0;
    using Key = std::tuple<const Collider*, const Collider*, bool>; // this, other, trigger
    std::map<Key, bool> open;

    void onContactEnter(const Contact& c) override { enter({c.thisCollider.get(), c.collider.get(), false}); }
    void onContactStay(const Contact& c) override { stay({c.thisCollider.get(), c.collider.get(), false}); }
    void onContactExit(const Contact& c) override { exit({c.thisCollider.get(), c.collider.get(), false}); }
    void onEnterTrigger(Collider& other) override { enter({own(), &other, true}); }
    void onInsideTrigger(Collider& other) override { stay({own(), &other, true}); }
    void onLeaveTrigger(Collider& other) override { exit({own(), &other, true}); }

    const Collider* own() { return object().get<BoxCollider>(); }
    void enter(Key k) {
        ++enters;
        if (open[k]) ++faults;
        open[k] = true;
    }
    void stay(Key k) {
        if (!open[k]) ++faults;
    }
    void exit(Key k) {
        ++exits;
        if (!open[k]) ++faults;
        open[k] = false;
    }
};

TEST(Pairs, EveryPairEntersStaysAndLeavesInTurnWhilePairsComeAndGo) {
    PairLedger::faults = PairLedger::enters = PairLedger::exits = 0;
    Engine engine;
    engine.newScene("Pile");
    box(engine, "Floor", {0, -0.5f, 0}, {30, 1, 30}, Body::None).add<PairLedger>();
    std::vector<SceneObject*> boxes;
    for (int i = 0; i < 60; ++i) {
        Vec3 at{(i % 5) * 1.05f - 2, 0.5f + (i / 25) * 1.1f, ((i / 5) % 5) * 1.05f - 2};
        boxes.push_back(&box(engine, "Box", at));
        boxes.back()->add<PairLedger>();
    }
    // A solid plough and a trigger sweep cross the pile, back and forth.
    SceneObject& plough = box(engine, "Plough", {-8, 0.5f, 0}, {1, 1, 6}, Body::Kinematic);
    plough.add<PairLedger>();
    SceneObject& sweep = box(engine, "Sweep", {0, 1, -8}, {6, 3, 1}, Body::Kinematic, true);
    sweep.add<PairLedger>();
    for (int frame = 0; frame < 600; ++frame) {
        float t = static_cast<float>(frame % 200) / 200.0f;
        float along = -8 + 16 * (t < 0.5f ? 2 * t : 2 - 2 * t);
        plough.transform().setPosition({along, 0.5f, 0});
        sweep.transform().setPosition({0, 1, along});
        // Some boxes turn into triggers and back: their pairs change kind.
        if (frame == 200 || frame == 400)
            for (int i = 0; i < 60; i += 7)
                boxes[static_cast<std::size_t>(i)]->get<BoxCollider>()->isTrigger = frame == 200;
        engine.step();
    }
    EXPECT_EQ(PairLedger::faults, 0);
    EXPECT_GT(PairLedger::enters, 300);
    EXPECT_GT(PairLedger::exits, 200);
    EXPECT_EQ(engine.trace().count("error"), 0u);
}

TEST(Pairs, AStepsEventsComeInTheOrderTheCollidersJoined) {
    Engine engine;
    engine.newScene("Order");
    engine.setFrameDelta(0.02f); // one physics step a frame
    SceneObject& floor = box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20}, Body::None);
    floor.add<EventRecorder>();
    // Joined C, A, B; placed A, B, C from left to right, all landing in one step.
    std::vector<SceneObject*> boxes;
    for (auto [name, x] : {std::pair{"C", 4.0f}, {"A", -4.0f}, {"B", 0.0f}})
        boxes.push_back(&box(engine, name, {x, 1.5f, 0}));
    engine.runFor(1.0);
    EXPECT_EQ(
        hits(engine, "Floor contactEnter"),
        (std::vector<std::string>{"Floor contactEnter C", "Floor contactEnter A", "Floor contactEnter B"}));
    engine.trace().clear();
    engine.step();
    EXPECT_EQ(hits(engine, "Floor"), (std::vector<std::string>{"Floor contactStay C", "Floor contactStay A",
                                                               "Floor contactStay B"}));
    for (SceneObject* b : boxes)
        b->get<RigidBody>()->setVelocity({0, 10, 0});
    engine.runFor(0.2);
    EXPECT_EQ(
        hits(engine, "Floor contactExit"),
        (std::vector<std::string>{"Floor contactExit C", "Floor contactExit A", "Floor contactExit B"}));
}

// At its first contact, switches the other side's collider or body off, or destroys its object.
struct SwitchOther : Component {
    static inline int turn = 0;
    void onContactEnter(const Contact& c) override {
        if (c.object().name == "Floor") return;
        switch (turn++ % 3) {
        case 0:
            c.collider->setEnabled(false);
            break;
        case 1:
            if (RigidBody* b = c.rigidBody.get()) b->setEnabled(false);
            break;
        default:
            Engine::current().destroy(c.object());
            break;
        }
    }
};

TEST(Pairs, HandlersSwitchingOtherCollidersAndBodiesOffMidStepLeaveTheRestToBeHeard) {
    Engine engine;
    engine.newScene("Switches");
    box(engine, "Floor", {0, -0.5f, 0}, {20, 1, 20}, Body::None);
    for (int i = 0; i < 40; ++i) {
        SceneObject& b = box(engine, "Box" + std::to_string(i), {(i % 4) * 0.9f, 0.5f + (i / 4) * 1.0f, 0});
        b.add<SwitchOther>();
        b.add<EventRecorder>();
    }
    engine.runFor(3.0);
    EXPECT_EQ(engine.trace().count("error"), 0u);
    EXPECT_GT(countHits(engine, "contactEnter Box"), 10);
    // A collider switched off is out of the world: it hears nothing after its step, and no exit.
    engine.trace().clear();
    engine.runFor(1.0);
    for (int i = 0; i < 40; ++i) {
        std::string name = "Box" + std::to_string(i);
        SceneObject* o = engine.find(name);
        if (o && !o->get<BoxCollider>()->enabled()) {
            EXPECT_EQ(countHits(engine, name + " "), 0) << name;
        }
    }
}

} // namespace
