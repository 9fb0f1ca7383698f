/*
 * Handles press, release and follow in this order within a frame, so a press starts to move the
 * tool at once and a release ends the drag before the follow step could overwrite the returned
 * position. The press stores whatever it hit, but only a hit on an object with this one's name
 * starts a drag.
 */
#include "games/crafts/lip_art/drag_for_lip_art.h"

#include "platform/fields.h"
#include "platform/vector_text.h"
#include "shell/vibration_manager.h"

namespace games {

using platform::Input;
using platform::SceneObject;
using platform::Vec3;

namespace {
constexpr float kIntensity = 0.43f, kSharpness = 0.18f, kDuration = 0.2f;
}

void drag_ForLipArt::onFrame() {
    if (Input::mouseDown(0)) {
        platform::Camera& camera = camera_.get();
        platform::RaycastHit hit;
        SceneObject* hitObject = platform::objectUnderPointer(camera, hit);
        // A miss clears the target, so the next release doesn't move a tool that was held earlier.
        target = hitObject ? hitObject->handle() : platform::Handle<SceneObject>{};
        if (holdsOwnName()) {
            isMouseDrag = true;
            Vec3 at = target->transform().position();
            platform::logLine("target position :" + platform::vectorText(at));
            drag_.begin(camera, at);
        }
    }
    if (Input::mouseUp(0)) {
        isMouseDrag = false;
        if (holdsOwnName()) target->transform().setLocalPosition(old_pos);
    }
    if (!isMouseDrag || !target) return;

    shell::VibrationManager::Instance().ContinueVibaration(kIntensity, kSharpness, kDuration);
    target->transform().setPosition(drag_.follow(camera_.get()));
    if (target->tag == "bowls") {
        Vec3 local = transform().localPosition();
        // Runs after the follow step, which sets a world position without regard to the limit. A
        // local y of 9.5 becomes 10.88, while x and z stay under the pointer.
        if (local.y < kLowestBowlY) transform().setLocalPosition({local.x, kLowestBowlY, local.z});
    }
}

void drag_ForLipArt::describe(platform::Describe<drag_ForLipArt>& d) {
    d.field("old_pos", &drag_ForLipArt::old_pos);
}

} // namespace games
