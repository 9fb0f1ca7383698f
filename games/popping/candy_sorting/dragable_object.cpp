/*
 * Input is read per frame and the body is driven per physics step, with the selected body's handle
 * linking the two. The press stores the hit distance, the pointer's world point and the body's
 * position; the steps steer by the difference from these until the release clears the handle.
 */
#include "games/popping/candy_sorting/dragable_object.h"

#include "platform/fields.h"
#include "platform/physics/pointer_drag.h"

namespace games {

using platform::Input;
using platform::Vec3;

void DragableObject::onStart() {
    if (auto* camera = object().get<platform::Camera>()) targetCamera = camera->handleAs<platform::Camera>();
}

// Needs targetCamera to be set; both callers check it first.
Vec3 DragableObject::pointerAt(float distance) const {
    Vec3 pointer = Input::mousePosition();
    return targetCamera->screenToWorldPoint({pointer.x, pointer.y, distance});
}

void DragableObject::onFrame() {
    if (!targetCamera) return;
    if (Input::mouseDown(0)) {
        platform::RaycastHit hit;
        platform::SceneObject* picked =
            platform::objectUnderPointer(*targetCamera, hit, platform::kDefaultRaycastLayers);
        // An object without a rigid body is not selected.
        if (auto* body = picked ? picked->get<platform::RigidBody>() : nullptr) {
            selectionDistance = hit.distance;
            originalScreenTargetPosition = pointerAt(selectionDistance);
            originalRigidbodyPos = picked->transform().position();
            selectedRigidbody = body->handleAs<platform::RigidBody>();
        }
    }
    if (Input::mouseUp(0)) selectedRigidbody = {};
}

void DragableObject::onPhysicsStep() {
    if (!targetCamera || !selectedRigidbody) return;
    // The goal is the body's position at the press plus the pointer's travel since. If the pointer
    // went from x 1 to x 3 and the body has not moved, towards is 2 along x; with force 500 and a
    // 0.02 s step the velocity is 2 * 10 = 20.
    Vec3 towards = pointerAt(selectionDistance) - originalScreenTargetPosition + originalRigidbodyPos -
                   selectedRigidbody->position();
    selectedRigidbody->setVelocity(towards * (forceAmount * platform::Time::fixedDelta()));
}

void DragableObject::describe(platform::Describe<DragableObject>& d) {
    d.field("forceAmount", &DragableObject::forceAmount);
}

} // namespace games
