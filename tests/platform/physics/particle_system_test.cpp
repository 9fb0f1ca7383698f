// Particle emission and particle collisions against the 3D world.
#include <gtest/gtest.h>

#include "physics_recorder.h"
#include "platform/physics/particle_system.h"
#include "platform/physics/physics.h"

namespace {

using namespace platform;
using namespace physics_testing;

struct Particles : ::testing::Test {
    Engine engine;
    Particles() { engine.newScene("Test"); }
    // A system on an object switched off, so that its fields can be set before it plays.
    ParticleSystem& system(const std::string& name = "Stream") {
        SceneObject& o = engine.createObject(name);
        o.setActive(false);
        return o.add<ParticleSystem>();
    }
};

TEST_F(Particles, EmitsAtItsRateAndBurstAndStops) {
    ParticleSystem& ps = system();
    ps.playOnEnable = false;
    ps.rate = 50;
    ps.burst = 7;
    ps.startLifetime = 10;
    ps.object().setActive(true);
    EXPECT_FALSE(ps.isPlaying());
    ps.play();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0) << "the burst waits for the next step";
    engine.runFor(0.02);
    EXPECT_EQ(ps.particleCount(), 8); // the burst and the first of the rate
    engine.runFor(0.98);
    EXPECT_NEAR(ps.particleCount(), 57, 1);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    int n = ps.particleCount();
    engine.runFor(0.5);
    EXPECT_EQ(ps.particleCount(), n); // live particles go on
    ps.clear();
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, ParticlesMoveAlongForwardWithinTheSpreadAndDie) {
    ParticleSystem& ps = system();
    ps.spread = 10;
    ps.startSpeed = 4;
    ps.startLifetime = 0.5f;
    ps.rate = 0;
    ps.burst = 20;
    ps.transform().setRotation(Quat::euler(-90, 0, 0)); // forward turned to up
    ps.object().setActive(true);
    engine.runFor(0.25);
    ASSERT_EQ(ps.particleCount(), 20);
    for (const Particle& p : ps.particles()) {
        EXPECT_GT(p.position.y, 0.9f);
        float angle = std::acos(std::clamp(p.velocity.normalized().y, -1.0f, 1.0f)) * kRadToDeg;
        EXPECT_LE(angle, 10.01f);
    }
    engine.runFor(0.5);
    EXPECT_EQ(ps.particleCount(), 0);
}

// Plays its system and moves it to the next place in the same frame, as a
// game does when a burst should start where something was hit.
class PlayThenMove : public Component {
  public:
    ParticleSystem* system = nullptr;
    std::vector<Vec3> places;
    void onFrame() override {
        if (places.empty()) return;
        system->stop();
        system->play();
        system->transform().setPosition(places.front());
        places.erase(places.begin());
    }
};

TEST_F(Particles, APlaysBurstLeavesFromWhereTheSystemStandsAtItsNextStep) {
    ParticleSystem& ps = system();
    ps.playOnEnable = false;
    ps.looping = false;
    ps.rate = 0;
    ps.burst = 4;
    ps.startSpeed = 0;
    ps.startLifetime = 10;
    ps.object().setActive(true);
    auto& mover = engine.createObject("Mover").add<PlayThenMove>();
    mover.system = &ps;
    mover.places = {{3, 0, 0}};
    engine.runFor(0.1);
    ASSERT_EQ(ps.particleCount(), 4);
    for (const Particle& p : ps.particles())
        EXPECT_EQ(p.position, (Vec3{3, 0, 0})) << "not from the origin it stood at when played";

    // Played again at the next place: the new burst leaves from there, the old one stays.
    mover.places = {{-2, 1, 0}};
    engine.runFor(0.1);
    ASSERT_EQ(ps.particleCount(), 8);
    EXPECT_EQ(ps.particles()[4].position, (Vec3{-2, 1, 0}));

    // Stopped before its step, a play sends no burst; emit spawns at once.
    ps.clear();
    ps.play();
    ps.stop();
    engine.runFor(0.1);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.emit(2);
    EXPECT_EQ(ps.particleCount(), 2);
}

