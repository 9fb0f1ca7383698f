// Spins its object about the world's up axis while the chainsaw play goes
// on: 1.5 degrees a frame, or 1 for an object with fewer than three children.
#pragma once

#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class SlicingSceneHandler;

class RotateSlice : public platform::Component {
  public:
    void onStart() override;
    void onFrame() override;

    // The yaw it last set, in degrees (it only falls).
    float yaw() const { return speed; }

  private:
    platform::Handle<SlicingSceneHandler> h;
    float speed = 0;
};

} // namespace games
