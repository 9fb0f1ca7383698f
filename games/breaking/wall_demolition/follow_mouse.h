// The machine's drag: a press anywhere on the screen takes hold of the
// machine at its distance from the camera; while held, the machine glides
// (0.7 s a move) towards the point at that distance along the pointer's ray,
// when that point lies inside the drag box, and snaps back (0.1 s) when it
// stands outside the box. The machine noise plays while held and stops at
// the release.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/registry.h"

namespace games {

class followMouse : public platform::Component {
  public:
    // The drag box, in world units.
    float Xgreater = 0;
    float posXless = 0;
    float Ygreater = 0;
    float Yless = 0;
    // The drag is allowed; set at start.
    bool playIt = false;

    void onStart() override;
    void onFrame() override;

    bool isDragging() const { return dragging; }
    // The last drag target.
    platform::Vec3 target() const { return pos1; }

    static void describe(platform::Describe<followMouse>& d);

  private:
    void drag();

    bool dragging = false;
    float distance = 0;
    platform::Vec3 pos1;
    platform::MainCameraRef camera_;
};

} // namespace games
