// Drags the hand: pressed on its collider, it follows the pointer at the
// depth it stood at, keeping its offset from the pointer.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

class handScript : public platform::Component {
  public:
    void onPointerPress() override;
    void onPointerDrag() override;

  private:
    platform::MainCameraRef camera;
    // The hand's screen point at the press and its offset from the pointer's world point.
    platform::DepthDrag drag;
};

} // namespace games
