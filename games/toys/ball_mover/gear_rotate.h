// Turns its object (a gear) about its own z axis, 2 degrees a second: the
// rate is set at start, over whatever the scene gave.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class GearRotate : public platform::Component {
  public:
    float speed = 0; // degrees a second

    void onStart() override;
    void onFrame() override;

    static void describe(platform::Describe<GearRotate>& d);
};

} // namespace games
