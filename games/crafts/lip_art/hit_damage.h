// The lip art repair tool's trigger: every collider that enters it, of any
// tag, is switched off with its object and counted as a damage hit.
#pragma once

#include "platform/engine.h"
#include "platform/physics/particle_system.h"
#include "platform/registry.h"

namespace games {

class hitDamage : public platform::Component {
  public:
    platform::Handle<platform::ParticleSystem> parts;

    void onEnterTrigger(platform::Collider& other) override;

    static void describe(platform::Describe<hitDamage>& d);
};

} // namespace games
