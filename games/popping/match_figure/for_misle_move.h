// Moves its object up the world's y axis at `speed` while `chk` is set,
// wobbling sideways along its right direction as it rises.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace games {

class ForMisleMove : public platform::Component {
  public:
    float frequency = 10; // radians per second
    float magnitude = 1;
    float speed = 5; // units per second
    bool chk = false;

    void onStart() override;
    void onFrame() override;

    static void describe(platform::Describe<ForMisleMove>& d);

  private:
    platform::Vec3 pos;
    platform::Vec3 axis;
};

} // namespace games
