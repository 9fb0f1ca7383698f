#include "games/popping/candy_sorting/drag_3d_stack.h"

#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/fields.h"
#include "platform/physics/physics.h"

namespace games {

using platform::Camera;
using platform::Input;
using platform::Vec3;

namespace {

constexpr float kDragHeight = 2;

Camera& mainCamera() {
    Camera* camera = Camera::main();
    if (!camera) throw platform::MissingObject("no main camera");
    return *camera;
}

} // namespace

bool drag_3D_Stack::inDropZone(Vec3 at) {
    return at.x > -1 && at.x < 1 && at.y > -1 && at.y < 4 && at.z > -11 && at.z < -9;
}

Vec3 drag_3D_Stack::pointerWorld(const Camera& camera) const {
    Vec3 pointer = Input::mousePosition();
    return camera.screenToWorldPoint({pointer.x, pointer.y, screenPosition.z});
}

void drag_3D_Stack::pick(Camera& camera) {
    platform::RaycastHit hit;
    platform::Ray ray = camera.screenPointToRay(Input::mousePosition());
    if (!platform::Physics::raycast(ray, hit, platform::kInfinity, platform::kDefaultRaycastLayers)) {
        target = {};
        return;
    }
    platform::SceneObject& picked = hit.object();
    target = picked.handle();
    platform::logLine(picked.name);
    isMouseDrag = true;
    Vec3 at = picked.transform().position();
    screenPosition = camera.worldToScreenPoint(at);
    offset = at - pointerWorld(camera);
}

void drag_3D_Stack::onFrame() {
    if (Input::mouseDown(0)) pick(mainCamera());
    if (Input::mouseUp(0)) {
        isMouseDrag = false;
        if (target && target->name == "Right" && inDropZone(target->transform().position()))
            StackHipMain::find().MoveObjectAndFit(target.get());
    }
    if (!isMouseDrag) return;
    if (!target) {
        isMouseDrag = false; // the candy is gone
        return;
    }
    Vec3 at = pointerWorld(mainCamera()) + offset;
    target->transform().setPosition({at.x, kDragHeight, at.z});
}

void drag_3D_Stack::describe(platform::Describe<drag_3D_Stack>&) {}

} // namespace games
