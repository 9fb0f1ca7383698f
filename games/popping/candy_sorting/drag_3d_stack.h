// The candy drag: a press picks whatever the main camera's ray meets first
// (the default ray layers, no length limit); while held, the object follows
// the finger at height 2. A marked candy ("Right") let go inside the drag
// zone over the funnel is seated.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

class drag_3D_Stack : public platform::Component {
  public:
    void onFrame() override;

    bool dragging() const { return isMouseDrag; }
    platform::SceneObject* dragged() const { return target.get(); }

    // Strictly inside x -1..1, y -1..4, z -11..-9.
    static bool inDropZone(platform::Vec3 at);

    static void describe(platform::Describe<drag_3D_Stack>& d);

  private:
    void pick(platform::Camera& camera);

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    // The target's screen position and offset from the pointer at the press.
    platform::DepthDrag drag_;
    platform::MainCameraRef camera_;
};

} // namespace games
