// Dragging an object under the pointer at the depth it stood at when the
// press took hold of it: the object keeps the offset it had from the
// pointer's world point at that depth.
//
//   if (SceneObject* o = objectUnderPointer(camera, hit)) drag.begin(camera, o->transform().position());
//   ...while held: o->transform().setPosition(drag.follow(camera));
#pragma once

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"

namespace platform {

class SceneObject;

class DepthDrag {
  public:
    // Takes hold, at the pointer as it stands, of an object at `position`.
    void begin(const Camera& camera, Vec3 position);
    // The pointer's world point at the depth the drag began at.
    Vec3 pointerWorld(const Camera& camera) const;
    // Where the object goes for the pointer as it stands.
    Vec3 follow(const Camera& camera) const { return pointerWorld(camera) + offset_; }

    // The object's screen point at the press (z: its depth), and its offset
    // from the pointer's world point then.
    Vec3 screenPosition() const { return screenPosition_; }
    Vec3 offset() const { return offset_; }

  private:
    Vec3 screenPosition_;
    Vec3 offset_;
};

// The object whose collider is under the pointer: the nearest hit of a ray
// from the camera through the pointer, without a length limit, on the layers
// of the mask; null when the ray hits nothing.
SceneObject* objectUnderPointer(const Camera& camera, RaycastHit& hit, int layerMask = kAllLayers);

} // namespace platform
