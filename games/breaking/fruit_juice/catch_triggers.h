// The two triggers that take pieces out of play: the juicer's, which pours,
// splashes and raises the juice, and the wide one below it, which only
// removes what falls past. Each counts a piece tagged "sp" once: a piece
// already on its way out (met through a second collider, or by both
// triggers in one step) is left alone.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace games {

class PartsDestroye : public platform::Component {
  public:
    platform::Handle<platform::ParticleSystem> parti;
    platform::Handle<platform::ParticleSystem> splash;
    platform::Handle<platform::SceneObject> water;
    platform::Handle<platform::SceneObject> liquid;
    platform::Handle<platform::SceneObject> level;

    void onEnterTrigger2D(platform::Collider2D& other) override;

    // The juice height a caught piece gives: 0.05 before any split (b kept),
    // b raised by chk while below 0.055, else 0.055.
    static float juiceHeight(float& b, float chk);

    static void describe(platform::Describe<PartsDestroye>& d);
};

class DropObjects : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> level;

    void onEnterTrigger2D(platform::Collider2D& other) override;

    static void describe(platform::Describe<DropObjects>& d);
};

} // namespace games
