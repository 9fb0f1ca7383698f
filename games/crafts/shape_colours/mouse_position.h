// Keeps its object under the pointer: every frame a ray from the main camera
// through the pointer, on the default raycast layers and without a length
// limit, puts the object at the hit's x and z, 1 above the ground. When the
// ray hits nothing the object stays.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class MousePosition : public platform::Component {
  public:
    void onFrame() override;

    static void describe(platform::Describe<MousePosition>& d);

  private:
    platform::MainCameraRef camera_;
};

} // namespace games
