/*
 * Turns the pointer's screen position into world points at a remembered depth, so that a held
 * object can follow it, and picks the object to hold by a raycast.
 */
#include "platform/physics/pointer_drag.h"

#include "platform/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene_object.h"

namespace platform {

void DepthDrag::begin(const Camera& camera, Vec3 position) {
    screenPosition_ = camera.worldToScreenPoint(position);
    // pointerWorld reads the depth in screenPosition_.z, so that must be stored first.
    offset_ = position - pointerWorld(camera);
}

Vec3 DepthDrag::pointerWorld(const Camera& camera) const {
    Vec3 pointer = Input::mousePosition();
    return camera.screenToWorldPoint({pointer.x, pointer.y, screenPosition_.z});
}

SceneObject* objectUnderPointer(const Camera& camera, RaycastHit& hit, int layerMask) {
    if (!Physics::raycast(camera.screenPointToRay(Input::mousePosition()), hit, kInfinity, layerMask))
        return nullptr;
    return &hit.collider->object();
}

} // namespace platform
