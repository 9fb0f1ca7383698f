/*
 * A press stores the object under the pointer and starts a depth drag, later frames move that
 * object, and the release decides whether it is seated. The release is handled before the
 * movement, so the zone test uses the place set in an earlier frame.
 */
#include "games/popping/candy_sorting/drag_3d_stack.h"

#include "games/popping/candy_sorting/stack_hip_main.h"
#include "platform/fields.h"

namespace games {

using platform::Input;
using platform::Vec3;

namespace {

constexpr float kDragHeight = 2;

} // namespace

// The bounds themselves are outside: (0.5, 2, -10) passes, while x = 1 fails.
bool drag_3D_Stack::inDropZone(Vec3 at) {
    return at.x > -1 && at.x < 1 && at.y > -1 && at.y < 4 && at.z > -11 && at.z < -9;
}

void drag_3D_Stack::pick(platform::Camera& camera) {
    platform::RaycastHit hit;
    platform::SceneObject* picked =
        platform::objectUnderPointer(camera, hit, platform::kDefaultRaycastLayers);
    // A press that hits nothing empties the target, so its release cannot seat the candy of an
    // earlier drag.
    target = picked ? picked->handle() : platform::Handle<platform::SceneObject>{};
    if (!picked) return;
    platform::logLine(picked->name);
    isMouseDrag = true;
    drag_.begin(camera, picked->transform().position());
}

void drag_3D_Stack::onFrame() {
    if (Input::mouseDown(0)) pick(camera_.get());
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
    Vec3 at = drag_.follow(camera_.get());
    // The drag's own y is dropped; the fixed height 2 lies within the zone's y range.
    target->transform().setPosition({at.x, kDragHeight, at.z});
}

void drag_3D_Stack::describe(platform::Describe<drag_3D_Stack>&) {}

} // namespace games
