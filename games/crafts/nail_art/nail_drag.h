// The drag that the clipper and both brushes share. On the frame the primary
// pointer goes down, a ray from the main camera through it, without a length
// limit, takes hold of the object hit when it bears this object's name; it
// then follows the pointer at the depth it was picked up at. On the release
// the drag ends and, once something has been picked up, released() says what
// becomes of it. afterMove() runs every frame after the move.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/handle.h"
#include "platform/math.h"
#include "platform/physics/pointer_drag.h"

namespace games {

class NailDrag : public platform::Component {
  public:
    bool isMouseDrag = false;
    platform::Vec3 old_pos;                        // where the target was picked up
    platform::Handle<platform::SceneObject> level; // the object carrying NailArt

    void onFrame() override;

  protected:
    // The target picked up (by this object's name) after a release.
    virtual void released(platform::SceneObject& target) = 0;
    virtual void afterMove() {}

  private:
    platform::Handle<platform::SceneObject> target;
    platform::DepthDrag drag_; // the press's screen position and offset
    platform::MainCameraRef camera_;
};

} // namespace games
