// On the roller's trigger: every cube it passes over snaps flat, loses its
// box collider (so it never counts again) and is counted. Rolling ends when
// all but one of the animal's cubes are flat.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CubePlaner : public platform::Component {
  public:
    void onEnterTrigger(platform::Collider& other) override;

    int flattened() const { return count; }

    static void describe(platform::Describe<CubePlaner>& d);

  private:
    int count = 0;
};

} // namespace games
