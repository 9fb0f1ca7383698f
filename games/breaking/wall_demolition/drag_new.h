// A stand-alone drag: a press on a collider of an object named as this
// component's object takes hold of it, and it follows the pointer at its
// depth. An object named "machine" snaps back to fixed lines when it passes
// the drag box. Nothing else in the game refers to it.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

class drag_new : public platform::Component {
  public:
    platform::Vec3 old_pos; // not read
    float Xgreater = 0;
    float posXless = 0;
    float Ygreater = 0;
    float Yless = 0;

    void onFrame() override;

    bool isDragging() const { return isMouseDrag; }

    static void describe(platform::Describe<drag_new>& d);

  private:
    void snapMachine(platform::SceneObject& machine) const;

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    // The press's depth and offset.
    platform::DepthDrag drag_;
    platform::MainCameraRef camera_;
};

} // namespace games
