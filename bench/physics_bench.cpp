// 500 dynamic boxes dropped into a pile on a floor: the engine's physics
// frame (sync, step, pose write-back, contact events) beside Bullet stepped
// alone on the same pile. Both run the same 300 steps of 0.02 s from the drop,
// so the difference is the engine's overhead over the bare physics step. The
// asleep forms lay the 500 boxes apart on the floor and let them come to rest
// and sleep (untimed), then time 300 steps: what sleeping bodies cost a step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene_object.h"

namespace {

using namespace platform;

constexpr int kBoxes = 500;
constexpr int kSteps = 300;
constexpr float kStep = 0.02f;
constexpr int kSettleSteps = 250; // 5 s: long enough for a box at rest to fall asleep

// Piled: columns of 10 by 10, five boxes high, each layer turned a little.
// Apart: 25 by 20 boxes on the floor, half a box between neighbours.
Vec3 boxPosition(int i, bool apart) {
    if (apart) return {(i % 25) * 1.5f - 18, 0.5f, (i / 25) * 1.5f - 14};
    int layer = i / 100, row = (i / 10) % 10, col = i % 10;
    return {col * 1.1f - 5 + 0.1f * layer, 0.5f + layer * 1.05f, row * 1.1f - 5};
}
Quat boxRotation(int i, bool apart) {
    return apart ? Quat{} : Quat::euler(0, 7.0f * (i / 100), 0);
}

// Hears every contact of its box, as a game component would.
struct ContactCounter : Component {
    static inline long contacts = 0;
    void onContactEnter(const Contact&) override { ++contacts; }
    void onContactStay(const Contact&) override { ++contacts; }
};

void enginePile(benchmark::State& state, bool listeners, bool apart = false) {
    Engine engine;
    engine.newScene("Pile");
    engine.setFrameDelta(kStep); // one physics step per frame
    SceneObject& floor = engine.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.add<BoxCollider>().size = {40, 1, 40};
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < kBoxes; ++i) {
        SceneObject& b = engine.createObject("Box");
        b.transform().setPositionAndRotation(boxPosition(i, apart), boxRotation(i, apart));
        b.add<BoxCollider>();
        bodies.push_back(&b.add<RigidBody>());
        if (listeners) b.add<ContactCounter>();
    }
    engine.service<PhysicsWorld>().sync();
    for (int i = 0; apart && i < kSettleSteps; ++i)
        engine.step();
    ContactCounter::contacts = 0;
    for (auto _ : state)
        engine.step();
    state.counters["contacts/frame"] =
        benchmark::Counter(static_cast<double>(ContactCounter::contacts) / kSteps);
    ContactCounter::contacts = 0;
    int asleep = 0;
    for (RigidBody* b : bodies)
        asleep += b->isSleeping() ? 1 : 0;
    state.counters["asleep"] = asleep;
}

void BM_EnginePhysicsFrame(benchmark::State& state) {
    enginePile(state, false);
}
void BM_EnginePhysicsFrameWithListeners(benchmark::State& state) {
    enginePile(state, true);
}

void BM_EnginePhysicsFrameAsleep(benchmark::State& state) {
    enginePile(state, false, true);
}

void bulletPile(benchmark::State& state, bool apart) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -9.81f, 0));
    btBoxShape floorShape(btVector3(20, 0.5f, 20));
    btRigidBody floor(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &floorShape));
    floor.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, 0)));
    world.addRigidBody(&floor);
    btBoxShape shape(btVector3(0.5f, 0.5f, 0.5f));
    btVector3 inertia;
    shape.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    for (int i = 0; i < kBoxes; ++i) {
        auto b = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(1, nullptr, &shape, inertia));
        Vec3 p = boxPosition(i, apart);
        Quat q = boxRotation(i, apart);
        b->setWorldTransform(btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z)));
        b->setDamping(0, 0.05f);
        b->setSleepingThresholds(0.1f, 0.1f);
        world.addRigidBody(b.get());
        bodies.push_back(std::move(b));
    }
    for (int i = 0; apart && i < kSettleSteps; ++i)
        world.stepSimulation(kStep, 0, kStep);
    for (auto _ : state)
        world.stepSimulation(kStep, 0, kStep);
    int asleep = 0;
    for (auto& b : bodies)
        asleep += b->isActive() ? 0 : 1;
    state.counters["asleep"] = asleep;
    for (auto& b : bodies)
        world.removeRigidBody(b.get());
    world.removeRigidBody(&floor);
}

void BM_BulletStepAlone(benchmark::State& state) {
    bulletPile(state, false);
}
void BM_BulletStepAsleep(benchmark::State& state) {
    bulletPile(state, true);
}

} // namespace

BENCHMARK(BM_BulletStepAlone)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnginePhysicsFrame)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnginePhysicsFrameWithListeners)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletStepAsleep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnginePhysicsFrameAsleep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
