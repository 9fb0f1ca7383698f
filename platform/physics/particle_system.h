// A small particle emitter. Particles live in world space: they start at the
// object's world position, heading along its forward axis (+z) within a cone
// of `spread` degrees, and move under `gravity` times the world's gravity.
// The system moves its particles on every physics step.
//
// A play's burst leaves at the system's next step, from where its object
// stands then: code may play a system and move it in the same frame, and the
// burst starts at the new place. `emit` spawns at once, where the object is.
// How the particles look is the ParticleRenderer's (platform/render/).
//
// With `collision` set, each particle's path over a step is tested against
// the 3D physics world (colliders on the layers of `collisionMask`); a
// particle that hits a solid collider dies there, and once per step for each
// object hit the system's object hears onParticleHit(object hit) and the
// object hit hears onParticleHit(the system's object). A particle goes through
// trigger colliders; once per step for each trigger object that particles'
// paths touched (before any hit), the two sides hear onParticleTrigger alike.
//
// Scene fields: "duration" (5 s), "looping" (true), "playOnEnable" (true),
// "startLifetime" (5 s), "startSpeed" (5), "startSize" (1), "startColor"
// (white), "rate" (10 per second), "burst" (0: particles emitted at once on
// play), "spread" (25 degrees, half the cone's angle), "gravity" (0),
// "maxParticles" (1000), "collision" (false), "collisionMask" (all layers).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/random.h"
#include "platform/registry.h"

namespace platform {

class PhysicsWorld;
namespace physics_detail {
struct WorldImpl;
}

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
  public:
    bool isPhysicsPart() const override { return true; }
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float rate = 10;
    int burst = 0;
    float spread = 25;
    float gravity = 0;
    int maxParticles = 1000;
    bool collision = false;
    int collisionMask = kAllLayers;

    ~ParticleSystem() override;

    // Starts emitting (again from the start of the duration), with the burst
    // at the next step. Playing a system that plays already changes nothing.
    void play();
    // Stops emitting, a play's burst not yet out included; live particles go
    // on until their lifetime ends.
    void stop();
    // Stops emitting and removes every live particle.
    void clear();
    // From play until stop; a system that does not loop stops itself when
    // its duration has passed and its last particle has died.
    bool isPlaying() const { return playing_; }
    // Emits `count` particles at once, playing or not.
    void emit(int count);

    // The live particles, for drawing and tests.
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override;

    static void describe(Describe<ParticleSystem>& d);

    // Moves, ages and emits for one step of `dt` seconds; called by the world.
    // Collisions are found by the world (see PhysicsWorld).
    void advance(float dt, Vec3 worldGravity);

  private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    void spawn();
    PhysicsWorld* world_ = nullptr;
    std::vector<Particle> particles_;
    std::vector<Vec3> previous_; // positions before the last advance, for collision tests
    RandomSource random_{1};
    bool seeded_ = false;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstOwed_ = false; // a play's burst, spawned at the next advance
    float elapsed_ = 0;
    float emitCarry_ = 0;
};

} // namespace platform