TEST_F(Particles, NonLoopingSystemStopsItselfWhenDone) {
    ParticleSystem& ps = system();
    ps.looping = false;
    ps.duration = 0.2f;
    ps.startLifetime = 0.3f;
    ps.object().setActive(true);
    engine.runFor(0.3);
    EXPECT_TRUE(ps.isPlaying());
    engine.runFor(0.5);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(Particles, CollidingParticlesReportToTheSystemAndTheObjectHit) {
    SceneObject& stick = box(engine, "Stick", {0, 0, 3}, {4, 4, 1}, Body::Kinematic);
    stick.add<EventRecorder>();
    box(engine, "Zone", {0, 0, 1.5f}, {4, 4, 0.5f}, Body::None, true); // triggers let particles pass
    ParticleSystem& ps = system("Flame");
    ps.object().add<EventRecorder>();
    ps.collision = true;
    ps.startSpeed = 10;
    ps.spread = 5;
    ps.rate = 20;
    ps.object().setActive(true);
    engine.runFor(1.0);
    int onSystem = countHits(engine, "Flame particleHit Stick");
    EXPECT_GT(onSystem, 5);
    EXPECT_EQ(countHits(engine, "Stick particleHit Flame"), onSystem);
    EXPECT_EQ(countHits(engine, "particleHit Zone"), 0);
    for (const Particle& p : ps.particles())
        EXPECT_LT(p.position.z, 2.5f + 1e-3f); // none passed the stick

    // Masked out: no more hits.
    ps.collisionMask = ~Physics::layerMask({0});
    engine.trace().clear();
    engine.runFor(0.5);
    EXPECT_EQ(countHits(engine, "particleHit"), 0);
    EXPECT_EQ(countHits(engine, "particleTrigger"), 0);
}

// A trigger on the particles' way is crossed, not hit: both sides hear it once
// a step, however many particles cross; one behind a solid collider, one on a
// layer outside the mask and one beside the stream are never reported.
TEST_F(Particles, ParticlesCrossingATriggerReportItToBothSidesOnceAStep) {
    SceneObject& zone = box(engine, "Zone", {0, 0, 1.5f}, {4, 4, 0.1f}, Body::None, true);
    zone.add<EventRecorder>();
    box(engine, "Wall", {0, 0, 3}, {4, 4, 1}, Body::None);
    box(engine, "Behind", {0, 0, 4}, {4, 4, 0.1f}, Body::None, true).add<EventRecorder>();
    box(engine, "Beside", {10, 0, 1.5f}, {1, 1, 1}, Body::None, true).add<EventRecorder>();
    SceneObject& masked = box(engine, "Masked", {0, 0, 2.2f}, {4, 4, 0.1f}, Body::None, true);
    masked.add<EventRecorder>();
    masked.layer = 5;
    ParticleSystem& ps = system("Stream");
    ps.object().add<EventRecorder>();
    ps.collision = true;
    ps.collisionMask = ~Physics::layerMask({5});
    ps.startSpeed = 10;
    ps.spread = 5;
    ps.rate = 200;
    ps.object().setActive(true);
    engine.runFor(1.0);
    int crossings = countHits(engine, "Stream particleTrigger Zone");
    EXPECT_GT(crossings, 30) << "most steps of the second";
    EXPECT_LE(crossings, 50) << "once a step at most, with several particles crossing";
    EXPECT_EQ(countHits(engine, "Zone particleTrigger Stream"), crossings);
    EXPECT_EQ(countHits(engine, "particleHit Zone"), 0);
    EXPECT_GT(ps.particleCount(), 0) << "the trigger let them through, up to the wall";
    for (const char* quiet : {"Behind", "Beside", "Masked"})
        EXPECT_EQ(countHits(engine, quiet), 0) << quiet;
    EXPECT_GT(countHits(engine, "Stream particleHit Wall"), 0);
}

} // namespace
