// A loose piece of the vanishing puzzle: pressed, it follows the pointer at
// its own depth, held to its track by its piece's clamp rules; once its local
// position comes strictly inside its window it snaps into place, which
// removes this component and marks the piece placed.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

namespace vanishing {
struct PieceRules;
}

class drag_obj1 : public platform::Component {
  public:
    // The window in the piece's local x and z, open on both sides.
    float xgreater = 0;
    float xless = 0;
    float ygreater = 0;
    float yless = 0;
    // The colour the piece's sprites take when it snaps in.
    platform::Color myclr = platform::Color::white();

    void onStart() override;
    void onFrame() override;

    bool dragging() const { return isMouseDrag; }

    static void describe(platform::Describe<drag_obj1>& d);

  private:
    bool insideWindow(platform::Vec3 local) const;

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    // The press's depth and offset.
    platform::DepthDrag drag_;
    const vanishing::PieceRules* rules_ = nullptr;
    platform::MainCameraRef camera_;
};

} // namespace games
