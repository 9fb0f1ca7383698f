// A camera: perspective or orthographic, with conversions between screen
// pixels (origin bottom left), viewport (0..1) and world space.
#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace platform {

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length
    Vec3 at(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
  public:
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    float fieldOfView = 60;     // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};

    // The first active, enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();

    float aspect() const;
    Vec2 pixelSize() const;
    Mat4 worldToCamera() const;
    Mat4 projection() const;

    // Screen point: x, y in pixels, z the distance in front of the camera.
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    Ray screenPointToRay(Vec3 screen) const;
    Ray viewportPointToRay(Vec3 viewport) const;

    static void describe(Describe<Camera>& d);
};

// The main camera kept between frames, looked up again once it is gone or
// switched off. Without one, get() is a MissingObject.
class MainCameraRef {
  public:
    Camera& get();

  private:
    Handle<Camera> camera_;
};

} // namespace platform
