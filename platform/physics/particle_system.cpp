/*
 * Spawns, ages and moves particles. play() and stop() mostly set flags, and advance() acts on
 * them: it pays out an owed burst, moves the living particles, then emits new ones by rate.
 * particles_ and previous_ run in parallel by index, so whatever adds or drops an entry in one
 * must do so in the other.
 */
#include "platform/physics/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/fields.h"
#include "platform/physics/physics_world.h"
#include "platform/scene_object.h"

namespace platform {

void ParticleSystem::describe(Describe<ParticleSystem>& d) {
    d.field("duration", &ParticleSystem::duration);
    d.field("looping", &ParticleSystem::looping);
    d.field("playOnEnable", &ParticleSystem::playOnEnable);
    d.field("startLifetime", &ParticleSystem::startLifetime);
    d.field("startSpeed", &ParticleSystem::startSpeed);
    d.field("startSize", &ParticleSystem::startSize);
    d.field("startColor", &ParticleSystem::startColor);
    d.field("rate", &ParticleSystem::rate);
    d.field("burst", &ParticleSystem::burst);
    d.field("spread", &ParticleSystem::spread);
    d.field("gravity", &ParticleSystem::gravity);
    d.field("maxParticles", &ParticleSystem::maxParticles);
    d.field("collision", &ParticleSystem::collision);
    d.field("collisionMask", &ParticleSystem::collisionMask);
    d.op("Play", &ParticleSystem::play);
    d.op("Stop", &ParticleSystem::stop);
}

ParticleSystem::~ParticleSystem() {
    if (world_) world_->remove(*this);
}

void ParticleSystem::onEnable() {
    Engine::current().service<PhysicsWorld>().add(*this);
    if (playOnEnable) play();
}

void ParticleSystem::onDisable() {
    if (world_) world_->remove(*this);
}

void ParticleSystem::play() {
    // A system whose emission has run out but whose particles still live passes this test and
    // starts again.
    if (playing_ && emitting_) return;
    if (!world_ && Engine::tryCurrent()) Engine::current().service<PhysicsWorld>().add(*this);
    playing_ = emitting_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    burstOwed_ = true;
}

void ParticleSystem::stop() {
    // Living particles are left to run out in advance(); clear() drops them too.
    emitting_ = false;
    playing_ = false;
    burstOwed_ = false;
}

void ParticleSystem::clear() {
    stop();
    particles_.clear();
    previous_.clear();
}

void ParticleSystem::emit(int count) {
    for (int i = 0; i < count; ++i)
        spawn();
}

void ParticleSystem::spawn() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    const Transform& t = transform();
    // A direction within the cone about +z, uniform over the cone's cap.
    float half = std::clamp(spread, 0.0f, 180.0f) * kDegToRad;
    // Equal steps in the cosine cover equal areas of the cap. A spread of 60 puts it between 0.5
    // and 1, so the spread is measured from the axis to the cone's edge.
    float cosTheta = 1 - random_.value() * (1 - std::cos(half));
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = random_.value() * 2 * kPi;
    Vec3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Particle p;
    p.position = t.position();
    p.velocity = t.rotation() * local * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = startLifetime;
    particles_.push_back(p);
    previous_.push_back(p.position);
}

void ParticleSystem::advance(float dt, Vec3 worldGravity) {
    if (burstOwed_) {
        burstOwed_ = false;
        emit(burst); // from where the object stands now, moved with the rest below
    }
    // Survivors are packed towards the front in order. w never passes i, so no unread particle is
    // overwritten.
    std::size_t w = 0;
    for (std::size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        previous_[w] = p.position;
        // Velocity changes before position, so this step's gravity already counts in the move.
        p.velocity += worldGravity * (gravity * dt);
        p.position += p.velocity * dt;
        particles_[w++] = p;
    }
    particles_.resize(w);
    previous_.resize(w);

    if (emitting_) {
        elapsed_ += dt;
        if (elapsed_ >= duration && !looping) {
            emitting_ = false;
        } else {
            // The fraction carries over: rate 10 at dt 0.25 spawns 2 and keeps 0.5, and the next
            // step spawns 3.
            emitCarry_ += rate * dt;
            while (emitCarry_ >= 1) {
                emitCarry_ -= 1;
                spawn();
            }
            if (looping && duration > 0 && elapsed_ >= duration) {
                // Subtracting keeps the overshoot, so cycles don't drift.
                elapsed_ -= duration;
                emit(burst);
            }
        }
    }
    // A finished system counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && !looping && particles_.empty()) playing_ = false;
}

} // namespace platform
