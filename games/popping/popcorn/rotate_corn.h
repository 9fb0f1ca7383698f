// Turns the cob by dragging it: a press that hits the target layers (or any
// press, with touchAnywhere) starts a drag, and while the pointer is held
// its movement turns the cob about the world axes, rotationRate degrees per
// pixel.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class RotateCorn : public platform::Component {
  public:
    void onCreate() override;
    void onFrame() override;

    static void describe(platform::Describe<RotateCorn>& d);

  private:
    int targetLayer = 0; // a layer mask
    float rotationRate = 3;
    bool xRotation = false;
    bool yRotation = false;
    bool invertX = false;
    bool invertY = false;
    bool touchAnywhere = false;
    float m_previousX = 0;
    float m_previousY = 0;
    platform::Handle<platform::Camera> m_camera;
    bool m_rotating = false;
};

} // namespace games
