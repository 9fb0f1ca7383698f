// Shakes a camera for `duration` seconds: a perspective camera's position
// jumps about its rest by up to `magnitude` times `direction` on each axis,
// an orthographic camera zooms in by up to `magnitude` times |direction.z|.
// The shake keeps its full strength for three quarters of the time and dies
// away over the last quarter; at the end the camera is back at its rest.
//
// A shake asked for while one runs starts that one's time again and keeps
// the rest it recorded, so overlapping shakes never leave the camera moved.
//
// Scene fields: "theCamera" (the camera on this object when unset),
// "magnitude" (5), "duration" (2 s), "direction" (zero: no shake).
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/registry.h"

namespace games {

class CameraShakeController : public platform::Component {
  public:
    platform::Handle<platform::Camera> theCamera;
    float magnitude = 5;
    float duration = 2;
    platform::Vec3 direction;

    void onStart() override;
    // A shake cut short by the object going off puts the rest back all the same.
    void onDisable() override;

    // Starts a shake, or starts the running one's time again.
    void Shake();

    bool shaking() const { return running_; }

    static void describe(platform::Describe<CameraShakeController>& d);

  private:
    platform::Routine shakeOrthographic();
    platform::Routine shakePerspective();
    // Adds the frame time and gives this step's strength.
    float nextStrength();
    void putBackRest();

    bool running_ = false;
    float elapsed_ = 0;
    float restSize_ = 0;
    platform::Vec3 restPosition_;
};

} // namespace games
