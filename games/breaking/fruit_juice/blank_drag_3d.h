// A free drag of the object that carries it: pressed through its own
// collider (a ray from the main camera without a distance limit), it
// follows the pointer at the depth it was pressed at until the release.
// No object of the fruit-juice scene carries it.
#pragma once

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/registry.h"

namespace games {

class BlankDrag3D : public platform::Component {
  public:
    void onFrame() override;

    // The object of the collider under the pointer, or null.
    platform::SceneObject* ReturnClickedObject(platform::RaycastHit& hit) const;

    bool dragging() const { return isMouseDrag; }

    static void describe(platform::Describe<BlankDrag3D>& d);

  private:
    bool pressedOnThis() const { return target && target->name == object().name; }

    bool isMouseDrag = false;
    platform::Handle<platform::SceneObject> target;
    platform::Vec3 screenPosition;
    platform::Vec3 offset;
};

} // namespace games
