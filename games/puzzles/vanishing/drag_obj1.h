// A loose piece of the vanishing puzzle: pressed, it follows the pointer at
// its own depth, held to its track by its piece's clamp rules; once its local
// position comes strictly inside its window it snaps into place, which
// removes this component and marks the piece placed.
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/physics_types.h"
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

    // The object under the pointer, by a ray from the main camera without
    // a distance limit; null when the ray hits nothing.
    platform::SceneObject* ReturnClickedObject(platform::RaycastHit& hit);

    bool dragging() const { return isMouseDrag; }

    static void describe(platform::Describe<drag_obj1>& d);

  private:
    platform::Camera& camera();
    // The pointer's world point at the depth the drag began at.
    platform::Vec3 pointerWorld();
    bool insideWindow(platform::Vec3 local) const;

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    platform::Vec3 screenPosition;
    platform::Vec3 offset;
    const vanishing::PieceRules* rules_ = nullptr;
    platform::Handle<platform::Camera> camera_;
};

} // namespace games
