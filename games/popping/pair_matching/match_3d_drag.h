// A clamped drag of the object that carries it: a press on an object of the
// carrier's name picks it up, and it follows the pointer at the depth it was
// pressed at, held at height 4 and inside x [-4, 4], z [-18, -1].
#pragma once

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/pointer_drag.h"
#include "platform/registry.h"

namespace games {

class Match3DDrag : public platform::Component {
  public:
    bool isMouseDrag = false;

    void onFrame() override;

    // The object under the pointer, by a ray from the main camera without a
    // distance limit; null when the ray hits nothing.
    platform::SceneObject* ReturnClickedObject(platform::RaycastHit& hit);

    platform::SceneObject* targetObject() const { return target.get(); }

    static void describe(platform::Describe<Match3DDrag>& d);

  private:
    bool targetNamedAsThis() const;

    platform::Handle<platform::SceneObject> target;
    platform::DepthDrag drag_;
    platform::MainCameraRef camera_;
};

} // namespace games
