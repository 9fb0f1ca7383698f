// A lip art tool's drag: a press whose ray from the main camera (without a
// distance limit) first hits a collider of an object named as this one takes
// hold of it; while held it follows the pointer at the depth it was pressed
// at, and the release puts it back at `old_pos` (its local position), not
// where it was picked up. A tool tagged "bowls" is never below local y 10.88
// while it is dragged.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

class drag_ForLipArt : public platform::Component {
  public:
    static constexpr float kLowestBowlY = 10.88f;

    // The local position the tool returns to at release.
    platform::Vec3 old_pos;

    void onFrame() override;

    bool dragging() const { return isMouseDrag; }

    static void describe(platform::Describe<drag_ForLipArt>& d);

  private:
    bool holdsOwnName() const { return target && target->name == object().name; }

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    // The press's screen position (its depth) and offset.
    platform::DepthDrag drag_;
    platform::MainCameraRef camera_;
};

} // namespace games
