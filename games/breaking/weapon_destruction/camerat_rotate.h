// Turns its object about the world's vertical axis while the pointer is
// dragged sideways.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CameratRotate : public platform::Component {
  public:
    float speedH = 2;
    float speedV = 2;

    void onFrame() override;

    static void describe(platform::Describe<CameratRotate>& d);

  private:
    float yaw = 0;
    [[maybe_unused]] float pitch = 0;
    bool camcheck = false;
};

} // namespace games
