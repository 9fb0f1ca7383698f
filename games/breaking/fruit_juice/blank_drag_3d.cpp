/*
 * Runs a drag in three steps within one frame method: the press picks a target by ray and records
 * its screen depth and grab offset, the release ends the drag, and the last line moves the target
 * while the drag lasts.
 */
#include "games/breaking/fruit_juice/blank_drag_3d.h"

#include "platform/camera.h"
#include "platform/fields.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/vector_text.h"

namespace games {

using platform::Input;
using platform::Vec3;

namespace {

platform::Camera& mainCamera() {
    platform::Camera* camera = platform::Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    return *camera;
}

// The pointer's world point at a screen depth.
Vec3 pointerAt(float depth) {
    Vec3 pointer = Input::mousePosition();
    return mainCamera().screenToWorldPoint({pointer.x, pointer.y, depth});
}

} // namespace

platform::SceneObject* BlankDrag3D::ReturnClickedObject(platform::RaycastHit& hit) const {
    platform::Ray ray = mainCamera().screenPointToRay(Input::mousePosition());
    if (!platform::Physics::raycast(ray, hit)) return nullptr;
    return &hit.collider->object();
}

void BlankDrag3D::onFrame() {
    if (Input::mouseDown(0)) {
        platform::RaycastHit hit;
        platform::SceneObject* clicked = ReturnClickedObject(hit);
        // A press that hits nothing clears the target, so the following release is not taken as
        // one on this object.
        target = clicked ? clicked->handle() : platform::Handle<platform::SceneObject>{};
        if (pressedOnThis()) {
            isMouseDrag = true;
            Vec3 at = target->transform().position();
            platform::logLine("target position :" + platform::vectorText(at));
            screenPosition = mainCamera().worldToScreenPoint(at);
            // Keeps the object from jumping to the pointer. Grabbed at x 2 with the pointer at
            // 2.3, the offset is -0.3; moving the pointer to 5.3 puts the object at 5.
            offset = at - pointerAt(screenPosition.z);
        }
    }
    if (Input::mouseUp(0)) {
        isMouseDrag = false;
        if (pressedOnThis()) platform::logLine("working in up");
    }
    if (isMouseDrag && target) target->transform().setPosition(pointerAt(screenPosition.z) + offset);
}

void BlankDrag3D::describe(platform::Describe<BlankDrag3D>&) {}

} // namespace games
