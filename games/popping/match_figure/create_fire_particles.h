// Seeds a figure with fire: at start, a copy of `fireParticle` goes under
// every child but the last (the figure's sticks), at (0, 0, -1) in the
// stick's own space, keeping its world rotation and scale. The copy is the
// stick's child 0.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CreateFireParticles : public platform::Component {
  public:
    platform::Handle<platform::SceneObject> fireParticle;

    void onStart() override;

    static void describe(platform::Describe<CreateFireParticles>& d);
};

} // namespace games
